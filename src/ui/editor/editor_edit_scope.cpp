#include "ui/editor/editor_edit_scope.h"

#include <QCoreApplication>
#include <exception>

#include "editor/design_scene.h"
#include "editor/history_manager.h"
#include "ui/editor/editor_template_controller.h"

namespace maquetra {

namespace {

void capture(EditorContext& editor, const QString& step_name) {
  editor.scene().sync_back_to_project();
  editor.history().capture(editor.project(), editor.folders().template_asset_dir, step_name);
}

// What the canvas holds that no step recorded yet: the words of a text being edited, the
// framing of a picture being cropped.
QString pending_step_name(EditorContext& editor) {
  if (!editor.scene().editing_text_layer_id().isEmpty()) return QCoreApplication::translate("EditScope", "Edit Text");
  if (!editor.scene().cropping_layer_id().isEmpty()) return QCoreApplication::translate("EditScope", "Crop Image");
  return QCoreApplication::translate("EditScope", "Edit");
}

}  // namespace

EditScope::EditScope(EditorContext& editor, EditorRefresh refresh)
    : EditScope(editor, editor.current_step_name(), refresh) {}

EditScope::EditScope(EditorContext& editor, const QString& step_name, EditorRefresh refresh)
    : editor_(editor), step_name_(step_name), refresh_(refresh), exceptions_(std::uncaught_exceptions()) {
  capture(editor_, pending_step_name(editor_));
  opening_depth_ = editor_.history().undo_depth();
}

EditScope::~EditScope() noexcept(false) {
  if (closed_) return;
  if (std::uncaught_exceptions() > exceptions_) {
    // Unwinding: the error already on its way is the one to show. Putting the opening
    // document back must not raise another.
    try {
      ProjectModel opening = editor_.history().rollback_to(opening_depth_);
      use_template_asset_dir(editor_, editor_.history().asset_source());
      editor_.replace_project(std::move(opening));
    } catch (...) {
    }
    return;
  }
  close();
}

void EditScope::close() {
  if (closed_) return;
  closed_ = true;
  // A page whose layers were replaced is rebuilt before its closing snapshot, so that the
  // write-back reads the new items and never stale ones of the same layer ids.
  if (refresh_ == EditorRefresh::ReloadPage) editor_.rebuild_scene();
  capture(editor_, step_name_);
  editor_.refresh(refresh_ == EditorRefresh::ReloadPage ? EditorRefresh::All : refresh_);
}

void MergedEdits::run(EditorContext& editor, const QString& kind, const QString& step_name,
                      const std::function<void()>& change, EditorRefresh refresh) {
  EditScope scope(editor, step_name, refresh);
  HistoryManager& history = editor.history();
  const bool paused = max_pause_ms_ > 0 && (!since_last_.isValid() || since_last_.elapsed() > max_pause_ms_);
  // The run goes on only while the document is still as its last edit left it, at the
  // same step (an undo followed by another command lands on the same depth).
  const bool continues = kind == kind_ && !paused && depth_ > 1 && history.undo_depth() == depth_ &&
                         last_state_ && *last_state_ == editor.project();
  change();
  scope.close();
  // The step of the run's previous edit gives way to this one's.
  if (continues && history.undo_depth() == depth_ + 1) {
    history.rollback_to(depth_ - 1);
    history.capture(editor.project(), editor.folders().template_asset_dir, step_name);
  }
  kind_ = kind;
  depth_ = history.undo_depth();
  last_state_ = editor.project();
  since_last_.start();
}

void record_pending_canvas_edits(EditorContext& editor) {
  const QString step_name = pending_step_name(editor);
  editor.scene().end_text_editing();
  capture(editor, step_name);
}

void record_canvas_step(EditorContext& editor, const QString& step_name) {
  capture(editor, step_name);
  editor.refresh(EditorRefresh::All);
}

}  // namespace maquetra
