/*
 * Measures PNG, JPEG and GIF data by hopping from one length field to the next without decoding
 * pixels. Each function starts behind the fixed signature or header, which the caller has already
 * matched, and returns the position just after the end mark. The budget is passed by reference and
 * stays reduced after a failure, so successive calls draw on the same allowance.
 */
#include "importers/image_extent.h"

#include <cstdint>

namespace maquetra {

namespace {

// The cast matters where char is signed: 0xFF would otherwise turn into a huge unsigned value and
// match no marker.
unsigned byte_at(QByteArrayView data, qsizetype pos) { return static_cast<unsigned char>(data[pos]); }

// Does no bounds check; the caller must make sure that four bytes are there.
uint32_t big_endian_u32(QByteArrayView data, qsizetype pos) {
  return (byte_at(data, pos) << 24) | (byte_at(data, pos + 1) << 16) | (byte_at(data, pos + 2) << 8) |
         byte_at(data, pos + 3);
}

bool spend(qsizetype& budget) { return budget-- > 0; }

bool is_restart_marker(unsigned marker) { return marker >= 0xD0 && marker <= 0xD7; }

// The position of the marker that ends the entropy-coded data starting at `pos`: the next
// FF that is neither byte stuffing (FF 00) nor a restart marker.
std::optional<qsizetype> skip_scan_data(QByteArrayView data, qsizetype pos, qsizetype& budget) {
  while (pos + 1 < data.size() && spend(budget)) {
    if (byte_at(data, pos) != 0xFF) {
      ++pos;
      continue;
    }
    // In FF 00 and FF D0 to FF D7 both bytes belong to the scan, so they are skipped as a pair;
    // any other FF is left for the caller to read as a marker.
    const unsigned next = byte_at(data, pos + 1);
    if (next != 0x00 && !is_restart_marker(next)) return pos;
    pos += 2;
  }
  return std::nullopt;
}

// Skips a run of GIF data sub-blocks (each a length byte and that many bytes; a zero length
// ends the run).
std::optional<qsizetype> skip_sub_blocks(QByteArrayView data, qsizetype pos, qsizetype& budget) {
  while (pos < data.size() && spend(budget)) {
    const unsigned length = byte_at(data, pos);
    // This may step past the end of the data; the loop condition then stops the run and the result
    // is none.
    pos += 1 + length;
    if (length == 0) return pos;
  }
  return std::nullopt;
}

qsizetype colour_table_size(unsigned packed) {
  // The low three bits give the entry count as a power of two, at three bytes an entry: 0x80 means
  // 2 entries or 6 bytes, 0x87 means 256 entries or 768 bytes.
  return (packed & 0x80) ? 3 * (qsizetype{2} << (packed & 7)) : 0;
}

}  // namespace

std::optional<qsizetype> png_length(QByteArrayView data, qsizetype& budget) {
  qsizetype pos = 8;
  // 12 is the size of an empty chunk: length, type and checksum at four bytes each.
  while (pos + 12 <= data.size() && spend(budget)) {
    const qsizetype length = big_endian_u32(data, pos);
    if (length > data.size() - pos - 12) return std::nullopt;
    const bool is_end = data.sliced(pos + 4, 4) == QByteArrayView("IEND");
    pos += 12 + length;
    if (is_end) return pos;
  }
  return std::nullopt;
}

std::optional<qsizetype> jpeg_length(QByteArrayView data, qsizetype& budget) {
  qsizetype pos = 2;
  while (pos < data.size() && spend(budget)) {
    if (byte_at(data, pos) != 0xFF) return std::nullopt;
    while (pos < data.size() && byte_at(data, pos) == 0xFF) {  // fill bytes
      if (!spend(budget)) return std::nullopt;
      ++pos;
    }
    if (pos >= data.size()) return std::nullopt;
    const unsigned marker = byte_at(data, pos++);
    if (marker == 0xD9) return pos;
    // These markers stand alone, with no length field after them.
    if (marker == 0x01 || is_restart_marker(marker)) continue;
    if (marker == 0x00 || pos + 2 > data.size()) return std::nullopt;
    // The length counts its own two bytes, so a value below 2 is damage.
    const qsizetype length = (byte_at(data, pos) << 8) | byte_at(data, pos + 1);
    if (length < 2 || length > data.size() - pos) return std::nullopt;
    pos += length;
    if (marker == 0xDA) {
      const std::optional<qsizetype> next_marker = skip_scan_data(data, pos, budget);
      if (!next_marker) return std::nullopt;
      pos = *next_marker;
    }
  }
  return std::nullopt;
}

std::optional<qsizetype> gif_length(QByteArrayView data, qsizetype& budget) {
  if (data.size() < 13) return std::nullopt;
  // The signature and screen descriptor take 13 bytes, and the flags at 10 tell whether a global
  // colour table follows.
  qsizetype pos = 13 + colour_table_size(byte_at(data, 10));
  while (pos < data.size() && spend(budget)) {
    const unsigned block = byte_at(data, pos);
    if (block == 0x3B) return pos + 1;
    std::optional<qsizetype> next;
    if (block == 0x21) {
      next = skip_sub_blocks(data, pos + 2, budget);
    } else if (block == 0x2C && pos + 10 < data.size()) {
      // The image descriptor takes 10 bytes with its flags in the last; an optional local colour
      // table and one code-size byte come before the sub-blocks.
      next = skip_sub_blocks(data, pos + 10 + colour_table_size(byte_at(data, pos + 9)) + 1, budget);
    }
    if (!next) return std::nullopt;
    pos = *next;
  }
  return std::nullopt;
}

}  // namespace maquetra
