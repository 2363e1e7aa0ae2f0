/*
 * Turns a shape type number, its adjust values and two flips into something the design model can
 * draw. drawn_outline settles boxes, ellipses and lines at once and looks every other type up in
 * the table from kinds(), which holds either a catalogue name or a function building an Outline in
 * the unit box. A built outline is mirrored, measured by bounds, squeezed back into the unit box
 * and written as text by path_data. That text is finally looked up in the catalogue, so the steps
 * must stay in this order and the number format matters.
 */
#include "importers/pub_autoshapes.h"

#include <QPointF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

#include "document/objects.h"
#include "document/shape_catalogue.h"

namespace maquetra::pub {

namespace {

using Adjust = std::array<std::optional<int32_t>, 8>;

// Shape types of the drawing records.
enum : uint16_t {
  kRectangle = 1,
  kRoundRectangle = 2,
  kEllipse = 3,
  kDiamond = 4,
  kTriangle = 5,
  kRightTriangle = 6,
  kParallelogram = 7,
  kTrapezoid = 8,
  kHexagon = 9,
  kOctagon = 10,
  kPlus = 11,
  kStar = 12,
  kArrow = 13,
  kHomePlate = 15,
  kLine = 20,
  kStraightConnector = 32,
  // 41 and 52 are the two ends of an inclusive range that drawn_outline tests as a whole, so the
  // types between them need no names here.
  kCallout1 = 41,
  kAccentBorderCallout3 = 52,
  kRibbon = 53,
  kRibbon2 = 54,
  kChevron = 55,
  kPentagon = 56,
  kSeal8 = 58,
  kSeal16 = 59,
  kSeal32 = 60,
  kWedgeRectCallout = 61,
  kWedgeRoundRectCallout = 62,
  kWedgeEllipseCallout = 63,
  kLeftArrow = 66,
  kDownArrow = 67,
  kUpArrow = 68,
  kLeftRightArrow = 69,
  kUpDownArrow = 70,
  kHeart = 74,
  kSeal24 = 92,
  kCloudCallout = 106,
  kFirstTextEffect = 136,
  kLastTextEffect = 175,
  kSeal4 = 187,
  kTextBox = 202,
};

// An outline in the shape's unit box: subpaths of points joined by lines, or by cubic
// curves where a point carries its two control points.
struct Point {
  // The end of a segment that starts at the previous point. The first point of a subpath only sets
  // the start, so path_data ignores any controls on it.
  QPointF at;
  std::optional<std::pair<QPointF, QPointF>> controls;  // reached by a curve through these
};

struct Outline {
  std::vector<std::vector<Point>> subpaths;  // each closed

