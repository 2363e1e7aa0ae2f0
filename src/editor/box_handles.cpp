#include "editor/box_handles.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

namespace maquetra {

QPointF handle_fraction(BoxHandle handle) {
  switch (handle) {
    case BoxHandle::TopLeft:
      return {0, 0};
    case BoxHandle::Top:
      return {0.5, 0};
    case BoxHandle::TopRight:
      return {1, 0};
    case BoxHandle::Right:
      return {1, 0.5};
    case BoxHandle::BottomRight:
      return {1, 1};
    case BoxHandle::Bottom:
      return {0.5, 1};
    case BoxHandle::BottomLeft:
      return {0, 1};
    case BoxHandle::Left:
      return {0, 0.5};
  }
  return {0, 0};
}

bool is_corner(BoxHandle handle) {
  const QPointF f = handle_fraction(handle);
  return f.x() != 0.5 && f.y() != 0.5;
}

QPointF handle_point(const QRectF& box, BoxHandle handle) {
  const QPointF f = handle_fraction(handle);
  return {box.left() + box.width() * f.x(), box.top() + box.height() * f.y()};
}

namespace {

// The new length of one side: the pointer's distance from the anchor on the side the handle
// lies, at least `minimum`; the side keeps its length when the handle does not move it.
double side_length(double length, double handle_fraction, double anchor, double pointer, double minimum) {
  if (handle_fraction == 0.5) return length;
  const double reach = handle_fraction > 0.5 ? pointer - anchor : anchor - pointer;
  return std::max(minimum, reach);
}

}  // namespace

QRectF resized_box(const QRectF& box, BoxHandle handle, QPointF pointer, bool keep_aspect, double minimum_side) {
  const QPointF f = handle_fraction(handle);
  const QPointF a(1 - f.x(), 1 - f.y());  // the anchor's fractions
  const QPointF anchor = box.topLeft() + QPointF(box.width() * a.x(), box.height() * a.y());
  QSizeF size;
  if (keep_aspect && box.width() > 0 && box.height() > 0) {
    // How far along the line from the anchor to the handle the pointer has come.
    const QPointF reach = handle_point(box, handle) - anchor;
    const QPointF travel = pointer - anchor;
    const double length = reach.x() * reach.x() + reach.y() * reach.y();
    double t = (travel.x() * reach.x() + travel.y() * reach.y()) / length;
    t = std::max(t, std::max(minimum_side / box.width(), minimum_side / box.height()));
    size = QSizeF(box.width() * t, box.height() * t);
  } else {
    size = QSizeF(side_length(box.width(), f.x(), anchor.x(), pointer.x(), minimum_side),
                  side_length(box.height(), f.y(), anchor.y(), pointer.y(), minimum_side));
  }
  return QRectF(anchor - QPointF(size.width() * a.x(), size.height() * a.y()), size);
}

double turned_rotation(double start_degrees, QPointF centre, QPointF press, QPointF pointer, bool snap) {
  // QLineF angles run counter-clockwise; the scene turns clockwise with y pointing down.
  const double swept = QLineF(centre, press).angle() - QLineF(centre, pointer).angle();
  double degrees = start_degrees + swept;
  if (snap) degrees = std::round(degrees / kRotationSnapDegrees) * kRotationSnapDegrees;
  return normalised_turn(degrees);
}

double normalised_turn(double degrees) {
  degrees = std::fmod(degrees, 360.0);
  if (degrees <= -180) degrees += 360;
  if (degrees > 180) degrees -= 360;
  return degrees == 0 ? 0 : degrees;  // no negative zero
}

}  // namespace maquetra
