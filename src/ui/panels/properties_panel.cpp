/*
 * Edits the properties of the selected layers through one form that is filled, read back as a map
 * and reported by signal. Loading turns each layer into a Values record, shows_values() puts one
 * record into the controls, and set_mode() then picks the visible rows and stores the resulting
 * payload as the baseline. A finished edit reaches commit_edit(), which builds the payload again
 * and emits it only if it differs from that baseline. With several layers the form shows shared
 * values and sends a shorter map. The panel never writes to a layer itself.
 */
#include "ui/panels/properties_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "document/rich_text.h"
#include "document/shape_catalogue.h"
#include "services/property_application.h"
#include "ui/widgets/collapsible_section.h"
#include "ui/widgets/colour_swatch_button.h"
#include "ui/widgets/font_picker.h"
#include "ui/widgets/shape_menu.h"

namespace maquetra {

namespace {

// These texts are functions rather than constants so that the translation is looked up when a
// panel needs it, after a translator may have been installed.
QString selection_hint() { return PropertiesPanel::tr("Highlight words in the canvas, then use these."); }
QString replace_image_text() { return PropertiesPanel::tr("Replace Image"); }

// The style a text of this size and weight most likely plays.
QString style_for(int font_size, bool bold) {
  // The order of the tests decides: a bold text of size 12 is a headline, not a caption, because
  // weight is tested with the largest size. Regular text of size 30 is a subheading, 18 is body
  // and 14 is still a caption.
  if (font_size >= 36 || bold) return QStringLiteral("headline");
  if (font_size >= 24) return QStringLiteral("subheading");
  if (font_size <= 14) return QStringLiteral("caption");
  return QStringLiteral("body");
}

QSpinBox* whole(int minimum, int maximum, const QString& suffix = QString(),
                const QString& prefix = QString()) {
  auto* box = new QSpinBox;
  box->setRange(minimum, maximum);
  box->setSuffix(suffix);
  box->setPrefix(prefix);
  return box;
}

// The box rounds to its one decimal, so 10.26 is held as 10.3 and read back as 10.3.
QDoubleSpinBox* decimal() {
  auto* box = new QDoubleSpinBox;
  box->setRange(-99999, 99999);
  box->setDecimals(1);
  return box;
}

// Degrees clockwise, one turn either way; several layers turn together by the change.
QDoubleSpinBox* rotation_box() {
  auto* box = new QDoubleSpinBox;
  box->setRange(-360, 360);
  box->setDecimals(1);
  box->setSuffix(QStringLiteral("°"));
  box->setToolTip(PropertiesPanel::tr("Turn clockwise about the centre. With several layers, they turn together."));
  return box;
}

// Each entry carries the stored value as its item data beside the text shown. select_value() and
// stored_value() work on that data, so the shown text can be translated freely.
QComboBox* choices(const QList<Choice>& list) {
  auto* box = new QComboBox;
  for (const Choice& choice : list) box->addItem(choice.shown(), choice.value);
  return box;
}

// The built-in outlines, each with its icon, then "Custom Shape" (stored value empty) for an
// outline of any other path data, such as one an import brought.
QComboBox* path_kind_box() {
  auto* box = new QComboBox;
  for (const NamedPath& path : named_paths()) {
    box->addItem(outline_icon(path), QString::fromUtf8(path.label),
                 QString::fromLatin1(path.name));
  }
  box->addItem(PropertiesPanel::tr("Custom Shape"), QString());
  return box;
}

QLineEdit* line(const QString& placeholder = QString()) {
  auto* edit = new QLineEdit;
  edit->setPlaceholderText(placeholder);
  return edit;
}

// A colour field sharing a row with other controls: just wide enough for a whole colour code.
QLineEdit* color_field(const QString& placeholder) {
  QLineEdit* edit = line(placeholder);
  edit->setMinimumWidth(72);
  edit->setMaximumWidth(84);
  return edit;
}

// Selects the entry storing `value`, else the entry at `fallback`.
void select_value(QComboBox* box, const QString& value, int fallback = 0) {
  // findData() gives -1 for a value the list does not hold, which would leave the box without a
  // selection; the fallback entry is chosen instead.
  const int index = box->findData(value);
  box->setCurrentIndex(index >= 0 ? index : fallback);
}

// Returns `none` both when nothing is selected and when the selected entry stores an empty value,
// so callers get a usable value in either case.
QString stored_value(const QComboBox* box, const QString& none) {
  const QString value = box->currentData().toString();
  return value.isEmpty() ? none : value;
}

// Controls side by side in one form row, on as many lines as given: the panel's column is
// narrow, and a row wider than it would make the whole panel scroll sideways.
QWidget* row_of(std::initializer_list<std::initializer_list<QWidget*>> lines) {
  auto* row = new QWidget;
  auto* column = new QVBoxLayout(row);
  column->setContentsMargins(0, 0, 0, 0);
  for (const std::initializer_list<QWidget*>& widgets : lines) {
    auto* line = new QHBoxLayout;
    for (QWidget* widget : widgets) line->addWidget(widget);
    // The stretch takes the spare width, so the controls stay together at the left.
    line->addStretch(1);
    column->addLayout(line);
  }
  return row;
}

// Shows or hides a form row, label and field together, in whichever section's form holds it.
void show_row(QWidget* field, bool on) {
  // The field must already sit directly in the widget that holds the form: its parent is used
  // without a test. For controls that share a row, pass the row's widget, since the controls
  // inside it are unknown to the form. A parent with another layout is left alone.
  if (auto* form = qobject_cast<QFormLayout*>(field->parentWidget()->layout())) form->setRowVisible(field, on);
}

// Renames a form row's label.
void set_row_label(QWidget* field, const QString& text) {
  // The same placing is needed as for show_row(). A row that spans the form has no label, and then
  // nothing happens.
  auto* form = qobject_cast<QFormLayout*>(field->parentWidget()->layout());
  if (auto* label = form != nullptr ? qobject_cast<QLabel*>(form->labelForField(field)) : nullptr) label->setText(text);
}

// A wrapped line of text that takes its height from the width it was last given instead of
// asking the form for height-for-width: the toolkit's form layout keeps stale row heights in
// a height-for-width form once rows are hidden and shown again, and squeezes whole rows of
// the panel to nothing.
class WrappedHint final : public QLabel {
 public:
  explicit WrappedHint(const QString& text) : QLabel(text) { setWordWrap(true); }
  // Keeps the form out of height-for-width layout; fitted() supplies the right height through the
  // size hints instead.
  bool hasHeightForWidth() const override { return false; }
  QSize sizeHint() const override { return fitted(QLabel::sizeHint()); }
  QSize minimumSizeHint() const override { return fitted(QLabel::minimumSizeHint()); }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    const int before = event->oldSize().width();
    QLabel::resizeEvent(event);
    // Only a new width changes the wrapping. Asking for a new layout after a change of height as
    // well would let the label answer its own resizing with yet another request.
    if (before != width()) updateGeometry();
  }

