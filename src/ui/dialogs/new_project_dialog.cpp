/*
 * Lets the user set a project name and canvas size, keeping the size list, the two number fields,
 * the unit box and the preview in step. Picking a listed size or changing the unit goes through
 * apply_size(), which writes the fields; typing in a field goes through size_typed(), which moves
 * the list back to the custom entry. The filling_ flag and signal blockers stop these two paths
 * from setting each other off. Sizes pass between methods as whole design units, and shown_unit_
 * records the unit the fields are currently written in.
 */
#include "ui/dialogs/new_project_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "config/catalogues.h"
#include "ui/home/home_page_style.h"

namespace maquetra {

namespace {

constexpr int kMinSide = 1;
constexpr int kMaxSide = 10000;
// A width above 0 marks an entry as a real size. The custom entry stores 0 and channel headings
// store nothing, which also reads as 0.
constexpr int kWidthRole = Qt::UserRole;
constexpr int kHeightRole = Qt::UserRole + 1;
constexpr int kChannelRole = Qt::UserRole + 2;  // -1 for "Custom size"
QString custom_size_text() { return NewProjectDialog::tr("Custom size"); }
QString default_name_text() { return NewProjectDialog::tr("New Design"); }

// The shape of a page in a small square picture, in its channel's tint.
QIcon page_icon(int width, int height, const ChannelTint& tint) {
  constexpr int kSide = 22;
  QPixmap picture(kSide, kSide);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // Fits the page into an 18 px box, leaving at least 2 px around it. A 1280 x 720 page becomes 18
  // x 10.125 and is drawn from x = 2, y = 5.94.
  const QSizeF page = QSizeF(width, height).scaled(QSizeF(kSide - 4, kSide - 4), Qt::KeepAspectRatio);
  // A very narrow page would shrink to almost nothing, so each side is drawn at least 2 px long.
  const QRectF rect((kSide - page.width()) / 2, (kSide - page.height()) / 2, std::max(2.0, page.width()),
                    std::max(2.0, page.height()));
  painter.setPen(QPen(tint.line, 1.2));
  painter.setBrush(tint.fill);
  painter.drawRoundedRect(rect, 1.5, 1.5);
  return QIcon(picture);
}

// The shape of the size entered, with its measures under it.
class AspectPreview : public QWidget {
 public:
  // Only the reference is kept here, because the dialog is still being constructed at this point.
  // The size is read at each paint, so the dialog has to call update() after a change.
  explicit AspectPreview(const NewProjectDialog& dialog) : dialog_(dialog) {
    setMinimumSize(220, 190);
    setObjectName(QStringLiteral("sizePreview"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const NewProjectValues values = dialog_.values();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF1, 0xF5, 0xF9));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    // The bottom margin is larger to leave room for the caption, which is 24 px high and starts 36
    // px above the bottom edge.
    const QRectF area = QRectF(rect()).adjusted(24, 20, -24, -44);
    const QSizeF page = QSizeF(values.width, values.height).scaled(area.size(), Qt::KeepAspectRatio);
    const QRectF sheet(area.center().x() - page.width() / 2, area.center().y() - page.height() / 2,
                       std::max(2.0, page.width()), std::max(2.0, page.height()));
    // A faint shadow, 2 px lower than the sheet; it has to be drawn first so that the sheet covers
    // the rest of it.
    painter.setBrush(QColor(15, 23, 42, 30));
    painter.drawRect(sheet.translated(0, 2));
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(0x94, 0xA3, 0xB8), 1));
    painter.drawRect(sheet);
    painter.setPen(QColor(0x47, 0x55, 0x69));
    const QRectF caption(rect().left(), rect().bottom() - 36, rect().width(), 24);
    painter.drawText(caption, Qt::AlignCenter, NewProjectDialog::tr("%1 px").arg(size_text(values.width, values.height)));
  }

 private:
  const NewProjectDialog& dialog_;
};

