#include "importers/pub_legacy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "importers/little_endian.h"
#include "importers/unicode_text.h"

namespace maquetra::pub {

namespace {

constexpr qsizetype kTrailerAt = 0x16;
constexpr qsizetype kTrailerEntry = 10;
constexpr qsizetype kTextHeaderAt = 0x12;
constexpr qsizetype kRunPage = 512;
// The records measure from a workspace 50 inches square whose middle is the page's middle.
constexpr double kWorkspaceHalf = 25.0;
constexpr int kMaxChunks = 65536;
constexpr int kMaxNesting = 64;

// Record markers.
constexpr uint16_t kTextFrame = 0x00;
constexpr uint16_t kTable = 0x01;
constexpr uint16_t kPictureFrame = 0x02;
constexpr uint16_t kEmbeddedObject = 0x03;
constexpr uint16_t kLine = 0x04;
constexpr uint16_t kRectangle = 0x05;
constexpr uint16_t kAutoshape = 0x06;
constexpr uint16_t kEllipse = 0x07;
constexpr uint16_t kGroup = 0x0F;
constexpr uint16_t kPage = 0x14;
constexpr uint16_t kDocument = 0x15;
constexpr uint16_t kFonts = 0x1E;
constexpr uint16_t kPictureData = 0x21;

// Publisher 2.0 writes 200 at byte 4 of the stream, 3.0 and 97 write 300.
constexpr qsizetype kVersionAt = 0x04;
constexpr uint16_t kVersion2 = 200;

// Shape record fields of 3.0 and 97.
constexpr qsizetype kRotationAt = 0x04;  // u16, tenths of a degree counter-clockwise
constexpr qsizetype kBoxAt = 0x06;       // 4 × s32 EMU: left, top, right, bottom
constexpr qsizetype kFillColourAt = 0x18;
constexpr qsizetype kFillKindAt = 0x20;  // 2: solid
constexpr qsizetype kLineAt = 0x22;      // u8 width code, then u32 colour
constexpr qsizetype kStoryAt = 0x46;     // u16 story number of text frames and tables
// Publisher 2.0 records: no rotation, the box from byte 4, the story number at 0x2E; where
// their fills and lines are is not known.
constexpr qsizetype kBoxAt2 = 0x04;
constexpr qsizetype kStoryAt2 = 0x2E;
constexpr uint8_t kSolidFill = 2;
// A fixed colour mixed with white or black: the next byte holds the share of the colour in
// per cent (every one met is a multiple of ten) and, in its top bit, which of the two.
constexpr uint32_t kMixedColour = 0x81;
constexpr uint32_t kMixPercent = 0x7F;
constexpr uint32_t kMixShade = 0x80;
constexpr uint32_t kDirectColour = 0x90000000;

// Character runs.
constexpr uint8_t kBold = 0x01;
constexpr uint8_t kItalic = 0x02;
constexpr uint8_t kSmallCaps = 0x04;
constexpr uint8_t kAllCaps = 0x08;
// How the text stream numbers raised and lowered text.
constexpr int kSuperscript = 1;
constexpr int kSubscript = 2;
constexpr double kDefaultSize = 10;  // points, what a run without properties has
constexpr char kFrameEnd = '\x0C';
constexpr char kCellEnd = '\x0F';

struct Chunk {
  uint16_t id = 0;
  uint16_t parent = 0;
  uint32_t offset = 0;
  uint16_t marker = 0;
};

struct Chunks {
  std::vector<Chunk> ordered;  // trailer order
  std::map<uint16_t, Chunk> by_id;
};

Chunks read_chunks(QByteArrayView data) {
  Chunks chunks;
  if (!le::fits(data, kTrailerAt, 4)) return chunks;
  const qsizetype trailer = le::u32(data, kTrailerAt);
  if (!le::fits(data, trailer, 2)) return chunks;
  const int count = std::min<int>(le::u16(data, trailer), kMaxChunks);
  for (int i = 0; i < count; ++i) {
    const qsizetype at = trailer + 2 + static_cast<qsizetype>(i) * kTrailerEntry;
    if (!le::fits(data, at, kTrailerEntry)) break;
    Chunk chunk{le::u16(data, at + 2), le::u16(data, at + 4), le::u32(data, at + 6), 0};
    if (!le::fits(data, chunk.offset, 4)) continue;
    chunk.marker = le::u16(data, chunk.offset);
    chunks.ordered.push_back(chunk);
    chunks.by_id.emplace(chunk.id, chunk);
  }
  return chunks;
}

// The ids a record lists (its pages, shapes or group members): the byte at +3 gives where
// the list starts, which holds a count, the count again, the item size and four bytes.
std::vector<uint16_t> child_ids(QByteArrayView data, const Chunk& chunk) {
  std::vector<uint16_t> ids;
  const qsizetype at = chunk.offset + static_cast<uint8_t>(data[chunk.offset + 3]);
  if (!le::fits(data, at, 10) || le::u16(data, at + 4) != 2) return ids;
  const int count = le::u16(data, at);
  for (int i = 0; i < count && le::fits(data, at + 10 + 2 * i, 2); ++i) ids.push_back(le::u16(data, at + 10 + 2 * i));
  return ids;
}

// `rgb` mixed with white (a tint) or black (a shade), `percent` of it kept.
uint32_t mixed(uint32_t rgb, int percent, bool shade) {
  const int toward = shade ? 0 : 255;
  uint32_t result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int channel = static_cast<int>((rgb >> shift) & 0xFF);
    result |= static_cast<uint32_t>(std::lround(toward + (channel - toward) * percent / 100.0)) << shift;
  }
  return result;
}

std::optional<uint32_t> legacy_colour(uint32_t reference) {
  if ((reference >> 24) == kMixedColour) {
    const std::optional<uint32_t> base = colour_2000(reference & 0xFF, {});
    if (!base) return std::nullopt;
    const uint32_t amount = (reference >> 16) & 0xFF;
    return mixed(*base, std::min<int>(amount & kMixPercent, 100), (amount & kMixShade) != 0);
  }
  return colour_2000(reference, {});
}

ShapeKind kind_of(uint16_t marker) {
  switch (marker) {
    case kTextFrame:
      return ShapeKind::TextFrame;
    case kTable:
      return ShapeKind::Table;
    case kPictureFrame:
      return ShapeKind::PictureFrame;
    case kLine:
      return ShapeKind::Line;
    case kRectangle:
      return ShapeKind::Rectangle;
    case kEllipse:
      return ShapeKind::Ellipse;
    case kGroup:
      return ShapeKind::Group;
    default:
      return ShapeKind::Other;  // autoshapes, embedded objects
  }
}

// The picture of embedded object `number`: a painting's own bitmap file (its native data:
// a u32 size, then the file), else the metafile its program left to show it by, in a
// presentation stream ("\2OlePres000", ...): a clipboard format (0xFFFFFFFF then 3 for a
// metafile), the size of a target device record counting its own four bytes and the
// record, aspect, index, flags, a reserved word, width, height, the size of the data and
// the data.
std::optional<escher::EscherImage> object_picture(const StreamReader& streams, int number) {
  constexpr uint32_t kStandardFormat = 0xFFFFFFFF;
  constexpr uint32_t kMetafile = 3;
  constexpr int kPresentations = 8;
  const QString storage = QStringLiteral("Objects/Object %1/").arg(number);
  const QByteArray native = streams(storage + QStringLiteral("\x01Ole10Native"));
  if (le::fits(native, 0, 4) && le::fits(native, 4, le::u32(native, 0))) {
    const QByteArrayView file = QByteArrayView(native).sliced(4, le::u32(native, 0));
    if (file.startsWith("BM")) return stored_picture(file);
  }
  // The one drawn for the screen (no target device) is preferred to one for a printer.
  constexpr qsizetype kNoDevice = 4;
  std::optional<escher::EscherImage> found;
  for (int n = 0; n < kPresentations; ++n) {
    const QByteArray stream = streams(storage + QStringLiteral("\x02OlePres%1").arg(n, 3, 10, QLatin1Char('0')));
    if (stream.isEmpty()) break;
    if (!le::fits(stream, 0, 12) || le::u32(stream, 0) != kStandardFormat || le::u32(stream, 4) != kMetafile) continue;
    const qsizetype device = le::u32(stream, 8);
    const qsizetype fields = 8 + device;
    if (device < kNoDevice || !le::fits(stream, fields, 28)) continue;
    const qsizetype size = le::u32(stream, fields + 24);
    if (!le::fits(stream, fields + 28, size)) continue;
    std::optional<escher::EscherImage> picture = stored_picture(QByteArrayView(stream).sliced(fields + 28, size));
    if (picture && device == kNoDevice) return picture;
    if (!found) found = std::move(picture);
  }
  return found;
}

struct ShapeReader {
  QByteArrayView data;
  const Chunks& chunks;
  const StreamReader& streams;
  double width = 0;
  double height = 0;
  bool version2 = false;
  uint32_t pictures = 0;
  // Embedded objects are kept as "Objects/Object N", numbered in the order of their records.
  std::map<uint16_t, int> object_numbers;

