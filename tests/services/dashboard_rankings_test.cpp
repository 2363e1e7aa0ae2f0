/*
 * These tests check which templates and campaigns each dashboard row offers, in what order, and
 * with which label and tooltip. One set of five templates for a retail business is rebuilt for
 * each test, which then changes the scores, counters or campaigns that its ranking depends on.
 * Comparing whole lists of ids or labels covers the sort keys, the limits and the skipped entries
 * together. The text for an empty row is checked as well, since it can differ with the reason.
 */
#include <gtest/gtest.h>

#include "dashboard_row_support.h"
#include "services/dashboard_rankings.h"

namespace maquetra {
namespace {

using test::labels;
using test::make_template;

// Compares tiles by id where order alone matters, and keeps apart templates whose names differ
// just in letter case.
QStringList ids(const DashboardRow& row) { return test::tile_field(row, &DashboardTile::template_id); }

// A retail business with five templates in listing order.
DashboardInputs retail_inputs() {
  // The score starts below 80, the limit at which further templates become candidates for the
  // use-case row.
  DashboardInputs inputs;
  inputs.brand.business_type = "retail";
  inputs.brand_score = 50;
  TemplateInfo a = make_template("a", "Zeta Sale");
  a.business_types = {"retail"};
  a.objectives = {"sale promo", "product launch"};
  a.sections = {"Hero", "Offer", "Footer"};
  a.target_use = "Weekend sale";
  a.preview_path = "/t/a/preview.png";
  // This template has no business type of its own, so it competes through its objective and the
  // brand-ready mark instead of a business fit.
  TemplateInfo b = make_template("b", "Beta Launch");
  b.objectives = {"product launch"};
  b.brand_friendly = true;
  b.category = "Launch";
  b.quality_flags = {"Print Safe", "Bold", "Extra"};
  b.sections = {"Hero"};
  TemplateInfo c = make_template("c", "Cafe Menu");
  c.business_types = {"food"};
  c.objectives = {"menu special"};
  c.sections = {"Menu", "Hero"};
  TemplateInfo d = make_template("d", "plain");
  // This template and the next have the same tag and names that differ just in case, so they tie
  // on the sort keys and show whether the sort keeps listing order.
  d.tags = {"sale"};
  TemplateInfo e = make_template("e", "Plain");
  e.tags = {"sale"};
  inputs.templates = {a, b, c, d, e};
  return inputs;
}

TEST(DashboardRankings, CampaignQuickRunsOrderAndSkipMissingTemplates) {
  DashboardInputs inputs = retail_inputs();
  // The campaigns are listed in an order far from the expected one: the winner is last and the one
  // with a missing template first, so an unsorted row would fail.
  inputs.campaigns = {{"k1", "gone", "missing", "", {"Square"}, "x", {"retail"}},
                      {"k2", "Food only", "c", "", {}, "menu", {"food"}},  // filtered out
                      {"k3", "Beta run", "b", "", {"Story"}, "launch", {}},
                      {"k4", "Cafe run", "c", "", {}, "menu", {"retail"}},
                      {"k5", "Alpha run", "a", "", {"Square", "Story"}, "sale", {}}};
  const DashboardRow row = campaign_quick_runs(inputs);
  // Fit first (template or campaign lists retail), then more objective matches; the
  // campaign without a template sorts last and gets no tile.
  EXPECT_EQ(labels(row), (QStringList{"Alpha run\nsale", "Cafe run\nmenu", "Beta run\nlaunch"}));
  EXPECT_EQ(row.tiles[0].tooltip, "Square, Story");
  EXPECT_EQ(row.tiles[0].campaign_id, "k5");
  EXPECT_EQ(row.tiles[0].preview_path, "/t/a/preview.png");
  // The empty text is set even though the row has tiles, so a caller has to look at the tiles to
  // know whether to show it.
  EXPECT_EQ(row.empty_text,
            "No campaign pack is tuned for this business type yet. Open Campaign Packs to tailor one for your launch "
            "flow.");
}

TEST(DashboardRankings, RecommendedByUseCase) {
  DashboardInputs inputs = retail_inputs();
  inputs.progress.template_usage = {{"b", 2}};
  inputs.progress.template_export_counts = {{"b", 1}};
  const DashboardRow low_score = recommended_by_use_case(inputs);
  // Below 80 the niche-tagged plain templates are no candidates.
  EXPECT_EQ(ids(low_score), (QStringList{"a", "b", "c"}));
  // The label is shortened to two sections while the tooltip lists all three. The second line is
  // the target use, and for the next tile, which has none set here, the category.
  EXPECT_EQ(low_score.tiles[0].label, "Zeta Sale\nWeekend sale\nSections: Hero | Offer\nBusiness Fit");
  EXPECT_EQ(low_score.tiles[0].tooltip,
            "Weekend sale\nSections: Hero, Offer, Footer\nBusiness fit: retail\nObjectives: sale promo, product launch");
  EXPECT_EQ(low_score.tiles[1].label, "Beta Launch\nLaunch\nSections: Hero\nBrand Ready · Print Safe");
  // The lines about use, export and conversion appear because this template has counters; the
  // tooltip of the first tile, without any, leaves them out.
  EXPECT_EQ(low_score.tiles[1].tooltip,
            "Launch\nUsed 2 time(s)\nExported 1 time(s)\nConversion 50%\nSections: Hero\nObjectives: product launch");

  // Exactly 80 is enough to admit the plain templates. The row stops at four tiles, so e is left
  // out.
  inputs.brand_score = 80;
  // Same keys for "plain" and "Plain": the listing order keeps d before e.
  EXPECT_EQ(ids(recommended_by_use_case(inputs)), (QStringList{"a", "b", "c", "d"}));
  inputs.templates.clear();
  EXPECT_TRUE(recommended_by_use_case(inputs).tiles.isEmpty());
}

TEST(DashboardRankings, ObjectiveQuickPicksAndTopConverters) {
  DashboardInputs inputs = retail_inputs();
  // Gives the food template an objective that suits a retail business, so that it can appear among
  // the objective picks.
  inputs.templates[2].objectives = {"sale promo"};
  inputs.progress.template_usage = {{"a", 4}, {"b", 3}, {"c", 3}, {"d", 2}, {"e", 2}};
  inputs.progress.template_export_counts = {{"a", 1}, {"b", 2}, {"c", 2}, {"d", 1}, {"e", 1}};
  // Zeta Sale leads with 25% ahead of two templates at 66%, so conversion is not the first sort
  // key here. In the converter row below, conversion does come first, and the same template is
  // missing from the three tiles.
  EXPECT_EQ(labels(objective_quick_picks(inputs)),
            (QStringList{"Zeta Sale\nsale promo, product launch\n25% conversion",
                         "Beta Launch\nproduct launch\n66% conversion", "Cafe Menu\nsale promo\n66% conversion"}));
  EXPECT_EQ(objective_quick_picks(inputs).tiles[0].tooltip,
            "Business fit: retail\nObjectives: sale promo, product launch");

  const DashboardRow converters = top_converters(inputs);
  // d and e tie on every key (names equal in lower case): listing order.
  EXPECT_EQ(ids(converters), (QStringList{"b", "c", "d"}));
  EXPECT_EQ(converters.tiles[1].label, "Cafe Menu\n66% conversion\nMenu | Hero");
  EXPECT_EQ(converters.tiles[2].tooltip, "Starts 2\nExports 1\nConversion 50%");

  // Clearing the counters affects the rows differently: objective picks stay and get a neutral
  // last line, while the converter row becomes empty.
  inputs.progress = {};
  EXPECT_EQ(objective_quick_picks(inputs).tiles[0].label, "Zeta Sale\nsale promo, product launch\nNew objective fit");
  EXPECT_TRUE(top_converters(inputs).tiles.isEmpty());
}

TEST(DashboardRankings, RecommendedSections) {
  DashboardInputs inputs = retail_inputs();
  // No top template: sections by how many templates have them (Hero 3, then Footer, Menu, Offer by name).
  DashboardRow row = recommended_sections(inputs);
  // Each template is used once. Hero takes Beta Launch and Footer takes Zeta Sale, which leaves
  // Offer without a tile, because Zeta Sale is the one template that has it.
  EXPECT_EQ(labels(row), (QStringList{"Hero\nBeta Launch", "Footer\nZeta Sale", "Menu\nCafe Menu"}));
  EXPECT_EQ(row.tiles[0].tooltip, "Section focus: Hero\nTemplate: Beta Launch\nSections: Hero");
  EXPECT_EQ(row.empty_text, "Section focus is based on hero-heavy templates and recent starts.");

  // The top template's sections lead, and a template is picked for one section only.
  inputs.progress.template_usage = {{"c", 1}};
  row = recommended_sections(inputs);
  // Cafe Menu has a Hero section as well, but it is already used for Menu, so Hero goes to Beta
  // Launch. Footer and Offer do not appear, as neither belongs to the top template.
  EXPECT_EQ(labels(row), (QStringList{"Menu\nCafe Menu", "Hero\nBeta Launch"}));
  EXPECT_EQ(row.tiles[0].tooltip,
            "Section focus: Menu\nTemplate: Cafe Menu\nSections: Menu, Hero\nUsed 1 time(s)\nExported 0 time(s)");

  // Removing the sections first and the templates afterwards brings up two different empty texts,
  // so each tells the user what is really lacking.
  for (TemplateInfo& info : inputs.templates) info.sections.clear();
  EXPECT_EQ(recommended_sections(inputs).empty_text, "Add sectioned templates to unlock section-based recommendations.");
  inputs.templates.clear();
  EXPECT_EQ(recommended_sections(inputs).empty_text,
            "Section-aware recommendations will appear once templates are available.");
}

TEST(DashboardRankings, BrandReadyPicksAndFavoriteCards) {
  DashboardInputs inputs = retail_inputs();
  const DashboardRow picks = brand_ready_quick_picks(inputs.templates);
  // The row stops after four tiles in listing order, so the fifth template is left out.
  EXPECT_EQ(ids(picks), (QStringList{"a", "b", "c", "d"}));
  EXPECT_EQ(picks.tiles[0].tooltip, "Weekend sale");
  EXPECT_EQ(picks.tiles[1].tooltip, "Launch");
  EXPECT_EQ(brand_ready_quick_picks({}).empty_text,
            "Add or mark templates as Brand Ready to unlock one-click branded starts.");

  // The blank id is skipped without using a place, and the padded one is trimmed. The four places
  // go to c, the deleted id, a and b, so d is not reached.
  inputs.progress.favorite_template_ids = {" ", "c", "deleted", " a ", "b", "d"};
  inputs.progress.favorite_template_notes = {{"a", "Use for the spring window display and more"}};
  inputs.progress.favorite_template_groups = {{"a", "Seasonal"}};
  // Two campaigns use template a, and its card links to the first of them. The one for template c
  // is limited to food and does not suit this business.
  inputs.campaigns = {{"k1", "Food", "c", "", {}, "", {"food"}}, {"k2", "Sale", "a", "", {}, "", {}},
                      {"k3", "Sale 2", "a", "", {}, "", {}}};
  const QList<FavoriteCard> cards = favorite_template_cards(inputs);
  // The deleted template uses up one of the four places.
  ASSERT_EQ(cards.size(), 3);
  EXPECT_EQ(cards[0].tile.label, "Cafe Menu\nFavorite");
  EXPECT_EQ(cards[0].tile.campaign_id, "");  // its only campaign does not fit a retail business
  EXPECT_EQ(cards[0].group_text, "Ungrouped");
  // The note is cut to its first 28 characters for the label, while the tooltip keeps the full
  // text. Without a note the label says "Favorite".
  EXPECT_EQ(cards[1].tile.label, "Zeta Sale\nUse for the spring window di");
  EXPECT_EQ(cards[1].tile.tooltip, "Weekend sale\nGroup: Seasonal\nNote: Use for the spring window display and more");
  EXPECT_EQ(cards[1].tile.campaign_id, "k2");
  EXPECT_EQ(cards[1].group_text, "Seasonal");
  EXPECT_EQ(cards[2].tile.template_id, "b");
}

}  // namespace
}  // namespace maquetra