QDoubleSpinBox* side_field() {
  auto* field = new QDoubleSpinBox;
  // Reports each keystroke and not just the finished number, so the list and preview follow the
  // typing.
  field->setKeyboardTracking(true);
  field->setMinimumWidth(110);
  return field;
}

}  // namespace

NewProjectDialog::NewProjectDialog(QWidget* parent)
    : QDialog(parent),
      name_(new QLineEdit(default_name_text())),
      sizes_(new QTreeWidget),
      preview_(nullptr),
      width_(side_field()),
      height_(side_field()),
      unit_(new QComboBox) {
  setWindowTitle(tr("New Project"));
  // Has to equal the text name_ starts with, or the first size picked would not rename the
  // project.
  suggested_name_ = default_name_text();
  for (const LengthUnit unit : {LengthUnit::Px, LengthUnit::Mm, LengthUnit::In}) {
    unit_->addItem(length_unit_text(unit), static_cast<int>(unit));
  }
  preview_ = new AspectPreview(*this);

  auto* column = new QVBoxLayout(this);
  auto* name_form = new QFormLayout;
  name_form->addRow(tr("Project name"), name_);
  column->addLayout(name_form);

  auto* body = new QHBoxLayout;
  build_size_list();
  body->addWidget(sizes_, 3);
  auto* side = new QVBoxLayout;
  side->addWidget(preview_, 1);
  auto* measures = new QFormLayout;
  measures->addRow(tr("Width"), width_);
  measures->addRow(tr("Height"), height_);
  measures->addRow(tr("Units"), unit_);
  side->addLayout(measures);
  body->addLayout(side, 2);
  column->addLayout(body, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(buttons);

  // Runs before the signals are connected, so setting the starting size calls none of the handlers
  // below. The empty name leaves the project name as it is.
  apply_size(QString(), 1280, 720, LengthUnit::Px);
  connect(width_, &QDoubleSpinBox::valueChanged, this, &NewProjectDialog::size_typed);
  connect(height_, &QDoubleSpinBox::valueChanged, this, &NewProjectDialog::size_typed);
  connect(unit_, &QComboBox::currentIndexChanged, this, [this] { set_unit(unit()); });
  connect(sizes_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // Channel headings carry no size, and "Custom size" keeps what is typed.
    if (item == nullptr || filling_ || item->data(0, kWidthRole).toInt() <= 0) return;
    // Only the display unit depends on the channel; the stored width and height are design units
    // for print sizes too.
    const bool print = item->data(0, kChannelRole).toInt() == static_cast<int>(SizeChannel::Print);
    apply_size(item->text(0), item->data(0, kWidthRole).toInt(), item->data(0, kHeightRole).toInt(),
               print ? LengthUnit::Mm : LengthUnit::Px);
  });
  name_->selectAll();
  name_->setMinimumWidth(240);
  resize(680, 480);
}

void NewProjectDialog::build_size_list() {
  sizes_->setObjectName(QStringLiteral("sizeList"));
  sizes_->setColumnCount(2);
  sizes_->setHeaderHidden(true);
  sizes_->setRootIsDecorated(false);
  sizes_->setIndentation(8);
  sizes_->setUniformRowHeights(true);
  sizes_->setIconSize(QSize(22, 22));
  sizes_->setStyleSheet(QStringLiteral("QTreeWidget::item { padding: 3px 4px; }"));
  sizes_->header()->setStretchLastSection(false);
  sizes_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  sizes_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

  // This must remain the first top-level item, because size_typed() finds it as topLevelItem(0).
  auto* custom = new QTreeWidgetItem(sizes_, {custom_size_text(), QString()});
  custom->setData(0, kWidthRole, 0);
  custom->setData(0, kChannelRole, -1);
  QFont group_font = sizes_->font();
  group_font.setBold(true);
  for (const ChannelSizes& channel : presets_by_channel()) {
    auto* group = new QTreeWidgetItem(sizes_, {size_channel_title(channel.channel)});
    // Leaves out the selectable flag, so a heading cannot be selected like a size.
    group->setFlags(Qt::ItemIsEnabled);
    group->setFont(0, group_font);
    const ChannelTint tint = channel_tint(channel.channel);
    for (const CanvasPreset& preset : channel.presets) {
      auto* item = new QTreeWidgetItem(group, {preset.name, size_text(preset.width, preset.height)});
      item->setIcon(0, page_icon(preset.width, preset.height, tint));
      item->setData(0, kWidthRole, preset.width);
      item->setData(0, kHeightRole, preset.height);
      item->setData(0, kChannelRole, static_cast<int>(channel.channel));
      item->setForeground(1, QColor(0x64, 0x74, 0x8B));
      item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
  }
  sizes_->expandAll();
  sizes_->setCurrentItem(custom);
}

LengthUnit NewProjectDialog::unit() const { return static_cast<LengthUnit>(unit_->currentData().toInt()); }

bool NewProjectDialog::choose_size(const QString& name) {
  // The sizes are children of the headings, hence the recursive search. It can also find a heading
  // or the custom entry, which the width test skips; if two channels share a name, the first match
  // wins.
  const QList<QTreeWidgetItem*> found = sizes_->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 0);
  for (QTreeWidgetItem* item : found) {
    if (item->data(0, kWidthRole).toInt() > 0) {
      sizes_->setCurrentItem(item);
      return true;
    }
  }
  return false;
}

