#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <cstdint>
#include <array>
#include <vector>

// Builders of the Publisher streams for tests: Escher records, Quill text streams and
// whole Publisher-shaped compound files.
namespace maquetra::test {

QByteArray escher_record(uint16_t type, const QByteArray& body, uint8_t version = 0, uint16_t instance = 0);
QByteArray escher_container(uint16_t type, const QByteArray& children);
// A BLIP record: a 17-byte identifier and tag, then the picture.
QByteArray blip(uint16_t type, const QByteArray& picture);

// Letters that never contain an image signature.
QByteArray filler(qsizetype size, char seed);
QByteArray encoded_image(const char* format, QColor color, int width = 24);

struct RawChunk {
  QByteArray tag;  // four bytes
  QByteArray data;
  uint16_t entry_size = 24;
  uint16_t index = 0;  // among the chunks of its tag
};
// A "CHNKINK " stream with one directory entry per chunk; `declared` overrides the count.
QByteArray quill_stream(const std::vector<RawChunk>& chunks, int declared = -1);
QByteArray utf16(const QString& text);
// A FONT chunk body: names as UTF-16LE, each followed by a NUL and some style bytes.
QByteArray font_table(const QStringList& names);
// A STRS chunk body for the given story lengths (in characters).
QByteArray story_table(const std::vector<uint32_t>& lengths);
// A SYID chunk body: the story ids in story order.
QByteArray story_ids(const std::vector<uint32_t>& ids);
// A run chunk (FDPC, FDPP) body: each run's end (a character of the TEXT chunk, which
// starts at `text_at` in the stream, exclusive) and its property blocks.
QByteArray run_chunk(qsizetype text_at, const std::vector<std::pair<uint32_t, QByteArray>>& runs);
// A style sheet (the second STSH chunk) body: character and paragraph styles alternating,
// each as its property blocks.
QByteArray style_sheet(const std::vector<QByteArray>& styles);
// A TCD chunk body: the cell ends of a table's story.
QByteArray cell_ends(const std::vector<uint32_t>& ends);
// Where the first chunk's data starts in a quill_stream of `chunks` chunks.
inline qsizetype quill_data_at(int chunks) { return 32 + 24 * chunks; }

// The block encoding of `Contents`: fixed blocks of a u32 value, variable blocks around
// their children, and chunks (a u32 total length, then blocks).
QByteArray value_block(uint8_t id, uint8_t type, uint32_t value);
QByteArray variable_block(uint8_t id, uint8_t type, const QByteArray& children);
QByteArray string_block(uint8_t id, const QString& text);
QByteArray chunk(const QByteArray& blocks);

// A 2002-layout `Contents` stream: the chunks at sequence numbers 0x100, 0x101, ... with
// their record types and parents, behind a directory whose first 0x100 slots are empty.
struct ContentsChunk {
  uint32_t type;
  uint32_t parent;
  QByteArray data;  // a chunk()
};
QByteArray contents_2002(const std::vector<ContentsChunk>& chunks);

// A drawing stream of one drawing whose shapes are (shape type, sequence number, box from
// the page centre in EMU, primary properties).
struct DrawnShape {
  uint16_t shape_type;
  uint32_t sequence;
  std::array<int32_t, 4> box;
  std::vector<std::pair<uint16_t, uint32_t>> properties = {};
  uint32_t flags = 0xA00;  // has an anchor and a shape type; 0x40 and 0x80 flip it
  // Complex properties: their data follows the table.
  std::vector<std::pair<uint16_t, QByteArray>> complex = {};
  // Tertiary properties.
  std::vector<std::pair<uint16_t, uint32_t>> tertiary = {};
};
QByteArray drawing_stream(const std::vector<DrawnShape>& shapes);

struct PubParts {
  QByteArray quill = {};
  QByteArray escher_stm = {};
  QByteArray escher_delay = {};
  QByteArray contents = QByteArray("\xE8\xAC\x2C\x00", 4);
};
QByteArray publisher_file(const PubParts& parts, int sector_shift = 9);

}  // namespace maquetra::test
