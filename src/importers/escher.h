#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// The drawing records of Office files (OfficeArt, "Escher"): a nested type-length-value
// tree. Everything here reads defensively and never throws on damaged data: a record that
// does not fit ends the walk of its range, and what came before it is still produced.
namespace maquetra::escher {

inline constexpr uint16_t DGG_CONTAINER = 0xF000;
inline constexpr uint16_t BSTORE_CONTAINER = 0xF001;
inline constexpr uint16_t DG_CONTAINER = 0xF002;
inline constexpr uint16_t SPGR_CONTAINER = 0xF003;
inline constexpr uint16_t SP_CONTAINER = 0xF004;
inline constexpr uint16_t BSE = 0xF007;
inline constexpr uint16_t SP = 0xF00A;
inline constexpr uint16_t CHILD_ANCHOR = 0xF00F;
inline constexpr uint16_t CLIENT_ANCHOR = 0xF010;
inline constexpr uint16_t SPGR = 0xF009;
inline constexpr uint16_t OPT = 0xF00B;
inline constexpr uint16_t CLIENT_DATA = 0xF011;
inline constexpr uint16_t TERTIARY_OPT = 0xF122;
// The deepest nesting of shape groups followed in a drawing.
inline constexpr int MAX_GROUP_DEPTH = 32;

inline constexpr uint8_t CONTAINER_VERSION = 0xF;
inline constexpr qsizetype HEADER_SIZE = 8;
// The most records one range of a walk produces (the records inside a container's body
// count against the container's own range).
inline constexpr int MAX_RECORDS = 200000;

struct BlipType {
  uint16_t record_type;
  const char* extension;
};
// The picture (BLIP) record types and the extension of each.
inline constexpr std::array<BlipType, 8> BLIP_TYPES = {{{0xF01A, "emf"},
                                                        {0xF01B, "wmf"},
                                                        {0xF01C, "pict"},
                                                        {0xF01D, "jpg"},
                                                        {0xF01E, "png"},
                                                        {0xF01F, "dib"},
                                                        {0xF029, "tiff"},
                                                        {0xF02A, "jpg"}}};

struct ImageMagic {
  QByteArrayView signature;
  const char* extension;
};
// Image file signatures, in the order that breaks ties.
inline const std::array<ImageMagic, 6> IMAGE_MAGIC = {{{"\x89PNG\r\n\x1a\n", "png"},
                                                       {"\xFF\xD8\xFF", "jpg"},
                                                       {"GIF8", "gif"},
                                                       {"BM", "bmp"},
                                                       {QByteArrayView("II*\0", 4), "tiff"},
                                                       {QByteArrayView("MM\0*", 4), "tiff"}}};

// The extension of a BLIP record type, or none for any other type.
const char* blip_extension(uint16_t record_type);
// Whether pictures of this extension are metafiles, which no image decoder here opens.
bool is_metafile_extension(const QString& extension);

struct EscherRecord {
  uint16_t record_type = 0;
  uint16_t instance = 0;  // 12 bits
  uint8_t version = 0;    // 4 bits
  qsizetype offset = 0;   // of the header in the buffer
  uint32_t length = 0;    // of the body
  qsizetype body_offset = 0;

  bool is_container() const { return version == CONTAINER_VERSION; }
  // The body's bytes, cut at the buffer's end.
  QByteArrayView body(QByteArrayView buffer) const;
  // "F01E inst=0x6E0 len=40357 @0"
  QString debug_text() const;
};

struct WalkedRecord {
  int depth = 0;
  EscherRecord record;
};

// Produces the records of a byte range one at a time, in file order, each container
// followed at once by its contents one level deeper. The walk keeps its own stack of
// open ranges, so no nesting depth can exhaust the call stack.
class RecordWalker {
 public:
  RecordWalker(QByteArrayView buffer, qsizetype start = 0, std::optional<qsizetype> end = std::nullopt,
               int depth = 0);
  // The next record, or none when the walk is over.
  std::optional<WalkedRecord> next();

 private:
  struct Range {
    qsizetype cursor;
    qsizetype end;
    int produced;
    int depth;
  };
  QByteArrayView buffer_;
  std::vector<Range> open_;
};

std::vector<WalkedRecord> walk(QByteArrayView buffer, qsizetype start = 0,
                               std::optional<qsizetype> end = std::nullopt, int depth = 0);
// Every record of the type at any depth, in walk order.
std::vector<EscherRecord> find_records(QByteArrayView buffer, uint16_t record_type);

// A recovered picture: `size` bytes from `offset` of `source`, the buffer it was found in
// (shared, not copied: many pictures of one buffer cost no more memory than the buffer).
struct EscherImage {
  QByteArray source;
  qsizetype offset = 0;
  qsizetype size = 0;
  QString extension;

  QByteArrayView payload() const { return QByteArrayView(source).sliced(offset, size); }
};

// The pictures of the BLIP records across the buffers, de-duplicated by their first 256
// bytes, in the order met. Metafiles come whole; other pictures start at the first image
// signature in their first 512 bytes. Empty buffers are skipped.
std::vector<EscherImage> extract_images(const std::vector<QByteArray>& streams);
// The fallback search by file signature (PNG, then JPEG, then GIF hits of each buffer).
// A picture runs from its signature to its own end where its structure shows one (PNG
// IEND, JPEG end of image, GIF trailer), else to the end of the buffer.
std::vector<EscherImage> scan_images_by_signature(const std::vector<QByteArray>& streams);
// The number of shape containers at any depth, summed over the buffers.
int count_shapes(const std::vector<QByteArray>& streams);

// The most bytes kept of one complex property.
inline constexpr qsizetype MAX_COMPLEX_PROPERTY = 64 * 1024;

// Four signed EMU values: left, top, right, bottom.
using ShapeBox = std::array<int32_t, 4>;

// A shape of a drawing as Publisher stores it: the link to its record in `Contents`
// (client data key 0x6801), its box (group members mapped out of their group's own
// coordinates) and its properties.
struct DrawingShape {
  uint16_t shape_type = 0;  // the FSP instance: 202 text box, 1 rectangle, 20 line, ...
  uint32_t flags = 0;
  std::optional<uint32_t> sequence;  // the record in `Contents` this shape draws
  std::optional<ShapeBox> box;       // measured from the page centre
  // Primary properties, and tertiary ones where the primary set has none; keyed by id
  // (flag bits cut).
  std::map<uint16_t, uint32_t> properties;
  // The data of the complex primary properties (a text effect's text and font, a name),
  // keyed by id, each at most MAX_COMPLEX_PROPERTY bytes.
  std::map<uint16_t, QByteArray> complex;
  int group = -1;      // index of the group leader that holds it directly
  int top_level = -1;  // index of the outermost group leader holding it, or its own

  bool is_group() const { return (flags & 0x1) != 0; }
  std::optional<uint32_t> property(uint16_t id) const;
};

// The shapes of every drawing of a Publisher drawing stream, in drawing order (back to
// front, depth first). Publisher follows each drawing-group and drawing container with four
// bytes its length does not count; those are skipped.
std::vector<DrawingShape> read_drawing_shapes(QByteArrayView drawing);
// The delay-stream offset of every picture-store entry, in store order (entry n of a
// shape's picture property is element n - 1).
std::vector<uint32_t> picture_store_offsets(QByteArrayView drawing);
// The picture of the BLIP record at `offset` of the delay stream: bitmaps from their image
// signature (PNG cut at its end), metafiles whole; none when no picture record is there.
std::optional<EscherImage> blip_at(const QByteArray& delay, qsizetype offset);

}  // namespace maquetra::escher
