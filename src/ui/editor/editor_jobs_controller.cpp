/*
 * Connects the models and jobs panels to the services behind them and gives editor code one way to
 * start and cancel jobs. start_editor_job hands the request to the shared job runner and attaches
 * a progress dialog, while the jobs panel cancels by job id through cancel_editor_job.
 */
#include "ui/editor/editor_jobs_controller.h"

#include <QPointer>
#include "ui/dialogs/model_manager_dialog.h"
#include "ui/panels/jobs_panel.h"
#include "ui/panels/models_panel.h"
#include "ui/utils/user_interaction.h"

namespace maquetra {

EditorJobsController::EditorJobsController(EditorContext& editor) : EditorController(editor) {
  const EditorServices& services = editor_.services();
  models_panel_ = new ModelsPanel(services.ai_service, services.model_manager);
  QObject::connect(models_panel_, &ModelsPanel::open_manager_requested, editor_.window(),
                   [this] { open_model_manager(); });
  editor_.add_left_panel(LeftPanel::Models, models_panel_);

  jobs_panel_ = new JobsPanel(services.job_runner);
  QObject::connect(jobs_panel_, &JobsPanel::cancel_requested, editor_.window(),
                   [this](const QString& job_id) { cancel_job(job_id); });
  QObject::connect(jobs_panel_, &JobsPanel::clear_requested, editor_.window(),
                   [this] { clear_finished_jobs(); });
  editor_.add_left_panel(LeftPanel::Jobs, jobs_panel_);
}

void EditorJobsController::refresh() { models_panel_->refresh(); }

namespace {

void say_cancelled(EditorContext& editor) {
  user_interaction().inform(editor.window(), EditorJobsController::tr("Cancelled"),
                            EditorJobsController::tr("The task was cancelled."));
}

}  // namespace

RunningJob* start_editor_job(EditorContext& editor, JobRequest request, const JobProgressLook& look) {
  // Replaces any context the caller set, and has to come before start, which the request is moved
  // into.
  request.context = editor.window();
  RunningJob* job = editor.services().job_runner.start(std::move(request));
  const QPointer<ProgressDialog> dialog =
      show_job_progress(*job, editor.window(), look.title, look.message, look.text, look.delay);
  // This handler just shows the box; it does not itself stop the job, unlike cancel_editor_job.
  if (look.say_cancelled)
    QObject::connect(dialog, &ProgressDialog::cancel_requested, editor.window(),
                     [&editor] { say_cancelled(editor); });
  return job;
}

// The runner is told first, so the job does not go on until the user closes the box.
void cancel_editor_job(EditorContext& editor, const QString& job_id) {
  editor.services().job_runner.cancel(job_id);
  say_cancelled(editor);
}

void EditorJobsController::cancel_job(const QString& job_id) { cancel_editor_job(editor_, job_id); }

void EditorJobsController::clear_finished_jobs() { editor_.services().job_runner.clear_finished(); }

void EditorJobsController::open_model_manager() {
  ModelManagerDialog dialog(editor_.services().model_manager, editor_.window());
  user_interaction().exec(dialog);
  // Read again however the dialog was closed, since the models may have changed while it was open.
  models_panel_->refresh();
}

}  // namespace maquetra
