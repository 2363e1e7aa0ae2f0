/*
 * Collects the options for a print PDF and, when a check function was passed in, shows what that
 * check says about the design. show_readiness() runs the check on the current values() when the
 * dialog is built and again when the bleed changes, then rebuilds the list of findings. Blockers
 * change the wording of the export button but do not disable it. An upscale button closes the
 * dialog as rejected and leaves the item concerned in upscale_request_.
 */
#include "ui/dialogs/print_options_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace maquetra {

namespace {

// The summary line of the print check.
QString readiness_summary(const PrintReadiness& readiness) {
  // Blockers outrank warnings: with two blockers and three warnings the line counts only the two.
  const qsizetype blockers = readiness.blockers().size();
  if (blockers > 0) return PrintOptionsDialog::tr("Print check: %n item(s) will print badly.", nullptr, blockers);
  if (!readiness.items.empty()) return PrintOptionsDialog::tr("Print check: ready with warnings.");
  return PrintOptionsDialog::tr("Print check: every picture has the pixels print needs.");
}

}  // namespace

PrintOptionsDialog::PrintOptionsDialog(const PrintPdfOptions& options, const CmykAvailability& cmyk,
                                       PrintReadinessCheck check, QWidget* parent)
    : QDialog(parent),
      dpi_(options.dpi),
      bleed_(new QDoubleSpinBox),
      crop_marks_(new QCheckBox(tr("Crop marks"))),
      press_ready_(new QCheckBox(tr("Press-ready (6 mm slug, marks outside the bleed)"))),
      cmyk_(new QCheckBox(tr("Print PDF (CMYK, PDF/X-4)"))),
      cmyk_note_(new QLabel),
      check_(std::move(check)),
      readiness_summary_(new QLabel),
      readiness_items_(new QWidget) {
  setWindowTitle(tr("Print PDF Options"));
  // Wide enough for a line of the print check to read as one.
  setMinimumWidth(520);
  bleed_->setRange(0, 50);
  bleed_->setDecimals(1);
  bleed_->setSingleStep(0.5);
  bleed_->setSuffix(tr(" mm"));
  bleed_->setValue(options.bleed_mm);
  crop_marks_->setChecked(options.crop_marks);
  press_ready_->setChecked(options.press_ready);
  cmyk_->setEnabled(cmyk.available);
  // A stored CMYK choice is shown unticked when CMYK is unavailable, and the note below gives the
  // reason.
  cmyk_->setChecked(cmyk.available && options.cmyk);
  cmyk_->setToolTip(cmyk.reason);
  cmyk_note_->setText(cmyk.reason);
  cmyk_note_->setWordWrap(true);
  cmyk_note_->setVisible(!cmyk.available);
  readiness_summary_->setObjectName(QStringLiteral("printReadinessSummary"));
  readiness_summary_->setWordWrap(true);
  readiness_summary_->setStyleSheet(QStringLiteral("color: #0F172A; font-weight: 600;"));
  // The layout belongs to the widget it is given; show_readiness() fetches it again through
  // layout().
  new QVBoxLayout(readiness_items_);
  readiness_items_->layout()->setContentsMargins(0, 0, 0, 0);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  export_ = buttons->button(QDialogButtonBox::Ok);
  export_->setText(tr("Export"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* form = new QFormLayout(this);
  form->addRow(tr("Bleed"), bleed_);
  form->addRow(crop_marks_);
  form->addRow(press_ready_);
  form->addRow(cmyk_);
  form->addRow(cmyk_note_);
  form->addItem(new QSpacerItem(0, 8));
  form->addRow(readiness_summary_);
  form->addRow(readiness_items_);
  form->addRow(buttons);
  readiness_summary_->setVisible(static_cast<bool>(check_));
  // Without a check the summary stays hidden and show_readiness() must not run, as it calls check_
  // directly. The connection is made after the bleed was set above, so the check runs once at the
  // start.
  if (check_) {
    connect(bleed_, &QDoubleSpinBox::valueChanged, this, [this] { show_readiness(); });
    show_readiness();
  }
}

void PrintOptionsDialog::show_readiness() {
  const PrintReadiness readiness = check_(values());
  readiness_summary_->setText(readiness_summary(readiness));
  export_->setText(readiness.blockers().isEmpty() ? tr("Export")
                                                  : tr("Export Anyway"));
  QLayout* rows = readiness_items_->layout();
  // takeAt() hands over the layout item but does not delete its widget, so both are deleted here.
  // Otherwise the old rows would stay on screen under the new ones.
  while (QLayoutItem* row = rows->takeAt(0)) {
    delete row->widget();
    delete row;
  }
  for (const PrintReadinessItem& item : readiness.items) {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* text =
        new QLabel((item.blocker ? tr("Blocker: ") : tr("Warning: ")) + item.text);
    text->setWordWrap(true);
    text->setStyleSheet(item.blocker ? QStringLiteral("color: #B91C1C;") : QStringLiteral("color: #475569;"));
    line->addWidget(text, 1);
    if (item.low_resolution) {
      auto* upscale = new QPushButton(tr("Upscale 2x"));
      upscale->setToolTip(tr("Doubles the pixels of '%1' (undoable); export again afterwards.")
                              .arg(item.layer_name));
      // The item is captured by copy because `readiness` is gone by the time of the click. The
      // request is stored before reject(), so it is already set when the dialog finishes and tells
      // this apart from a plain cancel.
      connect(upscale, &QPushButton::clicked, this, [this, item] {
        upscale_request_ = item;
        reject();
      });
      line->addWidget(upscale, 0, Qt::AlignTop);
    }
    rows->addWidget(row);
  }
}

PrintPdfOptions PrintOptionsDialog::values() const {
  PrintPdfOptions options;
  options.dpi = dpi_;
  options.bleed_mm = bleed_->value();
  options.crop_marks = crop_marks_->isChecked();
  options.press_ready = press_ready_->isChecked();
  // A disabled box counts as off, whatever its tick says.
  options.cmyk = cmyk_->isEnabled() && cmyk_->isChecked();
  return options;
}

}  // namespace maquetra
