/*
 * Writes images with the PNG writer and reads them back through Qt, expecting the same pixels. One
 * test covers straight alpha at several sizes and a path that can't be written; the other covers
 * premultiplied input.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "document/errors.h"
#include "exports/png_writer.h"
#include "test_support.h"

namespace maquetra {
namespace {

// Every byte value in every channel, transparent and half-covered pixels, runs and noise.
QImage pattern(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  // A fixed seed and unsigned arithmetic that wraps at 32 bits give the same noise on each run.
  quint32 seed = 7;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      seed = seed * 1664525u + 1013904223u;
      // Rows alternate in blocks of 16: 0 to 15 are flat and opaque, 16 to 31 noise, and so on.
      // qRgba keeps the low 8 bits of each value.
      const bool flat = (y / 16) % 2 == 0;
      image.setPixel(x, y, flat ? qRgba(20, 40, 60, 255) : qRgba(seed >> 24, seed >> 16, x + y, seed >> 8));
    }
  }
  return image;
}

TEST(PngWriter, ReadsBackExactlyInOneBandOrMany) {
  test::TempDir dir;
  for (const QSize size : {QSize(1, 1), QSize(37, 20), QSize(300, 700), QSize(5, 1031)}) {
    const QImage image = pattern(size.width(), size.height());
    const QString path = dir.file("p.png");
    write_png(image, path);
    const QImage back = QImage(path);
    ASSERT_FALSE(back.isNull()) << size.width() << "x" << size.height();
    EXPECT_TRUE(back.hasAlphaChannel());
    // The reader may choose another pixel format, so the pixels are compared in the format of the
    // pattern.
    EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32), image) << size.width() << "x" << size.height();
    EXPECT_EQ(back.dotsPerMeterX(), image.dotsPerMeterX());
  }
  // The path is a folder, which can't be written as a file.
  EXPECT_THROW(write_png(pattern(4, 4), dir.path()), OSError);
}

// What the exports paint into: premultiplied rows, opaque (reordered only) and translucent
// (unpremultiplied) alike, read back as their straight-alpha colours.
TEST(PngWriter, PremultipliedRowsReadBackAsTheirStraightColours) {
  test::TempDir dir;
  const QImage premultiplied = pattern(61, 40).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  write_png(premultiplied, dir.file("p.png"));
  const QImage back = QImage(dir.file("p.png")).convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(back.size(), premultiplied.size());
  int opaque_rows = 0;
  for (int y = 0; y < back.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
    const auto* out = reinterpret_cast<const QRgb*>(back.constScanLine(y));
    bool opaque = true;
    for (int x = 0; x < back.width(); ++x) {
      opaque = opaque && qAlpha(in[x]) == 255;
      // Premultiplying rounds colours, so the expected value comes from the premultiplied pixel,
      // not from the original pattern.
      ASSERT_EQ(out[x], qUnpremultiply(in[x])) << x << "," << y;
    }
    opaque_rows += opaque ? 1 : 0;
  }
  // Proves that both kinds of row were tested: of the 40 rows, 0 to 15 and 32 to 39 are flat, the
  // 16 between are noise.
  EXPECT_GT(opaque_rows, 0);
  EXPECT_LT(opaque_rows, back.height());
}

}  // namespace
}  // namespace maquetra
