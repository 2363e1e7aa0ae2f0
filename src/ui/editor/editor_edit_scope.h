#pragma once

#include <QElapsedTimer>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>

#include "ui/editor/editor_context.h"

namespace maquetra {

// The frame of every command that changes the document. Entering writes the canvas back
// into the document and takes the opening snapshot (canvas edits not yet recorded become a
// step of their own). Leaving normally writes back again, takes the closing snapshot as the
// step of the given name (the running command's name when none is given; an unchanged
// document adds no step and keeps what can be redone) and runs the refresh.
// Leaving by an exception puts the document of the opening snapshot back in place, drops
// any snapshot taken since, and lets the error go on to the command runner, which shows
// it in the command's failure box.
class EditScope {
 public:
  explicit EditScope(EditorContext& editor, EditorRefresh refresh = EditorRefresh::All);
  // `step_name` is what the Edit menu calls the step: "Undo {step_name}".
  EditScope(EditorContext& editor, const QString& step_name, EditorRefresh refresh = EditorRefresh::All);
  ~EditScope() noexcept(false);
  EditScope(const EditScope&) = delete;
  EditScope& operator=(const EditScope&) = delete;

  // Changes what is refreshed on leaving (EditorRefresh::None: the command changed nothing
  // after all, or shows its change itself).
  void set_refresh(EditorRefresh refresh) { refresh_ = refresh; }
  // Names the step once the command knows what it did.
  void set_step_name(const QString& step_name) { step_name_ = step_name; }
  // Leaves normally now rather than at the end of the block (once; the destructor then
  // does nothing).
  void close();

 private:
  EditorContext& editor_;
  QString step_name_;
  EditorRefresh refresh_;
  QString name_;
  std::size_t opening_depth_;
  int exceptions_;
  bool closed_ = false;
};

// Runs edits so that consecutive ones of the same kind (one control, one burst of key
// presses) form a single undo step: a later edit of a run drops the step of the edit
// before it, so the history keeps the state before the run and the state after it. A run
// ends with an edit of another kind, any other step in between, an undo, or a pause
// longer than `max_pause_ms` (0: no limit).
class MergedEdits {
 public:
  explicit MergedEdits(int max_pause_ms = 0) : max_pause_ms_(max_pause_ms) {}

  // `step_name` names the run's one step.
  void run(EditorContext& editor, const QString& kind, const QString& step_name,
           const std::function<void()>& change, EditorRefresh refresh = EditorRefresh::All);

 private:
  int max_pause_ms_;
  QString kind_;
  std::size_t depth_ = 0;  // the undo depth right after the run's last edit
  std::optional<ProjectModel> last_state_;
  QElapsedTimer since_last_;
};

// Writes the canvas back and records the document as the step `step_name` (none when nothing
// changed), then refreshes the panels: the end of a drag, a resize, a turn or a text edit on
// the canvas.
void record_canvas_step(EditorContext& editor, const QString& step_name);
// Ends the editing of a text on the canvas and records what the canvas holds that no step
// recorded yet as a step of its own ("Edit Text"), without a refresh.
void record_pending_canvas_edits(EditorContext& editor);

}  // namespace maquetra
