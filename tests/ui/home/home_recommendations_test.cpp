// The home window's dashboard labels and ranked rows: where they sit in the column, what
// they show on a fresh start and after use, what their tiles start, and how the window
// follows what the editors it opened save and export.

#include <gtest/gtest.h>

#include <QAbstractButton>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

#include "services/brand_profile_service.h"
#include "services/campaign_state_service.h"
#include "services/dashboard_metrics.h"
#include "ui/dialogs/template_browser_dialog.h"
#include "ui/editor/editor_context.h"
#include "ui/editor/editor_export_controller.h"
#include "ui/editor/editor_window.h"
#include "ui/home/home_export_section.h"
#include "ui/home/home_insights_section.h"
#include "ui/home/home_onboarding_sections.h"
#include "ui/home/home_recommendation_sections.h"
#include "ui/home/home_window.h"
#include "ui/widgets/collapsible_section.h"
#include "ui_test_support.h"

namespace maquetra {
namespace {

using test::find_button;

// Reads the tiles in row order. A tile that is not a push button gives its object name instead, so
// a wrong kind of tile shows up in the failed comparison and does not crash the test.
QStringList tile_texts(const TileRow& row) {
  QStringList texts;
  for (QWidget* tile : row.tiles()) {
    auto* button = qobject_cast<QPushButton*>(tile);
    texts << (button ? button->text() : tile->objectName());
  }
  return texts;
}

// A missing label yields a marker text, so the comparison fails with a readable message where a
// null pointer would end the run.
QString label_text(const QWidget& window, const char* object_name) {
  const auto* label = window.findChild<QLabel*>(QString::fromLatin1(object_name));
  return label ? label->text() : QStringLiteral("<no label>");
}

// Flushes the deferred deletion of replaced tiles and closed editors.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Shares one service container between the test and the window. The tests store library, brand and
// campaigns through the helpers before they build the HomeWindow, then read its labels and rows
// straight away. Later changes come through the window's tiles, its dialogs or the editors it
// opened.
class HomeRecommendations : public ::testing::Test {
 protected:
  HomeRecommendations() {
    fixture.skip_welcome_note();
  }

  CampaignStateService& state() { return *fixture.container().campaign_state_service; }
  BrandProfileService& brand() { return *fixture.container().brand_profile_service; }

  // A small library in folder-name order: a café menu, a gym launch, a plain flyer.
  void add_library() {
    // The tests lean on the differences between these three: a_menu alone names a business type
    // and an Offer section, a_menu and b_gym are brand friendly, and c_plain has nothing but a
    // name and so stays out of the brand-ready row.
    fixture.add_template("a_menu", Json{{"name", "Menu Special"},
                                        {"brand_friendly", true},
                                        {"business_types", {"food"}},
                                        {"objectives", {"menu special", "sale promo"}},
                                        {"sections", {"Hero", "Offer"}}},
                         true);
    fixture.add_template("b_gym", Json{{"name", "Gym Launch"},
                                       {"brand_friendly", true},
                                       {"objectives", {"event promo"}},
                                       {"sections", {"Hero"}}});
    fixture.add_template("c_plain", Json{{"name", "Plain Flyer"}});
  }
  void set_brand(const QString& name, const QString& business_type) {
    // The stored profile is loaded first, so fields other than the name and the type keep their
    // values.
    BrandProfile profile = brand().load_profile();
    profile.business_name = name;
    profile.business_type = business_type;
    brand().save_profile(profile);
  }
  void save_lunch_campaign() {
    CampaignDefinition lunch;
    lunch.campaign_id = "lunch";
    lunch.name = "Lunch Rush";
    // Must match the folder name used in add_library(): a campaign whose template is not in the
    // library gets no tile.
    lunch.template_id = "a_menu";
    lunch.template_name = "Menu Special";
    lunch.pack_sizes = {"Instagram Post", "Instagram Story"};
    lunch.use_case = "menu special";
    lunch.business_types = {"food"};
    state().save_campaigns({lunch});
  }

