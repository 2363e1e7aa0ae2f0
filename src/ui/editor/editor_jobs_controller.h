#pragma once

#include <QCoreApplication>
#include <QString>
#include <chrono>

#include "jobs/job_runner.h"
#include "ui/widgets/progress_dialog.h"
#include "ui/editor/editor_controller.h"

namespace maquetra {

class JobsPanel;
class ModelsPanel;

// The models and jobs panels: the model manager, cancelling a job and clearing finished
// ones.
class EditorJobsController final : public EditorController {
  Q_DECLARE_TR_FUNCTIONS(EditorJobsController)

 public:
  explicit EditorJobsController(EditorContext& editor);
  void refresh() override;

  void cancel_job(const QString& job_id);
  void clear_finished_jobs();
  void open_model_manager();

 private:
  ModelsPanel* models_panel_ = nullptr;
  JobsPanel* jobs_panel_ = nullptr;
};

// How an editor job shows itself: the title and message of its own progress dialog, what
// the dialog says at each step, and how long it waits before it shows (work done sooner
// shows nothing).
struct JobProgressLook {
  QString title;
  QString message;
  ProgressText text = {};
  std::chrono::milliseconds delay{0};
  bool say_cancelled = false;  // the dialog's Cancel is confirmed in a box, as the jobs panel's
};

// Starts a job for the editor on the application's runner, with the editor's window as its
// context (closing the window cancels it) and a progress dialog of its own.
RunningJob* start_editor_job(EditorContext& editor, JobRequest request, const JobProgressLook& look);

// The editor's cancel of a job: that job stops (a running one at its next unit, its dialog
// closes) and a box says so.
void cancel_editor_job(EditorContext& editor, const QString& job_id);

}  // namespace maquetra
