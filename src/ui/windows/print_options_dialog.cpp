/*
 * Lets the user edit print options and hands them back as a new value. The constructor copies the
 * given options into the widgets, and values() reads them out again; the resolution has no widget
 * and travels through dpi_.
 */
#include "ui/windows/print_options_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>

namespace maquetra {

PrintOptionsDialog::PrintOptionsDialog(const PrintPdfOptions& options, const CmykAvailability& cmyk,
                                       QWidget* parent)
    : QDialog(parent),
      dpi_(options.dpi),
      bleed_(new QDoubleSpinBox),
      crop_marks_(new QCheckBox(QStringLiteral("Crop marks"))),
      press_ready_(new QCheckBox(QStringLiteral("Press-ready (6 mm slug, marks outside the bleed)"))),
      cmyk_(new QCheckBox(QStringLiteral("Print PDF (CMYK, PDF/X-4)"))),
      cmyk_note_(new QLabel) {
  setWindowTitle(QStringLiteral("Print PDF Options"));
  // Range and decimals are set before the value because setValue() clamps and rounds to them: 60
  // would become 50.0, and 3.14 would become 3.1.
  bleed_->setRange(0, 50);
  bleed_->setDecimals(1);
  bleed_->setSingleStep(0.5);
  bleed_->setSuffix(QStringLiteral(" mm"));
  bleed_->setValue(options.bleed_mm);
  crop_marks_->setChecked(options.crop_marks);
  press_ready_->setChecked(options.press_ready);
  cmyk_->setEnabled(cmyk.available);
  // A CMYK request in the incoming options is dropped when the conversion is unavailable, so the
  // box can't start out checked but disabled.
  cmyk_->setChecked(cmyk.available && options.cmyk);
  cmyk_->setToolTip(cmyk.reason);
  cmyk_note_->setText(cmyk.reason);
  cmyk_note_->setWordWrap(true);
  cmyk_note_->setVisible(!cmyk.available);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* form = new QFormLayout(this);
  form->addRow(QStringLiteral("Bleed"), bleed_);
  form->addRow(crop_marks_);
  form->addRow(press_ready_);
  form->addRow(cmyk_);
  form->addRow(cmyk_note_);
  form->addRow(buttons);
}

PrintPdfOptions PrintOptionsDialog::values() const {
  // Starts from the struct's defaults, not from the options given to the constructor. A field
  // added to the struct has to be carried over here or it falls back to its default.
  PrintPdfOptions options;
  options.dpi = dpi_;
  options.bleed_mm = bleed_->value();
  options.crop_marks = crop_marks_->isChecked();
  options.press_ready = press_ready_->isChecked();
  options.cmyk = cmyk_->isEnabled() && cmyk_->isChecked();
  return options;
}

}  // namespace maquetra
