// The start page: what the first screen holds, the size cards, the recent-project cards,
// the template grid, the brand kit card, the "Get started" card, the folded insights and
// the keyboard.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include "services/brand_profile_service.h"
#include "services/campaign_state_service.h"
#include "services/project_service.h"
#include "ui/dialogs/new_project_dialog.h"
#include "ui/dialogs/template_browser_dialog.h"
#include "ui/editor/editor_window.h"
#include "ui/home/home_brand_card.h"
#include "ui/home/home_create_section.h"
#include "ui/home/home_get_started_card.h"
#include "ui/home/home_insights_section.h"
#include "ui/home/home_recent_section.h"
#include "ui/home/home_sidebar.h"
#include "ui/home/home_templates_section.h"
#include "ui/home/home_window.h"
#include "ui/widgets/card_grid.h"
#include "ui/widgets/collapsible_section.h"
#include "ui/widgets/design_card.h"
#include "ui_test_support.h"

namespace maquetra {
namespace {

using test::find_button;

// Puts templates, projects and usage on disk or in the services before a HomeWindow is built, then
// examines the page. Tests that need a restart build several windows in turn over the same
// fixture, so whatever carries over must have been stored.
class HomeStartPage : public ::testing::Test {
 protected:
  HomeStartPage() { fixture.skip_welcome_note(); }

  // A template whose preview has the shape of its design.
  void add_template(const QString& id, const QString& name, QSize shape, const QStringList& business_types = {}) {
    fixture.add_template(id, Json{{"name", name.toStdString()},
                                  {"category", "Promos"},
                                  {"brand_friendly", true},
                                  {"business_types", to_json(business_types)}});
    // A plain fill is enough, since the shape is what matters. QImage::save makes no folders, so
    // this has to follow the call that adds the template.
    QImage preview(shape, QImage::Format_RGB32);
    preview.fill(QColor("#0F766E"));
    preview.save(QDir(fixture.paths().templates_dir).filePath(id + "/preview.png"));
  }
  // Other tests rely on there being eight templates and on exactly two of them, Cafe Menu and
  // Grand Opening Flyer, being for food. Adding one here changes their expected counts.
  void add_library() {
    add_template("a_post", "Flash Sale", {108, 108}, {"retail"});
    add_template("b_story", "Event Countdown Story", {54, 96});
    add_template("c_banner", "Website Hero Banner", {192, 64});
    add_template("d_menu", "Cafe Menu", {79, 112}, {"food"});
    add_template("e_card", "Modern Business Card", {96, 62});
    add_template("f_flyer", "Grand Opening Flyer", {56, 79}, {"food", "retail"});
    add_template("g_square", "Service Offer Square", {108, 108});
    add_template("h_quote", "Testimonial Quote Card", {108, 108});
  }
  // A saved project with its preview, last saved `seconds_ago`.
  QString add_saved_project(const QString& name, int width, int height, int seconds_ago) {
    ProjectModel project = fixture.container().project_service->new_project(name, width, height);
    const QString folder = QDir(fixture.paths().projects_dir).filePath(name + ".maquetra");
    fixture.container().project_service->save_project(project, folder);
    // The preview keeps the page's proportions inside 160 × 90: a 1080 × 1920 page becomes 50 ×
    // 90.
    QImage preview(QSize(width, height).scaled(160, 90, Qt::KeepAspectRatio), QImage::Format_RGB32);
    preview.fill(QColor("#F97316"));
    preview.save(folder + "/previews/preview.png");
    // Setting the time needs an open file and must come after the project is saved, since writing
    // project.json again would reset its modification time.
    QFile file(folder + "/project.json");
    EXPECT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds_ago), QFileDevice::FileModificationTime);
    return folder;
  }
  void add_history() {
    add_library();
    // Each project is taller and a minute older than the one before: number 1 is 1080 × 1080 and
    // saved now, number 6 is 1080 × 2080 and saved 300 seconds ago.
    for (int i = 0; i < 6; ++i) add_saved_project(QString("Weekend Promo %1").arg(i + 1), 1080, 1080 + 200 * i, 60 * i);
    const QString exports = QDir(fixture.paths().projects_dir).filePath("Weekend Promo 1.maquetra/exports");
    // One start and one export of two files give the insights something to report. The paths are
    // merely recorded; no picture is written there.
    fixture.container().campaign_state_service->record_template_start("a_post", "Flash Sale");
    fixture.container().campaign_state_service->record_export("a_post", "Weekend Promo 1",
                                                              {exports + "/post.png", exports + "/story.png"});
  }

