#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "ui/editor/editor_file_controller.h"
#include "ui/editor/editor_publishing_controller.h"
#include "ui/editor/editor_registry.h"
#include "ui/editor/editor_window.h"
#include "ui/home/home_window.h"
#include "ui_test_support.h"

namespace maquetra {
namespace {

class EditorRegistryTest : public ::testing::Test {
 protected:
  EditorRegistryTest() { fixture.skip_welcome_note(); }
  // A saved project in its folder under the projects folder.
  QString project_folder(const QString& name) const {
    const QString folder = QDir(fixture.paths().projects_dir).filePath(name + ".maquetra");
    QDir().mkpath(folder);
    test::write_all(folder + "/project.json", test::project_file_text(name, {"Headline"}));
    return folder;
  }
  static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  EditorRegistry& registry() { return *fixture.container().editor_registry; }

  test::UiFixture fixture;
};

// However a project is opened again (the command line, the recent list, the publish history of
// the home window or of an editor), its open editor comes to the front instead of a second.
TEST_F(EditorRegistryTest, AProjectAlreadyOpenBringsItsEditorToTheFront) {
  HomeWindow home(fixture.container());
  const QString menu = project_folder("Menu");
  home.open_project_folder(menu);  // as the command line does
  ASSERT_EQ(home.editor_windows().size(), 1);
  EditorWindow* editor = home.editor_windows().first();

  home.open_recent({"Menu", menu + "/"});  // spelled another way
  EXPECT_EQ(home.open_project_from_path(QDir(menu).filePath("../Menu.maquetra")), editor);
  EXPECT_EQ(editor->controller<EditorPublishingController>()->_open_project_from_history(menu), editor);
  EXPECT_EQ(home.editor_windows().size(), 1);
  EXPECT_EQ(registry().windows(), QList<EditorWindow*>{editor});

  const QString flyer = project_folder("Flyer");
  EditorWindow* second = editor->controller<EditorPublishingController>()->_open_project_from_history(flyer);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, editor);
  EXPECT_EQ(registry().windows(), (QList<EditorWindow*>{editor, second})) << "whoever opened it";
  home.open_project_folder(flyer);
  EXPECT_EQ(home.editor_windows(), (QList<EditorWindow*>{editor, second})) << "the editor's window came to the front";

  // A closed editor is no longer found: the project opens anew.
  editor->close();
  settle();
  EXPECT_EQ(registry().windows(), QList<EditorWindow*>{second});
  home.open_project_folder(menu);
  ASSERT_EQ(home.editor_windows().size(), 2);
  EXPECT_EQ(home.editor_windows().first(), second);
  EXPECT_EQ(canonical_project_dir(home.editor_windows().last()->project_dir()), canonical_project_dir(menu));
  second->close();
  settle();
}

// The end of the desktop session asks every editor about its changes, also one that another
// editor's publish history opened; its saves refresh the home window like any other.
TEST_F(EditorRegistryTest, AnEditorOpenedFromAnotherEditorsHistoryIsAskedAtSessionEnd) {
  HomeWindow home(fixture.container());
  home.open_project_folder(project_folder("Menu"));
  ASSERT_EQ(home.editor_windows().size(), 1);
  const QString flyer_folder = project_folder("Flyer");
  const QByteArray saved = test::read_all(flyer_folder + "/project.json");
  EditorWindow* flyer =
      home.editor_windows().first()->controller<EditorPublishingController>()->_open_project_from_history(
          flyer_folder);
  ASSERT_NE(flyer, nullptr);
  ASSERT_EQ(home.editor_windows().size(), 2);
  flyer->run_command(EditorCommand::AddRectangle);
  fixture.interaction.messages.clear();

  fixture.interaction.choose_answers = {2};  // Cancel: the session goes on
  EXPECT_FALSE(home.close_editors());
  ASSERT_EQ(fixture.interaction.messages.size(), 1);
  EXPECT_EQ(fixture.interaction.messages.first().text, "Save changes to Flyer before closing?");
  EXPECT_EQ(home.editor_windows(), QList<EditorWindow*>{flyer});

  fixture.interaction.choose_answers = {0};  // Save
  EXPECT_TRUE(home.close_editors());
  settle();
  EXPECT_TRUE(home.editor_windows().isEmpty());
  EXPECT_NE(test::read_all(flyer_folder + "/project.json"), saved) << "the answer was carried out";
}

// A design saved into a folder is found by that folder from then on.
TEST_F(EditorRegistryTest, ADesignIsFoundByTheFolderItWasSavedInto) {
  HomeWindow home(fixture.container());
  home.launch_editor("Poster", 800, 1200);
  ASSERT_EQ(home.editor_windows().size(), 1);
  EditorWindow* editor = home.editor_windows().first();
  EXPECT_EQ(registry().find(fixture.paths().projects_dir), nullptr);
  fixture.interaction.file_answers = {fixture.paths().projects_dir};
  ASSERT_TRUE(save_project_as(editor->context(), true));
  EXPECT_EQ(registry().find(editor->project_dir()), editor);
  home.open_project_folder(editor->project_dir());
  EXPECT_EQ(home.editor_windows().size(), 1);
}

TEST(CanonicalProjectDir, SpellingsOfOneFolderAreOne) {
  test::TempDir dir;
  const QString folder = dir.file("A.maquetra");
  QDir().mkpath(folder);
  ASSERT_TRUE(QFile::link(folder, dir.file("Link.maquetra")));
  EXPECT_EQ(canonical_project_dir(folder + "/"), canonical_project_dir(folder));
  EXPECT_EQ(canonical_project_dir(dir.file("Link.maquetra")), canonical_project_dir(folder));
  EXPECT_EQ(canonical_project_dir(dir.file("missing/../B.maquetra")), QDir::cleanPath(dir.file("B.maquetra")));
  EXPECT_EQ(canonical_project_dir(" "), "");
}

}  // namespace
}  // namespace maquetra