 private:
  QSize fitted(QSize size) const {
    // Before the first layout there may be no width to wrap to, and the label's own hint is kept.
    if (width() > 0) size.setHeight(heightForWidth(width()));
    return size;
  }
};

}  // namespace

// What the controls show for one layer, or for several when they share a value. The
// defaults are the empty panel's.
struct PropertiesPanel::Values {
  QString name;
  QString section;
  double x = 0, y = 0, width = 0, height = 0;
  double rotation = 0;
  int picture_corner_radius = 0;
  QString text;
  QString text_style = QStringLiteral("headline");
  QString font_family = DEFAULT_FONT_FAMILY;
  int font_size = DEFAULT_FONT_SIZE;
  QString text_align = QStringLiteral("left");
  int line_height = 115, text_padding = 0, paragraph_spacing = 0, letter_spacing = 0;
  bool bold = false, italic = false, underline = false;
  QString fill = QStringLiteral("#000000");
  QString image_fit = QStringLiteral("fit");
  QString crop_focus = QStringLiteral("center");
  int crop_offset_x = 0, crop_offset_y = 0, crop_zoom = 100;
  int corner_radius = 0;
  QString shape_kind;  // the shape's ShapeType; empty for other objects
  QString path_kind;   // the built-in outline a path shape draws; empty for any other outline
  QString other_outline = QStringLiteral("Custom Shape");  // the name the Shape box gives any other outline
  QString line_direction = LineDirection::Down;
  QString line_start = LineEnd::None, line_end = LineEnd::None;
  QString stroke_style = StrokeStyle::Solid;
  QString stroke_color;
  int stroke_width = 1;
  bool gradient_enabled = false;
  QString gradient_type = QStringLiteral("linear");
  int gradient_angle = 0;
  QString gradient_start, gradient_end;
  bool shadow_enabled = false;
  int shadow_blur = 18, shadow_offset_y = 6, shadow_opacity = 35;
  QString shadow_color;
  QString icon_tint;
  QString image_button = replace_image_text();

  static Values of(const LayerModel& layer);
};

// Reads the fields that the layer's object type has and leaves the others at the defaults of an
// empty panel. The controls thus always receive a complete record, whatever is selected.
PropertiesPanel::Values PropertiesPanel::Values::of(const LayerModel& layer) {
  Values v;
  const BaseObjectModel& b = layer.base();
  v.name = layer.name;
  v.section = layer.section_name;
  v.x = b.x;
  v.y = b.y;
  v.width = b.width;
  v.height = b.height;
  v.rotation = b.rotation;
  if (const auto* text = layer.as<TextObjectModel>()) {
    v.text = text->text;
    // A size of zero or less counts as not set. It is replaced before style_for() runs, so that
    // the style is derived from the size shown.
    v.font_size = text->font_size > 0 ? text->font_size : DEFAULT_FONT_SIZE;
    v.text_style = style_for(v.font_size, text->bold);
    if (!text->font_family.isEmpty()) v.font_family = text->font_family;
    v.text_align = text->text_align;
    v.line_height = text->line_height > 0 ? text->line_height : 115;
    v.text_padding = text->text_padding;
    v.paragraph_spacing = text->paragraph_spacing;
    v.letter_spacing = text->letter_spacing;
    v.bold = text->bold;
    v.italic = text->italic;
    v.underline = text->underline;
    v.fill = text->color;
  } else if (const auto* shape = layer.as<ShapeObjectModel>()) {
    v.fill = shape->fill;
    v.corner_radius = shape->corner_radius;
    v.shape_kind = shape->shape_type;
    if (shape->shape_type == ShapeType::Path) {
      v.path_kind = named_path_for_data(shape->path).value_or(QString());
      // An outline of the Elements panel ("Wave Divider") is named as such, not as a custom one.
      if (v.path_kind.isEmpty()) v.other_outline = object_kind_label(layer.object);
    }
    v.line_direction = shape->line_direction;
    v.line_start = shape->line_start;
    v.line_end = shape->line_end;
    v.stroke_style = shape->stroke_style;
    v.stroke_color = shape->stroke;
    v.stroke_width = shape->stroke_width;
    if (shape->gradient) {
      v.gradient_enabled = true;
      v.gradient_type = shape->gradient->type;
      v.gradient_angle = shape->gradient->angle;
      const std::vector<GradientStopModel> stops = shape->gradient->sorted_stops();
      // Only the outer colours have fields: a gradient with three stops shows its first and third.
      // With fewer than two stops both fields stay blank.
      if (stops.size() >= 2) {
        v.gradient_start = stops.front().color;
        v.gradient_end = stops.back().color;
      }
    }
  } else if (const auto* image = layer.as<ImageObjectModel>()) {
    v.image_fit = image->scale_mode;
    v.crop_focus = image->crop_focus;
    v.crop_offset_x = image->crop_offset_x;
    v.crop_offset_y = image->crop_offset_y;
    v.crop_zoom = image->crop_zoom > 0 ? image->crop_zoom : 100;
    v.picture_corner_radius = image->corner_radius;
  } else if (const auto* icon = layer.as<IconObjectModel>()) {
    // An icon without a colour leaves both values empty. The fill turns black further down, while
    // icon_tint stays blank, which the field explains as keeping the SVG's own colours.
    v.fill = icon->color.value_or(QString());
    v.icon_tint = icon->color.value_or(QString());
  }
  // Catches every way of having no fill, such as a text without a colour or an object type that
  // sets none. As a result two pictures appear to share a black fill, which load_layers() takes
  // into account.
  if (v.fill.isEmpty()) v.fill = QStringLiteral("#000000");
  if (b.shadow) {
    v.shadow_enabled = b.shadow->enabled;
    v.shadow_blur = b.shadow->blur;
    v.shadow_offset_y = b.shadow->offset_y;
    v.shadow_opacity = b.shadow->opacity;
    v.shadow_color = b.shadow->color;
  }
  // Either the layer's or the object's name may hold the word, in any letter case. The space
  // between them prevents a match made of the end of one name and the start of the other.
  if ((layer.name.toLower() + " " + b.name.toLower()).contains(QStringLiteral("logo"))) {
    v.image_button = tr("Swap Logo");
  }
  return v;
}

namespace {

// The value every entry shares, or none.
template <class V, class T>
std::optional<T> shared(const std::vector<V>& all, T V::*field) {
  // Compares every entry with the first, so the vector must not be empty. Sizes of 24 and 24 give
  // 24; sizes of 24 and 30 give no value.
  const bool same =
      std::all_of(all.begin(), all.end(), [&](const V& v) { return v.*field == all.front().*field; });
  return same ? std::optional<T>(all.front().*field) : std::nullopt;
}

// `fallback` with each listed field replaced by the value all entries share.
template <class V, class... Fields>
V merge_shared(const std::vector<V>& all, V fallback, Fields... fields) {
  ((fallback.*fields = shared(all, fields).value_or(fallback.*fields)), ...);
  // The fallback was passed by value, so the fields replaced above belong to this copy. Fields
  // that were not listed come back exactly as the caller set them.
  return fallback;
}

}  // namespace

