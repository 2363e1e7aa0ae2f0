// The home window's guidance for a new user: the next best action as the onboarding record
// advances, the guided brand start, "Continue Guided Project" and the sample rows.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "document/document_json.h"
#include "services/brand_profile_service.h"
#include "services/campaign_state_service.h"
#include "services/project_service.h"
#include "ui/dialogs/template_browser_dialog.h"
#include "ui/editor/editor_window.h"
#include "ui/home/home_brand_card.h"
#include "ui/home/home_onboarding_sections.h"
#include "ui/home/home_window.h"
#include "ui_test_support.h"

namespace maquetra {
namespace {

using test::find_button;

// Lists the button texts in the order of the row. The cast is unchecked, so it suits only rows
// whose tiles are push buttons.
QStringList tile_texts(const TileRow& row) {
  QStringList texts;
  for (QWidget* tile : row.tiles()) texts << static_cast<QPushButton*>(tile)->text();
  return texts;
}

// The tests build the HomeWindow themselves, so that templates, a brand or onboarding records can
// be put in place first. Dialogs are answered from the fixture's queue in the order in which they
// open.
class HomeOnboarding : public ::testing::Test {
 protected:
  HomeOnboarding() {
    // Saved before a test builds its window, so that a first-run note takes none of the queued
    // answers and adds no message.
    Json settings = Json::object();
    settings["first_run_note_seen"] = true;
    fixture.container().settings_store->save(settings);
  }

  QPushButton* action(HomeWindow& window, const QString& caption) {
    return find_button(window, caption);
  }
  // Looked up by object name, because the text changes with each step of the guidance.
  static QString next_label(const HomeWindow& window) {
    return window.findChild<QLabel*>("nextBestActionLabel")->text();
  }
  static QPushButton* next_button(const HomeWindow& window) {
    return window.findChild<QPushButton*>("nextBestActionButton");
  }
  void save_brand(const QString& business_name) {
    BrandProfile brand;
    brand.business_name = business_name;
    fixture.container().brand_profile_service->save_profile(brand);
  }
  // A Brand Ready template whose design holds a "Brand Name" text layer.
  void add_brand_ready_template(const QString& id, const QString& name) {
    fixture.add_template(id, Json{{"name", name.toStdString()}, {"brand_friendly", true}});
    ProjectModel design = ProjectModel::make("template-project", name);
    LayerModel brand_name;
    brand_name.name = "Brand Name";
    TextObjectModel text;
    // A placeholder unlike the business names in these tests, so a changed text shows that the
    // brand was applied.
    text.text = "Your Business";
    brand_name.object = text;
    design.set_layers({brand_name});
    // Written after add_template, so that this design is the one left in the template's folder
    // when an editor opens it.
    test::write_all(QDir(fixture.paths().templates_dir).filePath(id + "/project.json"),
              QByteArray::fromStdString(project_to_file_text(design)));
  }
  // The window works on the same container, so what a test records here is what the window reads
  // at its next refresh.
  const CampaignStateService& campaign_state() { return *fixture.container().campaign_state_service; }