  LayoutShape shape(const Chunk& record) {
    LayoutShape shape;
    shape.id = record.id;
    shape.kind = kind_of(record.marker);
    const qsizetype at = record.offset;
    const qsizetype box = version2 ? kBoxAt2 : kBoxAt;
    if (le::fits(data, at + box, 16)) {
      const auto inches = [&](qsizetype field) {
        return static_cast<int32_t>(le::u32(data, at + box + field)) / EMU_PER_INCH - kWorkspaceHalf;
      };
      const double left = inches(0);
      const double top = inches(4);
      const double right = inches(8);
      const double bottom = inches(12);
      shape.x = width / 2 + std::min(left, right);
      shape.y = height / 2 + std::min(top, bottom);
      shape.width = std::abs(right - left);
      shape.height = std::abs(bottom - top);
    }
    const qsizetype story = version2 ? kStoryAt2 : kStoryAt;
    if ((record.marker == kTextFrame || record.marker == kTable) && le::fits(data, at + story, 2))
      shape.story = le::u16(data, at + story);
    if (version2) {
      shape.look_unknown = shape.kind == ShapeKind::Rectangle || shape.kind == ShapeKind::Ellipse ||
                           shape.kind == ShapeKind::Line || shape.kind == ShapeKind::Other;
      return with_picture(record, shape);
    }
    // A table: its columns (u16 at +0x4A), rows (+0x50) and grid entries (+0x60), then from
    // +0x6A 14 bytes an entry: the running end, a u32, the size, two bytes.
    constexpr FixedTableFields kTableFields{0x4A, 0x50, 0x60, 0x6A, 14, 8};
    if (record.marker == kTable) {
      if (const std::optional<ContentsTable> grid = read_fixed_table(data, at, kTableFields)) shape.table = table_of(*grid);
    }
    if (shape.kind != ShapeKind::Group && shape.kind != ShapeKind::Line && le::fits(data, at + kRotationAt, 2)) {
      const uint16_t counter = le::u16(data, at + kRotationAt);
      if (counter != 0) shape.rotation = std::fmod(360.0 - counter / 10.0 + 360.0, 360.0);
    }
    if (shape.kind != ShapeKind::Group && shape.kind != ShapeKind::PictureFrame) {
      if (le::fits(data, at + kFillKindAt, 1) && static_cast<uint8_t>(data[at + kFillKindAt]) == kSolidFill)
        shape.fill = legacy_colour(le::u32(data, at + kFillColourAt));
      if (le::fits(data, at + kLineAt, 5)) {
        shape.line_width_pt = line_width_2000(static_cast<uint8_t>(data[at + kLineAt]));
        if (shape.line_width_pt > 0) shape.line = legacy_colour(le::u32(data, at + kLineAt + 1));
      }
    }
    return with_picture(record, shape);
  }