  test::UiFixture fixture;
};

// The object names of a layout's widgets, top to bottom.
QStringList widget_names(const QLayout& column) {
  // Spacers and nested layouts have no widget and are passed over, and so are widgets without an
  // object name. A new unnamed widget therefore does not disturb the comparisons, while a named
  // one does.
  QStringList names;
  for (int i = 0; i < column.count(); ++i) {
    if (QWidget* widget = column.itemAt(i)->widget(); widget && !widget->objectName().isEmpty())
      names << widget->objectName();
  }
  return names;
}

// The page opens on what to make and what to come back to; the figures and rankings wait
// in the insights, in the dashboard's order.
TEST_F(HomeRecommendations, EachSectionHasItsPlaceOnThePage) {
  HomeWindow window(fixture.container());
  EXPECT_EQ(widget_names(*window.page()->widget()->layout()),
            (QStringList{"createDesignSection", "recentProjectsSection", "templatesSection", "getStartedCard",
                         "examplesSection", "exportsSection", "insightsSection", "subtitleLabel"}));

  // The headings are recognised by the font size in their style sheet, so restyling them means
  // changing the filter below too. qobject_cast accepts the null that a spacer item returns.
  const QLayout* body = window.insights()->section()->body()->layout();
  QStringList headings;
  for (int i = 0; i < body->count(); ++i) {
    const auto* label = qobject_cast<QLabel*>(body->itemAt(i)->widget());
    if (label && label->styleSheet().contains("font-size: 15px")) headings << label->text();
  }
  EXPECT_EQ(headings, (QStringList{"Campaign Quick Runs", "Brand Ready Quick Picks", "Favorite Templates",
                                   "Recommended By Use Case", "Objective Quick Picks", "Top Converters",
                                   "Recommended Sections"}));
  // The figures sit in a container of their own, so their order is read from its layout and not
  // from the body's.
  const QStringList figures = widget_names(*window.insights()->findChild<QWidget*>("insightsFigures")->layout());
  EXPECT_EQ(figures, (QStringList{"onboardingStatusLabel", "performanceSummaryLabel", "nicheAnalyticsLabel",
                                  "dashboardCardsRow"}));

  QStringList tabs;
  const QTabWidget* examples = window.onboarding_sections().tabs();
  for (int i = 0; i < examples->count(); ++i) tabs << examples->tabText(i);
  EXPECT_EQ(tabs, (QStringList{"Sample Starters", "Business Quick Starts", "Sample Brand Profiles", "Sample Projects"}));
}

TEST_F(HomeRecommendations, AFreshStartShowsTheBuildingSignalAndEveryEmptyState) {
  HomeWindow window(fixture.container());
  EXPECT_EQ(label_text(window, "brandScoreLabel"), "Brand completeness: 25%");
  EXPECT_EQ(label_text(window, "performanceSummaryLabel"),
            "Performance summary: top template building signal (0 starts / 0 exports / 0% conversion) | momentum "
            "leader building signal (0) | repeat winners 0 | portfolio conversion 0% | exports 0 | campaign variants 0");
  EXPECT_EQ(label_text(window, "nicheAnalyticsLabel"),
            "Niche analytics: top niche building signal (0% conversion) | top campaign type building signal (0% "
            "conversion)");
  // The number of built-in packs is computed with the same filter the expected text depends on, so
  // adding a built-in campaign does not break the test. A fresh profile has the type "general".
  const qsizetype packs = filtered_campaigns(state().load_campaigns(), "general").size();
  EXPECT_EQ(window.campaign_quick_runs().status_label()->text(),
            QString("Campaign dashboard: %1 packs | last campaign not started yet | variants 0").arg(packs));

  // The built-in campaigns name templates this empty library lacks: no tile for them.
  const struct {
    // A reference into the window's own rows, so the table must not outlive the window.
    const TileRow& row;
    const char* empty_text;
  } rows[] = {
      {window.campaign_quick_runs().tiles(),
       "No campaign pack is tuned for this business type yet. Open Campaign Packs to tailor one for your launch flow."},
      {window.brand_ready_quick_picks().tiles(),
       "Add or mark templates as Brand Ready to unlock one-click branded starts."},
      {window.favorite_templates().cards(),
       "Favorite templates from the browser to keep your best performers close at hand."},
      {window.recommendations().by_use_case(),
       "Recommendations will appear once templates are available for your current brand setup."},
      {window.recommendations().objective_quick_picks(),
       "Objective-matched starters will appear here once templates map cleanly to your business goals."},
      {window.recommendations().top_converters(), "Templates with strong start-to-export conversion will appear here."},
      {window.recommendations().recommended_sections(),
       "Section-aware recommendations will appear once templates are available."},
  };
  for (const auto& expected : rows) {
    // The expected text doubles as the failure message and tells which row of the table went
    // wrong.
    EXPECT_TRUE(expected.row.tiles().isEmpty()) << expected.empty_text;
    EXPECT_EQ(expected.row.empty_label()->text(), expected.empty_text);
  }
}

TEST_F(HomeRecommendations, RowsShowTheRankedTilesWithTheirNames) {
  add_library();
  set_brand("Corner Cafe", "food");
  save_lunch_campaign();
  // Three starts and two exports give 2 / 3 = 66.7%, which the labels cut to 66%.
  fixture.set_usage("a_menu", 3, 2);
  HomeWindow window(fixture.container());

  // Splits the line at " | " and keeps field 0, leaving the momentum and portfolio figures out of
  // the comparison.
  EXPECT_EQ(label_text(window, "performanceSummaryLabel").section(" | ", 0, 0),
            "Performance summary: top template Menu Special (3 starts / 2 exports / 66% conversion)");
  EXPECT_EQ(label_text(window, "nicheAnalyticsLabel"),
            "Niche analytics: top niche food (66% conversion) | top campaign type menu special (66% conversion)");
  EXPECT_EQ(tile_texts(window.campaign_quick_runs().tiles()), (QStringList{"Lunch Rush\nmenu special"}));
  EXPECT_EQ(window.campaign_quick_runs().tiles().tiles()[0]->toolTip(), "Instagram Post, Instagram Story");
  // Plain Flyer is missing because it is not marked brand friendly.
  EXPECT_EQ(tile_texts(window.brand_ready_quick_picks().tiles()), (QStringList{"Menu Special", "Gym Launch"}));
  EXPECT_EQ(tile_texts(window.recommendations().top_converters()),
            (QStringList{"Menu Special\n66% conversion\nHero | Offer"}));
  // A row with tiles clears its hint text; the sections row below is the exception and keeps a
  // note.
  EXPECT_EQ(window.recommendations().top_converters().empty_label()->text(), "");

  // Recommended Sections keeps its note under its tiles.
  const TileRow& sections = window.recommendations().recommended_sections();
  EXPECT_EQ(tile_texts(sections), (QStringList{"Hero\nMenu Special"}));
  EXPECT_EQ(sections.empty_label()->text(), "Section focus is based on hero-heavy templates and recent starts.");
  // The window has not been shown, so isVisible() would be false for any label. isVisibleTo() asks
  // whether the label would appear if the body did, which also works while the insights are
  // folded.
  EXPECT_TRUE(sections.empty_label()->isVisibleTo(window.insights()->section()->body()));

  const struct {
    const TileRow& row;
    const char* object_name;
  } named[] = {
      {window.campaign_quick_runs().tiles(), "campaignQuickRunButton"},
      {window.brand_ready_quick_picks().tiles(), "brandReadyQuickPickButton"},
      {window.recommendations().by_use_case(), "useCaseRecommendationButton"},
      {window.recommendations().objective_quick_picks(), "objectiveQuickPickButton"},
      {window.recommendations().top_converters(), "topConverterButton"},
      {sections, "sectionRecommendationButton"},
  };
  for (const auto& row : named) {
    // A loop over an empty row would pass without checking anything, so the row must have tiles
    // first.
    ASSERT_FALSE(row.row.tiles().isEmpty()) << row.object_name;
    for (QWidget* tile : row.row.tiles()) EXPECT_EQ(tile->objectName(), row.object_name);
  }
  // The preview of the menu template is the icon of its tiles.
  EXPECT_FALSE(static_cast<QPushButton*>(window.brand_ready_quick_picks().tiles().tiles()[0])->icon().isNull());

  // A campaign tile runs its campaign; the start it records shows in the rows at once.
  static_cast<QPushButton*>(window.campaign_quick_runs().tiles().tiles()[0])->click();
  ASSERT_EQ(window.editor_windows().size(), 1);
  // A branded start names the project after the business and the template.
  EXPECT_EQ(window.editor_windows()[0]->project().name, "Corner Cafe - Menu Special");
  EXPECT_EQ(state().load_onboarding().last_campaign_name, "Lunch Rush");
  // The click added a fourth start to two exports: 2 / 4 = 50%, down from 66%.
  EXPECT_EQ(tile_texts(window.recommendations().top_converters()),
            (QStringList{"Menu Special\n50% conversion\nHero | Offer"}));
}

// Covers three things a favourite card derives from stored progress: its place in the row, its
// note and group with their fallbacks, and a campaign button that appears when a campaign uses the
// template.
TEST_F(HomeRecommendations, FavoriteCardsKeepTheirPlacesAndRunTheirCampaign) {
  add_library();
  set_brand("Corner Cafe", "food");
  save_lunch_campaign();
  OnboardingProgress progress = state().load_onboarding();
  // Neither "gone" nor "later" is in the library, so three of the five ids have a template behind
  // them. The dialog check at the end counts the same three.
  progress.favorite_template_ids = {"gone", "a_menu", "b_gym", "c_plain", "later"};
  set_value(progress.favorite_template_notes, QString("a_menu"), QString("Best for Friday lunch specials and more"));
  set_value(progress.favorite_template_groups, QString("a_menu"), QString("Weekly"));
  state().save_onboarding(progress);
  HomeWindow window(fixture.container());

  // "gone" left the library but keeps its place: three cards, and "later" is not shown.
  const QList<QWidget*> cards = window.favorite_templates().cards().tiles();
  ASSERT_EQ(cards.size(), 3);
  EXPECT_EQ(cards[0]->objectName(), "favoriteTemplateCard");
  // The 39-character note is cut to its first 28 characters, even in the middle of a word.
  EXPECT_EQ(cards[0]->findChild<QPushButton*>("favoriteTemplateButton")->text(),
            "Menu Special\nBest for Friday lunch specia");
  EXPECT_EQ(cards[0]->findChild<QLabel*>("favoriteTemplateGroupLabel")->text(), "Weekly");
  // Without a note of its own the card says "Favorite", and without a group "Ungrouped".
  EXPECT_EQ(cards[1]->findChild<QPushButton*>("favoriteTemplateButton")->text(), "Gym Launch\nFavorite");
  EXPECT_EQ(cards[1]->findChild<QLabel*>("favoriteTemplateGroupLabel")->text(), "Ungrouped");
  // The saved campaign names a_menu, so the Gym Launch card has nothing to run and gets no button.
  EXPECT_EQ(cards[1]->findChild<QPushButton*>("favoriteTemplateCampaignButton"), nullptr);

  QPushButton* run = cards[0]->findChild<QPushButton*>("favoriteTemplateCampaignButton");
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->text(), "Run Campaign");
  run->click();
  ASSERT_EQ(window.editor_windows().size(), 1);
  EXPECT_EQ(window.editor_windows()[0]->project().name, "Corner Cafe - Menu Special");
  EXPECT_EQ(state().load_onboarding().last_campaign_name, "Lunch Rush");

