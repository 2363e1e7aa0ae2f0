/*
 * Finds drawing records and pictures in byte buffers. RecordWalker turns a buffer into a flat,
 * depth-first sequence of records, and walk, find_records, extract_images and count_shapes are all
 * loops over it. Pictures come by three routes: from the BLIP records met on a walk, from a raw
 * search for file signatures, or from one record at a known offset. Each returned EscherImage
 * shares the buffer it was found in and only moves its offset and size. The two searches keep one
 * set of fingerprints per call, so a picture repeated in a later buffer is dropped too.
 */
#include "importers/escher.h"

#include <string_view>
#include <unordered_set>

#include "importers/image_extent.h"
#include "importers/little_endian.h"

namespace maquetra::escher {

namespace {

constexpr qsizetype kSignatureWindow = 512;
constexpr qsizetype kMinimumPayload = 64;
constexpr qsizetype kFingerprintSize = 256;
// Steps the signature search may spend per byte of a buffer on following image structures
// (real pictures cost about one step per byte of their data, a thumbnail inside a picture
// as much again).
constexpr qsizetype kScanStepsPerByte = 4;

// Payload fingerprints seen in one call: the first 256 bytes of each kept picture, held as
// views into the buffers (which outlive the call), so remembering costs no copies.
class Fingerprints {
 public:
  // True the first time these bytes are seen.
  bool remember(QByteArrayView payload) {
    // QByteArrayView::first requires a count within the view, hence the min. A payload shorter
    // than 256 bytes is compared whole, so it matches only a head of the same length.
    const QByteArrayView head = payload.first(std::min(payload.size(), kFingerprintSize));
    return seen_.emplace(head.data(), static_cast<size_t>(head.size())).second;
  }

