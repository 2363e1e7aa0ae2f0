// Metafile playback: small hand-built WMF and EMF pictures, and the clip art of a real
// brochure drawn through the SVG it converts to.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include "importers/escher.h"
#include "importers/metafile.h"
#include "importers/pub_import.h"
#include "qt_printers.h"
#include "test_support.h"

namespace maquetra {
namespace {

using metafile::Format;

void put16(QByteArray& out, int value) {
  const auto v = static_cast<uint16_t>(value);
  out.append(static_cast<char>(v & 0xFF)).append(static_cast<char>(v >> 8));
}
void put32(QByteArray& out, int64_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A WMF: the 9-word header, the records (function, 16-bit parameters), the end record.
QByteArray wmf(const std::vector<std::pair<int, std::vector<int>>>& records) {
  QByteArray out;
  put16(out, 1);
  put16(out, 9);
  put16(out, 0x300);
  put32(out, 0);
  put16(out, 4);
  put32(out, 0);
  put16(out, 0);
  for (const auto& [function, params] : records) {
    put32(out, 3 + static_cast<int64_t>(params.size()));
    put16(out, function);
    for (const int p : params) put16(out, p);
  }
  put32(out, 3);
  put16(out, 0);
  return out;
}

// An EMF: a header with the bounds, the records (type, 32-bit parameters), the end record.
QByteArray emf(QRect bounds, const std::vector<std::pair<int, std::vector<int64_t>>>& records) {
  QByteArray out;
  put32(out, 1);
  put32(out, 24);
  put32(out, bounds.left());
  put32(out, bounds.top());
  put32(out, bounds.right());
  put32(out, bounds.bottom());
  for (const auto& [type, params] : records) {
    put32(out, type);
    put32(out, 8 + 4 * static_cast<int64_t>(params.size()));
    for (const int64_t p : params) put32(out, p);
  }
  put32(out, 14);
  put32(out, 8);
  return out;
}

// The share of a 100 x 100 drawing that is painted, and the colour at its centre.
struct Drawn {
  double painted = 0;
  QColor centre;
};

Drawn draw(const metafile::Picture& picture) {
  QImage image(100, 100, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  picture.draw(painter, QRectF(0, 0, 100, 100));
  painter.end();
  int painted = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) painted += qAlpha(image.pixel(x, y)) > 0;
  }
  return {painted / 10000.0, image.pixelColor(50, 50)};
}

const std::vector<int> kWindow0 = {0, 0};
const std::vector<int> kWindowExtent = {200, 200};  // y, x

TEST(MetafileTest, WmfPolygonsFillWithTheSelectedBrushInTheirWindow) {
  // A red brush, a null pen, a triangle over the window's left half and a square in its centre.
  const QByteArray bytes = wmf({{0x020B, kWindow0},
                                {0x020C, kWindowExtent},
                                {0x02FC, {0, 0x00FF, 0x0000, 0}},  // solid, RGB(255, 0, 0)
                                {0x012D, {0}},
                                {0x02FA, {5, 0, 0, 0, 0}},  // null pen
                                {0x012D, {1}},
                                {0x0324, {4, 50, 50, 150, 50, 150, 150, 50, 150}}});
  const std::optional<metafile::Picture> picture = metafile::Picture::parse(bytes, Format::Wmf);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->bounds(), QRectF(0, 0, 200, 200));
  EXPECT_TRUE(picture->unsupported().isEmpty());
  const Drawn drawn = draw(*picture);
  EXPECT_NEAR(drawn.painted, 0.25, 0.03);  // a quarter of the window
  EXPECT_EQ(drawn.centre, QColor(255, 0, 0));
}

TEST(MetafileTest, EmfShapesUseTheirObjectSlotsAndStockObjects) {
  const QByteArray bytes =
      emf(QRect(QPoint(0, 0), QPoint(99, 99)), {{9, {100, 100}},            // window extent
                                                {39, {3, 0, 0x00FF00, 0}},  // brush in slot 3: green
                                                {37, {3}},
                                                {37, {0x80000008}},        // stock null pen
                                                {43, {0, 0, 100, 100}},    // rectangle over everything
                                                {37, {0x80000004}},        // stock black brush
                                                {42, {25, 25, 75, 75}}});  // ellipse in the centre
  const std::optional<metafile::Picture> picture = metafile::Picture::parse(bytes, Format::Emf);
  ASSERT_TRUE(picture);
  const Drawn drawn = draw(*picture);
  EXPECT_GT(drawn.painted, 0.95);
  EXPECT_EQ(drawn.centre, QColor(0, 0, 0));
}

TEST(MetafileTest, UnsupportedRecordsAreNamedAndTurnThePictureIntoAPng) {
  const QByteArray bytes = wmf({{0x020C, kWindowExtent},
                                {0x0324, {3, 0, 0, 200, 0, 0, 200}},
                                {0x0A32, {10, 10, 2, 0, 0x4141}},  // EXTTEXTOUT
                                {0x0F43, {0, 0, 0, 0}}});          // STRETCHDIB
  const std::optional<metafile::Picture> picture = metafile::Picture::parse(bytes, Format::Wmf);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->unsupported(), (QStringList{"EXTTEXTOUT", "STRETCHDIB"}));
  const std::optional<metafile::Converted> converted = metafile::convert(*picture, QSizeF(2, 1));
  ASSERT_TRUE(converted);
  EXPECT_EQ(converted->extension, "png");
  const QImage image = QImage::fromData(converted->bytes, "PNG");
  EXPECT_EQ(image.size(), QSize(600, 300));  // the frame at 300 ppi
}