  LayoutShape with_picture(const Chunk& record, LayoutShape shape) {
    if (record.marker == kEmbeddedObject && streams) {
      const auto number = object_numbers.find(record.id);
      if (number != object_numbers.end()) shape.stored_picture = object_picture(streams, number->second);
      if (shape.stored_picture) {
        shape.kind = ShapeKind::PictureFrame;
        shape.picture_entry = ++pictures;
      }
    }
    if (shape.kind == ShapeKind::PictureFrame && !shape.stored_picture) {
      for (const Chunk& child : chunks.ordered) {
        if (child.parent != record.id || child.marker != kPictureData) continue;
        shape.stored_picture = picture_record_at(data, child.offset);
        if (shape.stored_picture) shape.picture_entry = ++pictures;
        break;
      }
    }
    return shape;
  }

  // The page's shapes back to front, each group followed by its members.
  void add(LayoutPage& page, uint16_t id, std::optional<uint32_t> group, std::set<uint16_t>& seen, int depth) {
    const auto found = chunks.by_id.find(id);
    if (found == chunks.by_id.end() || depth > kMaxNesting || !seen.insert(id).second) return;
    LayoutShape placed = shape(found->second);
    placed.group = group;
    page.shapes.push_back(placed);
    if (found->second.marker == kGroup) {
      for (const uint16_t member : child_ids(data, found->second)) add(page, member, id, seen, depth + 1);
    }
  }

