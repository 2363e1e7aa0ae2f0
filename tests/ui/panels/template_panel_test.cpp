/*
 * Checks how the template panel turns template folders into list entries, tool tips and apply
 * requests. Each test writes templates through its own fixture, then hands that fixture's template
 * service to a panel, in the constructor or later by set_template_service. The panel gets a raw
 * pointer, so the fixture is declared first and is destroyed last. Templates are written before
 * the service is handed over; one added afterwards needs a refresh to appear.
 */
#include "ui/panels/template_panel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>

#include "ui_test_support.h"

namespace maquetra {
namespace {

using test::find_button;
using test::item_texts;

TEST(TemplatePanel, EntriesShowNameCategoryUseAndChips) {
  test::UiFixture fixture;
  fixture.add_template("a_menu", {{"name", "Menu"},
                                  {"category", "Food"},
                                  {"target_use", "Daily special"},
                                  {"brand_friendly", true},
                                  {"sections", {"Header", "Menu", "Offer", "Footer"}},
                                  {"tags", {"cafe"}},
                                  {"recommended_sizes", {"A4 Portrait", "Menu A4"}},
                                  {"description", "A menu."}});
  // Not brand-friendly, no image layer, with a preview, sections and business types.
  fixture.add_template("b_card", {{"name", "Card"}, {"sections", {"Hero"}}, {"business_types", {"retail"}}},
                       true);

  TemplatePanel panel(fixture.container().template_service.get());
  const QListWidget& list = *panel.list();
  // A grid of previews, each over its whole name; the details and chips are in the tool tip.
  EXPECT_EQ(item_texts(list), (QStringList{"Menu", "Card"}));
  EXPECT_EQ(list.viewMode(), QListView::IconMode);
  EXPECT_TRUE(list.wordWrap());
  EXPECT_EQ(list.textElideMode(), Qt::ElideNone);
  // The chip line holds Header, Menu and Offer but not Footer, while the Sections line below lists
  // all four. No [Preview] chip is expected, since this template was added without a preview.
  EXPECT_EQ(list.item(0)->toolTip(),
            "Menu [Food] - Daily special [Brand Ready]\n[Header] [Menu] [Offer] [Sectioned]\n"
            "Category: Food\nSections: Header, Menu, Offer, Footer\nTags: cafe\nSizes: A4 Portrait, Menu A4\n"
            "Brand-friendly\nA menu.");
  // With no category the title falls back to [General], and with no target use the " - " part
  // drops out. Only the start is compared, so the detail lines stay unchecked here.
  EXPECT_TRUE(list.item(1)->toolTip().startsWith("Card [General]\n[Hero] [Preview] [Sectioned]\n"));
  // The user role carries the id given to add_template, not the display name; the apply signal is
  // expected to send the same kind of id.
  EXPECT_EQ(list.item(1)->data(Qt::UserRole).toString(), "b_card");
  EXPECT_TRUE(list.item(0)->icon().isNull());
  EXPECT_FALSE(list.item(1)->icon().isNull());
}

TEST(TemplatePanel, ABrandReadyEntryShowsItsBadgeOnce) {
  test::UiFixture fixture;
  fixture.add_template("promo", {{"name", "Promo"}, {"brand_friendly", true}}, true, {"Brand Logo"});
  TemplatePanel panel(fixture.container().template_service.get());
  // Sections 0 to 1 are the first two lines. Comparing them exactly makes a second brand chip
  // beside [Preview] fail the test.
  EXPECT_EQ(panel.list()->item(0)->toolTip().section('\n', 0, 1), "Promo [General] [Brand Ready]\n[Preview]");
}

TEST(TemplatePanel, StaysEmptyWithoutALibraryAndAppliesOnlyAChosenEntry) {
  test::UiFixture fixture;
  fixture.add_template("flyer", {{"name", "Flyer"}});
  TemplatePanel panel;
  EXPECT_EQ(panel.list()->count(), 0);
  QSignalSpy applied(&panel, &TemplatePanel::apply_template_requested);
  find_button(panel, "Apply Template")->click();
  EXPECT_EQ(applied.count(), 0);

  panel.set_template_service(fixture.container().template_service.get());
  ASSERT_EQ(panel.list()->count(), 1);
  // Clears the selection explicitly, so the check holds even if filling the list selects a row.
  panel.list()->setCurrentRow(-1);
  find_button(panel, "Apply Template")->click();
  EXPECT_EQ(applied.count(), 0);
  panel.list()->setCurrentRow(0);
  find_button(panel, "Apply Template")->click();
  // Counts every click so far, so 1 also confirms the two earlier ones sent nothing. The assert
  // protects first() from an empty spy.
  ASSERT_EQ(applied.count(), 1);
  EXPECT_EQ(applied.first().first().toString(), "flyer");

  // A template added on disk shows after "Refresh Templates".
  fixture.add_template("poster", {{"name", "Poster"}});
  find_button(panel, "Refresh Templates")->click();
  EXPECT_EQ(panel.list()->count(), 2);
}

TEST(TemplatePanel, AMissingLibraryIsShownAndLeavesTheListEmpty) {
  test::UiFixture fixture;
  fixture.add_template("flyer", {{"name", "Flyer"}});
  // Removed before the panel is built, so its first load already meets the missing folder.
  QDir(fixture.paths().templates_dir).removeRecursively();
  TemplatePanel panel(fixture.container().template_service.get());
  EXPECT_EQ(panel.list()->count(), 0);
  EXPECT_EQ(fixture.interaction.last_message().title, "Templates");
}

}  // namespace
}  // namespace maquetra
