#pragma once

#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>

#include "editor/canvas_item.h"

namespace maquetra {

// A shape item drawn in its rectangle (origin (0, 0)).
template <class Base>
class BoxShapeItem : public SnapMixin<Base> {};

// A rectangle or rounded card; the corner radius is clamped to half the shorter side when drawn.
class RectGraphicsItem : public BoxShapeItem<QGraphicsRectItem> {
 public:
  // `qgraphicsitem_cast` compares this value with `type()`, so the two must agree and stay unique
  // to the class.
  enum { Type = RectItemType };
  RectGraphicsItem(const QString& layer_id, qreal x, qreal y, qreal w, qreal h,
                   const QString& fill = QStringLiteral("#DDDDDD"));

  void setCornerRadius(int radius);
  int cornerRadius() const { return corner_radius_; }
  // The radius actually drawn: min(radius, width / 2, height / 2).
  qreal effectiveCornerRadius() const;

  int type() const override { return Type; }
  QPainterPath shape() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  // Zero means square corners; the setter keeps it from going negative.
  int corner_radius_ = 0;
};

class EllipseGraphicsItem : public BoxShapeItem<QGraphicsEllipseItem> {
 public:
  enum { Type = EllipseItemType };
  EllipseGraphicsItem(const QString& layer_id, qreal x, qreal y, qreal w, qreal h,
                      const QString& fill = QStringLiteral("#D9E8FF"));

  int type() const override { return Type; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// A path shape: an outline in a unit box (0..1 on both axes) drawn scaled to the item's
// rectangle, with the brush and pen; its hit shape is the outline itself.
class PathGraphicsItem : public BoxShapeItem<QGraphicsRectItem> {
 public:
  enum { Type = PathItemType };
  PathGraphicsItem(const QString& layer_id, qreal x, qreal y, qreal w, qreal h);

  void setUnitPath(const QPainterPath& unit_path);
  // The outline at the item's size, in item coordinates.
  QPainterPath outline() const;

  int type() const override { return Type; }
  QRectF boundingRect() const override;
  QPainterPath shape() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QPainterPath unit_path_;
};

// A straight line across its rectangle, from the top-left to the bottom-right corner
// ("down") or from the bottom-left to the top-right corner ("up"), drawn with the pen and
// with an arrow head at either end when asked. A side of the rectangle may be 0 (a level or
// upright line).
class LineGraphicsItem : public BoxShapeItem<QGraphicsRectItem> {
 public:
  enum { Type = LineItemType };
  LineGraphicsItem(const QString& layer_id, qreal x, qreal y, qreal w, qreal h);

  // A LineDirection and two LineEnd values.
  void setLineStyle(const QString& direction, const QString& start, const QString& end);
  QLineF line() const;

  int type() const override { return Type; }
  QRectF boundingRect() const override;
  QPainterPath shape() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  bool up_ = false;
  QString start_;
  QString end_;
};

}  // namespace maquetra
