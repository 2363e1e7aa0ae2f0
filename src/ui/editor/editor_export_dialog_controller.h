#pragma once

#include <QCoreApplication>
#include <QString>

#include "document/json.h"
#include "services/export_options.h"
#include "ui/editor/editor_controller.h"

namespace maquetra {

// "Export...": the export review dialog and what it asks for, a single export by format or
// an export pack of channel sizes.
class RunningJob;

class EditorExportDialogController final : public EditorController {
  Q_DECLARE_TR_FUNCTIONS(EditorExportDialogController)

 public:
  using EditorController::EditorController;
  void register_commands(EditorCommandTable& commands) override;

  void export_dialog();
};

// Writes the active page at every size of a pack (options as an export dialog result or a
// recorded pack payload) into `preferred_folder`, else into a folder the user chooses
// ("Choose Export Folder"), then records the run and says so. The pack is a job working on
// a copy of the design: its own dialog shows "Exporting {n} of {total}…" with a Cancel that
// stops after the file being written, while the window stays as it is and editable (the
// canvas, the scene and the undo history never see the pack's sizes). An error is shown as
// "Export Pack Failed", a cancel records nothing. Returns the job, or nullptr when none
// started (no folder chosen).
RunningJob* _export_pack(EditorContext& editor, const ExportPackOptions& options, const QString& preferred_folder = QString());

}  // namespace maquetra
