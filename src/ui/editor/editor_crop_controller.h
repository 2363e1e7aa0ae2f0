#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>

#include "document/project_model.h"
#include "ui/editor/editor_controller.h"

namespace maquetra {

// Crop mode on the canvas: a double-click on a picture, or "Crop Selected Image", lets the
// picture be dragged inside its frame and zoomed by its corners; Escape, Enter, a click
// beside it or another double-click ends it. A session that changed the design is one undo
// step (one that changed nothing takes none, so a redo stays possible), and the status bar
// says what to do meanwhile.
class EditorCropController final : public EditorController {
  Q_DECLARE_TR_FUNCTIONS(EditorCropController)

 public:
  explicit EditorCropController(EditorContext& editor);
  void register_commands(EditorCommandTable& commands) override;

  void crop_selected_image();

 private:
  void begin_session(const QString& layer_id);
  void show_crop_hint(bool cropping);
  void finish_crop(const QString& layer_id);

  // The picture of each layer in crop mode as the session found it.
  QMap<QString, ImageObjectModel> sessions_;
};

}  // namespace maquetra
