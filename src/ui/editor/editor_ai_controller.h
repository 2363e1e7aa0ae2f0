#pragma once

#include <QCoreApplication>
#include <QString>

#include "ui/editor/editor_controller.h"

namespace maquetra {

// The picture tools of the editor: the two upscalers and background removal, each run as a
// background job of the shared queue behind the editor's progress dialog. The result is a
// new asset that replaces the picture of the layer selected when the command started, in
// one undo step applied on the UI thread; a cancelled job changes nothing.
class EditorAiController final : public EditorController {
  Q_DECLARE_TR_FUNCTIONS(EditorAiController)

 public:
  using EditorController::EditorController;
  void register_commands(EditorCommandTable& commands) override;

  void upscale_2x();
  void upscale_model();
  void remove_background();
};

// Generates a picture from `prompt` with the local text-to-image model, at the active
// page's size, as a job; the picture then becomes a new image layer on top. A blank prompt
// is refused before any job starts.
void generate_image(EditorContext& editor, const QString& prompt);

}  // namespace maquetra
