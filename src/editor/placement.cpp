/*
 * Picks a free spot for a new object and sets item positions with geometry notices switched off.
 */
#include "editor/placement.h"

#include <algorithm>
#include <cmath>

namespace maquetra {

QPointF centred_placement(const QRectF& visible, const QSizeF& size, const std::vector<QPointF>& taken) {
  // Rounded to whole units: a 300 × 300 object in an 800 × 600 view at the origin starts at (250,
  // 150), or at (270, 170) if that is taken.
  QPointF spot(std::round(visible.center().x() - size.width() / 2),
               std::round(visible.center().y() - size.height() / 2));
  const auto occupied = [&](const QPointF& point) {
    return std::any_of(taken.begin(), taken.end(), [&](const QPointF& other) {
      return std::abs(other.x() - point.x()) < 1 && std::abs(other.y() - point.y()) < 1;
    });
  };
  // Bounded: as many moves as there are objects always find a free spot.
  for (size_t i = 0; i < taken.size() && occupied(spot); ++i) spot += QPointF(kPlacementOffset, kPlacementOffset);
  return spot;
}

void move_item_unsnapped(QGraphicsItem* item, const QPointF& pos) {
  // Remembered so that an item which had the flag off does not come out with it on.
  const bool sends = item->flags() & QGraphicsItem::ItemSendsGeometryChanges;
  item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
  item->setPos(pos);
  item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, sends);
}

}  // namespace maquetra
