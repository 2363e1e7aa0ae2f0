#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "document/json.h"
#include "exports/print_readiness.h"
#include "services/export_readiness.h"
#include "ui/editor/editor_controller.h"

namespace maquetra {

// The single exports: each asks for its file (proposed in the project's exports folder),
// writes the active page (the print PDF: every page), records the run and says so.
class EditorExportController final : public EditorController {
 public:
  using EditorController::EditorController;
  void register_commands(EditorCommandTable& commands) override;

  void export_png();
  void export_jpg(int quality = 92);
  void export_pdf();
  void export_print_pdf();

 private:
  // The frame of a single export: folder, file choice, write, success step; an error is
  // shown under "{title} Failed". `write` writes the file and returns its export settings.
  // True when the file was written and recorded.
  bool run_single_export(const QString& title, const QString& suffix, const QString& filter,
                         const std::function<Json(const QString& path)>& write);
  // Shows the picture's page, selects it and runs "Upscale 2x" on it.
  void upscale_picture(const PrintReadinessItem& picture);
};

// The readiness of the active page for an export; `options` as an export dialog result
// ("pack_sizes", "format", "transparent").
ExportReadiness _export_readiness_summary(EditorContext& editor, const ExportPackOptions& options = {});
// Runs what fixes an item of the readiness (its text as the check wrote it): adds a text to
// an empty page, fills the brand placeholders, opens the Brand Profile, or selects the layer
// the item names. True when the fix goes on on the canvas (the layer is selected).
bool run_readiness_fix(EditorContext& editor, ReadinessFix fix, const QString& item_text);
// Records a finished export and tells the user what was written. Blockers still open at
// that moment are recorded with it, as "open_items" of the export settings.
void _show_export_success(EditorContext& editor, const QStringList& outputs,
                          const Json& export_settings = Json::object());

}  // namespace maquetra
