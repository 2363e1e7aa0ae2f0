#pragma once

#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// The `Contents` stream of Publisher files: the document's page size, its pages (masters
// told apart) and the shape records of every page. Two layouts exist: the block trees of
// Publisher 2002 and later, and the fixed records of Publisher 2000. Every offset and length
// is checked against its parent; damaged data ends the part it is in, never the process.
namespace maquetra::pub {

inline constexpr QByteArrayView CONTENTS_MAGIC_2002 = QByteArrayView("\xE8\xAC\x2C\x00", 4);
inline constexpr QByteArrayView CONTENTS_MAGIC_2000 = QByteArrayView("\xE8\xAC\x22\x00", 4);
// The most blocks one walk of the stream may visit, over all chunks.
inline constexpr int MAX_BLOCKS = 400000;
// The most chunks (2002 directory entries, 2000 trailer entries) read.
inline constexpr int MAX_CHUNKS = 65536;

enum class ContentsLayout { Publisher2002, Publisher2000 };

enum class ShapeKind { TextFrame, PictureFrame, Table, Rectangle, Ellipse, Line, Group, Other };

// Four signed EMU values measured from the page centre: left, top, right, bottom.
using Anchor = std::array<int32_t, 4>;

// A table's grid: column widths and row heights in EMU, and its cells in the order their
// text follows in the table's story. A cell spans from its first to its last row and
// column, inclusive.
struct ContentsCell {
  uint32_t first_row = 0;
  uint32_t last_row = 0;
  uint32_t first_column = 0;
  uint32_t last_column = 0;
};

struct ContentsTable {
  std::vector<uint32_t> column_widths;
  std::vector<uint32_t> row_heights;
  std::vector<ContentsCell> cells;
};

// A shape record. The 2002 layout keeps position, fill and line in the drawing stream;
// there only identity, story, chain, wrap and table come from here, and `kind` is a first
// guess.
struct ContentsShape {
  uint32_t id = 0;  // the sequence number other records refer to
  uint32_t parent = 0;
  uint32_t chunk_type = 0;
  ShapeKind kind = ShapeKind::Other;
  std::optional<uint32_t> story;
  std::optional<uint32_t> previous_frame;
  std::optional<uint32_t> next_frame;
  int chain_position = 0;  // 0 for the first frame of a chain
  // The shapes whose boxes this frame's text keeps clear of.
  std::vector<uint32_t> wrapped_around;
  int text_anchor = 0;  // 0 top, 1 middle, 2 bottom
  std::optional<uint32_t> border_art;  // the border art drawn around the frame
  std::optional<ContentsTable> table;
  // 2000 layout only:
  std::optional<Anchor> anchor;
  double rotation = 0;               // degrees clockwise
  std::optional<uint32_t> fill_rgb;  // 0xRRGGBB
  std::optional<uint32_t> line_rgb;
  double line_width_pt = 0;
  std::optional<uint32_t> picture_record;  // picture frames: the offset of their picture's record
};

struct ContentsPage {
  uint32_t id = 0;
  bool master = false;
  std::optional<uint32_t> applied_master;
  std::optional<uint32_t> background;  // the shape that fills the page
  std::vector<uint32_t> shapes;  // top-level shape ids (2000: in drawing order)
};

struct ContentsDocument {
  ContentsLayout layout = ContentsLayout::Publisher2002;
  uint32_t page_width = 0;  // EMU
  uint32_t page_height = 0;
  // Every page the order list names, masters and trailing special pages included.
  std::vector<ContentsPage> pages;
  std::map<uint32_t, ContentsShape> shapes;
  std::vector<uint32_t> palette;  // 0xRRGGBB, the document colour scheme

  const ContentsPage* page(uint32_t id) const;
};

// The document of a `Contents` stream, or none when the stream has no known layout or its
// directory, document record or page size cannot be read.
std::optional<ContentsDocument> read_contents(QByteArrayView data);

// 0x00BBGGRR -> 0xRRGGBB
uint32_t bgr_to_rgb(uint32_t bgr);

// The most rows or columns a table of the fixed records may have.
inline constexpr uint32_t MAX_TABLE_SIDE = 1024;

// Where a table record of the fixed records keeps its grid, from the record's start: u16
// columns, rows and grid entries (one per column, then one per row), the first entry, the
// size of an entry and where in it the column's or row's size (u32 EMU) is.
struct FixedTableFields {
  qsizetype columns_at = 0;
  qsizetype rows_at = 0;
  qsizetype entries_at = 0;
  qsizetype grid_at = 0;
  qsizetype entry_size = 0;
  qsizetype size_at = 0;
};
// The grid of the table record at `at`, its cells row by row; none when the grid does not
// read (no rows or columns, more than MAX_TABLE_SIDE, entries that do not add up or fit).
std::optional<ContentsTable> read_fixed_table(QByteArrayView data, qsizetype at, const FixedTableFields& fields);
// Resolves a colour reference of the 2002 layout and of the text stream: an index into the
// document palette (top byte 0x08) or 0x00BBGGRR.
std::optional<uint32_t> resolve_colour(uint32_t reference, const std::vector<uint32_t>& palette);
// Resolves a colour reference of the fixed records (Publisher 2.0 to 2000): by the top byte
// an index into the user palette (0xC0, 0xE0), 0x00BBGGRR (0x90, 0x20) or an index into the
// fixed 56-colour table (0x00, 0x80).
std::optional<uint32_t> colour_2000(uint32_t reference, const std::vector<uint32_t>& palette);
// A line width code of the fixed records in points: 0x81 none; above it fractions of a point
// in steps; below it whole points.
double line_width_2000(uint8_t code);

}  // namespace maquetra::pub
