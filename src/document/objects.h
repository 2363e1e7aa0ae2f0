#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <tuple>
#include <variant>
#include <vector>

namespace maquetra {

// Outline dash patterns of shapes.
namespace StrokeStyle {
inline constexpr const char* None = "none";
inline constexpr const char* Solid = "solid";
inline constexpr const char* Dash = "dash";
inline constexpr const char* Dot = "dot";
inline constexpr const char* DashDot = "dashdot";
}  // namespace StrokeStyle

// Outline kinds of shapes.
namespace ShapeType {
inline constexpr const char* Rect = "rect";
inline constexpr const char* Ellipse = "ellipse";
inline constexpr const char* Path = "path";  // SVG path data in a unit box (`path`)
inline constexpr const char* Line = "line";  // one corner of the box to the other
}  // namespace ShapeType

// Which diagonal of its box a line follows: "down" from the top-left to the bottom-right
// corner, "up" from the bottom-left to the top-right corner.
namespace LineDirection {
inline constexpr const char* Down = "down";
inline constexpr const char* Up = "up";
}  // namespace LineDirection

// What ends a line: nothing, a filled arrow head or an open one.
namespace LineEnd {
inline constexpr const char* None = "none";
inline constexpr const char* Arrow = "arrow";
inline constexpr const char* OpenArrow = "open_arrow";
}  // namespace LineEnd

struct GradientStopModel {
  double position = 0.0;  // 0.0 .. 1.0
  QString color = "#FFFFFF";
  bool operator==(const GradientStopModel&) const = default;
};

struct GradientModel {
  QString type = "linear";  // "linear" | "radial"
  int angle = 0;            // degrees clockwise from left-to-right; ignored for radial
  std::vector<GradientStopModel> stops = {{0.0, "#2D7FF9"}, {1.0, "#12233B"}};

  // The stops by position; stops of equal position keep their stored order.
  std::vector<GradientStopModel> sorted_stops() const;
  bool operator==(const GradientModel&) const = default;
};

struct ShadowModel {
  bool enabled = true;
  QString color = "#000000";
  int blur = 18;       // 0 .. 200
  int offset_x = 0;    // -200 .. 200
  int offset_y = 6;    // -200 .. 200
  int opacity = 35;    // 0 .. 100 percent
  bool operator==(const ShadowModel&) const = default;
};

// Where a run sits against the line: raised and smaller, or lowered and smaller.
namespace Baseline {
inline constexpr const char* Superscript = "superscript";
inline constexpr const char* Subscript = "subscript";
}  // namespace Baseline

// Letters shown as capitals whatever was typed: all of them, or small capitals.
namespace Caps {
inline constexpr const char* All = "all";
inline constexpr const char* Small = "small";
}  // namespace Caps

// How an underline is drawn.
namespace UnderlineStyle {
inline constexpr const char* Single = "single";
inline constexpr const char* Double = "double";
inline constexpr const char* Thick = "thick";
inline constexpr const char* Dotted = "dotted";
inline constexpr const char* Dashed = "dashed";
inline constexpr const char* DashDot = "dash_dot";
inline constexpr const char* Wave = "wave";
}  // namespace UnderlineStyle

// One styled span of a text object; none inherits the object's style. The last four have
// no object-level counterpart: none draws the plain form.
struct TextRunModel {
  QString text;
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<bool> underline;
  std::optional<QString> color;
  std::optional<int> font_size;
  std::optional<QString> font_family;
  std::optional<QString> baseline;         // a Baseline
  std::optional<QString> caps;             // a Caps
  std::optional<QString> underline_style;  // an UnderlineStyle, drawn where the run is underlined
  std::optional<int> letter_spacing;       // added to 100 for the percentage, as the object's

  bool has_overrides() const;
  auto style_key() const {
    return std::tie(bold, italic, underline, color, font_size, font_family, baseline, caps, underline_style,
                    letter_spacing);
  }
  bool operator==(const TextRunModel&) const = default;
};

// Paragraph alignments; "justify" spreads every line but the last to both edges.
namespace TextAlign {
inline constexpr const char* Left = "left";
inline constexpr const char* Center = "center";
inline constexpr const char* Right = "right";
inline constexpr const char* Justify = "justify";
}  // namespace TextAlign

// A tab stop: where the text after a tab starts (left), ends (right), is centred or lines up
// its decimal point.
struct TabStopModel {
  double position = 0;  // from the paragraph's left edge, design units
  QString align = TextAlign::Left;  // left, center, right or "decimal"
  bool operator==(const TabStopModel&) const = default;
};

// The formatting of one paragraph of a text object; none keeps the object's own (its
// alignment, line height and paragraph spacing) or nothing (the indents, the space before,
// tab stops). Lengths are design units.
struct ParagraphModel {
  std::optional<QString> align;  // a TextAlign
  std::optional<double> indent_left;
  std::optional<double> indent_right;
  std::optional<double> first_line_indent;  // from the left indent; negative hangs
  std::optional<double> space_before;
  std::optional<double> space_after;
  std::optional<int> line_spacing;       // percent of the font's line height
  std::optional<double> line_distance;   // exactly this far from one line to the next
  std::vector<TabStopModel> tabs;        // by position

