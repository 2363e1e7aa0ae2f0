/*
 * Checks how canvas presets are grouped into channels, ordered for the start page and converted
 * between pixels, millimetres and inches. The first two tests compare the lists built by the
 * service with the preset catalogues, so a preset that is lost or repeated shows up as a wrong
 * count. The last test checks the conversions in both directions.
 */
#include "services/design_sizes.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QSize>
#include <cmath>

namespace maquetra {
namespace {

TEST(DesignSizes, ChannelsTakeEveryPresetOnceInCatalogueOrder) {
  const struct {
    const char* name;
    SizeChannel channel;
  } cases[] = {
      {"Instagram Post", SizeChannel::Social}, {"LinkedIn Banner", SizeChannel::Social},
      {"TikTok Video", SizeChannel::Video},    {"YouTube Thumbnail", SizeChannel::Video},
      {"Email Header", SizeChannel::Web},      {"Coupon Banner", SizeChannel::Web},
      {"Business Card", SizeChannel::Print},   {"Poster", SizeChannel::Print},
  };
  for (const auto& c : cases) {
    const CanvasPreset* preset = find_canvas_preset(c.name);
    // The preset is dereferenced next, so an unknown name must end the test here.
    ASSERT_NE(preset, nullptr) << c.name;
    EXPECT_EQ(size_channel(*preset), c.channel) << c.name;
  }

  const QList<ChannelSizes> channels = presets_by_channel();
  QStringList titles;
  QStringList names;
  for (const ChannelSizes& channel : channels) {
    titles << size_channel_title(channel.channel);
    for (const CanvasPreset& preset : channel.presets) {
      EXPECT_EQ(size_channel(preset), channel.channel) << preset.name.toStdString();
      names << preset.name;
    }
  }
  EXPECT_EQ(titles, (QStringList{"Social", "Print", "Web", "Video"}));
  ASSERT_EQ(names.size(), BUSINESS_CANVAS_PRESETS.size());
  // A set drops repeats, so equal sizes mean that no name occurs twice. Together with the count
  // above, this catches one preset listed twice in place of another.
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
  // Within a channel the catalogue's order holds.
  const QList<CanvasPreset>& video = channels[3].presets;
  ASSERT_EQ(video.size(), 4);
  EXPECT_EQ(video[0].name, "Instagram Reel Cover");
  EXPECT_EQ(video[3].name, "YouTube Short");
}

TEST(DesignSizes, TheStartPageOffersEveryPresetOnceTheMostAskedForFirst) {
  const QList<CanvasSize> sizes = start_page_sizes();
  QStringList names;
  for (const CanvasSize& size : sizes) {
    names << size.name;
    const CanvasPreset* preset = find_canvas_preset(size.name);
    ASSERT_NE(preset, nullptr);
    // Start page entries carry their own width and height, which must agree with the preset of the
    // same name.
    EXPECT_EQ(QSize(size.width, size.height), QSize(preset->width, preset->height)) << size.name.toStdString();
  }
  EXPECT_EQ(names.mid(0, 7), (QStringList{"Instagram Post", "Instagram Story", "Facebook Post", "Flyer", "Poster",
                                          "Business Card", "YouTube Thumbnail"}));
  EXPECT_EQ(names.size(), DEFAULT_CANVAS_PRESETS.size());
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
  // The rest keep the catalogue's order: Instagram Portrait comes before Instagram Reel Cover.
  EXPECT_LT(names.indexOf("Instagram Portrait"), names.indexOf("Instagram Reel Cover"));
  EXPECT_EQ(size_caption("YouTube Thumbnail", 1280, 720), QString::fromUtf8("YouTube Thumbnail\n1280\u00D7720"));
}

// An inch is 96 units and 25.4 mm, so 210 mm is 793.7 units and rounds to 794.
TEST(DesignSizes, LengthsConvertAtNinetySixUnitsAnInch) {
  EXPECT_DOUBLE_EQ(from_design_units(96, LengthUnit::In), 1.0);
  EXPECT_NEAR(from_design_units(794, LengthUnit::Mm), 210.08, 0.01);  // A4's width
  EXPECT_EQ(to_design_units(210, LengthUnit::Mm), 794);
  EXPECT_EQ(to_design_units(8.5, LengthUnit::In), 816);
  EXPECT_EQ(to_design_units(1080, LengthUnit::Px), 1080);
  // Every size, shown with its unit's decimals, comes back as the same whole units.
  for (const LengthUnit unit : {LengthUnit::Px, LengthUnit::Mm, LengthUnit::In}) {
    // Rounding to the shown decimals may move a length by less than half a unit, or it comes back
    // as a neighbour. Two decimals in inches are just enough: an error of 0.005 in is 0.48 units,
    // while one decimal could be off by 4.8.
    const double step = std::pow(10.0, length_unit_decimals(unit));
    for (int units = 1; units <= 10000; units += 7) {
      const double shown = std::round(from_design_units(units, unit) * step) / step;
      ASSERT_EQ(to_design_units(shown, unit), units) << length_unit_text(unit).toStdString() << " " << units;
    }
  }
}

}  // namespace
}  // namespace maquetra
