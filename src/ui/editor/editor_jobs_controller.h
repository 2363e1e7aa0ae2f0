#pragma once

#include <QString>

#include "ui/editor/editor_controller.h"

namespace maquetra {

class JobsPanel;
class ModelsPanel;

// The models and jobs panels: the model manager, cancelling a job and clearing finished
// ones.
class EditorJobsController final : public EditorController {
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

// The editor's cancel of a job: the queue marks it (a running job stops at its next unit),
// the progress dialog closes and a box says so.
void cancel_editor_job(EditorContext& editor, const QString& job_id);

}  // namespace maquetra