  static void show_at(HomeWindow& window, QSize size) {
    window.resize(size);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Lets pending layout events run, so that positions and visibility are final when the test
    // reads them.
    QCoreApplication::processEvents();
  }
  // Titles of the cards the grid shows at present, which can be fewer than it holds. The cast is
  // unchecked, so this is for grids of DesignCard widgets.
  static QStringList card_titles(const CardGrid& grid) {
    QStringList titles;
    for (QWidget* card : grid.shown_cards()) titles << static_cast<DesignCard*>(card)->look().title;
    return titles;
  }
  static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  // A key that was never stored gives a null value, which tells "not chosen yet" apart from false.
  Json preference(const char* key) { return fixture.container().settings_store->load_preference(key); }

  test::UiFixture fixture;
};

// At 1366 × 768 the page opens on the three groups a user starts from, whole: the size
// cards, the recent projects (or what to do while there are none) and the first row of
// templates with their filters; no figure of the history is among them.
void expect_first_screen(HomeWindow& window, bool history) {
  window.resize(1366, 768);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  const QWidget* viewport = window.page()->viewport();
  // isVisible() stays true for a widget that is scrolled out of view, so its rectangle is also
  // mapped into the viewport and must lie wholly inside. A widget cut off at the edge counts as
  // not on the first screen.
  const auto on_first_screen = [viewport](const QWidget* widget) {
    const QRect rect(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
    return widget->isVisible() && viewport->rect().contains(rect);
  };

  const CreateDesignSection& create = *window.create_section();
  ASSERT_GE(create.sizes()->shown_cards().size(), 6);
  for (QWidget* card : create.sizes()->shown_cards()) EXPECT_TRUE(on_first_screen(card));
  EXPECT_TRUE(on_first_screen(create.custom_size_card()));

  const RecentProjectsSection& recent = *window.recent_section();
  if (history) {
    EXPECT_TRUE(on_first_screen(recent.list()));
    // A list item is not a widget and cannot go through the check above. The list is checked
    // against the page, and its first item against the list's own viewport.
    const QRect first = recent.list()->visualItemRect(recent.list()->item(0));
    EXPECT_TRUE(recent.list()->viewport()->rect().contains(first));
  } else {
    EXPECT_TRUE(on_first_screen(recent.empty_label()));
  }

  const TemplatesSection& templates = *window.templates_section();
  EXPECT_TRUE(on_first_screen(templates.browse_all_button()));
  EXPECT_TRUE(on_first_screen(templates.search_field()->parentWidget()));
  if (history) {
    const QList<QWidget*> shown = templates.grid()->shown_cards();
    // The loop below indexes one full row of cards, so there must be at least as many cards as
    // columns.
    ASSERT_GE(shown.size(), templates.grid()->columns());
    for (int i = 0; i < templates.grid()->columns(); ++i) EXPECT_TRUE(on_first_screen(shown[i])) << i;
  } else {
    EXPECT_TRUE(on_first_screen(templates.empty_label()));
  }
  EXPECT_FALSE(on_first_screen(window.insights()->performance_summary()));
}

TEST_F(HomeStartPage, TheFirstScreenOfAFreshStart) {
  HomeWindow window(fixture.container());
  expect_first_screen(window, false);
}

TEST_F(HomeStartPage, TheFirstScreenWithHistory) {
  add_history();
  HomeWindow window(fixture.container());
  // The first-screen check reads item 0 of this list, so the history has to have arrived first.
  ASSERT_EQ(window.recent_list()->count(), 6);
  expect_first_screen(window, true);
}

TEST_F(HomeStartPage, SizeCardsCreateAProjectOfThatSize) {
  HomeWindow window(fixture.container());
  show_at(window, {1366, 768});
  CardGrid& sizes = *window.create_section()->sizes();
  // The label is the name and the size on two lines, with a real multiplication sign, so it has to
  // be decoded as UTF-8.
  find_button(*window.create_section(), QString::fromUtf8("Business Card\n321\u00D7208"))->click();

  // A size further along the strip is reached with the arrow.
  const QString banner = QString::fromUtf8("LinkedIn Banner\n1584\u00D7396");
  QWidget* later = find_button(sizes, banner);
  ASSERT_NE(later, nullptr);
  EXPECT_FALSE(later->isVisible());
  // Takes the last tool button of the section as the forward arrow, which depends on the order the
  // buttons are created in. The loop also stops once the arrow is disabled, and the assertion
  // after it then reports that the card cannot be reached.
  QToolButton* forward = window.create_section()->findChildren<QToolButton*>().last();
  while (!later->isVisible() && forward->isEnabled()) forward->click();
  ASSERT_TRUE(later->isVisible());
  static_cast<QPushButton*>(later)->click();

  // "Custom size" asks, here for a print size in millimetres.
  fixture.interaction.dialog_answers.push_back([](QDialog& dialog) {
    auto& form = static_cast<NewProjectDialog&>(dialog);
    EXPECT_TRUE(form.choose_size("A5 Flyer"));
    EXPECT_EQ(form.unit(), LengthUnit::Mm);
    EXPECT_EQ(form.name_field()->text(), "A5 Flyer");
    return int(QDialog::Accepted);
  });
  window.create_section()->custom_size_card()->click();

  const QList<EditorWindow*> editors = window.editor_windows();
  ASSERT_EQ(editors.size(), 3);
  // A5 is 148 × 210 mm; at 96 pixels per inch that is 559.4 × 793.7, rounded to 559 × 794.
  const struct {
    QString name;
    QSize size;
  } expected[] = {{"Business Card", {321, 208}}, {"LinkedIn Banner", {1584, 396}}, {"A5 Flyer", {559, 794}}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(editors[i]->project().name, expected[i].name);
    EXPECT_EQ(QSize(editors[i]->project().canvas().width, editors[i]->project().canvas().height), expected[i].size);
    // A new project has no folder until it is saved.
    EXPECT_TRUE(editors[i]->project_dir().isEmpty());
  }
}

TEST_F(HomeStartPage, EmptyStatesSayWhatToDoNext) {
  {
    // This window lives in a block of its own, so it is gone before the library is filled and the
    // second one is built.
    HomeWindow window(fixture.container());
    const RecentProjectsSection& recent = *window.recent_section();
    // The window is not shown in this test, so isVisible() would be false throughout. isHidden()
    // reports whether the section itself has hidden the widget.
    EXPECT_TRUE(recent.list()->isHidden());
    EXPECT_FALSE(recent.empty_label()->isHidden());
    EXPECT_EQ(recent.empty_label()->text(), "Your designs appear here. Start with a size above or a template below.");
    EXPECT_EQ(window.templates_section()->empty_label()->text(),
              "Templates appear here once the template library is installed.");
    EXPECT_TRUE(find_button(*window.templates_section(), "Clear filters")->isHidden());
    InsightsSection& insights = *window.insights();
    EXPECT_EQ(insights.empty_label()->text(), "Export a design to see what works");
    EXPECT_FALSE(insights.empty_label()->isHidden());
    EXPECT_TRUE(insights.findChild<QWidget*>("insightsFigures")->isHidden());
  }

  add_library();
  // One start with no export is enough to replace the insights' empty state.
  fixture.container().campaign_state_service->record_template_start("a_post", "Flash Sale");
  HomeWindow window(fixture.container());
  EXPECT_TRUE(window.insights()->empty_label()->isHidden()) << "a start is history";
  TemplatesSection& templates = *window.templates_section();
  templates.search_field()->setText("no template is called this");
  EXPECT_TRUE(templates.grid()->isHidden());
  EXPECT_EQ(templates.empty_label()->text(), "No templates match these filters.");
  find_button(templates, "Clear filters")->click();
  // Flushes replaced cards that are waiting for deletion before the grid is counted.
  settle();
  EXPECT_EQ(templates.search_field()->text(), "");
  // cards() counts what the filters let through, including cards beyond the rows on show.
  EXPECT_EQ(templates.grid()->cards().size(), 8);
}

TEST_F(HomeStartPage, RecentCardsShowTheSizeAndWhenTheyWereSaved) {
  // Two hours and one minute, a little past the hour mark, so the age reads "2 hours ago" without
  // sitting on the boundary.
  add_saved_project("Open House", 1080, 1920, 2 * 3600 + 60);
  const QString broken = QDir(fixture.paths().projects_dir).filePath("Broken.maquetra");
  // The damaged project is written by hand, because saving through the service would produce a
  // valid file. It is added to the recent list after the good one and therefore comes first, in
  // row 0.
  test::write_all(broken + "/project.json", "{ damaged");
  fixture.container().recent_store->add("Broken", broken);
  HomeWindow window(fixture.container());
  const QListWidget& list = *window.recent_list();
  ASSERT_EQ(list.count(), 2);
  // The pictures are drawn once control is back in the event loop.
  EXPECT_TRUE(list.item(1)->data(RecentProjectsList::kPictureRole).toString().isEmpty());
  // Several turns of the event loop give the queued drawing time to finish.
  for (int turn = 0; turn < 4; ++turn) QCoreApplication::processEvents();
  const QListWidgetItem& broken_item = *list.item(0);
  const QListWidgetItem& saved = *list.item(1);
  EXPECT_EQ(saved.text(), "Open House - " + QDir(fixture.paths().projects_dir).filePath("Open House.maquetra"));
  EXPECT_EQ(saved.data(RecentProjectsList::kSizeRole).toSize(), QSize(1080, 1920));
  EXPECT_EQ(saved.data(RecentProjectsList::kSavedRole).toString(), "2 hours ago");
  const QImage picture(saved.data(RecentProjectsList::kPictureRole).toString());
  ASSERT_FALSE(picture.isNull());
  // The tolerance allows for rounding to whole pixels: 50 × 90 gives 0.556 where the page has
  // 0.5625.
  EXPECT_NEAR(double(picture.width()) / picture.height(), 1080.0 / 1920.0, 0.01) << "the page's shape";
  // A project that cannot be read keeps its entry in the list, but without a size or a picture.
  EXPECT_TRUE(broken_item.data(RecentProjectsList::kSizeRole).toSize().isEmpty());
  EXPECT_TRUE(broken_item.data(RecentProjectsList::kPictureRole).toString().isEmpty());
}

// Three windows in turn stand for three sessions: the first stores "open", the second finds it and
// stores "folded", and the third finds that.
TEST_F(HomeStartPage, InsightsStayFoldedOrOpenAsTheUserLeftThem) {
  {
    HomeWindow window(fixture.container());
    CollapsibleSection& section = *window.insights()->section();
    EXPECT_FALSE(section.is_expanded()) << "folded on a first start";
    // Building the window must not store anything by itself; the preference appears when the
    // section is toggled.
    EXPECT_TRUE(preference("home_insights_expanded").is_null());
    section.set_expanded(true);
    EXPECT_EQ(preference("home_insights_expanded"), Json(true));
  }
  {
    HomeWindow window(fixture.container());
    EXPECT_TRUE(window.insights()->section()->is_expanded());
    window.insights()->section()->set_expanded(false);
  }
  HomeWindow window(fixture.container());
  EXPECT_FALSE(window.insights()->section()->is_expanded());
}

TEST_F(HomeStartPage, GetStartedHidesOnceDoneOrDismissedAndComesBackFromTheSidebar) {
  {
    HomeWindow window(fixture.container());
    GetStartedCard& card = *window.get_started_card();
    EXPECT_FALSE(card.isHidden());
    ASSERT_EQ(card.step_labels().size(), 4);
    EXPECT_EQ(card.step_labels()[0]->text(), "1  Brand ready");
    card.dismiss_button()->click();
    EXPECT_TRUE(card.isHidden());
  }
  {
    HomeWindow window(fixture.container());
    EXPECT_TRUE(window.get_started_card()->isHidden()) << "a dismissal is remembered";
    // The sidebar entry brings the card back in spite of the stored dismissal.
    window.sidebar()->entry("Get started")->click();
    EXPECT_FALSE(window.get_started_card()->isHidden());
  }

  // Every milestone reached: the card steps aside by itself.
  BrandProfile brand = SAMPLE_BRAND_PROFILES[0];
  brand.logo_path = "/logo.png";
  fixture.container().brand_profile_service->save_profile(brand);
  CampaignStateService& state = *fixture.container().campaign_state_service;
  state.record_template_start("a_post", "Flash Sale");
  state.record_export("a_post", "Sale", {"/x/post.png", "/x/story.png"});
  HomeWindow window(fixture.container());
  GetStartedCard& card = *window.get_started_card();
  EXPECT_TRUE(card.isHidden());
  for (QLabel* step : card.step_labels()) EXPECT_TRUE(step->text().startsWith(QString::fromUtf8("\u2713"))) << step->text().toStdString();
  // Completion hides the card by default, but asking for it from the sidebar still shows it.
  window.sidebar()->entry("Get started")->click();
  EXPECT_FALSE(card.isHidden());
}

TEST_F(HomeStartPage, KeyboardCreatesOpensAndOpensTheSelectedProject) {
  const QString folder = add_saved_project("Menu", 800, 600, 10);
  HomeWindow window(fixture.container());
  window.show();
  window.activateWindow();
  // The key presses are meant for the active window, so the test waits until activation has really
  // happened.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  QString asked;
  // The reply notes the title and rejects, so the shortcut is proved without creating a project
  // that would upset the editor counts below.
  fixture.interaction.dialog_answers.push_back([&](QDialog& dialog) {
    asked = dialog.windowTitle();
    return int(QDialog::Rejected);
  });
  QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(asked, "New Project");

  // The user picks project.json, but the editor's project folder is the one that contains it.
  fixture.interaction.file_answers = {folder + "/project.json"};
  QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(window.editor_windows().size(), 1);
  EXPECT_EQ(window.editor_windows().first()->project_dir(), folder);
  // Not a project file: the expected outcome is a message titled "Open" and no second editor.
  fixture.interaction.file_answers = {folder + "/notes.txt"};
  QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(fixture.interaction.last_message().title, "Open");
  EXPECT_EQ(window.editor_windows().size(), 1);

  // Opening the editor may have moved activation there, so the home window is made active again
  // before the list gets its key press.
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QListWidget& list = *window.recent_list();
  list.setCurrentRow(0);
  list.setFocus();
  QTest::keyClick(&list, Qt::Key_Return);
  ASSERT_EQ(window.editor_windows().size(), 1) << "the project's open editor comes to the front";
  EXPECT_EQ(window.editor_windows().last()->project().name, "Menu");
}

TEST_F(HomeStartPage, TemplateCardsFollowTheFiltersOpenAndBrowseAllKeepsThem) {
  add_library();
  HomeWindow window(fixture.container());
  show_at(window, {1366, 768});
  TemplatesSection& templates = *window.templates_section();
  EXPECT_EQ(templates.grid()->cards().size(), 8);
  // The grid shows two rows; the rest is behind "Browse all templates".
  EXPECT_EQ(templates.grid()->shown_cards().size(), std::min(8, 2 * templates.grid()->columns()));

  QComboBox& business = *templates.business_type_filter();
  EXPECT_EQ(business.itemText(business.findData("food")), "Food");
  business.setCurrentIndex(business.findData("food"));
  // Clears away the cards of the earlier filter before the titles are read and the first card is
  // clicked.
  settle();
  EXPECT_EQ(card_titles(*templates.grid()), (QStringList{"Cafe Menu", "Grand Opening Flyer"}));

  static_cast<QPushButton*>(templates.grid()->cards().first())->click();
  ASSERT_EQ(window.editor_windows().size(), 1);
  EXPECT_EQ(window.editor_windows().first()->project().name, "Cafe Menu");
  EXPECT_TRUE(window.editor_windows().first()->project_dir().isEmpty());
  EXPECT_TRUE(fixture.container().campaign_state_service->load_onboarding().template_usage.isEmpty())
      << "a plain start, as New from Template";

  QString business_in_browser;
  fixture.interaction.dialog_answers.push_back([&](QDialog& dialog) {
    auto& browser = static_cast<TemplateBrowserDialog&>(dialog);
    business_in_browser = browser.business_type_filter()->currentText();
    EXPECT_EQ(browser.grid()->count(), 2);
    // Row 1 of the filtered browser is Grand Opening Flyer, the second of the two food templates.
    browser.grid()->setCurrentRow(1);
    find_button(browser, "Use Template")->click();
    // Passes on the result that the "Use Template" click gave the dialog, so acceptance comes from
    // the browser itself and not from the test.
    return browser.result();
  });
  templates.browse_all_button()->click();
  // The browser lists the stored value "food", whereas the start page's filter shows it as "Food".
  EXPECT_EQ(business_in_browser, "food");
  ASSERT_EQ(window.editor_windows().size(), 2);
  EXPECT_EQ(window.editor_windows().last()->project().name, "Grand Opening Flyer");
}

TEST_F(HomeStartPage, TheBrandCardShowsTheKitAndEditsIt) {
  {
    HomeWindow window(fixture.container());
    EXPECT_EQ(window.brand_card()->name_label()->text(), "Your business");
    EXPECT_EQ(window.brand_card()->score_label()->text(), "Brand completeness: 25%");
  }
  BrandProfile brand = SAMPLE_BRAND_PROFILES[1];
  fixture.container().brand_profile_service->save_profile(brand);
  HomeWindow window(fixture.container());
  BrandKitCard& card = *window.brand_card();
  EXPECT_EQ(card.name_label()->text(), brand.business_name);
  // The expected score is asked of the service, so the test does not depend on how the sample
  // profile is rated.
  const int score = fixture.container().brand_profile_service->completeness_score();
  EXPECT_EQ(card.score_label()->text(), QString("Brand completeness: %1%").arg(score));
  ASSERT_EQ(card.swatches().size(), 3);
  // The swatches have a fixed order, with the primary colour first and the accent last.
  EXPECT_EQ(card.swatches()[0]->toolTip(), "Primary " + brand.primary_color);
  EXPECT_EQ(card.swatches()[2]->toolTip(), "Accent " + brand.accent_color);
  EXPECT_TRUE(card.toolTip().startsWith("Brand: " + brand.business_name + " |"));

  // Changes the name alone; the card must show it as soon as the click returns, in the same
  // window.
  fixture.interaction.dialog_answers.push_back([](QDialog& dialog) {
    dialog.findChild<QLineEdit*>("businessNameEdit")->setText("Forge & Co");
    return int(QDialog::Accepted);
  });
  card.edit_button()->click();
  EXPECT_EQ(card.name_label()->text(), "Forge & Co");
}

}  // namespace
}  // namespace maquetra
