/*
 * Reads the stories of a Quill stream together with their character formatting. The chunk
 * directory is read once, and the tables for lengths, ids, runs, fonts and colours are picked from
 * it by tag. Story boundaries and run boundaries are then walked side by side through the first
 * TEXT chunk, which cuts each story into pieces of one style. A piece takes its unset attributes
 * from the style sheet, and what that leaves unset from fixed defaults. Positions in the walk are
 * offsets into the whole stream, not into a chunk.
 */
#include <algorithm>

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

// The two lists run in parallel. The offsets are kept because the block readers take positions in
// the whole stream, while the table fields are read relative to the chunk.
struct Tagged {
  std::vector<QByteArrayView> chunks;
  std::vector<qsizetype> offsets;  // of each chunk in the stream
};

Tagged tagged(QByteArrayView data, const std::vector<QuillChunk>& index, const char* tag,
              std::optional<uint16_t> instance = std::nullopt) {
  Tagged found;
  for (const QuillChunk& chunk : index) {
    if (chunk.tag != QLatin1String(tag) || (instance && chunk.index != *instance)) continue;
    found.chunks.push_back(chunk_data(data, chunk));
    found.offsets.push_back(chunk.offset);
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

// A property record: a u32 length counting itself, then blocks.
CharacterStyle read_character_style(QByteArrayView data, qsizetype at, pub::BlockBudget& budget) {
  CharacterStyle style;
  for (const pub::Block& block : pub::chunk_blocks(data, at, budget)) {
    switch (block.id) {
      case 0x02:
        style.bold = true;
        break;
      case 0x03:
        style.italic = true;
        break;
      case 0x0C:
        // Sizes are stored in EMU: 127000 gives 10 pt. A zero leaves the size unset, so the
        // default applies.
        if (block.value > 0) style.size_pt = block.value / kEmuPerPoint;
        break;
      case 0x1E:
        style.underline = (block.value & 0xFF) != 0;
        break;
      case 0x2E:
        style.colour = block.value;
        break;
      case 0x44:
        // Sets the same field as 0x2E, so whichever block comes later in the record wins.
        for (const pub::Block& part : pub::children(data, block, budget)) {
          if (part.id == 0) {
            style.colour = part.value;
            break;
          }
        }
        break;
      case 0x24:
        // The font index sits two levels down: the first child of type 0x88 is opened, and its own
        // first child holds the value.
        for (const pub::Block& part : pub::children(data, block, budget)) {
          if (part.type != 0x88) continue;
          const std::vector<pub::Block> first = pub::children(data, part, budget);
          if (!first.empty()) style.font = first.front().value;
          break;
        }
        break;
      default:
        break;
    }
  }
  return style;
}

struct RunEnd {
  qsizetype end;  // absolute, exclusive
  CharacterStyle style;
};

std::vector<RunEnd> read_runs(QByteArrayView data, const Tagged& fdpc, pub::BlockBudget& budget) {
  std::vector<RunEnd> runs;
  for (size_t c = 0; c < fdpc.chunks.size(); ++c) {
    const QByteArrayView chunk = fdpc.chunks[c];
    if (chunk.size() < 8) continue;
    const uint16_t count = le::u16(chunk, 0);
    const std::vector<uint32_t> ends = u32_list(chunk, 8, count);
    const qsizetype styles_at = 8 + 4 * qsizetype{count};
    // With three runs the ends fill bytes 8 to 19 and the u16 record offsets start at 20, so 26
    // bytes are needed. A chunk that is too short is skipped whole.
    if (ends.empty() || !le::fits(chunk, styles_at, 2 * qsizetype{count})) continue;
    for (uint16_t i = 0; i < count; ++i) {
      const qsizetype record = fdpc.offsets[c] + le::u16(chunk, styles_at + 2 * i);
      // A record lies inside its chunk; the chunk is a view of `data` from offsets[c].
      const CharacterStyle style = record < fdpc.offsets[c] + chunk.size()
                                       ? read_character_style(data, record, budget)
                                       : CharacterStyle{};
      // The run is kept even when its record lies outside the chunk, because its end still
      // separates the neighbouring runs.
      runs.push_back({ends[i], style});
    }
  }
  return runs;
}

// Character style 0 of the second STSH chunk: the style of text no run formats.
CharacterStyle default_style(QByteArrayView data, const std::vector<QuillChunk>& index,
                             pub::BlockBudget& budget) {
  CharacterStyle style;
  const Tagged sheets = tagged(data, index, "STSH", 1);
  if (!sheets.chunks.empty() && sheets.chunks.front().size() >= kStyleTableAt + 4) {
    const QByteArrayView sheet = sheets.chunks.front();
    // The stored offset counts from byte 20: a value of 8 leads to 20 + 8 + 2 = 30 within the
    // chunk.
    const qsizetype first = kStyleTableAt + le::u32(sheet, kStyleTableAt) + 2;  // behind a u16
    if (le::fits(sheet, first, 4)) style = read_character_style(data, sheets.offsets.front() + first, budget);
  }
  // Publisher's own defaults for what the style sheet leaves unset.
  style.inherit(CharacterStyle{false, false, false, 10.0, 0, std::nullopt});
  return style;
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

}  // namespace

// Only unset attributes are filled, so an explicit false survives. Nearer styles must therefore be
// applied before more general ones.
void CharacterStyle::inherit(const CharacterStyle& defaults) {
  if (!bold) bold = defaults.bold;
  if (!italic) italic = defaults.italic;
  if (!underline) underline = defaults.underline;
  if (!size_pt) size_pt = defaults.size_pt;
  if (!font) font = defaults.font;
  if (!colour) colour = defaults.colour;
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

StoryTable read_stories(QByteArrayView data) {
  StoryTable table;
  const std::vector<QuillChunk> index = read_chunk_index(data);
  // One budget is shared by the colour, run and default style reads, so it limits them together.
  pub::BlockBudget budget(kMaxBlocks);
  const Tagged lengths = tagged(data, index, "STRS");
  const Tagged ids = tagged(data, index, "SYID");
  const Tagged texts = tagged(data, index, "TEXT");
  if (!tagged(data, index, "FONT").chunks.empty())
    table.fonts = font_table(tagged(data, index, "FONT").chunks.front()).value_or(QStringList());
  table.colours = text_colours(data, index, budget);
  // Fonts and colours are already filled in here and are returned even when no stories can be
  // read.
  if (lengths.chunks.empty() || ids.chunks.empty() || texts.chunks.empty()) return table;
  const QByteArrayView strs = lengths.chunks.front();
  const QByteArrayView syid = ids.chunks.front();
  if (strs.size() < 8 || syid.size() < 8) return table;
  const std::vector<uint32_t> story_lengths =
      u32_list(strs, 4 + qsizetype{le::u32(strs, 4) & 0xFFFF}, le::u32(strs, 0));
  const std::vector<uint32_t> story_ids = u32_list(syid, 8, le::u32(syid, 4));
  const std::vector<RunEnd> runs = read_runs(data, tagged(data, index, "FDPC"), budget);
  const CharacterStyle defaults = default_style(data, index, budget);

  const qsizetype text_end = texts.offsets.front() + texts.chunks.front().size();
  qsizetype at = texts.offsets.front();
  // Not reset between stories, because one run may span several. This relies on the run ends being
  // in ascending order.
  size_t run = 0;
  for (size_t s = 0; s < std::min(story_lengths.size(), story_ids.size()) && at < text_end; ++s) {
    Story story;
    story.id = story_ids[s];
    // Lengths count UTF-16 units of two bytes. A story of 50 units at offset 1000 ends at 1100,
    // and a run ending at 1040 splits it into pieces of 40 and 60 bytes.
    const qsizetype end = std::min<qsizetype>(text_end, at + 2 * qsizetype{story_lengths[s]});
    while (at < end) {
      while (run < runs.size() && runs[run].end <= at) ++run;
      const qsizetype piece_end = run < runs.size() ? std::min(end, runs[run].end) : end;
      // Rounded down to whole UTF-16 units, so that an odd run end cannot shift the decoding of
      // the text behind it.
      const qsizetype bytes = (piece_end - at) & ~qsizetype{1};
      if (bytes <= 0) {
        // Without a further run, a single odd byte is left at the end of the text, and the loop
        // would never advance.
        if (run >= runs.size()) break;
        ++run;  // a run that ends inside a character
        continue;
      }
      StoryRun piece{unicode::decode_utf16le(data.sliced(at, bytes), unicode::Undecodable::Replace),
                     run < runs.size() ? runs[run].style : CharacterStyle{}};
      piece.style.inherit(defaults);
      story.runs.push_back(std::move(piece));
      at += bytes;
    }
    // Matters when that odd byte was left over: it moves past it, so the outer loop stops instead
    // of adding empty stories.
    at = end;
    table.stories.push_back(std::move(story));
  }
  return table;
}

}  // namespace maquetra::quill
