#include "importers/quill.h"

#include <QSet>
#include <optional>
#include <unordered_set>

#include "importers/little_endian.h"
#include "importers/unicode_text.h"

namespace maquetra::quill {

namespace {

constexpr double kUtf16Margin = 0.05;
constexpr qsizetype kStoryTableOffset = 12;  // STRS: count, two header words, then the lengths
constexpr qsizetype kFirstBlockOffset = 24;  // the chunk directory's first block header
constexpr qsizetype kBlockHeaderSize = 8;
constexpr uint16_t kBlockMarker = 504;  // the first word of every directory block header

enum class Encoding { Utf16, Windows1252 };

struct DecodedText {
  Encoding encoding;
  QString text;
};

// Calls `visit` with every code point of `text` (a surrogate pair counts once).
template <typename Visit>
void for_each_code_point(const QString& text, Visit visit) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t c = text[i].unicode();
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text[i], text[i + 1]);
      ++i;
    }
    visit(c);
  }
}

double printable_share(const QString& text) {
  qsizetype characters = 0;
  qsizetype printable = 0;
  for_each_code_point(text, [&](char32_t c) {
    ++characters;
    if (c == U'\r' || c == U'\n' || c == U'\t' || unicode::is_printable(c)) ++printable;
  });
  return characters == 0 ? 0.0 : static_cast<double>(printable) / static_cast<double>(characters);
}

QString decode_as(QByteArrayView raw, Encoding encoding) {
  return encoding == Encoding::Utf16 ? unicode::decode_utf16le(raw, unicode::Undecodable::Drop)
                                     : unicode::decode_windows1252(raw);
}

DecodedText decode_choosing(QByteArrayView raw) {
  QString utf16 = decode_as(raw, Encoding::Utf16);
  QString single_byte = decode_as(raw, Encoding::Windows1252);
  if (printable_share(utf16) >= printable_share(single_byte) + kUtf16Margin) {
    return {Encoding::Utf16, std::move(utf16)};
  }
  return {Encoding::Windows1252, std::move(single_byte)};
}

bool is_removed_control(char16_t c) { return c <= 0x08 || c == 0x0E || c == 0x0F || c == 0x1F; }

bool is_name_character(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
         QStringView(u" -_.&+()").contains(QChar(static_cast<char16_t>(c)));
}

bool is_plausible_font_name(const QString& name) {
  qsizetype characters = 0;
  qsizetype letters = 0;
  qsizetype allowed = 0;
  for_each_code_point(name, [&](char32_t c) {
    ++characters;
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) ++letters;
    if (c < 0x10000 && is_name_character(c)) ++allowed;
  });
  return characters >= 3 && characters <= 64 && letters >= 3 && allowed * 10 >= characters * 9;
}

// Runs of consecutive printable characters of a FONT chunk read as UTF-16LE.
QStringList printable_runs(QByteArrayView chunk) {
  QStringList runs;
  QString run;
  for_each_code_point(unicode::decode_utf16le(chunk, unicode::Undecodable::Drop), [&](char32_t c) {
    if (unicode::is_printable(c)) {
      run.append(QChar::fromUcs4(c));
    } else {
      runs << run;
      run.clear();
    }
  });
  runs << run;
  return runs;
}

// The chunks of one tag whose data, added up in directory order, fits in the stream. In a
// sound stream chunks never overlap, so all of them fit; a damaged directory that points
// many entries at the same bytes cannot multiply the work.
std::vector<QByteArrayView> tagged_chunks(QByteArrayView data, const QString& tag) {
  std::vector<QByteArrayView> chunks;
  qsizetype total = 0;
  for (const QuillChunk& chunk : read_chunk_index(data)) {
    if (chunk.tag != tag) continue;
    if (chunk.length > data.size() - total) break;
    total += chunk.length;
    chunks.push_back(chunk_data(data, chunk));
  }
  return chunks;
}

