/*
 * Drives the home window through its own buttons, lists and cards, and compares what it shows,
 * stores and opens with what the test prepared. A test first plants templates, projects or export
 * history through the fixture's container and folders, then builds the window, which reads them
 * during construction. Message boxes, dialogs, file questions and folder openings end up in the
 * fixture's interaction object: answers are queued there before the click, and what was shown or
 * opened is read back afterwards. Tiles and editors that get replaced or closed are deleted later
 * by the event loop, so tests flush those deletions before they search for widgets again.
 */
#include "ui/home/home_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <sys/stat.h>

#include "config/app_paths.h"
#include "config/catalogues.h"
#include "services/ai_service.h"
#include "services/design_sizes.h"
#include "storage/state_file.h"
#include "ui/dialogs/new_project_dialog.h"
#include "ui/dialogs/template_browser_dialog.h"
#include "ui/editor/editor_template_controller.h"
#include "ui/editor/editor_window.h"
#include "ui/home/home_create_section.h"
#include "ui/home/home_export_section.h"
#include "ui/home/home_get_started_card.h"
#include "ui/home/home_recommendation_sections.h"
#include "ui/home/home_sidebar.h"
#include "ui/home/home_templates_section.h"
#include "ui/panels/template_panel.h"
#include "ui/widgets/card_grid.h"
#include "ui/widgets/design_card.h"
#include "ui_test_support.h"

namespace maquetra {
namespace {

using test::find_button;
using test::item_texts;

// Base of the tests that start with the welcome note already seen. GoogleTest builds a new object
// for each test, so no test sees the projects, history or messages of another.
class HomeWindowTest : public ::testing::Test {
 protected:
  HomeWindowTest() {
    // Every test but the first-run one starts after the welcome note was seen.
    fixture.skip_welcome_note();
  }

  // Only composes a path. The folder is not created here, so outputs named through output() are
  // missing files unless a test writes them, and several tests rely on that.
  QString exports_dir() const { return QDir(fixture.paths().projects_dir).filePath("Menu.maquetra/exports"); }
  QString output(const QString& name) const { return QDir(exports_dir()).filePath(name); }
  // Flushes the deferred deletion of replaced tiles.
  static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // Finds a button by its object name anywhere below the card. The result is null when there is
  // none, and the callers here use it without a check, so a renamed object name shows up as a
  // crash and not as a failed expectation.
  static QPushButton* card_button(QWidget* card, const char* object_name) {
    return card->findChild<QPushButton*>(QString::fromLatin1(object_name));
  }
  // Reads the preview captions in the order of the row, so comparing the list checks the order and
  // the number of the cards as well as their texts.
  QStringList card_labels(const HomeWindow& window) const {
    QStringList labels;
    for (QWidget* card : window.export_section().card_row().tiles()) {
      labels << card_button(card, "exportPreviewButton")->text();
    }
    return labels;
  }