  LayoutPage page(const Chunk& record) {
    LayoutPage page;
    page.id = record.id;
    std::set<uint16_t> seen;
    for (const uint16_t id : child_ids(data, record)) add(page, id, std::nullopt, seen, 0);
    return page;
  }
};

// Frames showing one story are linked: the story flows through them in page order.
void link_frames(PubLayout& layout) {
  std::map<uint32_t, LayoutShape*> last_of_story;
  const auto link = [&](LayoutPage& page) {
    for (LayoutShape& shape : page.shapes) {
      if (!shape.story || (shape.kind != ShapeKind::TextFrame && shape.kind != ShapeKind::Table)) continue;
      LayoutShape*& previous = last_of_story[*shape.story];
      if (previous != nullptr) {
        previous->next_frame = shape.id;
        shape.previous_frame = previous->id;
        shape.chain_position = previous->chain_position + 1;
      }
      previous = &shape;
    }
  };
  for (LayoutPage& page : layout.pages) link(page);
}

// One run of character or paragraph properties: [start, end) in `Contents`.
struct Run {
  uint32_t start = 0;
  uint32_t end = 0;
  QByteArrayView properties;
};

quill::CharacterStyle run_style(QByteArrayView properties) {
  quill::CharacterStyle style;
  const auto byte = [&](qsizetype at) -> int {
    return at < properties.size() ? static_cast<uint8_t>(properties[at]) : 0;
  };
  style.bold = (byte(0) & kBold) != 0;
  style.italic = (byte(0) & kItalic) != 0;
  style.small_caps = (byte(0) & kSmallCaps) != 0;
  style.all_caps = (byte(0) & kAllCaps) != 0;
  // Byte 6 raises (above 0) or lowers the text by a signed amount.
  if (const auto shift = static_cast<int8_t>(byte(6)); shift != 0) style.baseline = shift > 0 ? kSuperscript : kSubscript;
  style.font = static_cast<uint32_t>(byte(2));
  const int half_points = static_cast<int16_t>(static_cast<uint16_t>(byte(4) | (byte(5) << 8)));
  style.size_pt = std::clamp(kDefaultSize + half_points / 2.0, 1.0, 1000.0);
  // Small kinds of underline (single, words, double, dotted), as the text stream numbers
  // them (words underlined alone are underlined here); larger values of the byte come with
  // letter spacing and are no underline.
  static constexpr std::array<int, 5> kUnderlines = {0, 1, 1, 3, 4};
  style.underline = byte(8) <= 4 ? kUnderlines[byte(8)] : 0;
  if (byte(12) != 0) style.colour = static_cast<uint32_t>(byte(12));
  return style;
}

// Paragraph properties, lengths in twentieths of a point: the alignment (left, centre,
// right, justified) in the low bits of byte 2, the right, left and first-line indents (s16
// at 3, 5 and 7; the first line from the left indent), the line spacing (s16 at 9: above 0
// in 240ths of a line, below 0 an exact distance) and the space before and after (u16 at 11
// and 13). A paragraph without properties is left-aligned and single-spaced.
quill::ParagraphStyle paragraph_style(QByteArrayView properties) {
  // The alignments in the text stream's numbering: 0 left, 1 right, 2 centre, 3 justified.
  static constexpr std::array<int, 4> kAlignments = {0, 2, 1, 3};
  constexpr double kTwipsPerPoint = 20;
  constexpr double kSingleLine = 240;
  const auto byte = [&](qsizetype at) -> int {
    return at < properties.size() ? static_cast<uint8_t>(properties[at]) : 0;
  };
  const auto word = [&](qsizetype at) { return static_cast<int16_t>(static_cast<uint16_t>(byte(at) | (byte(at + 1) << 8))); };
  quill::ParagraphStyle style;
  style.align = kAlignments[byte(2) & 0x03];
  style.right_indent_pt = word(3) / kTwipsPerPoint;
  style.left_indent_pt = word(5) / kTwipsPerPoint;
  style.first_line_indent_pt = word(7) / kTwipsPerPoint;
  if (const int spacing = word(9); spacing > 0) {
    style.line_spacing_percent = spacing / kSingleLine * 100;
  } else if (spacing < 0) {
    style.line_distance_pt = -spacing / kTwipsPerPoint;
  }
  style.space_before_pt = static_cast<uint16_t>(word(11)) / kTwipsPerPoint;
  style.space_after_pt = static_cast<uint16_t>(word(13)) / kTwipsPerPoint;
  return style;
}

// The runs of the 512-byte pages from `first` up to `end` (page numbers): each page ends in
// its run count and starts with the runs' boundaries, then for each run the place of its
// properties in the page (in two-byte steps; 0: none), each a length byte and that many
// bytes.
std::vector<Run> read_runs(QByteArrayView data, int first, int end) {
  std::vector<Run> runs;
  for (int number = first; number < end; ++number) {
    const qsizetype page = static_cast<qsizetype>(number) * kRunPage;
    if (!le::fits(data, page, kRunPage)) break;
    const QByteArrayView bytes = data.sliced(page, kRunPage);
    const int count = static_cast<uint8_t>(bytes[kRunPage - 1]);
    const qsizetype places = 4 * (count + 1);
    if (places + count > kRunPage - 1) continue;
    for (int i = 0; i < count; ++i) {
      Run run{le::u32(bytes, 4 * i), le::u32(bytes, 4 * (i + 1)), {}};
      const qsizetype at = 2 * static_cast<uint8_t>(bytes[places + i]);
      if (at > 0 && at < kRunPage - 1) {
        const qsizetype length = std::min<qsizetype>(static_cast<uint8_t>(bytes[at]), kRunPage - 1 - at - 1);
        run.properties = bytes.sliced(at + 1, std::max<qsizetype>(0, length));
      }
      if (run.end > run.start) runs.push_back(run);
    }
  }
  return runs;
}

// Whether the byte at `at` of `Contents` is a character of its story's text as the stories
// of the newer files hold it: CR LF is one CR, and the CR LF that closes a table cell's text
// goes with the cell's end mark.
bool in_story_text(QByteArrayView data, qsizetype at) {
  const auto byte_at = [&](qsizetype i) { return i >= 0 && i < data.size() ? data[i] : '\0'; };
  if (byte_at(at) == '\n' && byte_at(at - 1) == '\r') return false;
  return !(byte_at(at) == '\r' && byte_at(at + 1) == '\n' && byte_at(at + 2) == kCellEnd);
}

// The story text of the bytes [from, to) of `Contents`.
QString story_text(QByteArrayView data, qsizetype from, qsizetype to) {
  QByteArray text;
  text.reserve(to - from);
  for (qsizetype i = from; i < to; ++i) {
    if (in_story_text(data, i)) text.append(data[i]);
  }
  return unicode::decode_windows1252(text);
}

// The paragraphs and table cells of the story of bytes [from, to) of `Contents`, counted in
// its text: each paragraph ends after its CR, with the properties of the paragraph run its
// CR falls in; each cell's text ends at its end mark.
void add_story_structure(QByteArrayView data, qsizetype from, qsizetype to, const std::vector<Run>& runs,
                         quill::Story& story) {
  qsizetype length = 0;  // characters of the story's text so far
  auto run = runs.begin();
  const auto close = [&](qsizetype at) {
    while (run != runs.end() && run->end <= at) ++run;
    const bool inside = run != runs.end() && run->start <= at;
    story.paragraphs.push_back({length, paragraph_style(inside ? run->properties : QByteArrayView())});
  };
  for (qsizetype i = from; i < to; ++i) {
    if (!in_story_text(data, i)) continue;
    if (data[i] == kCellEnd) story.cell_ends.push_back(length);
    ++length;
    if (data[i] == '\r') close(i);
  }
  if (story.paragraphs.empty() || story.paragraphs.back().end < length) close(to - 1);
}

QStringList font_table(QByteArrayView data, const Chunk& record) {
  QStringList fonts;
  const qsizetype at = record.offset;
  // The table's words are four bytes wide when its count reads twice that way, else two.
  const bool wide = le::fits(data, at + 4, 8) && le::u32(data, at + 4) == le::u32(data, at + 8);
  const qsizetype word = wide ? 4 : 2;
  const auto read = [&](qsizetype pos) -> qsizetype {
    if (!le::fits(data, pos, word)) return -1;
    return wide ? static_cast<qsizetype>(le::u32(data, pos)) : le::u16(data, pos);
  };
  // The count twice, the end of the names, a two-byte word and one more word, then the
  // places of the names from there.
  const qsizetype count = read(at + 4);
  const qsizetype base = at + 4 + 4 * word + 2;
  for (qsizetype i = 0; i >= 0 && i < std::min<qsizetype>(count, 1024); ++i) {
    const qsizetype entry = read(base + i * word);
    if (entry < 0) break;
    const qsizetype name = base + entry + 2;  // behind two bytes of character set and family
    qsizetype stop = name;
    while (le::fits(data, stop, 1) && data[stop] != '\0' && stop - name < 64) ++stop;
    fonts << unicode::decode_windows1252(data.sliced(name, stop - name));
  }
  return fonts;
}

}  // namespace

