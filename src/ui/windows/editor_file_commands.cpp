// The editor window's commands that bring content in and give the project its folder:
// inserting objects, importing pictures and SVG files, save and save as.
#include <QDir>
#include <QFileInfo>
#include <QGraphicsItem>
#include <algorithm>

#include "editor/design_scene.h"
#include "exports/scene_export.h"
#include "services/asset_files.h"
#include "storage/project_store.h"
#include "ui/utils/user_interaction.h"
#include "ui/windows/editor_window.h"

namespace maquetra {

namespace {

const QString kSvgFilter = QStringLiteral("SVG Files (*.svg)");

}  // namespace

// Closes the insertion its caller opened with capture_history: the snapshot has to follow the
// write-back, otherwise it could miss the new object.
void EditorWindow::finish_insert(const QString& layer_id) {
  scene().sync_back_to_project();
  history_.capture(project_);
  refresh_all();
  // The new object is selected, ready to be moved or edited.
  if (QGraphicsItem* item = scene().get_item_by_layer_id(layer_id)) {
    // Cleared first so that the new object is the only one selected. An id with no item leaves the
    // selection alone.
    scene().clearSelection();
    item->setSelected(true);
  }
}

// One snapshot before and one after, so undo returns to the document without the object. The
// member pointer says which kind of object the scene creates, and the id of the layer it returns
// is what finish_insert selects.
void EditorWindow::insert_new(LayerModel (DesignScene::*insert)()) {
  capture_history();
  finish_insert((scene().*insert)().id);
}

void EditorWindow::add_text() { insert_new(&DesignScene::add_text); }
void EditorWindow::add_rectangle() { insert_new(&DesignScene::add_rect); }
void EditorWindow::add_ellipse() { insert_new(&DesignScene::add_ellipse); }
void EditorWindow::add_card() { insert_new(&DesignScene::add_rounded_card); }

void EditorWindow::add_image() {
  import_and_insert(QStringLiteral("Choose Image"), IMAGE_FILE_FILTER, &DesignScene::add_image_asset);
}

void EditorWindow::add_icon() {
  import_and_insert(QStringLiteral("Choose SVG"), kSvgFilter, &DesignScene::add_icon_asset);
}

void EditorWindow::import_and_insert(const QString& title, const QString& filter,
                                     LayerModel (DesignScene::*insert)(const QString&)) {
  // Both ways out come before capture_history, so a declined folder or file choice adds no history
  // step.
  if (!ensure_project_folder()) return;
  const QString path = user_interaction().open_file(this, title, QString(), filter);
  if (path.isEmpty()) return;
  // Taken before the import, which adds an entry to project_.assets; undoing the insertion
  // therefore takes that entry back as well.
  capture_history();
  const AssetModel asset = import_asset_from_path(path);
  sync_scene_paths();
  // The layer is made from the stored name inside the project, not from the picked path, so it
  // does not depend on where the source file lies.
  finish_insert((scene().*insert)(asset.stored_filename).id);
}

void EditorWindow::insert_existing_asset(const QString& stored_filename) {
  if (!ensure_project_folder()) return;
  capture_history();
  sync_scene_paths();
  finish_insert(scene().add_image_asset(stored_filename).id);
}

AssetModel EditorWindow::import_asset_from_path(const QString& source_path) {
  // project_dir_ must be set by now: QDir takes an empty path as the working directory, and the
  // file would land in an assets folder there.
  AssetModel asset = import_asset_file(source_path, QDir(project_dir_).filePath(QStringLiteral("assets")));
  project_.assets.push_back(asset);
  return asset;
}

bool EditorWindow::ensure_project_folder() { return !project_dir_.isEmpty() || save_as(true); }

void EditorWindow::save() {
  if (project_dir_.isEmpty()) {
    save_as();
    return;
  }
  scene().sync_back_to_project();
  copy_missing_template_assets();
  services_.project_service.save_project(project_, project_dir_);
  sync_scene_paths();
  write_preview_thumbnail();
  refresh_all();
  user_interaction().inform(this, QStringLiteral("Saved"), QStringLiteral("Saved to ") + project_dir_);
}

bool EditorWindow::save_as(bool silent) {
  const QString parent = user_interaction().choose_folder(this, QStringLiteral("Choose Parent Folder"),
                                                          services_.paths.projects_dir);
  if (parent.isEmpty()) return false;
  // A chosen folder that already carries the project suffix is used itself; for any other, the
  // target is a folder inside it, named after the project.
  const QString folder = QFileInfo(parent).fileName().endsWith(QLatin1String(ProjectStore::kFolderSuffix))
                             ? parent
                             : QDir(parent).filePath(ProjectStore::project_folder_name(project_.name));
  save_into(folder);
  if (!silent)
    user_interaction().inform(this, QStringLiteral("Saved"), QStringLiteral("Saved to ") + project_dir_);
  return true;
}

void EditorWindow::save_into(const QString& folder) {
  const QString previous_dir = project_dir_;
  const QString previous_assets = asset_dir_;
  project_dir_ = folder;
  // Has to run before the copying below, which takes asset_dir_ as its target while
  // previous_assets keeps the source.
  sync_scene_paths();
  try {
    scene().sync_back_to_project();
    // The project's own files come along from the folder they were read from, so that the
    // new folder is complete; then whatever only the template has.
    copy_missing_asset_files(project_.assets, {previous_assets}, asset_dir_);
    copy_missing_template_assets();
    services_.project_service.save_project(project_, project_dir_);
  } catch (...) {
    // Nothing was saved there: the window keeps the folder it had.
    project_dir_ = previous_dir;
    // Only the paths are put back; files already copied into the new folder stay there.
    asset_dir_ = previous_assets;
    sync_scene_paths();
    throw;
  }
  // Past the try, so an error in the preview or the refresh keeps the new folder: the project is
  // saved there by now.
  sync_scene_paths();
  write_preview_thumbnail();
  refresh_all();
}

void EditorWindow::write_preview_thumbnail() {
  if (project_dir_.isEmpty()) return;
  const CanvasModel& canvas = project_.canvas();
  export_scene_to_png(scene(), std::min(canvas.width, kPreviewMaxWidth),
                      std::min(canvas.height, kPreviewMaxHeight),
                      QDir(project_dir_).filePath(QStringLiteral("previews/preview.png")));
}

}  // namespace maquetra