// Creates every control of the panel in its member initialisers, which run in the order of
// declaration. A swatch takes the field it belongs to, and a colour row takes both, so each must
// stay below the members it uses. The controls start without a parent and are adopted when the
// constructor puts them into layouts.
struct PropertiesPanel::Form {
  QLabel* info = new QLabel(tr("No selection"));
  QLineEdit* name = line();
  QLineEdit* section = line();
  QDoubleSpinBox* x = decimal();
  QDoubleSpinBox* y = decimal();
  QDoubleSpinBox* width = decimal();
  QDoubleSpinBox* height = decimal();
  QDoubleSpinBox* rotation = rotation_box();
  QLineEdit* text = line();
  QComboBox* text_style = choices(text_style_choices());
  FontPicker* font = new FontPicker;
  QSpinBox* font_size = whole(6, 200);
  QComboBox* text_align = choices(text_align_choices());
  QSpinBox* line_height = whole(80, 220, "%");
  QSpinBox* text_padding = whole(0, 80, " px");
  QSpinBox* paragraph_spacing = whole(0, 80, " px");
  QSpinBox* letter_spacing = whole(-20, 80, " %");
  QCheckBox* bold = new QCheckBox(tr("Bold"));
  QCheckBox* italic = new QCheckBox(tr("Italic"));
  QCheckBox* underline = new QCheckBox(tr("Underline"));
  QPushButton* selection_bold = new QPushButton(tr("B"));
  QPushButton* selection_italic = new QPushButton(tr("I"));
  QPushButton* selection_underline = new QPushButton(tr("U"));
  QPushButton* selection_color_button = new QPushButton(tr("Colour"));
  QPushButton* selection_clear = new QPushButton(tr("Clear"));
  QLineEdit* selection_color = color_field(QStringLiteral("#FF3B30"));
  ColourSwatchButton* selection_color_swatch = new ColourSwatchButton(selection_color);
  // Zero lies outside real sizes and stands for no change; the constructor gives it a text of its
  // own, and the handler ignores it.
  QSpinBox* selection_size = whole(0, 200);
  QWidget* selection_row = nullptr;
  QLabel* hint = new WrappedHint(selection_hint());
  QLineEdit* fill = line();
  ColourSwatchButton* fill_swatch = new ColourSwatchButton(fill);
  QWidget* fill_row = colour_row(fill, fill_swatch);
  QCheckBox* gradient_enabled = new QCheckBox(tr("Gradient fill"));
  QComboBox* gradient_type = choices(gradient_type_choices());
  QSpinBox* gradient_angle = whole(0, 359, QStringLiteral("°"));
  QLineEdit* gradient_start = color_field(QStringLiteral("#2D7FF9"));
  QLineEdit* gradient_end = color_field(QStringLiteral("#12233B"));
  ColourSwatchButton* gradient_start_swatch = new ColourSwatchButton(gradient_start);
  ColourSwatchButton* gradient_end_swatch = new ColourSwatchButton(gradient_end);
  QWidget* gradient_row = nullptr;
  QSpinBox* corner_radius = whole(0, 400, " px");
  QComboBox* path_kind = path_kind_box();
  QComboBox* line_direction = choices(line_direction_choices());
  QComboBox* line_start = choices(line_end_choices());
  QComboBox* line_end = choices(line_end_choices());
  QComboBox* stroke_style = choices(stroke_style_choices());
  QLineEdit* stroke_color = line(QStringLiteral("#333333"));
  ColourSwatchButton* stroke_color_swatch = new ColourSwatchButton(stroke_color);
  QSpinBox* stroke_width = whole(0, 80, " px");
  QCheckBox* shadow_enabled = new QCheckBox(tr("Drop shadow"));
  QSpinBox* shadow_blur = whole(0, 200, QString(), "blur ");
  QSpinBox* shadow_offset_y = whole(-200, 200, QString(), "y ");
  QSpinBox* shadow_opacity = whole(0, 100, "%");
  QLineEdit* shadow_color = color_field(QStringLiteral("#000000"));
  ColourSwatchButton* shadow_color_swatch = new ColourSwatchButton(shadow_color);
  QWidget* shadow_row = nullptr;
  QLineEdit* icon_tint = line(tr("Leave blank to keep the SVG's own colours"));
  ColourSwatchButton* icon_tint_swatch = new ColourSwatchButton(icon_tint);
  QWidget* icon_tint_row = colour_row(icon_tint, icon_tint_swatch);
  QComboBox* image_fit = choices(image_fit_choices());
  QComboBox* crop_focus = choices(crop_focus_choices());
  QSpinBox* crop_offset_x = whole(-100, 100, "%");
  QSpinBox* crop_offset_y = whole(-100, 100, "%");
  QSpinBox* crop_zoom = whole(100, 220, "%");
  QSpinBox* picture_corner_radius = whole(0, 400, " px");
  QPushButton* image_button = new QPushButton(replace_image_text());
  QPushButton* apply = new QPushButton(tr("Apply Properties"));

  CollapsibleSection* position_section = new CollapsibleSection(tr("Position and size"));
  CollapsibleSection* text_section = new CollapsibleSection(tr("Text"));
  CollapsibleSection* fill_section = new CollapsibleSection(tr("Fill and stroke"));
  CollapsibleSection* effects_section = new CollapsibleSection(tr("Effects"));
  // The selection kind the sections were last opened for: "text", "shape", "image",
  // "icon", "several", or empty; none before the first load.
  std::optional<QString> sections_kind;

  // Rows by what they apply to: every shape's outline; area shapes (not lines); corners of
  // rectangles and ellipses; path shapes; lines.
  std::vector<QWidget*> text_rows, selection_rows, stroke_rows, area_rows, corner_rows, path_rows, line_rows,
      shadow_rows, image_rows;

  // The controls that are switched off while several layers are selected. The two row widgets
  // stand for everything inside them, because disabling a widget disables its children. The fill
  // is absent since it can be changed for several layers at once.
  std::vector<QWidget*> effect_controls() const {
    return {gradient_enabled, gradient_row, corner_radius, path_kind,      line_direction, line_start,
            line_end,         stroke_style, stroke_color,  stroke_width,   shadow_enabled, shadow_row,
            icon_tint};
  }
};

