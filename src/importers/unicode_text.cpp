/*
 * Classifies characters through ICU's property tables, trims and counts QString text, and decodes
 * UTF-16LE and Windows-1252 bytes. The functions keep no state: trimming rests on the whitespace
 * test, while the decoders read raw bytes and build their result unit by unit. Counting pairs
 * surrogates by the same rule as the UTF-16 decoder, so a lone surrogate counts as one character,
 * just as Replace mode turns it into one U+FFFD.
 */
#include "importers/unicode_text.h"

#include <unicode/uchar.h>

#include <array>

namespace maquetra::unicode {

namespace {

constexpr char16_t kReplacement = 0xFFFD;
// Windows-1252 for 0x80..0x9F; 0 marks the five undefined bytes.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool is_high_surrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

bool is_printable(char32_t c) {
  // U+0020 is itself of category Zs, so without this early return the switch would reject it along
  // with U+00A0.
  if (c == U' ') return true;
  switch (u_charType(static_cast<UChar32>(c))) {
    case U_CONTROL_CHAR:         // Cc
    case U_FORMAT_CHAR:          // Cf
    case U_SURROGATE:            // Cs
    case U_PRIVATE_USE_CHAR:     // Co
    case U_UNASSIGNED:           // Cn
    case U_LINE_SEPARATOR:       // Zl
    case U_PARAGRAPH_SEPARATOR:  // Zp
    case U_SPACE_SEPARATOR:      // Zs
      return false;
    default:
      return true;
  }
}

bool is_whitespace(char32_t c) {
  const auto code = static_cast<UChar32>(c);
  // U+00A0 and U+202F are caught by category, since their bidirectional class is common separator;
  // the classes below add controls such as tab (S) and line feed (B), which are category Cc.
  if (u_charType(code) == U_SPACE_SEPARATOR) return true;
  const UCharDirection direction = u_charDirection(code);
  return direction == U_WHITE_SPACE_NEUTRAL || direction == U_BLOCK_SEPARATOR ||
         direction == U_SEGMENT_SEPARATOR;
}

QString strip_whitespace(const QString& text) {
  // Every whitespace character lies in the Basic Multilingual Plane, so a surrogate unit
  // never counts as one and the string can be trimmed unit by unit.
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && is_whitespace(text[begin].unicode())) ++begin;
  while (end > begin && is_whitespace(text[end - 1].unicode())) --end;
  // "  a " leaves begin at 2 and end at 3, giving "a"; text of whitespace alone brings begin up to
  // end and gives an empty string.
  return text.mid(begin, end - begin);
}

qsizetype character_count(const QString& text) {
  qsizetype count = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Skips the low half so that a pair counts once: "A" followed by D83D DE00 is three units but
    // two characters.
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    ++count;
  }
  return count;
}

QString decode_utf16le(QByteArrayView bytes, Undecodable mode) {
  const bool replace = mode == Undecodable::Replace;
  const qsizetype units = bytes.size() / 2;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // Assembles the unit low byte first, whatever the host's byte order or the data's alignment: 3D
  // D8 gives 0xD83D. The unsigned bytes keep values from 0x80 up from being sign-extended.
  auto unit_at = [data](qsizetype i) { return static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8)); };
  QString text;
  // The extra place is for the U+FFFD that an odd final byte may add.
  text.reserve(units + 1);
  bool ends_in_lone_high = false;
  for (qsizetype i = 0; i < units; ++i) {
    const char16_t unit = unit_at(i);
    ends_in_lone_high = false;
    // A high surrogate without a low one after it consumes just itself, so the next unit is still
    // examined on its own.
    if (is_high_surrogate(unit) && i + 1 < units && is_low_surrogate(unit_at(i + 1))) {
      text.append(QChar(unit));
      text.append(QChar(unit_at(++i)));
    } else if (is_high_surrogate(unit) || is_low_surrogate(unit)) {
      if (replace) text.append(QChar(kReplacement));
      // The bytes 3D D8 00 set this flag and yield one U+FFFD; 41 00 00 leaves it clear and yields
      // "A" and one U+FFFD.
      ends_in_lone_high = is_high_surrogate(unit) && i + 1 == units;
    } else {
      text.append(QChar(unit));
    }
  }
  // A high surrogate cut off by the end of the data and the odd byte after it are one
  // truncated character, replaced once.
  if (replace && bytes.size() % 2 == 1 && !ends_in_lone_high) text.append(QChar(kReplacement));
  return text;
}

QString decode_windows1252(QByteArrayView bytes) {
  QString text;
  text.reserve(bytes.size());
  for (const char byte : bytes) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and miss
    // the range test.
    const auto value = static_cast<unsigned char>(byte);
    if (value >= 0x80 && value <= 0x9F) {
      // 0x80 reads entry 0, U+20AC; 0x81 reads entry 1, which is 0, and is dropped. A real zero
      // byte takes the other branch and is kept.
      const char16_t mapped = kWindows1252High[value - 0x80];
      if (mapped != 0) text.append(QChar(mapped));
    } else {
      // Outside 0x80..0x9F the code page agrees with Latin-1, whose byte values are the code
      // points themselves.
      text.append(QChar(static_cast<char16_t>(value)));
    }
  }
  return text;
}

}  // namespace maquetra::unicode
