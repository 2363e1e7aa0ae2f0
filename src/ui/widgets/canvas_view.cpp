/*
 * Turns keys, wheel and mouse into zooming, selection and requests to the window. Deleting,
 * nudging and placing are only signalled, while cropping and text editing are ended or begun
 * directly on the scene when it is a DesignScene. `zoomed_by_user_` decides whether a resize fits
 * the page again. A placing gesture lives in `drag_start_`: the press sets it, moves and the
 * release depend on it, and the release or a call of set_tool() clears it.
 */
#include "ui/widgets/canvas_view.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QMap>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWheelEvent>
#include <algorithm>

#include "editor/canvas_item.h"
#include "editor/design_scene.h"

namespace maquetra {

CanvasView::CanvasView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent) {
  setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  setDragMode(QGraphicsView::RubberBandDrag);
  setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
  setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
  // The selection's handles keep their size on the screen.
  connect(this, &CanvasView::zoom_changed, this, [this](double factor) {
    if (auto* design = dynamic_cast<DesignScene*>(this->scene())) design->set_view_scale(factor);
  });
}

// The fit is measured on the viewport as it is without scroll bars. Measured on the viewport
// as it is, a fit that brings up a scroll bar shrinks the viewport, the smaller fit takes
// the bar away again and the view never comes to rest (the event loop spins on it). The
// margin is wider than a scroll bar, so the rectangle stays in sight with the bars shown.
void CanvasView::fit_rect(const QRectF& rect) {
  const QSize area = maximumViewportSize();
  // Before the first show_page() the page size is invalid and counts as empty, so early resizes
  // end here.
  if (rect.isEmpty() || area.width() <= 0 || area.height() <= 0) return;
  constexpr double kMargin = 24;
  const double sx = (area.width() - 2 * kMargin) / rect.width();
  const double sy = (area.height() - 2 * kMargin) / rect.height();
  // The smaller ratio lets both sides fit: a 2000 x 1000 page in a 1048 x 848 viewport gives 0.5
  // and 0.8, so 0.5. The lower bound also catches a viewport narrower than its two margins, where
  // the ratio is negative.
  const double scale = std::clamp(std::min(sx, sy), 0.05, 1.0);
  setTransform(QTransform::fromScale(scale, scale));
  centerOn(rect.center());
  emit zoom_changed(scale);
}

// One matrix entry is enough because the view is scaled equally both ways and never rotated here.
double CanvasView::zoom() const { return transform().m11(); }

void CanvasView::set_zoom(double factor) {
  if (factor <= 0) return;
  // Read before the transform changes, as the same viewport point shows another scene point
  // afterwards.
  const QPointF centre = mapToScene(viewport()->rect().center());
  setTransform(QTransform::fromScale(factor, factor));
  centerOn(centre);
  zoomed_by_user_ = true;
  emit zoom_changed(factor);
}

void CanvasView::fit_page() {
  zoomed_by_user_ = false;
  fit_rect(QRectF(QPointF(0, 0), page_size_));
}

void CanvasView::show_page(const QString& page_id, const QSizeF& size) {
  // Calling this again for an unchanged page keeps both the zoom and the user's claim to it.
  if (page_id == page_id_ && size == page_size_) return;
  page_id_ = page_id;
  page_size_ = size;
  zoomed_by_user_ = false;
  fit_rect(QRectF(QPointF(0, 0), size));
}

void CanvasView::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  if (!zoomed_by_user_) fit_rect(QRectF(QPointF(0, 0), page_size_));
}

void CanvasView::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QGraphicsView::wheelEvent(event);
    return;
  }
  const double factor = event->angleDelta().y() > 0 ? kZoomStep : 1.0 / kZoomStep;
  // Multiplies the present scale, keeping the point under the mouse in place through the anchor
  // set in the constructor. The signal therefore reports zoom() and not this factor.
  scale(factor, factor);
  zoomed_by_user_ = true;
  event->accept();
  emit zoom_changed(zoom());
}

