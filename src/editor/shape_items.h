/*
 * Declares the two resizable, snapping shape items of the canvas. The mixins supply the shared
 * behaviour and reach each shape through two hooks, one giving the frame for the handle and one
 * applying a new size. Position is kept apart from size: the rectangle starts at (0, 0) in item
 * coordinates, so resizing leaves the item's position alone.
 */
#pragma once

#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>

#include "editor/canvas_item.h"

namespace maquetra {

// A rectangle or rounded card; the corner radius is clamped to half the shorter side when drawn.
class RectGraphicsItem : public SnapMixin<ResizableMixin<QGraphicsRectItem>> {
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

 protected:
  QRectF handle_frame() const override { return rect(); }
  void resize_to(qreal width, qreal height) override { setRect(0, 0, width, height); }

 private:
  // Zero means square corners; the setter keeps it from going negative.
  int corner_radius_ = 0;
};

class EllipseGraphicsItem : public SnapMixin<ResizableMixin<QGraphicsEllipseItem>> {
 public:
  enum { Type = EllipseItemType };
  EllipseGraphicsItem(const QString& layer_id, qreal x, qreal y, qreal w, qreal h,
                      const QString& fill = QStringLiteral("#D9E8FF"));

  int type() const override { return Type; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 protected:
  QRectF handle_frame() const override { return rect(); }
  void resize_to(qreal width, qreal height) override { setRect(0, 0, width, height); }
};

}  // namespace maquetra
