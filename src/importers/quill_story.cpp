#include <algorithm>
#include <map>

#include "importers/little_endian.h"
#include "importers/pub_blocks.h"
#include "importers/quill.h"
#include "importers/unicode_text.h"

namespace maquetra::quill {

namespace {

constexpr double kEmuPerPoint = 12700.0;
constexpr int kMaxBlocks = 400000;
constexpr uint32_t kMaxEntries = 1 << 20;
constexpr qsizetype kStyleTableAt = 20;  // STSH: the offsets of the style records
constexpr qsizetype kCellEndsAt = 12;    // TCD: a count, two words, then the cell ends
// Block types of flags: set, and cleared (what a style gave, taken back).
constexpr uint8_t kFlagSet = 0x0A;
constexpr uint8_t kFlagCleared = 0x02;
constexpr uint8_t kRecordType = 0x88;
// Line spacing in lines: 1 219 200 EMU (96 points) is one line.
constexpr double kEmuPerLine = 1219200.0;

struct Tagged {
  std::vector<QByteArrayView> chunks;
  std::vector<qsizetype> offsets;  // of each chunk in the stream
  std::vector<uint16_t> instances;
};

Tagged tagged(QByteArrayView data, const std::vector<QuillChunk>& index, const char* tag,
              std::optional<uint16_t> instance = std::nullopt) {
  Tagged found;
  for (const QuillChunk& chunk : index) {
    if (chunk.tag != QLatin1String(tag) || (instance && chunk.index != *instance)) continue;
    found.chunks.push_back(chunk_data(data, chunk));
    found.offsets.push_back(chunk.offset);
    found.instances.push_back(chunk.index);
  }
  return found;
}

// `count` u32 values from `at`, or none when they do not all fit.
std::vector<uint32_t> u32_list(QByteArrayView data, qsizetype at, uint64_t count) {
  // The limit is tested first, so the multiplication cannot overflow and a damaged count cannot
  // demand a huge allocation.
  if (count > kMaxEntries || !le::fits(data, at, static_cast<qsizetype>(count * 4))) return {};
  std::vector<uint32_t> values(count);
  for (uint64_t i = 0; i < count; ++i) values[i] = le::u32(data, at + 4 * static_cast<qsizetype>(i));
  return values;
}

std::optional<bool> flag(const pub::Block& block) {
  if (block.type == kFlagSet) return true;
  if (block.type == kFlagCleared) return false;
  return std::nullopt;
}

double points(uint32_t emu) { return static_cast<int32_t>(emu) / kEmuPerPoint; }

// The font of a character record: the first entry of its per-script list, either a record
// whose first block holds the index (2002 and later) or the index itself (2000).
std::optional<uint32_t> font_index(QByteArrayView data, const pub::Block& list, pub::BlockBudget& budget) {
  const std::vector<pub::Block> entries = pub::children(data, list, budget);
  if (entries.empty()) return std::nullopt;
  if (entries.front().type != kRecordType) return entries.front().value;
  const std::vector<pub::Block> first = pub::children(data, entries.front(), budget);
  if (first.empty()) return std::nullopt;
  return first.front().value;
}

// A character property record: a u32 length counting itself, then blocks.
CharacterStyle read_character_style(QByteArrayView data, qsizetype at, pub::BlockBudget& budget) {
  CharacterStyle style;
  for (const pub::Block& block : pub::chunk_blocks(data, at, budget)) {
    switch (block.id) {
      case 0x02:
        style.bold = flag(block);
        break;
      case 0x03:
        style.italic = flag(block);
        break;
      case 0x0C:
        if (block.value > 0) style.size_pt = block.value / kEmuPerPoint;
        break;
      case 0x0F:
        style.baseline = static_cast<int>(block.value);
        break;
      case 0x13:
        style.small_caps = flag(block);
        break;
      case 0x14:
        style.all_caps = flag(block);
        break;
      case 0x1E:
        style.underline = static_cast<int>(block.value & 0xFF);
        break;
      case 0x1F:
        if (block.value > 0) style.tracking = block.value / 10.0;
        break;
      case 0x2E:
        style.colour_reference = block.value;
        break;
      case 0x44:
        for (const pub::Block& part : pub::children(data, block, budget)) {
          if (part.id == 0) {
            style.colour = part.value;
            break;
          }
        }
        break;
      case 0x24:
        if (const std::optional<uint32_t> font = font_index(data, block, budget)) style.font = font;
        break;
      default:
        break;
    }
  }
  return style;
}

// Tab stops: a list of records, each with the position (id 0, EMU) and the kind (id 1).
std::vector<TabStop> read_tabs(QByteArrayView data, const pub::Block& list, pub::BlockBudget& budget) {
  std::vector<TabStop> tabs;
  for (const pub::Block& entry : pub::children(data, list, budget)) {
    if (entry.type != kRecordType) continue;
    const std::vector<pub::Block> fields = pub::children(data, entry, budget);
    const pub::Block* position = pub::find_block(fields, 0x00);
    if (position == nullptr) continue;
    const pub::Block* kind = pub::find_block(fields, 0x01);
    tabs.push_back(TabStop{points(position->value), kind != nullptr ? static_cast<int>(kind->value & 0xFF) : 0});
  }
  std::sort(tabs.begin(), tabs.end(), [](const TabStop& a, const TabStop& b) { return a.position_pt < b.position_pt; });
  return tabs;
}

ParagraphStyle read_paragraph_style(QByteArrayView data, qsizetype at, pub::BlockBudget& budget) {
  ParagraphStyle style;
  for (const pub::Block& block : pub::chunk_blocks(data, at, budget)) {
    switch (block.id) {
      case 0x04:
        style.align = static_cast<int>(block.value & 0xFF);
        break;
      case 0x0C:
        style.first_line_indent_pt = points(block.value);
        break;
      case 0x0D:
        style.left_indent_pt = points(block.value);
        break;
      case 0x0E:
        style.right_indent_pt = points(block.value);
        break;
      case 0x12:
        style.space_before_pt = points(block.value);
        break;
      case 0x13:
        style.space_after_pt = points(block.value);
        break;
      case 0x19:
        style.style = block.value;
        break;
      case 0x32:
        style.tabs = read_tabs(data, block, budget);
        break;
      case 0x34:
        // In lines (bit 1 set) or as an exact distance (bit 0 set, eight times the EMU).
        if ((block.value & 2) != 0) {
          style.line_spacing_percent = (block.value - 2) / kEmuPerLine * 100.0;
          style.line_distance_pt.reset();
        } else if ((block.value & 1) != 0) {
          style.line_distance_pt = ((block.value - 1) / 8.0) / kEmuPerPoint;
          style.line_spacing_percent.reset();
        }
        break;
      default:
        break;
    }
  }
  return style;
}

// Run ends of a run chunk (FDPC, FDPP): u16 count, six bytes, `count` u32 ends (absolute
// stream offsets, exclusive), then `count` u16 offsets of property records from the
// chunk's start.
template <typename Style, typename Read>
std::vector<std::pair<qsizetype, Style>> read_runs(QByteArrayView data, const Tagged& chunks, Read read,
                                                   pub::BlockBudget& budget) {
  std::vector<std::pair<qsizetype, Style>> runs;
  for (size_t c = 0; c < chunks.chunks.size(); ++c) {
    const QByteArrayView chunk = chunks.chunks[c];
    if (chunk.size() < 8) continue;
    const uint16_t count = le::u16(chunk, 0);
    const std::vector<uint32_t> ends = u32_list(chunk, 8, count);
    const qsizetype styles_at = 8 + 4 * qsizetype{count};
    if (ends.empty() || !le::fits(chunk, styles_at, 2 * qsizetype{count})) continue;
    for (uint16_t i = 0; i < count; ++i) {
      const qsizetype record = chunks.offsets[c] + le::u16(chunk, styles_at + 2 * i);
      // A record lies inside its chunk; the chunk is a view of `data` from offsets[c].
      runs.emplace_back(ends[i], record < chunks.offsets[c] + chunk.size() ? read(data, record, budget) : Style{});
    }
  }
  return runs;
}

// The style sheet of the second STSH chunk: entries alternate between character and
// paragraph styles; paragraph style k pairs entry 2k (its characters) with 2k + 1.
struct StyleSheet {
  std::vector<CharacterStyle> characters;
  std::vector<ParagraphStyle> paragraphs;