  // Adds one more subpath with straight edges and leaves earlier ones alone. The first point is
  // not repeated at the end, because path_data closes each subpath.
  void polygon(std::initializer_list<QPointF> points) {
    std::vector<Point>& subpath = subpaths.emplace_back();
    for (const QPointF& point : points) subpath.push_back({point, std::nullopt});
  }
};

// Both the stored value and the fallback are in 21600ths, so a fallback of 5400 gives 0.25. A
// stored 0 counts as a value and does not bring in the fallback. Nothing is clamped: negative
// results and results above 1 pass through, which is how a callout's tip gets outside the box.
double value(const Adjust& adjust, size_t index, double fallback) {
  return adjust[index] ? *adjust[index] / ADJUST_UNITS : fallback / ADJUST_UNITS;
}

Outline polygon(std::initializer_list<QPointF> points) {
  Outline outline;
  outline.polygon(points);
  return outline;
}

// A star of `points` points with its inner vertices at `inner` of the outer radius.
Outline star(int points, double inner) {
  // Outer and inner vertices alternate, so four points make eight vertices 45 degrees apart. The
  // angle starts at -90 degrees, which is the top because y grows downwards. The seals pass 1 - 2
  // * value as `inner`: the default 8100 of kSeal4 is 0.375, giving 0.25 and an inner radius of
  // 0.125.
  Outline outline;
  std::vector<Point>& subpath = outline.subpaths.emplace_back();
  for (int i = 0; i < 2 * points; ++i) {
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
    const double radius = i % 2 == 0 ? 0.5 : 0.5 * inner;
    subpath.push_back({QPointF(0.5 + radius * std::cos(angle), 0.5 + radius * std::sin(angle)), std::nullopt});
  }
  return outline;
}

// A point of the ellipse filling the unit box, at `angle` radians.
QPointF on_ellipse(double angle) { return {0.5 + 0.5 * std::cos(angle), 0.5 + 0.5 * std::sin(angle)}; }

// The ellipse of the unit box from `from` to `to` radians (to > from), as cubic curves of
// at most a quarter turn each, appended to `subpath` (which ends at the arc's start).
void ellipse_arc(std::vector<Point>& subpath, double from, double to) {
  // Rounding up keeps each piece within a quarter turn, where one cubic follows the ellipse
  // closely. The arc of ellipse_callout spans about 334 degrees, which is 3.7 quarters, and so
  // becomes four pieces of about 84 degrees.
  const int pieces = std::max(1, static_cast<int>(std::ceil((to - from) / (std::numbers::pi / 2))));
  const double step = (to - from) / pieces;
  // The handle length for a circular arc of `step` radians with radius 1, about 0.552 for a
  // quarter turn. It is multiplied by the radius 0.5 below.
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  for (int i = 0; i < pieces; ++i) {
    const double a = from + i * step;
    const double b = a + step;
    const QPointF p0 = on_ellipse(a);
    const QPointF p1 = on_ellipse(b);
    // The handles lie on the tangents (-sin, cos): forwards from the start point and backwards
    // from the end point. Swapping a sign would put a kink at every join.
    const QPointF c0(p0.x() - k * 0.5 * std::sin(a), p0.y() + k * 0.5 * std::cos(a));
    const QPointF c1(p1.x() + k * 0.5 * std::sin(b), p1.y() - k * 0.5 * std::cos(b));
    subpath.push_back({p1, std::pair{c0, c1}});
  }
}

// A callout's tail: the tip (in the unit box of the body, possibly outside it) and the
// two points of the body's edge it grows from.
struct Tail {
  QPointF tip;
  // The foot is twice this wide, a sixth of the side. Only rectangle_callout reads it;
  // ellipse_callout uses an angle of its own.
  double half_width = 1.0 / 12;  // of the edge it sits on
};

// A rectangle (with corners rounded by `round`, 0 for square ones) with a tail.
Outline rectangle_callout(const Tail& tail, double round) {
  // The larger offset from the centre picks the side, and a tie goes to top or bottom. With the
  // default tip (0.0625, 1.2) the offset is (-0.4375, 0.7), so the tail leaves the bottom. A tip
  // exactly at the centre matches no side and leaves a plain box.
  const QPointF d = tail.tip - QPointF(0.5, 0.5);
  // The tail leaves the side the tip lies beyond; its foot follows the tip along that side.
  const bool vertical = std::abs(d.y()) >= std::abs(d.x());
  // The clamp keeps the whole foot between about 0.117 and 0.883 of the side, clear of the corners
  // and of the 0.1 cut that the rounded callout uses.
  const double foot = std::clamp(vertical ? tail.tip.x() : tail.tip.y(), 0.2, 0.8);
  const double a = foot - tail.half_width;
  const double b = foot + tail.half_width;
  // The corners clockwise from the top left, each with the tail between it and the next
  // when the tail sits on that side.
  std::vector<QPointF> points;
  // `a` and `b` are measured from the left or top, but the bottom and left sides run the other
  // way, so `reverse` mirrors and swaps them to keep the points in walking order. For the default
  // tip a is 0.117 and b is 0.283; the bottom side starts at x = 1 and meets 0.283, the tip, then
  // 0.117.
  const auto side = [&](QPointF from, QPointF to, bool tail_here, bool reverse) {
    points.push_back(from);
    if (!tail_here) return;
    const QPointF along = to - from;
    const double first = reverse ? 1 - b : a;
    const double second = reverse ? 1 - a : b;
    points.push_back(from + along * first);
    points.push_back(tail.tip);
    points.push_back(from + along * second);
  };
  side({0, 0}, {1, 0}, vertical && d.y() < 0, false);
  side({1, 0}, {1, 1}, !vertical && d.x() > 0, false);
  side({1, 1}, {0, 1}, vertical && d.y() > 0, true);
  side({0, 1}, {0, 0}, !vertical && d.x() < 0, true);
  Outline outline;
  std::vector<Point>& subpath = outline.subpaths.emplace_back();
  if (round <= 0) {
    for (const QPointF& point : points) subpath.push_back({point, std::nullopt});
    return outline;
  }
  // Rounded: each box corner is cut by `round` and joined by a curve.
  const auto is_corner = [](const QPointF& p) {
    // Exact comparison works for the corners because they are pushed as literal 0 and 1, while the
    // foot points stay well between those values along their side.
    return (p.x() == 0 || p.x() == 1) && (p.y() == 0 || p.y() == 1);
  };
  const size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    const QPointF p = points[i];
    if (!is_corner(p)) {
      subpath.push_back({p, std::nullopt});
      continue;
    }
    const QPointF previous = points[(i + n - 1) % n];
    const QPointF next = points[(i + 1) % n];
    // The cut is at most half the way to the neighbouring point, so two cuts on one edge cannot
    // overlap. Beside a tail the neighbour is its foot: with the default tip the bottom left
    // corner is 0.117 from it and is cut by only 0.058 on that edge. A neighbour at the same place
    // returns the corner itself and avoids a division by zero.
    const auto toward = [&](const QPointF& other) {
      const QPointF along = other - p;
      const double length = std::hypot(along.x(), along.y());
      return length > 0 ? p + along * std::min(round, length / 2) / length : p;
    };
    const QPointF in = toward(previous);
    const QPointF out = toward(next);
    subpath.push_back({in, std::nullopt});
    // Handles reaching 55% of the way to the corner come close to a quarter ellipse. For the top
    // left corner cut by 0.1 the curve runs from (0, 0.1) to (0.1, 0) with handles at (0, 0.045)
    // and (0.045, 0).
    subpath.push_back({out, std::pair{in + (p - in) * 0.55, out + (p - out) * 0.55}});
  }
  return outline;
}

// Draws the ellipse except for a gap of `spread` on either side of the tip's direction, then goes
// to the tip; closing the subpath adds the last edge back to the start. The default tip lies at
// about 122 degrees, so the arc runs from about 135 to 469 degrees. Adding the full turn to the
// end keeps `to` above `from`, as ellipse_arc requires.
Outline ellipse_callout(const Tail& tail) {
  const QPointF d = tail.tip - QPointF(0.5, 0.5);
  const double toward = std::atan2(d.y(), d.x());
  const double spread = std::numbers::pi / 14;
  Outline outline;
  std::vector<Point>& subpath = outline.subpaths.emplace_back();
  subpath.push_back({on_ellipse(toward + spread), std::nullopt});
  ellipse_arc(subpath, toward + spread, toward + 2 * std::numbers::pi - spread);
  subpath.push_back({tail.tip, std::nullopt});
  return outline;
}

// `x` and `y` are fallbacks in 21600ths; 1350 and 25920 give (0.0625, 1.2), a tip below the left
// part of the box.
Tail tail_of(const Adjust& adjust, double x, double y) {
  return Tail{QPointF(value(adjust, 0, x), value(adjust, 1, y))};
}

// A kind: its outline for the adjust values, or the built-in outline it always draws.
struct Kind {
  // Name for find_named_path, read only when `outline` is empty. Each entry of the table sets
  // exactly one of the two.
  const char* catalogue;
  std::function<Outline(const Adjust&)> outline;
};

// Built once, on the first call, and shared afterwards. A nullptr in the second place makes an
// empty function, which drawn_outline takes as the sign to use the catalogue. The number given to
// value() in each entry is the default in 21600ths for that kind, and the adjust slots differ
// between kinds.
const std::map<uint16_t, Kind>& kinds() {
  static const std::map<uint16_t, Kind> table{
      {kDiamond, {nullptr, [](const Adjust&) { return polygon({{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}}); }}},
      {kTriangle, {nullptr, [](const Adjust& a) { return polygon({{value(a, 0, 10800), 0}, {1, 1}, {0, 1}}); }}},
      {kRightTriangle, {nullptr, [](const Adjust&) { return polygon({{0, 0}, {1, 1}, {0, 1}}); }}},
      {kParallelogram, {nullptr, [](const Adjust& a) {
          const double s = value(a, 0, 5400);
          return polygon({{s, 0}, {1, 0}, {1 - s, 1}, {0, 1}});
        }}},
      {kTrapezoid, {nullptr, [](const Adjust& a) {
          // The full width is at the top and the bottom is inset by `s` on both sides, by default
          // from 0.25 to 0.75.
          const double s = value(a, 0, 5400);
          return polygon({{0, 0}, {1, 0}, {1 - s, 1}, {s, 1}});
        }}},
      {kHexagon,
       {nullptr,
        [](const Adjust& a) {
          const double s = value(a, 0, 5400);
          return polygon({{s, 0}, {1 - s, 0}, {1, 0.5}, {1 - s, 1}, {s, 1}, {0, 0.5}});
        }}},
      {kOctagon, {nullptr, [](const Adjust& a) {
          // 6326 is about 0.2929, which in a square box makes straight and slanted sides equally
          // long, about 0.414.
          const double s = value(a, 0, 6326);
          return polygon({{s, 0}, {1 - s, 0}, {1, s}, {1, 1 - s}, {1 - s, 1}, {s, 1}, {0, 1 - s}, {0, s}});
        }}},
      {kPlus, {nullptr, [](const Adjust& a) {
          const double s = value(a, 0, 5400);
          return polygon({{s, 0}, {1 - s, 0}, {1 - s, s}, {1, s}, {1, 1 - s}, {1 - s, 1 - s}, {1 - s, 1},
                          {s, 1}, {s, 1 - s}, {0, 1 - s}, {0, s}, {s, s}});
        }}},
      {kStar, {"star5", nullptr}},
      {kArrow, {nullptr, [](const Adjust& a) {
          // `head` is the x where the head begins, measured from the left, so a larger value
          // shortens the head. `shaft` is the gap above and below the shaft: at 0.25 the shaft is
          // half the height.
          const double head = value(a, 0, 16200);
          const double shaft = value(a, 1, 5400);
          return polygon({{0, shaft}, {head, shaft}, {head, 0}, {1, 0.5}, {head, 1}, {head, 1 - shaft}, {0, 1 - shaft}});
        }}},
      {kLeftArrow, {nullptr, [](const Adjust& a) {
          const double head = value(a, 0, 5400);
          const double shaft = value(a, 1, 5400);
          return polygon({{1, shaft}, {head, shaft}, {head, 0}, {0, 0.5}, {head, 1}, {head, 1 - shaft}, {1, 1 - shaft}});
        }}},
      {kUpArrow, {nullptr, [](const Adjust& a) {
          const double head = value(a, 0, 5400);
          const double shaft = value(a, 1, 5400);
          return polygon({{shaft, 1}, {shaft, head}, {0, head}, {0.5, 0}, {1, head}, {1 - shaft, head}, {1 - shaft, 1}});
        }}},
      {kDownArrow, {nullptr, [](const Adjust& a) {
          const double head = value(a, 0, 16200);
          const double shaft = value(a, 1, 5400);
          return polygon({{shaft, 0}, {shaft, head}, {0, head}, {0.5, 1}, {1, head}, {1 - shaft, head}, {1 - shaft, 0}});
        }}},
      {kLeftRightArrow, {nullptr, [](const Adjust& a) {
          const double head = value(a, 0, 4320);
          const double shaft = value(a, 1, 5400);
          return polygon({{0, 0.5}, {head, 0}, {head, shaft}, {1 - head, shaft}, {1 - head, 0}, {1, 0.5},
                          {1 - head, 1}, {1 - head, 1 - shaft}, {head, 1 - shaft}, {head, 1}});
        }}},
      {kUpDownArrow, {nullptr, [](const Adjust& a) {
          // The slots are swapped compared with kLeftRightArrow: here the first is the shaft's
          // inset and the second the head's length.
          const double shaft = value(a, 0, 5400);
          const double head = value(a, 1, 4320);
          return polygon({{0.5, 0}, {1, head}, {1 - shaft, head}, {1 - shaft, 1 - head}, {1, 1 - head}, {0.5, 1},
                          {0, 1 - head}, {shaft, 1 - head}, {shaft, head}, {0, head}});
        }}},
      {kHomePlate, {nullptr, [](const Adjust& a) {
          const double point = value(a, 0, 16200);
          return polygon({{0, 0}, {point, 0}, {1, 0.5}, {point, 1}, {0, 1}});
        }}},
      {kChevron, {nullptr, [](const Adjust& a) {
          // The notch on the left is as deep as the tip is long: at the default 0.75 both measure
          // 0.25.
          const double point = value(a, 0, 16200);
          return polygon({{0, 0}, {point, 0}, {1, 0.5}, {point, 1}, {0, 1}, {1 - point, 0.5}});
        }}},
      {kPentagon, {"pentagon", nullptr}},
      {kSeal4, {nullptr, [](const Adjust& a) { return star(4, 1 - value(a, 0, 8100) * 2); }}},
      {kSeal8, {nullptr, [](const Adjust& a) { return star(8, 1 - value(a, 0, 2538) * 2); }}},
      {kSeal16, {nullptr, [](const Adjust& a) { return star(16, 1 - value(a, 0, 2700) * 2); }}},
      {kSeal24, {nullptr, [](const Adjust& a) { return star(24, 1 - value(a, 0, 2700) * 2); }}},
      {kSeal32, {nullptr, [](const Adjust& a) { return star(32, 1 - value(a, 0, 2700) * 2); }}},
      {kHeart, {"heart", nullptr}},
      {kRibbon, {"ribbon", nullptr}},
      {kRibbon2, {"ribbon", nullptr}},
      {kWedgeRectCallout, {nullptr, [](const Adjust& a) { return rectangle_callout(tail_of(a, 1350, 25920), 0); }}},
      {kWedgeRoundRectCallout, {nullptr, [](const Adjust& a) { return rectangle_callout(tail_of(a, 1350, 25920), 0.1); }}},
      {kWedgeEllipseCallout, {nullptr, [](const Adjust& a) { return ellipse_callout(tail_of(a, 1350, 25920)); }}},
      {kCloudCallout, {nullptr, [](const Adjust& a) { return ellipse_callout(tail_of(a, 1350, 25920)); }}},
  };
  return table;
}

// Four decimals absorb the noise of sines and cosines, and the test against 0 also turns a
// negative zero into a plain "0". The 'g' format drops trailing zeros, so 0.5 stays "0.5" and a
// third becomes "0.3333".
QString number(double value) {
  const double rounded = std::round(value * 10000) / 10000;
  return QString::number(rounded == 0 ? 0.0 : rounded, 'g', 8);
}

QString point_text(const QPointF& point) { return number(point.x()) + QLatin1Char(' ') + number(point.y()); }

QString path_data(const Outline& outline) {
  QStringList parts;
  for (const std::vector<Point>& subpath : outline.subpaths) {
    for (size_t i = 0; i < subpath.size(); ++i) {
      const Point& point = subpath[i];
      if (i == 0) {
        parts << QStringLiteral("M") + point_text(point.at);
      } else if (point.controls) {
        parts << QStringLiteral("C") + point_text(point.controls->first) + QLatin1Char(' ') +
                     point_text(point.controls->second) + QLatin1Char(' ') + point_text(point.at);
      } else {
        parts << QStringLiteral("L") + point_text(point.at);
      }
    }
    // Closing draws the edge from the last point back to the first, which the builders leave out.
    parts << QStringLiteral("Z");
  }
  return parts.join(QLatin1Char(' '));
}

// Applies `map` to every point and control point.
void transform(Outline& outline, const std::function<QPointF(QPointF)>& map) {
  // Controls go through the same map as the points. Mirroring, shifting and scaling keep a cubic
  // exact this way.
  for (std::vector<Point>& subpath : outline.subpaths) {
    for (Point& point : subpath) {
      point.at = map(point.at);
      if (point.controls) point.controls = std::pair{map(point.controls->first), map(point.controls->second)};
    }
  }
}

QRectF bounds(const Outline& outline) {
  // Starting from the unit box means that an outline which does not fill it keeps its margins, and
  // that width and height are at least 1. Only the points themselves are measured, not the
  // controls.
  double left = 0, top = 0, right = 1, bottom = 1;
  for (const std::vector<Point>& subpath : outline.subpaths) {
    for (const Point& point : subpath) {
      left = std::min(left, point.at.x());
      top = std::min(top, point.at.y());
      right = std::max(right, point.at.x());
      bottom = std::max(bottom, point.at.y());
    }
  }
  return QRectF(QPointF(left, top), QPointF(right, bottom));
}

}  // namespace

