/*
 * Draws and hit-tests the canvas shapes: rectangle, ellipse, path and line. The constructors share
 * one set-up, which leaves the shape's box at the item's origin and its place on the canvas in the
 * item's position. Outlines, line ends and the drawn corner radius are worked out from the current
 * rectangle at each call, so a resize leaves no stale geometry behind. The path and line items
 * also compute their own bounds, which have to cover the strokes and arrow heads that paint puts
 * outside the rectangle.
 */
#include "editor/shape_items.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <tuple>

#include "document/path_data.h"
#include "editor/paint_effects.h"

namespace maquetra {

namespace {

template <class ShapeItem>
void init_shape(ShapeItem* item, const QString& layer_id, qreal x, qreal y, qreal w, qreal h,
                const QString& fill, const char* outline) {
  init_design_item(item, layer_id);
  item->setRect(0, 0, w, h);
  item->setPos(x, y);
  item->setBrush(QColor(fill));
  item->setPen(QPen(QColor(outline), 1));
}

// The length and half-width of an arrow head for a line of `width`.
qreal head_length(qreal width) { return 4 * width + 6; }
// Half of head_length, so heads keep one form at any width: width 1 gives 10 by 5, width 10 gives
// 46 by 23. The constant parts keep a hairline's head large enough to see.
qreal head_half_width(qreal width) { return 2 * width + 3; }

// The arrow head ending at `tip`, pointing away from `from`: a closed triangle.
QPolygonF arrow_head(QPointF from, QPointF tip, qreal width) {
  const QLineF axis(tip, from);
  // Without a length there is no direction to point in, so the polygon is empty.
  if (axis.length() <= 0) return {};
  const QPointF back = axis.unitVector().p2() - tip;
  const QPointF across(-back.y(), back.x());
  const QPointF base = tip + back * head_length(width);
  // The tip is the middle point, so drawn as a polyline the head stays open at the back. With
  // width 1, from (0, 0) and tip (100, 0), the points are (90, -5), (100, 0), (90, 5).
  return QPolygonF({base + across * head_half_width(width), tip, base - across * head_half_width(width)});
}

}  // namespace

RectGraphicsItem::RectGraphicsItem(const QString& layer_id, qreal x, qreal y, qreal w, qreal h,
                                   const QString& fill) {
  init_shape(this, layer_id, x, y, w, h, fill, "#333333");
}

void RectGraphicsItem::setCornerRadius(int radius) {
  // Negative radii become 0. The upper limit is left to effectiveCornerRadius, so a radius too
  // large for a small box comes back when the box grows.
  corner_radius_ = std::max(0, radius);
  update();
}

qreal RectGraphicsItem::effectiveCornerRadius() const {
  // Radius 20 in a box of 80 by 30 gives min(20, 40, 15) = 15.
  return std::min({static_cast<qreal>(corner_radius_), rect().width() / 2, rect().height() / 2});
}

QPainterPath RectGraphicsItem::shape() const {
  if (corner_radius_ <= 0) return BoxShapeItem::shape();
  QPainterPath path;
  const qreal r = effectiveCornerRadius();
  path.addRoundedRect(rect(), r, r);
  return path;
}

void RectGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  if (corner_radius_ <= 0) {
    const QStyleOptionGraphicsItem toolkit = toolkit_option(this, option);
    QGraphicsRectItem::paint(painter, &toolkit, widget);
  } else {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen());
    painter->setBrush(brush());
    const qreal r = effectiveCornerRadius();
    painter->drawRoundedRect(rect(), r, r);
    painter->restore();
  }
}

EllipseGraphicsItem::EllipseGraphicsItem(const QString& layer_id, qreal x, qreal y, qreal w, qreal h,
                                         const QString& fill) {
  init_shape(this, layer_id, x, y, w, h, fill, "#3355AA");
}

void EllipseGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  const QStyleOptionGraphicsItem toolkit = toolkit_option(this, option);
  QGraphicsEllipseItem::paint(painter, &toolkit, widget);
}

}  // namespace maquetra