  // The character defaults of paragraph style `k` over the sheet's own defaults.
  CharacterStyle characters_of(uint32_t k) const {
    CharacterStyle style = k < characters.size() ? characters[k] : CharacterStyle{};
    if (!characters.empty()) style.inherit(characters.front());
    return style;
  }
  ParagraphStyle paragraph_of(uint32_t k) const {
    ParagraphStyle style = k < paragraphs.size() ? paragraphs[k] : ParagraphStyle{};
    if (!paragraphs.empty()) style.inherit(paragraphs.front());
    return style;
  }
};

StyleSheet read_style_sheet(QByteArrayView data, const std::vector<QuillChunk>& index, pub::BlockBudget& budget) {
  StyleSheet sheet;
  const Tagged sheets = tagged(data, index, "STSH", 1);
  if (sheets.chunks.empty() || sheets.chunks.front().size() < kStyleTableAt) return sheet;
  const QByteArrayView chunk = sheets.chunks.front();
  const std::vector<uint32_t> offsets = u32_list(chunk, kStyleTableAt, le::u32(chunk, 4));
  for (size_t i = 0; i < offsets.size(); ++i) {
    const qsizetype at = kStyleTableAt + qsizetype{offsets[i]} + 2;  // behind a u16
    if (!le::fits(chunk, at, 4)) break;
    const qsizetype record = sheets.offsets.front() + at;
    if (i % 2 == 0) {
      sheet.characters.push_back(read_character_style(data, record, budget));
    } else {
      sheet.paragraphs.push_back(read_paragraph_style(data, record, budget));
    }
  }
  return sheet;
}

std::vector<uint32_t> text_colours(QByteArrayView data, const std::vector<QuillChunk>& index,
                                   pub::BlockBudget& budget) {
  std::vector<uint32_t> colours;
  const Tagged lists = tagged(data, index, "PL");
  if (lists.chunks.empty() || lists.chunks.front().size() < 12) return colours;
  const QByteArrayView list = lists.chunks.front();
  const uint32_t count = std::min<uint32_t>(le::u32(list, 0), kMaxEntries);
  qsizetype at = 12;
  for (uint32_t i = 0; i < count && le::fits(list, at, 4); ++i) {
    const uint32_t length = le::u32(list, at);
    // The length includes its own four bytes, so a smaller one is invalid, and a zero would keep
    // the loop on the same entry.
    if (length < 4 || length > static_cast<uint64_t>(list.size() - at)) break;
    const std::vector<pub::Block> blocks =
        pub::read_blocks(data, lists.offsets.front() + at + 4, lists.offsets.front() + at + length, budget);
    const pub::Block* colour = pub::find_block(blocks, 0x01);
    // An entry without a colour block still takes a place, since runs refer to colours by index.
    colours.push_back(colour != nullptr ? colour->value : 0);
    at += length;
  }
  return colours;
}

// The cell ends of each table story, by the story's place in the story table: a TCD
// chunk's instance is that place; it holds a count, two words and count + 1 ends.
std::map<uint16_t, std::vector<qsizetype>> cell_ends(QByteArrayView data, const std::vector<QuillChunk>& index) {
  std::map<uint16_t, std::vector<qsizetype>> ends;
  const Tagged tables = tagged(data, index, "TCD");
  for (size_t t = 0; t < tables.chunks.size(); ++t) {
    const QByteArrayView chunk = tables.chunks[t];
    if (chunk.size() < kCellEndsAt) continue;
    const std::vector<uint32_t> values = u32_list(chunk, kCellEndsAt, uint64_t{le::u32(chunk, 0)} + 1);
    ends[tables.instances[t]] = std::vector<qsizetype>(values.begin(), values.end());
  }
  return ends;
}

// Publisher's own defaults for what the style sheet leaves unset.
CharacterStyle publisher_characters() {
  CharacterStyle style;
  style.bold = false;
  style.italic = false;
  style.underline = 0;
  style.size_pt = 10.0;
  style.font = 0;
  return style;
}

// Walks the runs of one chunk kind in stream order, answering which run covers a byte.
template <typename Style>
class RunCursor {
 public:
  explicit RunCursor(const std::vector<std::pair<qsizetype, Style>>& runs) : runs_(runs) {}
  // The style of the run holding the byte at `at`; calls come in increasing order.
  const Style* at(qsizetype at) {
    while (next_ < runs_.size() && runs_[next_].first <= at) ++next_;
    return next_ < runs_.size() ? &runs_[next_].second : nullptr;
  }
  // The end of the run holding `at`, or `fallback` past the last run.
  qsizetype end_after(qsizetype at, qsizetype fallback) {
    return this->at(at) != nullptr ? runs_[next_].first : fallback;
  }

