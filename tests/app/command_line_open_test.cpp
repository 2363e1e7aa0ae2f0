#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

#include "app/entry.h"
#include "ui/editor/editor_window.h"
#include "ui/home/home_window.h"
#include "ui_test_support.h"

namespace maquetra {
namespace {

// Paths handed over on the command line, opened as start-up opens them: the application
// set up as start-up sets it up, the home window shown, then each path in turn.
class CommandLineOpen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { set_up_application(*qApp); }
  CommandLineOpen() { fixture.skip_welcome_note(); }

  QString publisher_file() const { return test::fixtures_dir() + "/pub/poi/Sample.pub"; }
  QString imported_folder() const { return QDir(fixture.paths().projects_dir).filePath("Sample.maquetra"); }

  test::UiFixture fixture;
};

// Counts the changes of size of every widget of the application from `start()` on.
class ResizeCounter : public QObject {
 public:
  ResizeCounter() { qApp->installEventFilter(this); }
  ~ResizeCounter() override { qApp->removeEventFilter(this); }
  void start() { counting_ = true; }
  int resizes = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (counting_ && event->type() == QEvent::Resize && watched->isWidgetType()) ++resizes;
    return false;
  }

 private:
  bool counting_ = false;
};

TEST_F(CommandLineOpen, AProjectJsonInAFolderOfAnyNameOpensItsProject) {
  const QString folder = QDir(fixture.paths().projects_dir).filePath("spring sale (copy)");
  QDir().mkpath(folder);
  test::write_all(folder + "/project.json", test::project_file_text("Spring Sale", {"Headline"}));
  HomeWindow home(fixture.container());
  open_command_line_paths(home, {folder + "/project.json"});
  ASSERT_EQ(home.editor_windows().size(), 1);
  EXPECT_EQ(home.editor_windows().first()->project().name, "Spring Sale");
  EXPECT_EQ(home.editor_windows().first()->project_dir(), folder);
  EXPECT_TRUE(fixture.interaction.messages.isEmpty());
}

TEST_F(CommandLineOpen, APublisherFileAsksForItsFolderThenImports) {
  MAQUETRA_REQUIRE_FIXTURES();
  HomeWindow home(fixture.container());
  home.show();
  fixture.interaction.file_answers = {fixture.paths().projects_dir};
  fixture.interaction.ask_answers = {true};
  open_command_line_paths(home, {publisher_file()});
  ASSERT_TRUE(test::finish_jobs(*fixture.container().job_runner));
  ASSERT_EQ(home.editor_windows().size(), 1);
  EditorWindow& editor = *home.editor_windows().first();
  EXPECT_EQ(fixture.interaction.dialog_titles, QStringList{"Choose Parent Folder"});
  EXPECT_EQ(editor.project_dir(), imported_folder());
  EXPECT_FALSE(editor.project().all_layers().empty());
  EXPECT_EQ(fixture.interaction.last_message().title, "Publisher File Imported");
}

// The folder question is a real folder dialog on a real event loop, opened while the new
// editor behind it is still being laid out. The windows must come to rest under it: a
// layout that never settles keeps the loop busy and the dialog deaf to clicks and keys.
// The dialog is then answered as a user would; the suite's time limit ends a loop that
// never gets that far.
TEST_F(CommandLineOpen, APublisherFilesFolderDialogOpensOverWindowsAtRest) {
  MAQUETRA_REQUIRE_FIXTURES();
  constexpr int kSettleMs = 400;
  constexpr int kWatchMs = 800;
  const QString parent = fixture.paths().projects_dir;
  int resizes_while_open = -1;
  fixture.interaction.folder_dialog = [&](QWidget* owner, const QString& title, const QString& dir) {
    QFileDialog dialog(owner, title, dir);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    ResizeCounter counter;
    QTimer::singleShot(kSettleMs, &dialog, [&] { counter.start(); });
    QTimer::singleShot(kSettleMs + kWatchMs, &dialog, [&] {
      resizes_while_open = counter.resizes;
      dialog.setDirectory(parent);
      static_cast<QDialog&>(dialog).accept();  // as "Choose" does
    });
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  };
  fixture.interaction.ask_answers = {true};
  HomeWindow home(fixture.container());
  home.show();
  open_command_line_paths(home, {publisher_file()});
  ASSERT_TRUE(test::finish_jobs(*fixture.container().job_runner));

  EXPECT_GE(resizes_while_open, 0) << "the dialog was answered";
  EXPECT_LE(resizes_while_open, 10) << "the windows kept changing size under the dialog";
  ASSERT_EQ(home.editor_windows().size(), 1);
  EXPECT_EQ(home.editor_windows().first()->project_dir(), imported_folder());
  EXPECT_EQ(fixture.interaction.last_message().title, "Publisher File Imported");
}

}  // namespace
}  // namespace maquetra
