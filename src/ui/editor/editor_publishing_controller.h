#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

#include "document/json.h"
#include "document/project_model.h"
#include "ui/editor/editor_controller.h"

class QListWidget;
class QWidget;

namespace maquetra {

class EditorWindow;
class ProjectService;

// The guided path from a first design to a published set: the first-project, brand and
// coach-mark hints, the checklists, the quick pack, the campaign clone and the re-runs of
// recorded exports. The publish history dialog's callbacks land in the public operations
// below.
class EditorPublishingController final : public EditorController {
  Q_DECLARE_TR_FUNCTIONS(EditorPublishingController)

 public:
  explicit EditorPublishingController(EditorContext& editor);
  void register_commands(EditorCommandTable& commands) override;
  // Brings the list of things to fix up to date with the page.
  void refresh() override;

  QStringList _publish_checklist_lines();
  QString _first_project_checklist_text();
  QString _brand_status_text();
  QString _coachmark_text();

  void _dismiss_coachmarks();
  // "Review Brand Setup": the brand profile dialog; when confirmed, the profile is saved and
  // the brand and first-project lines say what it changed.
  void _open_brand_profile();
  // "Show Publish History": every recorded run with its open and re-export actions.
  void _show_publish_history();
  void _show_first_project_checklist();
  void _show_publish_checklist();
  // "First Export Pack": PNG at Instagram Post and Facebook Link.
  void _quick_export_pack();
  void _run_campaign_clone();

  // Runs a recorded export (an export-history entry) again: its pack into the same root,
  // else its first output once more, else the quick pack.
  void _rerun_export_from_history(const Json& payload);
  // Writes the active page once more to `output_path` in the format its suffix names.
  void _export_single_from_history(const QString& output_path, const Json& settings);

  // Open a new editor window on a recorded project folder, which then runs nothing, the
  // quick pack, or the re-run of `payload`. Nullptr when the folder is gone (said in a box)
  // or cannot be read.
  EditorWindow* _open_project_from_history(const QString& path);
  EditorWindow* _reexport_project_from_history(const QString& path);
  EditorWindow* _reexport_history_payload_from_history(const QString& path, const Json& payload);

 private:
  EditorWindow* open_recorded_project(const QString& path, const QString& missing_title);
  void select_named_layer(const QString& layer_id);

  // What to fix before publishing, one entry per item; choosing one that names a layer
  // selects that layer.
  QListWidget* readiness_list_ = nullptr;
};

// The project of a recorded folder, for a reopen or re-export from the export history: a
// folder that is gone is said in an information box under `missing_title` ("That project
// folder could not be found anymore."); one that cannot be read ends the action quietly.
std::optional<ProjectModel> load_recorded_project(const ProjectService& projects, QWidget* parent,
                                                  const QString& path, const QString& missing_title);

}  // namespace maquetra