  // The reply has to be queued before the click, because the dialog is opened and answered while
  // the click is being handled.
  fixture.interaction.dialog_answers.push_back([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Favorite Templates");
    auto& browser = static_cast<TemplateBrowserDialog&>(dialog);
    EXPECT_EQ(browser.performance_filter()->currentText(), "Favorites");
    EXPECT_EQ(browser.grid()->count(), 3) << "the favourites still in the library";
    return int(QDialog::Rejected);
  });
  find_button(window, "Open Favorite Templates")->click();
  // An empty queue proves that the dialog did open; otherwise the checks inside the reply would
  // have been skipped unnoticed.
  EXPECT_TRUE(fixture.interaction.dialog_answers.empty());
}

TEST_F(HomeRecommendations, ATemplateTileStartsABrandedProjectAndTheRowsFollow) {
  add_library();
  set_brand("Corner Cafe", "food");
  HomeWindow window(fixture.container());
  EXPECT_TRUE(window.recommendations().top_converters().tiles().isEmpty());

  // The brand is applied without its preview dialog.
  fixture.interaction.dialog_answers.push_back([](QDialog& dialog) {
    ADD_FAILURE() << "unexpected dialog " << dialog.windowTitle().toStdString();
    return int(QDialog::Rejected);
  });
  static_cast<QPushButton*>(window.brand_ready_quick_picks().tiles().tiles()[1])->click();  // Gym Launch
  // The trap is still queued, so no dialog asked for it. It is cleared next so that it cannot
  // answer anything later.
  EXPECT_EQ(fixture.interaction.dialog_answers.size(), 1u);
  fixture.interaction.dialog_answers.clear();
  ASSERT_EQ(window.editor_windows().size(), 1);
  EditorWindow& editor = *window.editor_windows()[0];
  EXPECT_EQ(editor.project().name, "Corner Cafe - Gym Launch");
  // A branded start already has a project folder, unlike a project made from a size card or a
  // plain template start.
  EXPECT_EQ(editor.project_dir(), QDir(fixture.paths().projects_dir).filePath("Corner Cafe - Gym Launch.maquetra"));
  EXPECT_EQ(template_starts(state().load_onboarding(), "b_gym"), 1);
  EXPECT_TRUE(label_text(window, "performanceSummaryLabel").contains("top template Gym Launch (1 starts"));
}

// Walks one editor through save, export and campaign clone, checking the home window after each
// step while the editor is still open. The counts build on one another, so the order of the steps
// matters.
TEST_F(HomeRecommendations, FollowsWhatItsEditorsSaveExportAndRecordBeforeClosing) {
  HomeWindow window(fixture.container());
  window.launch_editor("Poster", 200, 100);
  ASSERT_EQ(window.editor_windows().size(), 1);
  EditorWindow* editor = window.editor_windows()[0];
  const QString folder = QDir(fixture.paths().projects_dir).filePath("Poster.maquetra");

  // A save lists the project under Recent Projects at once.
  editor->context().folders().project_dir = folder;
  ASSERT_TRUE(editor->run_command(EditorCommand::Save));
  EXPECT_EQ(test::item_texts(*window.recent_list()), (QStringList{"Poster - " + folder}));

  // An export shows in the export dashboard and the performance summary.
  fixture.interaction.choose_answers.push_back(1);  // "OK"
  // Calls the step that follows an export directly, with a path the test never writes. The counts
  // go by the extensions of the paths passed in, so one .png makes "PNG 1".
  _show_export_success(editor->context(), {folder + "/exports/poster.png"}, Json::object());
  EXPECT_EQ(window.export_section().dashboard_label()->text(),
            "Export dashboard: 1 files | PNG 1 | JPG 0 | PDF 0 | latest previews 1");
  EXPECT_TRUE(label_text(window, "performanceSummaryLabel").endsWith("| exports 1 | campaign variants 0"));

  // A campaign clone shows in the campaign dashboard line.
  state().save_campaigns(QList<CampaignDefinition>{{"c1", "Autumn", "", "", {"Instagram Story"}, "", {}}});
  fixture.interaction.file_answers = {folder + "/campaigns"};
  // The button is looked up by its text. If none carries it, nothing is clicked and the variant
  // count below fails.
  for (QAbstractButton* button : editor->findChildren<QAbstractButton*>()) {
    if (button->text() == "Run Campaign Clone") button->click();
  }
  EXPECT_TRUE(window.campaign_quick_runs().status_label()->text().endsWith("| variants 1"));

  // What happened elsewhere shows once the editor is closed.
  state().record_export("", "Poster", {folder + "/exports/story.jpg"});
  // close() returns false if the editor refuses, and the later checks would then mean nothing.
  ASSERT_TRUE(editor->close());
  // Carries out the editor's pending deletion; the `editor` pointer must not be used from here on.
  settle();
  EXPECT_TRUE(window.editor_windows().isEmpty());
  EXPECT_EQ(window.export_section().dashboard_label()->text(),
            "Export dashboard: 2 files | PNG 1 | JPG 1 | PDF 0 | latest previews 2");
}

// Changes the brand through the real dialog and checks that the score, the campaign tiles and the
// use-case tiles follow without a new window being built.
TEST_F(HomeRecommendations, SavingTheBrandKitRefreshesWhatReadsIt) {
  add_library();
  save_lunch_campaign();
  HomeWindow window(fixture.container());
  EXPECT_TRUE(window.campaign_quick_runs().tiles().tiles().isEmpty()) << "a food campaign, a general brand";
  fixture.interaction.dialog_answers.push_back([](QDialog& dialog) {
    dialog.findChild<QLineEdit*>("businessNameEdit")->setText("Corner Cafe");
    auto* type = dialog.findChild<QComboBox*>("businessTypeBox");
    // The type is found by its data, so the order of the entries does not matter. An unknown type
    // gives -1, which the check on the stored profile then catches.
    type->setCurrentIndex(type->findData("food"));
    return int(QDialog::Accepted);
  });
  find_button(window, "Brand Profile")->click();
  ASSERT_EQ(brand().load_profile().business_type, "food");
  // The expected text comes from the same function and score as the product's, so the next line
  // also makes sure that the score has moved from its 25% start.
  EXPECT_EQ(label_text(window, "brandScoreLabel"), brand_score_text(brand().completeness_score()));
  EXPECT_NE(label_text(window, "brandScoreLabel"), "Brand completeness: 25%");
  // The food campaign was filtered out under the general brand and appears now that the types
  // match.
  EXPECT_EQ(tile_texts(window.campaign_quick_runs().tiles()), (QStringList{"Lunch Rush\nmenu special"}));
  EXPECT_TRUE(tile_texts(window.recommendations().by_use_case()).first().startsWith("Menu Special\n"));
}

}  // namespace
}  // namespace maquetra
