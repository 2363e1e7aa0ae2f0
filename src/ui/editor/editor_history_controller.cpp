#include "ui/editor/editor_history_controller.h"

#include <QAction>

#include "editor/design_scene.h"
#include "editor/history_manager.h"
#include "ui/editor/editor_edit_scope.h"
#include "ui/editor/editor_layer_controller.h"
#include "ui/editor/editor_template_controller.h"

namespace maquetra {

EditorHistoryController::EditorHistoryController(EditorContext& editor) : EditorController(editor) {
  editor_.history().set_on_change([this] { show_step_names(); });
}

void EditorHistoryController::register_commands(EditorCommandTable& commands) {
  commands.bind(EditorCommand::Undo, [this] { undo(); });
  commands.bind(EditorCommand::Redo, [this] { redo(); });
}

void EditorHistoryController::show_step_names() {
  const HistoryManager& history = editor_.history();
  const auto show = [](QAction* action, const QString& text, bool enabled) {
    action->setText(text);
    action->setEnabled(enabled);
  };
  const QString undo_step = history.undo_name();
  const QString redo_step = history.redo_name();
  show(editor_.command_action(EditorCommand::Undo), undo_step.isEmpty() ? tr("Undo") : tr("Undo %1").arg(undo_step),
       command_enabled(EditorCommand::Undo, history));
  show(editor_.command_action(EditorCommand::Redo), redo_step.isEmpty() ? tr("Redo") : tr("Redo %1").arg(redo_step),
       command_enabled(EditorCommand::Redo, history));
}

void EditorHistoryController::undo() {
  record_pending_canvas_edits(editor_);
  if (std::optional<ProjectModel> previous = editor_.history().undo(editor_.project())) restore(std::move(*previous));
}

void EditorHistoryController::redo() {
  record_pending_canvas_edits(editor_);
  if (std::optional<ProjectModel> next = editor_.history().redo(editor_.project())) restore(std::move(*next));
}

// The state comes back with its picture source; the pictures it lists that a save removed
// from the project's folder are copied back from that source before the page is drawn. The
// layers selected before stay selected where they are still there.
void EditorHistoryController::restore(ProjectModel state) {
  const std::vector<QString> selected = editor_.scene().selected_layer_ids();
  editor_.project() = std::move(state);
  use_template_asset_dir(editor_, editor_.history().asset_source());
  editor_.rebuild_scene();
  reselect(editor_, selected);
  editor_.refresh(EditorRefresh::All);
}

}  // namespace maquetra
