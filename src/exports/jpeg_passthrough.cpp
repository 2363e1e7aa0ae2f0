#include "exports/jpeg_passthrough.h"

#include <QImageIOHandler>
#include <QImageReader>
#include <set>

#include "document/file_io.h"
#include "exports/pdf_finishing.h"

namespace maquetra {

namespace {

// Stand-ins are this size: an odd one, so that few other pictures are even looked at.
constexpr int STAND_IN_WIDTH = 37;
constexpr int STAND_IN_HEIGHT = 3;

int be16(const QByteArray& bytes, qsizetype at) {
  return (static_cast<uchar>(bytes[at]) << 8) | static_cast<uchar>(bytes[at + 1]);
}

// The pattern every stand-in shows, apart from its first pixel, which holds its number.
QRgb pattern(int x, int y) {
  quint32 seed = 0x9E3779B9u ^ static_cast<quint32>(x * 131 + y * 7919);
  seed = seed * 1664525u + 1013904223u;
  seed ^= seed >> 13;
  seed = seed * 1664525u + 1013904223u;
  return qRgb(static_cast<int>(seed >> 24), static_cast<int>((seed >> 8) & 0xFF), static_cast<int>(seed & 0xFF));
}

QImage stand_in_image(int number) {
  QImage image(STAND_IN_WIDTH, STAND_IN_HEIGHT, QImage::Format_RGB32);
  for (int y = 0; y < STAND_IN_HEIGHT; ++y) {
    for (int x = 0; x < STAND_IN_WIDTH; ++x) image.setPixel(x, y, pattern(x, y));
  }
  image.setPixel(0, 0, qRgb((number >> 16) & 0xFF, (number >> 8) & 0xFF, number & 0xFF));
  return image;
}

// The number of the stand-in whose 8-bit RGB samples are `rgb`, or -1 when they are not one's.
int stand_in_number(const std::string& rgb) {
  if (rgb.size() != static_cast<size_t>(STAND_IN_WIDTH) * STAND_IN_HEIGHT * 3) return -1;
  const auto* samples = reinterpret_cast<const uchar*>(rgb.data());
  for (int y = 0; y < STAND_IN_HEIGHT; ++y) {
    for (int x = y == 0 ? 1 : 0; x < STAND_IN_WIDTH; ++x) {
      const uchar* p = samples + (static_cast<size_t>(y) * STAND_IN_WIDTH + x) * 3;
      const QRgb expected = pattern(x, y);
      if (p[0] != qRed(expected) || p[1] != qGreen(expected) || p[2] != qBlue(expected)) return -1;
    }
  }
  return (samples[0] << 16) | (samples[1] << 8) | samples[2];
}

}  // namespace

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
    if (length < 2 || at + 2 + length > bytes.size()) return {};
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // Baseline, extended sequential (Huffman) or progressive; 8 bits; grey or colour.
      if (marker != 0xC0 && marker != 0xC1 && marker != 0xC2) return {};
      if (length < 8) return {};
      const int precision = static_cast<uchar>(bytes[at + 4]);
      JpegFrame result{be16(bytes, at + 7), be16(bytes, at + 5), static_cast<uchar>(bytes[at + 9])};
      if (precision != 8 || result.width <= 0 || result.height <= 0) return {};
      if (result.components != 1 && result.components != 3) return {};
      return result;
    }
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
  files_.push_back(File{path, *frame, stand_in_image(static_cast<int>(files_.size()))});
  return files_.back().stand_in;
}

bool JpegPassthrough::embed_files(PdfFinisher& pdf) const {
  if (files_.empty()) return true;
  std::set<size_t> embedded;
  bool readable = true;
  pdf.replace_images(QSize(STAND_IN_WIDTH, STAND_IN_HEIGHT), [&](const std::string& rgb) -> std::optional<DctImage> {
    const int number = stand_in_number(rgb);
    if (number < 0 || static_cast<size_t>(number) >= files_.size()) return {};
    const File& file = files_[static_cast<size_t>(number)];
    QByteArray bytes;
    try {
      bytes = read_file_bytes(file.path);
    } catch (const std::exception&) {
      readable = false;
      return {};
    }
    // The file must still be the one measured when its stand-in was drawn.
    const std::optional<JpegFrame> frame = embeddable_jpeg_frame(bytes);
    if (!frame || frame->width != file.frame.width || frame->height != file.frame.height ||
        frame->components != file.frame.components) {
      readable = false;
      return {};
    }
    embedded.insert(static_cast<size_t>(number));
    return DctImage{bytes.toStdString(), frame->width, frame->height, frame->components};
  });
  return readable && embedded.size() == files_.size();
}

}  // namespace maquetra