// The order of the tests decides what a key means. Crop mode and text editing come first, so
// Backspace in a text erases a letter and does not delete the layer; Escape leaves a placing tool
// before it clears a selection.
void CanvasView::keyPressEvent(QKeyEvent* event) {
  auto* design = dynamic_cast<DesignScene*>(scene());
  const int key = event->key();
  const bool finishing = key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
  // Escape or Enter ends crop mode and keeps the picture selected.
  if (design != nullptr && !design->cropping_layer_id().isEmpty() && finishing) {
    design->end_crop();
    event->accept();
    return;
  }
  // While a text is edited every key but Escape is for its words.
  if (design != nullptr && !design->editing_text_layer_id().isEmpty()) {
    if (key == Qt::Key_Escape) {
      design->end_text_editing();
      event->accept();
      return;
    }
    // The base class passes the key on to the scene. The return keeps Delete and the arrows from
    // being taken by the tests below.
    QGraphicsView::keyPressEvent(event);
    return;
  }
  if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
    emit delete_pressed();
    event->accept();
    return;
  }
  if (key == Qt::Key_Escape && tool_ != CanvasTool::Select) {
    set_tool(CanvasTool::Select);
    event->accept();
    return;
  }
  if (key == Qt::Key_Escape) {
    if (scene() != nullptr) scene()->clearSelection();
    event->accept();
    return;
  }
  // Enter edits the one selected text.
  const QList<QGraphicsItem*> selected = scene() != nullptr ? scene()->selectedItems() : QList<QGraphicsItem*>();
  // begin_text_editing() stands last because it acts as well as tests: it runs only for exactly
  // one selected item. When it returns false the key goes on to the base class.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && design != nullptr && selected.size() == 1 &&
      design->begin_text_editing(layer_id_of(selected.front()))) {
    event->accept();
    return;
  }
  static const QMap<int, QPointF> directions = {
      {Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};
  // Shift + Left asks for (-10, 0), Left alone for (-1, 0). With nothing selected the arrows fall
  // through to the base class.
  if (directions.contains(key) && !selected.isEmpty()) {
    const double step = (event->modifiers() & Qt::ShiftModifier) ? 10 : 1;
    const QPointF direction = directions.value(key);
    emit nudge_requested(direction.x() * step, direction.y() * step);
    event->accept();
    return;
  }
  QGraphicsView::keyPressEvent(event);
}

void CanvasView::set_tool(CanvasTool tool) {
  // Drops a drag in progress, so the release that follows places nothing.
  if (band_ != nullptr) band_->hide();
  drag_start_.reset();
  const bool changed = tool != tool_;
  tool_ = tool;
  setDragMode(tool == CanvasTool::Select ? QGraphicsView::RubberBandDrag : QGraphicsView::NoDrag);
  if (tool == CanvasTool::Select) {
    viewport()->unsetCursor();
  } else {
    viewport()->setCursor(tool == CanvasTool::Text ? Qt::IBeamCursor : Qt::CrossCursor);
  }
  // Silent when the tool stays the same, so a listener may call set_tool() back without starting a
  // loop.
  if (changed) emit tool_changed(tool);
}

void CanvasView::mousePressEvent(QMouseEvent* event) {
  if (tool_ == CanvasTool::Select && (event->modifiers() & Qt::ShiftModifier) &&
      !(event->modifiers() & Qt::ControlModifier)) {
    // Shift adds to the selection, a rectangle drawn on empty canvas included, as Ctrl does.
    QMouseEvent adding(event->type(), event->position(), event->scenePosition(), event->globalPosition(),
                       event->button(), event->buttons(), event->modifiers() | Qt::ControlModifier,
                       event->pointingDevice());
    QGraphicsView::mousePressEvent(&adding);
    event->setAccepted(adding.isAccepted());
    return;
  }
  // Buttons other than the left keep their usual handling, even while a placing tool is chosen.
  if (tool_ == CanvasTool::Select || event->button() != Qt::LeftButton) {
    QGraphicsView::mousePressEvent(event);
    return;
  }
  drag_start_ = event->position().toPoint();
  if (tool_ != CanvasTool::Text) {
    // Made on first use and owned by the viewport, whose coordinates `drag_start_` uses too.
    if (band_ == nullptr) band_ = new QRubberBand(QRubberBand::Rectangle, viewport());
    band_->setGeometry(QRect(*drag_start_, QSize()));
    band_->show();
  }
  event->accept();
}

void CanvasView::mouseMoveEvent(QMouseEvent* event) {
  if (!drag_start_) {
    QGraphicsView::mouseMoveEvent(event);
    return;
  }
  if (band_ != nullptr && band_->isVisible()) {
    // A drag up or to the left gives a negative size, which normalized() turns round.
    band_->setGeometry(QRect(*drag_start_, event->position().toPoint()).normalized());
  }
  event->accept();
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event) {
  // Releasing another button during a drag leaves the drag running.
  if (!drag_start_ || event->button() != Qt::LeftButton) {
    QGraphicsView::mouseReleaseEvent(event);
    return;
  }
  // Copied before the state is cleared and the signal sent, since a listener may call set_tool(),
  // which changes `tool_`.
  const QPoint start = *drag_start_;
  const CanvasTool tool = tool_;
  if (band_ != nullptr) band_->hide();
  drag_start_.reset();
  const QPointF from = mapToScene(start);
  // A text takes its press point for both corners, so moving the mouse before the release makes no
  // difference.
  const QPointF to = tool == CanvasTool::Text ? from : mapToScene(event->position().toPoint());
  event->accept();
  emit place_requested(tool, QRectF(from, to).normalized());
}

}  // namespace maquetra