namespace maquetra {

PathGraphicsItem::PathGraphicsItem(const QString& layer_id, qreal x, qreal y, qreal w, qreal h) {
  init_shape(this, layer_id, x, y, w, h, DEFAULT_SHAPE_FILL, "#333333");
}

void PathGraphicsItem::setUnitPath(const QPainterPath& unit_path) {
  // Has to come before the new path is stored, because boundingRect depends on it and the scene
  // must be told while the old bounds still hold.
  prepareGeometryChange();
  unit_path_ = unit_path;
  update();
}

QPainterPath PathGraphicsItem::outline() const {
  return scaled_unit_path(unit_path_, rect().width(), rect().height());
}

QRectF PathGraphicsItem::boundingRect() const {
  // Sharp corners of a thick outline reach out up to the miter limit (twice the pen width).
  const qreal grow = pen().style() == Qt::NoPen ? 0 : pen().widthF() * 2;
  // The outline is united in because its points may lie outside the unit box; the rectangle stays
  // in for the selection frame.
  return rect().united(outline().boundingRect()).adjusted(-grow, -grow, grow, grow);
}

QPainterPath PathGraphicsItem::shape() const {
  QPainterPath path = outline();
  // Under the winding rule, overlapping parts that run the same way count as inside instead of
  // cancelling out into holes.
  path.setFillRule(Qt::WindingFill);
  if (pen().style() != Qt::NoPen) {
    QPainterPathStroker stroker(pen());
    // Adds the outer half of the stroke, so a press on a thick border hits too.
    path = path.united(stroker.createStroke(outline()));
  }
  return path;
}

void PathGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(pen());
  painter->setBrush(brush());
  painter->drawPath(outline());
  painter->restore();
  paint_selection_frame(this, painter, rect());
}

LineGraphicsItem::LineGraphicsItem(const QString& layer_id, qreal x, qreal y, qreal w, qreal h) {
  init_shape(this, layer_id, x, y, w, h, DEFAULT_SHAPE_FILL, "#333333");
  setBrush(Qt::NoBrush);
}

void LineGraphicsItem::setLineStyle(const QString& direction, const QString& start, const QString& end) {
  prepareGeometryChange();
  // Any other value than Up means down.
  up_ = direction == LineDirection::Up;
  start_ = start;
  end_ = end;
  update();
}

QLineF LineGraphicsItem::line() const {
  const QRectF r = rect();
  return up_ ? QLineF(r.bottomLeft(), r.topRight()) : QLineF(r.topLeft(), r.bottomRight());
}

QRectF LineGraphicsItem::boundingRect() const {
  const qreal width = pen().widthF();
  // Room for a head's half-width plus the stroke around it: 6 at width 1, 33 at width 10.
  const qreal grow = std::max(width, head_half_width(width) + width);
  return rect().normalized().adjusted(-grow, -grow, grow, grow);
}

QPainterPath LineGraphicsItem::shape() const {
  // At least 8 units wide, so that a hairline can still be clicked.
  QPen reach = pen();
  reach.setWidthF(std::max<qreal>(8, pen().widthF()));
  // Solid, so that the gaps of a dashed line can be clicked as well.
  reach.setStyle(Qt::SolidLine);
  QPainterPath centre;
  centre.moveTo(line().p1());
  centre.lineTo(line().p2());
  QPainterPath path = QPainterPathStroker(reach).createStroke(centre);
  path.setFillRule(Qt::WindingFill);
  return path;
}

void LineGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  if (pen().style() != Qt::NoPen && line().length() > 0) {
    const qreal width = pen().widthF();
    QLineF body = line();
    QPen body_pen = pen();
    // A flat cap ends the body exactly where it is cut.
    body_pen.setCapStyle(Qt::FlatCap);
    // A filled head covers the end of the line: the line stops inside it, so that a wide
    // line's square end never shows beside the tip.
    const auto shortened = [&](QPointF end, QPointF other, const QString& kind) {
      if (kind != LineEnd::Arrow) return end;
      const QLineF toward(end, other);
      // Half a head back, where the head is still wider than the line; at most half the line, so
      // two cuts never cross. Width 10 cuts 23 from a line of 200, but 10 from a line of 20. The
      // length is above zero here, checked before the body is drawn.
      const qreal cut = std::min(head_length(width) / 2, toward.length() / 2);
      return toward.pointAt(cut / toward.length());
    };
    body = QLineF(shortened(line().p1(), line().p2(), start_), shortened(line().p2(), line().p1(), end_));
    painter->setPen(body_pen);
    painter->drawLine(body);
    QPen head_pen = pen();
    // Heads stay solid and sharp even when the line itself is dashed.
    head_pen.setStyle(Qt::SolidLine);
    head_pen.setJoinStyle(Qt::MiterJoin);
    for (const auto& [tip, from, kind] :
         {std::tuple{line().p1(), line().p2(), start_}, std::tuple{line().p2(), line().p1(), end_}}) {
      if (kind == LineEnd::None) continue;
      const QPolygonF head = arrow_head(from, tip, width);
      painter->setPen(head_pen);
      if (kind == LineEnd::Arrow) {
        // The item has no brush of its own, so a filled head takes the line's colour.
        painter->setBrush(pen().brush());
        painter->drawPolygon(head);
      } else {
        painter->setBrush(Qt::NoBrush);
        painter->drawPolyline(head);
      }
    }
  }
  painter->restore();
  // Outside the length and pen check, so a line that draws nothing still gets this call.
  paint_selection_frame(this, painter, rect());
}

}  // namespace maquetra
