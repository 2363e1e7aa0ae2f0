/*
 * Finds out why a picture cannot be read, whether its file was cut short, and whether it carries
 * the export mark. The cut-short test looks at the file structure without decoding pixels: a JPEG
 * is walked marker by marker, a PNG is judged by its last bytes. The file check wraps the byte
 * check and remembers its verdicts in a cache shared between threads, and the message list is
 * built on top of it.
 */
#include "document/picture_reading.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <cstring>

namespace maquetra {

namespace {

constexpr unsigned char kMarker = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;

unsigned char byte_at(QByteArrayView bytes, qsizetype at) { return static_cast<unsigned char>(bytes[at]); }

bool is_standalone_marker(unsigned char code) {
  return code == 0x01 || (code >= 0xD0 && code <= 0xD7);  // TEM, RST0..RST7: no length follows
}

// The position just past the entropy-coded data that starts at `from`: the next marker that
// is neither a stuffed 0xFF nor a restart; -1 when the bytes end first.
qsizetype end_of_scan_data(QByteArrayView bytes, qsizetype from) {
  for (qsizetype at = from; at + 1 < bytes.size();) {
    // The search leaves out the last byte, so a marker found here has a byte after it to read.
    const void* found = std::memchr(bytes.data() + at, kMarker, static_cast<size_t>(bytes.size() - at - 1));
    if (found == nullptr) return -1;
    at = static_cast<const char*>(found) - bytes.data();
    const unsigned char next = byte_at(bytes, at + 1);
    if (next == 0x00 || next == kMarker || is_standalone_marker(next)) {
      // After a doubled 0xFF only one byte is skipped, because the second may begin the real
      // marker. Stuffed bytes and restarts are skipped whole.
      at += next == kMarker ? 1 : 2;
      continue;
    }
    return at;
  }
  return -1;
}

// Walks the marker segments of a JPEG from its start-of-image marker to its end-of-image
// marker; false when the bytes end first.
bool jpeg_reaches_its_end(QByteArrayView bytes) {
  // Starts past the two bytes of the start-of-image marker, which the caller has checked.
  qsizetype at = 2;
  while (at + 1 < bytes.size()) {
    if (byte_at(bytes, at) != kMarker) return false;  // lost in the data: damaged as well
    const unsigned char code = byte_at(bytes, at + 1);
    if (code == kMarker) {  // fill byte before a marker
      ++at;
      continue;
    }
    if (code == kEndOfImage) return true;
    if (is_standalone_marker(code)) {
      at += 2;
      continue;
    }
    if (at + 3 >= bytes.size()) return false;
    // The length is big-endian and includes its own two bytes but not the marker: 00 10 means 16,
    // so the next marker is 18 bytes on.
    const qsizetype length = (qsizetype{byte_at(bytes, at + 2)} << 8) | byte_at(bytes, at + 3);
    at += 2 + length;
    if (code == kStartOfScan) {
      if (at > bytes.size()) return false;
      // Compressed data follows the scan header without a length, so its end has to be searched
      // for. The walk then resumes at the marker found, which may open another scan.
      at = end_of_scan_data(bytes, at);
      if (at < 0) return false;
    }
  }
  return false;
}

bool png_reaches_its_end(QByteArrayView bytes) {
  // The closing chunk is the same in PNG files: length zero, the name IEND and its checksum. The
  // size test asks for room for the 8-byte signature as well.
  static const char kEnd[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', '\xAE', 'B', '`', '\x82'};
  return bytes.size() >= 8 + 12 && std::memcmp(bytes.data() + bytes.size() - 12, kEnd, 12) == 0;
}

}  // namespace

QString picture_read_failure(const QImageReader& reader) {
  const QSize size = reader.size();
  // Decoding takes four bytes a pixel; beyond the reader's allocation limit it refuses.
  const qint64 bytes = qint64{size.width()} * size.height() * 4;
  // The limit is in megabytes, and 0 means none. 16000 x 16000 pixels need 1,024,000,000 bytes,
  // well over a limit of 256, which is 268,435,456. The 64-bit product keeps such sizes from
  // overflowing.
  const qint64 limit = qint64{QImageReader::allocationLimit()} << 20;
  if (size.isValid() && limit > 0 && bytes > limit) {
    return QStringLiteral("the picture is too large (%1 x %2 pixels)").arg(size.width()).arg(size.height());
  }
  return reader.errorString();
}

bool picture_bytes_cut_short(QByteArrayView bytes) {
  // The format is recognised by the leading bytes, so a wrong file extension does not matter.
  if (bytes.size() >= 3 && byte_at(bytes, 0) == kMarker && byte_at(bytes, 1) == kStartOfImage) {
    return !jpeg_reaches_its_end(bytes);
  }
  static const char kPngSignature[] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPngSignature, 8) == 0) return !png_reaches_its_end(bytes);
  return false;
}

bool picture_file_cut_short(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile()) return false;
  struct Seen {
    QDateTime modified;
    qint64 size = 0;
    bool cut_short = false;
  };
  static QMutex mutex;
  static QHash<QString, Seen> seen;
  const QString key = info.absoluteFilePath();
  {
    // The lock covers only the lookup, so other threads need not wait while a file is read. Two
    // threads may then examine the same file at once; the later one overwrites the entry.
    const QMutexLocker lock(&mutex);
    const auto found = seen.constFind(key);
    if (found != seen.constEnd() && found->modified == info.lastModified() && found->size == info.size()) {
      return found->cut_short;
    }
  }
  QFile file(key);
  // A failed open is not remembered, so the next call tries again.
  if (!file.open(QIODevice::ReadOnly)) return false;
  const qint64 size = file.size();
  // Mapping avoids copying the file into memory. An empty file, or one that cannot be mapped, is
  // read instead; file and read must both outlive the view on them.
  const uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
  const QByteArray read = mapped == nullptr ? file.readAll() : QByteArray();
  const QByteArrayView bytes = mapped != nullptr ? QByteArrayView(mapped, size) : QByteArrayView(read);
  const bool cut_short = picture_bytes_cut_short(bytes);
  const QMutexLocker lock(&mutex);
  // Bounds the cache by dropping it whole; the cost is reading the files again.
  if (seen.size() > 4096) seen.clear();
  seen.insert(key, Seen{info.lastModified(), info.size(), cut_short});
  return cut_short;
}

QString cut_short_picture_text(const QString& file_name) {
  return QStringLiteral("%1 is damaged: only part of it can be read").arg(file_name);
}

QStringList cut_short_pictures(const QStringList& paths) {
  QStringList texts;
  for (const QString& path : paths) {
    if (!picture_file_cut_short(path)) continue;
    const QString text = cut_short_picture_text(QFileInfo(path).fileName());
    // Repeats are recognised by the finished text, which holds the file name without its folder.
    if (!texts.contains(text)) texts << text;
  }
  return texts;
}

bool is_exported_design(const QString& path) {
  QImageReader reader(path);
  // Both the format and the mark must match, so another format with the same text entry is not
  // taken for an export.
  return reader.format() == "png" && reader.text(QLatin1String(EXPORT_MARK_KEY)) == QLatin1String(EXPORT_MARK_VALUE);
}

}  // namespace maquetra