void NewProjectDialog::apply_size(const QString& name, int width, int height, LengthUnit unit) {
  filling_ = true;
  {
    const QSignalBlocker block(unit_);
    unit_->setCurrentIndex(unit_->findData(static_cast<int>(unit)));
  }
  shown_unit_ = unit;
  for (QDoubleSpinBox* field : {width_, height_}) {
    const QSignalBlocker block(field);
    // The order matters: a spin box rounds its limits and value to its decimals, and clamps a
    // value to its range. Setting the value first would cut it to the limits of the previous unit.
    field->setDecimals(length_unit_decimals(unit));
    field->setRange(from_design_units(kMinSide, unit), from_design_units(kMaxSide, unit));
    field->setSuffix(QLatin1Char(' ') + length_unit_text(unit));
  }
  {
    const QSignalBlocker block_width(width_);
    const QSignalBlocker block_height(height_);
    width_->setValue(from_design_units(width, unit));
    height_->setValue(from_design_units(height, unit));
  }
  // A name the dialog suggested follows the size; one the user typed stays.
  if (!name.isEmpty() && name_->text().trimmed() == suggested_name_) {
    name_->setText(name);
    // Remembering the new name lets the next pick replace it in turn.
    suggested_name_ = name;
  }
  filling_ = false;
  preview_->update();
}

void NewProjectDialog::set_unit(LengthUnit unit) {
  if (unit == shown_unit_) return;
  // The same size in the other unit.
  apply_size(QString(), width_units(), height_units(), unit);
}

void NewProjectDialog::size_typed() {
  if (filling_) return;
  QTreeWidgetItem* current = sizes_->currentItem();
  // Compares in design units, so the display unit plays no part. The custom entry never matches,
  // as its width is 0 and width_units() is at least 1. Only the current entry is checked: typing
  // the measures of another named size does not select it.
  const bool matches = current != nullptr && current->data(0, kWidthRole).toInt() == width_units() &&
                       current->data(0, kHeightRole).toInt() == height_units();
  if (!matches) {
    filling_ = true;
    sizes_->setCurrentItem(sizes_->topLevelItem(0));
    filling_ = false;
  }
  preview_->update();
}

int NewProjectDialog::width_units() const {
  // Converts with shown_unit_ and not unit(): just after the unit box changes, the field still
  // holds a number in the old unit. The clamp keeps the result within 1 to 10000 even if the
  // displayed number was rounded.
  return std::clamp(to_design_units(width_->value(), shown_unit_), kMinSide, kMaxSide);
}

int NewProjectDialog::height_units() const {
  return std::clamp(to_design_units(height_->value(), shown_unit_), kMinSide, kMaxSide);
}

NewProjectValues NewProjectDialog::values() const { return {name_->text().trimmed(), width_units(), height_units()}; }

}  // namespace maquetra
