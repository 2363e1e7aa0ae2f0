#pragma once

#include <QByteArrayView>
#include <cstdint>

// Little-endian integers from byte buffers. Callers check that the bytes exist; these
// only assemble them, so they are safe on any alignment.
namespace maquetra::le {

// Whether `size` bytes from `at` lie inside the data (false for negative values).
inline bool fits(QByteArrayView data, qsizetype at, qsizetype size) {
  return at >= 0 && size >= 0 && at <= data.size() - size;
}

inline uint16_t u16(QByteArrayView data, qsizetype pos) {
  const auto* p = reinterpret_cast<const unsigned char*>(data.data() + pos);
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

inline uint32_t u32(QByteArrayView data, qsizetype pos) {
  const auto* p = reinterpret_cast<const unsigned char*>(data.data() + pos);
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

inline uint64_t u64(QByteArrayView data, qsizetype pos) {
  return static_cast<uint64_t>(u32(data, pos)) | (static_cast<uint64_t>(u32(data, pos + 4)) << 32);
}

}  // namespace maquetra::le
