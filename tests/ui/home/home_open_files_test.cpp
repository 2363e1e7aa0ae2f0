/*
 * Runs HomeWindow::open_publisher_file on a Publisher file, on a file of another format and on a
 * Publisher file whose question is answered no, and checks which editor windows result. A test
 * scripts its replies in fixture.interaction before the call and then waits on the job runner with
 * finish_jobs. The editor list and the last message are read after that wait, because the work is
 * handed to jobs.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include "editor/history_manager.h"
#include "storage/settings_store.h"
#include "ui/editor/editor_window.h"
#include "ui/home/home_window.h"
#include "ui_test_support.h"

namespace maquetra {
namespace {

// Files handed over by the command line or the file manager.
class HomeOpenFilesTest : public ::testing::Test {
 protected:
  HomeOpenFilesTest() {
    fixture.skip_welcome_note();
  }
  // Deletes objects queued with deleteLater without needing a running event loop.
  static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  test::UiFixture fixture;
};

TEST_F(HomeOpenFilesTest, APublisherFileOpensAsANewProjectAfterItsQuestion) {
  MAQUETRA_REQUIRE_FIXTURES();
  HomeWindow home(fixture.container());
  const QString parent = QDir(fixture.paths().projects_dir).filePath("imports");
  QDir().mkpath(parent);
  fixture.interaction.file_answers = {parent};
  fixture.interaction.ask_answers = {true};
  home.open_publisher_file(test::fixtures_dir() + "/pub/poi/SampleNewsletter.pub");
  ASSERT_TRUE(test::finish_jobs(*fixture.container().job_runner));
  // Asserted rather than expected, because first() on an empty list is undefined.
  ASSERT_EQ(home.editor_windows().size(), 1);
  EditorWindow& editor = *home.editor_windows().first();
  EXPECT_EQ(editor.project().name, "SampleNewsletter");
  EXPECT_FALSE(editor.project().all_layers().empty());
  EXPECT_EQ(fixture.interaction.last_message().title, "Publisher File Imported");
}

TEST_F(HomeOpenFilesTest, ANonPublisherFileOrANoOpensNothing) {
  MAQUETRA_REQUIRE_FIXTURES();
  HomeWindow home(fixture.container());
  home.open_publisher_file(test::fixtures_dir() + "/pub/non-publisher/Simple.xls");
  ASSERT_TRUE(test::finish_jobs(*fixture.container().job_runner));
  EXPECT_TRUE(home.editor_windows().isEmpty());
  EXPECT_EQ(fixture.interaction.last_message().kind, "warn");
  EXPECT_TRUE(fixture.interaction.dialog_titles.isEmpty()) << "no folder is asked for";

  fixture.interaction.file_answers = {fixture.paths().projects_dir};
  // A folder is on offer but the question gets a no, so the last message must still be that
  // question, with no import report after it.
  fixture.interaction.ask_answers = {false};
  home.open_publisher_file(test::fixtures_dir() + "/pub/poi/SampleBrochure.pub");
  ASSERT_TRUE(test::finish_jobs(*fixture.container().job_runner));
  settle();
  EXPECT_TRUE(home.editor_windows().isEmpty());
  EXPECT_EQ(fixture.interaction.last_message().kind, "ask");
}

}  // namespace
}  // namespace maquetra
