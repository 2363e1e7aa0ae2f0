/*
 * Runs the import of Publisher files through an editor window and checks what it leaves in the
 * project, the undo history, the assets folder and the shown messages. A test opens a saved
 * one-shape project, queues its dialog answers in the harness, starts the import, and calls
 * finish_jobs before it looks at the result, because the reading happens in a job. The answers
 * have to be queued before the import starts, since the dialogs take them from the harness as they
 * come up.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <algorithm>
#include <optional>

#include "jobs/job_runner.h"

#include "editor_test_support.h"
#include "ui/editor/editor_pub_import_controller.h"

namespace maquetra {
namespace {

using test::EditorHarness;
using test::project_with;
using test::shape;

QString pub_fixture(const QString& name) { return test::fixtures_dir() + "/pub/" + name; }

class EditorPubImportTest : public ::testing::Test {
 protected:
  // The project folder and its assets subfolder are made on disk first, so the import has a place
  // for its pictures and asset_files lists a real, still empty directory. The one old shape gives
  // the import something to replace.
  std::unique_ptr<EditorWindow> open_saved() {
    const QString folder = h.tmp.file("Flyer.maquetra");
    QDir().mkpath(folder + "/assets");
    return h.open(project_with({shape("a", "Old shape")}, "Flyer"), folder);
  }

  // Gives plain file names without a path, which is the form an asset_id is compared with. An
  // empty list means that no picture was written.
  QStringList asset_files(EditorWindow& window) {
    return QDir(window.project_dir() + "/assets").entryList(QDir::Files, QDir::Name);
  }

  EditorHarness h;
};

TEST_F(EditorPubImportTest, ASharedFixtureReplacesTheProjectInOneUndoStep) {
  MAQUETRA_REQUIRE_FIXTURES();
  auto window = open_saved();
  // A full copy, not a reference: the import changes the window's own project, and the comparison
  // after Undo needs the state from before.
  const ProjectModel before = window->project();
  const std::size_t depth = window->history().undo_depth();
  h.interaction.file_answers = {pub_fixture("poi/SampleBrochure.pub")};
  h.interaction.ask_answers = {true};
  window->command_action(EditorCommand::ImportPublisher)->trigger();
  ASSERT_TRUE(h.finish_jobs());

  // The question and the closing note, in that order; an extra warning in between would make it
  // three.
  ASSERT_EQ(h.interaction.messages.size(), 2);
  // Blank lines divide the question into the file name, a summary that starts with the page count,
  // and the consequence.
  const QStringList question = h.interaction.messages[0].text.split("\n\n");
  EXPECT_EQ(h.interaction.messages[0].title, "Import Publisher File");
  EXPECT_EQ(question.first(), "SampleBrochure.pub");
  EXPECT_EQ(question.last(), "This replaces everything in the current project. Continue?");
  EXPECT_TRUE(question[1].startsWith("Pages: ")) << question[1].toStdString();
  EXPECT_EQ(h.interaction.last_message().title, "Publisher File Imported");
  EXPECT_TRUE(h.interaction.last_message().text.contains("Placed at their positions:"));
  EXPECT_TRUE(h.interaction.last_message().text.endsWith("check fonts you do not have installed."));

  ProjectModel& project = window->project();
  // The content is replaced but the identity stays: the id and the name "Flyer" belong to the open
  // project, not to the imported file.
  EXPECT_EQ(project.project_id, before.project_id);
  EXPECT_EQ(project.name, "Flyer");
  int texts = 0;
  int pictures = 0;
  for (const auto& [page, layer] : project.all_layers()) {
    // The comparison counts as 0 or 1, so this adds one for a text layer and nothing for another
    // kind.
    texts += layer->as<TextObjectModel>() != nullptr;
    if (const auto* image = layer->as<ImageObjectModel>()) {
      ++pictures;
      EXPECT_TRUE(asset_files(*window).contains(*image->asset_id)) << image->asset_id->toStdString();
      // Listed as assets, so that the pictures travel with the project.
      EXPECT_TRUE(std::any_of(project.assets.begin(), project.assets.end(),
                              [&](const AssetModel& asset) { return asset.stored_filename == *image->asset_id; }));
    }
  }
  // Both counts must be above zero, or the loop would also pass for an import that brought no
  // pictures to check.
  EXPECT_GT(texts, 0);
  EXPECT_GT(pictures, 0);
  EXPECT_EQ(window->history().undo_depth(), depth + 1);
  window->command_action(EditorCommand::Undo)->trigger();
  EXPECT_EQ(window->project(), before);
}

// A file whose layout is read arrives in place: the closing note must not tell the user to
// move everything, as the note of a file without positions does.
TEST_F(EditorPubImportTest, APlacedLayoutIsNotCalledUnplacedInTheClosingNote) {
  MAQUETRA_REQUIRE_FIXTURES();
  auto window = open_saved();
  h.interaction.file_answers = {pub_fixture("poi/60685.pub")};
  h.interaction.ask_answers = {true};
  window->command_action(EditorCommand::ImportPublisher)->trigger();
  ASSERT_TRUE(h.finish_jobs());
  const QString note = h.interaction.last_message().text;
  ASSERT_EQ(h.interaction.last_message().title, "Publisher File Imported");
  EXPECT_TRUE(note.contains("Placed at their positions:")) << note.toStdString();
  EXPECT_FALSE(note.contains("Positions were not carried across")) << note.toStdString();
  EXPECT_TRUE(note.endsWith("Pages, positions and text styles were carried across; check fonts you do not have "
                            "installed."));
}

TEST_F(EditorPubImportTest, NonPublisherFilesAndANoChangeNothing) {
  MAQUETRA_REQUIRE_FIXTURES();
  // One file and the box it should end at. The answer is queued for the unreadable files too,
  // although no question comes up for them; ending is compared with the last words of the message.
  struct Case {
    QString path;
    bool answer;
    QString kind;
    QString ending;
  };
  // The name ends in .pub but the content is plain words, so the refusal has to come from the
  // content and not from the extension.
  const QString text_file = h.tmp.file("notes.pub");
  test::write_all(text_file, "just some words\n");
  auto window = open_saved();
  const ProjectModel before = window->project();
  const std::size_t depth = window->history().undo_depth();
  for (const Case& c : {Case{text_file, true, "warn", "is not a Publisher file (no compound document header)."},
                        Case{pub_fixture("non-publisher/simple.doc"), true, "warn",
                             "It may be a Word or Excel file with the wrong extension."},
                        Case{pub_fixture("poi/SampleNewsletter.pub"), false, "ask", "Continue?"}}) {
    // Cleared on each pass, as the window and harness are shared by the three cases and the count
    // below expects one message per file.
    h.interaction.messages.clear();
    h.interaction.ask_answers = {c.answer};
    // Three outcomes are told apart: empty when the callback never ran, false after a No, true
    // after an import. Comparing an empty optional with false fails, so a callback that is never
    // called does not pass as a No.
    std::optional<bool> imported;
    // Given the path directly, so no file dialog is involved. The callback writes to a local by
    // reference, which is sound because finish_jobs runs inside the same pass.
    import_publisher_file(window->context(), c.path, [&imported](bool done) { imported = done; });
    ASSERT_TRUE(h.finish_jobs());
    if (c.kind == "ask") {
      EXPECT_EQ(imported, false) << "a No is heard";
    } else {
      EXPECT_FALSE(imported.has_value()) << "a file that cannot be read ends at its box";
    }
    ASSERT_EQ(h.interaction.messages.size(), 1) << c.path.toStdString();
    EXPECT_EQ(h.interaction.last_message().kind, c.kind);
    EXPECT_EQ(h.interaction.last_message().title, "Import Publisher File");
    EXPECT_TRUE(h.interaction.last_message().text.endsWith(c.ending)) << h.interaction.last_message().text.toStdString();
    EXPECT_EQ(window->project(), before);
    EXPECT_EQ(window->history().undo_depth(), depth);
    EXPECT_TRUE(asset_files(*window).isEmpty());
  }
}

// The file is read and imported on a worker: the command returns at once, with the reading
// a job of the runner, and a cancel of it leaves the project as it was without a question.
TEST_F(EditorPubImportTest, TheFileIsReadOffTheWindowAndACancelChangesNothing) {
  MAQUETRA_REQUIRE_FIXTURES();
  auto window = open_saved();
  const ProjectModel before = window->project();
  h.interaction.messages.clear();
  h.interaction.file_answers = {pub_fixture("poi/SampleNewsletter.pub")};
  // A Yes is waiting, so a question asked in spite of the cancel would let the import go on and
  // show up in the checks below.
  h.interaction.ask_answers = {true};
  window->command_action(EditorCommand::ImportPublisher)->trigger();
  // Looked at before finish_jobs, while the reading is still in the runner's list.
  const QList<RunningJob*> jobs = h.container->job_runner->jobs();
  ASSERT_EQ(jobs.size(), 1);
  EXPECT_EQ(jobs.first()->job_type(), "read_publisher_file");
  EXPECT_TRUE(h.interaction.messages.isEmpty()) << "nothing asked before the file is read";
  jobs.first()->cancel();
  ASSERT_TRUE(h.finish_jobs());
  EXPECT_TRUE(h.interaction.messages.isEmpty());
  EXPECT_EQ(window->project(), before);
  EXPECT_TRUE(asset_files(*window).isEmpty());
}

}  // namespace
}  // namespace maquetra
