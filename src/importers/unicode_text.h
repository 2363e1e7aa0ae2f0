#pragma once

#include <QByteArrayView>
#include <QString>

// Character classes and 8/16-bit decoders shared by the compound-file and text-stream
// readers. Classes follow the Unicode character database of the ICU library the program is
// built with (Unicode 15.0 with ICU 72).
namespace maquetra::unicode {

// Every character except those of general category Cc, Cf, Cs, Co, Cn, Zl, Zp and Zs;
// the ASCII space is printable.
bool is_printable(char32_t c);
// U+0009..U+000D, U+001C..U+001F, U+0020, U+0085, U+00A0, U+1680, U+2000..U+200A,
// U+2028, U+2029, U+202F, U+205F and U+3000: the characters of bidirectional class
// WS, B or S, or of category Zs.
bool is_whitespace(char32_t c);

// `text` without leading and trailing whitespace (the set above).
QString strip_whitespace(const QString& text);
// The number of characters (code points) of `text`.
qsizetype character_count(const QString& text);

enum class Undecodable { Drop, Replace };
// UTF-16LE; unpaired surrogates and an odd final byte are dropped or become U+FFFD.
QString decode_utf16le(QByteArrayView bytes, Undecodable mode);
// Windows-1252; the five bytes the code page leaves undefined are dropped.
QString decode_windows1252(QByteArrayView bytes);

}  // namespace maquetra::unicode
