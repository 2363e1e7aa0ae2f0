/*
 * Builds the export form, turns its fields into one JSON result and recomputes the review below
 * the form whenever a field changes. The change signals of the inputs lead to update_review(),
 * which refreshes the pack preview and the note from the widgets and then passes values() to the
 * readiness provider, whose answer decides whether the export button can be pressed. No export
 * runs here: the dialog only accepts or rejects, and values() carries the choice out.
 * set_relayout() and set_pack_preview() may be called in either order after construction, because
 * each leaves the review matching the fields.
 */
#include "ui/windows/export_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "exports/export_pack.h"
#include "services/export_review.h"

namespace maquetra {

namespace {

// The parent owns the label. Word wrap lets long review texts grow downwards instead of widening
// the dialog, and a label is only given an object name when it has to be found by it.
QLabel* wrapped_label(QWidget* parent, const QString& style, const QString& object_name = QString()) {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  label->setStyleSheet(style);
  if (!object_name.isEmpty()) label->setObjectName(object_name);
  return label;
}

}  // namespace

ExportDialog::ExportDialog(QWidget* parent, ReadinessProvider readiness_provider)
    : QDialog(parent), readiness_provider_(std::move(readiness_provider)) {
  setWindowTitle(QStringLiteral("Export Review"));
  resize(420, 320);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout();
  layout->addLayout(form);

  format_ = new QComboBox(this);
  format_->addItems({QStringLiteral("PNG"), QStringLiteral("JPG"), QStringLiteral("PDF")});
  form->addRow(QStringLiteral("Format"), format_);
  transparent_ = new QCheckBox(QStringLiteral("Transparent background (PNG only)"), this);
  form->addRow(transparent_);
  quality_ = new QSpinBox(this);
  // The spin box clamps to this range, so values() cannot report a quality outside it: setting 30
  // would store 50.
  quality_->setRange(50, 100);
  quality_->setValue(92);
  form->addRow(QStringLiteral("JPG quality"), quality_);
  pack_ = new QComboBox(this);
  // The second string of each pair is stored as item data. It is the key that pack_sizes_for()
  // receives and that values() returns as "export_pack", so a caption can be reworded freely while
  // a changed key must also be changed wherever keys are read. The first entry becomes the current
  // one on its own, so the dialog opens as a single export.
  const std::pair<const char*, const char*> packs[] = {
      {"Single export", ""},
      {"Social launch pack", "social_launch"},
      {"Print promo pack", "print_promo"},
      {"Campaign blitz pack", "campaign_blitz"},
      {"Retail burst pack", "retail_burst"},
      {"Service follow-up pack", "service_followup"},
      {"Ecommerce drop pack", "ecommerce_drop"},
      {"Custom batch", "custom_batch"},
  };
  for (const auto& [text, key] : packs) pack_->addItem(QString::fromUtf8(text), QString::fromUtf8(key));
  form->addRow(QStringLiteral("Export pack"), pack_);
  batch_sizes_ = new QLineEdit(this);
  batch_sizes_->setPlaceholderText(QStringLiteral("Custom sizes, comma separated"));
  form->addRow(QStringLiteral("Batch sizes"), batch_sizes_);
  prefix_ = new QLineEdit(this);
  prefix_->setPlaceholderText(QStringLiteral("Optional batch prefix"));
  form->addRow(QStringLiteral("Filename prefix"), prefix_);
  include_original_ = new QCheckBox(QStringLiteral("Include original canvas size in batch export"), this);
  form->addRow(include_original_);
  separate_folders_ = new QCheckBox(QStringLiteral("Create a subfolder per exported size"), this);
  form->addRow(separate_folders_);
  relayout_ = new QCheckBox(QStringLiteral("Re-lay out for each size"), this);
  form->addRow(relayout_);

  note_ = wrapped_label(this, QStringLiteral("color: #64748B; font-size: 11px;"));
  readiness_summary_ = wrapped_label(this, QStringLiteral("color: #0F172A; font-size: 12px; font-weight: 600;"),
                                     QStringLiteral("exportReadinessSummary"));
  readiness_details_ =
      wrapped_label(this, QStringLiteral("color: #475569; font-size: 11px;"), QStringLiteral("exportReadinessDetails"));
  layout->addWidget(note_);
  layout->addWidget(readiness_summary_);
  layout->addWidget(readiness_details_);

  auto* buttons = new QDialogButtonBox(this);
  // The pointer is kept because update_review() enables and disables this button; Cancel needs no
  // such handling.
  export_button_ = buttons->addButton(QStringLiteral("Export Now"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // Connected only now, after the fields have their starting values. Filling the combo boxes or
  // setting the quality with the connections in place would run update_review() while the label
  // and button pointers, which have no initial value in the class, were still unset. The one call
  // at the end of the constructor then fills the review for the starting choice.
  const auto update = [this] { update_review(); };
  connect(format_, &QComboBox::currentIndexChanged, this, update);
  connect(pack_, &QComboBox::currentIndexChanged, this, update);
  connect(quality_, &QSpinBox::valueChanged, this, update);
  connect(batch_sizes_, &QLineEdit::textChanged, this, update);
  connect(prefix_, &QLineEdit::textChanged, this, update);
  for (QCheckBox* box : {transparent_, include_original_, separate_folders_, relayout_}) {
    connect(box, &QCheckBox::toggled, this, update);
  }
  update_review();
}

// Reports every field whatever the format: a PNG result still has a quality and a JPG result still
// has a "transparent" flag, so the reader must look at "format" first. The custom sizes are
// already resolved through pack_sizes_for(), so the receiver gets a list of sizes and not the
// typed text.
Json ExportDialog::values() const {
  const QString pack = pack_->currentData().toString();
  Json sizes = Json::array();
  for (const QString& size : pack_sizes_for(pack, batch_sizes_->text())) sizes.push_back(to_json(size));
  return Json{{"format", to_json(format_->currentText())},
              {"transparent", transparent_->isChecked()},
              {"quality", quality_->value()},
              {"export_pack", to_json(pack)},
              {"pack_sizes", sizes},
              {"filename_prefix", to_json(prefix_->text().trimmed())},
              {"include_original_size", include_original_->isChecked()},
              {"separate_folders", separate_folders_->isChecked()},
              {"relayout", relayout_->isChecked()}};
}

// setChecked() emits toggled only when the state really changes, and that signal runs
// update_review(); when nothing changes the review is already right.
void ExportDialog::set_relayout(bool relayout) { relayout_->setChecked(relayout); }

// May be called again: deleting the old strip also removes it from the layout, so index 1 is once
// more the place right after the form. On the first call preview_ is null and the delete does
// nothing.
void ExportDialog::set_pack_preview(PackPreviewStrip::Render render) {
  delete preview_;
  preview_ = new PackPreviewStrip(std::move(render), this);
  // Under the options, above the note.
  static_cast<QVBoxLayout*>(layout())->insertWidget(1, preview_);
  // Settles at once whether the new strip is visible and gives it the sizes already chosen;
  // otherwise it would wait for the next change of a field.
  update_review();
}

void ExportDialog::update_review() {
  const QString pack = pack_->currentData().toString();
  if (preview_ != nullptr) {
    const QStringList sizes = pack_sizes_for(pack, batch_sizes_->text());
    // The strip needs both the re-layout option and at least one size, so ticking the box for a
    // choice that yields no sizes keeps it hidden.
    const bool shown = relayout_->isChecked() && !sizes.isEmpty();
    // Sizes are handed over only when the strip will be seen, which spares the drawing otherwise,
    // and before it is made visible, so the sizes of the previous choice do not appear first.
    if (shown) preview_->show_sizes(sizes);
    preview_->setVisible(shown);
  }
  note_->setText(export_note_text({format_->currentText(), transparent_->isChecked(),
                                   pack_sizes_for(pack, batch_sizes_->text()), include_original_->isChecked(),
                                   separate_folders_->isChecked()}));
  // The provider is optional. Without one nothing can block the export, so the readiness lines are
  // emptied and the button is enabled.
  if (!readiness_provider_) {
    readiness_summary_->clear();
    readiness_details_->clear();
    export_button_->setEnabled(true);
    return;
  }
  // The provider gets the same values() a caller reads after the dialog, so the readiness is
  // judged on exactly the choice that would be exported. The button is set on every pass, which
  // frees it again as soon as the blockers are gone.
  const ExportReviewLines lines = export_review_lines(readiness_provider_(values()));
  readiness_summary_->setText(lines.summary);
  readiness_details_->setText(lines.details);
  export_button_->setEnabled(!lines.blocked);
}

}  // namespace maquetra
