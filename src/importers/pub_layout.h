#pragma once

#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "importers/escher.h"
#include "importers/pub_contents.h"

// The page layout of a Publisher file: the page size and, per page, its shapes back to front
// with their boxes, kinds, colours, stories and pictures. Built from `Contents` and, for
// Publisher 2002 and later, the drawing stream that holds positions and colours.
namespace maquetra::pub {

inline constexpr double EMU_PER_INCH = 914400.0;

// A table of the layout: its grid in inches and its cells in the order their text follows
// in the table's story; a cell spans from its first to its last row and column.
struct LayoutTable {
  std::vector<double> column_widths;
  std::vector<double> row_heights;
  std::vector<ContentsCell> cells;
};

struct LayoutShape {
  uint32_t id = 0;
  ShapeKind kind = ShapeKind::Other;
  // Inches from the page's top-left corner; the box before rotation.
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  double rotation = 0;           // degrees clockwise
  std::optional<uint32_t> fill;  // 0xRRGGBB
  std::optional<uint32_t> line;
  double line_width_pt = 0;
  std::optional<uint32_t> story;
  // Linked text: the frames of one chain share a story; only the first has no previous.
  std::optional<uint32_t> previous_frame;
  std::optional<uint32_t> next_frame;
  int chain_position = 0;
  std::optional<uint32_t> picture_offset;  // of the picture record in the delay stream
  uint32_t picture_entry = 0;              // its 1-based picture-store entry
  // A picture the layout carries itself, whole (the older files keep pictures in
  // `Contents`); the picture's number is picture_entry.
  std::optional<escher::EscherImage> stored_picture;
  std::optional<uint32_t> group;           // the id of the group the shape belongs to
  std::array<double, 4> margins{};         // text inset, inches: left, top, right, bottom
  // The drawn outline: a shape type of the drawing records (1 rectangle, 5 triangle, 12
  // star, ...), flipped, with the adjust values it stores; 0 when the file gives none.
  uint16_t outline = 0;
  bool flip_horizontal = false;
  bool flip_vertical = false;
  std::array<std::optional<int32_t>, 8> adjust{};
  int line_dash = 0;  // 0 solid, else a dash pattern
  int arrow_start = 0;  // 0 none, else an arrow head
  int arrow_end = 0;
  // Text: columns side by side (the gap between them in inches), the shapes whose boxes
  // the text keeps clear of, and where the text sits in its box (0 top, 1 middle, 2 bottom).
  int columns = 1;
  double column_gap = 0;
  std::vector<uint32_t> wrapped_around;
  std::array<double, 4> wrap_distance{};  // the room kept around this shape, inches
  int text_anchor = 0;
  std::optional<LayoutTable> table;
  std::optional<uint32_t> border_art;
  // Shapes of files whose records' fills and lines are not known (Publisher 2.0).
  bool look_unknown = false;
  // A text effect (WordArt): its text and font.
  QString effect_text;
  QString effect_font;

  bool continues_chain() const { return previous_frame.has_value() || chain_position > 0; }
};

struct LayoutPage {
  uint32_t id = 0;
  std::optional<uint32_t> master;      // the master page applied to it
  std::optional<uint32_t> background;  // 0xRRGGBB of the page's own background fill
  std::vector<LayoutShape> shapes;     // back to front
};

struct PubLayout {
  ContentsLayout layout = ContentsLayout::Publisher2002;
  double width = 0;  // inches
  double height = 0;
  std::vector<LayoutPage> pages;           // the document's pages in order
  std::map<uint32_t, LayoutPage> masters;  // master pages by id
  std::vector<uint32_t> palette;           // the document colour scheme, 0xRRGGBB
};

// A table's grid in inches.
LayoutTable table_of(const ContentsTable& table);

// The fixed records (Publisher 2.0 to 2000) keep no wrap list, so Publisher's own rule
// holds: a text frame's text keeps clear of the pictures placed over it (later on its page),
// as far as the room pictures keep around them by default.
void wrap_text_around_pictures(PubLayout& layout);

// `bytes` as a picture the pages can show: a Windows metafile or a bitmap, PNG or JPEG
// file; none for anything else.
std::optional<escher::EscherImage> stored_picture(QByteArrayView bytes);
// The picture of a picture record of the fixed records (Publisher 2.0 to 2000), kept in
// `Contents` at `offset`: a u16 marker, two bytes, a u32 size and that many bytes.
std::optional<escher::EscherImage> picture_record_at(QByteArrayView contents, qsizetype offset);

// The layout, or none when `Contents` cannot be read. `drawing` is the drawing stream
// (Escher/EscherStm); files of the 2000 layout keep everything in `Contents`.
std::optional<PubLayout> read_layout(QByteArrayView contents, QByteArrayView drawing);

}  // namespace maquetra::pub
