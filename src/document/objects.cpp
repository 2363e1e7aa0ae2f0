/*
 * Values derived from the stored fields of the object models, which stay unchanged.
 */
#include "document/objects.h"

#include <QTransform>
#include <algorithm>
#include <cmath>

namespace maquetra {

std::vector<GradientStopModel> GradientModel::sorted_stops() const {
  std::vector<GradientStopModel> sorted = stops;
  // Stable, so that stops sharing a position keep their stored order.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.position < b.position; });
  return sorted;
}

bool TextRunModel::has_overrides() const {
  return bold.has_value() || italic.has_value() || underline.has_value() || color.has_value() ||
         font_size.has_value() || font_family.has_value() || baseline.has_value() || caps.has_value() ||
         underline_style.has_value() || letter_spacing.has_value();
}

// The sign is kept: 725 gives 5, -450 gives -90.
double normalised_rotation(double degrees) { return std::fmod(degrees, 360.0); }

QRectF rotated_bounds(const BaseObjectModel& object) {
  const QRectF box(object.x, object.y, object.width, object.height);
  if (object.rotation == 0) return box;
  const QPointF centre = box.center();
  QTransform turn;
  // Qt applies the last call first: centre to origin, turn, then back. A 100 by 20 box turned 90
  // degrees becomes 20 by 100.
  turn.translate(centre.x(), centre.y());
  turn.rotate(object.rotation);
  turn.translate(-centre.x(), -centre.y());
  return turn.mapRect(box);
}

}  // namespace maquetra