  bool is_default() const { return *this == ParagraphModel{}; }
  bool operator==(const ParagraphModel&) const = default;
};

// An area of a text object's box that its lines keep clear of (a picture placed over the
// text), in the box's own coordinates.
struct WrapAreaModel {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  bool operator==(const WrapAreaModel&) const = default;
};

struct BaseObjectModel {
  QString id;
  QString name;
  double x = 0;
  double y = 0;
  double width = 100;
  double height = 100;
  double rotation = 0;  // degrees, clockwise about the box's centre; -360 < rotation < 360
  double opacity = 1.0; // stored and preserved, not drawn
  bool visible = true;
  bool locked = false;
  int z_order = 0;
  std::optional<ShadowModel> shadow;
  bool operator==(const BaseObjectModel&) const = default;
};

struct TextObjectModel : BaseObjectModel {
  static constexpr const char* kType = "text";
  QString text = "Text";
  std::vector<TextRunModel> runs;
  QString font_family = "Arial";
  int font_size = 36;
  QString text_align = "left";  // "left" | "center" | "right" (paragraphs may also justify)
  int line_height = 115;
  int text_padding = 0;
  int paragraph_spacing = 0;
  int letter_spacing = 0;
  bool underline = false;
  QString color = "#111111";
  bool bold = false;
  bool italic = false;
  // One entry per paragraph (line of `text`), from the first; paragraphs beyond the list
  // and an empty list keep the object's formatting.
  std::vector<ParagraphModel> paragraphs;
  std::vector<WrapAreaModel> wrap_around;
  bool operator==(const TextObjectModel&) const = default;
};

struct ImageObjectModel : BaseObjectModel {
  static constexpr const char* kType = "image";
  std::optional<QString> asset_id;
  QString scale_mode = "fit";    // "fit" | "fill"
  QString crop_focus = "center"; // center, top, bottom, left, right or a corner
  int crop_offset_x = 0;
  int crop_offset_y = 0;
  int crop_zoom = 100;
  int corner_radius = 0;  // the picture is clipped to a rounded rectangle
  bool operator==(const ImageObjectModel&) const = default;
};

struct ShapeObjectModel : BaseObjectModel {
  static constexpr const char* kType = "shape";
  QString shape_type = ShapeType::Rect;  // a ShapeType
  QString fill = "#DDDDDD";
  QString stroke = "#333333";
  int stroke_width = 1;
  std::optional<GradientModel> gradient;
  int corner_radius = 0;
  QString stroke_style = StrokeStyle::Solid;
  QString path;  // "path" shapes: SVG path data in the unit box
  QString line_direction = LineDirection::Down;
  QString line_start = LineEnd::None;
  QString line_end = LineEnd::None;
  bool operator==(const ShapeObjectModel&) const = default;
};

struct IconObjectModel : BaseObjectModel {
  static constexpr const char* kType = "icon";
  std::optional<QString> asset_id;
  std::optional<QString> color;
  bool preserve_aspect = true;
  bool operator==(const IconObjectModel&) const = default;
};

// The rotation as stored: the same turn within -360 < degrees < 360.
double normalised_rotation(double degrees);
// The page area an object covers: its box turned by its rotation about the box's centre,
// as the smallest upright rectangle holding it.
QRectF rotated_bounds(const BaseObjectModel& object);

// The design object of a layer: exactly one of the four kinds, selected by `type`.
using ObjectModel = std::variant<TextObjectModel, ImageObjectModel, ShapeObjectModel, IconObjectModel>;

inline BaseObjectModel& base_of(ObjectModel& object) {
  return std::visit([](auto& o) -> BaseObjectModel& { return o; }, object);
}
inline const BaseObjectModel& base_of(const ObjectModel& object) {
  return std::visit([](const auto& o) -> const BaseObjectModel& { return o; }, object);
}
inline QString type_of(const ObjectModel& object) {
  return std::visit([](const auto& o) { return QString::fromLatin1(o.kType); }, object);
}

}  // namespace maquetra