// Builds the panel in an order that matters: combined rows first, then object names, forms and
// layouts, and only then the signals. Rows have to exist before a form can take them, and the
// controls must be in the panel's widget tree before watch_commits() searches it.
PropertiesPanel::PropertiesPanel(QWidget* parent) : QWidget(parent), form_(std::make_unique<Form>()) {
  Form& f = *form_;

  f.corner_radius->setToolTip(tr("Rounded corners. 0 is a square corner."));
  const std::pair<QPushButton*, const char*> selection_buttons[] = {
      {f.selection_bold, "Bold the highlighted text only"},
      {f.selection_italic, "Italicise the highlighted text only"},
      {f.selection_underline, "Underline the highlighted text only"},
      {f.selection_color_button, "Recolour the highlighted text only"},
      {f.selection_clear, "Reset the highlighted text to the layer style"},
  };
  for (const auto& [button, tip] : selection_buttons) {
    button->setToolTip(QString::fromUtf8(tip));
    button->setMaximumWidth(64);
    // Taking focus would end the text editing on the canvas, and its highlight with it.
    button->setFocusPolicy(Qt::NoFocus);
  }
  // The field needs the keyboard for typing a colour, so a click may focus it, but moving through
  // the panel with Tab passes it by.
  f.selection_color->setFocusPolicy(Qt::ClickFocus);
  // A spin box shows this text in place of its minimum, so the value 0 reads as "size".
  f.selection_size->setSpecialValueText(QStringLiteral("size"));
  f.selection_size->setMaximumWidth(64);
  f.selection_size->setToolTip(tr("Resize the highlighted text only (0 keeps the layer size)"));
  f.selection_row = row_of({{f.selection_bold, f.selection_italic, f.selection_underline},
                            {f.selection_color_button, f.selection_clear},
                            {f.selection_color, f.selection_color_swatch, f.selection_size}});
  f.hint->setStyleSheet(QStringLiteral("color: #6B7280; font-size: 11px;"));
  f.gradient_row = row_of({{f.gradient_type, f.gradient_angle},
                           {f.gradient_start, f.gradient_start_swatch},
                           {f.gradient_end, f.gradient_end_swatch}});
  f.shadow_row = row_of({{f.shadow_blur, f.shadow_offset_y, f.shadow_opacity}, {f.shadow_color, f.shadow_color_swatch}});

  // Object names let tests and style sheets address every control.
  const std::pair<QWidget*, const char*> named[] = {
      {f.info, "info"},
      {f.name, "name"},
      {f.section, "section_name"},
      {f.x, "x"},
      {f.y, "y"},
      {f.width, "width"},
      {f.height, "height"},
      {f.rotation, "rotation"},
      {f.text, "text"},
      {f.text_style, "text_style"},
      {f.font, "font_family"},
      {f.font_size, "font_size"},
      {f.text_align, "text_align"},
      {f.line_height, "line_height"},
      {f.text_padding, "text_padding"},
      {f.paragraph_spacing, "paragraph_spacing"},
      {f.letter_spacing, "letter_spacing"},
      {f.bold, "bold"},
      {f.italic, "italic"},
      {f.underline, "underline"},
      {f.selection_bold, "selection_bold"},
      {f.selection_italic, "selection_italic"},
      {f.selection_underline, "selection_underline"},
      {f.selection_color_button, "selection_color_button"},
      {f.selection_clear, "selection_clear"},
      {f.selection_color, "selection_color"},
      {f.selection_size, "selection_size"},
      {f.hint, "selection_hint"},
      {f.fill, "fill"},
      {f.gradient_enabled, "gradient_enabled"},
      {f.gradient_type, "gradient_type"},
      {f.gradient_angle, "gradient_angle"},
      {f.gradient_start, "gradient_start"},
      {f.gradient_end, "gradient_end"},
      {f.corner_radius, "corner_radius"},
      {f.path_kind, "path_kind"},
      {f.line_direction, "line_direction"},
      {f.line_start, "line_start"},
      {f.line_end, "line_end"},
      {f.stroke_style, "stroke_style"},
      {f.stroke_color, "stroke_color"},
      {f.stroke_width, "stroke_width"},
      {f.shadow_enabled, "shadow_enabled"},
      {f.shadow_blur, "shadow_blur"},
      {f.shadow_offset_y, "shadow_offset_y"},
      {f.shadow_opacity, "shadow_opacity"},
      {f.shadow_color, "shadow_color"},
      {f.icon_tint, "icon_tint"},
      {f.image_fit, "image_fit"},
      {f.crop_focus, "crop_focus"},
      {f.crop_offset_x, "crop_offset_x"},
      {f.crop_offset_y, "crop_offset_y"},
      {f.crop_zoom, "crop_zoom"},
      {f.picture_corner_radius, "picture_corner_radius"},
      {f.image_button, "image_button"},
      {f.apply, "apply"},
  };
  // The names are also part of the panel's output: commit_edit() sends the name of the edited
  // control with the payload. They must be set before watch_commits(), which copies a box's name
  // to its inner line edit.
  for (const auto& [widget, object_name] : named) widget->setObjectName(QString::fromLatin1(object_name));

  // The name and section head the panel and "Apply Properties" ends it; the rows between
  // are grouped into sections that fold away, so the column shows what the selection needs.
  auto* head = new QWidget;
  // Collects the labels of all sections while the rows are added, so that they can be given one
  // width at the end.
  std::vector<QLabel*> labels;
  QFormLayout* form = nullptr;
  // Starts a form and makes it the target of the two helpers below. They capture the pointer by
  // reference, so a row lands in the section whose begin_form() call came last, and moving a row
  // across such a call moves it to another section.
  const auto begin_form = [&form](QWidget* holder) {
    form = new QFormLayout(holder);
    form->setContentsMargins(0, 0, 0, 0);
    // In a narrow column a row too wide for its label's side puts its field under it.
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
  };
  // Adds a row with a translated label. When a group is given, the field is remembered there so
  // that set_mode() can show or hide the whole group at once.
  const auto labelled = [&](const char* label, QWidget* field, std::vector<QWidget*>* group = nullptr) {
    form->addRow(tr(label), field);
    labels.push_back(qobject_cast<QLabel*>(form->labelForField(field)));
    if (group) group->push_back(field);
  };
  const auto spanning = [&form](QWidget* field, std::vector<QWidget*>* group = nullptr) {
    form->addRow(field);
    if (group) group->push_back(field);
  };
  begin_form(head);
  spanning(f.info);
  labelled(QT_TR_NOOP("Name"), f.name);
  labelled(QT_TR_NOOP("Section"), f.section);
  // From here on the rows belong to the foldable sections; those above stay visible in the head
  // for as long as something is selected.
  begin_form(f.position_section->body());
  labelled(QT_TR_NOOP("X"), f.x);
  labelled(QT_TR_NOOP("Y"), f.y);
  labelled(QT_TR_NOOP("Width"), f.width);
  labelled(QT_TR_NOOP("Height"), f.height);
  labelled(QT_TR_NOOP("Rotation"), f.rotation);
  begin_form(f.text_section->body());
  labelled(QT_TR_NOOP("Text"), f.text, &f.text_rows);
  labelled(QT_TR_NOOP("Text Style"), f.text_style, &f.text_rows);
  labelled(QT_TR_NOOP("Font"), f.font, &f.text_rows);
  labelled(QT_TR_NOOP("Font Size"), f.font_size, &f.text_rows);
  labelled(QT_TR_NOOP("Text Align"), f.text_align, &f.text_rows);
  labelled(QT_TR_NOOP("Line Height"), f.line_height, &f.text_rows);
  labelled(QT_TR_NOOP("Text Padding"), f.text_padding, &f.text_rows);
  labelled(QT_TR_NOOP("Paragraph Gap"), f.paragraph_spacing, &f.text_rows);
  labelled(QT_TR_NOOP("Letter Spacing"), f.letter_spacing, &f.text_rows);
  spanning(f.bold, &f.text_rows);
  spanning(f.italic, &f.text_rows);
  spanning(f.underline, &f.text_rows);
  labelled(QT_TR_NOOP("Selected Text"), f.selection_row, &f.selection_rows);
  spanning(f.hint, &f.selection_rows);
  begin_form(f.fill_section->body());
  labelled(QT_TR_NOOP("Shape"), f.path_kind, &f.path_rows);
  labelled(QT_TR_NOOP("Line"), f.line_direction, &f.line_rows);
  labelled(QT_TR_NOOP("Line Start"), f.line_start, &f.line_rows);
  labelled(QT_TR_NOOP("Line End"), f.line_end, &f.line_rows);
  // The fill belongs to no group because text, shapes and mixed selections all use it; set_mode()
  // decides about this row on its own.
  labelled(QT_TR_NOOP("Fill"), f.fill_row);
  spanning(f.gradient_enabled, &f.area_rows);
  labelled(QT_TR_NOOP("Gradient"), f.gradient_row, &f.area_rows);
  labelled(QT_TR_NOOP("Corner Radius"), f.corner_radius, &f.corner_rows);
  labelled(QT_TR_NOOP("Border Style"), f.stroke_style, &f.stroke_rows);
  // The form knows the widget made by colour_row(), not the line edit inside it. That is why
  // set_mode() goes through the edit's parent to rename this label.
  labelled(QT_TR_NOOP("Border Colour"), colour_row(f.stroke_color, f.stroke_color_swatch), &f.stroke_rows);
  labelled(QT_TR_NOOP("Border Width"), f.stroke_width, &f.stroke_rows);
  labelled(QT_TR_NOOP("Icon Colour"), f.icon_tint_row);
  begin_form(f.effects_section->body());
  spanning(f.shadow_enabled, &f.shadow_rows);
  labelled(QT_TR_NOOP("Shadow"), f.shadow_row, &f.shadow_rows);
  // The picture rows share the section with the shadow, so set_mode() has to keep this section
  // visible for pictures.
  labelled(QT_TR_NOOP("Image Fit"), f.image_fit, &f.image_rows);
  labelled(QT_TR_NOOP("Crop Focus"), f.crop_focus, &f.image_rows);
  labelled(QT_TR_NOOP("Crop Offset X"), f.crop_offset_x, &f.image_rows);
  labelled(QT_TR_NOOP("Crop Offset Y"), f.crop_offset_y, &f.image_rows);
  labelled(QT_TR_NOOP("Crop Zoom"), f.crop_zoom, &f.image_rows);
  labelled(QT_TR_NOOP("Corner Radius"), f.picture_corner_radius, &f.image_rows);
  spanning(f.image_button, &f.image_rows);
  // One label column for all sections, so that their fields line up.
  int label_width = 0;
  // Two passes are needed, since the widest label is known only after all have been measured.
  for (const QLabel* label : labels) label_width = std::max(label_width, label->sizeHint().width());
  for (QLabel* label : labels) label->setMinimumWidth(label_width);

  auto* column = new QVBoxLayout(this);
  column->addWidget(head);
  for (QWidget* section : {f.position_section, f.text_section, f.fill_section, f.effects_section})
    column->addWidget(section);
  column->addWidget(f.apply);
  // Takes up the height left over, so the sections stay at the top instead of spreading out when
  // some are folded.
  column->addStretch(1);

  // Unlike commit_edit(), the button sends the payload even when nothing differs from the
  // baseline. Without a selection it sends nothing.
  connect(f.apply, &QPushButton::clicked, this, [this] {
    if (!current_layer_ids_.isEmpty()) emit apply_requested(apply_payload());
  });
  connect(f.image_button, &QPushButton::clicked, this, &PropertiesPanel::replace_image_requested);
  connect(f.selection_bold, &QPushButton::clicked, this, [this] { request_selection_format("bold", true); });
  connect(f.selection_italic, &QPushButton::clicked, this,
          [this] { request_selection_format("italic", true); });
  connect(f.selection_underline, &QPushButton::clicked, this,
          [this] { request_selection_format("underline", true); });
  connect(f.selection_clear, &QPushButton::clicked, this,
          [this] { request_selection_format("clear", true); });
  connect(f.selection_color_button, &QPushButton::clicked, this, [this] {
    // The typed colour is used only on this click; a blank field asks for nothing.
    const QString color = form_->selection_color->text().trimmed();
    if (!color.isEmpty()) request_selection_format("color", color);
  });
  // Follows every change of the value, not just the end of an edit, so each step on the way
  // resizes the highlighted text. Zero asks for nothing, which lets clear() return the box to it.
  connect(f.selection_size, &QSpinBox::valueChanged, this, [this](int size) {
    if (size > 0) request_selection_format("font_size", size);
  });

  // Comes after all layouts are in place, because the search for controls covers only the panel's
  // descendants. The clear() that follows fills in the defaults, hides the unused rows and stores
  // the first baseline.
  watch_commits();
  clear();
}

