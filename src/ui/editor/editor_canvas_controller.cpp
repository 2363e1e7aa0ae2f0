/*
 * Turns canvas gestures, text edits and arrow keys into undo steps and keeps the zoom readout
 * current. The constructor does the wiring: it gives the editor context the nudge and zoom
 * handlers, listens to the scene's signals and builds the zoom button, whose text show_zoom then
 * maintains.
 */
#include "ui/editor/editor_canvas_controller.h"

#include <QGraphicsItem>
#include <QMainWindow>
#include <QMenu>
#include <QShortcut>
#include <QStatusBar>
#include <QToolButton>
#include <cmath>

#include "editor/design_scene.h"
#include "editor/placement.h"

namespace maquetra {

EditorCanvasController::EditorCanvasController(EditorContext& editor) : EditorController(editor) {
  // show_zoom writes to zoom_button_, so no zoom change may be reported before the constructor has
  // created the button.
  editor_.set_canvas_handlers({[this](double dx, double dy) { nudge(dx, dy); },
                               [this](double factor) { show_zoom(factor); }});
  // A gesture's step is taken once the event that ended it is handled.
  DesignScene& scene = editor_.scene();
  // The window is the context object, so Qt drops this connection when the window is destroyed.
  QObject::connect(
      &scene, &DesignScene::gesture_finished, editor_.window(),
      [this](const QString& step_name) { record_canvas_step(editor_, step_name); }, Qt::QueuedConnection);
  QObject::connect(
      &scene, &DesignScene::text_editing_finished, editor_.window(),
      [this] { record_canvas_step(editor_, tr("Edit Text")); }, Qt::QueuedConnection);

  const auto add_shortcut = [this](const QString& keys, const std::function<void()>& action) {
    auto* shortcut = new QShortcut(QKeySequence(keys), editor_.window());
    QObject::connect(shortcut, &QShortcut::activated, editor_.window(), action);
  };
  add_shortcut(QStringLiteral("Ctrl+0"), [this] { fit_page(); });
  add_shortcut(QStringLiteral("Ctrl+1"), [this] { editor_.set_zoom(1.0); });

  zoom_button_ = new QToolButton(editor_.window());
  zoom_button_->setObjectName(QStringLiteral("zoomButton"));
  zoom_button_->setToolTip(tr("Zoom"));
  zoom_button_->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(zoom_button_);
  menu->addAction(tr("Fit"), editor_.window(), [this] { fit_page(); });
  for (const int percent : {50, 100, 200}) {
    // Dividing by 100.0 keeps the fraction: 50 gives 0.5, where integer division would give 0.
    menu->addAction(QStringLiteral("%1 %").arg(percent), editor_.window(),
                    [this, percent] { editor_.set_zoom(percent / 100.0); });
  }
  zoom_button_->setMenu(menu);
  if (auto* main_window = qobject_cast<QMainWindow*>(editor_.window()))
    main_window->statusBar()->addPermanentWidget(zoom_button_);
  // Gives the button its first text, before any zoom change is reported.
  show_zoom(editor_.zoom());
}

void EditorCanvasController::nudge(double dx, double dy) {
  // Leaves before the edit is opened, so an arrow key without a selection makes no undo step.
  if (editor_.scene().selectedItems().isEmpty()) return;
  // The fixed key "nudge" lets successive presses join one step, with kNudgeBurstPauseMs as the
  // pause that ends a burst.
  nudges_.run(editor_, QStringLiteral("nudge"), tr("Move"), [&] {
    for (QGraphicsItem* item : editor_.scene().selectedItems())
      move_item_unsnapped(item, item->pos() + QPointF(dx, dy));
  });
}

void EditorCanvasController::fit_page() { editor_.fit_page(); }

QString EditorCanvasController::zoom_text() const { return zoom_button_->text(); }

void EditorCanvasController::show_zoom(double factor) {
  // Rounds to the nearest whole percent: a factor of 0.666 reads "67 %".
  zoom_button_->setText(QStringLiteral("%1 %").arg(std::lround(factor * 100)));
}

}  // namespace maquetra
