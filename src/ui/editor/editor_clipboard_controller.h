#pragma once

#include <QCoreApplication>

#include "ui/editor/editor_controller.h"

namespace maquetra {

// Cut, Copy, Paste and Select All on the canvas. Copied layers go on the system clipboard
// under the program's own type (services/layer_clipboard.h), with their texts as plain
// text; a paste into another editor window copies their pictures into that project's assets
// (asking for a project folder first when the design has none). Each cut and paste is one
// undo step; the pasted layers are selected.
class EditorClipboardController final : public EditorController {
  Q_DECLARE_TR_FUNCTIONS(EditorClipboardController)

 public:
  using EditorController::EditorController;
  void register_commands(EditorCommandTable& commands) override;

  void copy_selected();
  void cut_selected();
  void paste();
  void select_all();
};

}  // namespace maquetra