PropertiesPanel::~PropertiesPanel() = default;

// Connects every control to commit_edit() by its widget type, so a control added in the
// constructor takes part without a connection of its own. The search runs once, so controls
// created later would not be found. One edit may arrive twice, for example on a key release and
// again when the box loses focus; commit_edit() drops the repeat.
void PropertiesPanel::watch_commits() {
  for (auto* edit : findChildren<QLineEdit*>()) {
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { commit_edit(edit); });
  }
  for (auto* box : findChildren<QAbstractSpinBox*>()) {
    connect(box, &QAbstractSpinBox::editingFinished, this, [this, box] { commit_edit(box); });
    // A step by arrow key, button or wheel is committed when it is done.
    box->installEventFilter(this);
  }
  for (auto* box : findChildren<QComboBox*>()) {
    // The inner line edit reports its own editingFinished through the first loop. Sharing the
    // box's name makes both ways of editing report the same control.
    if (box->isEditable()) box->lineEdit()->setObjectName(box->objectName());
    // This signal comes from a choice by the user and not from setCurrentIndex(), so filling the
    // panel does not commit anything. The clicked signal of the check boxes has the same property.
    connect(box, &QComboBox::activated, this, [this, box] { commit_edit(box); });
  }
  for (auto* box : findChildren<QCheckBox*>()) {
    connect(box, &QCheckBox::clicked, this, [this, box] { commit_edit(box); });
  }
  // A colour picked with a swatch counts as an edit of its field.
  for (auto* swatch : findChildren<ColourSwatchButton*>()) {
    connect(swatch, &ColourSwatchButton::colour_chosen, this, [this, swatch] { commit_edit(swatch->field()); });
  }
}