TEST(MetafileTest, DamagedMetafilesAreRefusedOrCutShort) {
  EXPECT_FALSE(metafile::Picture::parse(QByteArray("not a metafile"), Format::Wmf));
  EXPECT_FALSE(metafile::Picture::parse(QByteArray("not a metafile"), Format::Emf));
  // No window and no bounds: nothing to place.
  EXPECT_FALSE(metafile::Picture::parse(wmf({}), Format::Wmf));
  // A polygon that claims more points than it holds draws nothing, and what follows is kept.
  QByteArray cut = wmf({{0x020C, kWindowExtent}, {0x0324, {30000, 0, 0}}, {0x041B, {200, 200, 0, 0}}});
  const std::optional<metafile::Picture> picture = metafile::Picture::parse(cut, Format::Wmf);
  ASSERT_TRUE(picture);
  EXPECT_GT(draw(*picture).painted, 0.95);  // the rectangle, in the default white brush
  // A record whose size runs past the end stops the picture there.
  cut.chop(10);
  EXPECT_TRUE(metafile::Picture::parse(cut, Format::Wmf));
  EXPECT_FALSE(metafile::unpack_blip(QByteArray(60, '\x01')));
}

TEST(MetafileTest, BrochureClipArtConvertsToAnSvgThatDraws) {
  MAQUETRA_REQUIRE_FIXTURES();
  PubDocument document(test::fixtures_dir() + "/pub/poi/SampleBrochure.pub");
  const QByteArray delay = document.stream("Escher/EscherDelayStm");
  std::optional<escher::EscherImage> wmf_picture;
  for (const uint32_t offset : escher::picture_store_offsets(document.stream("Escher/EscherStm"))) {
    wmf_picture = escher::blip_at(delay, offset);
    if (wmf_picture && wmf_picture->extension == "wmf") break;
  }
  ASSERT_TRUE(wmf_picture && wmf_picture->extension == "wmf");
  const std::optional<QByteArray> bytes = metafile::unpack_blip(wmf_picture->payload());
  ASSERT_TRUE(bytes);
  const std::optional<metafile::Picture> picture = metafile::Picture::parse(*bytes, Format::Wmf);
  ASSERT_TRUE(picture);
  const std::optional<metafile::Converted> converted = metafile::convert(*picture, QSizeF(1.5, 1.5));
  ASSERT_TRUE(converted);
  ASSERT_EQ(converted->extension, "svg");

  QSvgRenderer renderer(converted->bytes);
  ASSERT_TRUE(renderer.isValid());
  QImage image(144, 144, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  int painted = 0;
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) == 0) continue;
      ++painted;
      colours.insert(image.pixel(x, y));
    }
  }
  EXPECT_GT(painted, image.width() * image.height() / 10);
  EXPECT_GT(colours.size(), 3u);  // clip art, not a flat block
}

}  // namespace
}  // namespace maquetra
