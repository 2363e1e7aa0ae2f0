/*
 * Turns the bytes of a `Contents` stream into a ContentsDocument, with read_contents choosing one
 * of two readers by the first four bytes. The 2002 reader lists the chunks of the directory, takes
 * the page size and page order from the document chunk, then reads each page, shape and palette
 * chunk at its offset, all against one shared BlockBudget. The 2000 reader turns the trailer into
 * a flat list of records and goes over it several times, because shapes need the finished palette,
 * and pictures and pages need the finished shapes. Both give no document when the page width or
 * height is zero. The colour, line width and table helpers at the end hold no state.
 */
#include "importers/pub_contents.h"

#include <algorithm>
#include <cmath>

#include "importers/little_endian.h"
#include "importers/pub_blocks.h"

namespace maquetra::pub {

namespace {

// 2002 layout
constexpr qsizetype kTrailer2002 = 0x1A;
// The block types the 2002 reader tells apart; a block of another type than the one expected is
// skipped.
constexpr uint8_t kDirectoryType = 0x90;
constexpr uint8_t kRecordType = 0x88;
constexpr uint8_t kEmptySlotType = 0x78;
constexpr uint8_t kListType = 0xA0;
constexpr uint8_t kReferenceType = 0x70;
constexpr uint8_t kLinkType = 0x68;
// Chunk types, as a directory entry states them in its block 0x02.
constexpr uint32_t kDocumentChunk = 0x44;
constexpr uint32_t kPageChunk = 0x43;
constexpr uint32_t kPaletteChunk = 0x5C;
// The top byte that makes a 2002 colour reference a palette index.
constexpr uint32_t kPaletteReference = 0x08;

// 2000 layout
constexpr qsizetype kTrailer2000 = 0x16;
constexpr qsizetype kTrailerEntry2000 = 10;
// A 2000 record begins with its marker, a u16 that tells what the record is.
constexpr uint16_t kDocumentMarker = 0x15;
constexpr uint16_t kPageMarker = 0x14;
constexpr uint16_t kPaletteMarker = 0x47;
constexpr uint16_t kTextMarker = 0x08;
constexpr uint16_t kGroupMarker = 0x0F;
constexpr uint16_t kLineMarker = 0x04;
constexpr uint16_t kTableMarker = 0x0A;
constexpr uint16_t kPictureMarker2000 = 0x21;  // the picture of a picture frame
constexpr qsizetype kPaletteAt2000 = 0xA0;
constexpr int kPaletteSize2000 = 8;
// The most parents followed from a grouped shape up to its page.
constexpr int kMaxNesting = 64;

// One directory entry. `id` is not stored in the entry: it is the entry's place in the directory,
// and parents, page lists and table cells refer to chunks by it.
struct ChunkRef {
  uint32_t id = 0;
  uint32_t type = 0;
  uint32_t offset = 0;
  uint32_t parent = 0;
};

// Reads the chunk list from the directory, whose offset is kept at kTrailer2002. Returns an empty
// list when that offset does not fit, which read_2002 then treats as a missing document chunk.
std::vector<ChunkRef> read_directory_2002(QByteArrayView data, BlockBudget& budget) {
  std::vector<ChunkRef> chunks;
  if (!le::fits(data, kTrailer2002, 4)) return chunks;
  for (const Block& top : chunk_blocks(data, le::u32(data, kTrailer2002), budget)) {
    if (top.type != kDirectoryType) continue;
    uint32_t sequence = 0;
    for (const Block& entry : children(data, top, budget)) {
      if (static_cast<int>(chunks.size()) >= MAX_CHUNKS) break;
      // The number is used up before any test, so skipped entries still count. With a record, an
      // empty slot and a record, the ids are 0 and 2; counting only kept records would break the
      // references of all later ones.
      const uint32_t id = sequence++;
      if (entry.type != kRecordType) continue;
      const std::vector<Block> fields = children(data, entry, budget);
      const Block* type = find_block(fields, 0x02);
      const Block* offset = find_block(fields, 0x04);
      // Without a type or an offset the chunk cannot be read. A missing parent is tolerated and
      // becomes 0.
      if (type == nullptr || offset == nullptr) continue;
      const Block* parent = find_block(fields, 0x05);
      chunks.push_back({id, type->value, offset->value, parent != nullptr ? parent->value : 0});
    }
    // Only the first directory block counts, since the ids of a second one would start again at 0.
    break;
  }
  return chunks;
}

// The references (0x70 or 0x68 blocks) of a list.
std::vector<uint32_t> reference_list(QByteArrayView data, const Block* list, BlockBudget& budget) {
  std::vector<uint32_t> ids;
  // Null is accepted, so callers can pass the result of find_block on unchecked; a missing list
  // and an empty one both give no ids.
  if (list == nullptr || list->type != kListType) return ids;
  for (const Block& item : children(data, *list, budget)) {
    if (item.type == kReferenceType || item.type == kLinkType) ids.push_back(item.value);
  }
  return ids;
}

// Only tables and groups can be told from the chunk type; the rest stay Other.
ShapeKind first_guess_2002(uint32_t chunk_type) {
  switch (chunk_type) {
    case 0x10:
      return ShapeKind::Table;
    case 0x30:
    case 0x31:
      return ShapeKind::Group;
    default:
      return ShapeKind::Other;
  }
}

// Decides which chunks become shapes. Types 0x01 and 0x20 pass here although first_guess_2002
// makes them Other.
bool is_shape_chunk_2002(uint32_t type) {
  return type == 0x01 || type == 0x10 || type == 0x20 || type == 0x30 || type == 0x31;
}

// The sizes of a table's row and column list (block 0x6D): a record per column, then one
// per row, each with the size as its block 0x02.
void read_grid_2002(QByteArrayView data, const Block& list, uint32_t columns, ContentsTable& table,
                    BlockBudget& budget) {
  // The records carry no mark of their own, so the column count splits them: with 2 columns and 5
  // records, the first 2 give widths and the other 3 give heights.
  for (const Block& entry : children(data, list, budget)) {
    if (entry.type != kRecordType) continue;
    const std::vector<Block> fields = children(data, entry, budget);
    const Block* size = find_block(fields, 0x02);
    // A record without a size still adds a 0, or the following sizes would move to the wrong
    // column or row.
    const uint32_t value = size != nullptr ? size->value : 0;
    if (table.column_widths.size() < columns) {
      table.column_widths.push_back(value);
    } else {
      table.row_heights.push_back(value);
    }
  }
}

// The cells chunk of a table (type 0x63): a list of records, each with its first and last
// row (blocks 1, 2) and column (blocks 3, 4); a missing block is 0.
std::vector<ContentsCell> read_cells_2002(QByteArrayView data, uint32_t offset, BlockBudget& budget) {
  std::vector<ContentsCell> cells;
  for (const Block& list : chunk_blocks(data, offset, budget)) {
    if (list.id != 0x02 || list.type != kListType) continue;
    for (const Block& entry : children(data, list, budget)) {
      if (entry.type != kRecordType) continue;
      const std::vector<Block> fields = children(data, entry, budget);
      // Looks up a field of the current record and reads a missing one as 0, so a record without
      // any fields is the cell at row 0, column 0.
      const auto field = [&fields](uint8_t id) {
        const Block* block = find_block(fields, id);
        return block != nullptr ? block->value : 0u;
      };
      cells.push_back({field(0x01), field(0x02), field(0x03), field(0x04)});
    }
  }
  return cells;
}

// Reads one shape chunk. `offsets` maps chunk ids to offsets and must cover the whole directory,
// because a table names its cells chunk by id.
ContentsShape read_shape_2002(QByteArrayView data, const ChunkRef& chunk, const std::map<uint32_t, uint32_t>& offsets,
                              BlockBudget& budget) {
  ContentsShape shape;
  shape.id = chunk.id;
  shape.parent = chunk.parent;
  shape.chunk_type = chunk.type;
  shape.kind = first_guess_2002(chunk.type);
  const std::vector<Block> blocks = chunk_blocks(data, chunk.offset, budget);
  if (shape.kind == ShapeKind::Table) {
    const Block* columns = find_block(blocks, 0x67);
    const Block* grid = find_block(blocks, 0x6D);
    // Both the column count and the grid list are needed, since the list cannot be split without
    // the count. If either is missing the shape stays a Table by kind but has no `table`.
    if (columns != nullptr && grid != nullptr) {
      ContentsTable table;
      read_grid_2002(data, *grid, columns->value, table, budget);
      if (const Block* cells = find_block(blocks, 0x6B); cells != nullptr) {
        // An id that is not in the directory leaves the table with its grid and no cells.
        if (const auto at = offsets.find(cells->value); at != offsets.end())
          table.cells = read_cells_2002(data, at->second, budget);
      }
      shape.table = std::move(table);
    }
  }
  // Blocks are taken in stream order, so when an id is repeated the last one wins, unlike
  // find_block, which returns the first.
  for (const Block& block : blocks) {
    switch (block.id) {
      case 0x09:
        shape.border_art = block.value;
        break;
      case 0x35:
        // Limited before the cast, so a value above 2 counts as bottom and cannot turn negative.
        shape.text_anchor = static_cast<int>(std::min<uint32_t>(block.value, 2));
        break;
      case 0x47:
        shape.wrapped_around = reference_list(data, &block, budget);
        break;
      case 0x27:
        shape.story = block.value;
        break;
      case 0x28:
        // The cap keeps a damaged value a positive int: 0xFFFFFFFF becomes 1048576 and not -1.
        shape.chain_position = static_cast<int>(std::min<uint32_t>(block.value, 1 << 20));
        break;
      case 0x36:
        shape.previous_frame = block.value;
        break;
      case 0x37:
        shape.next_frame = block.value;
        break;
      default:
        break;
    }
  }
  return shape;
}

// Reads a page chunk: its shape list, whether it is a master, the master applied to it and its
// background shape.
ContentsPage read_page_2002(QByteArrayView data, const ChunkRef& chunk, BlockBudget& budget) {
  ContentsPage page;
  page.id = chunk.id;
  const std::vector<Block> blocks = chunk_blocks(data, chunk.offset, budget);
  page.shapes = reference_list(data, find_block(blocks, 0x02), budget);
  // What marks a master is a name that is not empty; a name block with an empty string leaves an
  // ordinary page.
  if (const Block* name = find_block(blocks, 0x0E)) page.master = !block_string(data, *name).isEmpty();
  // The block has to be a link (type 0x68); the same id with another type is not taken as a
  // master's id.
  if (const Block* master = find_block(blocks, 0x0D); master != nullptr && master->type == 0x68)
    page.applied_master = master->value;
  // 0 stands for no background, so it is left unset rather than stored as shape 0.
  if (const Block* background = find_block(blocks, 0x0A); background != nullptr && background->value != 0)
    page.background = background->value;
  return page;
}

// Reads the palette, which colour references address by position. Each empty slot and each record
// without a colour therefore adds a 0: a colour, an empty slot and a colour give three entries,
// and index 2 still finds the last one.
std::vector<uint32_t> read_palette_2002(QByteArrayView data, const ChunkRef& chunk, BlockBudget& budget) {
  std::vector<uint32_t> palette;
  for (const Block& list : chunk_blocks(data, chunk.offset, budget)) {
    if (list.type != kListType) continue;
    for (const Block& entry : children(data, list, budget)) {
      if (entry.type == kEmptySlotType) {
        palette.push_back(0);
      } else if (entry.type == kRecordType) {
        const std::vector<Block> fields = children(data, entry, budget);
        const Block* colour = find_block(fields, 0x01);
        palette.push_back(colour != nullptr ? bgr_to_rgb(colour->value) : 0);
      }
    }
  }
  return palette;
}

// Reads the block tree layout. Fails only when there is no document chunk or no page size; other
// parts that do not read are left empty.
std::optional<ContentsDocument> read_2002(QByteArrayView data) {
  // One budget for the whole document: chunks that point at the same data again and again use it
  // up together, after which the walks return no further blocks.
  BlockBudget budget(MAX_BLOCKS);
  ContentsDocument document;
  document.layout = ContentsLayout::Publisher2002;
  const std::vector<ChunkRef> chunks = read_directory_2002(data, budget);
  const auto doc = std::find_if(chunks.begin(), chunks.end(),
                                [](const ChunkRef& chunk) { return chunk.type == kDocumentChunk; });
  if (doc == chunks.end()) return std::nullopt;
  const std::vector<Block> doc_blocks = chunk_blocks(data, doc->offset, budget);
  if (const Block* size = find_block(doc_blocks, 0x12); size != nullptr && size->type == kRecordType) {
    const std::vector<Block> fields = children(data, *size, budget);
    if (const Block* width = find_block(fields, 0x01)) document.page_width = width->value;
    if (const Block* height = find_block(fields, 0x02)) document.page_height = height->value;
  }
  if (document.page_width == 0 || document.page_height == 0) return std::nullopt;
  std::vector<uint32_t> order;
  if (const Block* list = find_block(doc_blocks, 0x02); list != nullptr && list->type == kListType) {
    for (const Block& item : children(data, *list, budget)) {
      // Other items of the list are passed over; only references with block id 0 name a page in
      // the order.
      if (item.id == 0 && item.type == kReferenceType) order.push_back(item.value);
    }
  }
  std::map<uint32_t, ContentsPage> pages;
  std::map<uint32_t, uint32_t> offsets;
  // Filled before any shape is read, because a table may come earlier in the directory than its
  // cells chunk.
  for (const ChunkRef& chunk : chunks) offsets.emplace(chunk.id, chunk.offset);
  for (const ChunkRef& chunk : chunks) {
    if (chunk.type == kPageChunk) {
      pages.emplace(chunk.id, read_page_2002(data, chunk, budget));
    } else if (is_shape_chunk_2002(chunk.type)) {
      document.shapes.emplace(chunk.id, read_shape_2002(data, chunk, offsets, budget));
    } else if (chunk.type == kPaletteChunk && document.palette.empty()) {
      document.palette = read_palette_2002(data, chunk, budget);
    }
  }
  // Keeps the ids that are really pages, each once, in the order of the list. For the order 5, 9,
  // 5 and the pages 5 and 7 this gives 5 alone: page 7 is left out because it is not listed.
  std::vector<uint32_t> listed;
  for (const uint32_t id : order) {
    if (pages.count(id) != 0 && std::find(listed.begin(), listed.end(), id) == listed.end())
      listed.push_back(id);
  }
  // Without a usable order list every page is taken, by rising id.
  if (listed.empty()) {
    for (const auto& [id, page] : pages) listed.push_back(id);
  }
  // at() finds each id, because both ways of filling `listed` take only keys of `pages`.
  for (const uint32_t id : listed) document.pages.push_back(pages.at(id));
  return document;
}

ShapeKind kind_2000(uint16_t marker) {
  switch (marker) {
    case 0x02:
      return ShapeKind::PictureFrame;
    case kLineMarker:
      return ShapeKind::Line;
    case 0x05:
      return ShapeKind::Rectangle;
    case 0x07:
      return ShapeKind::Ellipse;
    case kTextMarker:
      return ShapeKind::TextFrame;
    case 0x0A:
      return ShapeKind::Table;
    case kGroupMarker:
      return ShapeKind::Group;
    default:
      return ShapeKind::Other;
  }
}

// Wider than the cases of kind_2000: markers 0x00 and 0x06 are shapes too, and get the kind Other.
bool is_shape_marker_2000(uint16_t marker) {
  return marker == 0x00 || marker == 0x02 || (marker >= 0x04 && marker <= 0x08) || marker == 0x0A ||
         marker == kGroupMarker;
}

// A 2000 table: the columns (u16 at +0x50) and rows (+0x56), its story (+0x66), the
// number of grid entries (+0x74) and from +0x7E one 8-byte entry per column, then per row:
// the running end and the size, EMU. Its cells follow the grid row by row.
std::optional<ContentsTable> read_table_2000(QByteArrayView data, qsizetype at, std::optional<uint32_t>& story) {
  // In member order: columns, rows, entry count, first entry, entry size, and the size's place in
  // an entry. The 4 skips the running end and takes the second u32.
  constexpr FixedTableFields kFields{0x50, 0x56, 0x74, 0x7E, 8, 4};
  std::optional<ContentsTable> table = read_fixed_table(data, at, kFields);
  // Needs no check of its own: a table was read, so 0x7E bytes from `at` are known to fit, and
  // this u16 ends at 0x68. When the grid fails, `story` is left as it was.
  if (table) story = le::u16(data, at + 0x66);
  return table;
}

// One trailer entry whose offset lies within the data. The marker comes from the record itself,
// not from the trailer.
struct Entry2000 {
  uint32_t id;
  uint32_t parent;
  uint32_t offset;
  uint16_t marker;
};

// Reads one fixed record. Each group of fields has its own bounds check, so a record cut short
// keeps what fits and leaves the rest at its defaults. `palette` must be complete by now.
ContentsShape read_shape_2000(QByteArrayView data, const Entry2000& entry,
                              const std::vector<uint32_t>& palette) {
  ContentsShape shape;
  shape.id = entry.id;
  shape.parent = entry.parent;
  shape.chunk_type = entry.marker;
  shape.kind = kind_2000(entry.marker);
  const qsizetype at = entry.offset;
  if (le::fits(data, at + 0x06, 16)) {
    shape.anchor = Anchor{
        static_cast<int32_t>(le::u32(data, at + 0x06)), static_cast<int32_t>(le::u32(data, at + 0x0A)),
        static_cast<int32_t>(le::u32(data, at + 0x0E)), static_cast<int32_t>(le::u32(data, at + 0x12))};
  }
  // The angle is stored in tenths of a degree, counter to the direction of `rotation`: 900 gives
  // 360 - 90 + 360 = 630, and modulo 360 that is 270 degrees clockwise. Groups and lines keep 0.
  if (le::fits(data, at + 0x04, 2) && shape.kind != ShapeKind::Group && shape.kind != ShapeKind::Line) {
    const uint16_t counter = le::u16(data, at + 0x04);
    if (counter != 0) shape.rotation = std::fmod(360.0 - counter / 10.0 + 360.0, 360.0);
  }
  // Picture frames and groups get neither fill nor line from their record.
  if (shape.kind != ShapeKind::PictureFrame && shape.kind != ShapeKind::Group) {
    constexpr uint8_t kSolidFill = 2;
    if (le::fits(data, at + 0x2A, 1) && static_cast<uint8_t>(data[at + 0x2A]) == kSolidFill)
      shape.fill_rgb = colour_2000(le::u32(data, at + 0x22), palette);
    // Five bytes cover the width code at 0x2C and the u32 colour right after it. A width of 0
    // means no line, so its colour is not read.
    if (le::fits(data, at + 0x2C, 5)) {
      shape.line_width_pt = line_width_2000(static_cast<uint8_t>(data[at + 0x2C]));
      if (shape.line_width_pt > 0) shape.line_rgb = colour_2000(le::u32(data, at + 0x2D), palette);
    }
  }
  // 0x16 bytes from 0x58 reach up to 0x6E, the end of the last field read here, the next frame at
  // 0x6C.
  if (entry.marker == kTextMarker && le::fits(data, at + 0x58, 0x16)) {
    shape.story = le::u16(data, at + 0x58);
    // Linked frames: the place in the chain, the previous and the next frame (0: none).
    shape.chain_position = le::u16(data, at + 0x5C);
    if (const uint16_t previous = le::u16(data, at + 0x6A); previous != 0) shape.previous_frame = previous;
    if (const uint16_t next = le::u16(data, at + 0x6C); next != 0) shape.next_frame = next;
  }
  // A table's story has its own place in the record, so read_table_2000 sets `shape.story` through
  // the reference.
  if (entry.marker == kTableMarker) shape.table = read_table_2000(data, at, shape.story);
  return shape;
}

// Reads the fixed record layout. The trailer is a u16 count followed by 10-byte entries, which
// hold the id at 2, the parent at 4 and the record's offset at 6.
std::optional<ContentsDocument> read_2000(QByteArrayView data) {
  if (!le::fits(data, kTrailer2000, 4)) return std::nullopt;
  const qsizetype trailer = le::u32(data, kTrailer2000);
  if (!le::fits(data, trailer, 2)) return std::nullopt;
  const int count = std::min<int>(le::u16(data, trailer), MAX_CHUNKS);
  std::vector<Entry2000> entries;
  for (int i = 0; i < count; ++i) {
    const qsizetype at = trailer + 2 + i * kTrailerEntry2000;
    // Later entries lie further on, so none of them can fit either.
    if (!le::fits(data, at, kTrailerEntry2000)) break;
    const uint32_t offset = le::u32(data, at + 6);
    // A bad offset costs only this entry; the ones after it may still be good.
    if (!le::fits(data, offset, 2)) continue;
    entries.push_back({le::u16(data, at + 2), le::u16(data, at + 4), offset, le::u16(data, offset)});
  }
  ContentsDocument document;
  document.layout = ContentsLayout::Publisher2000;
  std::map<uint32_t, ContentsPage> pages;
  // First pass: page size, pages and palette, which the passes below rely on wherever their
  // records stand in the trailer.
  for (const Entry2000& entry : entries) {
    // The size comes from the first document record that states a width; later ones are ignored.
    if (entry.marker == kDocumentMarker && document.page_width == 0 &&
        le::fits(data, entry.offset + 0x14, 8)) {
      document.page_width = le::u32(data, entry.offset + 0x14);
      document.page_height = le::u32(data, entry.offset + 0x18);
    } else if (entry.marker == kPageMarker) {
      pages[entry.id].id = entry.id;
    } else if (entry.marker == kPaletteMarker && document.palette.empty() &&
               le::fits(data, entry.offset + kPaletteAt2000, 4 * kPaletteSize2000)) {
      // The palette being built cannot refer to itself, so an empty one is passed. An entry that
      // does not resolve becomes 0, which keeps the eight positions intact.
      for (int i = 0; i < kPaletteSize2000; ++i)
        document.palette.push_back(
            colour_2000(le::u32(data, entry.offset + kPaletteAt2000 + 4 * i), {}).value_or(0));
    }
  }
  if (document.page_width == 0 || document.page_height == 0) return std::nullopt;
  // Second pass, now that all palette colours are known. When an id occurs twice, emplace keeps
  // the first shape.
  for (const Entry2000& entry : entries) {
    if (is_shape_marker_2000(entry.marker))
      document.shapes.emplace(entry.id, read_shape_2000(data, entry, document.palette));
  }
  // A picture frame's picture is a record of its own whose parent is the frame.
  for (const Entry2000& entry : entries) {
    if (entry.marker != kPictureMarker2000) continue;
    const auto frame = document.shapes.find(entry.parent);
    // Only the first picture found for a frame is kept.
    if (frame != document.shapes.end() && frame->second.kind == ShapeKind::PictureFrame && !frame->second.picture_record)
      frame->second.picture_record = entry.offset;
  }
  // A shape lies on the page its parents lead to; group members follow their group.
  for (const Entry2000& entry : entries) {
    if (!is_shape_marker_2000(entry.marker)) continue;
    uint32_t parent = entry.parent;
    // For a shape in group 9 on page 3 the walk goes from 9, which is no page, to its parent 3.
    // The step limit ends it when damaged parents form a circle.
    for (int step = 0; step < kMaxNesting && pages.count(parent) == 0; ++step) {
      const auto up = document.shapes.find(parent);
      if (up == document.shapes.end()) break;
      parent = up->second.parent;
    }
    // Group members are listed on the page next to their group, in trailer order. A shape whose
    // parents lead to no page stays in `shapes` but is on no page's list.
    if (const auto page = pages.find(parent); page != pages.end()) page->second.shapes.push_back(entry.id);
  }
  // The pages come out by rising id, as the map keeps them.
  for (auto& [id, page] : pages) document.pages.push_back(std::move(page));
  return document;
}

}  // namespace

// The fixed 56-colour table of the 2000 layout, 0xRRGGBB.
constexpr std::array<uint32_t, 56> kFixedColours2000 = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF, 0xFF00FF, 0x808080, 0xC0C0C0,
    0x800000, 0x008000, 0x000080, 0x808000, 0x008080, 0x800080, 0xFF9933, 0x330033, 0x000099, 0x009900,
    0x999900, 0xCC6600, 0x990000, 0xCC99CC, 0x6666FF, 0x66FF66, 0xFFFF99, 0xFFCC99, 0xFF6666, 0xFF9900,
    0x0066FF, 0xFFCC00, 0x990033, 0x663300, 0x424242, 0xFF9966, 0x993300, 0xFF6600, 0x333300, 0x99CC00,
    0xFFFF99, 0x003300, 0x339966, 0xCCFFCC, 0x003366, 0x33CCCC, 0xCCFFFF, 0x3366FF, 0x00CCFF, 0x99CCFF,
    0x333399, 0x666699, 0x993366, 0xCC99FF, 0x333333, 0x969696};

