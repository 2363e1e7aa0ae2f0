#pragma once

#include <QPointF>
#include <QRectF>
#include <array>

// The arithmetic of the selection's handles, apart from any item: where each handle sits on
// a box, the box a handle drag leaves, and the angle a turn comes to.
namespace maquetra {

// The eight resize handles, clockwise from the top-left corner.
enum class BoxHandle { TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };
inline constexpr std::array<BoxHandle, 8> kBoxHandles = {
    BoxHandle::TopLeft,     BoxHandle::Top,    BoxHandle::TopRight,   BoxHandle::Right,
    BoxHandle::BottomRight, BoxHandle::Bottom, BoxHandle::BottomLeft, BoxHandle::Left};

// Where the handle sits on a box as fractions of its width and height: (0, 0) is the
// top-left corner, (0.5, 1) the middle of the bottom edge.
QPointF handle_fraction(BoxHandle handle);
bool is_corner(BoxHandle handle);
// The point of `box` at the handle.
QPointF handle_point(const QRectF& box, BoxHandle handle);

// The box left when `handle` of `box` is dragged to `pointer` (the box's own coordinates).
// The side or corner opposite the handle stays put. With `keep_aspect` the box keeps its
// proportions: a corner follows the pointer along the box's diagonal, an edge scales the
// other side with it about its middle. No side becomes smaller than `minimum_side` (a
// proportional box keeps its proportions at that size); a pointer dragged past the opposite
// side stops there.
QRectF resized_box(const QRectF& box, BoxHandle handle, QPointF pointer, bool keep_aspect, double minimum_side);

// The turn a rotation handle leaves: `start_degrees` plus the angle the pointer swept about
// `centre` from `press` to `pointer`. With `snap` the result is a multiple of 15 degrees.
// Within -180 < degrees <= 180.
double turned_rotation(double start_degrees, QPointF centre, QPointF press, QPointF pointer, bool snap);
inline constexpr double kRotationSnapDegrees = 15;
// The same turn within -180 < degrees <= 180.
double normalised_turn(double degrees);

}  // namespace maquetra
