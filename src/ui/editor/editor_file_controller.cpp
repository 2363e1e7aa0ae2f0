#include "ui/editor/editor_file_controller.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTime>
#include <algorithm>

#include "editor/design_scene.h"
#include "exports/scene_export.h"
#include "services/asset_files.h"
#include "services/project_service.h"
#include "storage/project_store.h"
#include "ui/editor/editor_recovery_controller.h"
#include "ui/utils/user_interaction.h"

namespace maquetra {

namespace {

// A save that worked says so quietly in the status bar; a failure still shows a box.
void inform_saved(EditorContext& editor) {
  editor.set_save_status(
      EditorFileController::tr("Saved %1").arg(QLocale().toString(QTime::currentTime(), QLocale::ShortFormat)));
}

// What follows a written project file: the scene reads from the folder, the preview is
// redrawn, and the document counts as saved.
void finish_save(EditorContext& editor) {
  editor.sync_scene_paths();
  write_preview_thumbnail(editor);
  editor.mark_saved();
  editor.refresh(EditorRefresh::All);
  editor.announce_records_changed();
}

// Save as minus its message; the folder is chosen by the caller.
void save_into(EditorContext& editor, const QString& folder) {
  EditorFolders& folders = editor.folders();
  const EditorFolders previous = folders;
  folders.project_dir = folder;
  editor.sync_scene_paths();
  try {
    editor.scene().sync_back_to_project();
    // The project's own files come along from the folder they were read from, so that the
    // new folder is complete; then whatever only the template has.
    copy_missing_asset_files(editor.project().assets, {previous.asset_dir}, folders.asset_dir);
    copy_missing_template_assets(editor);
    editor.services().project_service.save_project(editor.project(), folders.project_dir);
    remove_unused_template_copies(editor);
  } catch (...) {
    // Nothing was saved there: the window keeps the folder it had.
    folders = previous;
    editor.sync_scene_paths();
    throw;
  }
  finish_save(editor);
}

}  // namespace

void EditorFileController::register_commands(EditorCommandTable& commands) {
  commands.bind(EditorCommand::Save, [this] { save_project(editor_); });
  commands.bind(EditorCommand::SaveAs, [this] { save_project_as(editor_); });
}

bool save_project(EditorContext& editor) {
  if (editor.folders().project_dir.isEmpty()) return save_project_as(editor);
  editor.scene().sync_back_to_project();
  copy_missing_template_assets(editor);
  editor.services().project_service.save_project(editor.project(), editor.folders().project_dir);
  remove_unused_template_copies(editor);
  finish_save(editor);
  inform_saved(editor);
  return true;
}

bool save_project_as(EditorContext& editor, bool silent) {
  const QString parent = user_interaction().choose_folder(editor.window(), EditorFileController::tr("Choose Parent Folder"),
                                                          editor.services().paths.projects_dir);
  if (parent.isEmpty()) return false;
  const QString folder = QFileInfo(parent).fileName().endsWith(QLatin1String(ProjectStore::kFolderSuffix))
                             ? parent
                             : QDir(parent).filePath(ProjectStore::project_folder_name(editor.project().name));
  save_into(editor, folder);
  if (!silent) inform_saved(editor);
  return true;
}

bool ensure_project_folder(EditorContext& editor, FolderReason reason) {
  if (!editor.folders().project_dir.isEmpty()) return true;
  if (reason == FolderReason::Pictures) {
    user_interaction().inform(editor.window(), EditorFileController::tr("Choose Parent Folder"),
                              EditorFileController::tr("Maquetra keeps each project in its own folder. Choose where to put "
                                             "this one; your pictures are copied into it."));
  }
  return save_project_as(editor, true);
}

AssetModel import_asset_from_path(EditorContext& editor, const QString& source_path) {
  AssetModel asset =
      import_asset_file(source_path, QDir(editor.folders().project_dir).filePath(QStringLiteral("assets")));
  editor.project().assets.push_back(asset);
  return asset;
}

void write_preview_thumbnail(EditorContext& editor) {
  if (editor.folders().project_dir.isEmpty()) return;
  const CanvasModel& canvas = editor.project().canvas();
  export_scene_to_png(editor.scene(), std::min(canvas.width, kPreviewMaxWidth),
                      std::min(canvas.height, kPreviewMaxHeight),
                      QDir(editor.folders().project_dir).filePath(QStringLiteral("previews/preview.png")));
}

}  // namespace maquetra