// The story lengths of the first STRS chunk, in characters.
std::vector<uint32_t> story_lengths(QByteArrayView data) {
  const std::vector<QByteArrayView> tables = tagged_chunks(data, QStringLiteral("STRS"));
  if (tables.empty() || tables.front().size() < kStoryTableOffset) return {};
  const QByteArrayView table = tables.front();
  const uint32_t count = le::u32(table, 0);
  if (count == 0 || count > static_cast<uint64_t>((table.size() - kStoryTableOffset) / 4)) return {};
  std::vector<uint32_t> lengths(count);
  for (uint32_t i = 0; i < count; ++i) lengths[i] = le::u32(table, kStoryTableOffset + 4 * qsizetype{i});
  return lengths;
}

// The TEXT chunks cut into stories, when the story table fits them exactly: every chunk
// reads in the same encoding and the lengths add up to all of their characters.
std::optional<std::vector<QString>> split_stories(QByteArrayView data,
                                                  const std::vector<QByteArrayView>& texts) {
  const std::vector<uint32_t> lengths = story_lengths(data);
  if (lengths.empty() || texts.empty()) return std::nullopt;
  const Encoding encoding = decode_choosing(texts.front()).encoding;
  const qsizetype unit = encoding == Encoding::Utf16 ? 2 : 1;
  QByteArray joined;
  for (const QByteArrayView text : texts) {
    if (text.size() % unit != 0 || decode_choosing(text).encoding != encoding) return std::nullopt;
    joined.append(text);
  }
  uint64_t total = 0;
  for (const uint32_t length : lengths) total += length;
  if (total * unit != static_cast<uint64_t>(joined.size())) return std::nullopt;
  std::vector<QString> stories;
  qsizetype at = 0;
  for (const uint32_t length : lengths) {
    const qsizetype bytes = qsizetype{length} * unit;
    stories.push_back(decode_as(QByteArrayView(joined).sliced(at, bytes), encoding));
    at += bytes;
  }
  return stories;
}

// Examines up to `count` entries from `at`, while whole entries fit; every examined entry
// counts, kept or not.
void read_entries(QByteArrayView data, qsizetype at, int count, int& examined,
                  std::vector<QuillChunk>& chunks) {
  for (int i = 0; i < count && at + ENTRY_SIZE <= data.size(); ++i, at += ENTRY_SIZE) {
    ++examined;
    const QByteArrayView entry = data.sliced(at, ENTRY_SIZE);
    const QByteArrayView tag = entry.sliced(2, 4);
    const bool printable_tag =
        std::all_of(tag.begin(), tag.end(), [](char c) { return c >= 32 && c <= 126; });
    const uint32_t offset = le::u32(entry, 16);
    const uint32_t length = le::u32(entry, 20);
    if (le::u16(entry, 0) != ENTRY_SIZE || !printable_tag || offset >= data.size() || length == 0) continue;
    QuillChunk chunk;
    chunk.tag = QString::fromLatin1(tag).trimmed();
    chunk.index = le::u16(entry, 6);
    chunk.offset = offset;
    chunk.length = static_cast<uint32_t>(std::min<qsizetype>(length, data.size() - offset));
    chunks.push_back(chunk);
  }
}

bool is_directory_block(QByteArrayView data, qsizetype at) {
  return at >= kFirstBlockOffset && at + kBlockHeaderSize <= data.size() && le::u16(data, at) == kBlockMarker;
}

}  // namespace

std::optional<QStringList> font_table(QByteArrayView chunk) {
  constexpr qsizetype kOffsetsAt = 20;
  if (chunk.size() < kOffsetsAt) return std::nullopt;
  const uint32_t count = le::u32(chunk, 4);
  if (count == 0 || count > static_cast<uint64_t>((chunk.size() - kOffsetsAt) / 4)) return std::nullopt;
  QStringList names;
  for (uint32_t i = 0; i < count; ++i) {
    const uint64_t record = kOffsetsAt + uint64_t{le::u32(chunk, kOffsetsAt + 4 * qsizetype{i})};
    if (record + 2 > static_cast<uint64_t>(chunk.size())) return std::nullopt;
    const qsizetype length = le::u16(chunk, static_cast<qsizetype>(record));
    if (length == 0 || record + 2 + 2 * uint64_t(length) > static_cast<uint64_t>(chunk.size()))
      return std::nullopt;
    names << unicode::decode_utf16le(chunk.sliced(static_cast<qsizetype>(record) + 2, 2 * length),
                                     unicode::Undecodable::Drop);
  }
  return names;
}