  test::UiFixture fixture;
};

// The button leads along the path and changes as each step is recorded.
TEST_F(HomeOnboarding, NextBestActionWalksFromBrandSetupToReuse) {
  HomeWindow window(fixture.container());
  EXPECT_EQ(next_label(window),
            "Next best action: finish your Brand Profile so templates can apply your colors, name, and logo cleanly.");
  EXPECT_EQ(next_button(window)->text(), "Finish Brand Profile");
  EXPECT_EQ(window.findChild<QLabel*>("onboardingStatusLabel")->text(),
            "Launch progress: last template waiting for your first starter | last campaign no campaign run yet | "
            "guided exports 0");

  // Only the business name is filled in, and that is enough to move the guidance from the brand to
  // the first start.
  fixture.interaction.dialog_answers.push_back([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Brand Profile");
    dialog.findChild<QLineEdit*>("businessNameEdit")->setText("Forge Athletics");
    return int(QDialog::Accepted);
  });
  next_button(window)->click();
  EXPECT_EQ(next_button(window)->text(), "Start Brand Ready Project");

  // A start recorded elsewhere (an editor, a campaign run) shows when the window is refreshed.
  campaign_state().record_template_start("flash_sale", "Flash Sale");
  // The folder is never created. The guidance still moves on, since it goes by the record, but the
  // button's click further down finds no project to open.
  campaign_state().set_guided_project("Forge - Flash Sale", fixture.paths().projects_dir + "/Unsaved.maquetra");
  window.load_recents();
  EXPECT_EQ(next_button(window)->text(), "Export First Graphic");
  EXPECT_TRUE(window.findChild<QLabel*>("onboardingStatusLabel")->text().startsWith(
      "Launch progress: last template Flash Sale |"));
  next_button(window)->click();
  EXPECT_EQ(fixture.interaction.last_message().text, "The last guided project folder could not be found yet.");

  // An editor's export shows as soon as the user comes back to the home window.
  campaign_state().record_export("flash_sale", "Forge - Flash Sale", {"/x/post.png"});
  window.show();
  window.activateWindow();
  // Becoming active is what refreshes the labels here, as no refresh is called. The wait has to
  // succeed before they are read, or they could still show the old step.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_TRUE(window.findChild<QLabel*>("onboardingStatusLabel")->text().endsWith("| guided exports 1"));
  EXPECT_EQ(next_button(window)->text(), "Continue Guided Project");
  EXPECT_TRUE(next_label(window).startsWith("Next best action: create campaign variants"));

  OnboardingProgress progress = campaign_state().load_onboarding();
  // One clone path is enough to count the variants as made, and the path need not exist. The
  // record is loaded, changed and saved as a whole, so that the earlier steps stay in it.
  progress.last_campaign_clone_paths = {"/x/A.maquetra"};
  campaign_state().save_onboarding(progress);
  window.refresh_launch_guidance();
  EXPECT_EQ(next_button(window)->text(), "Open Favorite Templates");
  EXPECT_TRUE(next_label(window).endsWith("faster for Forge Athletics."));
  QString browser_title;
  QString performance;
  // The dialog is there only while click() runs, so the answer copies what the test wants to see
  // into locals and the checks follow after the click.
  fixture.interaction.dialog_answers.push_back([&](QDialog& dialog) {
    browser_title = dialog.windowTitle();
    performance = static_cast<TemplateBrowserDialog&>(dialog).performance_filter()->currentText();
    return int(QDialog::Rejected);
  });
  next_button(window)->click();
  EXPECT_EQ(browser_title, "Favorite Templates");
  EXPECT_EQ(performance, "Favorites");
}

TEST_F(HomeOnboarding, QuickStartWithoutABusinessNameAsksForTheBrandThenOffersBrandReadyTemplates) {
  add_brand_ready_template("flash_sale", "Flash Sale");
  fixture.add_template("plain", Json{{"name", "Plain"}});
  HomeWindow window(fixture.container());
  QStringList titles;
  // Starts at -1, because 0 is a count the browser could really show; -1 left over would mean that
  // the second answer never ran.
  int shown_templates = -1;
  QString brand_filter;
  // Two answers are queued for one click: this one meets the brand dialog and the next one the
  // template browser. The titles collected by both prove the order.
  fixture.interaction.dialog_answers.push_back([&](QDialog& dialog) {
    titles << dialog.windowTitle();
    return int(QDialog::Rejected);
  });
  fixture.interaction.dialog_answers.push_back([&](QDialog& dialog) {
    titles << dialog.windowTitle();
    auto& browser = static_cast<TemplateBrowserDialog&>(dialog);
    shown_templates = browser.grid()->count();
    brand_filter = browser.brand_filter()->currentText();
    return int(QDialog::Rejected);
  });
  action(window, "Quick Start Brand Project")->click();
  // Cancelling the brand dialog still leads on to the browser; cancelling that starts nothing.
  EXPECT_EQ(titles, (QStringList{"Brand Profile", "Brand Ready Templates"}));
  // The library holds two templates, and only "Flash Sale" is marked as brand friendly, so the
  // filter must leave one.
  EXPECT_EQ(shown_templates, 1);
  EXPECT_EQ(brand_filter, "Brand Ready");
  EXPECT_TRUE(window.editor_windows().isEmpty());
  // The start is recorded only when a template is really used, not when the browser is merely
  // opened.
  EXPECT_TRUE(campaign_state().load_onboarding().last_brand_template_id.isEmpty());
}

TEST_F(HomeOnboarding, GuidedStartAppliesTheBrandWithoutAskingAndCanBeContinuedOnceSaved) {
  // With a business name already stored, the quick start skips the brand dialog, so the single
  // answer queued below goes to the browser.
  save_brand("Forge Athletics");
  add_brand_ready_template("flash_sale", "Flash Sale");
  HomeWindow window(fixture.container());
  fixture.interaction.dialog_answers.push_back([](QDialog& dialog) {
    // Row 0 is the "Flash Sale" template, the only one this test adds. It has to be current before
    // "Use Template" is clicked.
    static_cast<TemplateBrowserDialog&>(dialog).grid()->setCurrentRow(0);
    find_button(dialog, "Use Template")->click();
    return int(QDialog::Accepted);
  });
  action(window, "Quick Start Brand Project")->click();
  // Only the browser was shown: no brand dialog, no preview of the brand, no question.
  EXPECT_TRUE(fixture.interaction.dialog_answers.empty());
  EXPECT_TRUE(fixture.interaction.messages.isEmpty());
  ASSERT_EQ(window.editor_windows().size(), 1);
  EditorWindow& editor = *window.editor_windows().first();
  EXPECT_EQ(editor.project().name, "Forge Athletics - Flash Sale");
  // The design has a single layer, so the front one is "Brand Name", whose placeholder "Your
  // Business" has been replaced.
  EXPECT_EQ(editor.project().layers().front().as<TextObjectModel>()->text, "Forge Athletics");

  const OnboardingProgress progress = campaign_state().load_onboarding();
  EXPECT_EQ(progress.last_brand_template_id, "flash_sale");
  EXPECT_EQ(progress.last_brand_template_name, "Flash Sale");
  // No folder of this name exists yet, so the path carries no number.
  const QString folder = QDir(fixture.paths().projects_dir).filePath("Forge Athletics - Flash Sale.maquetra");
  EXPECT_EQ(progress.last_guided_project_path, folder);
  // The window is not refreshed by the test, so the start itself has to update the guidance.
  EXPECT_EQ(next_button(window)->text(), "Export First Graphic");
  EXPECT_EQ(window.findChild<QLabel*>("onboardingStatusLabel")->text(),
            "Launch progress: last template Flash Sale | last campaign no campaign run yet | guided exports 0");

  // The start has recorded the folder, but no project is saved in it, so continuing can only
  // report that.
  action(window, "Continue Guided Project")->click();
  EXPECT_EQ(fixture.interaction.last_message().title, "Continue Guided Project");
  EXPECT_EQ(fixture.interaction.last_message().text, "The last guided project folder could not be found yet.");

  // Once saved, the project continues in the editor that has it open: no second one.
  fixture.container().project_service->save_project(editor.project(), folder);
  action(window, "Continue Guided Project")->click();
  ASSERT_EQ(window.editor_windows().size(), 1);
  // Compares addresses: it must be the same window, not a second one showing the same project.
  EXPECT_EQ(window.editor_windows().last(), &editor);
  EXPECT_EQ(editor.project_dir(), folder);
}

// Each test gets a fresh fixture, so no guided project is on record here. This case has its own
// message, different from the one for a recorded folder that cannot be found.
TEST_F(HomeOnboarding, ContinueGuidedProjectWithoutOne) {
  HomeWindow window(fixture.container());
  action(window, "Continue Guided Project")->click();
  EXPECT_EQ(fixture.interaction.last_message().kind, "inform");
  EXPECT_EQ(fixture.interaction.last_message().text, "No guided project has been started yet.");
  EXPECT_TRUE(window.editor_windows().isEmpty());
}

TEST_F(HomeOnboarding, SampleBrandProfileIsSavedAndOpensItsNicheHub) {
  fixture.add_template("gym_story", Json{{"name", "Gym Story"}, {"brand_friendly", true},
                                         {"business_types", {"fitness"}}});
  fixture.add_template("plain", Json{{"name", "Plain"}});
  HomeWindow window(fixture.container());
  const TileRow& profiles = window.onboarding_sections().sample_brand_profiles();
  // Compared with the table and not with a number, so samples can be added freely. The tiles
  // follow the order of the table, which is why index 1 means the same sample in both; moving that
  // entry would break the checks below.
  ASSERT_EQ(profiles.tiles().size(), SAMPLE_BRAND_PROFILES.size());
  EXPECT_EQ(tile_texts(profiles)[1], "Forge Athletics\nFitness");

  QString title;
  QString business_filter;
  QString brand_filter;
  // Needed because the same click that saves the profile goes on to open the hub. No question
  // comes first, as there is no kit of the user's own to lose.
  fixture.interaction.dialog_answers.push_back([&](QDialog& dialog) {
    auto& browser = static_cast<TemplateBrowserDialog&>(dialog);
    title = dialog.windowTitle();
    business_filter = browser.business_type_filter()->currentText();
    brand_filter = browser.brand_filter()->currentText();
    return int(QDialog::Rejected);
  });
  static_cast<QPushButton*>(profiles.tiles()[1])->click();
  const BrandProfile saved = fixture.container().brand_profile_service->load_profile();
  EXPECT_EQ(saved.business_name, "Forge Athletics");
  EXPECT_EQ(saved.business_type, "fitness");
  EXPECT_EQ(saved.accent_color, SAMPLE_BRAND_PROFILES[1].accent_color);
  EXPECT_EQ(saved.style_preset_id, SAMPLE_BRAND_PROFILES[1].style_preset_id);
  // The title uses the readable label "Fitness", while the filter holds the stored value
  // "fitness".
  EXPECT_EQ(title, "Fitness Hub");
  EXPECT_EQ(business_filter, "fitness");
  EXPECT_EQ(brand_filter, "Brand Ready");
  EXPECT_TRUE(window.brand_card()->toolTip().startsWith("Brand: Forge Athletics |"));
  // A complete kit moves the guidance on to the first start.
  EXPECT_EQ(next_button(window)->text(), "Start Brand Ready Project");
  EXPECT_TRUE(window.editor_windows().isEmpty());
}

TEST_F(HomeOnboarding, SampleBrandProfileAsksBeforeReplacingTheUsersOwnKit) {
  BrandProfile own;
  // A name and a logo that belong to no sample make this the user's own kit, which must not be
  // replaced without a question.
  own.business_name = "Rosa Bakery";
  own.logo_path = "/logos/rosa.png";
  fixture.container().brand_profile_service->save_profile(own);
  HomeWindow window(fixture.container());
  auto* tile = static_cast<QPushButton*>(window.onboarding_sections().sample_brand_profiles().tiles()[1]);

  QStringList hubs;
  // Queued before the first click, though that click must not use it. If a hub opened in spite of
  // the refusal, its title would land in the list; otherwise the answer waits for the second
  // click.
  fixture.interaction.dialog_answers.push_back([&](QDialog& dialog) {
    hubs << dialog.windowTitle();
    return int(QDialog::Rejected);
  });
  tile->click();  // declined
  EXPECT_EQ(fixture.interaction.last_message().kind, "ask");
  EXPECT_EQ(fixture.interaction.last_message().title, "Sample Brand Profile");
  EXPECT_EQ(fixture.container().brand_profile_service->load_profile().business_name, "Rosa Bakery");
  EXPECT_EQ(fixture.container().brand_profile_service->load_profile().logo_path, "/logos/rosa.png");
  EXPECT_TRUE(hubs.isEmpty()) << "no hub opens for a declined sample";

  // The first click found no answer queued and was declined. This one gets a yes, so the profile
  // is replaced and the hub opens exactly once.
  fixture.interaction.ask_answers = {true};
  tile->click();
  EXPECT_EQ(fixture.container().brand_profile_service->load_profile().business_name, "Forge Athletics");
  EXPECT_EQ(hubs, QStringList{"Fitness Hub"});
}

TEST_F(HomeOnboarding, SampleRowsShowWhatTheLibraryHolds) {
  {
    // The inner block closes this window before any template is added. The second window is built
    // afterwards and so reads the filled library.
    HomeWindow empty(fixture.container());
    const HomeOnboardingSections& sections = empty.onboarding_sections();
    EXPECT_TRUE(sections.sample_starters().tiles().isEmpty());
    EXPECT_EQ(sections.sample_starters().empty_label()->text(),
              "Built-in sample starters will appear here once business-focused templates are available.");
    EXPECT_EQ(sections.business_quick_starts().empty_label()->text(),
              "Business-specific quick starts will appear here as niche starter packs are added.");
    EXPECT_EQ(sections.sample_projects().empty_label()->text(),
              "Sample projects will appear here once niche demo projects are available.");
  }
  // The two templates feed different rows. The starter and the sample project depend on the
  // template ids, while the quick start comes from "business_types", which only the second
  // template has.
  fixture.add_template("flash_sale_square", Json{{"name", "Flash Sale"}, {"brand_friendly", true}}, true);
  fixture.add_template("real_estate_listing_story",
                       Json{{"name", "Listing Story"}, {"business_types", {"real_estate"}}});
  HomeWindow window(fixture.container());
  const HomeOnboardingSections& sections = window.onboarding_sections();
  // The tile shows the starter's own title and description, not the template's name "Flash Sale".
  EXPECT_EQ(tile_texts(sections.sample_starters()), (QStringList{"Retail Flash Sale Demo\nWeekend sale promo"}));
  EXPECT_FALSE(static_cast<QPushButton*>(sections.sample_starters().tiles().first())->icon().isNull());
  // Once the row has a tile, the hint for an empty row must be blank.
  EXPECT_EQ(sections.sample_starters().empty_label()->text(), "");
  // The stored type "real_estate" becomes "For Real Estate", followed by the template's name on
  // the second line.
  EXPECT_EQ(tile_texts(sections.business_quick_starts()), (QStringList{"For Real Estate\nListing Story"}));
  EXPECT_EQ(tile_texts(sections.sample_projects()),
            (QStringList{"Open House Weekend Project\nGuided real-estate sample with property-tour messaging"}));
  EXPECT_EQ(sections.sample_projects().tiles().first()->objectName(), "sampleProjectButton");

  // The quick start opens the niche hub under the tile's own label.
  QString hub_title;
  fixture.interaction.dialog_answers.push_back([&](QDialog& dialog) {
    hub_title = dialog.windowTitle();
    return int(QDialog::Rejected);
  });
  static_cast<QPushButton*>(sections.business_quick_starts().tiles().first())->click();
  EXPECT_EQ(hub_title, "For Real Estate");
}

TEST_F(HomeOnboarding, SampleProjectOpensWithItsTextsAndRecordsNothing) {
  fixture.add_template("real_estate_listing_story", Json{{"name", "Listing Story"}});
  ProjectModel design = ProjectModel::make("template-project", "Listing Story");
  LayerModel headline;
  headline.name = "Headline";
  // The text is left at its default, so the headline expected below can come only from the sample
  // project.
  headline.object = TextObjectModel{};
  design.set_layers({headline});
  test::write_all(QDir(fixture.paths().templates_dir).filePath("real_estate_listing_story/project.json"),
            QByteArray::fromStdString(project_to_file_text(design)));
  // An empty folder is enough, since the test checks only that the editor points to it.
  QDir(fixture.paths().templates_dir).mkpath("real_estate_listing_story/assets");
  HomeWindow window(fixture.container());
  static_cast<QPushButton*>(window.onboarding_sections().sample_projects().tiles().first())->click();

  ASSERT_EQ(window.editor_windows().size(), 1);
  EditorWindow& editor = *window.editor_windows().first();
  EXPECT_EQ(editor.project().name, "Open House Weekend Project");
  EXPECT_EQ(editor.project().layers().front().as<TextObjectModel>()->text, "Tour This Harborview Listing This Weekend");
  // Unlike a guided start, a sample gets no folder of its own, and its pictures are looked up in
  // the template's assets.
  EXPECT_TRUE(editor.project_dir().isEmpty());
  EXPECT_EQ(editor.template_asset_dir(),
            QDir(fixture.paths().templates_dir).filePath("real_estate_listing_story/assets"));
  // Opening a sample must not count as using the template, or trying one out would move the launch
  // progress.
  EXPECT_TRUE(campaign_state().load_onboarding().template_usage.empty());

  // A copy of a real sample, pointed at a template the library does not hold. It must give null
  // and a message, not an editor.
  SampleProject gone = SAMPLE_PROJECTS.first();
  gone.template_id = "deleted_template";
  EXPECT_EQ(window.open_sample_project(gone), nullptr);
  EXPECT_EQ(fixture.interaction.last_message().title, "Sample Project Failed");
}

}  // namespace
}  // namespace maquetra
