#pragma once

#include <QGraphicsView>
#include <QSizeF>
#include <QString>
#include <optional>

class QGraphicsScene;
class QRubberBand;

namespace maquetra {

// What a press on the canvas does: select and move (the usual), place a text where the page
// is clicked, or draw a rectangle or an ellipse by dragging.
enum class CanvasTool { Select, Text, Rectangle, Ellipse };

// The editor's view of the live design scene: antialiased, rubber-band selection on empty
// canvas (Shift or Ctrl adds to the selection), the whole viewport repainted on every change,
// Ctrl + wheel zoom about the point under the mouse, and Delete or Backspace asking the window
// to delete the selection. Arrow keys ask the window to nudge the selection; Enter starts
// editing the one selected text; Escape clears the selection, or returns a placing tool to
// Select. While a text is edited every key goes to its words but Escape, which ends the
// editing and keeps the text selected. While a placing tool is chosen, presses go to the tool
// and never reach the items. While a picture is being cropped, Escape and Enter end crop mode.
class CanvasView : public QGraphicsView {
  Q_OBJECT

 public:
  static constexpr double kZoomStep = 1.15;

  explicit CanvasView(QGraphicsScene* scene, QWidget* parent = nullptr);

  // Scales the view so that `rect` (scene units) fits the viewport with a small margin,
  // never above 1:1, and centres it.
  void fit_rect(const QRectF& rect);
  // The view's scale (1: one design unit per pixel).
  double zoom() const;
  // Scales the view to `factor`, keeping the scene point at the viewport's centre; the
  // zoom then stays when the view changes size.
  void set_zoom(double factor);
  // Fits the page shown into view again, and keeps it fitted as the view changes size.
  void fit_page();
  // Shows the page of this id and size (scene units, at the origin): the page is fitted into
  // view when either differs from the page shown before; otherwise the zoom stays. Until the
  // user zooms, the page is fitted again whenever the view changes size.
  void show_page(const QString& page_id, const QSizeF& size);

  void set_tool(CanvasTool tool);
  CanvasTool tool() const { return tool_; }

 signals:
  void delete_pressed();
  // An arrow key with the selection to move by (dx, dy) design units.
  void nudge_requested(double dx, double dy);
  void zoom_changed(double factor);
  // A placing tool was used: a text's click (an empty box at the point) or the box a shape
  // was dragged over, in scene units.
  void place_requested(CanvasTool tool, const QRectF& box);
  void tool_changed(CanvasTool tool);

 protected:
  void wheelEvent(QWheelEvent* event) override;
  // Delete is taken here, before the scene (and a text item being edited) can see it.
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString page_id_;
  QSizeF page_size_;
  bool zoomed_by_user_ = false;
  CanvasTool tool_ = CanvasTool::Select;
  std::optional<QPoint> drag_start_;  // viewport point of a placing press
  QRubberBand* band_ = nullptr;
};

}  // namespace maquetra
