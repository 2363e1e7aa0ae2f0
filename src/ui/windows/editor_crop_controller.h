#pragma once

#include "ui/windows/editor_controller.h"

namespace maquetra {

// Crop mode on the canvas: a double-click on a picture, or "Crop Selected Image", lets the
// picture be dragged inside its frame and zoomed by its corners; Escape, Enter, a click
// beside it or another double-click ends it. The whole session is one undo step, and the
// status bar says what to do meanwhile.
class EditorCropController final : public EditorController {
 public:
  explicit EditorCropController(EditorContext& editor);
  void register_commands(EditorCommandTable& commands) override;

  void crop_selected_image();

 private:
  void show_crop_hint(bool cropping);
  void finish_crop();
};

}  // namespace maquetra
