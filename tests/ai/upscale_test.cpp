/*
 * Tests the built-in 2x upscaler at two levels: the service, which reads and writes picture files,
 * and upscale_image_2x, which works on images in memory. The service tests look at created
 * folders, transparency, JPEG quality and errors. The in-memory tests pin down the filter: formats
 * are kept, flat areas stay exact, palettes are not blended and edges are smoothed. Expected
 * values follow from doubling, so output pixel (x, y) lies over source pixel (x / 2, y / 2).
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>

#include "ai/ai_errors.h"
#include "ai/image_ops.h"
#include "ai/onnx_runtime.h"
#include "ai/upscale_service.h"
#include "test_support.h"

namespace maquetra {
namespace {

// The first value of the first quantisation table of a JPEG file: 8 for the standard
// luminance table at quality 75 (16 scaled by 50 %).
int first_quantisation_value(const QByteArray& jpeg) {
  // FF DB opens a quantisation table segment. Two length bytes and one byte for precision and
  // table number follow, so the first value sits five bytes after the marker's start.
  const qsizetype marker = jpeg.indexOf(QByteArray("\xFF\xDB", 2));
  // The cast matters where char is signed: a value above 127 would otherwise come out negative. -1
  // stands for no table found.
  return marker < 0 ? -1 : static_cast<uchar>(jpeg.at(marker + 5));
}

QImage two_tone_with_hidden_colour() {
  // Opaque red on the left; on the right fully transparent pixels whose colour is green.
  QImage image(8, 4, QImage::Format_ARGB32);
  for (int y = 0; y < 4; ++y) {
    // ARGB32 is not premultiplied, so the green is really stored under alpha 0; a premultiplied
    // format would reduce it to black.
    for (int x = 0; x < 8; ++x) image.setPixel(x, y, x < 4 ? qRgba(255, 0, 0, 255) : qRgba(0, 255, 0, 0));
  }
  return image;
}

class UpscaleServiceTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  UpscaleService service{dir.file("cache/upscale")};
};

TEST_F(UpscaleServiceTest, OnePixelBecomesTwoByTwoAndTheCacheFolderExists) {
  QImage one(1, 1, QImage::Format_RGB32);
  one.fill(QColor(10, 20, 30));
  ASSERT_TRUE(one.save(dir.file("one.png")));
  // Neither deeper nor folder exists yet, so the service has to create the parents of the output
  // path.
  const QString out = dir.file("deeper/folder/one_up2x.png");
  EXPECT_EQ(service.upscale_2x(dir.file("one.png"), out), out);
  const QImage result(out);
  EXPECT_EQ(result.size(), QSize(2, 2));
  EXPECT_EQ(result.pixelColor(1, 1), QColor(10, 20, 30));
  EXPECT_TRUE(QFileInfo(dir.file("cache/upscale")).isDir());
}

TEST_F(UpscaleServiceTest, TransparencySurvivesWithoutHiddenColourBleeding) {
  ASSERT_TRUE(two_tone_with_hidden_colour().save(dir.file("cut.png")));
  service.upscale_2x(dir.file("cut.png"), dir.file("cut_up2x.png"));
  const QImage result(dir.file("cut_up2x.png"));
  ASSERT_EQ(result.size(), QSize(16, 8));
  ASSERT_TRUE(result.hasAlphaChannel());
  EXPECT_EQ(qAlpha(result.pixel(0, 3)), 255);
  EXPECT_EQ(qAlpha(result.pixel(15, 3)), 0);
  // Near the edge the colour is still red: the transparent pixels' green never shows.
  for (int x = 0; x < 16; ++x) {
    // The edge falls between output columns 7 and 8. Pixels with alpha 0 are skipped as their
    // colour is never seen, and a green of 1 is tolerated as rounding.
    const QRgb pixel = result.pixel(x, 3);
    if (qAlpha(pixel) > 0) {
      EXPECT_LE(qGreen(pixel), 1) << "x = " << x;
    }
  }
}

TEST_F(UpscaleServiceTest, JpegKeepsItsFormatAtQualitySeventyFive) {
  QImage photo(20, 10, QImage::Format_RGB32);
  photo.fill(QColor(200, 120, 40));
  // Saved at 95, where the first table value would be 2, so the 8 expected below cannot be carried
  // over from the source.
  ASSERT_TRUE(photo.save(dir.file("photo.jpg"), nullptr, 95));
  // The upper-case name checks that the format is chosen from the suffix whatever its case.
  for (const QString& name : {QStringLiteral("photo_up2x.jpg"), QStringLiteral("PHOTO_UP2X.JPG")}) {
    service.upscale_2x(dir.file("photo.jpg"), dir.file(name));
    const QByteArray bytes = test::read_all(dir.file(name));
    EXPECT_TRUE(bytes.startsWith("\xFF\xD8")) << name.toStdString();
    EXPECT_EQ(first_quantisation_value(bytes), 8) << name.toStdString();
    EXPECT_EQ(QImage(dir.file(name)).size(), QSize(40, 20));
  }
}

TEST_F(UpscaleServiceTest, MissingSourceAndUnknownFormatAreErrors) {
  EXPECT_THROW(service.upscale_2x(dir.file("none.png"), dir.file("out.png")), FileNotFoundError);
  // The suffix promises a PNG but the content cannot be decoded: the file exists, so this is a
  // ValueError and not FileNotFoundError.
  test::write_all(dir.file("junk.png"), "not a picture");
  EXPECT_THROW(service.upscale_2x(dir.file("junk.png"), dir.file("out.png")), ValueError);
  QImage image(2, 2, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(dir.file("ok.png")));
  // Here the source is good and the output suffix is what gets refused.
  EXPECT_THROW(service.upscale_2x(dir.file("ok.png"), dir.file("out.unknownformat")), ValueError);
}

TEST(ResizeLanczos, KeepsThePictureModeAndExactlyDoublesTheSize) {
  struct Case {
    QImage::Format format;
    bool alpha;
  };
  const Case cases[] = {
      {QImage::Format_RGB32, false},      {QImage::Format_ARGB32, true},       {QImage::Format_RGB888, false},
      {QImage::Format_Grayscale8, false}, {QImage::Format_Grayscale16, false}, {QImage::Format_RGBA64, true},
      {QImage::Format_RGB16, false},      {QImage::Format_Indexed8, false},    {QImage::Format_Mono, false}};
  for (const Case& c : cases) {
    QImage source(7, 5, c.format);
    if (c.format == QImage::Format_Indexed8 || c.format == QImage::Format_Mono) {
      // For palette formats fill(1) writes an index, not a colour, so the table has to supply
      // entry 1. Two entries are as many as Mono can address.
      source.setColorTable({qRgb(0, 0, 0), qRgb(250, 250, 250)});
      source.fill(1);
    } else {
      source.fill(QColor(90, 160, 30, 255));
    }
    const QImage result = upscale_image_2x(source);
    EXPECT_EQ(result.size(), QSize(14, 10)) << c.format;
    EXPECT_EQ(result.hasAlphaChannel(), c.alpha) << c.format;
    // RGB16 is held to size and alpha alone; its result may come back in another format.
    if (c.format != QImage::Format_RGB16) {
      EXPECT_EQ(result.format(), c.format);
    }
  }
}

TEST(ResizeLanczos, FlatColoursStayExact) {
  // The resampling filter sums to one, so a flat picture must come out unchanged in every
  // channel, alpha included (packed RGBA paths in swscale are off by one here).
  QImage flat(37, 23, QImage::Format_ARGB32);
  flat.fill(qRgba(200, 30, 90, 128));
  // Brings the result to unpremultiplied ARGB32 so that whole pixels compare as single values.
  // ASSERT then stops at the first mismatch instead of reporting up to 74 * 46 = 3404 of them.
  const QImage result = upscale_image_2x(flat).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < result.height(); ++y) {
    for (int x = 0; x < result.width(); ++x)
      ASSERT_EQ(result.pixel(x, y), qRgba(200, 30, 90, 128)) << x << "," << y;
  }
}

TEST(ResizeLanczos, PalettePicturesScaleNearestNeighbourWithTheirPalette) {
  QImage source(3, 2, QImage::Format_Indexed8);
  // The last entry is transparent, so comparing the tables also checks that palette alpha is kept.
  const QList<QRgb> palette{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgba(0, 0, 255, 0)};
  source.setColorTable(palette);
  for (int y = 0; y < 2; ++y) {
    // Gives rows 0 1 2 and 2 0 1, so neighbours differ both across and down and a shifted pixel
    // shows up.
    for (int x = 0; x < 3; ++x) source.setPixel(x, y, (x + 2 * y) % 3);
  }
  const QImage result = upscale_image_2x(source);
  EXPECT_EQ(result.colorTable(), palette);
  for (int y = 0; y < 4; ++y) {
    // Indices are compared, not colours: an average of two indices would point at an unrelated
    // palette entry.
    for (int x = 0; x < 6; ++x) EXPECT_EQ(result.pixelIndex(x, y), source.pixelIndex(x / 2, y / 2));
  }
}

TEST(ResizeLanczos, SmoothsInsteadOfRepeatingPixels) {
  // A black-white edge gets intermediate greys (nearest neighbour would give none).
  QImage edge(4, 1, QImage::Format_Grayscale8);
  const uchar values[] = {0, 0, 255, 255};
  std::copy(values, values + 4, edge.scanLine(0));
  const QImage result = upscale_image_2x(edge);
  const uchar* row = result.constScanLine(0);
  // The edge lies between output columns 3 and 4. Repeating pixels would give exactly 0 and 255
  // there, so the bounds of 10 and 245 demand blending, while 128 keeps each side on its own half.
  EXPECT_GT(row[3], 10);
  EXPECT_LT(row[3], 128);
  EXPECT_GT(row[4], 128);
  EXPECT_LT(row[4], 245);
}

}  // namespace
}  // namespace maquetra
