/*
 * Collects a new canvas size and the way layers should follow it; it changes no canvas itself.
 * Three sources write the two side fields: typing, the preset list and the lock, which computes
 * one side from the other. Since setting a field signals just as typing does, following_ marks
 * changes made by the code, so that they do not set off further ones. The caller reads the outcome
 * through values and scale_uniformly.
 */
#include "ui/dialogs/resize_canvas_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QSize>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>

#include "config/catalogues.h"
#include "ui/widgets/canvas_side_field.h"

namespace maquetra {

ResizeCanvasDialog::ResizeCanvasDialog(int width, int height, QWidget* parent)
    : QDialog(parent),
      preset_(new QComboBox),
      width_(make_canvas_side_field(width)),
      height_(make_canvas_side_field(height)),
      lock_(new QToolButton),
      scale_(new QCheckBox(tr("Scale existing layers to fit new canvas"))),
      uniform_(new QCheckBox(tr("Scale layers uniformly"))) {
  setWindowTitle(tr("Resize Canvas"));
  // This entry carries no size, which is how the preset handler tells it from the real presets.
  preset_->addItem(tr("Custom"));
  for (const CanvasPreset& preset : BUSINESS_CANVAS_PRESETS) {
    preset_->addItem(QStringLiteral("%1 (%2×%3)").arg(preset.name).arg(preset.width).arg(preset.height),
                     QSize(preset.width, preset.height));
  }
  scale_->setChecked(true);
  uniform_->setChecked(true);
  uniform_->setToolTip(
      tr("Scale every layer by the same factor and centre the design on the new canvas"));
  // Turning scaling off greys out the uniform choice but keeps its tick. Both boxes start ticked,
  // so the enabled state is right before the first toggle.
  connect(scale_, &QCheckBox::toggled, uniform_, &QWidget::setEnabled);

  lock_->setCheckable(true);
  lock_->setAutoRaise(true);
  lock_->setObjectName(QStringLiteral("sizeLock"));
  lock_->setIcon(QIcon(QStringLiteral(":/icons/unlink.svg")));
  lock_->setToolTip(tr("Lock width to height"));
  lock_->setAccessibleName(lock_->toolTip());
  connect(lock_, &QToolButton::toggled, this, [this](bool locked) {
    lock_->setIcon(QIcon(locked ? QStringLiteral(":/icons/link.svg") : QStringLiteral(":/icons/unlink.svg")));
    // The ratio is taken at the moment of locking: 1920 by 1080 gives about 1.78.
    if (locked) ratio_ = double(width_->value()) / height_->value();
  });
  connect(width_, &QSpinBox::valueChanged, this, [this] { follow(width_); });
  connect(height_, &QSpinBox::valueChanged, this, [this] { follow(height_); });
  connect(preset_, &QComboBox::currentIndexChanged, this, [this] {
    const QVariant size = preset_->currentData();
    if (!size.isValid()) return;  // "Custom" keeps what is typed
    // A preset is a size of its own: both sides are taken as they are, and a lock holds
    // the preset's ratio from then on.
    following_ = true;
    // With a lock at 2.0 and a 1080 by 1080 preset, an unguarded width would set the height to
    // 540, and the height of 1080 would then push the width to 2160.
    width_->setValue(size.toSize().width());
    height_->setValue(size.toSize().height());
    following_ = false;
    ratio_ = double(width_->value()) / height_->value();
  });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // The chain stands between the two sides, joining them.
  auto* sides = new QGridLayout;
  sides->setContentsMargins(0, 0, 0, 0);
  sides->addWidget(new QLabel(tr("Width")), 0, 0);
  sides->addWidget(width_, 0, 1);
  sides->addWidget(lock_, 0, 2, 2, 1, Qt::AlignVCenter);
  sides->addWidget(new QLabel(tr("Height")), 1, 0);
  sides->addWidget(height_, 1, 1);
  sides->setColumnStretch(1, 1);
  auto* form = new QFormLayout(this);
  form->addRow(tr("Preset"), preset_);
  form->addRow(sides);
  form->addRow(scale_);
  form->addRow(uniform_);
  form->addRow(buttons);
}

// At the ratio of 1920 by 1080, typing a width of 1280 sets the height to 720. The result is
// rounded and kept at 1 or more: a width of 4 at a ratio of 16 would otherwise round to 0. The
// ratio is not recomputed from the rounded sides, so repeated edits do not drift away from it.
void ResizeCanvasDialog::follow(QSpinBox* changed) {
  if (!lock_->isChecked() || following_) return;
  following_ = true;
  if (changed == width_) {
    height_->setValue(std::max(1, int(std::lround(width_->value() / ratio_))));
  } else {
    width_->setValue(std::max(1, int(std::lround(height_->value() * ratio_))));
  }
  following_ = false;
}

// Reports the tick even while the box is disabled, so it has meaning only together with the scale
// flag from values.
bool ResizeCanvasDialog::scale_uniformly() const { return uniform_->isChecked(); }
void ResizeCanvasDialog::set_scale_uniformly(bool uniform) { uniform_->setChecked(uniform); }

std::tuple<int, int, bool> ResizeCanvasDialog::values() const {
  return {width_->value(), height_->value(), scale_->isChecked()};
}

}  // namespace maquetra
