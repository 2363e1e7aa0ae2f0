#include "ui/windows/editor_history_controller.h"

#include <QAction>

#include "editor/design_scene.h"
#include "editor/history_manager.h"
#include "ui/windows/editor_template_controller.h"

namespace maquetra {

void EditorHistoryController::register_commands(EditorCommandTable& commands) {
  commands.bind(EditorCommand::Undo, [this] { undo(); });
  commands.bind(EditorCommand::Redo, [this] { redo(); });
}

void EditorHistoryController::undo() {
  editor_.scene().sync_back_to_project();
  if (std::optional<ProjectModel> previous = editor_.history().undo(editor_.project())) restore(std::move(*previous));
}

void EditorHistoryController::redo() {
  editor_.scene().sync_back_to_project();
  if (std::optional<ProjectModel> next = editor_.history().redo(editor_.project())) restore(std::move(*next));
}

// The state comes back with its picture source; the pictures it lists that a save removed
// from the project's folder are copied back from that source before the page is drawn.
void EditorHistoryController::restore(ProjectModel state) {
  editor_.project() = std::move(state);
  use_template_asset_dir(editor_, editor_.history().asset_source());
  editor_.refresh(EditorRefresh::ReloadPage);
}

void EditorHistoryController::refresh() {
  const QString name = editor_.history().undo_name();
  QAction* action = editor_.command_action(EditorCommand::Undo);
  action->setToolTip(name.isEmpty() ? QStringLiteral("Undo") : QStringLiteral("Undo %1").arg(name));
}

}  // namespace maquetra
