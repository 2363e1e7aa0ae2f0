#include "ui/editor/editor_crop_controller.h"

#include <QMainWindow>
#include <QStatusBar>

#include "editor/design_scene.h"
#include "ui/editor/editor_edit_scope.h"
#include "ui/utils/user_interaction.h"

namespace maquetra {

namespace {

QString crop_title() { return EditorCropController::tr("Crop Image"); }

const ImageObjectModel* picture_of(ProjectModel& project, const QString& layer_id) {
  for (const LayerModel& layer : project.layers()) {
    if (layer.id == layer_id) return layer.as<ImageObjectModel>();
  }
  return nullptr;
}

bool same_framing(const ImageObjectModel& a, const ImageObjectModel& b) {
  return a.scale_mode == b.scale_mode && a.crop_focus == b.crop_focus && a.crop_offset_x == b.crop_offset_x &&
         a.crop_offset_y == b.crop_offset_y && a.crop_zoom == b.crop_zoom;
}

}  // namespace

EditorCropController::EditorCropController(EditorContext& editor) : EditorController(editor) {
  DesignScene& scene = editor_.scene();
  QObject::connect(&scene, &DesignScene::crop_started, editor_.window(),
                   [this](const QString& layer_id) { begin_session(layer_id); });
  // The session's step is taken once the event that ended it is handled, so that an end
  // caused inside another command (its selection cleared) never opens a step inside it.
  QObject::connect(
      &scene, &DesignScene::crop_finished, editor_.window(),
      [this](const QString& layer_id) { finish_crop(layer_id); }, Qt::QueuedConnection);
}

void EditorCropController::register_commands(EditorCommandTable& commands) {
  commands.bind(EditorCommand::CropImage, [this] { crop_selected_image(); });
}

void EditorCropController::crop_selected_image() {
  const LayerModel* layer = editor_.selected_image_layer();
  if (layer == nullptr) {
    user_interaction().inform(editor_.window(), crop_title(), tr("Select an image layer first."));
    return;
  }
  if (!editor_.scene().begin_crop(layer->id)) {
    user_interaction().inform(editor_.window(), crop_title(),
                              tr("This picture cannot be cropped while its layer is hidden or "
                                             "locked, or its file is missing."));
  }
}

void EditorCropController::begin_session(const QString& layer_id) {
  editor_.scene().sync_back_to_project();
  if (const ImageObjectModel* picture = picture_of(editor_.project(), layer_id)) sessions_.insert(layer_id, *picture);
  show_crop_hint(true);
}

void EditorCropController::show_crop_hint(bool cropping) {
  auto* main_window = qobject_cast<QMainWindow*>(editor_.window());
  if (main_window == nullptr) return;
  if (cropping) {
    main_window->statusBar()->showMessage(
        tr("Crop: drag the picture to move it in its frame, drag a corner to zoom. "
                       "Enter or Esc when done."));
  } else {
    main_window->statusBar()->clearMessage();
  }
}

// The framing is in the picture item until the write-back: the scope's opening snapshot
// takes it as one step; the closing refresh shows the new crop values in the panel. A
// session ended by a rebuild (an undo, a deletion) finds the picture as it was or gone, and
// leaves the history to the command that rebuilt.
void EditorCropController::finish_crop(const QString& layer_id) {
  // Another picture may be in crop mode already (a double-click on it ended this one).
  show_crop_hint(!editor_.scene().cropping_layer_id().isEmpty());
  if (!sessions_.contains(layer_id)) return;
  const ImageObjectModel before = sessions_.take(layer_id);
  editor_.scene().sync_back_to_project();
  const ImageObjectModel* now = picture_of(editor_.project(), layer_id);
  if (now == nullptr || same_framing(before, *now)) return;
  editor_.attempt(crop_title(), [this] { const EditScope scope(editor_); });
}

}  // namespace maquetra
