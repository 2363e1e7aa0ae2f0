/*
 * Lets the user edit a list of campaigns through one form that shows the selected one. The working
 * copy is campaigns_, and current_ is the row the form belongs to, or -1 when there is none. Edits
 * stay in the form until save_current writes them back, so a step that loads another row into the
 * form has to save first. Selecting a row, adding and duplicating go through save_current and then
 * show_row, which refills the list and loads the form. The caller reads the result from values()
 * after accept has saved the last edits.
 */
#include "ui/dialogs/campaign_manager_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <functional>

namespace maquetra {

namespace {

// Stands for no restriction in the form only: save_row stores it as an empty business_types list.
const QString kAllBusinessTypes = QStringLiteral("all");

// "All" has to stay the first entry, because load_row falls back to index 0.
QComboBox* business_type_box() {
  auto* box = new QComboBox;
  box->setObjectName(QStringLiteral("campaignBusinessTypeBox"));
  const QList<QPair<QString, QString>> entries = {{"All", kAllBusinessTypes},
                                                  {"General", "general"},
                                                  {"Retail / Ecommerce", "retail"},
                                                  {"Cafe / Food", "food"},
                                                  {"Services / Coaching", "services"}};
  for (const auto& [label, key] : entries) box->addItem(label, key);
  return box;
}

QLineEdit* named_line(const char* object_name) {
  auto* line = new QLineEdit;
  line->setObjectName(QString::fromLatin1(object_name));
  return line;
}

}  // namespace

// The row handler is connected before the first show_row, but rebuild_list blocks the list's
// signals, so filling the list does not run it. An empty list starts with row -1 and nothing
// loaded.
CampaignManagerDialog::CampaignManagerDialog(QList<CampaignDefinition> campaigns,
                                             const QList<QPair<QString, QString>>& template_options, QWidget* parent)
    : QDialog(parent), campaigns_(std::move(campaigns)) {
  setWindowTitle(tr("Campaign Manager"));
  resize(760, 420);

  list_ = new QListWidget;
  list_->setObjectName(QStringLiteral("campaignList"));
  name_ = named_line("campaignNameEdit");
  template_ = new QComboBox;
  template_->setObjectName(QStringLiteral("campaignTemplateBox"));
  // The id travels as item data, which load_row searches and save_row reads back; the visible text
  // becomes template_name.
  for (const auto& [id, name] : template_options) template_->addItem(name, id);
  use_case_ = named_line("campaignUseCaseEdit");
  pack_sizes_ = named_line("campaignPackSizesEdit");
  business_type_ = business_type_box();

  auto* form = new QFormLayout;
  form->addRow(tr("Name"), name_);
  form->addRow(tr("Template"), template_);
  form->addRow(tr("Use case"), use_case_);
  form->addRow(tr("Pack sizes"), pack_sizes_);
  form->addRow(tr("Business type"), business_type_);
  auto* editor = new QVBoxLayout;
  editor->addLayout(form);
  editor->addWidget(new QLabel(tr("Edit saved campaign packs")));
  auto* actions = new QHBoxLayout;
  const QList<QPair<QString, std::function<void()>>> buttons = {
      {"Add Campaign", [this] { _add_campaign(); }},   {"Duplicate", [this] { _duplicate_campaign(); }},
      {"Rename", [this] { _rename_campaign(); }},      {"Remove", [this] { _remove_campaign(); }},
      {"Move Up", [this] { _move_campaign(-1); }},     {"Move Down", [this] { _move_campaign(1); }}};
  for (const auto& [text, run] : buttons) {
    auto* button = new QPushButton(text);
    connect(button, &QPushButton::clicked, this, run);
    actions->addWidget(button);
  }
  editor->addLayout(actions);
  editor->addStretch();

  auto* columns = new QHBoxLayout;
  columns->addWidget(list_, 1);
  columns->addLayout(editor, 2);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(box, &QDialogButtonBox::accepted, this, &CampaignManagerDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The widgets above were made without a parent. Adding their layouts to the dialog's own layout
  // makes the dialog their parent, and so their owner.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addWidget(box);

  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 means no selection and is ignored, as is the row already in the form.
    if (row >= 0 && row != current_) select_row(row);
  });
  show_row(campaigns_.isEmpty() ? -1 : 0);
}

// Campaigns without a template id are left out of the result but stay in campaigns_.
QList<CampaignDefinition> CampaignManagerDialog::values() const {
  QList<CampaignDefinition> kept;
  for (const CampaignDefinition& campaign : campaigns_) {
    if (!campaign.template_id.isEmpty()) kept.append(campaign);
  }
  return kept;
}

void CampaignManagerDialog::_add_campaign() {
  // Saved before show_row puts the new campaign's values over the form. The template box is not
  // touched by saving, so the new campaign starts with the template shown there.
  save_current();
  CampaignDefinition campaign;
  campaign.campaign_id = QStringLiteral("custom_%1").arg(campaigns_.size() + 1);
  campaign.name = tr("New Campaign");
  campaign.template_id = template_->currentData().toString();
  campaign.template_name = template_->currentIndex() >= 0 ? template_->currentText() : QString();
  campaign.pack_sizes = {tr("Instagram Post"), tr("Facebook Link")};
  campaign.use_case = tr("Custom campaign");
  campaigns_.append(campaign);
  show_row(int(campaigns_.size()) - 1);
}

