#include "importers/quill.h"

#include <QSet>
#include <optional>

#include "importers/little_endian.h"
#include "importers/unicode_text.h"

namespace maquetra::quill {

namespace {

constexpr double kUtf16Margin = 0.05;
constexpr qsizetype kStoryTableOffset = 12;  // STRS: count, two header words, then the lengths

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

}  // namespace

QString QuillChunk::debug_text() const {
  return QStringLiteral("%1#%2 @%3 len=%4").arg(tag).arg(index).arg(offset).arg(length);
}

bool is_quill_stream(QByteArrayView data) { return data.startsWith(QUILL_MAGIC); }

std::vector<QuillChunk> read_chunk_index(QByteArrayView data) {
  std::vector<QuillChunk> chunks;
  if (!is_quill_stream(data)) return chunks;
  const int declared = data.size() > CHUNK_COUNT_OFFSET + 2 ? le::u16(data, CHUNK_COUNT_OFFSET) : 0;
  const int to_examine = declared >= 1 && declared <= MAX_CHUNKS ? declared : MAX_CHUNKS;
  for (int examined = 0; examined < to_examine; ++examined) {
    const qsizetype at = ENTRY_TABLE_OFFSET + qsizetype{examined} * ENTRY_SIZE;
    if (at + ENTRY_SIZE > data.size()) break;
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
  auto consider = [&](const QString& run) {
    const QString name = unicode::strip_whitespace(run);
    if (accepted.contains(name) || !is_plausible_font_name(name)) return;
    accepted.insert(name);
    names.append(name);
  };
  for (const QByteArrayView chunk : tagged_chunks(data, QStringLiteral("FONT"))) {
    const QString text = unicode::decode_utf16le(chunk, unicode::Undecodable::Drop);
    QString run;
    for_each_code_point(text, [&](char32_t c) {
      if (unicode::is_printable(c)) {
        run.append(QString::fromUcs4(&c, 1));
      } else {
        consider(run);
        run.clear();
      }
    });
    consider(run);
  }
  return names;
}

}  // namespace maquetra::quill
