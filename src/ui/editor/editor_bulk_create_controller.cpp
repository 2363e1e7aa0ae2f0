/*
 * Runs the bulk create dialog over the open design and lends it the canvas for previews. The
 * dialog calls back with a row to show or null for none; a row's project is copied into preview_
 * and put in the scene, and null rebuilds the scene from the document.
 */
#include "ui/editor/editor_bulk_create_controller.h"

#include <QDir>

#include "document/file_io.h"
#include "editor/design_scene.h"
#include "ui/dialogs/bulk_create_dialog.h"
#include "ui/utils/user_interaction.h"

namespace maquetra {

void EditorBulkCreateController::register_commands(EditorCommandTable& commands) {
  commands.bind(EditorCommand::BulkCreate, [this] { bulk_create(); });
}

void EditorBulkCreateController::bulk_create() {
  // Changes still held by the canvas items must reach the project before the dialog reads it.
  editor_.scene().sync_back_to_project();
  const EditorFolders& folders = editor_.folders();
  const QString parent = folders.project_dir.isEmpty() ? editor_.services().paths.projects_dir
                                                       : QDir(folders.project_dir).filePath(QStringLiteral("exports"));
  const QString out_dir = QDir(parent).filePath(name_part(file_name_part(editor_.project().name)) + QStringLiteral(" - Bulk"));
  BulkCreateDialog dialog(editor_.services().job_runner, editor_.project(), folders.project_dir, folders.asset_dir,
                          out_dir,
                          [this](const MergedRow* row) { show_on_canvas(row); }, editor_.window());
  user_interaction().exec(dialog);
  // Ends a preview left open when the dialog closed; without one, previewing_ is false and the
  // call returns at once.
  show_on_canvas(nullptr);
}

void EditorBulkCreateController::show_on_canvas(const MergedRow* row) {
  DesignScene& scene = editor_.scene();
  if (row == nullptr) {
    if (!previewing_) return;
    previewing_ = false;
    scene.linked_pictures.clear();
    editor_.rebuild_scene();  // the document's own page again
    editor_.refresh(EditorRefresh::All);
    return;
  }
  // Works on a copy because the row is const and the active page is set to the one being edited.
  preview_ = row->project;
  preview_.set_active_page(editor_.project().active_page_index);
  previewing_ = true;
  editor_.while_rebuilding([&] {
    scene.set_project(preview_);
    scene.linked_pictures = row->pictures;
    scene._build_page();
    scene._rebuild_from_project();
  });
}

}  // namespace maquetra
