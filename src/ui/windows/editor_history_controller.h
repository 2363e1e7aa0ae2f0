#pragma once

#include "document/project_model.h"
#include "ui/windows/editor_controller.h"

namespace maquetra {

// "Undo" and "Redo": the canvas is written back first, so that the state handed to the
// history includes unsaved item moves and text edits. Undo's tooltip names the step it takes
// back when the step has a name ("Undo Apply Headline").
class EditorHistoryController final : public EditorController {
 public:
  using EditorController::EditorController;
  void register_commands(EditorCommandTable& commands) override;

  void undo();
  void redo();
  void refresh() override;

 private:
  void restore(ProjectModel state);
};

}  // namespace maquetra
