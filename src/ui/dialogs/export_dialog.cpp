/*
 * Gathers the export choices and reviews them while the user changes them. A change in any of the
 * controls runs update_review, which enables the controls that apply, refreshes the size preview
 * and the note, and asks the readiness provider about values(). The answer is kept in review_,
 * which accept uses to ask about open items and run_fix uses to find the item behind a clicked
 * link. choice() and set_choice() carry the raw state of the controls, while values() turns the
 * chosen pack into its list of sizes.
 */
#include "ui/dialogs/export_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include "exports/export_pack.h"
#include "ui/utils/user_interaction.h"
#include "ui/utils/window_geometry.h"
#include "ui/widgets/size_checklist.h"

namespace maquetra {

namespace {

const QString kBlockerColour = QStringLiteral("#B91C1C");
// Starts the target of a fix link; the item's index in review_.details follows, as in "fix:2" for
// the third item. details_text writes it and run_fix reads it back.
const QString kFixLink = QStringLiteral("fix:");

QLabel* wrapped_label(QWidget* parent, const QString& style, const QString& object_name = QString()) {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  label->setStyleSheet(style);
  if (!object_name.isEmpty()) label->setObjectName(object_name);
  return label;
}

// The details as rich text: blockers in red, each item followed by a link to its fix when
// the dialog can run fixes.
QString details_text(const std::vector<ExportReviewLine>& lines, bool with_fixes) {
  QStringList rows;
  for (size_t i = 0; i < lines.size(); ++i) {
    const ExportReviewLine& line = lines[i];
    // The text is escaped because the label reads rich text, where "<" or "&" would count as
    // markup. Colour and text go into a single arg call, so a "%1" inside the text is not taken
    // for a placeholder.
    QString row = line.blocker ? QStringLiteral("<span style=\"color: %1;\">%2</span>")
                                     .arg(kBlockerColour, line.text.toHtmlEscaped())
                               : line.text.toHtmlEscaped();
    // An empty label means the item has no fix to offer, so it gets no link.
    const QString fix = readiness_fix_label(line.fix);
    if (with_fixes && !fix.isEmpty()) {
      row += ExportDialog::tr(" &middot; <a href=\"%1%2\">%3</a>").arg(kFixLink).arg(i).arg(fix.toHtmlEscaped());
    }
    rows << row;
  }
  return rows.join(QStringLiteral("<br>"));
}

}  // namespace

// The provider may be empty, in which case the dialog works without a readiness review. The fix
// handler and the size preview are set later, and each of their setters refreshes the review.
ExportDialog::ExportDialog(QWidget* parent, ReadinessProvider readiness_provider)
    : QDialog(parent), readiness_provider_(std::move(readiness_provider)) {
  setWindowTitle(tr("Export Review"));
  auto* layout = new QVBoxLayout(this);
  // The choices scroll as a whole when the screen is too small for them; the review lines
  // and the buttons below stay in sight.
  auto* choices = new QWidget;
  auto* form = new QFormLayout(choices);
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  choices_area_ = new QScrollArea(this);
  choices_area_->setWidgetResizable(true);
  choices_area_->setFrameShape(QFrame::NoFrame);
  choices_area_->setWidget(choices);
  // The stretch of 1 gives spare height to the choices; set_pack_preview relies on this area being
  // item 0 of the layout.
  layout->addWidget(choices_area_, 1);

  format_ = new QComboBox(choices);
  format_->setObjectName(QStringLiteral("exportFormat"));
  format_->addItems({QStringLiteral("PNG"), QStringLiteral("JPG"), QStringLiteral("PDF")});
  form->addRow(tr("Format"), format_);
  transparent_ = new QCheckBox(tr("Transparent background (PNG only)"), choices);
  form->addRow(transparent_);
  quality_ = new QSpinBox(choices);
  quality_->setRange(50, 100);
  quality_->setValue(92);
  form->addRow(tr("JPG quality"), quality_);
  pack_ = new QComboBox(choices);
  pack_->setObjectName(QStringLiteral("exportPack"));
  // The key is what the rest of the code compares and stores, the text is only shown. The empty
  // key means no pack, which switches the pack options off.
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
  form->addRow(tr("Export pack"), pack_);
  sizes_ = new SizeChecklist(choices);
  form->addRow(tr("Batch sizes"), sizes_);
  prefix_ = new QLineEdit(choices);
  prefix_->setObjectName(QStringLiteral("filenamePrefix"));
  prefix_->setPlaceholderText(tr("Optional batch prefix"));
  form->addRow(tr("Filename prefix"), prefix_);
  include_original_ = new QCheckBox(tr("Include original canvas size in batch export"), choices);
  form->addRow(include_original_);
  separate_folders_ = new QCheckBox(tr("Create a subfolder per exported size"), choices);
  form->addRow(separate_folders_);
  relayout_ = new QCheckBox(tr("Re-lay out for each size"), choices);
  form->addRow(relayout_);

  note_ = wrapped_label(this, QStringLiteral("color: #64748B; font-size: 11px;"));
  readiness_summary_ = wrapped_label(this, QStringLiteral("color: #0F172A; font-size: 12px; font-weight: 600;"),
                                     QStringLiteral("exportReadinessSummary"));
  readiness_details_ =
      wrapped_label(this, QStringLiteral("color: #475569; font-size: 11px;"), QStringLiteral("exportReadinessDetails"));
  // Set explicitly, since a list without tags could otherwise be taken for plain text and show its
  // escaped characters as written.
  readiness_details_->setTextFormat(Qt::RichText);
  connect(readiness_details_, &QLabel::linkActivated, this, &ExportDialog::run_fix);
  layout->addWidget(note_);
  layout->addWidget(readiness_summary_);
  layout->addWidget(readiness_details_);

  auto* buttons = new QDialogButtonBox(this);
  export_button_ = buttons->addButton(tr("Export Now"), QDialogButtonBox::AcceptRole);
  buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &ExportDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // Connected after the controls have their starting values, so setting up triggers no review; the
  // call below the connections makes the first one.
  const auto update = [this] { update_review(); };
  connect(format_, &QComboBox::currentIndexChanged, this, update);
  connect(pack_, &QComboBox::currentIndexChanged, this, update);
  connect(quality_, &QSpinBox::valueChanged, this, update);
  connect(sizes_, &SizeChecklist::sizes_changed, this, update);
  connect(prefix_, &QLineEdit::textChanged, this, update);
  for (QCheckBox* box : {transparent_, include_original_, separate_folders_, relayout_}) {
    connect(box, &QCheckBox::toggled, this, update);
  }
  update_review();
  // As tall as the choices and the review need, within the screen.
  const QSize choices_size = choices->sizeHint();
  // The width stays at 520 until the choices ask for more than 472: a hint of 400 gives max(520,
  // 448) = 520, a hint of 600 gives 648.
  resize_within_screen(*this, QSize(std::max(520, choices_size.width() + 48), choices_size.height() + 220));
}

// The checklist counts only for the custom batch. Any other pack gets its sizes from its key,
// whatever is ticked in the list.
QStringList ExportDialog::pack_sizes() const {
  const QString pack = pack_->currentData().toString();
  return pack == CUSTOM_BATCH_PACK ? sizes_->sizes() : pack_sizes_for(pack, QString());
}

// The same state as choice(), except that the custom sizes are replaced by the sizes of the chosen
// pack.
ExportPackOptions ExportDialog::values() const {
  const ExportDialogChoice chosen = choice();
  ExportPackOptions options;
  options.format = chosen.format;
  options.transparent = chosen.transparent;
  options.quality = chosen.quality;
  options.export_pack = chosen.export_pack;
  options.pack_sizes = pack_sizes();
  options.filename_prefix = chosen.filename_prefix;
  options.include_original_size = chosen.include_original_size;
  options.separate_folders = chosen.separate_folders;
  options.relayout = chosen.relayout;
  return options;
}

// Reads each control as it stands, disabled ones included: transparency ticked for PNG stays true
// here after the format changes to JPG. The ticked sizes are likewise kept when another pack is
// chosen.
ExportDialogChoice ExportDialog::choice() const {
  ExportDialogChoice choice;
  choice.format = format_->currentText();
  choice.transparent = transparent_->isChecked();
  choice.quality = quality_->value();
  choice.export_pack = pack_->currentData().toString();
  choice.custom_sizes = sizes_->sizes();
  choice.filename_prefix = prefix_->text().trimmed();
  choice.include_original_size = include_original_->isChecked();
  choice.separate_folders = separate_folders_->isChecked();
  choice.relayout = relayout_->isChecked();
  return choice;
}

// An unknown format or pack leaves that box as it was, and the quality is held to the spin box's
// range, so 30 becomes 50. The controls are set one by one and each that changes runs
// update_review, so the readiness provider can be asked several times, with part of the choice
// applied.
void ExportDialog::set_choice(const ExportDialogChoice& choice) {
  if (const int format = format_->findText(choice.format); format >= 0) format_->setCurrentIndex(format);
  transparent_->setChecked(choice.transparent);
  quality_->setValue(choice.quality);
  if (const int pack = pack_->findData(choice.export_pack); pack >= 0) pack_->setCurrentIndex(pack);
  sizes_->set_sizes(choice.custom_sizes);
  prefix_->setText(choice.filename_prefix);
  include_original_->setChecked(choice.include_original_size);
  separate_folders_->setChecked(choice.separate_folders);
  relayout_->setChecked(choice.relayout);
}

void ExportDialog::set_fix_handler(FixHandler handler) {
  fix_handler_ = std::move(handler);
  // The fix links appear only while a handler is set, so the details have to be built again.
  update_review();
}

void ExportDialog::accept() {
  // Asks only when the last review left items open. Any answer but 0, the place of "Export" in the
  // list, keeps the dialog open with its choices unchanged.
  if (review_.open_items > 0 &&
      user_interaction().choose(this, windowTitle(), open_items_question(review_.open_items),
                                {tr("Export"), tr("Review")}) != 0) {
    return;
  }
  QDialog::accept();
}

// Each control is enabled only for the choices it changes: transparency for PNG, quality
// for JPG, the sizes for the custom batch and the pack's options for any pack.
void ExportDialog::enable_what_applies() {
  const QString pack = pack_->currentData().toString();
  transparent_->setEnabled(format_->currentText() == QLatin1String("PNG"));
  quality_->setEnabled(format_->currentText() == QLatin1String("JPG"));
  sizes_->setEnabled(pack == CUSTOM_BATCH_PACK);
  for (QWidget* option : std::initializer_list<QWidget*>{prefix_, include_original_, separate_folders_, relayout_}) {
    option->setEnabled(!pack.isEmpty());
  }
}

void ExportDialog::set_pack_preview(PackPreviewStrip::Render render) {
  // Deleting the old strip also takes it out of the layout, so a second call replaces the preview
  // instead of adding another; on the first call there is nothing to delete.
  delete preview_;
  preview_ = new PackPreviewStrip(std::move(render), this);
  // Under the options, above the note.
  static_cast<QVBoxLayout*>(layout())->insertWidget(1, preview_);
  update_review();
}

void ExportDialog::update_review() {
  enable_what_applies();
  if (preview_ != nullptr) {
    const QStringList sizes = pack_sizes();
    // The preview belongs to re-laid-out sizes, so it is hidden without that option or without
    // sizes. While hidden it is not given new sizes; they are passed on when it is shown again.
    const bool shown = relayout_->isChecked() && !sizes.isEmpty();
    if (shown) preview_->show_sizes(sizes);
    preview_->setVisible(shown);
  }
  note_->setText(export_note_text({format_->currentText(), transparent_->isChecked(), pack_sizes(),
                                   include_original_->isChecked(), separate_folders_->isChecked()}));
  // Without a provider the note above is still kept up to date, but the review is emptied, so
  // run_fix finds no item.
  if (!readiness_provider_) {
    review_ = {};
    readiness_summary_->clear();
    readiness_details_->clear();
    return;
  }
  // Stored before the links are built from it, so that the index in each link matches
  // review_.details.
  review_ = export_review_lines(readiness_provider_(values()));
  readiness_summary_->setText(review_.summary);
  readiness_details_->setText(details_text(review_.details, static_cast<bool>(fix_handler_)));
}

void ExportDialog::run_fix(const QString& link) {
  if (!link.startsWith(kFixLink) || !fix_handler_) return;
  // "fix:2" leaves "2", the third item. The check below ignores an index past the end of the
  // current review.
  const size_t index = link.mid(kFixLink.size()).toULongLong();
  if (index >= review_.details.size()) return;
  // Copied rather than referenced, because a refresh of the review while the handler runs would
  // replace the list it came from.
  const ExportReviewLine line = review_.details[index];
  // The item's own text, without the "Blocker: " or "Warning: " in front of it.
  const QString item = line.text.section(QStringLiteral(": "), 1);
  // When the handler returns true the dialog closes as if cancelled, without exporting. Otherwise
  // it stays open and checks readiness again, which picks up what the handler may have changed.
  if (fix_handler_(line.fix, item)) {
    reject();
    return;
  }
  update_review();
}

}  // namespace maquetra
