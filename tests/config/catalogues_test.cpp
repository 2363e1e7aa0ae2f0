/*
 * Guards the built-in catalogues of canvas sizes, export packs, campaigns and samples as data.
 * Packs and campaigns refer to canvas presets by name, so one test follows those names through the
 * lookup; others pin counts, the entries at the ends and a few values. An added or removed entry
 * therefore has to be reflected here.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "config/catalogues.h"

namespace maquetra {
namespace {

TEST(Catalogues, SizesAndCounts) {
  EXPECT_EQ(BUSINESS_CANVAS_PRESETS.size(), 32);
  EXPECT_EQ(EXPORT_PACK_PRESETS.size(), 16);
  EXPECT_EQ(CAMPAIGN_DEFINITIONS.size(), 24);
  EXPECT_EQ(SAMPLE_STARTERS.size(), 12);
  EXPECT_EQ(SAMPLE_PROJECTS.size(), 5);
  EXPECT_EQ(BUSINESS_CANVAS_PRESETS.first().name, "Instagram Post");
  EXPECT_EQ(BUSINESS_CANVAS_PRESETS.last().name, "Poster");
  EXPECT_EQ(EXPORT_PACK_PRESETS.first().key, "social_launch");
  EXPECT_EQ(EXPORT_PACK_PRESETS.last().key, "hospitality_print");
}

TEST(Catalogues, DefaultPresetsMirrorTheBusinessPresets) {
  // The sizes must agree first, since the loop indexes both lists by the same position; order
  // matters, not just content.
  ASSERT_EQ(DEFAULT_CANVAS_PRESETS.size(), BUSINESS_CANVAS_PRESETS.size());
  for (qsizetype i = 0; i < DEFAULT_CANVAS_PRESETS.size(); ++i) {
    EXPECT_EQ(DEFAULT_CANVAS_PRESETS[i].name, BUSINESS_CANVAS_PRESETS[i].name);
    EXPECT_EQ(DEFAULT_CANVAS_PRESETS[i].width, BUSINESS_CANVAS_PRESETS[i].width);
    EXPECT_EQ(DEFAULT_CANVAS_PRESETS[i].height, BUSINESS_CANVAS_PRESETS[i].height);
  }
}

TEST(Catalogues, NamesNotSizesIdentifyPresets) {
  QSet<QString> names;
  for (const CanvasPreset& p : BUSINESS_CANVAS_PRESETS) names.insert(p.name);
  // The set drops repeats, so equal sizes mean no name occurs twice.
  EXPECT_EQ(names.size(), BUSINESS_CANVAS_PRESETS.size());

  // These five share 1080 by 1920, so a size could not tell them apart and the lookup has to go by
  // name.
  for (const char* name : {"Instagram Story", "Instagram Reel Cover", "TikTok Video", "YouTube Short",
                           "WhatsApp Status"}) {
    const CanvasPreset* p = find_canvas_preset(name);
    ASSERT_NE(p, nullptr) << name;
    EXPECT_EQ(p->width, 1080);
    EXPECT_EQ(p->height, 1920);
  }
  EXPECT_EQ(find_canvas_preset("Flyer")->height, find_canvas_preset("Poster")->height);
  EXPECT_EQ(find_canvas_preset("Menu A4")->group, "Print");
  EXPECT_EQ(find_canvas_preset("A4 Portrait")->width, 794);
  EXPECT_EQ(find_canvas_preset("A4 Portrait")->height, 1123);
  // The lookup is case-sensitive: Instagram Post exists, but this spelling gives null.
  EXPECT_EQ(find_canvas_preset("instagram post"), nullptr);
}

TEST(Catalogues, EveryPackAndCampaignSizeResolves) {
  for (const ExportPackPreset& pack : EXPORT_PACK_PRESETS) {
    // A pack holds plain names, so a misspelt one shows only when the lookup returns null.
    for (const QString& size : pack.sizes) EXPECT_NE(find_canvas_preset(size), nullptr) << size.toStdString();
  }
  for (const CampaignDefinition& campaign : CAMPAIGN_DEFINITIONS) {
    EXPECT_FALSE(campaign.pack_sizes.isEmpty());
    for (const QString& size : campaign.pack_sizes) {
      EXPECT_NE(find_canvas_preset(size), nullptr) << size.toStdString();
    }
  }
}

TEST(Catalogues, LookupsByIdentifier) {
  ASSERT_NE(find_export_pack("print_pack"), nullptr);
  EXPECT_EQ(find_export_pack("print_pack")->sizes, (QStringList{"A5 Flyer", "A4 Portrait", "Business Card"}));
  EXPECT_EQ(find_export_pack("custom_batch"), nullptr);
  ASSERT_NE(find_campaign("real_estate_price_drop_campaign"), nullptr);
  EXPECT_EQ(find_campaign("real_estate_price_drop_campaign")->template_id, "real_estate_open_house_poster");
  ASSERT_NE(find_sample_starter("home_services_quote_demo"), nullptr);
  EXPECT_EQ(find_sample_starter("home_services_quote_demo")->objective, "lead generation");
  const SampleProject* sample = find_sample_project("fitness_schedule_project");
  ASSERT_NE(sample, nullptr);
  ASSERT_EQ(sample->text_overrides.size(), 5);
  EXPECT_EQ(sample->text_overrides[1].first, "Body Copy");
  // Three line breaks mean four lines of text, kept inside one override.
  EXPECT_EQ(sample->text_overrides[1].second.count('\n'), 3);
}

}  // namespace
}  // namespace maquetra