  // Being a member, it is complete before the constructor body above runs, which is why the note
  // can be skipped there.
  test::UiFixture fixture;
};

// A plain TEST with its own fixture, because HomeWindowTest marks the note as seen before the test
// body starts.
TEST(HomeWindowFirstRun, ShowsTheWelcomeNoteOnceDuringConstruction) {
  test::UiFixture fixture;
  {
    HomeWindow window(fixture.container());
    // The note is shown inside construction, hence before the window is shown.
    EXPECT_FALSE(window.isVisible());
    // An assertion that ends the test, since first() on an empty list is not allowed.
    ASSERT_EQ(fixture.interaction.messages.size(), 1);
    const test::ShownMessage note = fixture.interaction.messages.first();
    EXPECT_EQ(note.kind, "inform");
    EXPECT_EQ(note.title, "Welcome to Maquetra");
    const QStringList lines = note.text.split('\n');
    // The first seven lines are fixed: two captions each followed by a folder and a blank line,
    // then the heading of the steps. The steps themselves are not compared.
    EXPECT_EQ(lines.mid(0, 7),
              (QStringList{"Projects are saved in:", fixture.paths().projects_dir, "",
                           "AI models are stored in:", fixture.paths().models_dir, "", "Best first step:"}));
    // The AI tools' part follows what is installed.
    const QStringList tools = first_run_tool_lines(fixture.container().ai_service->feature_rows());
    EXPECT_EQ(lines.mid(lines.size() - tools.size()), tools);
    EXPECT_EQ(lines[lines.size() - tools.size() - 1], "");
  }
  // A missing key reads as false, so this fails cleanly if the flag was never written to the
  // settings.
  EXPECT_EQ(fixture.container().settings_store->load().value("first_run_note_seen", false), true);
  HomeWindow second(fixture.container());
  // Still the one message from the first window: the second window read the stored flag and stayed
  // quiet.
  EXPECT_EQ(fixture.interaction.messages.size(), 1);
}

// A file where the recovery folder belongs, a FIFO as the settings file and a device as
// the recent list: the home window still opens, after one box that says what was wrong
// and what was set aside.
TEST(HomeWindowStart, BadDataEntriesGiveAMessageAndAWorkingStart) {
  // The results of both calls are dropped on purpose: problems reported before this test would
  // otherwise add to the box, which must have exactly three parts.
  take_folder_problems();
  take_state_file_notices();
  QString data;
  // The entries have to be in place before the container first touches its data folder, hence the
  // callback. It fills data by reference, so data is declared ahead of the fixture. A failing
  // ASSERT inside leaves only the lambda, not the test.
  test::UiFixture fixture([&](const QString& user_root) {
    data = user_root + "/data";
    QDir().mkpath(data);
    test::write_all(data + "/recovery", "not a folder");
    // Opening a FIFO for reading normally blocks until a writer appears, so a start that simply
    // opened this settings file would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(data + "/settings.json").constData(), 0600), 0);
    // /dev/zero never reaches an end, so reading the recent list to its end would never finish.
    ASSERT_TRUE(QFile::link("/dev/zero", data + "/recent_projects.json"));
  });
  HomeWindow window(fixture.container());
  // At least one and not exactly one, because the welcome note comes after the box under test.
  ASSERT_GE(fixture.interaction.messages.size(), 1);
  const test::ShownMessage box = fixture.interaction.messages.front();
  EXPECT_EQ(box.kind, "warn");
  EXPECT_EQ(box.title, "Start-Up Problems");
  // Blank lines separate the reports: one for the folder and one for each of the two state files.
  const QStringList parts = box.text.split("\n\n");
  ASSERT_EQ(parts.size(), 3) << box.text.toStdString();
  EXPECT_EQ(parts[0], "Could not create the folder " + data + "/recovery: " + data +
                          "/recovery is in the way and is not a folder.");
  // Each notice is looked up by its path, so the order of the two does not matter. value(0) gives
  // an empty string when nothing matches, which fails the check below instead of reading past the
  // end.
  for (const QString& name : {QStringLiteral("settings.json"), QStringLiteral("recent_projects.json")}) {
    const QString notice = parts.filter(data + "/" + name + ": it is not a regular file").value(0);
    EXPECT_TRUE(notice.contains("It was moved aside as " + name + ".damaged-")) << box.text.toStdString();
  }
  // The welcome note follows: the settings read as new.
  EXPECT_EQ(fixture.interaction.last_message().title, "Welcome to Maquetra");
  EXPECT_TRUE(window.recent_list()->count() == 0);
  // QDir::System is needed because FIFOs and devices are not listed as ordinary files. Two
  // entries, not three: the file in the way of the recovery folder is reported but keeps its name.
  EXPECT_EQ(QDir(data).entryList({"*.damaged-*"}, QDir::System | QDir::Files).size(), 2);
}

// One bad manifest must not cost the user the rest of the library: the readable template still
// gets its tile, and the bad one is named by its path in the section, without a message box.
TEST_F(HomeWindowTest, AnUnreadableTemplateIsNamedInTheTemplateSection) {
  fixture.add_template("flyer", {{"name", "Flyer"}, {"brand_friendly", true}}, false, {"Brand Name"});
  fixture.add_template("menu", {{"name", "Menu"}});
  const QString manifest = QDir(fixture.paths().templates_dir).filePath("menu/manifest.json");
  // The length is given because the data holds a zero byte; without it the array would end after
  // two bytes. Four escaped bytes and the seven characters of " random" make 11.
  test::write_all(manifest, QByteArray("\xd3\x1f\x00\x8b random", 11));
  HomeWindow window(fixture.container());
  EXPECT_TRUE(fixture.interaction.messages.isEmpty());
  EXPECT_EQ(window.brand_ready_quick_picks().tiles().tiles().size(), 1);
  const QLabel* warning = window.templates_section()->library_warning();
  // The window is never shown here, so isVisible() would be false for any label. isHidden() tells
  // whether the label itself is hidden.
  EXPECT_FALSE(warning->isHidden());
  EXPECT_TRUE(warning->text().startsWith("1 template could not be read and is left out of the library:\n" +
                                         manifest + ": Invalid JSON"))
      << warning->text().toStdString();
}

TEST_F(HomeWindowTest, FrameCommandsAndSizeCards) {
  HomeWindow window(fixture.container());
  EXPECT_EQ(window.windowTitle(), "Maquetra");
  EXPECT_EQ(window.size(), QSize(1100, 700));
  EXPECT_TRUE(fixture.interaction.messages.isEmpty());

  // Every command of the old action bar is still one click away: the guided starts on
  // the "Get started" card, the others in the sidebar.
  for (const char* caption : {"Quick Start Brand Project", "Re-Run Last Campaign", "Continue Guided Project"}) {
    // The search starts at the card and not at the window, so a button with the same caption
    // elsewhere does not count.
    EXPECT_NE(find_button(*window.get_started_card(), caption), nullptr) << caption;
  }
  for (const char* caption :
       {"Open Latest Export Folder", "New Project", "New from Template", "Browse Templates", "Brand Profile",
        "Campaign Packs", "Publish History", "Creator Studio", "AI Status", "Model Manager", "Open Projects Folder",
        "First-Project Checklist", "Language", "About Maquetra"}) {
    EXPECT_NE(window.sidebar()->entry(caption), nullptr) << caption;
  }

  // One size card per named size, the most asked-for first, captioned as the quick formats.
  QStringList captions;
  // The cast is unchecked: cards() hands out plain widgets, and this holds as long as the size
  // cards are push buttons.
  for (QWidget* card : window.create_section()->sizes()->cards()) captions << static_cast<QPushButton*>(card)->text();
  QStringList expected;
  for (const CanvasSize& size : start_page_sizes()) expected << size_caption(size.name, size.width, size.height);
  EXPECT_EQ(captions, expected);
  // Guards the ordering function: a preset it dropped or listed twice would change both lists
  // above alike and go unnoticed there.
  EXPECT_EQ(captions.size(), DEFAULT_CANVAS_PRESETS.size());
  EXPECT_EQ(captions.first(), QString::fromUtf8("Instagram Post\n1080\u00D71080"));
  EXPECT_EQ(window.create_section()->custom_size_card()->text(), "Custom size");
}

// With no history the counts are still written out as zeros, while the card and folder rows
// explain themselves through their empty labels.
TEST_F(HomeWindowTest, EmptyHistoryShowsTheEmptyStates) {
  HomeWindow window(fixture.container());
  const RecentExportsSection& section = window.export_section();
  EXPECT_EQ(section.dashboard_label()->text(),
            "Export dashboard: 0 files | PNG 0 | JPG 0 | PDF 0 | latest previews 0");
  EXPECT_EQ(section.card_row().empty_label()->text(),
            "Recent exported files with previews will appear here after the first export.");
  EXPECT_EQ(section.folder_row().empty_label()->text(),
            "Your recent export folders will show up here after the first export.");
}

TEST_F(HomeWindowTest, OneRunOfThreePngsGivesThreeCardsOneFolderAndTheDashboardLine) {
  // None of these files exists on disk; cards, folder tile and counts come from the history alone.
  // The upper-case suffix of banner.PNG has to count as PNG too.
  fixture.container().campaign_state_service->record_export(
      "menu", "Menu", {output("post.png"), output("story.png"), output("banner.PNG")});
  HomeWindow window(fixture.container());
  const RecentExportsSection& section = window.export_section();

  EXPECT_EQ(card_labels(window), (QStringList{"banner\nPNG", "story\nPNG", "post\nPNG"}));
  EXPECT_EQ(section.card_row().empty_label()->text(), "");
  const QList<QWidget*> folders = section.folder_row().tiles();
  ASSERT_EQ(folders.size(), 1);
  // Outputs in the same folder share one tile, and its number counts files, not runs: one run with
  // three outputs gives 3.
  EXPECT_EQ(static_cast<QPushButton*>(folders[0])->text(), "exports\n3 exports");
  EXPECT_EQ(folders[0]->toolTip(), exports_dir());
  EXPECT_EQ(section.dashboard_label()->text(),
            "Export dashboard: 3 files | PNG 3 | JPG 0 | PDF 0 | latest previews 3");

  // A missing output opens its folder; the folder tile opens the folder.
  card_button(section.card_row().tiles()[0], "openFileButton")->click();
  static_cast<QPushButton*>(folders[0])->click();
  // The same folder twice, once for each click: the card falls back to the folder of its missing
  // file, and the tile opens it directly.
  EXPECT_EQ(fixture.interaction.opened_folders, (QStringList{exports_dir(), exports_dir()}));
}

// Five outputs from two runs, so the limit of four cards drops one.jpg, the first output of the
// older run.
TEST_F(HomeWindowTest, OutputsOfSeveralRunsCountBySuffix) {
  CampaignStateService& state = *fixture.container().campaign_state_service;
  const QString other = QDir(fixture.paths().projects_dir).filePath("Other");
  state.record_export("a", "A", {output("one.jpg"), output("two.pdf")});
  state.record_export("b", "B", {other + "/three.jpeg", other + "/four.png", other + "/notes"});
  // Now the file exists but cannot be decoded as a picture. It must still get a card and open as a
  // file.
  test::write_all(other + "/four.png", "not a picture");
  HomeWindow window(fixture.container());
  const RecentExportsSection& section = window.export_section();
  // Newest run first, its last output first; four cards at most.
  EXPECT_EQ(card_labels(window), (QStringList{"notes\nFILE", "four\nPNG", "three\nJPEG", "two\nPDF"}));
  // The total is the sum of the three kinds, 1 + 1 + 1, and not the five recorded outputs. The
  // output without a suffix belongs to none of them, yet it takes up one of the four previews.
  EXPECT_EQ(section.dashboard_label()->text(),
            "Export dashboard: 3 files | PNG 1 | JPG 1 | PDF 1 | latest previews 4");
  QStringList folders;
  for (QWidget* tile : section.folder_row().tiles()) folders << static_cast<QPushButton*>(tile)->text();
  // The folder tiles are not cut to the shown cards: 3 and 2 add up to all five outputs, with the
  // folder of the newer run first.
  EXPECT_EQ(folders, (QStringList{"Other\n3 exports", "exports\n2 exports"}));
  // An existing file opens itself.
  card_button(section.card_row().tiles()[1], "openFileButton")->click();
  // Opened files are recorded in the same list as opened folders.
  EXPECT_EQ(fixture.interaction.opened_folders, QStringList{other + "/four.png"});
}

TEST_F(HomeWindowTest, PinsComeFirstAndMoveWithTheArrows) {
  CampaignStateService& state = *fixture.container().campaign_state_service;
  state.record_export("menu", "Menu", {output("a.png"), output("b.png"), output("c.png")});
  state.toggle_pinned_export_output(output("a.png"));
  state.toggle_pinned_export_output(output("b.png"));  // the newest pin goes first
  HomeWindow window(fixture.container());

  // Pinned outputs lead in pin order, b before a. The unpinned c follows, although as the last
  // output of the run it would otherwise come first.
  EXPECT_EQ(card_labels(window), (QStringList{"b\nPNG", "a\nPNG", "c\nPNG"}));
  QList<QWidget*> cards = window.export_section().card_row().tiles();
  struct Expected {
    QString pin_text;
    bool left;
    bool right;
  };
  // Moves stay within the pinned group. The first pin cannot go left, the last pin cannot go right
  // past the unpinned card, and the unpinned card cannot move at all.
  const QList<Expected> expected = {{"Unpin", false, true}, {"Unpin", true, false}, {"Pin", false, false}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(card_button(cards[i], "pinExportButton")->text(), expected[i].pin_text) << i;
    EXPECT_EQ(card_button(cards[i], "movePinnedLeftButton")->isEnabled(), expected[i].left) << i;
    EXPECT_EQ(card_button(cards[i], "movePinnedRightButton")->isEnabled(), expected[i].right) << i;
  }

  card_button(cards[0], "movePinnedRightButton")->click();
  settle();
  EXPECT_EQ(card_labels(window), (QStringList{"a\nPNG", "b\nPNG", "c\nPNG"}));
  // The click replaced the tiles and settle() deleted the old ones, so the pointers fetched
  // earlier are dangling and have to be read again.
  cards = window.export_section().card_row().tiles();
  card_button(cards[2], "pinExportButton")->click();
  settle();
  // The stored order is checked besides the cards. A new pin goes to the front, so c lands before
  // a and b, and the earlier move of a before b is kept.
  EXPECT_EQ(state.load_onboarding().pinned_export_outputs,
            (QStringList{output("c.png"), output("a.png"), output("b.png")}));
  EXPECT_EQ(card_labels(window), (QStringList{"c\nPNG", "a\nPNG", "b\nPNG"}));
}

TEST_F(HomeWindowTest, RecentProjectsListExistingFoldersAndReportADamagedOne) {
  ProjectService& projects = *fixture.container().project_service;
  ProjectModel good = projects.new_project("Good", 100, 100);
  const QString good_dir = QDir(fixture.paths().projects_dir).filePath("Good.maquetra");
  // Saving is what puts this project on the recent list; nothing else in the test adds it.
  projects.save_project(good, good_dir);
  const QString broken_dir = QDir(fixture.paths().projects_dir).filePath("Broken.maquetra");
  test::write_all(broken_dir + "/project.json", "{ damaged");
  RecentProjectsStore& recent = *fixture.container().recent_store;
  // The empty name is shown as "Untitled". Added after Good was saved, this entry comes first in
  // the list.
  recent.add("", broken_dir);
  // This folder is never created, so its entry gets no row.
  recent.add("Gone", QDir(fixture.paths().projects_dir).filePath("Gone.maquetra"));

  HomeWindow window(fixture.container());
  EXPECT_EQ(item_texts(*window.recent_list()),
            (QStringList{"Untitled - " + broken_dir, "Good - " + good_dir}));

  // Taken after the window was built, so that the comparison below sees only what the failed
  // opening does to the stored list.
  const auto before = recent.load();
  QListWidget& list = *window.recent_list();
  // Emits the list's own signal in place of a double click or the Enter key, so the window need
  // not be shown.
  emit list.itemActivated(list.item(0));
  ASSERT_EQ(fixture.interaction.messages.size(), 1);
  EXPECT_EQ(fixture.interaction.last_message().kind, "critical");
  EXPECT_EQ(fixture.interaction.last_message().title, "Open Failed");
  EXPECT_TRUE(fixture.interaction.last_message().text.startsWith("Could not open " + broken_dir + ": Invalid JSON"))
      << fixture.interaction.last_message().text.toStdString();
  // A damaged project stays listed, in the store and in the window, so a failed opening does not
  // make the user lose track of its folder.
  EXPECT_EQ(recent.load(), before);
  EXPECT_EQ(list.count(), 2);
}

TEST_F(HomeWindowTest, LatestExportAndProjectsFolders) {
  HomeWindow window(fixture.container());
  find_button(window, "Open Latest Export Folder")->click();
  EXPECT_EQ(fixture.interaction.last_message().title, "Open Latest Export Folder");
  EXPECT_EQ(fixture.interaction.last_message().text, "No exports are available yet.");
  EXPECT_TRUE(fixture.interaction.opened_folders.isEmpty());

  // Recorded after the window was built, so the button has to find a run that was not there at
  // construction. The outputs lie in two folders, and the one of the first output is opened.
  fixture.container().campaign_state_service->record_export("menu", "Menu",
                                                            {output("a.png"), "/elsewhere/b.png"});
  find_button(window, "Open Latest Export Folder")->click();
  find_button(window, "Open Projects Folder")->click();
  EXPECT_EQ(fixture.interaction.opened_folders, (QStringList{exports_dir(), fixture.paths().projects_dir}));
}

TEST_F(HomeWindowTest, AiStatusListsTheFoldersAndEveryFeature) {
  HomeWindow window(fixture.container());
  find_button(window, "AI Status")->click();
  const test::ShownMessage box = fixture.interaction.last_message();
  EXPECT_EQ(box.title, "AI Status");
  QStringList expected{"Projects folder: " + fixture.paths().projects_dir,
                       "Models folder: " + fixture.paths().models_dir, ""};
  // Each feature takes two lines, its state with its name and then the indented detail. The box is
  // split at line breaks, so a detail that contained one would break the comparison.
  for (const AIFeatureRow& row : fixture.container().ai_service->feature_rows()) {
    expected << feature_state(row) + ": " + row.feature << "  " + row.detail;
  }
  EXPECT_EQ(box.text.split('\n'), expected);
  // The list above is built with the same functions the window can use, so two texts are also
  // checked literally.
  EXPECT_TRUE(box.text.contains("Ready: Upscale 2x"));
  EXPECT_TRUE(box.text.contains("Not included: Generate Image\n  " + generation_backend_missing()));
}

TEST_F(HomeWindowTest, ADamagedTemplateDesignIsReportedAsTemplateOpenFailed) {
  fixture.add_template("menu", {{"name", "Menu"}});
  // Valid JSON of the wrong shape: pages is a number. The manifest is intact, so the browser still
  // offers the template and the failure comes only when the design is loaded.
  test::write_all(QDir(fixture.paths().templates_dir).filePath("menu/project.json"), "{\"pages\": 3}");
  // The queued function gets the dialog the window wanted to run, works its widgets and returns
  // the result code the window then sees.
  fixture.interaction.dialog_answers.push_back([](QDialog& dialog) {
    auto& browser = static_cast<TemplateBrowserDialog&>(dialog);
    EXPECT_EQ(browser.windowTitle(), "Template Browser");
    find_button(browser, "Use Template")->click();
    return browser.result();
  });
  HomeWindow window(fixture.container());
  find_button(window, "New from Template")->click();
  EXPECT_EQ(fixture.interaction.last_message().kind, "critical");
  EXPECT_EQ(fixture.interaction.last_message().title, "Template Open Failed");
  EXPECT_TRUE(window.editor_windows().isEmpty());
}

TEST_F(HomeWindowTest, NewProjectsOpenEditorsWithoutAFolderAndEveryEditorIsKept) {
  fixture.interaction.dialog_answers.push_back([](QDialog& dialog) {
    auto& form = static_cast<NewProjectDialog&>(dialog);
    // The spaces around the name have to be gone in the project: "Spring Promo" is expected below.
    form.name_field()->setText("  Spring Promo ");
    form.width_field()->setValue(640);
    form.height_field()->setValue(480);
    return int(QDialog::Accepted);
  });
  HomeWindow window(fixture.container());
  find_button(window, "New Project")->click();
  // Only one answer was queued, and the first click used it up.
  find_button(window, "New Project")->click();  // cancelled: no editor
  // A size card asks nothing: the new project takes the name and the size of the card.
  find_button(window, QString::fromUtf8("YouTube Thumbnail\n1280\u00D7720"))->click();

  const QList<EditorWindow*> editors = window.editor_windows();
  ASSERT_EQ(editors.size(), 2);
  struct Expected {
    QString name;
    int width;
    int height;
  };
  const QList<Expected> expected = {{"Spring Promo", 640, 480}, {"YouTube Thumbnail", 1280, 720}};
  for (int i = 0; i < 2; ++i) {
    EditorWindow& editor = *editors[i];
    EXPECT_EQ(editor.project().name, expected[i].name);
    EXPECT_EQ(editor.project().canvas().width, expected[i].width);
    EXPECT_EQ(editor.project().canvas().height, expected[i].height);
    // A new project has no folder of its own until it is saved somewhere.
    EXPECT_TRUE(editor.project_dir().isEmpty());
    EXPECT_TRUE(editor.isVisible());
  }
  // A closed editor (nothing to save) leaves the list and is deleted; the other stays.
  const QPointer<EditorWindow> closed = editors[0];
  EXPECT_TRUE(closed->close());
  // The editor has to leave the list as soon as it closes. Its deletion waits for the event loop,
  // and a list that still held it would be left with a dangling pointer.
  EXPECT_EQ(window.editor_windows(), QList<EditorWindow*>{editors[1]});
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(closed.isNull());
  EXPECT_EQ(window.editor_windows(), QList<EditorWindow*>{editors[1]});
  EXPECT_TRUE(fixture.interaction.messages.isEmpty()) << "an unchanged design closes without a question";
}

TEST_F(HomeWindowTest, ARecentProjectOpensOnItsFolder) {
  ProjectService& projects = *fixture.container().project_service;
  ProjectModel project = projects.new_project("Menu", 300, 200);
  const QString folder = QDir(fixture.paths().projects_dir).filePath("Menu.maquetra");
  projects.save_project(project, folder);
  HomeWindow window(fixture.container());
  QListWidget& list = *window.recent_list();
  ASSERT_EQ(list.count(), 1);
  emit list.itemActivated(list.item(0));
  ASSERT_EQ(window.editor_windows().size(), 1);
  EditorWindow& editor = *window.editor_windows().first();
  EXPECT_EQ(editor.project().project_id, project.project_id);
  EXPECT_EQ(editor.project_dir(), folder);
  // The assets of a saved project lie in its own folder, unlike those of a project started from a
  // template.
  EXPECT_EQ(editor.asset_dir(), QDir(folder).filePath("assets"));
  EXPECT_TRUE(fixture.interaction.messages.isEmpty());
}

TEST_F(HomeWindowTest, ReopenAndReexportFromHistory) {
  HomeWindow window(fixture.container());
  const QString gone = QDir(fixture.paths().projects_dir).filePath("Gone.maquetra");
  // A vanished folder gives a message and a null result, and no editor is created. Re-exporting
  // behaves the same under its own title, so callers have to check for null.
  EXPECT_EQ(window.open_project_from_path(gone), nullptr);
  EXPECT_EQ(fixture.interaction.last_message().title, "Reopen Project");
  EXPECT_EQ(fixture.interaction.last_message().text, "That project folder could not be found anymore.");
  EXPECT_EQ(window.reexport_history_payload_from_path(gone, Json::object()), nullptr);
  EXPECT_EQ(fixture.interaction.last_message().title, "Re-Export");
  EXPECT_TRUE(window.editor_windows().isEmpty());

  ProjectService& projects = *fixture.container().project_service;
  ProjectModel project = projects.new_project("Menu", 300, 200);
  const QString folder = QDir(fixture.paths().projects_dir).filePath("Menu.maquetra");
  projects.save_project(project, folder);
  EditorWindow* opened = window.open_project_from_path(folder);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->project_dir(), folder);