// A 2000-layout colour reference, resolved to 0xRRGGBB.
std::optional<uint32_t> colour_2000(uint32_t reference, const std::vector<uint32_t>& palette) {
  // Three examples: 0xC0000002 is entry 2 of the palette, 0x900000FF is the BGR value of red and
  // gives 0xFF0000, and 0x80000004 is entry 4 of the fixed table, 0x0000FF.
  const uint32_t kind = reference >> 24;
  const uint32_t low = reference & 0xFF;
  if (kind == 0xC0 || kind == 0xE0) {
    if (low < palette.size()) return palette[low];
    return std::nullopt;
  }
  if (kind == 0x90 || kind == 0x20) return bgr_to_rgb(reference & 0xFFFFFF);
  if (kind == 0x00 || kind == 0x80) {
    // An index of 56 or more falls through to no colour, as does an unknown top byte.
    if (low < kFixedColours2000.size()) return kFixedColours2000[low];
  }
  return std::nullopt;
}

// Decodes a width code; the caller draws no line for a result of 0, which code 0 gives as well as
// 0x81.
double line_width_2000(uint8_t code) {
  constexpr uint8_t kNone = 0x81;
  if (code == kNone) return 0;
  if (code > kNone) {
    const int c = code - kNone;
    // Each group of three codes covers the quarter steps between whole points: 0x82 gives 0.5,
    // 0x83 gives 0.75, 0x84 gives 1.25 and 0x85 gives 1.5.
    return ((c / 3) * 4 + (c % 3) + 1) / 4.0;
  }
  return code;  // code × 4 quarter-points
}

