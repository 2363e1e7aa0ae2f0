/*
 * Tests the reduction of a full-colour frame to at most 256 palette entries and one index per
 * pixel. The result is turned back into an image and compared with the source: exactly when the
 * colours fit the palette, and within limits on patch averages and single pixels when they do not.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <cmath>

#include "creator_studio/services/gif_quantizer.h"

namespace maquetra {
namespace {

QImage rebuilt(const IndexedFrame& indexed) {
  QImage image(indexed.size, QImage::Format_RGB32);
  // Indices run row by row without padding. They are read as uchar because an index above 127
  // could turn negative as a plain char.
  const auto* index = reinterpret_cast<const uchar*>(indexed.indices.constData());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, indexed.palette.at(*index++));
  }
  return image;
}

TEST(GifQuantizer, AFrameOfAtMost256ColoursKeepsThemExactly) {
  QImage frame(64, 16, QImage::Format_RGB32);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 64; ++x) {
      // `i` runs from 0 to 255 and is also the red value, so the 256 colours all differ. Each
      // appears four times across the 64 columns.
      const int i = (x % 16) + 16 * y;
      frame.setPixel(x, y, qRgb(i, 255 - i, (i * 37) % 256));
    }
  }
  const IndexedFrame indexed = quantize_frame(frame);
  EXPECT_EQ(indexed.palette.size(), 256);
  EXPECT_EQ(rebuilt(indexed), frame);
}

TEST(GifQuantizer, ManyColoursGetAPaletteThatKeepsLocalColour) {
  // A smooth two-way gradient with grain: tens of thousands of colours.
  QRandomGenerator random(7);
  QImage frame(256, 128, QImage::Format_RGB32);
  for (int y = 0; y < 128; ++y) {
    for (int x = 0; x < 256; ++x) {
      const int grain = static_cast<int>(random.bounded(9)) - 4;
      frame.setPixel(x, y,
                     qRgb(std::clamp(x + grain, 0, 255), std::clamp(2 * y + grain, 0, 255),
                          std::clamp(255 - x / 2 + grain, 0, 255)));
    }
  }
  const IndexedFrame indexed = quantize_frame(frame);
  EXPECT_LE(indexed.palette.size(), 256);
  EXPECT_GT(indexed.palette.size(), 200);
  const QImage result = rebuilt(indexed);
  // Dithering keeps the colour of every 8 × 8 patch, and no pixel strays far.
  double worst_patch = 0;
  double worst_end_patch = 0;
  int worst_pixel = 0;
  for (int by = 0; by < 128; by += 8) {
    for (int bx = 0; bx < 256; bx += 8) {
      double difference[3] = {0, 0, 0};
      for (int y = by; y < by + 8; ++y) {
        for (int x = bx; x < bx + 8; ++x) {
          const QRgb a = frame.pixel(x, y), b = result.pixel(x, y);
          const int d[3] = {qRed(b) - qRed(a), qGreen(b) - qGreen(a), qBlue(b) - qBlue(a)};
          for (int c = 0; c < 3; ++c) {
            // The sum keeps the signs, so dithering errors in opposite directions cancel out. A
            // sum of 160 over the 64 pixels of a patch is a mean of 2.5, which already fails the
            // limit for inner patches.
            difference[c] += d[c];
            worst_pixel = std::max(worst_pixel, std::abs(d[c]));
          }
        }
      }
      // At the ends of the red ramp the palette's outermost means lie a little inside the
      // range, which no dithering can reach beyond.
      double& worst = bx == 0 || bx == 248 ? worst_end_patch : worst_patch;
      for (double d : difference) worst = std::max(worst, std::abs(d) / 64);
    }
  }
  EXPECT_LT(worst_patch, 2.5);
  EXPECT_LT(worst_end_patch, 6);
  EXPECT_LT(worst_pixel, 32);
}

}  // namespace
}  // namespace maquetra
