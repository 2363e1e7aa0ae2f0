#pragma once

#include <QCoreApplication>

#include "ui/editor/editor_controller.h"
#include "ui/editor/editor_edit_scope.h"

class QToolButton;

namespace maquetra {

// The canvas habits: a drag, resize or turn on the canvas and each text edit in place are
// one undo step each ("Move", "Resize", "Rotate", "Duplicate", "Edit Text"); arrow keys nudge
// the selection by one design unit (Shift: ten), a burst of presses being one step "Move";
// Ctrl+0 fits the page and Ctrl+1 shows it at 100 %; the status bar shows the zoom and
// offers Fit, 50 %, 100 % and 200 %.
class EditorCanvasController final : public EditorController {
  Q_DECLARE_TR_FUNCTIONS(EditorCanvasController)

 public:
  static constexpr int kNudgeBurstPauseMs = 1000;

  explicit EditorCanvasController(EditorContext& editor);

  void nudge(double dx, double dy);
  void fit_page();
  // The readout of the status bar, e.g. "100 %".
  QString zoom_text() const;

 private:
  void show_zoom(double factor);

  MergedEdits nudges_{kNudgeBurstPauseMs};
  QToolButton* zoom_button_ = nullptr;
};

}  // namespace maquetra
