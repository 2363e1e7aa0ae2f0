/*
 * Holds the table of built-in outlines and looks entries up in it by name or by path data. The two
 * find functions scan the table in order and return a pointer to the entry, or null when nothing
 * matches. The two optional-returning functions build on them and copy out the opposite field, so
 * name to data and data to name both rest on the same table. Comparison is exact text in both
 * directions, with no parsing of the path.
 */
#include "document/shape_catalogue.h"

namespace maquetra {

const std::vector<NamedPath>& named_paths() {
  // Built on first use and never changed afterwards, so pointers to its entries stay valid until
  // the program's static objects are destroyed. The aspect follows from the geometry: a
  // flat-topped regular hexagon of side 1 is 2 wide and 1.732 high, giving 1.155, and arrow_up's
  // 0.625 is 1 / 1.6, the inverse of arrow_right's. Curve control points may lie outside the unit
  // box, as in callout_oval (-0.0499 to 1.0609 across), although the curve itself keeps to it
  // within rounding; bounds taken from control points would be too large.
  static const std::vector<NamedPath> paths{
      {"triangle", "Triangle", "M0.5 0 L1 1 L0 1 Z", 1.155},
      {"right_triangle", "Right Triangle", "M0 0 L1 1 L0 1 Z", 1},
      {"diamond", "Diamond", "M0.5 0 L1 0.5 L0.5 1 L0 0.5 Z", 1},
      {"pentagon", "Pentagon", "M0.5 0 L1 0.382 L0.809 1 L0.191 1 L0 0.382 Z", 1.051},
      {"hexagon", "Hexagon", "M0 0.5 L0.25 0 L0.75 0 L1 0.5 L0.75 1 L0.25 1 Z", 1.155},
      {"star5", "Star (5 points)",
       "M0.5 0 L0.618 0.382 L1 0.382 L0.691 0.618 L0.809 1 L0.5 0.764 L0.191 1 L0.309 0.618 L0 0.382 "
       "L0.382 0.382 Z", 1.051},
      {"star8", "Star (8 points)",
       "M0.5 0 L0.6148 0.2228 L0.8536 0.1464 L0.7772 0.3852 L1 0.5 L0.7772 0.6148 L0.8536 0.8536 "
       "L0.6148 0.7772 L0.5 1 L0.3852 0.7772 L0.1464 0.8536 L0.2228 0.6148 L0 0.5 L0.2228 0.3852 "
       "L0.1464 0.1464 L0.3852 0.2228 Z", 1},
      {"arrow_right", "Arrow Right", "M0 0.3 L0.6 0.3 L0.6 0 L1 0.5 L0.6 1 L0.6 0.7 L0 0.7 Z", 1.6},
      {"arrow_left", "Arrow Left", "M1 0.3 L0.4 0.3 L0.4 0 L0 0.5 L0.4 1 L0.4 0.7 L1 0.7 Z", 1.6},
      {"arrow_up", "Arrow Up", "M0.3 1 L0.3 0.4 L0 0.4 L0.5 0 L1 0.4 L0.7 0.4 L0.7 1 Z", 0.625},
      {"arrow_down", "Arrow Down", "M0.3 0 L0.3 0.6 L0 0.6 L0.5 1 L1 0.6 L0.7 0.6 L0.7 0 Z", 0.625},
      {"chevron", "Chevron", "M0 0 L0.7 0 L1 0.5 L0.7 1 L0 1 L0.3 0.5 Z", 1},
      {"speech_bubble", "Speech Bubble",
       "M0.12 0 L0.88 0 Q1 0 1 0.12 L1 0.63 Q1 0.75 0.88 0.75 L0.4 0.75 L0.16 1 L0.22 0.75 L0.12 0.75 "
       "Q0 0.75 0 0.63 L0 0.12 Q0 0 0.12 0 Z", 1.333},
      {"heart", "Heart",
       "M0.5 1 C0.2 0.78 0 0.58 0 0.3 C0 0.12 0.13 0 0.28 0 C0.38 0 0.46 0.06 0.5 0.15 "
       "C0.54 0.06 0.62 0 0.72 0 C0.87 0 1 0.12 1 0.3 C1 0.58 0.8 0.78 0.5 1 Z", 1.1},
      {"badge", "Badge",
       "M0.5 0 L0.5819 0.0881 L0.6913 0.0381 L0.7333 0.1508 L0.8536 0.1464 L0.8492 0.2667 L0.9619 0.3087 "
       "L0.9119 0.4181 L1 0.5 L0.9119 0.5819 L0.9619 0.6913 L0.8492 0.7333 L0.8536 0.8536 L0.7333 0.8492 "
       "L0.6913 0.9619 L0.5819 0.9119 L0.5 1 L0.4181 0.9119 L0.3087 0.9619 L0.2667 0.8492 L0.1464 0.8536 "
       "L0.1508 0.7333 L0.0381 0.6913 L0.0881 0.5819 L0 0.5 L0.0881 0.4181 L0.0381 0.3087 L0.1508 0.2667 "
       "L0.1464 0.1464 L0.2667 0.1508 L0.3087 0.0381 L0.4181 0.0881 Z", 1},
      {"ribbon", "Ribbon", "M0 0 L1 0 L0.85 0.5 L1 1 L0 1 L0.15 0.5 Z", 3},
      {"parallelogram", "Slanted Bar", "M0.25 0 L1 0 L0.75 1 L0 1 Z", 2},
      {"trapezoid", "Trapezoid", "M0 0 L1 0 L0.75 1 L0.25 1 Z", 1.333},
      {"octagon", "Octagon", "M0.2929 0 L0.7071 0 L1 0.2929 L1 0.7071 L0.7071 1 L0.2929 1 L0 0.7071 L0 0.2929 Z", 1},
      {"cross", "Cross",
       "M0.25 0 L0.75 0 L0.75 0.25 L1 0.25 L1 0.75 L0.75 0.75 L0.75 1 L0.25 1 L0.25 0.75 L0 0.75 L0 0.25 L0.25 0.25 Z",
       1},
      {"arrow_left_right", "Arrow Left and Right",
       "M0 0.5 L0.2 0 L0.2 0.25 L0.8 0.25 L0.8 0 L1 0.5 L0.8 1 L0.8 0.75 L0.2 0.75 L0.2 1 Z", 2},
      {"arrow_up_down", "Arrow Up and Down",
       "M0.5 0 L1 0.2 L0.75 0.2 L0.75 0.8 L1 0.8 L0.5 1 L0 0.8 L0.25 0.8 L0.25 0.2 L0 0.2 Z", 0.5},
      {"pentagon_arrow", "Arrow Tag", "M0 0 L0.75 0 L1 0.5 L0.75 1 L0 1 Z", 1.6},
      {"callout", "Callout", "M0 0 L1 0 L1 0.8333 L0.2833 0.8333 L0.0625 1 L0.1167 0.8333 L0 0.8333 Z", 1.2},
      {"callout_oval", "Oval Callout",
       "M0.1473 0.712 C-0.0331 0.5624 -0.0499 0.3238 0.1083 0.1577 C0.2665 -0.0085 0.5492 -0.0491 0.765 0.0633 "
       "C0.9808 0.1757 1.0609 0.4053 0.951 0.5966 C0.8411 0.7878 0.5764 0.8798 0.336 0.8103 L0.0625 1 Z", 1.2},
  };
  return paths;
}

// Names are case-sensitive: "star5" is found, "Star5" is not. The caller does not own the result
// and must check it for null.
const NamedPath* find_named_path(const QString& name) {
  for (const NamedPath& path : named_paths()) {
    if (name == QLatin1String(path.name)) return &path;
  }
  return nullptr;
}

// Equal shapes written differently do not match: "M0 0 L1 1 L0 1 Z" is right_triangle, but the
// same path with commas or a lower-case z is unknown. Editing an entry's data therefore stops path
// data saved in the earlier spelling from being recognised.
const NamedPath* find_named_path_with_data(const QString& data) {
  for (const NamedPath& path : named_paths()) {
    if (data == QLatin1String(path.data)) return &path;
  }
  return nullptr;
}

std::optional<QString> named_path_data(const QString& name) {
  const NamedPath* path = find_named_path(name);
  // The table's text is plain ASCII, so reading it as Latin-1 loses nothing.
  return path != nullptr ? std::optional<QString>(QString::fromLatin1(path->data)) : std::nullopt;
}

std::optional<QString> named_path_for_data(const QString& data) {
  const NamedPath* path = find_named_path_with_data(data);
  return path != nullptr ? std::optional<QString>(QString::fromLatin1(path->name)) : std::nullopt;
}

}  // namespace maquetra
