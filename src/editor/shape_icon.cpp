#include "editor/shape_icon.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <algorithm>
#include <memory>

#include "document/errors.h"
#include "document/path_data.h"
#include "editor/shape_items.h"

namespace maquetra {

namespace {

template <class Item>
std::unique_ptr<QGraphicsItem> filled(std::unique_ptr<Item> item, const QColor& colour) {
  item->setBrush(colour);
  item->setPen(Qt::NoPen);
  return item;
}

// The item of the shape's kind in a box of `size`, drawn in one colour.
std::unique_ptr<QGraphicsItem> icon_item(const ShapeObjectModel& shape, QSizeF size, const QColor& colour) {
  const qreal w = size.width();
  const qreal h = size.height();
  if (shape.shape_type == ShapeType::Line) {
    auto line = std::make_unique<LineGraphicsItem>(QString(), 0, 0, w, h);
    line->setPen(QPen(colour, 10));
    line->setLineStyle(shape.line_direction, shape.line_start, shape.line_end);
    return line;
  }
  if (shape.shape_type == ShapeType::Path) {
    auto path = std::make_unique<PathGraphicsItem>(QString(), 0, 0, w, h);
    try {
      path->setUnitPath(parse_path_data(shape.path));
    } catch (const Error&) {
      path->setUnitPath(QPainterPath());  // an unreadable outline: an empty icon, as on the canvas
    }
    return filled(std::move(path), colour);
  }
  if (shape.shape_type == ShapeType::Ellipse) {
    return filled(std::make_unique<EllipseGraphicsItem>(QString(), 0, 0, w, h), colour);
  }
  auto rect = std::make_unique<RectGraphicsItem>(QString(), 0, 0, w, h);
  // The rounding in proportion to the icon.
  const double longest = std::max(shape.width, shape.height);
  if (longest > 0) rect->setCornerRadius(static_cast<int>(shape.corner_radius * std::max(w, h) / longest));
  return filled(std::move(rect), colour);
}

}  // namespace

QImage shape_icon_image(const ShapeObjectModel& shape, int side, const QColor& colour) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  // Drawn at a design size and scaled down, so that a line's heads keep their proportions.
  constexpr double kDrawnSide = 120;
  const qreal margin = side / 8.0;
  const qreal room = side - 2 * margin;
  // The shape's proportions inside the square; a side of zero (a level line) stays zero.
  const double w = std::max(0.0, shape.width);
  const double h = std::max(0.0, shape.height);
  const double longest = std::max(w, h);
  const QSizeF size = longest > 0 ? QSizeF(kDrawnSide * w / longest, kDrawnSide * h / longest)
                                  : QSizeF(kDrawnSide, kDrawnSide);
  const std::unique_ptr<QGraphicsItem> item = icon_item(shape, size, colour);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const double scale = room / kDrawnSide;
  painter.translate((side - size.width() * scale) / 2, (side - size.height() * scale) / 2);
  painter.scale(scale, scale);
  const QStyleOptionGraphicsItem option;
  item->paint(&painter, &option, nullptr);
  return image;
}

}  // namespace maquetra