void CampaignManagerDialog::_duplicate_campaign() {
  if (current_ < 0) return;
  // Saving first puts unsaved form edits into both the original and its copy. With two campaigns,
  // duplicating "custom_1" gives the id "custom_1_copy_3".
  save_current();
  CampaignDefinition copy = campaigns_[current_];
  copy.campaign_id = QStringLiteral("%1_copy_%2").arg(copy.campaign_id).arg(campaigns_.size() + 1);
  copy.name = tr("%1 Copy").arg(copy.name);
  campaigns_.append(copy);
  show_row(int(campaigns_.size()) - 1);
}

// Writes only the name and refreshes the list's label. Other edits stay in the form until the next
// save_current.
void CampaignManagerDialog::_rename_campaign() {
  if (current_ < 0) return;
  campaigns_[current_].name = chosen_name();
  rebuild_list(current_);
}

void CampaignManagerDialog::_remove_campaign() {
  if (current_ < 0) return;
  const int position = current_;
  campaigns_.removeAt(position);
  current_ = -1;  // nothing left to save of the removed row
  // The row that moved up into the gap is selected, or the new last one: removing row 2 of three
  // gives min(2, 1) = 1. Removing the only row gives -1, which loads nothing.
  show_row(std::min(position, int(campaigns_.size()) - 1));
}

// Needs no save or load: current_ follows the campaign to its new row, so the form, unsaved edits
// included, still belongs to it.
void CampaignManagerDialog::_move_campaign(int direction) {
  const int target = current_ + direction;
  if (current_ < 0 || target < 0 || target >= campaigns_.size()) return;
  campaigns_.swapItemsAt(current_, target);
  rebuild_list(target);
}

void CampaignManagerDialog::accept() {
  // The selected row's latest edits exist only in the form until this call.
  save_current();
  QDialog::accept();
}

void CampaignManagerDialog::select_row(int row) {
  save_current();
  show_row(row);
}

void CampaignManagerDialog::show_row(int row) {
  rebuild_list(row);
  if (row >= 0) load_row(row);
}

void CampaignManagerDialog::rebuild_list(int row) {
  // Keeps the selection changes made while clearing and refilling from reaching the row handler,
  // which saves and loads rows.
  const QSignalBlocker blocker(list_);
  list_->clear();
  for (const CampaignDefinition& campaign : campaigns_) list_->addItem(campaign.name);
  // A row outside the list becomes -1, so save_current then does nothing.
  current_ = row >= 0 && row < campaigns_.size() ? row : -1;
  list_->setCurrentRow(current_);
}

void CampaignManagerDialog::load_row(int row) {
  const CampaignDefinition& campaign = campaigns_[row];
  name_->setText(campaign.name);
  use_case_->setText(campaign.use_case);
  pack_sizes_->setText(campaign.pack_sizes.join(QStringLiteral(", ")));
  const int template_index = template_->findData(campaign.template_id);
  if (template_index >= 0) template_->setCurrentIndex(template_index);
  const int type_index =
      campaign.business_types.size() == 1 ? business_type_->findData(campaign.business_types.first()) : -1;
  // An empty list gives -1, which max turns into 0, "All"; a single "food" gives index 3.
  business_type_->setCurrentIndex(std::max(0, type_index));
}

void CampaignManagerDialog::save_row(int row) {
  CampaignDefinition& campaign = campaigns_[row];
  campaign.name = chosen_name();
  campaign.template_id = template_->currentData().toString();
  // With no templates offered the box has no current entry, so both id and name end up empty.
  campaign.template_name = template_->currentIndex() >= 0 ? template_->currentText() : QString();
  campaign.use_case = use_case_->text().trimmed();
  campaign.pack_sizes.clear();
  // Blank parts are dropped and the rest trimmed: "Story, , Post " becomes "Story" and "Post".
  for (const QString& part : pack_sizes_->text().split(QLatin1Char(','))) {
    if (!part.trimmed().isEmpty()) campaign.pack_sizes.append(part.trimmed());
  }
  const QString type = business_type_->currentData().toString();
  campaign.business_types = type == kAllBusinessTypes ? QStringList() : QStringList{type};
  // An id is filled in only when missing, counted from 1: row 0 gets "custom_1". An existing id
  // survives renaming and moving.
  if (campaign.campaign_id.isEmpty()) campaign.campaign_id = QStringLiteral("custom_%1").arg(row + 1);
}

void CampaignManagerDialog::save_current() {
  if (current_ >= 0 && current_ < campaigns_.size()) save_row(current_);
}

// Falls back to a fixed name when the field is blank, so that a saved campaign has a visible label
// in the list.
QString CampaignManagerDialog::chosen_name() const {
  const QString name = name_->text().trimmed();
  return name.isEmpty() ? tr("Campaign") : name;
}

}  // namespace maquetra
