#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "document/json.h"
#include "storage/settings_records.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace maquetra {

// What a history row carries: an export run ("export") or a campaign-clone run ("clone",
// whose outputs are the project folders it created, the first also its project path).
struct PublishHistoryPayload {
  QString kind;
  QString project_path;
  QStringList outputs;
  Json export_settings = Json::object();
};

// An export row as the history entry it came from, for a re-run or hand-off of that export.
ExportHistoryEntry history_entry(const PublishHistoryPayload& payload);

// What the history can hand back to its caller; each is optional and its button stays
// disabled without it.
struct PublishHistoryCallbacks {
  std::function<void(const QString& project_path)> open_project;
  std::function<void(const QString& project_path)> reexport;
  std::function<void(const QString& project_path, const PublishHistoryPayload& payload)> exact_reexport;
  std::function<void(const QStringList& outputs, const PublishHistoryPayload& payload)> creator_studio;
};

// The export and campaign-clone runs, searchable and filtered by kind, with the actions
// that open, repeat or hand on a run. An action that leads to a window (reopen, re-export,
// Creator Studio) closes the dialog first, so that the window it opens comes in front of
// no modal dialog and takes input at once.
class PublishHistoryDialog : public QDialog {
  Q_OBJECT

 public:
  PublishHistoryDialog(std::vector<ExportHistoryEntry> export_history, std::vector<CampaignCloneHistoryEntry> clone_history,
                       PublishHistoryCallbacks callbacks = {}, QWidget* parent = nullptr);

  QListWidget* rows() const { return list_; }
  // The payload of the selected row; none for the empty-state row or no selection.
  std::optional<PublishHistoryPayload> selected_payload() const;

  void _open_folder();
  void _reopen_project();
  void _reexport();
  void _send_to_creator_studio();

 private:
  void rebuild();
  void update_buttons();
  void add_row(const QString& text, const PublishHistoryPayload& payload, const QString& icon_path);

  std::vector<ExportHistoryEntry> export_history_;
  std::vector<CampaignCloneHistoryEntry> clone_history_;
  PublishHistoryCallbacks callbacks_;
  std::vector<std::optional<PublishHistoryPayload>> payloads_;  // one per list row
  QLineEdit* search_ = nullptr;
  QComboBox* filter_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton* open_folder_ = nullptr;
  QPushButton* reopen_ = nullptr;
  QPushButton* reexport_ = nullptr;
  QPushButton* creator_studio_ = nullptr;
};

}  // namespace maquetra