bool is_legacy_contents(QByteArrayView contents) {
  if (!contents.startsWith(CONTENTS_MAGIC_2000)) return false;
  const Chunks chunks = read_chunks(contents);
  // Text frames of Publisher 2000 have a marker of their own; these files have none.
  return std::none_of(chunks.ordered.begin(), chunks.ordered.end(),
                      [](const Chunk& chunk) { return chunk.marker == 0x08; });
}

std::optional<PubLayout> read_legacy_layout(QByteArrayView data, const StreamReader& streams) {
  const Chunks chunks = read_chunks(data);
  const auto document = std::find_if(chunks.ordered.begin(), chunks.ordered.end(),
                                     [](const Chunk& chunk) { return chunk.marker == kDocument; });
  if (document == chunks.ordered.end() || !le::fits(data, document->offset + 0x14, 8)) return std::nullopt;
  PubLayout layout;
  layout.layout = ContentsLayout::Publisher2000;
  layout.width = le::u32(data, document->offset + 0x14) / EMU_PER_INCH;
  layout.height = le::u32(data, document->offset + 0x18) / EMU_PER_INCH;
  if (!(layout.width > 0 && layout.height > 0)) return std::nullopt;
  const bool version2 = le::fits(data, kVersionAt, 2) && le::u16(data, kVersionAt) == kVersion2;
  ShapeReader reader{data, chunks, streams, layout.width, layout.height, version2};
  // The page of prototypes holds an object of no size that has no storage.
  for (const Chunk& chunk : chunks.ordered) {
    if (chunk.marker != kEmbeddedObject) continue;
    const LayoutShape object = reader.shape(chunk);
    if (object.width > 0 || object.height > 0)
      reader.object_numbers.emplace(chunk.id, static_cast<int>(reader.object_numbers.size()));
  }
  std::vector<uint16_t> order;
  for (const uint16_t id : child_ids(data, *document)) {
    const auto page = chunks.by_id.find(id);
    if (page != chunks.by_id.end() && page->second.marker == kPage) order.push_back(id);
  }
  std::optional<uint32_t> background;
  for (size_t i = 1; i < order.size(); ++i) {
    LayoutPage page = reader.page(chunks.by_id.at(order[i]));
    if (i == 1) {
      background = page.id;
      layout.masters.emplace(page.id, std::move(page));
      continue;
    }
    page.master = background;
    layout.pages.push_back(std::move(page));
  }
  while (!layout.pages.empty() && layout.pages.back().shapes.empty()) layout.pages.pop_back();
  link_frames(layout);
  wrap_text_around_pictures(layout);
  return layout;
}

