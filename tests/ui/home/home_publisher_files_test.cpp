// "Import Publisher Files..." of the home window: a folder of Publisher files into project
// folders behind a progress dialog, the list of what became of each file, and a cancel.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "ui/editor/editor_window.h"
#include "ui/home/home_window.h"
#include "ui/home/pub_archive_import.h"
#include "ui/widgets/progress_dialog.h"
#include "ui_test_support.h"

namespace maquetra {
namespace {

// Keeps the archive and the projects' folder side by side in one temporary directory. A test fills
// the archive with add(), scripts the replies with answer_with_folder(), starts the import and
// then waits for results_seen.
class HomePublisherFilesTest : public ::testing::Test {
 protected:
  HomePublisherFilesTest() { fixture.skip_welcome_note(); }

  void add(const QString& fixture_name, const QString& as) {
    const QString path = QDir(source()).filePath(as);
    // QFile::copy makes no folders, so the parent of a nested name such as "2019/Autumn.pub" has
    // to exist first.
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(QFile::copy(test::fixtures_dir() + "/pub/" + fixture_name, path));
  }
  QString source() const { return dir.file("archive"); }
  QString target() const { return dir.file("projects"); }
  // Answers: a folder, the archive, the projects' folder; the results dialog is handed to
  // `inspect` and then closed.
  void answer_with_folder(std::function<void(PubImportResultsDialog&)> inspect) {
    QDir().mkpath(target());
    fixture.interaction.choose_answers = {1};
    fixture.interaction.file_answers = {source(), target()};
    // The reply runs after this function has returned, so `inspect` is captured by value. What
    // `inspect` itself refers to in the test must live until wait_for_results() is done.
    fixture.interaction.dialog_answers = {[this, inspect](QDialog& dialog) {
      // A cast to a reference throws std::bad_cast if some other dialog takes this reply.
      inspect(dynamic_cast<PubImportResultsDialog&>(dialog));
      results_seen = true;
      return int(QDialog::Rejected);
    }};
  }
  // Keeps the event loop turning until the results dialog has been answered, and gives false after
  // 60 seconds without it.
  bool wait_for_results() {
    return QTest::qWaitFor([this] { return results_seen; }, 60000);
  }
  // The entries of the projects' folder, hidden ones included.
  QStringList target_entries() const {
    // Hidden entries are listed so that a leftover working folder would show up, and sorting by
    // name gives the comparisons a fixed order.
    return QDir(target()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }

  test::TempDir dir;
  test::UiFixture fixture;
  bool results_seen = false;
};

TEST_F(HomePublisherFilesTest, AFolderBecomesProjectsAndEveryFileIsListedWithItsResult) {
  MAQUETRA_REQUIRE_FIXTURES();
  add("poi/Simple.pub", "Simple.pub");
  add("poi/SampleNewsletter.pub", "2019/Autumn.pub");
  add("corrupt/truncated-half.pub", "2019/Broken.pub");
  HomeWindow home(fixture.container());
  QStringList rows;
  QString failed_details;
  // The row numbers used here rely on the order checked after the wait: 0 is Autumn, 1 is Broken
  // and 2 is Simple.
  answer_with_folder([&](PubImportResultsDialog& results) {
    EXPECT_EQ(results.summary_label()->text(), "Imported 3 files: 1 converted, 1 with limitations, 1 failed.");
    QTreeWidget& list = *results.list();
    for (int i = 0; i < list.topLevelItemCount(); ++i)
      rows << list.topLevelItem(i)->text(0) + " | " + list.topLevelItem(i)->text(1);
    // A failed row says why and opens nothing.
    list.setCurrentItem(list.topLevelItem(1));
    failed_details = results.details()->toPlainText();
    EXPECT_FALSE(results.open_button()->isEnabled());
    emit list.itemActivated(list.topLevelItem(1), 0);
    // A converted row opens its project.
    list.setCurrentItem(list.topLevelItem(2));
    EXPECT_TRUE(results.details()->toPlainText().endsWith("Project: " + target() + "/Simple.maquetra"))
        << results.details()->toPlainText().toStdString();
    // A QDialog's result is Rejected until something accepts it, so this shows that activating the
    // failed row did not close the list.
    EXPECT_EQ(results.result(), QDialog::Rejected) << "a failed row keeps the list open";
    results.open_button()->click();
    EXPECT_EQ(results.result(), QDialog::Accepted) << "closed before the project opens";
  });
  home.import_publisher_files();
  ASSERT_TRUE(wait_for_results());

  EXPECT_EQ(rows, (QStringList{"2019/Autumn.pub | With limitations", "2019/Broken.pub | Failed",
                               "Simple.pub | Converted"}));
  EXPECT_TRUE(failed_details.startsWith("2019/Broken.pub could not be imported:\nBroken.pub could not be read"))
      << failed_details.toStdString();
  EXPECT_EQ(fixture.interaction.last_message().kind, "warn");
  EXPECT_EQ(fixture.interaction.dialog_titles, (QStringList{"Folder of Publisher Files", "Folder for the New Projects"}));
  // entryList does not descend, so "2019" stands for the whole subfolder and the project inside it
  // is checked separately.
  EXPECT_EQ(target_entries(), (QStringList{"2019", "Simple.maquetra"}));
  EXPECT_TRUE(QFileInfo::exists(target() + "/2019/Autumn.maquetra/project.json"));
  // Two files became projects, but just the one opened from the list gets an editor.
  ASSERT_EQ(home.editor_windows().size(), 1);
  EXPECT_EQ(home.editor_windows().first()->project().name, "Simple");
}

TEST_F(HomePublisherFilesTest, ACancelStopsBetweenFilesAndLeavesNoHalfProject) {
  MAQUETRA_REQUIRE_FIXTURES();
  // The number is padded to two digits, so 7 gives "Issue 07.pub". Forty copies make the run long
  // enough for the cancel to land before the end.
  for (int i = 1; i <= 40; ++i) add("poi/SampleNewsletter.pub", QString("Issue %1.pub").arg(i, 2, 10, QChar('0')));
  HomeWindow home(fixture.container());
  QString summary;
  int listed = 0;
  answer_with_folder([&](PubImportResultsDialog& results) {
    summary = results.summary_label()->text();
    listed = results.list()->topLevelItemCount();
  });
  home.import_publisher_files();
  // The import call returns while the work is still going on, which is why its progress dialog can
  // be found and cancelled here.
  auto* progress = home.findChild<ProgressDialog*>();
  ASSERT_NE(progress, nullptr);
  EXPECT_TRUE(progress->isVisible());
  test::find_button(*progress, "Cancel")->click();
  ASSERT_TRUE(wait_for_results());

  EXPECT_LT(listed, 40);
  // The count left out follows from the rows listed: 39 rows give "1 file was", 3 rows give "37
  // files were".
  const QString left_out = 40 - listed == 1 ? QString("Cancelled: 1 file was not imported.")
                                             : QString("Cancelled: %1 files were not imported.").arg(40 - listed);
  EXPECT_TRUE(summary.endsWith(left_out))
      << summary.toStdString();
  // Only whole projects: one per file listed, each with its project file, nothing hidden.
  const QStringList entries = target_entries();
  // The archive is flat, so each imported file accounts for one entry at the top level.
  EXPECT_EQ(entries.size(), listed);
  for (const QString& entry : entries) {
    EXPECT_TRUE(entry.endsWith(".maquetra")) << entry.toStdString();
    EXPECT_TRUE(QFileInfo::exists(target() + "/" + entry + "/project.json")) << entry.toStdString();
  }
}

TEST_F(HomePublisherFilesTest, AFolderWithoutPublisherFilesSaysSo) {
  QDir().mkpath(source());
  HomeWindow home(fixture.container());
  answer_with_folder([](PubImportResultsDialog&) {});
  home.import_publisher_files();
  // Nothing is waited for: the message must be there when the call returns, and the results dialog
  // must not have opened.
  EXPECT_EQ(fixture.interaction.last_message().kind, "inform");
  EXPECT_TRUE(fixture.interaction.last_message().text.startsWith("There is no Publisher (.pub) file in "));
  EXPECT_FALSE(results_seen);
}

}  // namespace
}  // namespace maquetra
