#include "exports/jpeg_passthrough.h"

#include <QImageIOHandler>
#include <QImageReader>

#include "document/file_io.h"
#include "exports/pdf_finishing.h"
#include "exports/stand_in_images.h"

namespace maquetra {

namespace {

// The caller makes sure that both bytes exist. The casts keep bytes above 0x7F from turning
// negative.
int be16(const QByteArray& bytes, qsizetype at) {
  return (static_cast<uchar>(bytes[at]) << 8) | static_cast<uchar>(bytes[at + 1]);
}

}  // namespace

// Walks the segment headers up to the first frame header, without decoding any pixels.
std::optional<JpegFrame> embeddable_jpeg_frame(const QByteArray& bytes) {
  if (bytes.size() < 4 || static_cast<uchar>(bytes[0]) != 0xFF || static_cast<uchar>(bytes[1]) != 0xD8) return {};
  qsizetype at = 2;
  while (at + 4 <= bytes.size()) {
    if (static_cast<uchar>(bytes[at]) != 0xFF) return {};
    const int marker = static_cast<uchar>(bytes[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA) return {};  // no frame before the data
    const int length = be16(bytes, at + 2);
    // The length counts its own two bytes, so less than 2 is impossible, and the segment must end
    // within the file.
    if (length < 2 || at + 2 + length > bytes.size()) return {};
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // Baseline, extended sequential (Huffman) or progressive; 8 bits; grey or colour.
      if (marker != 0xC0 && marker != 0xC1 && marker != 0xC2) return {};
      // With at least 8 bytes, the check above puts the segment's end at `at + 10` or later, so
      // the reads up to `at + 9` stay inside.
      if (length < 8) return {};
      const int precision = static_cast<uchar>(bytes[at + 4]);
      // The height is stored before the width.
      JpegFrame result{be16(bytes, at + 7), be16(bytes, at + 5), static_cast<uchar>(bytes[at + 9])};
      if (precision != 8 || result.width <= 0 || result.height <= 0) return {};
      if (result.components != 1 && result.components != 3) return {};
      return result;
    }
    // Two marker bytes plus the length: a segment at 2 with length 16 leads to 20.
    at += 2 + length;
  }
  return {};
}

QImage JpegPassthrough::stand_in(const QString& path, QSize size) {
  for (const File& file : files_) {
    if (file.path == path) return QSize(file.frame.width, file.frame.height) == size ? file.stand_in : QImage();
  }
  // As stored: a file whose orientation tag turns or mirrors it is drawn from its pixels.
  QImageReader reader(path);
  if (reader.format() != "jpeg" || reader.transformation() != QImageIOHandler::TransformationNone) return {};
  QByteArray bytes;
  try {
    bytes = read_file_bytes(path);
  } catch (const std::exception&) {
    return {};
  }
  const std::optional<JpegFrame> frame = embeddable_jpeg_frame(bytes);
  if (!frame || QSize(frame->width, frame->height) != size) return {};
  // The number is taken before the push, so it equals the new entry's index. Entries must not be
  // removed or reordered.
  files_.push_back(File{path, *frame, stand_in_image(static_cast<int>(files_.size()))});
  return files_.back().stand_in;
}

bool JpegPassthrough::find(PdfFinisher& pdf) {
  const std::optional<std::vector<PdfImageFound>> found = find_stand_ins(pdf, files_.size());
  if (!found) return false;
  found_.clear();
  for (const PdfImageFound& image : *found) {
    const File& file = files_[static_cast<size_t>(image.number)];
    QByteArray bytes;
    try {
      bytes = read_file_bytes(file.path);
    } catch (const std::exception&) {
      return false;
    }
    const std::optional<JpegFrame> frame = embeddable_jpeg_frame(bytes);
    if (!frame || frame->width != file.frame.width || frame->height != file.frame.height ||
        frame->components != file.frame.components) {
      return false;
    }
    // Keeps the very bytes just checked, so embed does not read the file again.
    found_.emplace_back(image.image, DctImage{bytes.toStdString(), frame->width, frame->height, frame->components});
  }
  return true;
}

void JpegPassthrough::embed(PdfFinisher& pdf) {
  for (const auto& [image, jpeg] : found_) pdf.replace_image(image, jpeg);
}

}  // namespace maquetra