// Watches the spin boxes for the end of a step. A box steps on the press of a button and repeats
// while it is held, so waiting for the release turns a held arrow button into one commit instead
// of one for each step. The event is then passed on, so the box still handles it.
bool PropertiesPanel::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
      commit_edit(watched);
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

// The one way out for finished edits. The whole payload is compared with the last one sent or
// loaded, so leaving a field without changing it emits nothing: a width of 100 confirmed as 100
// gives an equal map.
void PropertiesPanel::commit_edit(const QObject* control) {
  if (current_layer_ids_.isEmpty()) return;
  const QVariantMap payload = apply_payload();
  if (payload == committed_payload_) return;
  // Stored before the signal, because a receiver may reload the panel or cause another commit
  // while it runs, and that must be measured against the new state.
  committed_payload_ = payload;
  emit edit_committed(payload, control->objectName());
}

// Formatting a highlight needs exactly one text layer; with several layers, another type or no
// selection the request is dropped. The map names the layer and holds a single change, such as
// font_size with 24.
void PropertiesPanel::request_selection_format(const QString& key, const QVariant& value) {
  if (current_layer_type_ != "text" || multi_edit_ || !current_layer_id_) return;
  emit selection_format_requested(QVariantMap{{"layer_id", *current_layer_id_}, {key, value}});
}

void PropertiesPanel::remember_font(const QString& family) {
  form_->font->add_design_family(family);
}

// Writes one record into the controls and leaves the enabled state, placeholders and row
// visibility to the callers. setText(), setValue(), setCurrentIndex() and setChecked() do not
// raise the signals that watch_commits() listens to, so filling these fields is not taken for an
// edit. The controls for highlighted text are not touched.
void PropertiesPanel::show_values(const Values& v) {
  Form& f = *form_;
  f.name->setText(v.name);
  f.section->setText(v.section);
  f.x->setValue(v.x);
  f.y->setValue(v.y);
  f.width->setValue(v.width);
  f.height->setValue(v.height);
  f.rotation->setValue(v.rotation);
  f.picture_corner_radius->setValue(v.picture_corner_radius);
  f.text->setText(v.text);
  select_value(f.text_style, v.text_style);
  f.font->set_family(v.font_family);
  f.font_size->setValue(v.font_size);
  select_value(f.text_align, v.text_align);
  f.line_height->setValue(v.line_height);
  f.text_padding->setValue(v.text_padding);
  f.paragraph_spacing->setValue(v.paragraph_spacing);
  f.letter_spacing->setValue(v.letter_spacing);
  f.bold->setChecked(v.bold);
  f.italic->setChecked(v.italic);
  f.underline->setChecked(v.underline);
  f.fill->setText(v.fill);
  select_value(f.image_fit, v.image_fit);
  select_value(f.crop_focus, v.crop_focus);
  f.crop_offset_x->setValue(v.crop_offset_x);
  f.crop_offset_y->setValue(v.crop_offset_y);
  f.crop_zoom->setValue(v.crop_zoom);
  f.corner_radius->setValue(v.corner_radius);
  // The last entry is found by its empty stored value and renamed before the selection, so a path
  // of another origin appears under its own name. Since the text is set on every load, a name from
  // an earlier layer does not linger.
  f.path_kind->setItemText(f.path_kind->findData(QString()), v.other_outline);
  select_value(f.path_kind, v.path_kind);
  select_value(f.line_direction, v.line_direction);
  select_value(f.line_start, v.line_start);
  select_value(f.line_end, v.line_end);
  // Kept as a member because set_mode() chooses the rows of lines, paths and other shapes by it.
  // Each caller therefore runs set_mode() after this method.
  shape_kind_ = v.shape_kind;
  // The fallback is looked up by value rather than taken as the first entry, so an unknown style
  // shows as solid wherever that entry stands.
  select_value(f.stroke_style, v.stroke_style, f.stroke_style->findData(QString(StrokeStyle::Solid)));
  f.stroke_color->setText(v.stroke_color);
  f.stroke_width->setValue(v.stroke_width);
  f.gradient_enabled->setChecked(v.gradient_enabled);
  select_value(f.gradient_type, v.gradient_type);
  f.gradient_angle->setValue(v.gradient_angle);
  f.gradient_start->setText(v.gradient_start);
  f.gradient_end->setText(v.gradient_end);
  f.shadow_enabled->setChecked(v.shadow_enabled);
  f.shadow_blur->setValue(v.shadow_blur);
  f.shadow_offset_y->setValue(v.shadow_offset_y);
  f.shadow_opacity->setValue(v.shadow_opacity);
  f.shadow_color->setText(v.shadow_color);
  f.icon_tint->setText(v.icon_tint);
  f.image_button->setText(v.image_button);
}

void PropertiesPanel::set_effects_enabled(bool enabled) {
  for (QWidget* control : form_->effect_controls()) control->setEnabled(enabled);
}

// Shows one layer and undoes what a selection of several may have left behind: disabled fields,
// placeholders and locked effects. set_mode() has to come last, since it needs the shape kind just
// shown and takes the filled fields as the new baseline.
void PropertiesPanel::load_layer(const LayerModel& layer) {
  Form& f = *form_;
  current_layer_id_ = layer.id;
  current_layer_ids_ = {layer.id};
  current_layer_type_ = type_of(layer.object);
  multi_edit_ = false;
  f.info->setText(layer.name);
  for (QWidget* field : std::initializer_list<QWidget*>{f.name, f.section, f.x, f.y, f.width, f.height,
                                                        f.text, f.image_button}) {
    field->setEnabled(true);
  }
  for (QLineEdit* edit : {f.name, f.section, f.text, f.fill}) edit->setPlaceholderText(QString());
  set_effects_enabled(true);
  show_values(Values::of(layer));
  set_mode(current_layer_type_);
}

