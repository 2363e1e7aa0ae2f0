/*
 * Collects a canvas width and height, with two options on how the layers follow the change.
 * Choosing a preset copies its size into the two number fields, and `values` reads those fields
 * alone, so a typed size and a preset size reach the caller the same way. The proportions option
 * is read separately through `keep_proportions`.
 */
#include "ui/windows/resize_canvas_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSize>
#include <QSpinBox>

#include "config/catalogues.h"
#include "ui/widgets/canvas_side_field.h"

namespace maquetra {

ResizeCanvasDialog::ResizeCanvasDialog(int width, int height, QWidget* parent)
    : QDialog(parent),
      preset_(new QComboBox),
      width_(make_canvas_side_field(width)),
      height_(make_canvas_side_field(height)),
      scale_(new QCheckBox(QStringLiteral("Scale existing layers to fit new canvas"))),
      proportions_(new QCheckBox(QStringLiteral("Keep proportions"))) {
  setWindowTitle(QStringLiteral("Resize Canvas"));
  preset_->addItem(QStringLiteral("Custom"));
  for (const CanvasPreset& preset : BUSINESS_CANVAS_PRESETS) {
    // The size travels as the entry's data, so the handler below need not parse the label.
    preset_->addItem(QStringLiteral("%1 (%2×%3)").arg(preset.name).arg(preset.width).arg(preset.height),
                     QSize(preset.width, preset.height));
  }
  scale_->setChecked(true);
  proportions_->setChecked(true);
  proportions_->setToolTip(
      QStringLiteral("Scale every layer by the same factor and centre the design on the new canvas"));
  // Disabling the box does not untick it, so `keep_proportions` can be true while scaling is off;
  // read it together with the flag from `values`.
  connect(scale_, &QCheckBox::toggled, proportions_, &QWidget::setEnabled);
  // Connected after the list is filled, because adding the first entry already changes the index.
  connect(preset_, &QComboBox::currentIndexChanged, this, [this] {
    const QVariant size = preset_->currentData();
    if (!size.isValid()) return;  // "Custom" keeps what is typed
    width_->setValue(size.toSize().width());
    height_->setValue(size.toSize().height());
  });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* form = new QFormLayout(this);
  form->addRow(QStringLiteral("Preset"), preset_);
  form->addRow(QStringLiteral("Width"), width_);
  form->addRow(QStringLiteral("Height"), height_);
  form->addRow(scale_);
  form->addRow(proportions_);
  form->addRow(buttons);
}

bool ResizeCanvasDialog::keep_proportions() const { return proportions_->isChecked(); }
void ResizeCanvasDialog::set_keep_proportions(bool keep) { proportions_->setChecked(keep); }

std::tuple<int, int, bool> ResizeCanvasDialog::values() const {
  return {width_->value(), height_->value(), scale_->isChecked()};
}

}  // namespace maquetra