  // The quick pack runs in the editor that has the project open, asks for its folder and
  // writes both sizes there.
  fixture.interaction.file_answers = {output("quick")};
  // The same editor comes back: a project that is already open is not opened a second time, and
  // the count of one below confirms it.
  EXPECT_EQ(window.reexport_project_from_path(folder), opened);
  // The export runs as a job, so the files may be looked for only after the jobs have finished.
  EXPECT_TRUE(test::finish_jobs(*fixture.container().job_runner));
  EXPECT_EQ(window.editor_windows().size(), 1);
  EXPECT_TRUE(QFileInfo(output("quick/Menu_instagram_post.png")).isFile());
  EXPECT_TRUE(QFileInfo(output("quick/Menu_facebook_link.png")).isFile());
}

TEST_F(HomeWindowTest, NewFromTemplateUsesTheTemplatesAssetsAndNoProjectFolder) {
  // The folder names sort the other way round than the display names, so the chosen rows prove
  // that the browser sorts by name. This template gets no assets folder, and its editor must end
  // up with an empty asset folder.
  fixture.add_template("a_plain", {{"name", "Plain"}});
  fixture.add_template("b_menu", {{"name", "Menu"}});
  const QString assets = QDir(fixture.paths().templates_dir).filePath("b_menu/assets");
  test::write_all(assets + "/logo.png", "png");
  // Builds an answer that picks the given row. The row is captured by value because the inner
  // function runs long after this call has returned.
  const auto choose = [](int row) {
    return [row](QDialog& dialog) {
      auto& browser = static_cast<TemplateBrowserDialog&>(dialog);
      browser.grid()->setCurrentRow(row);
      find_button(browser, "Use Template")->click();
      return browser.result();
    };
  };
  // The browser lists them by name: Menu, then Plain.
  fixture.interaction.dialog_answers.push_back(choose(0));
  fixture.interaction.dialog_answers.push_back(choose(1));
  HomeWindow window(fixture.container());
  find_button(window, "New from Template")->click();
  find_button(window, "New from Template")->click();
  find_button(window, "Browse Templates")->click();  // browsing opens nothing

  const QList<EditorWindow*> editors = window.editor_windows();
  ASSERT_EQ(editors.size(), 2);
  EXPECT_EQ(editors[0]->project().name, "Menu");
  EXPECT_TRUE(editors[0]->project_dir().isEmpty());
  // The new project reads its pictures straight from the template's folder, since it has no folder
  // to keep copies in.
  EXPECT_EQ(editors[0]->asset_dir(), assets);
  EXPECT_EQ(editors[0]->template_asset_dir(), assets);
  // The editor's template panel lists the same library.
  EXPECT_EQ(editors[0]->controller<EditorTemplateController>()->panel()->list()->count(), 2);
  EXPECT_EQ(editors[1]->project().name, "Plain");
  EXPECT_TRUE(editors[1]->asset_dir().isEmpty());
  EXPECT_TRUE(fixture.interaction.messages.isEmpty());
}

TEST_F(HomeWindowTest, TheEditorsTemplatePanelAppliesTheChosenTemplateToThePage) {
  fixture.add_template("menu", {{"name", "Menu"}});
  const QString assets = QDir(fixture.paths().templates_dir).filePath("menu/assets");
  test::write_all(assets + "/logo.png", "png");
  HomeWindow window(fixture.container());
  find_button(window, QString::fromUtf8("Email Header\n600\u00D7300"))->click();
  ASSERT_EQ(window.editor_windows().size(), 1);
  EditorWindow& editor = *window.editor_windows().first();
  const CanvasModel template_canvas;  // the template's page keeps the default canvas

  TemplatePanel& panel = *editor.controller<EditorTemplateController>()->panel();
  panel.list()->setCurrentRow(0);
  find_button(panel, "Apply Template")->click();
  // Applying a template replaces the page and its canvas size but keeps the name of the project.
  EXPECT_EQ(editor.project().name, "Email Header");
  EXPECT_EQ(editor.project().canvas().width, template_canvas.width);
  EXPECT_EQ(editor.project().canvas().height, template_canvas.height);
  EXPECT_EQ(editor.template_asset_dir(), assets);
  EXPECT_TRUE(fixture.interaction.messages.isEmpty());
}

// Searches the whole window by object name. A missing label gives a text that names it, so a
// failed comparison says what is absent instead of crashing on null.
QString card_text(const QWidget& window, const QString& name) {
  const auto* label = window.findChild<QLabel*>(name);
  return label != nullptr ? label->text() : QStringLiteral("<missing %1>").arg(name);
}

TEST_F(HomeWindowTest, CardsShowTheStoredRecordsAndFollowNewExportsOnActivation) {
  fixture.add_template("menu", Json{{"name", "Menu Special"}, {"sections", Json::array({"Hero", "Offer"})}});
  HomeWindow window(fixture.container());
  EXPECT_EQ(card_text(window, "templateTrendCardValue"),
            "No top template yet\nStart a Brand Ready project to build trend history\nTrend: collecting data");
  EXPECT_NE(window.findChild<QLabel*>("templateTrendCardSparkline"), nullptr);
  EXPECT_EQ(card_text(window, "campaignMetricCardFooter"), "Top template: none yet");
  for (const char* name : {"campaignMetricCardAction", "exportMetricCardAction", "templateTrendCardAction"}) {
    EXPECT_NE(window.findChild<QPushButton*>(name), nullptr) << name;
  }
  EXPECT_EQ(window.findChild<QPushButton*>("exportMetricCardAction")->text(), "Open Publish History");

  // An editor records a start and an export while the home window is in the background.
  const CampaignStateService& state = *fixture.container().campaign_state_service;
  // Nothing tells the open window about these two records; it has to read the state again when it
  // becomes active.
  state.record_template_start("menu", "Menu Special");
  state.record_export("menu", "Menu", {"/nowhere/post.png"});
  window.show();
  window.activateWindow();
  // Processes events until the window is really active, as the cards are refreshed only then.
  // Without a window system that activates windows the test stops here.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // Replaced cards stay children of the window until this runs, and findChild could return an old
  // label with the old text.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(card_text(window, "exportMetricCardValue"), "1 guided exports\n1 latest output\nTrend: warming up");
  // One export for one recorded start gives 100%.
  EXPECT_EQ(card_text(window, "exportMetricCardFooter"), "Recent conversion: 100% for Menu Special");
  EXPECT_TRUE(card_text(window, "templateTrendCardValue").startsWith("Menu Special\n1 starts | 1 exports\n"));
  // Exactly one card: the refresh has to replace the old card and not add a second one beside it.
  EXPECT_EQ(window.findChildren<QWidget*>("templateTrendCard").size(), 1);
}

}  // namespace
}  // namespace maquetra
