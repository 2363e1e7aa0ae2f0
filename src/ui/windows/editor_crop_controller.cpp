#include "ui/windows/editor_crop_controller.h"

#include <QMainWindow>
#include <QStatusBar>

#include "editor/design_scene.h"
#include "ui/utils/user_interaction.h"
#include "ui/windows/editor_edit_scope.h"

namespace maquetra {

namespace {

const QString kCropTitle = QStringLiteral("Crop Image");

}  // namespace

EditorCropController::EditorCropController(EditorContext& editor) : EditorController(editor) {
  DesignScene& scene = editor_.scene();
  QObject::connect(&scene, &DesignScene::crop_started, editor_.window(), [this] { show_crop_hint(true); });
  // The session's step is taken once the event that ended it is handled, so that an end
  // caused inside another command (its selection cleared) never opens a step inside it.
  QObject::connect(&scene, &DesignScene::crop_finished, editor_.window(), [this] { finish_crop(); },
                   Qt::QueuedConnection);
}

void EditorCropController::register_commands(EditorCommandTable& commands) {
  commands.bind(EditorCommand::CropImage, [this] { crop_selected_image(); });
}

void EditorCropController::crop_selected_image() {
  const LayerModel* layer = editor_.selected_image_layer();
  if (layer == nullptr) {
    user_interaction().inform(editor_.window(), kCropTitle, QStringLiteral("Select an image layer first."));
    return;
  }
  if (!editor_.scene().begin_crop(layer->id)) {
    user_interaction().inform(editor_.window(), kCropTitle,
                              QStringLiteral("This picture cannot be cropped while its layer is hidden or "
                                             "locked, or its file is missing."));
  }
}

void EditorCropController::show_crop_hint(bool cropping) {
  auto* main_window = qobject_cast<QMainWindow*>(editor_.window());
  if (main_window == nullptr) return;
  if (cropping) {
    main_window->statusBar()->showMessage(
        QStringLiteral("Crop: drag the picture to move it in its frame, drag a corner to zoom. "
                       "Enter or Esc when done."));
  } else {
    main_window->statusBar()->clearMessage();
  }
}

// The framing is in the picture item until the write-back: the scope's opening snapshot
// takes it as one step; the closing refresh shows the new crop values in the panel.
void EditorCropController::finish_crop() {
  // Another picture may be in crop mode already (a double-click on it ended this one).
  show_crop_hint(!editor_.scene().cropping_layer_id().isEmpty());
  editor_.attempt(kCropTitle, [this] { const EditScope scope(editor_); });
}

}  // namespace maquetra