std::optional<DrawnOutline> drawn_outline(uint16_t shape_type, const Adjust& adjust, bool flip_horizontal,
                                          bool flip_vertical) {
  DrawnOutline drawn;
  switch (shape_type) {
    // Type 0 is drawn as a box too.
    case 0:
    case kRectangle:
    case kTextBox:
      drawn.shape_type = ShapeType::Rect;
      return drawn;
    case kRoundRectangle:
      drawn.shape_type = ShapeType::Rect;
      // The default 3600 gives a sixth. 0.5 is the limit because two radii then fill the shorter
      // side.
      drawn.corner_ratio = std::clamp(value(adjust, 0, 3600), 0.0, 0.5);
      return drawn;
    case kEllipse:
      drawn.shape_type = ShapeType::Ellipse;
      return drawn;
    case kLine:
    case kStraightConnector:
      drawn.shape_type = ShapeType::Line;
      return drawn;
    default:
      break;
  }
  if (shape_type >= kCallout1 && shape_type <= kAccentBorderCallout3) {
    drawn.shape_type = ShapeType::Rect;  // a box with a leader line: the box
    return drawn;
  }
  const auto kind = kinds().find(shape_type);
  // No entry means none for the caller; the text effect types end here as well.
  if (kind == kinds().end()) return std::nullopt;
  drawn.shape_type = ShapeType::Path;
  if (!kind->second.outline) {
    // A fixed built-in outline; these are the same mirrored left to right, and a flip
    // upside down is not drawn.
    const NamedPath* named = find_named_path(kind->second.catalogue);
    if (named == nullptr) return std::nullopt;
    drawn.name = QString::fromLatin1(named->name);
    drawn.path = QString::fromLatin1(named->data);
    return drawn;
  }
  Outline outline = kind->second.outline(adjust);
  // Flips come before measuring, so that the extent describes the mirrored shape. Flipped upside
  // down, the default callout tip moves from y = 1.2 to -0.2 and the extent grows upwards.
  transform(outline, [&](QPointF p) {
    return QPointF(flip_horizontal ? 1 - p.x() : p.x(), flip_vertical ? 1 - p.y() : p.y());
  });
  const QRectF extent = bounds(outline);
  // Brings a protruding tail back into the unit box. The default callout has an extent 1.2 high,
  // so its tip lands at y = 1 and the body's bottom edge at 0.833. The divisors are at least 1
  // thanks to bounds, and an outline inside the box is unchanged.
  transform(outline, [&](QPointF p) {
    return QPointF((p.x() - extent.left()) / extent.width(), (p.y() - extent.top()) / extent.height());
  });
  drawn.extent = extent;
  drawn.path = path_data(outline);
  // Looked up with the finished text, after flips and scaling, so a change to how number() or
  // path_data() writes coordinates can cost a match.
  if (const NamedPath* same = find_named_path_with_data(drawn.path)) drawn.name = QString::fromLatin1(same->name);
  return drawn;
}

bool is_text_effect(uint16_t shape_type) { return shape_type >= kFirstTextEffect && shape_type <= kLastTextEffect; }

}  // namespace maquetra::pub