std::optional<ContentsTable> read_fixed_table(QByteArrayView data, qsizetype at, const FixedTableFields& fields) {
  // Covers the three counts read next, provided that `fields` places them before `grid_at`.
  if (!le::fits(data, at, fields.grid_at)) return std::nullopt;
  const uint32_t columns = le::u16(data, at + fields.columns_at);
  const uint32_t rows = le::u16(data, at + fields.rows_at);
  const uint32_t entries = le::u16(data, at + fields.entries_at);
  // The stored entry count has to agree with the sides: 3 columns and 2 rows need exactly 5
  // entries, 40 bytes at 8 bytes each. The limit on the sides also bounds the cells built below,
  // at most 1024 × 1024.
  if (columns == 0 || rows == 0 || columns > MAX_TABLE_SIDE || rows > MAX_TABLE_SIDE || entries != columns + rows ||
      !le::fits(data, at + fields.grid_at, fields.entry_size * qsizetype{entries}))
    return std::nullopt;
  ContentsTable table;
  for (uint32_t i = 0; i < entries; ++i) {
    // With the 2000 layout's offsets, the size of entry 1 lies at 0x7E + 8 + 4 = 0x8A from the
    // record's start.
    const uint32_t size = le::u32(data, at + fields.grid_at + fields.entry_size * qsizetype{i} + fields.size_at);
    (i < columns ? table.column_widths : table.row_heights).push_back(size);
  }
  // Each cell covers a single row and column here, and the row-by-row order is the one their texts
  // follow in the story.
  for (uint32_t row = 0; row < rows; ++row) {
    for (uint32_t column = 0; column < columns; ++column) table.cells.push_back({row, row, column, column});
  }
  return table;
}

