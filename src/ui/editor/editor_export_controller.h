#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

#include "document/json.h"
#include "document/project_model.h"
#include "exports/print_readiness.h"
#include "exports/scene_export.h"
#include "jobs/job_runner.h"
#include "services/export_readiness.h"
#include "ui/editor/editor_controller.h"

namespace maquetra {

// The single exports: each asks for its file (proposed in the project's exports folder),
// writes the active page (the print PDF: every page) as a job from a copy of the design,
// records the run and says so. Each returns its job, or nullptr when none started.
class EditorExportController final : public EditorController {
  Q_DECLARE_TR_FUNCTIONS(EditorExportController)

 public:
  using EditorController::EditorController;
  void register_commands(EditorCommandTable& commands) override;

  RunningJob* export_png();
  RunningJob* export_jpg(int quality = 92);
  RunningJob* export_pdf();
  RunningJob* export_print_pdf();

 private:
  // The frame of a single export: folder and file choice, then the job.
  RunningJob* run_single_export(const QString& title, const QString& suffix, const QString& filter,
                                const std::function<RunningJob*(const QString& path)>& start);
  // Shows the picture's page, selects it and runs "Upscale 2x" on it.
  void upscale_picture(const PrintReadinessItem& picture);
};

// The open design as it stands, written back from the canvas first: what an export works on,
// off the GUI thread, while the user goes on editing.
struct DesignCopy {
  ProjectModel project;
  QString project_dir;
  QString asset_dir;
};
DesignCopy copy_of_design(EditorContext& editor);

// What a single export job writes and how it is recorded.
struct SingleExport {
  QString title;        // "Export PNG": the dialog's title, "{title} Failed" on an error
  QString path;         // the file written
  BlockingWork work;    // writes it
  Json settings;        // its export settings
  std::function<void()> after;  // runs once the success step has been shown
  // How long its dialog waits before it shows: a moment for a picture, none for work of
  // several steps.
  std::chrono::milliseconds dialog_delay{700};
};
// Runs a single export as a job of the editor with its own dialog (shown when it takes more
// than a moment); once written, the success step records and shows it.
RunningJob* start_single_export(EditorContext& editor, SingleExport exported);
// The job of the active page of the open design written as a file of `format`.
BlockingWork page_file_work(EditorContext& editor, const PageFileFormat& format, const QString& path);

// The readiness of the active page for an export; `options` as an export dialog result
// ("pack_sizes", "format", "transparent").
ExportReadiness _export_readiness_summary(EditorContext& editor, const ExportPackOptions& options = {});
// Runs what fixes an item of the readiness (its text as the check wrote it): adds a text to
// an empty page, fills the brand placeholders, opens the Brand Profile, or selects the layer
// the item names. True when the fix goes on on the canvas (the layer is selected).
bool run_readiness_fix(EditorContext& editor, ReadinessFix fix, const QString& item_text);
// Records a finished export and tells the user what was written. Blockers still open at
// that moment are recorded with it, as "open_items" of the export settings.
void _show_export_success(EditorContext& editor, const QStringList& outputs,
                          const Json& export_settings = Json::object());

}  // namespace maquetra
