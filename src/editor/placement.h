#pragma once

#include <QGraphicsItem>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

namespace maquetra {

// How far a new object moves down and right from an object already at its spot.
inline constexpr double kPlacementOffset = 20;

// The top-left corner for a new object of `size`: centred in `visible` (the part of the
// page in view, in design units), then moved by kPlacementOffset while another object's
// top-left corner in `taken` is already there (within one unit), so that repeated
// inserts fan out instead of hiding one another.
QPointF centred_placement(const QRectF& visible, const QSizeF& size, const std::vector<QPointF>& taken);

// Moves a design item to `pos` exactly, past the snapping hook: a placement or a nudge of
// one unit would otherwise be pulled to a nearby edge or centre.
void move_item_unsnapped(QGraphicsItem* item, const QPointF& pos);

}  // namespace maquetra
