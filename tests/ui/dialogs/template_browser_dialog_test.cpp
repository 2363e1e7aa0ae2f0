/*
 * Checks the template browser from its label helpers up to the whole dialog. The dialog tests put
 * templates, usage counts and favourites into a fixture first, then construct the dialog and read
 * its grid straight away, so the set-up has to come before construction. Filters, chips and
 * buttons are then worked as a user would, and the result is read from the tile texts, the fields
 * under the grid or the services behind them. Messages to the user are recorded by the fixture,
 * where the failure tests look for them.
 */
#include "ui/dialogs/template_browser_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "services/template_service.h"
#include "ui/utils/template_labels.h"
#include "ui/widgets/chip_row.h"
#include "ui_test_support.h"

namespace maquetra {
namespace {

using test::find_button;
using test::item_texts;

TEST(PerformanceBadges, FollowStartsAndExports) {
  struct Case {
    int starts;
    int exports;
    QStringList badges;
  };
  // The rows sit on both sides of the limits. Three starts bring Hot and two do not; 2 of 3 is 66
  // % and earns no conversion badge, while 7 of 10 does; a single start with a single export is
  // 100 % but too little for a badge.
  const QList<Case> cases = {
      {2, 2, {"Top Converter"}},
      {3, 3, {"Hot", "Top Converter"}},
      {4, 3, {"Hot", "High Conversion"}},
      {3, 2, {"Hot"}},
      {10, 7, {"Hot", "High Conversion"}},  // exactly 70 %
      {1, 1, {}},
      {0, 0, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(performance_badges(c.starts, c.exports), c.badges) << c.starts << "/" << c.exports;
  }
  // 2 of 3 is 66.67 %, which is cut to 66 and not rounded to 67.
  EXPECT_EQ(conversion_percent(3, 2), 66);
  // With no starts the result is 0, so exports without starts never lead to a division by zero.
  EXPECT_EQ(conversion_percent(0, 4), 0);
}

TEST(ChipLine, TrimsDropsEmptiesAndKeepsTheFirstFew) {
  // Blank entries go before the limit of 3 is counted. Counting them would leave just "[Header]";
  // as it is, Offer still gets in and Footer is the one cut.
  EXPECT_EQ(chip_line({" Header ", "", "  ", "Hero", "Offer", "Footer"}, 3), "[Header] [Hero] [Offer]");
  EXPECT_EQ(chip_line({}, 2), "");
}

// GoogleTest builds a new object of this class for each test, so tests do not share the fixture
// member.
class TemplateBrowserTest : public ::testing::Test {
 protected:
  // Template ids sort as folder names; names are what the grid shows first.
  void add(const QString& id, const QString& name, bool brand_friendly = false, Json extra = Json::object()) {
    Json manifest = {{"name", name.toStdString()}, {"brand_friendly", brand_friendly}};
    // Merged last, so a key in extra wins over the name or flag set above.
    manifest.update(extra);
    fixture.add_template(id, manifest);
  }
  // Takes the first line of each tile in grid order. Badges share that line with the name, so
  // expected values read like "Zeta Brand [Brand Ready]".
  QStringList names(const TemplateBrowserDialog& dialog) const {
    QStringList first_lines;
    for (const QString& text : item_texts(*dialog.grid())) first_lines << text.section('\n', 0, 0);
    return first_lines;
  }
  // Finds the tile by the id kept under Qt::UserRole, so it works whatever the sort order or the
  // badges in the text. FAIL() leaves this helper but not the test that called it, which goes on
  // with the old selection.
  void select(TemplateBrowserDialog& dialog, const QString& template_id) {
    for (int i = 0; i < dialog.grid()->count(); ++i) {
      if (dialog.grid()->item(i)->data(Qt::UserRole).toString() == template_id) {
        return dialog.grid()->setCurrentRow(i);
      }
    }
    FAIL() << "no tile " << template_id.toStdString();
  }

  test::UiFixture fixture;
};

TEST_F(TemplateBrowserTest, ABrandReadyTileShowsItsBadgeOnce) {
  fixture.add_template(
      "promo",
      {{"name", "Promo"}, {"brand_friendly", true}, {"sections", {"Hero"}}, {"business_types", {"retail"}}}, true,
      {"Brand Logo", "Headline"});
  TemplateBrowserDialog dialog(fixture.container());
  ASSERT_EQ(dialog.grid()->count(), 1);
  const QString text = dialog.grid()->item(0)->text();
  EXPECT_EQ(text.count("Brand Ready"), 1) << text.toStdString();
  // The tool tip lists four quality flags, but the tile's last line shows Sectioned and Business
  // Fit: Brand Ready already stands beside the name and must not use up a place there.
  EXPECT_EQ(text, "Promo [Brand Ready]\n[Hero]\n[retail]\n[Sectioned] [Business Fit]")
      << "the next flags take its place";
  EXPECT_TRUE(dialog.grid()->item(0)->toolTip().contains("Quality: Preview, Brand Ready, Sectioned, Business Fit"))
      << "the details keep it";
}

TEST_F(TemplateBrowserTest, TileShowsChipLinesNoteAndUsageAndTheToolTipDetails) {
  add("menu", "Menu Special", true,
      {{"category", "Food"},
       {"target_use", "Daily special"},
       {"sections", {"Header", "Menu", "Offer", "Footer"}},
       {"business_types", {"food", "retail", "events"}},
       {"objectives", {"menu special"}},
       {"tags", {"menu", "cafe"}},
       {"recommended_sizes", {"Instagram Post"}},
       {"description", "A daily special card."}});
  // 3 starts and 3 exports are enough for both Hot and Top Converter, and make the conversion 100
  // %.
  fixture.set_usage("menu", 3, 3);
  // A note or a group is enough to make the template a favourite; no separate call marks it as
  // one, yet the tile shows [Favorite].
  fixture.container().campaign_state_service->save_favorite_template_note(
      "menu", "Use this one for the weekend brunch promotions");
  fixture.container().campaign_state_service->save_favorite_template_group("menu", "Launches");

  TemplateBrowserDialog dialog(fixture.container());
  EXPECT_EQ(dialog.windowTitle(), "Template Browser");
  EXPECT_EQ(dialog.size(), QSize(860, 520));
  ASSERT_EQ(dialog.grid()->count(), 1);
  // The tile shortens what the tool tip gives in full: three of the four sections, two of the
  // three business types and the first 32 characters of the note.
  EXPECT_EQ(dialog.grid()->item(0)->text(),
            "Menu Special [Brand Ready] [Favorite]\n"
            "[Header] [Menu] [Offer]\n"
            "[food] [retail]\n"
            "[menu special]\n"
            "[Sectioned] [Business Fit]\n"
            "[Hot] [Top Converter]\n"
            "Note: Use this one for the weekend bru\n"
            "Group: Launches\n"
            "Starts 3 | Exports 3");
  EXPECT_EQ(dialog.grid()->item(0)->toolTip(),
            "Category: Food\nUse case: Daily special\nSizes: Instagram Post\n"
            "Sections: Header, Menu, Offer, Footer\nBusiness types: food, retail, events\n"
            "Objectives: menu special\nTags: menu, cafe\nQuality: Sectioned, Business Fit\n"
            "Performance: Hot, Top Converter\n"
            "Favorite note: Use this one for the weekend brunch promotions\nFavorite group: Launches\n"
            "Starts: 3\nExports: 3\nConversion: 100%\nBrand-friendly\nA daily special card.");
  // The bottom row follows the current tile.
  EXPECT_EQ(dialog.sections_field()->text(), "Header, Menu, Offer, Footer");
  EXPECT_EQ(dialog.note_field()->text(), "Use this one for the weekend brunch promotions");
  EXPECT_EQ(dialog.group_field()->text(), "Launches");
  EXPECT_EQ(dialog.favorite_button()->text(), "Unfavorite");
}

TEST_F(TemplateBrowserTest, SortsByTheChosenKey) {
  add("a_converter", "Converter");
  add("b_busy", "Busy");
  add("c_plain", "plain");
  add("d_brand", "Zeta Brand", true);
  add("e_upper", "Alpha");
  // Converter has the better rate, 1 of 1 against 9 of 10, and Busy the larger counts, so the sort
  // keys below have to disagree about which comes first.
  fixture.set_usage("a_converter", 1, 1);
  fixture.set_usage("b_busy", 10, 9);

  TemplateBrowserDialog dialog(fixture.container());
  // Unused templates: brand-friendly first, then by name ignoring case.
  EXPECT_EQ(names(dialog), (QStringList{"Busy", "Converter", "Zeta Brand [Brand Ready]", "Alpha", "plain"}));
  dialog.sort_filter()->setCurrentText("Best Conversion");
  // Just the first two places are compared, since the other three templates have no usage to sort
  // by.
  EXPECT_EQ(names(dialog).mid(0, 2), (QStringList{"Converter", "Busy"}));
  dialog.sort_filter()->setCurrentText("Most Exported");
  EXPECT_EQ(names(dialog).mid(0, 2), (QStringList{"Busy", "Converter"}));
}

TEST_F(TemplateBrowserTest, FiltersBySearchListsAndPerformance) {
  add("cafe", "Cafe Menu", true,
      {{"category", "Food"},
       {"sections", {"Menu"}},
       {"business_types", {"real_estate"}},
       {"tags", {"coffee"}}});
  add("flyer", "Event Flyer", false, {{"category", "Events"}, {"objectives", {"event promo"}}});
  fixture.set_usage("flyer", 3, 1);

  TemplateBrowserDialog dialog(fixture.container());
  EXPECT_EQ(dialog.category_filter()->count(), 3);  // All, Events, Food
  // The word stands in the tags alone, not in the name or category, and matches despite the spaces
  // around it and the capitals.
  dialog.search_field()->setText("  COFFEE ");
  EXPECT_EQ(names(dialog), QStringList{"Cafe Menu [Brand Ready]"});
  // Business types are not searched.
  dialog.search_field()->setText("real_estate");
  EXPECT_TRUE(names(dialog).isEmpty());
  dialog.search_field()->clear();

  dialog.objective_filter()->setCurrentText("event promo");
  EXPECT_EQ(names(dialog), QStringList{"Event Flyer"});
  // Filters add up, so each one goes back to index 0, its "all" entry, before the next is tried.
  // Otherwise an earlier filter could be what empties or narrows the grid.
  dialog.objective_filter()->setCurrentIndex(0);
  dialog.performance_filter()->setCurrentText("Hot");
  EXPECT_EQ(names(dialog), QStringList{"Event Flyer"});
  dialog.performance_filter()->setCurrentText("Favorites");
  EXPECT_TRUE(names(dialog).isEmpty());
  dialog.performance_filter()->setCurrentIndex(0);
  dialog.section_filter()->setCurrentText("Menu");
  EXPECT_EQ(names(dialog), QStringList{"Cafe Menu [Brand Ready]"});

  // Nothing left: the dialog says so and offers the way back to every template.
  QWidget* empty_state = dialog.findChild<QWidget*>("noTemplatesMatch");
  ASSERT_NE(empty_state, nullptr);
  // The dialog is never shown, so isVisible() would be false throughout. isVisibleTo() tells
  // whether the widget would appear if the dialog did.
  EXPECT_FALSE(empty_state->isVisibleTo(&dialog));
  // The section filter still stands on Menu, so the button below has both a search text and a list
  // to reset.
  dialog.search_field()->setText("no such words");
  EXPECT_TRUE(empty_state->isVisibleTo(&dialog));
  EXPECT_EQ(empty_state->findChild<QLabel*>()->text(), "No templates match");
  auto* clear = empty_state->findChild<QPushButton*>();
  ASSERT_EQ(clear->text(), "Clear Filters");
  clear->click();
  // Event Flyer leads again because it has been used, which outranks the brand-friendly flag of
  // the unused Cafe Menu.
  EXPECT_EQ(names(dialog), (QStringList{"Event Flyer", "Cafe Menu [Brand Ready]"}));
  EXPECT_TRUE(dialog.search_field()->text().isEmpty());
  EXPECT_EQ(dialog.section_filter()->currentIndex(), 0);
  EXPECT_FALSE(empty_state->isVisibleTo(&dialog));
}

// Sizes and trades are chips: the sizes in the catalogue's order, a click on one keeps the
// templates that name it, and Clear Filters goes back to every template.
TEST_F(TemplateBrowserTest, SizeAndTradeChipsFilterTheGrid) {
  add("card", "Barber Card", false, {{"recommended_sizes", {"Business Card"}}, {"trades", {"Barber"}}});
  add("post", "Salon Post", false,
      {{"recommended_sizes", {"Instagram Post", "Business Card"}}, {"trades", {"Salon", "Barber"}}});
  TemplateBrowserDialog dialog(fixture.container());
  EXPECT_EQ(dialog.size_chips()->values(), (QStringList{"Instagram Post", "Business Card"}));
  // Both templates name Barber, yet it is offered once. The "All" chip is not part of values(),
  // though it can be clicked and can be the current one.
  EXPECT_EQ(dialog.trade_chips()->values(), (QStringList{"Barber", "Salon"}));
  // Looks the button up anew for each click, so no pointer to a chip is kept across a refresh of
  // the dialog.
  const auto click = [&](ChipRow* row, const QString& text) {
    for (QToolButton* chip : row->findChildren<QToolButton*>()) {
      if (chip->text() == text) return chip->click();
    }
    FAIL() << "no chip " << text.toStdString();
  };
  click(dialog.trade_chips(), "Salon");
  EXPECT_EQ(names(dialog), QStringList{"Salon Post"});
  EXPECT_EQ(dialog.trade_chips()->current(), "Salon") << "the chip stays chosen over the refresh";
  // The trade has to be released first: with Salon still chosen, Barber Card would stay out of the
  // size result.
  click(dialog.trade_chips(), "All Trades");
  click(dialog.size_chips(), "Business Card");
  EXPECT_EQ(names(dialog), (QStringList{"Barber Card", "Salon Post"}));
  click(dialog.size_chips(), "Instagram Post");
  click(dialog.trade_chips(), "Barber");
  // Barber alone matches both templates and Instagram Post just one, so a single tile shows that
  // size and trade must both match.
  EXPECT_EQ(names(dialog), QStringList{"Salon Post"});
  click(dialog.trade_chips(), "Salon");
  dialog.search_field()->setText("card");
  // Size, trade and search text are set at this point, and one click has to undo the three
  // together.
  dialog.findChild<QWidget*>("noTemplatesMatch")->findChild<QPushButton*>()->click();
  EXPECT_EQ(dialog.size_chips()->current(), "All Sizes");
  EXPECT_EQ(dialog.trade_chips()->current(), "All Trades");
  EXPECT_EQ(names(dialog).size(), 2);
}

TEST_F(TemplateBrowserTest, BrandReadyOnlyStartsOnTheBrandFilter) {
  add("a", "Plain");
  add("b", "Branded", true);
  // The third argument starts the dialog with the brand filter on, and the fourth replaces the
  // default title.
  TemplateBrowserDialog dialog(fixture.container(), nullptr, true, "Brand Ready Templates");
  EXPECT_EQ(dialog.windowTitle(), "Brand Ready Templates");
  EXPECT_EQ(dialog.brand_filter()->currentText(), "Brand Ready");
  EXPECT_EQ(names(dialog), QStringList{"Branded [Brand Ready]"});
}

TEST_F(TemplateBrowserTest, AVanishedFavoriteGroupFallsBackToAllGroups) {
  add("a", "First");
  add("b", "Second");
  CampaignStateService& state = *fixture.container().campaign_state_service;
  state.save_favorite_template_group("b", "Launches");
  state.save_favorite_template_group("a", "Autumn");

  TemplateBrowserDialog dialog(fixture.container());
  ASSERT_EQ(dialog.group_filter()->count(), 3);
  // Autumn comes first although Launches was saved first, so the list does not follow the order of
  // saving.
  EXPECT_EQ(dialog.group_filter()->itemText(1), "Autumn");
  dialog.group_filter()->setCurrentText("Launches");
  EXPECT_EQ(names(dialog), QStringList{"Second [Favorite]"});

  // Unfavouriting drops the group, so the chosen group is no longer offered.
  find_button(dialog, "Unfavorite")->click();
  // Had the filter kept the vanished group, no template could match it and the grid would be
  // empty.
  EXPECT_EQ(dialog.group_filter()->currentText(), "All Groups");
  EXPECT_EQ(names(dialog), (QStringList{"First [Favorite]", "Second"}));
}

TEST_F(TemplateBrowserTest, RefreshKeepsTheCurrentTile) {
  add("a", "First");
  add("b", "Second");
  TemplateBrowserDialog dialog(fixture.container());
  // This is the second tile on purpose: a refresh that fell back to the first row would show "a"
  // below.
  select(dialog, "b");
  dialog.note_field()->setText("  weekend  ");
  find_button(dialog, "Save Note")->click();
  EXPECT_EQ(dialog.grid()->currentItem()->data(Qt::UserRole).toString(), "b");
  EXPECT_EQ(dialog.note_field()->text(), "weekend");
  // Saving the note has also made the template a favourite.
  EXPECT_EQ(fixture.container().campaign_state_service->load_onboarding().favorite_template_ids,
            QStringList{"b"});

  dialog.sections_field()->setText("Hero, , Offer,Hero");
  find_button(dialog, "Save Sections")->click();
  // Read back through the service, which shows that the tidied list was stored and not just put in
  // the field. Blank entries and the second Hero are gone. Index 1 is "b", since templates are
  // listed by folder name.
  EXPECT_EQ(fixture.container().template_service->list_templates()[1].sections,
            (QStringList{"Hero", "Offer"}));
  EXPECT_EQ(dialog.sections_field()->text(), "Hero, Offer");
}

TEST_F(TemplateBrowserTest, UseTemplateAcceptsOnlyWithACurrentTile) {
  add("a", "First");
  TemplateBrowserDialog dialog(fixture.container());
  // A search without matches leaves no current tile, the state in which the two clicks below must
  // do nothing.
  dialog.search_field()->setText("nothing like this");
  EXPECT_EQ(dialog.grid()->count(), 0);
  EXPECT_EQ(dialog.sections_field()->text(), "");
  EXPECT_EQ(dialog.favorite_button()->text(), "Favorite");
  find_button(dialog, "Use Template")->click();
  find_button(dialog, "Favorite")->click();
  // Rejected is also what result() gives for a dialog that was never closed, so this line shows
  // that accept() was not called.
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(dialog.selected_template_id);
  EXPECT_TRUE(fixture.container().campaign_state_service->load_onboarding().favorite_template_ids.isEmpty());

  dialog.search_field()->clear();
  // With the search cleared, the dialog has made the one tile current again, so no selection is
  // needed here.
  find_button(dialog, "Use Template")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.selected_template_id, "a");
}

TEST_F(TemplateBrowserTest, AnUnreadableTemplateIsLeftOutAndAMissingLibraryIsReported) {
  add("a", "First");
  // Both files of the template exist, so it is the manifest that does not parse, not an absent
  // file, that keeps it out of the grid.
  test::write_all(QDir(fixture.paths().templates_dir).filePath("broken/manifest.json"), "{ not json");
  test::write_all(QDir(fixture.paths().templates_dir).filePath("broken/project.json"), "{}");
  {
    TemplateBrowserDialog dialog(fixture.container());
    EXPECT_EQ(dialog.grid()->count(), 1);
    // One bad template is skipped without a message; the box further down is for a library that
    // cannot be listed at all.
    EXPECT_TRUE(fixture.interaction.messages.empty());
  }
  QDir(fixture.paths().templates_dir).removeRecursively();
  TemplateBrowserDialog dialog(fixture.container());
  EXPECT_EQ(dialog.grid()->count(), 0);
  // The failure is reported while the dialog is being constructed, and the dialog still comes up
  // with an empty grid.
  ASSERT_EQ(fixture.interaction.messages.size(), 1);
  EXPECT_EQ(fixture.interaction.last_message().kind, "critical");
  EXPECT_EQ(fixture.interaction.last_message().title, "Templates");
  EXPECT_TRUE(fixture.interaction.last_message().text.contains(fixture.paths().templates_dir));
}

TEST_F(TemplateBrowserTest, SavingSectionsOfAVanishedTemplateIsReported) {
  add("a", "First");
  TemplateBrowserDialog dialog(fixture.container());
  // The folder goes after the grid was filled, so the tile is still there and current while its
  // template can no longer be written.
  QDir(QDir(fixture.paths().templates_dir).filePath("a")).removeRecursively();
  find_button(dialog, "Save Sections")->click();
  EXPECT_EQ(fixture.interaction.last_message().title, "Save Sections Failed");
}

}  // namespace
}  // namespace maquetra
