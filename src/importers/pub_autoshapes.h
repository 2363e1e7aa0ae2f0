#pragma once

#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The outlines of drawn shapes (autoshapes) as the design model draws them: the drawing
// records name a shape type, flips and up to eight adjust values (in a 21600-unit box); each
// kind the importer knows becomes a rectangle, an ellipse, a line or a path in its unit box.
namespace maquetra::pub {

inline constexpr double ADJUST_UNITS = 21600.0;
// The shape types of the plain outlines.
inline constexpr uint16_t OUTLINE_BOX = 1;
inline constexpr uint16_t OUTLINE_ELLIPSE = 3;
inline constexpr uint16_t OUTLINE_LINE = 20;

struct DrawnOutline {
  QString shape_type;       // a ShapeType
  QString path;             // path data in the unit box, for paths
  QString name;             // the built-in outline it equals, empty for adjusted outlines
  double corner_ratio = 0;  // rounded rectangles: the corner radius over the shorter side
  // The box the outline fills, as a fraction of the shape's box (a callout's tail reaches
  // past the box): (0, 0, 1, 1) for every other outline.
  QRectF extent{0, 0, 1, 1};
};

// The outline of a shape type with its adjust values and flips, or none for a kind this
// importer does not draw.
std::optional<DrawnOutline> drawn_outline(uint16_t shape_type, const std::array<std::optional<int32_t>, 8>& adjust,
                                          bool flip_horizontal, bool flip_vertical);

// Whether a shape type is a text effect (the drawing records' "WordArt" types).
bool is_text_effect(uint16_t shape_type);

}  // namespace maquetra::pub
