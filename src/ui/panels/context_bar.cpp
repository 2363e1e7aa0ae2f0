/*
 * Shows the controls that suit the current selection and reports edits by signal. The constructor
 * builds one section for each kind of selection, and load() then shows the matching one, with the
 * selection commands beside it when something is selected. Edits of values go through emit_change
 * as a property key and a value, while command buttons come ready-made from the factory passed in.
 * Filling the fields from a layer would set off the same signals as a user's edit, so show_values
 * raises loading_ meanwhile and emit_change stays silent.
 */
#include "ui/panels/context_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>

#include "services/property_application.h"
#include "ui/widgets/colour_swatch_button.h"
#include "ui/widgets/font_picker.h"

namespace maquetra {

namespace {

QIcon bundled(const QString& name) { return QIcon(QStringLiteral(":/icons/%1.svg").arg(name)); }

QHBoxLayout* row_of(QWidget* widget) {
  auto* row = new QHBoxLayout(widget);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  return row;
}

// More than one layer is Several whatever the layers are. A single one that is neither text, shape
// nor image falls through to Icon.
ContextBar::Kind kind_of(const std::vector<LayerModel>& layers) {
  using Kind = ContextBar::Kind;
  if (layers.empty()) return Kind::None;
  if (layers.size() > 1) return Kind::Several;
  const LayerModel& layer = layers.front();
  if (layer.as<TextObjectModel>() != nullptr) return Kind::Text;
  if (layer.as<ShapeObjectModel>() != nullptr) return Kind::Shape;
  if (layer.as<ImageObjectModel>() != nullptr) return Kind::Picture;
  return Kind::Icon;
}

}  // namespace

ContextBar::ContextBar(CommandButtonFactory make_button, QWidget* parent)
    : QWidget(parent), make_button_(std::move(make_button)) {
  setObjectName(QStringLiteral("contextBar"));
  QHBoxLayout* row = row_of(this);
  // Replaces the zero margins and the narrower spacing that row_of gives to the rows nested inside
  // the bar.
  row->setContentsMargins(8, 4, 8, 4);
  row->setSpacing(8);

  page_label_ = new QLabel(this);
  page_label_->setObjectName(QStringLiteral("contextPageSize"));
  QHBoxLayout* none = row_of(add_section(Kind::None));
  none->addWidget(page_label_);
  none->addWidget(make_button_(EditorCommand::ResizeCanvas, this));

  build_text(row_of(add_section(Kind::Text)));
  build_shape(row_of(add_section(Kind::Shape)));
  build_picture(row_of(add_section(Kind::Picture)));
  // Left empty on purpose of layout: an icon has no controls of its own here, only the selection
  // commands to the right.
  add_section(Kind::Icon);
  QHBoxLayout* several = row_of(add_section(Kind::Several));
  for (const EditorCommand command : {EditorCommand::AlignLeft, EditorCommand::AlignCenter,
                                      EditorCommand::AlignRight, EditorCommand::AlignTop,
                                      EditorCommand::AlignMiddle, EditorCommand::AlignBottom}) {
    QToolButton* button = make_button_(command, this);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    several->addWidget(button);
  }
  several->addWidget(make_button_(EditorCommand::Group, this));
  // Every section goes into the row, and load() hides all but one, so hidden ones take up no room.
  for (auto& [kind, section] : sections_) row->addWidget(section);

  row->addStretch(1);
  selection_commands_ = new QWidget(this);
  QHBoxLayout* commands = row_of(selection_commands_);
  ungroup_ = make_button_(EditorCommand::Ungroup, selection_commands_);
  commands->addWidget(ungroup_);
  for (const EditorCommand command : {EditorCommand::Duplicate, EditorCommand::DeleteSelected}) {
    QToolButton* button = make_button_(command, selection_commands_);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    commands->addWidget(button);
  }
  row->addWidget(selection_commands_);
  // The bar shares its row with the tools: it never widens the window (past the screen on a
  // small one); what does not fit is cut at the right, where the menus hold the same commands.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  // Starts the bar off as with nothing selected. It has to come after the sections, page_label_,
  // ungroup_ and selection_commands_ are made, since load() uses them all.
  load({}, false, CanvasModel());
}

// Only creates and records the section; the constructor puts it into the row later, and load()
// finds it by its kind.
QWidget* ContextBar::add_section(Kind kind) {
  auto* section = new QWidget(this);
  sections_[kind] = section;
  return section;
}

QToolButton* ContextBar::add_toggle(QHBoxLayout* row, const QString& icon, const QString& tip, const QString& key) {
  auto* button = new QToolButton(this);
  button->setIcon(bundled(icon));
  button->setToolTip(tip);
  button->setCheckable(true);
  button->setAutoRaise(true);
  button->setObjectName(QStringLiteral("context_") + key);
  // clicked comes from the user and not from setChecked(), so showing a layer's state does not
  // report a change.
  connect(button, &QToolButton::clicked, this, [this, key](bool on) { emit_change(key, on); });
  row->addWidget(button);
  return button;
}

QLineEdit* ContextBar::add_colour(QHBoxLayout* row, const QString& tip, const QString& key) {
  auto* field = new QLineEdit(this);
  field->setObjectName(QStringLiteral("context_") + key);
  field->setToolTip(tip);
  field->setFixedWidth(76);
  auto* swatch = new ColourSwatchButton(field, this);
  swatch->setToolTip(tip);
  swatches_.push_back(swatch);
  connect(swatch, &ColourSwatchButton::colour_chosen, this, [this, key](const QString& colour) { emit_change(key, colour); });
  connect(field, &QLineEdit::editingFinished, this, [this, key, field] {
    // editingFinished also comes when the field merely loses focus, so only text the user has
    // typed counts; setText() clears the modified flag. Text that is no colour is not sent and
    // stays in the field, still marked as modified.
    if (field->isModified() && QColor::fromString(field->text().trimmed()).isValid()) {
      // Cleared before sending, so that Enter followed by leaving the field reports the colour
      // once and not twice.
      field->setModified(false);
      emit_change(key, field->text().trimmed());
    }
  });
  row->addWidget(swatch);
  row->addWidget(field);
  return field;
}

QSpinBox* ContextBar::add_number(QHBoxLayout* row, const QString& tip, const QString& key, int low, int high,
                                 const QString& suffix) {
  auto* box = new QSpinBox(this);
  box->setObjectName(QStringLiteral("context_") + key);
  box->setRange(low, high);
  box->setSuffix(suffix);
  box->setToolTip(tip);
  // Reports a typed number when it is complete. With tracking on, typing 120 as a font size would
  // send 12 on the way.
  box->setKeyboardTracking(false);
  // valueChanged also fires on setValue(), unlike the toggles' clicked, so the numbers depend on
  // loading_ to keep a load from being reported as an edit.
  connect(box, &QSpinBox::valueChanged, this, [this, key](int value) { emit_change(key, value); });
  row->addWidget(box);
  return box;
}

void ContextBar::build_text(QHBoxLayout* row) {
  font_ = new FontPicker(this);
  font_->setObjectName(QStringLiteral("context_font_family"));
  font_->setToolTip(tr("Font"));
  font_->setMinimumWidth(170);
  // activated comes from the user's choice alone, and the family is read from the picker itself
  // instead of from the signal's index.
  connect(font_, &QComboBox::activated, this, [this] { emit_change(QStringLiteral("font_family"), font_->family()); });
  row->addWidget(font_);
  font_size_ = add_number(row, tr("Font Size"), QStringLiteral("font_size"), 6, 200);
  bold_ = add_toggle(row, QStringLiteral("bold"), tr("Bold"), QStringLiteral("bold"));
  italic_ = add_toggle(row, QStringLiteral("italic"), tr("Italic"), QStringLiteral("italic"));
  // Goes out under the same key as a shape's fill, although show_values reads it from the text's
  // color.
  text_colour_ = add_colour(row, tr("Text colour"), QStringLiteral("fill"));
  for (const auto& [value, icon, tip] :
       {std::tuple{"left", "align-left", "Align text left"}, std::tuple{"center", "align-center", "Centre text"},
        std::tuple{"right", "align-right", "Align text right"}}) {
    QToolButton* button = add_toggle(row, QLatin1String(icon), QLatin1String(tip), QStringLiteral("text_align"));
    button->setObjectName(QStringLiteral("context_text_align_") + QLatin1String(value));
    // add_toggle has connected a handler that sends the checked state. It must go before the new
    // one is connected, or a click on "Centre text" would send true for text_align as well as
    // "center".
    disconnect(button, &QToolButton::clicked, this, nullptr);
    const QString stored = QLatin1String(value);
    connect(button, &QToolButton::clicked, this, [this, stored] { emit_change(QStringLiteral("text_align"), stored); });
    // Kept under the stored value, so show_values can check the button whose key equals the
    // layer's text_align and uncheck the others.
    align_[stored] = button;
  }
}

void ContextBar::build_shape(QHBoxLayout* row) {
  fill_ = add_colour(row, tr("Fill"), QStringLiteral("fill"));
  row->addSpacing(6);
  stroke_colour_ = add_colour(row, tr("Border Colour"), QStringLiteral("stroke_color"));
  // The range bounds what can be shown as well as typed: a stored value of 100 would appear as 80,
  // and as loading_ is set by then, the 80 is not sent back.
  stroke_width_ = add_number(row, tr("Border Width"), QStringLiteral("stroke_width"), 0, 80, tr(" px"));
  row->addSpacing(6);
  auto* radius_icon = new QLabel(this);
  radius_icon->setPixmap(bundled(QStringLiteral("border-radius")).pixmap(18, 18));
  radius_icon->setToolTip(tr("Corner Radius"));
  row->addWidget(radius_icon);
  corner_radius_ = add_number(row, tr("Corner Radius"), QStringLiteral("corner_radius"), 0, 400, tr(" px"));
}

// "Crop": a click crops the picture on the canvas (crop mode); its arrow offers the framing
// choices, how the picture fills its frame and which part of it stays in view.
void ContextBar::build_picture(QHBoxLayout* row) {
  row->addWidget(make_button_(EditorCommand::ReplaceImage, this));
  crop_ = make_button_(EditorCommand::CropImage, this);
  crop_->setObjectName(QStringLiteral("context_crop"));
  crop_->setText(tr("Crop"));
  crop_->setPopupMode(QToolButton::MenuButtonPopup);
  auto* menu = new QMenu(crop_);
  for (const Choice& choice : image_fit_choices()) {
    // Copied, because the action's handler runs long after the loop and its choice are gone.
    const QString value = choice.value;
    menu->addAction(choice.shown(), this, [this, value] { emit_change(QStringLiteral("image_fit"), value); });
  }
  menu->addSection(tr("Crop Focus"));
  for (const Choice& choice : crop_focus_choices()) {
    const QString value = choice.value;
    menu->addAction(choice.shown(), this, [this, value] { emit_change(QStringLiteral("crop_focus"), value); });
  }
  crop_->setMenu(menu);
  row->addWidget(crop_);
  row->addWidget(make_button_(EditorCommand::RemoveBackground, this));
}

void ContextBar::set_custom_colours(const std::function<QStringList()>& source) {
  // Reaches the swatches that add_colour has recorded, the text's and the shape's alike, whichever
  // section is showing.
  for (ColourSwatchButton* swatch : swatches_) swatch->set_custom_colours(source);
}

void ContextBar::load(const std::vector<LayerModel>& layers, bool grouped, const CanvasModel& page) {
  kind_ = kind_of(layers);
  for (auto& [kind, section] : sections_) section->setVisible(kind == kind_);
  selection_commands_->setVisible(kind_ != Kind::None);
  // The button sits inside selection_commands_, so with nothing selected it stays hidden whatever
  // grouped says.
  ungroup_->setVisible(grouped);
  page_label_->setText(tr("%1 × %2 px").arg(page.width).arg(page.height));
  // These two kinds mean exactly one layer, so front() is valid. The other sections hold no values
  // to fill in.
  if (kind_ == Kind::Text || kind_ == Kind::Shape) show_values(layers.front());
}

void ContextBar::show_values(const LayerModel& layer) {
  // Must stay set until the last field is filled; a return in between would leave the bar unable
  // to report any edit.
  loading_ = true;
  if (const auto* text = layer.as<TextObjectModel>()) {
    font_->set_family(text->font_family);
    font_size_->setValue(text->font_size);
    bold_->setChecked(text->bold);
    italic_->setChecked(text->italic);
    text_colour_->setText(text->color);
    for (auto& [value, button] : align_) button->setChecked(value == text->text_align);
  } else if (const auto* shape = layer.as<ShapeObjectModel>()) {
    fill_->setText(shape->fill);
    stroke_colour_->setText(shape->stroke);
    stroke_width_->setValue(shape->stroke_width);
    corner_radius_->setValue(shape->corner_radius);
    // Only rectangles round their corners, and a line has nothing to fill.
    corner_radius_->setEnabled(shape->shape_type == ShapeType::Rect);
    fill_->setEnabled(shape->shape_type != ShapeType::Line);
  }
  loading_ = false;
}

void ContextBar::emit_change(const QString& key, const QVariant& value) {
  // The one place property_changed is sent from, which is why a single flag is enough to silence
  // every control during a load.
  if (!loading_) emit property_changed(key, value);
}

}  // namespace maquetra