quill::StoryTable read_legacy_stories(QByteArrayView data) {
  quill::StoryTable table;
  const Chunks chunks = read_chunks(data);
  for (const Chunk& chunk : chunks.ordered) {
    if (chunk.marker == kFonts) {
      table.fonts = font_table(data, chunk);
      break;
    }
  }
  if (!le::fits(data, kTextHeaderAt, 4)) return table;
  const qsizetype header = le::u32(data, kTextHeaderAt);
  if (!le::fits(data, header + 14, 12)) return table;
  const qsizetype start = le::u32(data, header + 14);
  const qsizetype end = le::u32(data, header + 18);
  if (start > end || !le::fits(data, start, end - start)) return table;
  // The pages of character runs, then those of paragraph runs.
  const std::vector<Run> runs = read_runs(data, le::u16(data, header + 22), le::u16(data, header + 24));
  const std::vector<Run> paragraph_runs =
      le::fits(data, header + 26, 2) ? read_runs(data, le::u16(data, header + 24), le::u16(data, header + 26))
                                     : std::vector<Run>{};
  // The colours of the fixed table as references the fixed records' rule resolves: the
  // colour itself, 0x00BBGGRR behind its top byte.
  std::map<uint32_t, uint32_t> colour_slot;
  qsizetype story_start = start;
  for (qsizetype at = start; at <= end; ++at) {
    if (at < end && data[at] != kFrameEnd) continue;
    quill::Story story;
    story.id = static_cast<uint32_t>(table.stories.size());
    qsizetype from = story_start;
    for (const Run& run : runs) {
      const qsizetype a = std::max<qsizetype>(from, run.start);
      const qsizetype b = std::min<qsizetype>(at, run.end);
      if (a >= b) continue;
      if (a > from) story.runs.push_back({story_text(data, from, a), {}});
      quill::CharacterStyle style = run_style(run.properties);
      if (style.colour) {
        const uint32_t rgb = colour_2000(*style.colour, {}).value_or(0);
        const auto slot = colour_slot.emplace(rgb, static_cast<uint32_t>(table.colours.size()));
        if (slot.second) table.colours.push_back(kDirectColour | bgr_to_rgb(rgb));
        style.colour = slot.first->second;
      }
      story.runs.push_back({story_text(data, a, b), style});
      from = b;
    }
    if (from < at) story.runs.push_back({story_text(data, from, at), {}});
    for (quill::StoryRun& run : story.runs) {
      if (!run.style.size_pt) run.style.size_pt = kDefaultSize;
      if (!run.style.font) run.style.font = 0;
    }
    add_story_structure(data, story_start, at, paragraph_runs, story);
    table.stories.push_back(std::move(story));
    story_start = at + 1;
  }
  return table;
}

}  // namespace maquetra::pub