 private:
  const std::vector<std::pair<qsizetype, Style>>& runs_;
  size_t next_ = 0;
};

}  // namespace

void CharacterStyle::inherit(const CharacterStyle& defaults) {
  if (!bold) bold = defaults.bold;
  if (!italic) italic = defaults.italic;
  if (!underline) underline = defaults.underline;
  if (!size_pt) size_pt = defaults.size_pt;
  if (!font) font = defaults.font;
  if (!colour && !colour_reference) {
    colour = defaults.colour;
    colour_reference = defaults.colour_reference;
  }
  if (!baseline) baseline = defaults.baseline;
  if (!small_caps) small_caps = defaults.small_caps;
  if (!all_caps) all_caps = defaults.all_caps;
  if (!tracking) tracking = defaults.tracking;
}

void ParagraphStyle::inherit(const ParagraphStyle& defaults) {
  if (!style) style = defaults.style;
  if (!align) align = defaults.align;
  if (!first_line_indent_pt) first_line_indent_pt = defaults.first_line_indent_pt;
  if (!left_indent_pt) left_indent_pt = defaults.left_indent_pt;
  if (!right_indent_pt) right_indent_pt = defaults.right_indent_pt;
  if (!space_before_pt) space_before_pt = defaults.space_before_pt;
  if (!space_after_pt) space_after_pt = defaults.space_after_pt;
  if (!line_spacing_percent && !line_distance_pt) {
    line_spacing_percent = defaults.line_spacing_percent;
    line_distance_pt = defaults.line_distance_pt;
  }
  if (!tabs) tabs = defaults.tabs;
}

QString Story::text() const {
  QString text;
  for (const StoryRun& run : runs) text += run.text;
  return text;
}

// If an id occurs twice the first story wins. The pointer refers into `stories` and is valid only
// while that vector is unchanged.
const Story* StoryTable::find(uint32_t id) const {
  for (const Story& story : stories) {
    if (story.id == id) return &story;
  }
  return nullptr;
}

QStringList StoryTable::fonts_used() const {
  QStringList used;
  for (const Story& story : stories) {
    for (const StoryRun& run : story.runs) {
      if (!run.style.font || *run.style.font >= static_cast<uint32_t>(fonts.size())) continue;
      // Fields and paragraph marks show no letter of their font.
      if (std::all_of(run.text.begin(), run.text.end(), [](QChar c) { return c.unicode() < 0x20 || c.isSpace(); }))
        continue;
      const QString& name = fonts[static_cast<qsizetype>(*run.style.font)];
      if (!used.contains(name)) used << name;
    }
  }
  return used;
}

StoryTable read_stories(QByteArrayView data) {
  StoryTable table;
  const std::vector<QuillChunk> index = read_chunk_index(data);
  pub::BlockBudget budget(kMaxBlocks);
  const Tagged lengths = tagged(data, index, "STRS");
  const Tagged ids = tagged(data, index, "SYID");
  const Tagged texts = tagged(data, index, "TEXT");
  if (const Tagged fonts = tagged(data, index, "FONT"); !fonts.chunks.empty())
    table.fonts = font_table(fonts.chunks.front()).value_or(QStringList());
  table.colours = text_colours(data, index, budget);
  if (lengths.chunks.empty() || ids.chunks.empty() || texts.chunks.empty()) return table;
  const QByteArrayView strs = lengths.chunks.front();
  const QByteArrayView syid = ids.chunks.front();
  if (strs.size() < 8 || syid.size() < 8) return table;
  const std::vector<uint32_t> story_lengths =
      u32_list(strs, 4 + qsizetype{le::u32(strs, 4) & 0xFFFF}, le::u32(strs, 0));
  const std::vector<uint32_t> story_ids = u32_list(syid, 8, le::u32(syid, 4));
  const auto character_runs =
      read_runs<CharacterStyle>(data, tagged(data, index, "FDPC"), read_character_style, budget);
  const auto paragraph_runs =
      read_runs<ParagraphStyle>(data, tagged(data, index, "FDPP"), read_paragraph_style, budget);
  const StyleSheet sheet = read_style_sheet(data, index, budget);
  const std::map<uint16_t, std::vector<qsizetype>> tables = cell_ends(data, index);
  CharacterStyle defaults = sheet.characters_of(0);
  defaults.inherit(publisher_characters());

  RunCursor<CharacterStyle> characters(character_runs);
  RunCursor<ParagraphStyle> paragraphs(paragraph_runs);
  const qsizetype text_end = texts.offsets.front() + texts.chunks.front().size();
  qsizetype at = texts.offsets.front();
  for (size_t s = 0; s < std::min(story_lengths.size(), story_ids.size()) && at < text_end; ++s) {
    Story story;
    story.id = story_ids[s];
    const qsizetype story_start = at;
    const qsizetype end = std::min<qsizetype>(text_end, at + 2 * qsizetype{story_lengths[s]});
    while (at + 1 < end) {
      // One paragraph: up to and including the next CR, or to the story's end.
      qsizetype paragraph_end = at;
      while (paragraph_end + 1 < end && le::u16(data, paragraph_end) != u'\r') paragraph_end += 2;
      paragraph_end = std::min(end, paragraph_end + 2);
      const ParagraphStyle* own = paragraphs.at(paragraph_end - 2);
      ParagraphStyle paragraph = own != nullptr ? *own : ParagraphStyle{};
      const uint32_t style_index = paragraph.style.value_or(0);
      paragraph.inherit(sheet.paragraph_of(style_index));
      CharacterStyle paragraph_characters = sheet.characters_of(style_index);
      paragraph_characters.inherit(defaults);
      while (at + 1 < paragraph_end) {
        const qsizetype piece_end = std::min(paragraph_end, characters.end_after(at, paragraph_end));
        const qsizetype bytes = (std::max(piece_end, at + 2) - at) & ~qsizetype{1};
        const CharacterStyle* run = characters.at(at);
        StoryRun piece{unicode::decode_utf16le(data.sliced(at, bytes), unicode::Undecodable::Replace),
                       run != nullptr ? *run : CharacterStyle{}};
        piece.style.inherit(paragraph_characters);
        story.runs.push_back(std::move(piece));
        at += bytes;
      }
      story.paragraphs.push_back(StoryParagraph{(at - story_start) / 2, std::move(paragraph)});
    }
    at = end;
    if (const auto cells = tables.find(static_cast<uint16_t>(s)); cells != tables.end())
      story.cell_ends = cells->second;
    table.stories.push_back(std::move(story));
  }
  return table;
}

}  // namespace maquetra::quill