// Shows several layers as one. None and one are handed to clear() and load_layer(), so the code
// below can rely on at least two entries, as shared() needs a first one.
void PropertiesPanel::load_layers(const std::vector<LayerModel>& layers) {
  if (layers.empty()) {
    clear();
    return;
  }
  if (layers.size() == 1) {
    load_layer(layers.front());
    return;
  }
  Form& f = *form_;
  std::vector<Values> all;
  QStringList ids;
  for (const LayerModel& layer : layers) {
    all.push_back(Values::of(layer));
    ids.append(layer.id);
    // Every font in the selection is offered in the picker, even when the layers differ and none
    // of them is shown as the shared one.
    if (const auto* text = layer.as<TextObjectModel>(); text && !text->font_family.isEmpty()) {
      remember_font(text->font_family);
    }
  }
  const QString first_type = type_of(layers.front().object);
  const bool one_type = std::all_of(layers.begin(), layers.end(), [&](const LayerModel& layer) {
    return type_of(layer.object) == first_type;
  });
  // Layers of different types get a type of their own, for which set_mode() shows only the
  // controls that suit them all.
  const QString type = one_type ? first_type : QStringLiteral("mixed");

  // No single layer stands for the selection, so the single id is emptied. That also stops the
  // canvas updates and highlight requests, which need it.
  current_layer_id_.reset();
  current_layer_ids_ = ids;
  current_layer_type_ = type;
  multi_edit_ = true;
  f.info->setText(tr("%n layer(s) selected", nullptr, int(layers.size())));

  // Holds what is shown where the layers disagree. Position and size are not merged below, so the
  // first layer's numbers appear in any case. Font sizes of 24 and 36 show 24, the first layer's,
  // whereas line heights of 120 and 140 show the default of 115.
  Values fallback;
  const Values& first = all.front();
  fallback.x = first.x;
  fallback.y = first.y;
  fallback.width = first.width;
  fallback.height = first.height;
  fallback.rotation = 0;
  fallback.font_size = first.font_size;
  // A blank fill stands for leaving each layer's colour as it is, so black must not be the
  // fallback here as it is for a single layer.
  fallback.fill.clear();
  using V = Values;
  Values merged = merge_shared(
      all, fallback, &V::text_style, &V::font_family, &V::font_size, &V::text_align, &V::line_height,
      &V::text_padding, &V::paragraph_spacing, &V::letter_spacing, &V::bold, &V::italic, &V::underline,
      &V::image_fit, &V::crop_focus, &V::crop_offset_x, &V::crop_offset_y, &V::crop_zoom, &V::corner_radius,
      &V::stroke_style, &V::stroke_color, &V::stroke_width, &V::gradient_enabled, &V::gradient_type,
      &V::gradient_angle, &V::gradient_start, &V::gradient_end, &V::shadow_enabled, &V::shadow_blur,
      &V::shadow_offset_y, &V::shadow_opacity, &V::shadow_color, &V::icon_tint, &V::rotation, &V::shape_kind,
      &V::path_kind, &V::other_outline, &V::line_direction, &V::line_start, &V::line_end);
  // Only texts and shapes have a fill worth comparing. Pictures all carry the black that
  // Values::of() puts in for a missing fill, and merging that would show a colour none of them
  // has.
  if (type == "text" || type == "shape") merged.fill = shared(all, &V::fill).value_or(QString());
  merged.image_button = tr("Select one image to replace");
  // Runs before the lines below, which empty the text fields again and put explanations in their
  // place.
  show_values(merged);

  f.name->setPlaceholderText(tr("Names stay unchanged in multi-edit"));
  f.name->setEnabled(false);
  // A shared section is shown as the placeholder and not as text, so the payload carries an empty
  // section_name until the user types one.
  const std::optional<QString> section = shared(all, &V::section);
  f.section->setPlaceholderText(section ? *section : tr("Apply a shared section name"));
  f.section->setText(QString());
  f.section->setEnabled(true);
  // The boxes only display the first layer's position and size; one set of numbers cannot be typed
  // for several layers. Rotation stays enabled, since several layers turn together.
  for (QWidget* field : std::initializer_list<QWidget*>{f.x, f.y, f.width, f.height})
    field->setEnabled(false);
  f.text->setText(QString());
  f.text->setEnabled(false);
  f.text->setPlaceholderText(
      type == "text" ? shared(all, &V::text).value_or(tr("Text stays unchanged")) : QString());
  f.fill->setPlaceholderText(type == "text" ? tr("Leave blank to keep current text colors")
                                            : tr("Leave blank to keep current fills"));
  f.image_button->setEnabled(false);
  // Multi-edit leaves each layer's effects alone: they show shared values but are not sent.
  set_effects_enabled(false);
  set_mode(type);
}

// Returns to the state without a selection. With the id list empty, commit_edit() and the Apply
// button emit nothing, even though the controls now hold default values.
void PropertiesPanel::clear() {
  Form& f = *form_;
  current_layer_id_.reset();
  current_layer_ids_.clear();
  current_layer_type_.reset();
  multi_edit_ = false;
  f.info->setText(tr("No selection"));
  show_values(Values{});
  for (QLineEdit* edit : {f.name, f.section, f.text, f.fill}) edit->setPlaceholderText(QString());
  for (QWidget* field : std::initializer_list<QWidget*>{f.name, f.section, f.x, f.y, f.width, f.height,
                                                        f.text, f.image_button}) {
    field->setEnabled(true);
  }
  set_effects_enabled(true);
  f.selection_color->clear();
  {
    const QSignalBlocker quiet(f.selection_size);
    f.selection_size->setValue(0);
  }
  f.hint->setText(selection_hint());
  set_mode(std::nullopt);
}

// The message stays until the next one or until clear() brings back the usual hint; loading
// another layer does not reset it.
void PropertiesPanel::set_selection_feedback(const QString& message) { form_->hint->setText(message); }

void PropertiesPanel::follow_canvas_text(const QString& layer_id, const QString& text) {
  // The text is taken only for the single text layer being shown, so an update from another layer
  // cannot overwrite the field.
  if (multi_edit_ || current_layer_type_ != "text" || current_layer_id_ != layer_id) return;
  // Setting an equal text would still move the cursor and drop the field's undo history.
  if (form_->text->text() != text) form_->text->setText(text);
}

// Takes over position, size and rotation while the single loaded layer is changed on the canvas.
// Updates for other layers, or during a selection of several, are ignored.
void PropertiesPanel::follow_canvas_geometry(const QString& layer_id, double x, double y, double width,
                                             double height, double rotation) {
  if (multi_edit_ || current_layer_id_ != layer_id) return;
  Form& f = *form_;
  for (const auto& [box, value] : {std::pair{f.x, x}, {f.y, y}, {f.width, width}, {f.height, height},
                                   {f.rotation, rotation}}) {
    const QSignalBlocker quiet(box);
    box->setValue(value);
  }
  // The new geometry becomes the baseline. Otherwise the next field to lose focus would find a
  // changed payload and report the canvas movement as an edit made in the panel.
  committed_payload_ = apply_payload();
}

