/*
 * Builds and draws the rectangle and ellipse items of the canvas. Both share one setup routine,
 * and both paint the resize handle last so that it lies on top of the shape. The rectangle has two
 * paths, chosen by its stored radius: the toolkit's own drawing for square corners, and a rounded
 * path for drawing and hit testing alike.
 */
#include "editor/shape_items.h"

#include <QPainter>
#include <QPainterPath>

namespace maquetra {

namespace {

template <class ShapeItem>
void init_shape(ShapeItem* item, const QString& layer_id, qreal x, qreal y, qreal w, qreal h,
                const QString& fill, const char* outline) {
  init_design_item(item, layer_id);
  // The rectangle stays at the item's origin and the place on the page goes into the position,
  // matching what `resize_to` sets later.
  item->setRect(0, 0, w, h);
  item->setPos(x, y);
  item->setBrush(QColor(fill));
  item->setPen(QPen(QColor(outline), 1));
}

}  // namespace

RectGraphicsItem::RectGraphicsItem(const QString& layer_id, qreal x, qreal y, qreal w, qreal h,
                                   const QString& fill) {
  init_shape(this, layer_id, x, y, w, h, fill, "#333333");
}

void RectGraphicsItem::setCornerRadius(int radius) {
  // Only the lower bound is applied here; the upper one depends on the current size, so a card
  // that shrinks and grows again regains its full radius.
  corner_radius_ = std::max(0, radius);
  update();
}

qreal RectGraphicsItem::effectiveCornerRadius() const {
  // A radius of 40 on a 200 × 60 card is drawn as 30, half the height.
  return std::min({static_cast<qreal>(corner_radius_), rect().width() / 2, rect().height() / 2});
}

QPainterPath RectGraphicsItem::shape() const {
  if (corner_radius_ <= 0) return ResizableMixin::shape();
  QPainterPath path;
  const qreal r = effectiveCornerRadius();
  path.addRoundedRect(rect(), r, r);
  // The handle is added to the outline so that it can still be grabbed where the rounded corner
  // cuts away the card.
  return with_handle(path);
}

void RectGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  if (corner_radius_ <= 0) {
    const QStyleOptionGraphicsItem toolkit = toolkit_option(this, option);
    QGraphicsRectItem::paint(painter, &toolkit, widget);
  } else {
    // Saved and restored so that the card's pen, brush and antialiasing do not carry over to the
    // resize handle.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen());
    painter->setBrush(brush());
    const qreal r = effectiveCornerRadius();
    painter->drawRoundedRect(rect(), r, r);
    painter->restore();
  }
  paint_resize_handle(painter);
}

EllipseGraphicsItem::EllipseGraphicsItem(const QString& layer_id, qreal x, qreal y, qreal w, qreal h,
                                         const QString& fill) {
  init_shape(this, layer_id, x, y, w, h, fill, "#3355AA");
}

void EllipseGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  const QStyleOptionGraphicsItem toolkit = toolkit_option(this, option);
  QGraphicsEllipseItem::paint(painter, &toolkit, widget);
  paint_resize_handle(painter);
}

}  // namespace maquetra