QString QuillChunk::debug_text() const {
  return QStringLiteral("%1#%2 @%3 len=%4").arg(tag).arg(index).arg(offset).arg(length);
}

bool is_quill_stream(QByteArrayView data) { return data.startsWith(QUILL_MAGIC); }

std::vector<QuillChunk> read_chunk_index(QByteArrayView data) {
  std::vector<QuillChunk> chunks;
  if (!is_quill_stream(data)) return chunks;
  const int declared = data.size() > CHUNK_COUNT_OFFSET + 2 ? le::u16(data, CHUNK_COUNT_OFFSET) : 0;
  int examined = 0;
  read_entries(data, ENTRY_TABLE_OFFSET, declared >= 1 && declared <= MAX_CHUNKS ? declared : MAX_CHUNKS,
               examined, chunks);
  // Larger directories continue in further blocks, each with the same 8-byte header as the
  // first one (at offset 24): a block-size word of 504, the block's entry count, and the
  // offset of the next block. Only blocks that carry that header are followed, each once,
  // and MAX_CHUNKS bounds both the blocks and the entries examined over all of them.
  std::unordered_set<qsizetype> visited{kFirstBlockOffset};
  qsizetype block = kFirstBlockOffset;
  while (examined < MAX_CHUNKS && visited.size() <= MAX_CHUNKS && is_directory_block(data, block)) {
    const uint32_t next = le::u32(data, block + 4);
    if (!is_directory_block(data, next) || !visited.insert(next).second) break;
    block = next;
    read_entries(data, block + kBlockHeaderSize,
                 std::min<int>(le::u16(data, block + 2), MAX_CHUNKS - examined), examined, chunks);
  }
  return chunks;
}

QByteArrayView chunk_data(QByteArrayView data, const QuillChunk& chunk) {
  if (chunk.offset >= data.size()) return {};
  return data.sliced(chunk.offset, std::min<qsizetype>(chunk.length, data.size() - chunk.offset));
}

QString decode_text(QByteArrayView raw) {
  if (raw.isEmpty()) return {};
  return decode_choosing(raw).text;
}

QString clean_paragraphs(const QString& text) {
  QString unified = text;
  unified.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  QString kept;
  kept.reserve(unified.size());
  for (const QChar c : unified) {
    const char16_t unit = c.unicode();
    if (unit == u'\r' || unit == u'\v' || unit == u'\f') {
      kept.append(QLatin1Char('\n'));
    } else if (!is_removed_control(unit)) {
      kept.append(c);
    }
  }
  QStringList lines;
  for (const QString& line : kept.split(QLatin1Char('\n'))) {
    QString stripped = unicode::strip_whitespace(line);
    if (!stripped.isEmpty()) lines.append(std::move(stripped));
  }
  return lines.join(QLatin1Char('\n'));
}

QStringList extract_text_blocks(QByteArrayView data) {
  const std::vector<QByteArrayView> texts = tagged_chunks(data, QStringLiteral("TEXT"));
  std::vector<QString> stories;
  if (std::optional<std::vector<QString>> split = split_stories(data, texts)) {
    stories = std::move(*split);
  } else {
    for (const QByteArrayView text : texts) stories.push_back(decode_text(text));
  }
  QStringList blocks;
  for (const QString& story : stories) {
    QString block = clean_paragraphs(story);
    if (!block.isEmpty()) blocks.append(std::move(block));
  }
  return blocks;
}

QStringList extract_fonts(QByteArrayView data) {
  QStringList names;
  QSet<QString> accepted;
  for (const QByteArrayView chunk : tagged_chunks(data, QStringLiteral("FONT"))) {
    for (const QString& candidate : font_table(chunk).value_or(printable_runs(chunk))) {
      const QString name = unicode::strip_whitespace(candidate);
      if (accepted.contains(name) || !is_plausible_font_name(name)) continue;
      accepted.insert(name);
      names.append(name);
    }
  }
  return names;
}

}  // namespace maquetra::quill
