#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>

#include "document/errors.h"
#include "editor_test_support.h"
#include "exports/jpeg_passthrough.h"
#include "exports/pdf_finishing.h"
#include "test_support.h"

namespace maquetra {
namespace {

QByteArray jpeg_bytes(const QImage& image, bool progressive = false) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setProgressiveScanWrite(progressive);
  writer.write(image);
  return bytes;
}

// The offset of the first frame header (SOFn marker) of a JPEG file.
qsizetype frame_at(const QByteArray& bytes) {
  // Starts after the two-byte start marker. C0 is a baseline frame and C2 a progressive one, the
  // two kinds jpeg_bytes produces; -1 means that neither was found.
  for (qsizetype i = 2; i + 1 < bytes.size(); ++i) {
    const auto marker = static_cast<uchar>(bytes[i + 1]);
    if (static_cast<uchar>(bytes[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) return i;
  }
  return -1;
}

TEST(JpegPassthrough, OnlyJpegCodingsAPdfReaderShowsAsTheyAreAreEmbeddable) {
  // Width and height differ, so swapping them would show.
  QImage colour(40, 30, QImage::Format_RGB32);
  colour.fill(QColor(200, 40, 40));
  const QByteArray baseline = jpeg_bytes(colour);
  const QByteArray grey = jpeg_bytes(colour.convertToFormat(QImage::Format_Grayscale8));
  const QByteArray progressive = jpeg_bytes(colour, true);
  // The edits below index from this offset, so a missing header has to stop the test here.
  ASSERT_GT(frame_at(baseline), 0);
  const auto changed = [&](int offset, char value, bool marker = false) {
    QByteArray bytes = baseline;
    // Counted from the FF byte, the header holds the marker at 1, its length at 2, the sample
    // precision at 4, the height at 5, the width at 7 and the component count at 9. So changed(4,
    // 12) claims 12-bit samples; with `marker` set the offset is ignored.
    bytes[frame_at(bytes) + (marker ? 1 : offset)] = value;
    return bytes;
  };
  struct Case {
    const char* name;
    QByteArray bytes;
    int components;  // 0: not embeddable
  };
  const Case cases[] = {
      {"baseline colour", baseline, 3},
      {"grey", grey, 1},
      {"progressive", progressive, 3},
      {"12 bits", changed(4, 12), 0},
      {"four components", changed(9, 4), 0},
      {"lossless coding", changed(0, static_cast<char>(0xC3), true), 0},
      {"arithmetic coding", changed(0, static_cast<char>(0xC9), true), 0},
      {"cut short", baseline.left(frame_at(baseline) + 5), 0},
      {"not a JPEG", QByteArray("\x89PNG\r\n\x1a\n", 8), 0},
      {"empty", QByteArray(), 0},
  };
  for (const Case& c : cases) {
    const std::optional<JpegFrame> frame = embeddable_jpeg_frame(c.bytes);
    ASSERT_EQ(frame.has_value(), c.components != 0) << c.name;
    if (!frame) continue;
    EXPECT_EQ(frame->components, c.components) << c.name;
    EXPECT_EQ(frame->width, 40) << c.name;
    EXPECT_EQ(frame->height, 30) << c.name;
  }
}

TEST(JpegPassthrough, AStandInMissingFromThePdfIsReported) {
  test::TempDir dir;
  test::write_band_jpeg(dir.file("photo.jpg"), 60, 40, {QColor(200, 40, 40)});
  const QString pdf = dir.file("plain.pdf");
  {
    // The inner scope destroys the painter and then the writer, which completes the file before it
    // is opened again.
    QPdfWriter writer(pdf);
    QPainter painter(&writer);
    painter.fillRect(QRect(0, 0, 100, 100), Qt::red);
  }
  JpegPassthrough passthrough;
  EXPECT_TRUE(passthrough.stand_in(dir.file("photo.jpg"), QSize(61, 40)).isNull());  // not the file's size
  EXPECT_FALSE(passthrough.stand_in(dir.file("photo.jpg"), QSize(60, 40)).isNull());
  const std::unique_ptr<PdfFinisher> finisher = open_pdf_finisher(pdf);
  EXPECT_FALSE(passthrough.find(*finisher));
  EXPECT_TRUE(JpegPassthrough().find(*finisher));  // nothing handed out, nothing missing
}

// A device whose disk is full: every write fails with the system's reason.
class FullDevice final : public QIODevice {
 public:
  // Opens itself because QIODevice turns writes away on a closed device before they reach
  // writeData.
  FullDevice() { open(QIODevice::WriteOnly); }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char*, qint64) override {
    setErrorString(QStringLiteral("No space left on device"));
    return -1;
  }
};

// The finisher says why its writing failed, in the device's own words.
TEST(PdfFinisher, AFailedWriteGivesTheDevicesReason) {
  test::TempDir dir;
  const QString pdf = dir.file("page.pdf");
  {
    QPdfWriter writer(pdf);
    QPainter painter(&writer);
    painter.fillRect(QRect(0, 0, 100, 100), Qt::red);
  }
  const std::unique_ptr<PdfFinisher> finisher = open_pdf_finisher(pdf);
  FullDevice full;
  try {
    finisher->save(full);
    // Reached only if save did not throw, so a swallowed write error fails the test.
    FAIL() << "saved";
  } catch (const OSError& error) {
    EXPECT_EQ(error.message(), "No space left on device");
  }
}

}  // namespace
}  // namespace maquetra
