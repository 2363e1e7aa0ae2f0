/*
 * Checks that picture data which ends too early is told apart from whole data, both for bytes in
 * memory and for files on disk. The pictures are drawn and encoded here, then cut at chosen
 * places, so no sample files are needed. The file case rewrites one path, so an answer kept from
 * the first reading would show up as a wrong one.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include "document/picture_reading.h"
#include "test_support.h"

namespace maquetra {
namespace {

// A photo-like picture (a gradient with detail), so that its coded data is long.
QImage photo(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    // The exclusive or changes from pixel to pixel, which compresses badly and leaves plenty of
    // scan data to cut into.
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y, qRgb(x * 255 / width, (x ^ y) & 255, y * 255 / height));
  }
  return image;
}

QByteArray encoded(const QImage& image, const char* format, bool progressive = false) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  // A progressive JPEG holds several scans, so a cut can fall between two of them.
  writer.setProgressiveScanWrite(progressive);
  EXPECT_TRUE(writer.write(image));
  return bytes;
}

TEST(PictureReading, FilesCutShortAreToldFromWholeOnes) {
  const QImage picture = photo(320, 240);
  const QByteArray jpeg = encoded(picture, "jpeg");
  const QByteArray progressive = encoded(picture, "jpeg", true);
  const QByteArray png = encoded(picture, "png");
  // The cuts have their reasons: a JPEG ends with a two-byte marker, so dropping two bytes removes
  // just that, and the last PNG chunk takes 12 bytes, so dropping 20 reaches into the chunk before
  // it. Words or no bytes at all are not "cut short", since they never began as a picture.
  struct Case {
    const char* what;
    QByteArray bytes;
    bool cut_short;
  };
  const Case cases[] = {
      {"whole JPEG", jpeg, false},
      {"whole progressive JPEG", progressive, false},
      {"JPEG with bytes after its end", jpeg + QByteArray("trailing camera data"), false},
      {"JPEG cut in its scan", jpeg.left(jpeg.size() * 2 / 3), true},
      {"JPEG cut just before its end marker", jpeg.left(jpeg.size() - 2), true},
      {"JPEG cut in its headers", jpeg.left(40), true},
      {"progressive JPEG cut between scans", progressive.left(progressive.size() / 2), true},
      {"whole PNG", png, false},
      {"PNG cut short", png.left(png.size() - 20), true},
      {"no picture at all", QByteArray("plain words"), false},
      {"nothing", QByteArray(), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(picture_bytes_cut_short(c.bytes), c.cut_short) << c.what;
  }
  // What a decoder makes of the cut JPEG: a picture, partly grey, and no error at all.
  EXPECT_FALSE(QImage::fromData(jpeg.left(jpeg.size() * 2 / 3)).isNull());
}

TEST(PictureReading, AFileIsCheckedAgainWhenItChanges) {
  test::TempDir dir;
  const QString path = dir.file("photo.jpg");
  const QByteArray jpeg = encoded(photo(200, 150), "jpeg");
  test::write_all(path, jpeg.left(jpeg.size() / 2));
  EXPECT_TRUE(picture_file_cut_short(path));
  // The damaged file is listed twice but reported once, by its bare name, and the missing file
  // adds no message.
  EXPECT_EQ(cut_short_pictures({path, dir.file("gone.jpg"), path}),
            QStringList{"photo.jpg is damaged: only part of it can be read"});
  test::write_all(path, jpeg + QByteArray(16, '\0'));  // another size: read again
  EXPECT_FALSE(picture_file_cut_short(path));
  EXPECT_FALSE(picture_file_cut_short(dir.file("gone.jpg")));
}

}  // namespace
}  // namespace maquetra
