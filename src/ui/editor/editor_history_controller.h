#pragma once

#include <QCoreApplication>
#include "document/project_model.h"
#include "ui/editor/editor_controller.h"

namespace maquetra {

// "Undo" and "Redo", which the Edit menu names after their steps ("Undo Move", "Redo Change
// Font") and disables when there is nothing to take back or bring back. What the canvas holds
// that no step recorded yet (a text being edited) becomes a step first, so that Undo takes
// back exactly the last thing done.
class EditorHistoryController final : public EditorController {
  Q_DECLARE_TR_FUNCTIONS(EditorHistoryController)

 public:
  explicit EditorHistoryController(EditorContext& editor);
  void register_commands(EditorCommandTable& commands) override;
  void refresh() override { show_step_names(); }

  void undo();
  void redo();

 private:
  void show_step_names();
  void restore(ProjectModel state);
};

}  // namespace maquetra