// Swaps the outer bytes and drops the top one: 0x00112233 becomes 0x332211. Applied twice it gives
// the first value back.
uint32_t bgr_to_rgb(uint32_t bgr) { return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF); }

// Returns a pointer into `pages`, good only until that vector changes, or null for an unknown id.
const ContentsPage* ContentsDocument::page(uint32_t id) const {
  for (const ContentsPage& candidate : pages) {
    if (candidate.id == id) return &candidate;
  }
  return nullptr;
}

// 0x08000002 gives palette entry 2, or no colour if the palette is shorter. With any other top
// byte the low three bytes are the colour, so 0x000000FF gives 0xFF0000.
std::optional<uint32_t> resolve_colour(uint32_t reference, const std::vector<uint32_t>& palette) {
  if ((reference >> 24) == kPaletteReference) {
    const uint32_t index = reference & 0xFFFFFF;
    if (index < palette.size()) return palette[index];
    return std::nullopt;
  }
  return bgr_to_rgb(reference & 0xFFFFFF);
}

std::optional<ContentsDocument> read_contents(QByteArrayView data) {
  if (data.startsWith(CONTENTS_MAGIC_2002)) return read_2002(data);
  if (data.startsWith(CONTENTS_MAGIC_2000)) return read_2000(data);
  return std::nullopt;
}

}  // namespace maquetra::pub
