#pragma once

#include <QCoreApplication>

#include "ui/editor/editor_controller.h"

namespace maquetra {

struct MergedRow;

// "Bulk Create...": the bulk create dialog over the open design. While the dialog previews a
// row, the canvas shows a copy of the page with the row's values; the document and its undo
// history never change, and the canvas shows the design again when the dialog closes.
class EditorBulkCreateController final : public EditorController {
  Q_DECLARE_TR_FUNCTIONS(EditorBulkCreateController)

 public:
  using EditorController::EditorController;
  void register_commands(EditorCommandTable& commands) override;

  void bulk_create();

 private:
  // Shows `row` on the canvas, or the document again when none.
  void show_on_canvas(const MergedRow* row);

  ProjectModel preview_;  // what the canvas shows while a row is previewed
  bool previewing_ = false;
};

}  // namespace maquetra
