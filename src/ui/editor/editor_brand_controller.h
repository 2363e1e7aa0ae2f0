#pragma once

#include <QCoreApplication>
#include "services/text_contrast.h"
#include "ui/editor/editor_controller.h"

namespace maquetra {

// What lies behind the texts of a page of this editor's design, rendered with the pictures
// its canvas shows (sample_text_backdrops on the scene's folders).
BackdropSampler editor_backdrop_sampler(EditorContext& editor);

// "Apply Brand" and "Apply Brand Assets": the saved brand kit put onto the active page, each
// one undo step. The rules are the window-free ones of services/brand_application.h.
class EditorBrandController final : public EditorController {
  Q_DECLARE_TR_FUNCTIONS(EditorBrandController)

 public:
  using EditorController::EditorController;
  void register_commands(EditorCommandTable& commands) override;

  // Recolours the active page by colour role, after the user accepted the preview of the
  // roles when `confirm` is set, every text then reading over what is behind it. False when
  // the preview was cancelled.
  bool _apply_brand_profile(bool confirm = true);
  // Fills the page's brand placeholders with the business name, the tagline and the logo
  // (imported as a new project asset, the project given a folder first when it has none;
  // an asset already imported from the same bytes serves instead of a new one).
  // Returns how many placeholders were filled; -1 when the folder choice was cancelled.
  // `report`: says what was filled, or that nothing was.
  int _apply_brand_assets(bool report = true);
  // A start with the brand applied: the project is given `project_dir` as its folder (made
  // by the first save), then the brand assets and the brand are applied without the preview
  // and without a message: the user asked for a start, not for the placeholders. The brand
  // comes second so that each text's contrast is judged with its final words.
  void start_branded(const QString& project_dir);
};

}  // namespace maquetra
