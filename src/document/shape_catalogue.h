#pragma once

#include <QString>
#include <optional>
#include <vector>

// The built-in outlines of path shapes, by name: what the editor's insert menu offers and
// what importers map the autoshapes of other files to. Each outline is SVG path data that
// spans its unit box (0..1 on both axes) edge to edge; a shape scales it to its width and
// height, so regular outlines are regular in a box of the right proportions.
//
//   triangle        isosceles triangle, apex at the top centre
//   right_triangle  right angle at the bottom left
//   diamond         the four side midpoints joined
//   pentagon        pentagon, one vertex at the top
//   hexagon         flat-topped hexagon, vertices at the left and right middles
//   star5           five-pointed star, one point at the top
//   star8           eight-pointed star
//   arrow_right     block arrow pointing right (likewise arrow_left, arrow_up, arrow_down)
//   chevron         chevron pointing right
//   speech_bubble   rounded callout with its tail at the bottom left
//   heart           heart
//   badge           sixteen-pointed seal
//   ribbon          banner with forked ends
//   parallelogram   slanted bar, its top a quarter to the right of its bottom
//   trapezoid       wider at the top
//   octagon         regular octagon in a square box
//   cross           plus sign of arms a half wide
//   arrow_left_right, arrow_up_down   block arrows pointing both ways
//   pentagon_arrow  box with a point on the right (a tag)
//   callout         box with a tail from its bottom left
//   callout_oval    ellipse with a tail from its bottom left
namespace maquetra {

struct NamedPath {
  const char* name;   // stored name, as listed above
  const char* label;  // what menus show
  const char* data;   // SVG path data in the unit box
  double aspect;      // width / height of the box it looks right in (an equilateral triangle: 1.155)
};

// Every built-in outline, in menu order.
const std::vector<NamedPath>& named_paths();
// The built-in outline of this name, or of exactly this path data; none for any other.
const NamedPath* find_named_path(const QString& name);
const NamedPath* find_named_path_with_data(const QString& data);
// The path data of a built-in outline; none for an unknown name.
std::optional<QString> named_path_data(const QString& name);
// The name of the built-in outline with exactly this path data; none for any other data.
std::optional<QString> named_path_for_data(const QString& data);

}  // namespace maquetra
