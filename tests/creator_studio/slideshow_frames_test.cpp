/*
 * Checks the slideshow's building blocks on small made-up pictures: timing, blending, captions,
 * title cards, the slow push-in, framing and picture loading. Expected pixels are worked out from
 * plain colours or gradients, and where text is involved its extent is measured, since glyph
 * shapes depend on the font. The stream tests join the parts: a timing is computed first, then
 * passed with the slides to the renderer, which hands its frames in order to a sink that keeps
 * them for inspection.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "creator_studio/services/slideshow_frames.h"
#include "creator_studio/services/slideshow_framing.h"
#include "creator_studio/services/still_pictures.h"
#include "creator_studio/services/video_text.h"
#include "document/errors.h"
#include "studio_test_support.h"
#include "test_support.h"

namespace maquetra {
namespace {

// Keeps the frames in the order they arrive, so an index in the list is the frame's position in
// the show.
class CaptureSink final : public VideoFrameSink {
 public:
  void write_frame(const QImage& frame) override { frames.append(frame); }
  void finish() override {}
  QList<QImage> frames;
};

using test::solid_picture;

// Compares alpha as well, which is 255 for both qRgb() and pixels of an RGB32 image. An image
// without pixels passes, so a size or frame count has to be checked separately.
bool is_solid(const QImage& image, QRgb color) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != color) return false;
    }
  }
  return true;
}

TEST(SlideshowTiming, FrameRatesAndCounts) {
  // Lengths are seconds times fps with halves going to the even number, and at least 1: 1.25 s at
  // 10 fps is 12.5 and gives 12, while 0.625 s at 12 fps is 7.5 and gives 8. In the fading rows
  // the cross-fade is a third of the hold rounded down, again at least 1: 20 gives 6, 8 gives 2.
  // "cut", a capitalised "Fade" and a single picture give no cross-fade.
  const struct {
    double seconds, title_seconds;
    const char* transition;
    int pictures, fps, hold, title, crossfade;
  } cases[] = {
      {1.0, 1.0, "fade", 2, 12, 12, 12, 4}, {1.25, 0.75, "fade", 2, 10, 12, 8, 4},
      {2.0, 0.25, "fade", 2, 10, 20, 2, 6}, {2.25, 1.0, "fade", 3, 8, 18, 8, 6},
      {0.25, 1.0, "fade", 2, 12, 3, 12, 1}, {0.01, 0.01, "fade", 2, 12, 1, 1, 1},
      {2.0, 1.0, "cut", 2, 10, 20, 10, 0},  {2.0, 1.0, "Fade", 2, 10, 20, 10, 0},
      {2.0, 1.0, "fade", 1, 10, 20, 10, 0}, {0.625, 1.0, "fade", 2, 12, 8, 12, 2},
  };
  for (const auto& c : cases) {
    const SlideshowTiming timing = slideshow_timing(c.seconds, c.title_seconds, c.transition, c.pictures);
    EXPECT_EQ(timing.fps, c.fps) << c.seconds;
    EXPECT_EQ(timing.hold_frames, c.hold) << c.seconds;
    EXPECT_EQ(timing.title_frames, c.title) << c.title_seconds;
    EXPECT_EQ(timing.crossfade_frames, c.crossfade) << c.seconds << " " << c.transition;
  }
  EXPECT_EQ(gif_frame_time_ms(12), 83);
  EXPECT_EQ(gif_frame_time_ms(10), 100);
  EXPECT_EQ(gif_frame_time_ms(8), 125);
  // Values that cannot become a frame count throw, even hugely negative ones, whereas an ordinary
  // negative length is raised to one frame.
  EXPECT_THROW(frame_count_for(std::nan(""), 10), ValueError);
  EXPECT_THROW(frame_count_for(1e12, 10), ValueError);
  EXPECT_THROW(frame_count_for(-1e12, 10), ValueError);
  EXPECT_EQ(frame_count_for(-2.0, 10), 1);
}

// Step k of an overlap of n weighs the new picture k / (n + 1), so neither end of the fade repeats
// a pure picture. For k = 1 of 6, red is (200 * 6 + 10 * 1) / 7 = 172.9, cut to 172.
TEST(SlideshowFrames, BlendWeightsAreTruncatedPerChannel) {
  const QImage from = solid_picture({4, 2}, QColor(200, 100, 0));
  const QImage to = solid_picture({4, 2}, QColor(10, 250, 77));
  for (int k = 1; k <= 6; ++k) {
    const QImage blended = blend_frames(from, to, k, 6);
    const QRgb expected = qRgb((200 * (7 - k) + 10 * k) / 7, (100 * (7 - k) + 250 * k) / 7, (77 * k) / 7);
    EXPECT_TRUE(is_solid(blended, expected)) << "k=" << k;
  }
  // Every pair of channel values, for every cross-fade length up to 20.
  QImage all_a(256, 256, QImage::Format_RGB32), all_b(256, 256, QImage::Format_RGB32);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      all_a.setPixel(x, y, qRgb(x, y, x ^ y));
      all_b.setPixel(x, y, qRgb(y, x, 255 - x));
    }
  }
  for (int overlap = 1; overlap <= 20; ++overlap) {
    for (int k = 1; k <= overlap; ++k) {
      const QImage blended = blend_frames(all_a, all_b, k, overlap);
      int wrong = 0;
      for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
          const int n = overlap + 1;
          const QRgb expected = qRgb(((n - k) * x + k * y) / n, ((n - k) * y + k * x) / n,
                                     ((n - k) * (x ^ y) + k * (255 - x)) / n);
          // Mismatches are counted and checked once per blend; an expectation per pixel would mean
          // over 13 million of them and a flood of messages on failure.
          wrong += blended.pixel(x, y) != expected;
        }
      }
      EXPECT_EQ(wrong, 0) << "k=" << k << " overlap=" << overlap;
    }
  }
  // Equal channels stay equal, whatever the weight.
  const QImage same = solid_picture({3, 3}, QColor(255, 7, 129));
  EXPECT_TRUE(is_solid(blend_frames(same, same, 3, 6), qRgb(255, 7, 129)));
}

TEST(SlideshowFrames, CaptionBoxSitsInTheLowerLeftCorner) {
  QImage frame = solid_picture({512, 512}, Qt::white);
  draw_caption(frame, "Hi");
  const int middle_row = 491 - 24;  // the box is about 49 high, the corners 14
  EXPECT_EQ(frame.pixel(20, middle_row), qRgb(0, 0, 0));
  EXPECT_EQ(frame.pixel(19, middle_row), qRgb(255, 255, 255));
  EXPECT_EQ(frame.pixel(40, 491), qRgb(0, 0, 0));
  EXPECT_EQ(frame.pixel(40, 492), qRgb(255, 255, 255));
  // The box is as wide as the text plus its padding; the corners are rounded.
  int right = 200;
  while (frame.pixel(right, middle_row) != qRgb(0, 0, 0)) --right;
  EXPECT_GT(right, 20 + 36);
  EXPECT_LT(right, 20 + 36 + 30);
  // Column 35 is right of the 14-pixel corner and left of the text at 38, so the upward scan meets
  // neither a curve nor a letter and stops at the box's straight top edge.
  int top = 491;
  while (frame.pixel(35, top - 1) == qRgb(0, 0, 0)) --top;
  EXPECT_EQ(491 - top + 1, QFontMetrics(video_text_font(caption_pixel_size({512, 512}))).height() + 36);
  EXPECT_NE(frame.pixel(20, top), qRgb(0, 0, 0));
  EXPECT_NE(frame.pixel(20, 491), qRgb(0, 0, 0));
  // White text inside the box (away from its rounded corners), starting 18 pixels in.
  int text_pixels = 0;
  // The rows near the top and bottom are skipped because the smoothed corners there are not pure
  // black and would be counted as text.
  for (int y = top + 14; y <= 491 - 14; ++y) {
    for (int x = 20; x <= right; ++x) {
      if (frame.pixel(x, y) != qRgb(0, 0, 0)) {
        ++text_pixels;
        EXPECT_GE(x, 20 + 18);
        EXPECT_GE(y, top + 18);
      }
    }
  }
  EXPECT_GT(text_pixels, 10);
  EXPECT_LT(text_pixels, 200);
}

TEST(SlideshowFrames, CaptionRulesForSmallFramesAndTallText) {
  // One side below 80 is enough to leave the frame without a caption, hence the two sizes with a
  // single 79.
  for (const QSize size : {QSize(64, 64), QSize(79, 200), QSize(200, 79)}) {
    QImage frame = solid_picture(size, Qt::white);
    draw_caption(frame, "Too small");
    EXPECT_TRUE(is_solid(frame, qRgb(255, 255, 255))) << size.width() << "x" << size.height();
  }
  QImage smallest = solid_picture({80, 80}, Qt::white);
  draw_caption(smallest, "Hi");
  EXPECT_EQ(smallest.pixel(20, 35), qRgb(0, 0, 0));  // box 40 wide: frame width - 40
  EXPECT_EQ(smallest.pixel(59, 35), qRgb(0, 0, 0));
  EXPECT_EQ(smallest.pixel(60, 35), qRgb(255, 255, 255));
  // A caption taller than the frame allows starts 10 pixels from the top.
  QImage tall = solid_picture({120, 100}, Qt::white);
  // Placed by its lower edge as usual, this box would reach above row 10; the top is held there
  // instead. Row 10 is still padding, so a black pixel there is the box itself.
  draw_caption(tall, "one\ntwo\nthree\nfour");
  EXPECT_EQ(tall.pixel(60, 9), qRgb(255, 255, 255));
  EXPECT_EQ(tall.pixel(60, 10), qRgb(0, 0, 0));
}

TEST(SlideshowFrames, TitleCardCentresItsLines) {
  const QImage card = title_card_frame({200, 120}, "Grand opening\nSaturday");
  EXPECT_EQ(card.pixel(0, 0), qRgb(0x11, 0x11, 0x11));
  EXPECT_EQ(card.pixel(199, 119), qRgb(0x11, 0x11, 0x11));
  QRect ink;
  for (int y = 0; y < card.height(); ++y) {
    for (int x = 0; x < card.width(); ++x) {
      // The threshold lies well above the background's 0x11, so faint glyph edges are ignored.
      // Uniting one-pixel rectangles, starting from an empty one, gives the bounding box of the
      // letters.
      if (qGreen(card.pixel(x, y)) > 0x60) ink |= QRect(x, y, 1, 1);
    }
  }
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_NEAR(ink.center().x(), 100, 3);
  EXPECT_NEAR(ink.center().y(), 60, 4);
  EXPECT_GT(ink.height(), 2 * 8);  // two lines
  EXPECT_EQ(title_card_frame({200, 120}, "Grand opening\r\nSaturday"), card);
}

TEST(SlideshowFrames, PushInEndsOnTheLowerRightMagnified) {
  // Red grows by one per pixel to the right and green downwards, so a pixel's colour says
  // where in the picture it comes from.
  QImage picture(256, 256, QImage::Format_RGB32);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) picture.setPixel(x, y, qRgb(x, y, 50));
  }
  // Frame i of 5 has gone i / 4 of the way to zoom 1.12. The window is 256 / zoom cut to whole
  // pixels, and its offset is that same share of the spare room: at the end 256 - 228 = 28, flush
  // with the lower right, and halfway 15 / 2 cut to 7.
  const PictureFrames frames(picture, 5, true, QString());
  EXPECT_EQ(frames.frame(0), picture);
  // Last frame: zoom 1.12, a 228 × 228 window from (28, 28); halfway: zoom 1.06, 241 from (7, 7).
  const struct { int index, window, offset; } steps[] = {{4, 228, 28}, {2, 241, 7}};
  for (const auto& step : steps) {
    const QImage frame = frames.frame(step.index);
    for (const int p : {8, 128, 240}) {
      // Maps the centre of an output pixel back to the picture, hence the two halves. In the last
      // frame pixel 128 comes from 28 + 128.5 * 228 / 256 - 0.5, about 142, which is also the
      // colour value expected there.
      const double source = step.offset + (p + 0.5) * step.window / 256.0 - 0.5;
      EXPECT_NEAR(qRed(frame.pixel(p, 128)), source, 1.5) << step.index << " x " << p;
      EXPECT_NEAR(qGreen(frame.pixel(128, p)), source, 1.5) << step.index << " y " << p;
    }
  }
  // Contexts reused from another picture of the size leave the frames as they are.
  const auto scalers = std::make_shared<PlaneScalers>();
  const PictureFrames other(solid_picture({256, 256}, Qt::red), 5, true, QString(), scalers);
  // Running the other picture through every step first makes sure the shared scalers have been
  // used before the real comparison.
  for (int i = 0; i < 5; ++i) other.frame(i);
  const PictureFrames shared(picture, 5, true, QString(), scalers);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(shared.frame(i), frames.frame(i)) << i;
  EXPECT_EQ(PictureFrames(picture, 5, false, QString()).frame(4), picture);
  // A single frame has no span to spread the movement over, so it must show the picture unmoved.
  EXPECT_EQ(PictureFrames(picture, 1, true, QString()).frame(0), picture);
}

TEST(SlideshowFrames, CaptionStaysPutWhileThePictureMoves) {
  // The caption has to be drawn after the zoom. If it were magnified with the picture, its left
  // edge would move from column 20 to about -2 in the last frame, and the white pixel at 19 would
  // turn black.
  const PictureFrames frames(solid_picture({200, 200}, Qt::white), 6, true, "Caption");
  for (int i : {0, 5}) {
    const QImage frame = frames.frame(i);
    EXPECT_EQ(frame.pixel(21, 170), qRgb(0, 0, 0)) << i;
    EXPECT_EQ(frame.pixel(19, 170), qRgb(255, 255, 255)) << i;
  }
}

TEST(SlideshowFrameStream, CrossFadeReplacesTheLastFramesAndCutsFollow) {
  test::TempDir temp;
  const QString a = test::save_solid_picture(temp.file("a.png"), {64, 48}, QColor(200, 100, 0));
  const QString b = test::save_solid_picture(temp.file("b.png"), {64, 48}, QColor(10, 250, 77));
  const QRgb pa = qRgb(200, 100, 0), pb = qRgb(10, 250, 77);

  CaptureSink fade;
  // Both pictures hold 20 frames and share 6: 14 pure frames of the first, 6 blends, 14 of the
  // second, 34 in total. The blends thus sit at indices 14 to 19, which is 13 + k.
  render_slideshow_frames({{a, "", ""}, {b, "", ""}}, slideshow_timing(2.0, 1.0, "fade", 2), false, {}, fade);
  ASSERT_EQ(fade.frames.size(), 34);
  // The total is computed without rendering and must agree with the number of frames really
  // delivered.
  EXPECT_EQ(slideshow_frame_total({{a, "", ""}, {b, "", ""}}, slideshow_timing(2.0, 1.0, "fade", 2)), 34);
  for (int i = 0; i < 14; ++i) EXPECT_TRUE(is_solid(fade.frames[i], pa)) << i;
  for (int k = 1; k <= 6; ++k) {
    const QRgb expected = qRgb((200 * (7 - k) + 10 * k) / 7, (100 * (7 - k) + 250 * k) / 7, (77 * k) / 7);
    EXPECT_TRUE(is_solid(fade.frames[13 + k], expected)) << "frame " << 14 + k;
  }
  for (int i = 20; i < 34; ++i) EXPECT_TRUE(is_solid(fade.frames[i], pb)) << i;

  CaptureSink cut;
  render_slideshow_frames({{a, "", ""}, {b, "", ""}}, slideshow_timing(2.0, 1.0, "cut", 2), false, {}, cut);
  ASSERT_EQ(cut.frames.size(), 40);
  EXPECT_TRUE(is_solid(cut.frames[19], pa));
  EXPECT_TRUE(is_solid(cut.frames[20], pb));

  // A title card cuts in after the first picture's 20 frames, and cuts to its picture.
  CaptureSink titled;
  // A card between two pictures removes the fade, although the timing still asks for one, so both
  // keep their full 20 frames. The spaces around the title are trimmed, as the comparison with a
  // card for "Menu" shows.
  render_slideshow_frames({{a, "", ""}, {b, "", " Menu "}}, slideshow_timing(2.0, 0.5, "fade", 2), false, {},
                          titled);
  ASSERT_EQ(titled.frames.size(), 20 + 5 + 20);
  EXPECT_EQ(slideshow_frame_total({{a, "", ""}, {b, "", " Menu "}}, slideshow_timing(2.0, 0.5, "fade", 2)),
            45);
  EXPECT_TRUE(is_solid(titled.frames[19], pa));
  for (int i = 20; i < 25; ++i) EXPECT_EQ(titled.frames[i], title_card_frame({64, 48}, "Menu")) << i;
  EXPECT_TRUE(is_solid(titled.frames[25], pb));

  // Three pictures: 20 + 14 + 14.
  CaptureSink three;
  render_slideshow_frames({{a, "", ""}, {b, "", ""}, {a, "", ""}}, slideshow_timing(2.0, 1.0, "fade", 3),
                          true, {}, three);
  EXPECT_EQ(three.frames.size(), 48);
  // A card before the first picture interrupts no fade, so it simply adds its 10 frames to the 48.
  EXPECT_EQ(
      slideshow_frame_total({{a, "", "T"}, {b, "", ""}, {a, "", ""}}, slideshow_timing(2.0, 1.0, "fade", 3)),
      10 + 20 + 14 + 14);
}

TEST(SlideshowFraming, FrameSizesFollowTheChosenSize) {
  // "first" without a limit keeps even odd sizes, while "first-1920" gives even ones: 1201 × 799
  // becomes 1200 × 798 although it needs no shrinking. A width limit scales the height along, 540
  // * 1080 / 1920 = 303.75 giving 304, but it does not enlarge: a limit of 2000 leaves the square
  // at 1080.
  const struct {
    const char* size;
    QSize first;
    int width_limit;
    QSize frame;
  } cases[] = {
      {"first", {1024, 768}, 0, {1024, 768}},        {"first", {101, 61}, 0, {101, 61}},
      {"first", {1024, 768}, 512, {512, 384}},       {"square", {4032, 3024}, 0, {1080, 1080}},
      {"story", {640, 480}, 0, {1080, 1920}},        {"landscape", {10, 10}, 540, {540, 304}},
      {"story", {640, 480}, 540, {540, 960}},        {"square", {640, 480}, 2000, {1080, 1080}},
      {"first-1920", {4032, 3024}, 0, {1920, 1440}}, {"first-1920", {3000, 2001}, 0, {1920, 1280}},
      {"first-1920", {1201, 799}, 0, {1200, 798}},   {"first-1920", {1080, 4000}, 0, {518, 1920}},
  };
  for (const auto& c : cases) {
    const SlideshowFraming framing{find_slideshow_output_size(c.size), c.width_limit};
    EXPECT_EQ(framing.frame_size(c.first), c.frame)
        << c.size << " " << c.first.width() << " " << c.width_limit;
  }
  EXPECT_EQ(find_slideshow_output_size("Story 1080 \u00d7 1920").frame, QSize(1080, 1920));
  // A size is found by its short name or its complete label, and "Square" is neither.
  EXPECT_THROW(find_slideshow_output_size("Square"), ValueError);

  // The crop is the largest centred part with the shape of the target. For 1920 × 1080 out of 300
  // × 400 the full width is kept, the height is 300 * 9 / 16 = 168.75, rounded to 169, and the top
  // is 231 / 2 cut to 115.
  EXPECT_EQ(centre_crop({400, 300}, {100, 100}), QRect(50, 0, 300, 300));
  EXPECT_EQ(centre_crop({300, 400}, {1920, 1080}), QRect(0, 115, 300, 169));
  EXPECT_EQ(centre_crop({400, 300}, {800, 600}), QRect(0, 0, 400, 300));
}

TEST(SlideshowFrames, LongTextWrapsAtFourFifthsOfTheFrame) {
  const QString words = "Fresh sourdough, cinnamon buns and filter coffee every morning from seven";
  const QImage card = title_card_frame({1080, 1080}, words);
  QRect ink;
  for (int y = 0; y < card.height(); ++y) {
    for (int x = 0; x < card.width(); ++x) {
      if (qGreen(card.pixel(x, y)) > 0x60) ink |= QRect(x, y, 1, 1);
    }
  }
  // Four fifths of 1080 is 864. The lower bound on the width shows that lines are filled before
  // they break, rather than wrapped too early.
  EXPECT_LE(ink.width(), 864);
  EXPECT_GT(ink.width(), 600);
  EXPECT_GT(ink.height(), 3 * 65);  // at least three lines of a 65-pixel face
  EXPECT_NEAR(ink.center().x(), 540, 6);

  QImage frame = solid_picture({1080, 1080}, Qt::white);
  draw_caption(frame, words + " " + words);
  const int row = 1080 - 20 - 30;  // inside the box, below its text
  int right = 1079;
  while (frame.pixel(right, row) != qRgb(0, 0, 0)) --right;
  EXPECT_LE(right - 20 + 1, 864 + 36);
  // Column 30 is in the left padding, so the scan upwards passes beside the lines of text.
  int top = row;
  while (frame.pixel(30, top - 1) == qRgb(0, 0, 0)) --top;
  EXPECT_GT(1060 - top, 3 * 38);  // several lines of a 38-pixel face
}

TEST(StillPictures, TransparencyIsDroppedAndOtherSizesAreStretched) {
  test::TempDir temp;
  // The format must keep colour apart from alpha: a premultiplied one would store black for a
  // fully transparent pixel, and there would be no colour left to find.
  QImage rgba(4, 4, QImage::Format_ARGB32);
  rgba.fill(qRgba(200, 40, 10, 0));
  rgba.save(temp.file("clear.png"));
  EXPECT_TRUE(is_solid(load_rgb_picture(temp.file("clear.png")), qRgb(200, 40, 10)));

  QImage halves(64, 64, QImage::Format_RGB32);
  halves.fill(Qt::red);
  QPainter(&halves).fillRect(32, 0, 32, 64, Qt::blue);
  const QImage wide = lanczos_resize(halves, {256, 32});
  EXPECT_EQ(wide.size(), QSize(256, 32));
  // The samples stay far from the colour change at column 128, because a Lanczos filter overshoots
  // near sharp edges.
  EXPECT_EQ(wide.pixel(10, 16), qRgb(255, 0, 0));
  EXPECT_EQ(wide.pixel(245, 16), qRgb(0, 0, 255));
  EXPECT_TRUE(
      is_solid(lanczos_resize(solid_picture({50, 30}, QColor(9, 99, 199)), {13, 77}), qRgb(9, 99, 199)));
  EXPECT_EQ(lanczos_resize(solid_picture({3, 3}, Qt::green), {1, 1}).size(), QSize(1, 1));

  // Upright JPEGs decode at the smallest of their 1/2, 1/4 and 1/8 scales that is large
  // enough; other pictures at their own size.
  solid_picture({800, 480}, Qt::darkGreen).save(temp.file("photo.jpg"), "JPEG", 90);
  solid_picture({800, 480}, Qt::darkGreen).save(temp.file("photo.png"));
  solid_picture({801, 480}, Qt::darkGreen).save(temp.file("uneven.jpg"), "JPEG", 90);
  // For 800 × 480 the reduced sizes are 400 × 240, 200 × 120 and 100 × 60. Asking for 101 columns
  // rules out the last, and 241 rows rule out even the half, so the picture is decoded in full. An
  // empty request also means full size, and so does a width of 801, which does not divide evenly.
  const struct {
    const char* name;
    QSize at_least, decoded;
  } decodes[] = {
      {"photo.jpg", {100, 60}, {100, 60}},   {"photo.jpg", {101, 60}, {200, 120}},
      {"photo.jpg", {400, 241}, {800, 480}}, {"photo.jpg", {}, {800, 480}},
      {"photo.png", {100, 60}, {800, 480}},  {"uneven.jpg", {100, 60}, {801, 480}},
  };
  for (const auto& d : decodes) {
    EXPECT_EQ(load_rgb_picture(temp.file(d.name), d.at_least).size(), d.decoded)
        << d.name << " " << d.at_least.width();
  }
  EXPECT_EQ(upright_picture_size(temp.file("photo.jpg")), QSize(800, 480));

  // The name promises a PNG but the content is plain text, so both the quick check and the full
  // load must fail on what the file holds.
  test::write_all(temp.file("not_a_picture.png"), "hello");
  EXPECT_THROW(check_picture_readable(temp.file("not_a_picture.png")), OSError);
  EXPECT_THROW(load_rgb_picture(temp.file("not_a_picture.png")), OSError);
}

}  // namespace
}  // namespace maquetra
