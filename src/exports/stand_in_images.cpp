/*
 * Paints small numbered pictures and recognises them again from their raw RGB samples. Both
 * directions compute the pattern with the same function, so no reference picture is stored. The
 * PDF search then checks that every expected number turned up.
 */
#include "exports/stand_in_images.h"

#include <set>

namespace maquetra {

namespace {

// The pattern every stand-in shows, apart from its first pixel, which holds its number.
QRgb pattern(int x, int y) {
  quint32 seed = 0x9E3779B9u ^ static_cast<quint32>(x * 131 + y * 7919);
  seed = seed * 1664525u + 1013904223u;
  seed ^= seed >> 13;
  seed = seed * 1664525u + 1013904223u;
  return qRgb(static_cast<int>(seed >> 24), static_cast<int>((seed >> 8) & 0xFF),
              static_cast<int>(seed & 0xFF));
}

}  // namespace

QImage stand_in_image(int number) {
  QImage image(STAND_IN_SIZE, QImage::Format_RGB32);
  for (int y = 0; y < STAND_IN_SIZE.height(); ++y) {
    for (int x = 0; x < STAND_IN_SIZE.width(); ++x) image.setPixel(x, y, pattern(x, y));
  }
  // Number 70000 becomes red 1, green 17, blue 112; bits above the lowest 24 are lost.
  image.setPixel(0, 0, qRgb((number >> 16) & 0xFF, (number >> 8) & 0xFF, number & 0xFF));
  return image;
}

int stand_in_number(const std::string& rgb) {
  const int width = STAND_IN_SIZE.width();
  const int height = STAND_IN_SIZE.height();
  // 37 × 3 pixels of 3 bytes make 333 bytes; the exact match also keeps the reads below in bounds.
  if (rgb.size() != static_cast<size_t>(width) * height * 3) return -1;
  const auto* samples = reinterpret_cast<const uchar*>(rgb.data());
  for (int y = 0; y < height; ++y) {
    // Row 0 starts at x = 1 because pixel (0, 0) holds the number.
    for (int x = y == 0 ? 1 : 0; x < width; ++x) {
      const uchar* p = samples + (static_cast<size_t>(y) * width + x) * 3;
      const QRgb expected = pattern(x, y);
      if (p[0] != qRed(expected) || p[1] != qGreen(expected) || p[2] != qBlue(expected)) return -1;
    }
  }
  return (samples[0] << 16) | (samples[1] << 8) | samples[2];
}

std::optional<std::vector<PdfImageFound>> PictureStandIns::find_stand_ins(PdfFinisher& pdf, size_t count) {
  std::vector<PdfImageFound> found;
  if (count == 0) return found;
  std::set<int> numbers;
  for (const PdfImageFound& image : pdf.find_images(STAND_IN_SIZE, stand_in_number)) {
    if (image.number >= static_cast<int>(count)) continue;
    numbers.insert(image.number);
    found.push_back(image);
  }
  if (numbers.size() != count) return std::nullopt;
  return found;
}

}  // namespace maquetra