 private:
  std::unordered_set<std::string_view> seen_;
};

struct SignatureHit {
  qsizetype position;
  const ImageMagic* magic;
};

// The earliest image signature in the first 512 bytes of a BLIP body; on equal
// positions the signature earlier in the table.
std::optional<SignatureHit> first_signature(QByteArrayView body) {
  // A signature must lie wholly inside the window: the eight bytes of the PNG one can start at
  // position 504 at the latest.
  const QByteArrayView window = body.first(std::min(body.size(), kSignatureWindow));
  std::optional<SignatureHit> best;
  for (const ImageMagic& magic : IMAGE_MAGIC) {
    const qsizetype position = window.indexOf(magic.signature);
    if (position >= 0 && (!best || position < best->position)) best = SignatureHit{position, &magic};
  }
  return best;
}

// None for any other extension, or when the structure breaks off or the budget is spent; the
// signature search then lets the picture run to the end of its buffer.
std::optional<qsizetype> image_length(QByteArrayView data, std::string_view extension, qsizetype& budget) {
  if (extension == "png") return png_length(data, budget);
  if (extension == "jpg") return jpeg_length(data, budget);
  if (extension == "gif") return gif_length(data, budget);
  return std::nullopt;
}

template <typename Visit>
void for_each_record(QByteArrayView buffer, Visit visit) {
  RecordWalker walker(buffer);
  while (const std::optional<WalkedRecord> walked = walker.next()) visit(walked->record);
}

}  // namespace

const char* blip_extension(uint16_t record_type) {
  for (const BlipType& blip : BLIP_TYPES) {
    if (blip.record_type == record_type) return blip.extension;
  }
  return nullptr;
}

bool is_metafile_extension(const QString& extension) {
  return extension == QLatin1String("emf") || extension == QLatin1String("wmf") ||
         extension == QLatin1String("pict");
}

QByteArrayView EscherRecord::body(QByteArrayView buffer) const {
  if (body_offset >= buffer.size()) return {};
  // Both the empty return above and this min keep sliced within its bounds, so a record paired
  // with a shorter buffer gives fewer bytes than its length says.
  return buffer.sliced(body_offset, std::min<qsizetype>(length, buffer.size() - body_offset));
}

QString EscherRecord::debug_text() const {
  // The two strings go in through one call, which fills %1 and %2 together; the later calls then
  // take the lowest place left, %3 for the length and %4 for the offset.
  return QStringLiteral("%1 inst=0x%2 len=%3 @%4")
      .arg(QString::number(record_type, 16).toUpper().rightJustified(4, QLatin1Char('0')),
           QString::number(instance, 16).toUpper())
      .arg(length)
      .arg(offset);
}

RecordWalker::RecordWalker(QByteArrayView buffer, qsizetype start, std::optional<qsizetype> end, int depth)
    : buffer_(buffer) {
  // An end past the buffer is cut to it. A negative start, or one at or after the end, opens no
  // range, so the first call of next() already returns none.
  const qsizetype stop = std::min(end.value_or(buffer.size()), buffer.size());
  if (start >= 0 && start < stop) open_.push_back({start, stop, 0, depth});
}

std::optional<WalkedRecord> RecordWalker::next() {
  while (!open_.empty()) {
    Range& range = open_.back();
    if (range.end - range.cursor < HEADER_SIZE) {
      open_.pop_back();
      continue;
    }
    // The first word packs two fields: 0x6E00 gives version 0 and instance 0x6E0, while 0x000F
    // gives version 0xF, which marks a container, and instance 0.
    const uint16_t word = le::u16(buffer_, range.cursor);
    EscherRecord record;
    record.version = static_cast<uint8_t>(word & 0xF);
    record.instance = static_cast<uint16_t>(word >> 4);
    record.record_type = le::u16(buffer_, range.cursor + 2);
    record.length = le::u32(buffer_, range.cursor + 4);
    record.offset = range.cursor;
    record.body_offset = range.cursor + HEADER_SIZE;
    // The header is known to fit here, so the difference is not negative and the cast keeps its
    // value. Comparing this way also avoids adding an unchecked length to an offset.
    if (record.length > static_cast<uint64_t>(range.end - record.body_offset)) {
      open_.pop_back();  // a record that does not fit ends the walk of its range
      continue;
    }
    // Copied now because the pop_back or push_back below can leave the range reference dangling.
    const int depth = range.depth;
    // The cursor moves past the whole body before a container's contents are opened, so the outer
    // range resumes at the next sibling. A container at 0 with length 16 leaves its range at 24
    // and opens 8 to 24 one level deeper.
    range.cursor = record.body_offset + record.length;
    if (++range.produced > MAX_RECORDS) {
      open_.pop_back();  // this record is the range's last
    } else if (record.is_container()) {
      open_.push_back({record.body_offset, record.body_offset + record.length, 0, depth + 1});
    }
    return WalkedRecord{depth, record};
  }
  return std::nullopt;
}

std::vector<WalkedRecord> walk(QByteArrayView buffer, qsizetype start, std::optional<qsizetype> end,
                               int depth) {
  std::vector<WalkedRecord> records;
  RecordWalker walker(buffer, start, end, depth);
  while (std::optional<WalkedRecord> walked = walker.next()) records.push_back(*walked);
  return records;
}

std::vector<EscherRecord> find_records(QByteArrayView buffer, uint16_t record_type) {
  std::vector<EscherRecord> found;
  for_each_record(buffer, [&](const EscherRecord& record) {
    if (record.record_type == record_type) found.push_back(record);
  });
  return found;
}

std::vector<EscherImage> extract_images(const std::vector<QByteArray>& streams) {
  std::vector<EscherImage> images;
  Fingerprints fingerprints;
  for (const QByteArray& buffer : streams) {
    if (buffer.isEmpty()) continue;
    for_each_record(buffer, [&](const EscherRecord& record) {
      const char* blip = blip_extension(record.record_type);
      if (blip == nullptr) return;
      const QString blip_type = QString::fromLatin1(blip);
      const QByteArrayView body = record.body(buffer);
      EscherImage image{buffer, record.body_offset, body.size(), blip_type};
      if (!is_metafile_extension(blip_type)) {
        const std::optional<SignatureHit> hit = first_signature(body);
        if (!hit) return;
        // Offset and size move together so that the end of the payload stays put: a signature at
        // position 17 of a 100-byte body leaves 83 bytes starting 17 later. The signature's
        // extension also replaces the one of the record type.
        image.offset += hit->position;
        image.size -= hit->position;
        image.extension = QString::fromLatin1(hit->magic->extension);
      }
      // The size test comes first, so a payload that is too short leaves no fingerprint behind.
      if (image.size < kMinimumPayload || !fingerprints.remember(image.payload())) return;
      images.push_back(std::move(image));
    });
  }
  return images;
}

std::vector<EscherImage> scan_images_by_signature(const std::vector<QByteArray>& streams) {
  std::vector<EscherImage> images;
  Fingerprints fingerprints;
  for (const QByteArray& buffer : streams) {
    if (buffer.isEmpty()) continue;
    // One budget serves all signatures of this buffer, which bounds the total work even when many
    // hits overlap; a 1000-byte buffer allows 4000 steps.
    qsizetype budget = kScanStepsPerByte * buffer.size();
    for (const ImageMagic& magic : IMAGE_MAGIC) {
      const std::string_view extension = magic.extension;
      // image_length cannot find the end of these two, so each chance hit on their short
      // signatures would claim the rest of the buffer.
      if (extension == "bmp" || extension == "tiff") continue;
      // The search resumes one byte after the hit, not after the picture, so a picture embedded in
      // another one, such as a thumbnail, is found as well.
      for (qsizetype hit = buffer.indexOf(magic.signature); hit >= 0;
           hit = buffer.indexOf(magic.signature, hit + 1)) {
        const QByteArrayView rest = QByteArrayView(buffer).sliced(hit);
        const qsizetype size = image_length(rest, extension, budget).value_or(rest.size());
        if (size < kMinimumPayload || !fingerprints.remember(rest.first(size))) continue;
        images.push_back({buffer, hit, size, QString::fromLatin1(magic.extension)});
      }
    }
  }
  return images;
}

std::optional<EscherImage> blip_at(const QByteArray& delay, qsizetype offset) {
  // For a buffer shorter than a header the upper bound is negative, so every offset is refused
  // before the reads below.
  if (offset < 0 || offset > delay.size() - HEADER_SIZE) return std::nullopt;
  const char* extension = blip_extension(le::u16(delay, offset + 2));
  const uint32_t length = le::u32(delay, offset + 4);
  const qsizetype body = offset + HEADER_SIZE;
  if (extension == nullptr || length > static_cast<uint64_t>(delay.size() - body)) return std::nullopt;
  EscherImage image{delay, body, static_cast<qsizetype>(length), QString::fromLatin1(extension)};
  if (is_metafile_extension(image.extension)) return image;
  const std::optional<SignatureHit> hit = first_signature(image.payload());
  if (!hit) return std::nullopt;
  image.offset += hit->position;
  image.size -= hit->position;
  image.extension = QString::fromLatin1(hit->magic->extension);
  if (image.extension == QLatin1String("png")) {
    // Each PNG chunk costs one step and takes at least 12 bytes, so a budget of one step per byte
    // cannot run out before the data does.
    qsizetype budget = image.size;
    if (const std::optional<qsizetype> end = png_length(image.payload(), budget)) image.size = *end;
  }
  return image;
}

int count_shapes(const std::vector<QByteArray>& streams) {
  int shapes = 0;
  for (const QByteArray& buffer : streams) {
    for_each_record(buffer,
                    [&](const EscherRecord& record) { shapes += record.record_type == SP_CONTAINER; });
  }
  return shapes;
}

}  // namespace maquetra::escher
