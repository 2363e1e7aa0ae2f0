/*
 * Pins down how a headline is placed and coloured on a backdrop, first through the free functions
 * for prompt, text zone, contrast, colour choice and sampling, then through the service that
 * combines them. The expected values are exact, so a change in rounding, in a threshold or in the
 * wording of a prompt shows up here. Service tests use a fake diffusion backend that records its
 * requests, which lets them check both what was asked for and that nothing was asked. Generation
 * is available only once the backend is installed and the model folder exists, and one test
 * creates that folder halfway through to see both states.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "ai/ai_errors.h"
#include "ai/headline_backdrop_service.h"
#include "ai/text_to_image_service.h"
#include "fake_diffusion.h"
#include "test_support.h"

namespace maquetra {
namespace {

// The spaces around the subject are deliberate: the prompts expected below begin with "fresh
// bread", so they must be trimmed.
BackdropRequest request(const QString& composition, const QString& style = QStringLiteral("photographic")) {
  return BackdropRequest{QStringLiteral("  fresh bread  "), 1080, 1080, composition, style};
}

TEST(HeadlineBackdrop, PromptJoinsSubjectStyleHintAndNoTextClause) {
  EXPECT_EQ(build_prompt(request("upper_band", "flat_graphic")),
            QStringLiteral(
                "fresh bread, flat vector graphic, bold simple shapes, limited palette, clear uncluttered "
                "sky or plain space across the top third, no text, no lettering, no words, no watermark, "
                "no logo, no signage"));
  // Unknown names fall back to the lower third and the photographic style.
  EXPECT_EQ(build_prompt(request("diagonal", "neon")),
            QStringLiteral(
                "fresh bread, photographic, natural light, shallow depth of field, editorial, clear "
                "uncluttered space across the lower third, no text, no lettering, no words, no watermark, "
                "no logo, no signage"));
}

TEST(HeadlineBackdrop, TextZoneIsCutTowardsZero) {
  // The top edge is 0.58 x 1080 = 626.4, cut to 626. The unknown name on the next line must give
  // the same rectangle as lower_third.
  EXPECT_EQ(text_zone_pixels(request("lower_third")), QRect(86, 626, 907, 367));
  EXPECT_EQ(text_zone_pixels(request("diagonal")), QRect(86, 626, 907, 367));
  EXPECT_EQ(text_zone_pixels(BackdropRequest{"x", 1080, 1920, "left_column", "textured"}),
            QRect(75, 345, 475, 1228));
}

TEST(HeadlineBackdrop, ContrastRatioFollowsWcag) {
  // The ratio is (lighter + 0.05) / (darker + 0.05), so white on black is 1.05 / 0.05 = 21, and
  // swapping the two colours changes nothing.
  EXPECT_DOUBLE_EQ(contrast_ratio(Qt::white, Qt::black), 21.0);
  EXPECT_DOUBLE_EQ(contrast_ratio(Qt::black, Qt::white), 21.0);
  EXPECT_DOUBLE_EQ(contrast_ratio(QColor("#336699"), QColor("#336699")), 1.0);
  EXPECT_NEAR(contrast_ratio(QColor("#808080"), QColor("#12181D")), 4.5287, 1e-4);
}

TEST(HeadlineBackdrop, HeadlineColourPrefersALegibleBrandColour) {
  struct Case {
    const char* backdrop;
    QStringList brand;
    const char* expected;
  };
  // A brand colour wins if its contrast is high enough, with the limit between 2.995 and 3.03.
  // Otherwise the result is the dark #12181D or white. Entries that are not colours are passed
  // over without an error.
  const Case cases[] = {
      {"#FFFFFF", {"#ffffcc", "#1f2a5c"}, "#1f2a5c"},  // navy, returned exactly as given
      {"#808080", {}, "#12181D"},                      // 4.53 against 3.95 for white
      {"#FFFFFF", {"#949494"}, "#949494"},             // 3.03: legible for large text
      {"#FFFFFF", {"#959595"}, "#12181D"},             // 2.995: not
      {"#FFFFFF", {"not a colour", "#ffffcc"}, "#12181D"},
      {"#000000", {"#FFFFFF", "white"}, "white"},  // equal ratios: the text sorting last
      {"#101010", {}, "#FFFFFF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(choose_headline_colour(QColor(c.backdrop), c.brand), QString(c.expected)) << c.backdrop;
  }
  // The scrim limit is stricter than the one for choosing a brand colour: 4.53 passes without a
  // scrim, while 3.95 for white on the same grey does not.
  EXPECT_FALSE(needs_scrim(QColor("#808080"), "#12181D"));
  EXPECT_TRUE(needs_scrim(QColor("#808080"), "#FFFFFF"));
}

class ZoneSampleTest : public ::testing::Test {
 protected:
  // 48 x 48: red = 100, green = 10 + row, blue = 10 on every sixth column, 11 elsewhere.
  QString save_pattern() {
    QImage image(48, 48, QImage::Format_ARGB32);
    // The alpha of 7 makes the picture almost transparent. The expected averages are those of the
    // stored colours, so the sampler must not blend or scale them by alpha.
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 48; ++x) image.setPixel(x, y, qRgba(100, 10 + y, x % 6 == 0 ? 10 : 11, 7));
    }
    EXPECT_TRUE(image.save(dir.file("pattern.png")));
    return dir.file("pattern.png");
  }
  test::TempDir dir;
};

TEST_F(ZoneSampleTest, AveragesEveryStepthPixelRoundingDown) {
  const QString path = save_pattern();
  // Step 2: columns 0, 2, 4 (blue 10, 11, 11: mean 10.67), rows 0, 2, ... 46 (green mean 33).
  EXPECT_EQ(sample_zone_colour(path, QRect(0, 0, 48, 48)), QColor(100, 33, 10));
  // A zone reaching past the picture samples only what lies inside.
  EXPECT_EQ(sample_zone_colour(path, QRect(40, 46, 100, 100)).green(), 56);
}

TEST_F(ZoneSampleTest, OutsideOrUnreadableGivesMidGrey) {
  // The zone starts at 60, beyond the 48 pixels of the picture, so there is nothing to average.
  // That case and both unreadable files give the grey instead of an exception.
  EXPECT_EQ(sample_zone_colour(save_pattern(), QRect(60, 60, 10, 10)), QColor("#808080"));
  test::write_all(dir.file("broken.png"), "no picture here");
  EXPECT_EQ(sample_zone_colour(dir.file("broken.png"), QRect(0, 0, 10, 10)), QColor("#808080"));
  EXPECT_EQ(sample_zone_colour(dir.file("missing.png"), QRect(0, 0, 10, 10)), QColor("#808080"));
}

class HeadlineServiceTest : public ::testing::Test {
 protected:
  // Each call overwrites the same backdrop.png, so a plan has to be made before the next colour is
  // saved.
  QString save_flat(const QColor& colour) {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(colour);
    EXPECT_TRUE(image.save(dir.file("backdrop.png")));
    return dir.file("backdrop.png");
  }
  // The order of these members matters: each initialiser uses members declared above it, and the
  // service is given a pointer to text_to_image.
  test::TempDir dir;
  test::FakeDiffusionBackend backend;
  TextToImageService text_to_image{dir.file("models"), dir.file("cache/text_to_image"), backend};
  HeadlineBackdropService service{&text_to_image, dir.file("cache/backdrops")};
};

TEST_F(HeadlineServiceTest, PlansTheHeadlineOnTheSampledBackdrop) {
  BackdropRequest grey{"cafe", 200, 200};
  const HeadlinePlan plan = service.plan_headline(save_flat(QColor("#808080")), grey);
  EXPECT_EQ(plan.zone, QRect(16, 115, 168, 68));  // 0.58 x 200 is just below 116
  EXPECT_EQ(plan.backdrop_colour, QStringLiteral("#808080"));
  EXPECT_EQ(plan.headline_colour, QStringLiteral("#12181D"));
  EXPECT_FALSE(plan.needs_scrim);
  EXPECT_EQ(plan.scrim_colour, QStringLiteral("#FFFFFF"));
  // The plan rounds the ratio to two decimals: 4.5287 becomes 4.53.
  EXPECT_DOUBLE_EQ(plan.contrast_ratio, 4.53);

  // The brand colour is one step of blue away from the backdrop, so its contrast is close to 1 and
  // white is chosen instead. The scrim takes the opposite tone of the headline: black under white
  // here, white under dark above.
  const HeadlinePlan dark = service.plan_headline(save_flat(QColor("#3A0CA3")), grey, {"#3a0ca4"});
  EXPECT_EQ(dark.backdrop_colour, QStringLiteral("#3a0ca3"));
  EXPECT_EQ(dark.headline_colour, QStringLiteral("#FFFFFF"));
  EXPECT_EQ(dark.scrim_colour, QStringLiteral("#000000"));
  EXPECT_DOUBLE_EQ(dark.contrast_ratio, 11.92);
}

TEST_F(HeadlineServiceTest, GeneratesOnlyWhenTextToImageIsAvailable) {
  EXPECT_FALSE(service.is_available());
  try {
    service.generate(BackdropRequest{"cafe", 1080, 1080}, dir.file("backdrop.png"));
    FAIL() << "expected generation to be unavailable";
  } catch (const BackendUnavailableError& error) {
    EXPECT_TRUE(error.message().contains(QStringLiteral("Model Manager"))) << error.what();
  }
  // The refusal must come before the backend is reached, so no request may have been recorded.
  EXPECT_TRUE(backend.requests().empty());

  // An empty folder is enough for the service to count as available, as the fake backend loads no
  // files.
  QDir().mkpath(dir.file("models/text_to_image"));
  ASSERT_TRUE(service.is_available());
  const BackdropRequest wide{"cafe", 1000, 563, "centre_stage", "textured"};
  EXPECT_EQ(service.generate(wide, dir.file("out/backdrop.png")), dir.file("out/backdrop.png"));
  ASSERT_EQ(backend.requests().size(), 1u);
  EXPECT_EQ(backend.requests()[0].prompt, build_prompt(wide));
  // The height of 563 is reduced to 560, which is 70 x 8, while 1000 is already a multiple of 8
  // and stays.
  EXPECT_EQ(QImage(dir.file("out/backdrop.png")).size(), QSize(1000, 560));
}

TEST(HeadlineWithoutBackend, NeverClaimsAvailability) {
  test::TempDir dir;
  // With the model folder in place, the backend is the only thing left that can make the service
  // unavailable. A null service pointer must be accepted and also report false.
  QDir().mkpath(dir.file("models/text_to_image"));
  TextToImageService text_to_image(dir.file("models"), dir.file("cache/text_to_image"));
  EXPECT_FALSE(HeadlineBackdropService(&text_to_image, dir.file("cache/backdrops")).is_available());
  EXPECT_FALSE(HeadlineBackdropService(nullptr, dir.file("cache/backdrops")).is_available());
}

}  // namespace
}  // namespace maquetra
