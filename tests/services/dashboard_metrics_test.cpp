/*
 * Checks how recorded starts, exports, campaign clones and trend entries become the dashboard's
 * summary lines, card texts and sparkline points. Several tests fill an OnboardingProgress, wrap
 * it with inputs_with and compare the resulting text word for word, so a wording change in the
 * service has to be matched here. Usage and export counts are ordered lists of id and number
 * pairs, and that order settles some ties. The template library is one shared constant; a test
 * that needs other templates changes the copy held in its own DashboardInputs.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QTemporaryDir>

#include "document/file_io.h"
#include "services/dashboard_metrics.h"

namespace maquetra {
namespace {

// Folder and preview path are derived from the id, so a card's expected preview can be written out
// by hand: "alpha" gives /templates/alpha/preview.png. Nothing is created on disk at these paths.
TemplateInfo make_template(const QString& id, const QString& name, QStringList business_types = {},
                           QStringList sections = {}) {
  TemplateInfo info;
  info.template_id = id;
  info.name = name;
  info.folder = "/templates/" + id;
  info.preview_path = "/templates/" + id + "/preview.png";
  info.business_types = std::move(business_types);
  info.sections = std::move(sections);
  return info;
}

// Three templates in library (folder-name) order.
const QList<TemplateInfo> kLibrary = {make_template("alpha", "Alpha Sale", {"retail"}, {"Hero", "Offer", "Footer", "Extra"}),
                                      make_template("beta", "Beta Menu", {"food", "retail"}),
                                      make_template("gamma", "Gamma Event")};

// Campaigns and brand keep their defaults, so a test about packs, campaign types or business types
// must set them on the result.
DashboardInputs inputs_with(const OnboardingProgress& progress) {
  DashboardInputs inputs;
  inputs.progress = progress;
  inputs.templates = kLibrary;
  return inputs;
}

TEST(DashboardMetrics, NoHistoryShowsBuildingSignalEverywhere) {
  const DashboardInputs inputs = inputs_with({});
  EXPECT_EQ(performance_summary_text(inputs),
            "Performance summary: top template building signal (0 starts / 0 exports / 0% conversion) | momentum "
            "leader building signal (0) | repeat winners 0 | portfolio conversion 0% | exports 0 | campaign variants 0");
  EXPECT_EQ(niche_analytics_text(inputs),
            "Niche analytics: top niche building signal (0% conversion) | top campaign type building signal (0% "
            "conversion)");
  const QList<DashboardCard> cards = dashboard_cards(inputs);
  // Stops the test here if a card is missing, since the lines below index the list directly.
  ASSERT_EQ(cards.size(), 3);
  EXPECT_EQ(cards[0].object_name, "campaignMetricCard");
  EXPECT_EQ(cards[0].value, "0 pack(s)\n0 variants\nTrend: starting");
  EXPECT_EQ(cards[0].footer, "Top template: none yet");
  EXPECT_EQ(cards[0].preview_path, "");
  EXPECT_EQ(cards[1].value, "0 guided exports\n0 latest output(s)\nTrend: warming up");
  EXPECT_EQ(cards[1].footer, "Recent conversion: No template data yet");
  EXPECT_EQ(cards[2].value,
            "No top template yet\nStart a Brand Ready project to build trend history\nTrend: collecting data");
  EXPECT_EQ(cards[2].footer, "Top performer will appear after your first few starts.");
  // With no top template the sparkline still holds a single zero instead of being empty.
  EXPECT_EQ(cards[2].sparkline, QList<int>{0});
  EXPECT_EQ(campaign_dashboard_text(inputs), "Campaign dashboard: 0 pack(s) | last campaign not started yet | variants 0");
  EXPECT_FALSE(has_usage_history(inputs.progress));
}

TEST(DashboardMetrics, AnyStartExportOrCloneIsHistory) {
  // Each lambda sets just one field, which proves that this field alone is enough to count as
  // history.
  const std::function<void(OnboardingProgress&)> records[] = {
      [](OnboardingProgress& p) { p.template_usage = {{"menu", 1}}; },
      [](OnboardingProgress& p) { p.template_export_counts = {{"menu", 1}}; },
      [](OnboardingProgress& p) { p.export_history = {{"Menu", "", {"/x/menu.png"}, Json::object()}}; },
      [](OnboardingProgress& p) { p.guided_export_count = 1; },
      [](OnboardingProgress& p) { p.campaign_clone_count = 1; },
  };
  for (const auto& record : records) {
    // A fresh record per round keeps an earlier lambda's field from making a later check pass.
    OnboardingProgress progress;
    record(progress);
    EXPECT_TRUE(has_usage_history(progress));
  }
}

TEST(DashboardMetrics, ConversionIsTruncatedToWholePercents) {
  struct Case {
    int starts, exports, percent;
  };
  // 2 of 3 is 66.67% and gives 66, not 67. Zero starts give 0 even with 4 exports, so there is no
  // division by zero. 29 of 100 guards against floating point: 0.29 * 100 is slightly below 29 in
  // a double and would truncate to 28.
  for (const Case& c : std::vector<Case>{{3, 2, 66}, {3, 1, 33}, {0, 4, 0}, {7, 7, 100}, {6, 1, 16}, {100, 29, 29}}) {
    EXPECT_EQ(conversion_percent(c.starts, c.exports), c.percent) << c.starts << "/" << c.exports;
  }
}

// Without trend entries, momentum is starts plus twice the exports, so 3 and 2 give 7. With
// entries, each one's starts plus twice its exports is multiplied by its position, oldest first:
// 1/0, 2/0, 2/1 give 1*1 + 2*2 + 3*4 = 17. A rise in exports between the last two entries chooses
// "converting this round", and a rise in starts alone "gaining traction". The id " alpha " shows
// that surrounding blanks are ignored when entries are matched.
TEST(DashboardMetrics, OneTemplateTrendWordsAndMomentum) {
  struct Case {
    int starts, exports;
    std::vector<TemplateTrendEntry> trend;
    QString word;
    int momentum;
  };
  const std::vector<Case> cases = {
      {3, 2, {}, "up and converting", 3 + 4},
      {2, 2, {}, "getting repeat use", 2 + 4},
      {1, 0, {}, "first wins", 1},
      {0, 0, {}, "warming up", 0},
      {2, 1, {{"alpha", "", 1, 0}, {"alpha", "", 2, 0}, {"alpha", "", 2, 1}}, "converting this round", 17},
      {2, 0, {{" alpha ", "A", 1, 0}, {"alpha", "A", 2, 0}}, "gaining traction", 1 + 4},
      // No rise between the last two entries: back to the counters.
      {3, 2, {{"alpha", "", 3, 2}, {"alpha", "", 3, 2}}, "up and converting", 7 + 14},
      // Only the newest four entries weigh in.
      {5, 0, {{"alpha", "", 9, 9}, {"alpha", "", 1, 0}, {"alpha", "", 1, 0}, {"alpha", "", 1, 0}, {"alpha", "", 1, 0}},
       "getting repeat use", 1 + 2 + 3 + 4},
  };
  for (const Case& c : cases) {
    OnboardingProgress progress;
    progress.template_usage = {{"alpha", c.starts}};
    progress.template_export_counts = {{"alpha", c.exports}};
    progress.template_trend_history = c.trend;
    const auto top = top_template(progress, kLibrary);
    // Holds for the row with 0 starts and 0 exports too: a template that is listed in the counters
    // can be the top one before its first start.
    ASSERT_TRUE(top.has_value());
    EXPECT_EQ(top_template_trend_word(progress, top), c.word) << c.word.toStdString();
    EXPECT_EQ(momentum_score(progress, "alpha"), c.momentum) << c.word.toStdString();
  }
}

TEST(DashboardMetrics, OneTemplateCardsAndSummary) {
  OnboardingProgress progress;
  // The blank id must not count. If its 9 starts did, it would lead the ranking, and portfolio
  // conversion would be 2 of 12, or 16%, instead of 2 of 3, or 66%.
  progress.template_usage = {{"alpha", 3}, {" ", 9}};
  progress.template_export_counts = {{"alpha", 2}};
  progress.template_trend_history = {{"alpha", "Alpha", 1, 0}, {"alpha", "Alpha", 2, 1}, {"alpha", "Alpha", 3, 1},
                                     {"alpha", "Alpha", 3, 2}};
  progress.guided_export_count = 4;
  progress.campaign_clone_count = 3;
  const DashboardInputs inputs = inputs_with(progress);
  // The momentum sum is spelled out as position times starts, plus twice position times exports,
  // over the four entries: 26 + 26 = 52. The trend card's footer below repeats the same 52.
  EXPECT_EQ(performance_summary_text(inputs),
            "Performance summary: top template Alpha Sale (3 starts / 2 exports / 66% conversion) | momentum leader "
            "Alpha Sale (" +
                QString::number(1 * 1 + 2 * 2 + 3 * 3 + 4 * 3 + 2 * (2 * 1 + 3 * 1 + 4 * 2)) +
                ") | repeat winners 1 | portfolio conversion 66% | exports 4 | campaign variants 3");
  const QList<DashboardCard> cards = dashboard_cards(inputs);
  EXPECT_EQ(cards[0].value, "0 pack(s)\n3 variants\nTrend: growing");
  EXPECT_EQ(cards[0].footer, "Top template: Alpha Sale");
  EXPECT_EQ(cards[0].preview_path, "/templates/alpha/preview.png");
  EXPECT_EQ(cards[1].footer, "Recent conversion: 66% for Alpha Sale");
  // Only the newest three of the four trend entries reach the timeline, and the first three of
  // Alpha's four sections are listed. Exports went from 1 to 2 in the last step while starts
  // stayed at 3, hence "converting this round".
  EXPECT_EQ(cards[2].value,
            "Alpha Sale\n3 starts | 2 exports\nTrend: converting this round\nTimeline: 2/1 -> 3/1 -> 3/2\n"
            "Sections: Hero | Offer | Footer");
  EXPECT_EQ(cards[2].footer, "Top template trend: 66% for Alpha Sale | momentum 52");
  // One value per trend entry, starts plus twice exports, without the position weights used for
  // momentum: 3/2 gives 3 + 4 = 7.
  EXPECT_EQ(cards[2].sparkline, (QList<int>{1, 4, 5, 7}));
}

// The two rankings break ties differently. The top template is the first one in the usage list
// among equals, here gamma ahead of beta, while the momentum leader follows the order of the
// library.
TEST(DashboardMetrics, TiesGoToTheFirstCountedTopAndTheListingOrderLeader) {
  OnboardingProgress progress;
  progress.template_usage = {{"gamma", 2}, {"beta", 2}, {"alpha", 1}};
  progress.template_export_counts = {{"alpha", 1}};
  const QString summary = performance_summary_text(inputs_with(progress));
  EXPECT_TRUE(summary.startsWith("Performance summary: top template Gamma Event (2 starts")) << summary.toStdString();
  // alpha (1 + 2×1 = 3) outscores beta and gamma (2 each).
  EXPECT_TRUE(summary.contains("momentum leader Alpha Sale (3)")) << summary.toStdString();

  // Without its export, alpha drops from 3 to 1 and leaves the lead to the tied pair.
  progress.template_export_counts = {};
  // beta and gamma tie at 2; beta comes first in the library listing.
  EXPECT_EQ(momentum_leader(progress, kLibrary).name, "Beta Menu");
  // Puts beta ahead of gamma in the usage list; the leader must stay the same, as that list's
  // order has no say in it.
  std::swap(progress.template_usage[0], progress.template_usage[1]);
  EXPECT_EQ(momentum_leader(progress, kLibrary).name, "Beta Menu");
}

// Counters outlive the template they belong to. The totals still include "gone", so the portfolio
// is 6 of 6, but no name can be shown for it, and beta is not moved up to take its place as top
// template.
TEST(DashboardMetrics, TemplateRemovedFromTheLibrary) {
  OnboardingProgress progress;
  progress.template_usage = {{"gone", 5}, {"beta", 1}};
  progress.template_export_counts = {{"gone", 5}, {"beta", 1}};
  const DashboardInputs inputs = inputs_with(progress);
  EXPECT_FALSE(top_template(progress, kLibrary).has_value());
  EXPECT_EQ(performance_summary_text(inputs),
            "Performance summary: top template building signal (5 starts / 5 exports / 100% conversion) | momentum "
            "leader building signal (0) | repeat winners 1 | portfolio conversion 100% | exports 0 | campaign "
            "variants 0");
  // The removed template no longer feeds the niches.
  EXPECT_EQ(niche_analytics_text(inputs),
            "Niche analytics: top niche food (100% conversion) | top campaign type building signal (0% conversion)");
  EXPECT_EQ(dashboard_cards(inputs)[2].sparkline, QList<int>{0});
}

TEST(DashboardMetrics, NicheAndCampaignTypeRanking) {
  OnboardingProgress progress;
  // alpha: retail 4/1 (25%); beta: food+retail 2/1 (50%); gamma: general 2/1 (50%, met later, same starts).
  progress.template_usage = {{"alpha", 4}, {"beta", 2}, {"gamma", 2}};
  progress.template_export_counts = {{"alpha", 1}, {"beta", 1}, {"gamma", 1}};
  DashboardInputs inputs = inputs_with(progress);
  // Changes only this test's copy of the library. Alpha's 4 starts and 1 export now go to
  // real_estate, which leaves retail with beta's 2 and 1.
  inputs.templates[0].business_types = {"real_estate"};
  inputs.campaigns = {{"c1", "One", "alpha", "", {}, "open house", {}},
                      {"c2", "Two", "beta", "", {}, "menu drop", {}},
                      {"c3", "Three", "alpha", "", {}, "menu drop", {}},
                      {"c4", "Four", "missing", "", {}, "ghost", {}}};
  // food 2/1 = 50% first; retail 2/1 = 50% equal; general 2/1 equal; real_estate 25%.
  // Campaign types: open house 4/1 = 25%, menu drop 6/2 = 33%.
  EXPECT_EQ(niche_analytics_text(inputs),
            "Niche analytics: top niche food (50% conversion) | top campaign type menu drop (33% conversion)");
  inputs.progress.template_usage[0].second = 1;  // real_estate 1/1 = 100%
  EXPECT_TRUE(niche_analytics_text(inputs).startsWith("Niche analytics: top niche real estate (100% conversion)"));
}

// A campaign with an empty business type list suits every business; the others need a match
// somewhere in their list, not just in first place.
TEST(DashboardMetrics, CampaignsFilteredByBusinessType) {
  const QList<CampaignDefinition> campaigns = {{"c1", "Any", "", "", {}, "", {}},
                                               {"c2", "Food", "", "", {}, "", {"food"}},
                                               {"c3", "Retail", "", "", {}, "", {"retail", "food"}}};
  auto names = [](const QList<CampaignDefinition>& list) {
    QStringList out;
    for (const auto& c : list) out << c.name;
    return out;
  };
  EXPECT_EQ(names(filtered_campaigns(campaigns, "food")), (QStringList{"Any", "Food", "Retail"}));
  EXPECT_EQ(names(filtered_campaigns(campaigns, "general")), (QStringList{"Any"}));

  DashboardInputs inputs = inputs_with({});
  inputs.campaigns = campaigns;
  // A brand with no business type gets only the campaign open to all, the same result as for
  // "general".
  inputs.brand.business_type = "";
  inputs.progress.last_campaign_name = "Spring";
  EXPECT_EQ(campaign_dashboard_text(inputs), "Campaign dashboard: 1 pack(s) | last campaign Spring | variants 0");
  inputs.brand.business_type = "retail";
  EXPECT_TRUE(dashboard_cards(inputs)[0].value.startsWith("2 pack(s)\n"));
}

TEST(DashboardMetrics, PreferredObjectivesFallBackToGeneral) {
  EXPECT_EQ(preferred_objectives("food"), (QStringList{"menu special", "sale promo", "event promo"}));
  EXPECT_EQ(preferred_objectives("hand_made"), (QStringList{"sale promo", "event promo", "product highlight"}));
  TemplateInfo info = make_template("x", "X");
  info.objectives = {"sale promo", "Sale Promo", "event promo", "lead generation"};
  // Counts "sale promo" and "event promo". The second spelling "Sale Promo" must not raise the
  // count to 3.
  EXPECT_EQ(objective_matches(info, preferred_objectives("general")), 2);
}

// The PDF is passed over as no picture and missing.png because it does not exist, which leaves
// b.JPEG, so the extension's case must not matter. The files contain just "x", so the choice
// cannot depend on decoding them. The output count still includes all four paths.
TEST(DashboardMetrics, ExportCardPreviewIsTheFirstExistingPicture) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("a.pdf");
  const QString missing = dir.filePath("missing.png");
  const QString jpeg = dir.filePath("b.JPEG");
  const QString png = dir.filePath("c.png");
  for (const QString& path : {pdf, jpeg, png}) write_file_text(path, "x");
  OnboardingProgress progress;
  progress.last_export_outputs = {pdf, missing, jpeg, png};
  const DashboardCard card = dashboard_cards(inputs_with(progress))[1];
  EXPECT_EQ(card.preview_path, jpeg);
  EXPECT_EQ(card.value, "0 guided exports\n4 latest output(s)\nTrend: warming up");
}

// Points are spread evenly from x 4 to 156, and the lowest value sits at y 24, the highest at y 6.
// For 0, 3, 9 the middle point is 24 - 18 * 3/9 = 18. Equal values have no range to scale by and
// stay at 24, while a lone value is centred at 80, 15.
TEST(DashboardMetrics, SparklinePositions) {
  EXPECT_TRUE(sparkline_positions({}).isEmpty());
  EXPECT_EQ(sparkline_positions({7}), QList<QPointF>{QPointF(80, 15)});
  EXPECT_EQ(sparkline_positions({4, 4}), (QList<QPointF>{QPointF(4, 24), QPointF(156, 24)}));
  EXPECT_EQ(sparkline_positions({0, 3, 9}), (QList<QPointF>{QPointF(4, 24), QPointF(80, 18), QPointF(156, 6)}));
}

}  // namespace
}  // namespace maquetra
