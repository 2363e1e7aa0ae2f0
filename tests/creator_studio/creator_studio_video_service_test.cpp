/*
 * Exports slideshows to real MP4 and GIF files and judges them by decoding them again. Small
 * pictures of known colour or shape go in; the tests then count frames, measure colours and
 * shapes, and read the raw bytes where a decoder would hide the detail. The frame counts rest on
 * one rule that runs through the cases: the time per picture sets the frame rate, and rate times
 * seconds, cut to a whole number, gives the frames. Further cases cover framing, text, progress,
 * cancelling, and the order in which bad input is noticed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <cmath>

#include "creator_studio/services/creator_studio_video_service.h"
#include "creator_studio/services/video_errors.h"
#include "studio_test_support.h"
#include "test_support.h"

namespace maquetra {
namespace {

using test::centre_mean;
using test::decode_video;
using test::DecodedVideo;
using test::error_of;

// The two colours differ in red, green and blue alike, so a wrong blend shows in each channel.
const QColor kFirst(200, 100, 0);
const QColor kSecond(10, 250, 77);

QString save_picture(const test::TempDir& temp, const QString& name, QSize size, QColor color) {
  return test::save_solid_picture(temp.file(name), size, color);
}

// The k-th of six cross-fade frames between the two test colours.
QColor blend_of(int k) {
  // The weights are sevenths, so the six steps lie strictly between the plain colours. For k = 1
  // red is (200 * 6 + 10) / 7 = 172, green 121 and blue 11; for k = 6 they are 37, 228 and 66. The
  // divisions drop the remainder.
  return QColor((kFirst.red() * (7 - k) + kSecond.red() * k) / 7,
                (kFirst.green() * (7 - k) + kSecond.green() * k) / 7,
                (kFirst.blue() * (7 - k) + kSecond.blue() * k) / 7);
}

// Compares the mean of the frame's centre, not single pixels, so that coding noise evens out. The
// index merely labels the message.
void expect_near_colour(const QImage& frame, QColor color, double tolerance, int index) {
  const test::MeanColor mean = centre_mean(frame);
  EXPECT_NEAR(mean.red, color.red(), tolerance) << "frame " << index;
  EXPECT_NEAR(mean.green, color.green(), tolerance) << "frame " << index;
  EXPECT_NEAR(mean.blue, color.blue(), tolerance) << "frame " << index;
}

// The size of every image a GIF stores, read from its image descriptors.
QList<QRect> gif_image_rects(const QByteArray& gif) {
  QList<QRect> rects;
  // Without the cast a byte of 0x80 or more could come out negative and spoil the sizes and
  // offsets computed from it.
  auto byte = [&](qsizetype at) { return static_cast<unsigned char>(gif.at(at)); };
  // GIF stores its 16-bit numbers low byte first.
  auto word = [&](qsizetype at) { return byte(at) | (byte(at + 1) << 8); };
  // Data comes in runs of a length byte and that many bytes, ended by a zero length. From a run of
  // 3 the position moves on by 4; the result is the place just after the closing zero.
  auto skip_sub_blocks = [&](qsizetype at) {
    while (byte(at) != 0) at += byte(at) + 1;
    return at + 1;
  };
  // Skips the 6-byte signature and the 7-byte screen descriptor, whose flags stand at byte 10.
  qsizetype at = 13;
  // The top bit announces a colour table of 2^(n+1) entries of 3 bytes, n being the low three
  // bits. For n = 7 that is 3 * 256 = 768 bytes.
  if (byte(10) & 0x80) at += 3 * (2 << (byte(10) & 7));
  // 0x3B is the trailer that ends a GIF; the size test stops the walk if the trailer is absent.
  while (at < gif.size() && byte(at) != 0x3B) {
    if (byte(at) == 0x21) {
      // An extension has its introducer and a label byte before its sub-blocks.
      at = skip_sub_blocks(at + 2);
    } else if (byte(at) == 0x2C) {
      rects.append(QRect(word(at + 1), word(at + 3), word(at + 5), word(at + 7)));
      const int flags = byte(at + 9);
      // The descriptor takes 10 bytes with its separator. An image may bring a colour table of its
      // own, after which one byte, the code size, precedes the pixel data.
      at += 10;
      if (flags & 0x80) at += 3 * (2 << (flags & 7));
      at = skip_sub_blocks(at + 1);
    } else {
      ADD_FAILURE() << "unexpected GIF block " << byte(at);
      // Leaves the loop, since the position would not advance on an unknown block and the walk
      // would go on forever.
      break;
    }
  }
  return rects;
}

// Shares one service and two small pictures among the tests. temp must be declared before the
// pictures, whose initialisers save into it.
class VideoServiceTest : public ::testing::Test {
 protected:
  test::TempDir temp;
  CreatorStudioVideoService service;
  QString first = save_picture(temp, "first.png", {64, 48}, kFirst);
  QString second = save_picture(temp, "second.png", {64, 48}, kSecond);
};

TEST_F(VideoServiceTest, Mp4FrameRateAndLengthFollowTheTimePerPicture) {
  // The rate drops as pictures stay longer, and the count is cut to whole frames: 1.25 s at 10 a
  // second is 12.5 and gives 12, while 2.25 s at 8 gives exactly 18.
  const struct {
    double seconds;
    double fps;
    int frames;
  } cases[] = {{1.0, 12, 12}, {1.25, 10, 12}, {2.0, 10, 20}, {2.25, 8, 18}};
  for (const auto& c : cases) {
    const QString output = temp.file(QStringLiteral("videos/%1.mp4").arg(c.seconds));
    // The videos folder has not been made by the test, so the export has to create it.
    EXPECT_EQ(service.export_slideshow({{first, "", ""}}, output, c.seconds), output);
    const DecodedVideo video = decode_video(output);
    EXPECT_EQ(video.codec, "h264");
    EXPECT_EQ(video.pixel_format, "yuv420p");
    EXPECT_EQ(video.frame_rate, c.fps) << c.seconds;
    EXPECT_EQ(video.frames.size(), c.frames) << c.seconds;
    EXPECT_EQ(QSize(video.width, video.height), QSize(64, 48));
  }
}

// The encoder writes its settings into the stream ("... options: cabac=1 ref=1 ...").
TEST_F(VideoServiceTest, Mp4IsEncodedAtRateFactor25TryingOnlyTheIntraSubPartitions) {
  const QString output = temp.file("settings.mp4");
  service.export_slideshow({{first, "", ""}, {second, "", ""}}, output, 1.0);
  QFile file(output);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const qsizetype options = bytes.indexOf(" options: ");
  ASSERT_GE(options, 0) << "no encoder settings in the stream";
  // Cuts the settings out up to the NUL that ends them and splits at spaces. Comparing whole words
  // means that "crf=25.0" cannot be satisfied by part of a longer entry.
  const QList<QByteArray> settings = bytes.mid(options, bytes.indexOf('\0', options) - options).split(' ');
  EXPECT_TRUE(settings.contains("rc=crf"));
  EXPECT_TRUE(settings.contains("crf=25.0"));
  // Intra 4x4 and 8x8 in both I and P/B frames, no p8x8 or b8x8 inter partitions.
  EXPECT_TRUE(settings.contains("analyse=0x3:0x3"));
}

TEST_F(VideoServiceTest, Mp4CrossFadeBlendsSixFramesAndCutsDoNot) {
  const QString faded = temp.file("fade.mp4");
  service.export_slideshow({{first, "", ""}, {second, "", ""}}, faded, 2.0, true, "fade");
  const DecodedVideo fade = decode_video(faded);
  // Two pictures of 20 frames share the 6 blended ones: 20 + 20 - 6 = 34. Frames 0 to 13 show the
  // first colour, 14 to 19 the blend and 20 to 33 the second.
  ASSERT_EQ(fade.frames.size(), 34);
  expect_near_colour(fade.frames[13], kFirst, 4, 14);
  for (int k = 1; k <= 6; ++k) expect_near_colour(fade.frames[13 + k], blend_of(k), 4, 14 + k);
  expect_near_colour(fade.frames[20], kSecond, 4, 21);

  // The capital letters in the ending also check that the format is recognised whatever its case.
  const QString cut_path = temp.file("cut.MP4");
  service.export_slideshow({{first, "", ""}, {second, "", ""}}, cut_path, 2.0, true, "cut");
  const DecodedVideo cut = decode_video(cut_path);
  EXPECT_EQ(cut.codec, "h264");
  // A cut shares nothing, so the length is 2 * 20 and the colour changes between frames 19 and 20.
  ASSERT_EQ(cut.frames.size(), 40);
  expect_near_colour(cut.frames[19], kFirst, 4, 20);
  expect_near_colour(cut.frames[20], kSecond, 4, 21);
}

TEST_F(VideoServiceTest, LaterPicturesAreStretchedToTheFirstPicturesSize) {
  const QString large = save_picture(temp, "large.png", {1024, 768}, Qt::white);
  QImage halves(512, 512, QImage::Format_RGB32);
  halves.fill(Qt::red);
  QPainter(&halves).fillRect(256, 0, 256, 512, Qt::blue);
  halves.save(temp.file("halves.png"));
  const QString output = temp.file("stretched.mp4");
  service.export_slideshow({{large, "", ""}, {temp.file("halves.png"), "", ""}}, output, 1.0, false, "cut");
  const DecodedVideo video = decode_video(output);
  EXPECT_EQ(QSize(video.width, video.height), QSize(1024, 768));
  ASSERT_EQ(video.frames.size(), 24);
  // One second gives 12 frames, so index 12 is the first frame of the second picture. Stretched
  // from 512 to 1024 wide, its colours meet at x = 512, and the samples at 400 and 620 lie well to
  // either side.
  const QImage& frame = video.frames[12];
  EXPECT_GT(qRed(frame.pixel(400, 384)), 200);
  EXPECT_LT(qBlue(frame.pixel(400, 384)), 40);
  EXPECT_GT(qBlue(frame.pixel(620, 384)), 200);
  EXPECT_LT(qRed(frame.pixel(620, 384)), 40);
}

TEST_F(VideoServiceTest, EachOutputSizeIsWrittenAtExactlyItsSize) {
  const QString small = save_picture(temp, "small.png", {100, 60}, kSecond);
  const QString odd = save_picture(temp, "odd.png", {101, 61}, kSecond);
  const QString photo = save_picture(temp, "photo.png", {2400, 1800}, kFirst);
  // An MP4 needs even sides, because yuv420p halves the colour planes, so 101 by 61 grows to 102
  // by 62; a GIF keeps the odd size. At a chosen size a GIF is 540 wide unless a width is given:
  // landscape gives 1080 * 540 / 1920 = 303.75, rounded to 304, and the photo goes from 1920 by
  // 1440 to 540 by 405. Plain "first" is not reduced.
  const struct {
    const char* size;
    QString picture;
    int gif_width;
    QSize mp4, gif;
  } cases[] = {
      {"first", small, 0, {100, 60}, {100, 60}},
      {"first", odd, 0, {102, 62}, {101, 61}},
      {"square", small, 0, {1080, 1080}, {540, 540}},
      {"Story 1080 \u00d7 1920", small, 0, {1080, 1920}, {540, 960}},
      {"landscape", small, 0, {1920, 1080}, {540, 304}},
      {"first-1920", photo, 0, {1920, 1440}, {540, 405}},
      {"square", small, 200, {1080, 1080}, {200, 200}},
  };
  int index = 0;
  for (const auto& c : cases) {
    for (const char* extension : {".mp4", ".gif"}) {
      // The counter moves on with every export, so no two cases write to the same file.
      const QString output = temp.file(QStringLiteral("sized%1%2").arg(index++).arg(extension));
      service.export_slideshow({{c.picture, "", ""}}, output, 0.25, false, "fade", 1.0,
                               {c.size, c.gif_width});
      const DecodedVideo video = decode_video(output);
      const QSize expected = QString(extension) == ".mp4" ? c.mp4 : c.gif;
      EXPECT_EQ(QSize(video.width, video.height), expected) << c.size << " " << extension;
      // A quarter of a second at 12 frames a second is 3 frames, which keeps these large exports
      // short.
      ASSERT_EQ(video.frames.size(), 3);
      EXPECT_EQ(video.frames[0].size(), expected);
      expect_near_colour(video.frames[0], c.picture == photo ? kFirst : kSecond, 4, 0);
    }
  }
  EXPECT_EQ(
      error_of<ValueError>([&] {
        service.export_slideshow({{small, "", ""}}, temp.file("x.mp4"), 1.0, false, "fade", 1.0, {"huge"});
      }),
      "Unknown slideshow size: huge");
}

// A white picture with a black disc of `diameter` pixels in its middle.
QString save_disc_picture(const test::TempDir& temp, const QString& name, QSize size, int diameter) {
  QImage picture = test::solid_picture(size, Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawEllipse(
      QRectF((size.width() - diameter) / 2.0, (size.height() - diameter) / 2.0, diameter, diameter));
  // Painting has to be finished before the image is saved.
  painter.end();
  picture.save(temp.file(name));
  return temp.file(name);
}

// The bounding box of the frame's pixels darker than (or, with `bright`, lighter than) mid-grey.
QRect ink_box(const QImage& frame, bool bright = false) {
  // Starts as a null rectangle, which a union ignores, so a frame without matching pixels gives an
  // empty box.
  QRect box;
  for (int y = 0; y < frame.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
    for (int x = 0; x < frame.width(); ++x) {
      // A grey of exactly 128 counts as dark. Tests that look for bright text on mid-grey depend
      // on this.
      if ((qGray(row[x]) > 128) == bright) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

TEST_F(VideoServiceTest, ChosenSizesCoverTheFrameWithoutStretching) {
  const QString wide = save_disc_picture(temp, "wide.png", {1600, 900}, 300);
  const QString tall = save_picture(temp, "tall.png", {2400, 1800}, Qt::white);
  // The disc is scaled with the picture by the larger of the two side ratios.
  const struct {
    const char* size;
    QSize frame;
    int diameter;
  } cases[] = {{"square", {1080, 1080}, 360},
               {"story", {1080, 1920}, 640},
               {"landscape", {1920, 1080}, 360},
               {"first-1920", {1920, 1440}, 480}};
  for (const auto& c : cases) {
    // With the bounded size the first picture sets a 4:3 frame, which the wide one covers.
    const bool follows = QString(c.size) == "first-1920";
    QList<SlideshowSlide> slides = {{wide, "", ""}};
    if (follows) slides.prepend({tall, "", ""});
    const QString output = temp.file(QStringLiteral("%1.mp4").arg(c.size));
    service.export_slideshow(slides, output, 0.25, false, "cut", 1.0, {c.size, 0, "Fill"});
    const DecodedVideo video = decode_video(output);
    ASSERT_EQ(video.frames.size(), 3 * slides.size());
    // The last frame belongs to the wide picture, also in the case where the plain one comes
    // before it.
    const QImage& frame = video.frames.last();
    EXPECT_EQ(frame.size(), c.frame);
    const QRect disc = ink_box(frame);
    EXPECT_NEAR(disc.width(), c.diameter, 3) << c.size;
    EXPECT_NEAR(disc.height(), c.diameter, 3) << c.size;
    EXPECT_NEAR(disc.center().x(), c.frame.width() / 2, 2) << c.size;
    EXPECT_NEAR(disc.center().y(), c.frame.height() / 2, 2) << c.size;
  }

  // A large JPEG is decoded at half its size before it is fitted to a 540-wide GIF.
  QImage photo(QImage(wide).scaled(3200, 1800));
  photo.save(temp.file("wide.jpg"), "JPEG", 95);
  const QString gif = temp.file("square.gif");
  service.export_slideshow({{temp.file("wide.jpg"), "", ""}}, gif, 0.25, false, "cut", 1.0, {"square", 0, "fill"});
  const QRect disc = ink_box(decode_video(gif).frames.last());
  EXPECT_NEAR(disc.width(), 180, 3);
  EXPECT_NEAR(disc.height(), 180, 3);
}

// A square "design": a white page with a red bar near its left edge, a blue one near its
// right and a black disc in the middle.
QString save_design_picture(const QString& path) {
  QImage picture = test::solid_picture({1080, 1080}, Qt::white);
  QPainter painter(&picture);
  // Both bars lie within 70 pixels of the sides. Covering a 1080 by 1920 frame cuts about 236
  // pixels of this picture from each side, so the bars vanish when it is filled and remain when it
  // is fitted.
  painter.fillRect(30, 200, 40, 680, Qt::red);
  painter.fillRect(1010, 200, 40, 680, Qt::blue);
  painter.setBrush(Qt::black);
  painter.drawEllipse(QRect(340, 340, 400, 400));
  painter.end();
  picture.save(path);
  return path;
}

// A "photo": grain everywhere, up to its edges.
QImage grain_picture(QSize size) {
  QImage picture(size, QImage::Format_RGB32);
  // A fixed seed makes the grain the same in every run.
  quint32 seed = 12345;
  for (int y = 0; y < size.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      seed = seed * 1664525u + 1013904223u;
      // The top 7 bits give 0 to 127, so v runs from 60 to 187, and the three channels made from
      // it below stay within 0 to 255.
      const int v = 60 + static_cast<int>(seed >> 25);
      row[x] = qRgb(v, v / 2 + 40, 255 - v);
    }
  }
  return picture;
}

// The spread of a frame's values over a band of rows: 0 for a flat colour.
double spread(const QImage& frame, int top, int bottom) {
  double sum = 0, squares = 0;
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
    for (int x = 0; x < frame.width(); x += 3) {
      const double v = qGray(row[x]);
      sum += v;
      squares += v * v;
      ++count;
    }
  }
  const double mean = sum / count;
  // For a flat colour, rounding can push the difference slightly below zero, where the square root
  // would give no number.
  return std::sqrt(std::max(0.0, squares / count - mean * mean));
}

// Looks at every fourth pixel in both directions, which is fine enough for the 40-pixel bars but
// could miss thinner marks. The three channel differences together must stay under 90, which
// leaves room for coding noise.
bool has_colour_near(const QImage& frame, QRect area, QColor colour) {
  for (int y = area.top(); y <= area.bottom(); y += 4) {
    for (int x = area.left(); x <= area.right(); x += 4) {
      const QColor c = frame.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 90)
        return true;
    }
  }
  return false;
}

// At a chosen size a finished design is fitted whole over its own edge colour and holds
// still; a photo covers the frame; "Fill" and "Fit" make every picture do the one or the
// other, a photo fitted over a blurred copy of itself.
TEST_F(VideoServiceTest, DesignsAreFittedWholeAndPhotosCoverTheFrame) {
  const QString design = save_design_picture(temp.file("design.png"));
  grain_picture({1600, 900}).save(temp.file("photo.png"));
  const QString photo = temp.file("photo.png");
  // Exports one picture for one second at the story size and returns its 12 frames, so the calls
  // below differ only in picture and fit.
  const auto frames = [&](const QString& picture, const QString& fit, const QString& name) {
    const QString output = temp.file(name);
    service.export_slideshow({{picture, "", ""}}, output, 1.0, true, "cut", 1.0, {"story", 0, fit});
    return decode_video(output).frames;
  };

  const QList<QImage> whole = frames(design, "Fit designs, fill photos", "design.mp4");
  ASSERT_EQ(whole.size(), 12);
  const QImage& last = whole.last();
  ASSERT_EQ(last.size(), QSize(1080, 1920));
  // The design is as wide as the frame and so keeps its scale, filling rows 420 to 1499. Its red
  // bar stays at x = 30 to 69, inside the area searched, and rows 0 to 399 lie above the design.
  EXPECT_TRUE(has_colour_near(last, QRect(20, 900, 60, 100), Qt::red)) << "its left edge shows";
  EXPECT_TRUE(has_colour_near(last, QRect(1000, 900, 60, 100), Qt::blue)) << "its right edge shows";
  EXPECT_LT(spread(last, 0, 400), 2) << "over the design's own white";
  EXPECT_GT(test::centre_mean(last).red, 0);
  EXPECT_LT(qGray(last.pixel(540, 960)), 60) << "the disc in the middle";
  // Held still: a push-in would crop it.
  EXPECT_LT(std::abs(test::centre_mean(whole.first()).red - test::centre_mean(last).red), 2);
  EXPECT_TRUE(has_colour_near(whole.first(), QRect(20, 900, 60, 100), Qt::red));

  const QImage covered = frames(photo, "auto", "photo.mp4").first();
  EXPECT_GT(spread(covered, 0, 400), 5) << "the photo reaches the top of the frame";

  // The same design that was fitted above loses its bars once the fit is "fill": the explicit
  // choice overrides what the picture looks like.
  const QImage filled = frames(design, "fill", "design-fill.mp4").first();
  EXPECT_FALSE(has_colour_near(filled, QRect(0, 0, 1080, 1920), Qt::red)) << "cropped: its sides are gone";

  const QImage fitted = frames(photo, "fit", "photo-fit.mp4").first();
  // Fitted to 1080 wide, the 1600 by 900 photo is about 608 high and sits between rows 656 and
  // 1264. Rows 0 to 499 are therefore pure backdrop and rows 800 to 1099 pure photo.
  const double backdrop = spread(fitted, 0, 500);
  EXPECT_GT(backdrop, 0.5) << "a blurred copy, not a flat colour";
  EXPECT_LT(backdrop, 0.5 * spread(fitted, 800, 1100)) << "softer than the photo itself";

  // A PNG this program exported counts as a design even with grain up to its edges.
  QImageWriter writer(temp.file("exported.png"));
  writer.setText("Software", "Maquetra");
  ASSERT_TRUE(writer.write(grain_picture({1080, 1080})));
  const QImage exported = frames(temp.file("exported.png"), "auto", "exported.mp4").first();
  // The exported square fills rows 420 to 1499, so the first band lies below it and the second
  // inside it. Had it covered the frame, both bands would show similar grain.
  EXPECT_LT(spread(exported, 1850, 1920), spread(exported, 900, 1000)) << "fitted, blurred below it";
}

TEST(SlideshowFramingTest, TheSizeLabelShowsTheGifSize) {
  // Without a second argument the first picture's size is not known, and the label has to describe
  // the GIF in words.
  const auto label = [](const char* size, QSize first = QSize()) {
    return output_size_label(find_slideshow_output_size(size), first);
  };
  EXPECT_EQ(label("square"), "Square 1080 \u00d7 1080 \u2014 GIF 540 \u00d7 540");
  EXPECT_EQ(label("story"), "Story 1080 \u00d7 1920 \u2014 GIF 540 \u00d7 960");
  EXPECT_EQ(label("first"), "Same as first picture \u2014 GIF at the first picture's size");
  EXPECT_EQ(label("first", {1280, 720}), "Same as first picture \u2014 GIF 1280 \u00d7 720");
  // 4000 by 3000 is first bounded to 1920 by 1440 and then reduced to a GIF 540 wide, hence 405
  // high.
  EXPECT_EQ(label("first-1920", {4000, 3000}),
            "Same as first picture, at most 1920 on the longer side \u2014 GIF 540 \u00d7 405");
  // A fit is found by its short option or by its displayed name, and the entry found carries both.
  EXPECT_EQ(find_picture_fit("fit").name, "Fit");
  EXPECT_EQ(find_picture_fit("Fit designs, fill photos").option, "auto");
  EXPECT_EQ(error_of<ValueError>([] { find_picture_fit("stretch"); }), "Unknown picture fit: stretch");
}

TEST_F(VideoServiceTest, TitlesAndCaptionsAreSetInProportionToTheFrame) {
  // Mid-grey is not bright to ink_box, so the white text can be told from the picture behind it.
  const QString grey = save_picture(temp, "grey.png", {800, 600}, QColor(128, 128, 128));
  for (const char* size : {"square", "story"}) {
    const QString output = temp.file(QStringLiteral("text_%1.mp4").arg(size));
    service.export_slideshow({{grey, "Fresh bread daily", "Spring sale"}}, output, 0.25, false, "fade", 0.25,
                             {size});
    const DecodedVideo video = decode_video(output);
    // Three frames of the title card come first, then three of the picture, so index 0 shows the
    // title and index 3 the caption.
    ASSERT_EQ(video.frames.size(), 3 + 3);
    const int height = video.height;
    const QRect title = ink_box(video.frames[0], true);
    // The bounds scale with the frame: 54 to 86 pixels at a height of 1080, and 96 to 153 at 1920.
    EXPECT_GE(title.height(), 0.05 * height) << size;
    EXPECT_LE(title.height(), 0.08 * height) << size;
    EXPECT_NEAR(title.center().y(), height / 2, 0.01 * height) << size;
    // White caption text in its black box, on a picture of mid-grey.
    QImage caption = video.frames[3].copy(0, height / 2, video.width, height / 2);
    // Blackens what is darker than 200, which raises the limit from ink_box's 128. Coding may lift
    // the grey picture slightly above 128, and it would then count as text.
    for (int y = 0; y < caption.height(); ++y) {
      for (int x = 0; x < caption.width(); ++x) {
        if (qGray(caption.pixel(x, y)) < 200) caption.setPixel(x, y, qRgb(0, 0, 0));
      }
    }
    const QRect text = ink_box(caption, true);
    EXPECT_GE(text.height(), 0.03 * height) << size;
    EXPECT_GE(text.left(), 20 + 18 - 2) << size;
  }
}

TEST_F(VideoServiceTest, ProgressCountsFramesAndACancelStopsWithinAFrame) {
  QList<QPair<int, int>> steps;
  JobControl progress([&](int done, int total, const QString&) { steps.append({done, total}); });
  const QString whole = temp.file("whole.mp4");
  service.export_slideshow({{first, "", ""}, {second, "", "Menu"}}, whole, 2.0, true, "fade", 1.0, {},
                           &progress);
  const int frames = static_cast<int>(decode_video(whole).frames.size());
  // The title card stands between the two pictures, so they are not blended and no frames are
  // shared: 20 + 10 + 20. Without it the count would be 34.
  EXPECT_EQ(frames, 20 + 10 + 20);
  ASSERT_EQ(steps.size(), frames);
  // The count starts at 1 and ends at the total, with one report for each frame in the file.
  for (int i = 0; i < frames; ++i) EXPECT_EQ(steps[i], qMakePair(i + 1, frames));

  for (const char* name : {"cancelled.mp4", "cancelled.gif"}) {
    steps.clear();
    JobControl control;
    control.set_progress_handler([&](int done, int total, const QString&) {
      steps.append({done, total});
      // The handler cancels from inside a report, with 25 of 34 frames done. No 26th report may
      // follow, and the unfinished file must be gone.
      if (done == 25) control.cancel();
    });
    const QString output = temp.file(name);
    EXPECT_EQ(error_of<CancelledError>([&] {
                service.export_slideshow({{first, "", ""}, {second, "", ""}}, output, 2.0, true, "fade", 1.0,
                                         {}, &control);
              }),
              "Cancelled");
    EXPECT_EQ(steps.size(), 25) << name;
    EXPECT_FALSE(QFileInfo::exists(output)) << name;
  }
}

TEST_F(VideoServiceTest, GifFramesCarryExactColoursLoopForeverAndAreStoredWhole) {
  const QString output = temp.file("show.gif");
  service.export_slideshow({{first, "", ""}, {second, "", ""}, {first, "", "Menu"}}, output, 2.0, false,
                           "fade");
  const DecodedVideo video = decode_video(output);
  EXPECT_EQ(video.codec, "gif");
  // The first two pictures blend into 34 frames, the title card adds 10 and the third picture 20.
  ASSERT_EQ(video.frames.size(), 34 + 10 + 20);
  // Unlike the MP4 cases this asks for equal values: a frame of one flat colour fits a GIF palette
  // exactly.
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(video.frames[13 + k].pixel(5, 5), blend_of(k).rgb()) << k;
  EXPECT_EQ(video.frames[20].pixel(5, 5), kSecond.rgb());
  // The title card follows the second picture's frames without blending.
  EXPECT_EQ(video.frames[33].pixel(5, 5), kSecond.rgb());
  // The corner is away from the title's text, so it shows the card's background.
  for (int i = 34; i < 44; ++i) EXPECT_EQ(video.frames[i].pixel(0, 0), qRgb(0x11, 0x11, 0x11)) << i;
  EXPECT_EQ(video.frames[44].pixel(5, 5), kFirst.rgb());
  for (int i = 0; i < video.frames.size(); ++i) EXPECT_EQ(video.start_times_ms[i], 100 * i);

  const QByteArray bytes = test::read_all(output);
  // After the name come a sub-block of 3 bytes, the id 1 and a loop count of 0, which means
  // forever. The explicit length of 16 keeps the zero bytes and includes the literal's own
  // terminator, which matches the zero that ends the sub-blocks.
  EXPECT_TRUE(bytes.contains(QByteArray("NETSCAPE2.0\x03\x01\x00\x00", 16)));
  const QList<QRect> rects = gif_image_rects(bytes);
  EXPECT_EQ(rects.size(), 64);
  // One image per frame, each covering the full 64 by 48: repeated frames are not merged and none
  // is trimmed to the part that changed.
  for (const QRect& rect : rects) EXPECT_EQ(rect, QRect(0, 0, 64, 48));
}

TEST_F(VideoServiceTest, GifKeepsItsPaceWhenTheFrameTimeIsNoWholeCentisecond) {
  const QString output = temp.file("fast.gif");
  service.export_slideshow({{first, "", ""}}, output, 1.0);  // 12 frames of 83 ms
  const DecodedVideo video = decode_video(output);
  ASSERT_EQ(video.frames.size(), 12);
  // GIF delays are counted in hundredths of a second, so the start times are rounded, not the
  // delays: 83, 166 and 249 become 80, 170 and 250. A constant 80 would reach 880 at frame 11, 33
  // ms short of 913.
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(video.start_times_ms[i], 83.0 * i, 5.0) << i;
  for (int i = 1; i < 12; ++i) {
    const long long delay = video.start_times_ms[i] - video.start_times_ms[i - 1];
    EXPECT_TRUE(delay == 80 || delay == 90) << delay;
  }
}

TEST_F(VideoServiceTest, CaptionsAreLeftOffSmallVideos) {
  const QString plain = temp.file("plain.gif");
  const QString captioned = temp.file("captioned.gif");
  const QString square = save_picture(temp, "square.png", {64, 64}, kFirst);
  service.export_slideshow({{square, "", ""}}, plain, 1.0, false);
  service.export_slideshow({{square, "Fresh bread", ""}}, captioned, 1.0, false);
  // At 64 by 64 the caption must leave no trace, so the decoded frames are compared whole.
  EXPECT_EQ(decode_video(plain).frames, decode_video(captioned).frames);
}

TEST_F(VideoServiceTest, PicturesAreCheckedBeforeTheFormat) {
  EXPECT_EQ(error_of<ValueError>([&] { service.export_slideshow({}, temp.file("x.mp4"), 2.0); }),
            "Add at least one generated image before exporting a video.");
  EXPECT_EQ(error_of<FileNotFoundError>([&] {
              service.export_slideshow({{temp.file("gone.png"), "", ""}}, temp.file("x.mp4"), 2.0);
            }),
            "No generated image files were found for export.");
  // With a picture that can be read, the unknown ending is what gets reported.
  EXPECT_EQ(error_of<ValueError>([&] {
              service.export_slideshow({{first, "", ""}}, temp.file("clip.avi"), 2.0);
            }),
            "Unsupported video format: .avi");
  EXPECT_FALSE(QFileInfo::exists(temp.file("clip.avi")));

  // A picture whose header reads but whose data is damaged fails the export while the
  // frames are built: before the format is looked at, and leaving no unfinished file.
  QByteArray damaged = test::read_all(first);
  // Finds the chunk's type and goes past its 4 letters and 4 bytes of data. The byte changed there
  // belongs to the compressed pixels, and the header before it stays intact.
  const qsizetype data = damaged.indexOf("IDAT") + 8;
  damaged[data] = static_cast<char>(damaged[data] ^ 0x5a);
  test::write_all(temp.file("damaged.png"), damaged);
  // Both endings give the same picture error, though .avi would be refused by itself.
  for (const char* name : {"late.avi", "late.mp4"}) {
    const QString output = temp.file(name);
    const QString message = error_of<ImageReadError>([&] {
      service.export_slideshow({{first, "", ""}, {temp.file("damaged.png"), "", ""}}, output, 2.0);
    });
    EXPECT_TRUE(message.contains("damaged.png")) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(output)) << name;
  }
  test::write_all(temp.file("text.png"), "not a picture");
  EXPECT_THROW(service.export_slideshow({{temp.file("text.png"), "", ""}}, temp.file("y.gif"), 2.0),
               ImageReadError);
  EXPECT_FALSE(QFileInfo::exists(temp.file("y.gif")));

  // Missing pictures are skipped. A name that looks like one of FFmpeg's protocols
  // ("pipe:") is a file of the current folder like any other.
  const QString previous = QDir::currentPath();
  // The current folder belongs to the whole process, so it is put back right after the export for
  // the sake of the tests that follow.
  QDir::setCurrent(temp.path());
  service.export_slideshow({{temp.file("gone.png"), "", ""}, {second, "", ""}}, "pipe:skip.gif", 1.0, false);
  QDir::setCurrent(previous);
  EXPECT_TRUE(QFileInfo(temp.file("pipe:skip.gif")).isFile());
  // One second of one picture is 12 frames, so the missing picture took up no time.
  EXPECT_EQ(decode_video(temp.file("pipe:skip.gif")).frames.size(), 12);
}

TEST(VideoServiceRuntime, ReportsTheMp4WriterHonestly) {
  EXPECT_TRUE(CreatorStudioVideoService().runtime_status().mp4_available);
  EXPECT_TRUE(CreatorStudioVideoService().runtime_status().missing_dependency.isEmpty());

  // Names an encoder that does not exist, which stands for an FFmpeg built without H.264.
  const CreatorStudioVideoService without_h264(Mp4WriterSettings{"no_such_h264", 25, "fast"});
  const VideoRuntimeStatus status = without_h264.runtime_status();
  EXPECT_TRUE(status.gif_available);
  EXPECT_FALSE(status.mp4_available);
  EXPECT_EQ(status.missing_dependency, "no_such_h264");

  test::TempDir temp;
  const QString picture = save_picture(temp, "p.png", {32, 32}, Qt::red);
  const QString message = error_of<DependencyMissingError>([&] {
    without_h264.export_slideshow({{picture, "", ""}}, temp.file("v.mp4"), 1.0);
  });
  EXPECT_TRUE(message.startsWith("MP4 export needs")) << message.toStdString();
  EXPECT_TRUE(message.contains("no_such_h264"));
  EXPECT_FALSE(QFileInfo::exists(temp.file("v.mp4")));
  // The same service still writes a GIF, which has no need of the missing encoder.
  EXPECT_EQ(without_h264.export_slideshow({{picture, "", ""}}, temp.file("v.gif"), 1.0), temp.file("v.gif"));
}

}  // namespace
}  // namespace maquetra