// Decides which rows and sections a selection shows; no type means that nothing is selected. It
// reads shape_kind_ and multi_edit_, so both must be current before the call.
void PropertiesPanel::set_mode(const std::optional<QString>& type) {
  Form& f = *form_;
  const QString t = type.value_or(QString());
  const auto show = [](const std::vector<QWidget*>& rows, bool on) {
    for (QWidget* row : rows) show_row(row, on);
  };
  const bool shape = t == "shape";
  // When shapes of different kinds are selected, the merged kind is empty. A rectangle with a line
  // is then treated as an area shape: fill, gradient and corner rows appear, and the rows special
  // to lines and paths stay hidden.
  const bool line = shape && shape_kind_ == ShapeType::Line;
  show(f.text_rows, t == "text");
  // Highlighting happens inside one text, so these rows are left out when several texts are
  // selected.
  show(f.selection_rows, t == "text" && !multi_edit_);
  // A line is drawn by its outline alone, and an icon has its own colour row in place of the fill.
  show_row(f.fill_row, t != "image" && t != "icon" && !line);
  show(f.stroke_rows, shape);
  show(f.area_rows, shape && !line);
  show(f.corner_rows, shape && !line && shape_kind_ != ShapeType::Path);
  show(f.path_rows, shape && shape_kind_ == ShapeType::Path);
  show(f.line_rows, line);
  // A line's outline is the line itself.
  set_row_label(f.stroke_style, line ? tr("Line Style") : tr("Border Style"));
  set_row_label(f.stroke_color->parentWidget(), line ? tr("Line Colour") : tr("Border Colour"));
  set_row_label(f.stroke_width, line ? tr("Line Width") : tr("Border Width"));
  const bool shadow = !t.isEmpty() && t != "mixed";
  show(f.shadow_rows, shadow);
  show_row(f.icon_tint_row, t == "icon");
  show(f.image_rows, t == "image");
  // With nothing selected the panel says so and shows no fields to fill in.
  const bool selected = !t.isEmpty();
  show_row(f.name, selected);
  show_row(f.section, selected);
  f.position_section->setVisible(selected);
  f.apply->setVisible(selected);
  // A section shows while it has a row to show.
  f.text_section->setVisible(t == "text");
  // Pictures have no row in this section, so it would open onto nothing.
  f.fill_section->setVisible(selected && t != "image");
  f.effects_section->setVisible(shadow);
  open_sections(multi_edit_ ? QStringLiteral("several") : t);
  // Taken last, when every field has its final value. An earlier copy would differ from the loaded
  // state, and the first field to lose focus would report an edit nobody made.
  committed_payload_ = apply_payload();
}

void PropertiesPanel::open_sections(const QString& kind) {
  Form& f = *form_;
  // Sections the user folded or unfolded stay so while the same kind of selection follows.
  if (f.sections_kind == kind) return;
  // Reached only when the kind changes, so the defaults below apply once for each change. A text
  // opens position and text, a shape or an icon opens position and fill, a picture opens position
  // and effects. Several layers, or none, open position alone.
  f.sections_kind = kind;
  f.position_section->set_expanded(true);
  f.text_section->set_expanded(kind == "text");
  f.fill_section->set_expanded(kind == "shape" || kind == "icon");
  f.effects_section->set_expanded(kind == "image");
}

void PropertiesPanel::set_custom_colours(const std::function<QStringList()>& source) {
  // Reaches every swatch in the panel, whichever section holds it, since all of them exist once
  // the constructor has run.
  for (auto* swatch : findChildren<ColourSwatchButton*>()) swatch->set_custom_colours(source);
}

// Reads every control, hidden ones included, into a map, so a map for a picture also carries text
// values and the receiver has to pick the keys that fit the layer. The same map is used for
// comparing states, which works because equal controls give equal maps.
QVariantMap PropertiesPanel::apply_payload() const {
  const Form& f = *form_;
  // A blank fill means two things further down: for one layer it becomes black, while for several
  // it is sent blank so that each keeps its own colour.
  const QString fill = f.fill->text().trimmed();
  QString font_family = f.font->family();
  // The family may be empty, for instance while a name is being typed; then the text in the box is
  // used, and the default font if that is empty too.
  if (font_family.isEmpty()) font_family = f.font->currentText();
  if (font_family.isEmpty()) font_family = DEFAULT_FONT_FAMILY;
  QVariantMap payload{
      {"layer_id", current_layer_id_ ? QVariant(*current_layer_id_) : QVariant()},
      {"layer_ids", current_layer_ids_},
      {"multi_edit", multi_edit_},
      {"name", f.name->text()},
      {"section_name", f.section->text().trimmed()},
      {"x", f.x->value()},
      {"y", f.y->value()},
      {"width", f.width->value()},
      {"height", f.height->value()},
      {"rotation", f.rotation->value()},
      {"text", f.text->text()},
      {"text_style", stored_value(f.text_style, "headline")},
      {"font_family", font_family},
      {"font_size", f.font_size->value()},
      {"text_align", stored_value(f.text_align, "left")},
      {"line_height", f.line_height->value()},
      {"text_padding", f.text_padding->value()},
      {"paragraph_spacing", f.paragraph_spacing->value()},
      {"letter_spacing", f.letter_spacing->value()},
      {"bold", f.bold->isChecked()},
      {"italic", f.italic->isChecked()},
      {"underline", f.underline->isChecked()},
      {"fill", fill.isEmpty() && !multi_edit_ ? QStringLiteral("#000000") : fill},
      {"image_fit", stored_value(f.image_fit, "fit")},
      {"crop_focus", stored_value(f.crop_focus, "center")},
      {"crop_offset_x", f.crop_offset_x->value()},
      {"crop_offset_y", f.crop_offset_y->value()},
      {"crop_zoom", f.crop_zoom->value()},
  };
  // With several layers the map ends here, so the keys below are missing rather than empty, and a
  // reader has to expect that.
  if (multi_edit_) return payload;
  // The kind of path is sent as stored, without a substitute: an empty value tells the receiver
  // that the outline is none of the built-in ones. The choices around it fall back to a named
  // value instead.
  payload.insert({
      {"corner_radius", f.corner_radius->value()},
      {"path_kind", f.path_kind->currentData().toString()},
      {"line_direction", stored_value(f.line_direction, LineDirection::Down)},
      {"line_start", stored_value(f.line_start, LineEnd::None)},
      {"line_end", stored_value(f.line_end, LineEnd::None)},
      {"stroke_style", stored_value(f.stroke_style, StrokeStyle::Solid)},
      {"stroke_color", f.stroke_color->text().trimmed()},
      {"stroke_width", f.stroke_width->value()},
      {"gradient_enabled", f.gradient_enabled->isChecked()},
      {"gradient_type", stored_value(f.gradient_type, "linear")},
      {"gradient_angle", f.gradient_angle->value()},
      {"gradient_start", f.gradient_start->text().trimmed()},
      {"gradient_end", f.gradient_end->text().trimmed()},
      {"shadow_enabled", f.shadow_enabled->isChecked()},
      {"shadow_blur", f.shadow_blur->value()},
      {"shadow_offset_y", f.shadow_offset_y->value()},
      {"shadow_opacity", f.shadow_opacity->value()},
      {"shadow_color", f.shadow_color->text().trimmed()},
      {"icon_tint", f.icon_tint->text().trimmed()},
      {"picture_corner_radius", f.picture_corner_radius->value()},
  });
  return payload;
}

}  // namespace maquetra
