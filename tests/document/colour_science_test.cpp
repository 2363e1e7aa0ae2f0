#include <gtest/gtest.h>

#include <cmath>

#include "document/colour_science.h"

namespace maquetra {
namespace {

QColor colour(const char* text) { return QColor::fromString(QLatin1String(text)); }

TEST(ColourScience, ContrastFollowsWcag) {
  struct Case {
    const char* first;
    const char* second;
    double ratio;
  };
  const Case cases[] = {
      {"#FFFFFF", "#000000", 21.0}, {"#000000", "#FFFFFF", 21.0}, {"#336699", "#336699", 1.0},
      {"#767676", "#FFFFFF", 4.54},  // the darkest grey that still reads as body text on white
      {"#FFFFFF", "#F97316", 2.80}, {"#808080", "#12181D", 4.53},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(contrast_ratio(colour(c.first), colour(c.second)), c.ratio, 0.005) << c.first << " " << c.second;
  }
  EXPECT_EQ(composite_over(QColor(255, 255, 255, 128), Qt::black), QColor(128, 128, 128));
  EXPECT_EQ(composite_over(QColor(20, 40, 60), Qt::white), QColor(20, 40, 60));
}

TEST(ColourScience, LargeTextStartsAtEighteenPointsOrFourteenBold) {
  EXPECT_EQ(required_text_contrast(18, false), 3.0);
  EXPECT_EQ(required_text_contrast(17, false), 4.5);
  EXPECT_EQ(required_text_contrast(14, true), 3.0);
  EXPECT_EQ(required_text_contrast(13, true), 4.5);
  EXPECT_EQ(required_text_contrast(72, false), 3.0);
}

TEST(ColourScience, OkLabMatchesItsReferenceAndRoundTrips) {
  const OkLab red = to_oklab(colour("#FF0000"));
  EXPECT_NEAR(red.L, 0.627955, 1e-4);
  EXPECT_NEAR(red.a, 0.224863, 1e-4);
  EXPECT_NEAR(red.b, 0.125846, 1e-4);
  EXPECT_NEAR(to_oklab(Qt::white).L, 1.0, 1e-4);
  EXPECT_NEAR(to_oklab(Qt::white).chroma(), 0.0, 1e-4);
  for (const char* text : {"#0F172A", "#F97316", "#FFE19A", "#00FF00", "#123456", "#FEFEFE", "#000000"}) {
    EXPECT_EQ(from_oklab(to_oklab(colour(text))), colour(text)) << text;
  }
  // A lightness and hue sRGB cannot show at that chroma keeps its lightness, less chroma.
  const OkLab vivid{0.9, 0.3, 0.0};
  const OkLab shown = to_oklab(from_oklab(vivid));
  EXPECT_NEAR(shown.L, 0.9, 0.01);
  EXPECT_LT(shown.chroma(), 0.3);
  EXPECT_GT(shown.a, 0.02) << "the hue is kept";
}

TEST(ColourScience, DistanceIsPerceptual) {
  EXPECT_NEAR(oklab_distance(colour("#0F766E"), colour("#0F766E")), 0.0, 1e-12);
  EXPECT_LT(oklab_distance(colour("#0F766E"), colour("#0F786F")), 0.02) << "near-equal shades";
  EXPECT_LT(oklab_distance(colour("#FFFFFF"), colour("#FEFEFE")), 0.01);
  EXPECT_GT(oklab_distance(colour("#2563EB"), colour("#DC2626")), 0.3);
  // The same RGB step is a larger difference among dark colours than among light ones.
  EXPECT_GT(oklab_distance(colour("#101010"), colour("#202020")), oklab_distance(colour("#E0E0E0"), colour("#F0F0F0")));
}

std::vector<QRgb> pixels(std::initializer_list<std::pair<QRgb, int>> parts) {
  std::vector<QRgb> all;
  for (const auto& [pixel, count] : parts) all.insert(all.end(), static_cast<size_t>(count), pixel);
  return all;
}

TEST(ColourScience, ABackdropIsJudgedByItsWorstPartNotItsWorstSpeck) {
  const QRgb white = qRgb(255, 255, 255);
  const QRgb black = qRgb(0, 0, 0);
  EXPECT_EQ(Backdrop().worst_contrast(Qt::black), 21.0);
  EXPECT_NEAR(Backdrop(pixels({{white, 100}})).worst_contrast(Qt::black), 21.0, 1e-9);

  // Half black, half white: no colour reads well, mid grey worst of all.
  const Backdrop halves(pixels({{white, 50}, {black, 50}}));
  EXPECT_NEAR(halves.worst_contrast(Qt::black), 1.0, 1e-9);
  EXPECT_NEAR(halves.worst_contrast(QColor(0x76, 0x76, 0x76)), 4.54, 0.01);

  // A black speck of 1% on white is passed over; a patch of 5% decides.
  EXPECT_NEAR(Backdrop(pixels({{white, 99}, {black, 1}})).worst_contrast(Qt::black), 21.0, 1e-9);
  EXPECT_NEAR(Backdrop(pixels({{white, 95}, {black, 5}})).worst_contrast(Qt::black), 1.0, 1e-9);
  EXPECT_EQ(Backdrop(pixels({{white, 95}, {black, 5}})).colours(), (std::vector<QRgb>{black, white}));

  // Translucent text is judged as it shows: half-transparent black over white is mid grey.
  EXPECT_NEAR(Backdrop(pixels({{white, 10}})).worst_contrast(QColor(0, 0, 0, 128)),
              contrast_ratio(QColor(127, 127, 127), Qt::white), 0.01);
}

TEST(ColourScience, LightnessShiftsJustFarEnoughAndKeepsTheHue) {
  const Backdrop dark_navy(pixels({{qRgb(0x14, 0x21, 0x3D), 10}}));
  const QColor navy = colour("#1F3A93");
  EXPECT_EQ(shift_lightness_for_contrast(colour("#FFFFFF"), dark_navy, 4.5), colour("#FFFFFF")) << "reads already";

  const QColor lighter = shift_lightness_for_contrast(navy, dark_navy, 4.5);
  EXPECT_GE(dark_navy.worst_contrast(lighter), 4.5);
  EXPECT_LT(dark_navy.worst_contrast(lighter), 4.7) << "no further than needed";
  EXPECT_GT(to_oklab(lighter).L, to_oklab(navy).L);
  const OkLab before = to_oklab(navy);
  const OkLab after = to_oklab(lighter);
  EXPECT_NEAR(std::atan2(after.b, after.a), std::atan2(before.b, before.a), 0.15) << "still a blue";

  // On a light backdrop the same colour is darkened instead, when that is the shorter way.
  const Backdrop cream(pixels({{qRgb(0xFF, 0xE1, 0x9A), 10}}));
  const QColor grey = colour("#BCBCBC");
  const QColor darker = shift_lightness_for_contrast(grey, cream, 4.5);
  EXPECT_GE(cream.worst_contrast(darker), 4.5);
  EXPECT_LT(to_oklab(darker).L, to_oklab(grey).L);

  // Over dark and light halves what reads lies midway, when anything does.
  const Backdrop dark_and_cream(pixels({{qRgb(0x1E, 0x29, 0x3B), 50}, {qRgb(0xFF, 0xE1, 0x9A), 50}}));
  const QColor midway = shift_lightness_for_contrast(colour("#0F172A"), dark_and_cream, 3.0);
  EXPECT_GE(dark_and_cream.worst_contrast(midway), 3.0);
  // When nothing reads, the lightness that reads best: mid grey over black and white.
  const Backdrop halves(pixels({{qRgb(255, 255, 255), 50}, {qRgb(0, 0, 0), 50}}));
  const QColor best = shift_lightness_for_contrast(grey, halves, 7.0);
  EXPECT_NEAR(halves.worst_contrast(best), 4.58, 0.1);
}

}  // namespace
}  // namespace maquetra
