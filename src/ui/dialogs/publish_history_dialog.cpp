/*
 * Shows past export and campaign-clone runs as rows and hands the chosen one back through
 * callbacks. The constructor stores both histories, builds the widgets and calls rebuild, which
 * turns the entries that pass the filter and search into list rows and, in the same order,
 * payloads. From then on the row number is the link between what is shown and what it stands for:
 * selected_payload looks it up, and both the button states and the actions start from there. Code
 * that adds or removes a row must therefore treat the list and payloads_ alike.
 */
#include "ui/dialogs/publish_history_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/utils/user_interaction.h"

namespace maquetra {

// Carries over the path, the outputs and the settings. The payload's kind has no counterpart here
// and is dropped, and the project name is left at its default because a payload does not hold it.
ExportHistoryEntry history_entry(const PublishHistoryPayload& payload) {
  ExportHistoryEntry entry;
  entry.project_path = payload.project_path;
  entry.outputs = payload.outputs;
  entry.export_settings = payload.export_settings;
  return entry;
}

namespace {

// These three labels both fill the filter box and are compared with its current text in rebuild.
// Taking them from one place keeps the comparison right in whichever language the interface is
// shown.
QString all_text() { return PublishHistoryDialog::tr("All"); }
QString exports_text() { return PublishHistoryDialog::tr("Exports"); }
QString clones_text() { return PublishHistoryDialog::tr("Campaign Clones"); }

// An empty result means that none of the paths exists, and add_row then leaves the row without an
// icon.
QString first_existing(const QStringList& paths) {
  for (const QString& path : paths) {
    if (!path.isEmpty() && QFileInfo::exists(path)) return path;
  }
  return {};
}

// Blankness is judged on the trimmed text, but a path that is kept goes on unchanged, so spaces
// that belong to a file name survive.
QStringList non_blank(const QStringList& paths) {
  QStringList kept;
  for (const QString& path : paths) {
    if (!path.trimmed().isEmpty()) kept << path;
  }
  return kept;
}

}  // namespace

PublishHistoryDialog::PublishHistoryDialog(std::vector<ExportHistoryEntry> export_history,
                                           std::vector<CampaignCloneHistoryEntry> clone_history,
                                           PublishHistoryCallbacks callbacks, QWidget* parent)
    : QDialog(parent),
      export_history_(std::move(export_history)),
      clone_history_(std::move(clone_history)),
      callbacks_(std::move(callbacks)) {
  setWindowTitle(tr("Publish & Export History"));
  resize(620, 420);

  search_ = new QLineEdit;
  search_->setObjectName(QStringLiteral("historySearch"));
  search_->setPlaceholderText(tr("Search project names, campaign names, or exported files"));
  filter_ = new QComboBox;
  filter_->setObjectName(QStringLiteral("historyFilter"));
  filter_->addItems({all_text(), exports_text(), clones_text()});
  list_ = new QListWidget;
  list_->setObjectName(QStringLiteral("historyList"));
  list_->setIconSize(QSize(120, 68));

  auto* buttons = new QHBoxLayout;
  // Makes a button that runs the given member function and appends it to the row, so the order of
  // the calls below is the order on screen. The button has no parent yet; it gets one when its
  // layout joins the dialog's.
  const auto add_button = [&](const QString& text, void (PublishHistoryDialog::*run)()) {
    auto* button = new QPushButton(text);
    connect(button, &QPushButton::clicked, this, run);
    buttons->addWidget(button);
    return button;
  };
  open_folder_ = add_button(tr("Open Folder"), &PublishHistoryDialog::_open_folder);
  reopen_ = add_button(tr("Reopen Project"), &PublishHistoryDialog::_reopen_project);
  reexport_ = add_button(tr("Re-Export"), &PublishHistoryDialog::_reexport);
  creator_studio_ = add_button(tr("Send to Creator Studio"), &PublishHistoryDialog::_send_to_creator_studio);
  buttons->addStretch();
  auto* close = new QPushButton(tr("Close"));
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(close);

  auto* filters = new QHBoxLayout;
  filters->addWidget(search_, 1);
  filters->addWidget(filter_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(filters);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);

  // Connected after the filter box has been filled, so adding its entries does not set off a
  // rebuild. The first rebuild is the explicit call below, which needs the action buttons to exist
  // because it ends in update_buttons.
  connect(search_, &QLineEdit::textChanged, this, &PublishHistoryDialog::rebuild);
  connect(filter_, &QComboBox::currentIndexChanged, this, &PublishHistoryDialog::rebuild);
  connect(list_, &QListWidget::currentRowChanged, this, &PublishHistoryDialog::update_buttons);
  rebuild();
}

// Returns a copy, so an action can go on using it after the dialog has closed. The range check
// covers a list without a current row, where the row is -1, and the moments in a rebuild when the
// list and payloads_ differ in length.
std::optional<PublishHistoryPayload> PublishHistoryDialog::selected_payload() const {
  const int row = list_->currentRow();
  if (row < 0 || row >= int(payloads_.size())) return std::nullopt;
  return payloads_[row];
}

// Starts again from the stored histories, so the list and its payloads are emptied together.
// Exports come before clones, each in the order it was handed in.
void PublishHistoryDialog::rebuild() {
  list_->clear();
  payloads_.clear();
  const QString filter = filter_->currentText();
  const QString search = search_->text().trimmed().toLower();
  // An empty search matches everything. Otherwise the whole row text is searched without regard to
  // case, so " Spring " finds a row that mentions "spring" in its name or in a file path.
  const auto matches = [&](const QString& text) { return search.isEmpty() || text.toLower().contains(search); };
  if (filter != clones_text()) {
    for (const ExportHistoryEntry& entry : export_history_) {
      // Both values go in with a single arg call, so a project name that itself contains "%2" is
      // not mistaken for a placeholder.
      QString text = tr("Exported Graphic | %1 | %2")
                         .arg(entry.project_name, entry.outputs.join(QStringLiteral(", ")));
      const auto open_items = entry.export_settings.find("open_items");
      // An export with a non-empty list of open items says so in its row: three of them add
      // "exported with 3 open item(s)". This happens before the search test, so the remark can be
      // searched for too.
      if (open_items != entry.export_settings.end() && open_items->is_array() && !open_items->empty()) {
        text = tr("%1 | exported with %n open item(s)", nullptr, int(open_items->size())).arg(text);
      }
      if (matches(text)) {
        add_row(text, {QStringLiteral("export"), entry.project_path, entry.outputs, entry.export_settings},
                first_existing(entry.outputs));
      }
    }
  }
  if (filter != exports_text()) {
    for (const CampaignCloneHistoryEntry& entry : clone_history_) {
      const QString text = tr("Campaign Variant Set | %1 | %2")
                               .arg(entry.campaign_name, entry.paths.join(QStringLiteral(", ")));
      if (!matches(text)) continue;
      QStringList previews;
      // A clone's outputs are folders, so its icon is looked for inside them: "/work/Spring" gives
      // "/work/Spring/previews/preview.png". The first such picture that exists is used.
      for (const QString& path : entry.paths) previews << QDir(path).filePath(QStringLiteral("previews/preview.png"));
      // value(0) gives an empty string when the run has no paths, where indexing would be out of
      // range; the row then has no project to reopen.
      add_row(text, {QStringLiteral("clone"), entry.paths.value(0), entry.paths, Json::object()},
              first_existing(previews));
    }
  }
  if (list_->count() == 0) {
    list_->addItem(tr("No publish activity matches the current filter yet. Finish an export or "
                                  "campaign clone to build this launch history."));
    // The message takes up a list row as well, so it gets an empty payload. Selecting it leaves
    // the actions disabled.
    payloads_.push_back(std::nullopt);
  }
  update_buttons();
}

void PublishHistoryDialog::add_row(const QString& text, const PublishHistoryPayload& payload,
                                   const QString& icon_path) {
  auto* item = new QListWidgetItem(text);
  if (!icon_path.isEmpty()) item->setIcon(QIcon(icon_path));
  list_->addItem(item);
  payloads_.push_back(payload);
}

// Each button needs both something to act on in the payload and, except for Open Folder, a
// callback to hand it to. The action methods check the same conditions again, since they are
// public and can be called without their button.
void PublishHistoryDialog::update_buttons() {
  const std::optional<PublishHistoryPayload> payload = selected_payload();
  const bool has_outputs = payload && !payload->outputs.isEmpty();
  const bool has_project = payload && !payload->project_path.isEmpty();
  open_folder_->setEnabled(has_outputs || has_project);
  reopen_->setEnabled(has_project && bool(callbacks_.open_project));
  reexport_->setEnabled(has_project && (callbacks_.reexport || callbacks_.exact_reexport));
  creator_studio_->setEnabled(has_outputs && bool(callbacks_.creator_studio));
}

void PublishHistoryDialog::_open_folder() {
  const std::optional<PublishHistoryPayload> payload = selected_payload();
  if (!payload) return;
  // The first output is preferred; the project path stands in for a run that has no outputs.
  const QString target = payload->outputs.isEmpty() ? payload->project_path : payload->outputs.first();
  if (target.isEmpty()) return;
  // A file that is gone is shown through its folder, never made into a folder itself.
  open_in_file_explorer(QFileInfo::exists(target) ? target : QFileInfo(target).absolutePath(), this);
}

void PublishHistoryDialog::_reopen_project() {
  const std::optional<PublishHistoryPayload> payload = selected_payload();
  if (!payload || payload->project_path.isEmpty() || !callbacks_.open_project) return;
  accept();
  callbacks_.open_project(payload->project_path);
}

void PublishHistoryDialog::_reexport() {
  const std::optional<PublishHistoryPayload> payload = selected_payload();
  if (!payload || payload->project_path.isEmpty()) return;
  // The exact re-export wins when both callbacks are set, because it also receives the payload
  // with the export's settings; the plain one gets the project path alone.
  if (callbacks_.exact_reexport) {
    accept();
    callbacks_.exact_reexport(payload->project_path, *payload);
  } else if (callbacks_.reexport) {
    accept();
    callbacks_.reexport(payload->project_path);
  }
}

void PublishHistoryDialog::_send_to_creator_studio() {
  const std::optional<PublishHistoryPayload> payload = selected_payload();
  if (!payload || payload->outputs.isEmpty() || !callbacks_.creator_studio) return;
  accept();
  callbacks_.creator_studio(non_blank(payload->outputs), *payload);
}

}  // namespace maquetra
