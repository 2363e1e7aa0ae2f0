/*
 * Checks how an editor window keeps its document whole when a command fails and when the window is
 * asked to close. The edit scope tests change the document through a scope, then compare the
 * model, undo history and layers list once the scope has ended. The closing tests start from a
 * project saved in its own folder with one unsaved edit and look at the saved file, the autosave
 * timer and the recovery folder. Answers must be queued in the harness before the call that asks,
 * because the question is answered within that call.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "document/errors.h"
#include "editor_test_support.h"
#include "services/autosave_service.h"
#include "services/project_service.h"
#include "ui/editor/editor_edit_scope.h"
#include "ui/home/home_window.h"

namespace maquetra {
namespace {

using test::EditorHarness;
using test::entries;
using test::project_with;
using test::shape;

// A command that changes the document and then fails half-way, as the command runner runs it.
void failing_command(EditorWindow& window) {
  EditorContext& editor = window.context();
  editor.attempt(QStringLiteral("Add Text Failed"), [&] {
    // The scope lives inside the lambda, so the throw below destroys it during unwinding, before a
    // handler in attempt() can show the error.
    const EditScope scope(editor);
    editor.scene().add_text();
    editor.project().name = QStringLiteral("Half-way");
    throw ValueError("The text could not be placed.");
  });
}

TEST(EditScope, AFailedCommandLeavesTheDocumentAndHistoryAsTheyWere) {
  EditorHarness h;
  auto window = h.open(project_with({shape("a", "A", 10, 10)}));
  // One finished command first, so that there is a step to keep.
  window->scene().clearSelection();
  window->run_command(EditorCommand::AddRectangle);
  const ProjectModel before = window->project();
  const size_t steps = window->history().undo_depth();

  failing_command(*window);

  // Whole models are compared, so both half-done changes must be gone: the added text layer and
  // the new project name.
  EXPECT_EQ(window->project(), before);
  EXPECT_EQ(window->history().undo_depth(), steps) << "no extra undo step";
  EXPECT_EQ(entries(test::layers_list(*window)), QStringList({"Rectangle", "A"})) << "the canvas and list rebuilt";
  for (const LayerModel& layer : window->project().layers())
    EXPECT_NE(window->scene().get_item_by_layer_id(layer.id), nullptr) << layer.name.toStdString();
  EXPECT_EQ(h.interaction.last_message().kind, "critical");
  EXPECT_EQ(h.interaction.last_message().title, "Add Text Failed");
  EXPECT_EQ(h.interaction.last_message().text, "The text could not be placed.");

  // Undo still steps over the rectangle, as if the failure had never happened.
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(test::layer_names(window->project()), QStringList{"A"});
}

TEST(EditScope, AFinishedCommandTakesOneStepAndRefreshes) {
  EditorHarness h;
  auto window = h.open(project_with({shape("a", "A", 10, 10)}));
  {
    const EditScope scope(window->context());
    window->project().layers()[0].name = QStringLiteral("Renamed");
  }
  // An opened document already counts as one step, so a single finished scope makes two. The
  // braces above end the scope before this check.
  EXPECT_EQ(window->history().undo_depth(), 2u);
  EXPECT_EQ(entries(test::layers_list(*window)), QStringList{"Renamed"});
  {
    EditScope scope(window->context());
    scope.set_refresh(EditorRefresh::None);  // nothing changed after all
  }
  EXPECT_EQ(window->history().undo_depth(), 2u);
}

// An editor on a project saved in its own folder, with one unsaved change.
class EditorClosing : public ::testing::Test {
 protected:
  // Also called by hand to start over: saving writes the project without the ellipse back to the
  // same folder, and assigning the window destroys the one before it.
  void SetUp() override {
    folder = QDir(h.container->paths.projects_dir).filePath("Spring Sale.maquetra");
    ProjectModel project = project_with({shape("a", "A", 10, 10)});
    h.container->project_service->save_project(project, folder);
    window = h.open(project, folder);
    window->run_command(EditorCommand::AddEllipse);
    ASSERT_TRUE(window->has_unsaved_changes());
  }
  QString saved_layers() const {
    // Searches the raw JSON for the word, which tells the two states apart because the project as
    // first saved holds a single shape, named A.
    return QString::fromUtf8(test::read_all(folder + "/project.json")).contains("Ellipse") ? "with ellipse"
                                                                                          : "without";
  }
  QTimer* autosave_timer() const { return window->findChild<QTimer*>(); }
  QStringList recovery_files() const {
    return QDir(h.container->autosave_service->recovery_dir()).entryList(QDir::Files);
  }

  // Members are destroyed in reverse order, so the window goes before the harness that opened it.
  EditorHarness h;
  QString folder;
  std::unique_ptr<EditorWindow> window;
};

TEST_F(EditorClosing, EachAnswerToTheQuestion) {
  struct Case {
    const char* name;
    int answer;  // index of Save, Discard, Cancel; -1: the box closed otherwise
    bool closes;
    QString saved;
  };
  const QList<Case> cases = {{"save", 0, true, "with ellipse"},
                             {"discard", 1, true, "without"},
                             {"cancel", 2, false, "without"},
                             {"box closed", -1, false, "without"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh window and file: the save case leaves the ellipse in project.json,
    // which would make the discard case read "with ellipse".
    SetUp();
    h.interaction.messages.clear();
    h.interaction.choose_answers = {c.answer};
    EXPECT_EQ(window->close(), c.closes);
    ASSERT_FALSE(h.interaction.messages.isEmpty());
    EXPECT_EQ(h.interaction.messages.first().kind, "choose");
    EXPECT_EQ(h.interaction.messages.first().text, "Save changes to Spring Sale before closing?");
    EXPECT_EQ(saved_layers(), c.saved);
    EXPECT_EQ(window->is_closed(), c.closes);
    EXPECT_EQ(autosave_timer()->isActive(), !c.closes);
    // Closing empties the history; a window that stays keeps two steps, the opened document and
    // the ellipse.
    EXPECT_EQ(window->history().undo_depth(), c.closes ? 0u : 2u);
  }
}

TEST_F(EditorClosing, ASaveThatIsCancelledOrFailsKeepsTheWindowOpen) {
  // A project without a folder: Save asks for one, and cancelling that keeps the window.
  auto unsaved = h.open(project_with({shape("b", "B")}, "Draft"));
  unsaved->run_command(EditorCommand::AddText);
  h.interaction.choose_answers = {0};
  EXPECT_FALSE(unsaved->close());
  EXPECT_FALSE(unsaved->is_closed());

  // A folder that cannot be written: the error is shown and the window stays.
  ASSERT_TRUE(QDir(folder).removeRecursively());
  // A plain file at the folder's path makes the save fail whatever the user's permissions are,
  // which a read-only folder would not do for an administrator.
  test::write_all(folder, "a file where the folder was");
  h.interaction.choose_answers = {0};
  EXPECT_FALSE(window->close());
  EXPECT_EQ(h.interaction.last_message().kind, "critical");
  EXPECT_EQ(h.interaction.last_message().title, "Save Failed");
  EXPECT_FALSE(window->is_closed());
}

TEST_F(EditorClosing, AClosedWindowWritesNoFurtherSnapshot) {
  window->run_command(EditorCommand::RunAutosave);
  const QStringList written = recovery_files();
  ASSERT_EQ(written.size(), 1);
  // With the first snapshot removed, a file found at the end can only come from a later tick.
  QFile::remove(h.container->autosave_service->recovery_dir() + "/" + written.first());

  h.interaction.choose_answers = {1};
  ASSERT_TRUE(window->close());
  EXPECT_FALSE(autosave_timer()->isActive());
  // Even a tick that was already due finds the window closed.
  autosave_timer()->start(1);
  // The wait runs the event loop well past the 1 ms interval, so the restarted timer does fire.
  QTest::qWait(30);
  EXPECT_TRUE(recovery_files().isEmpty());
}

TEST_F(EditorClosing, AnUnchangedDocumentClosesWithoutAQuestion) {
  save_project(window->context());
  EXPECT_FALSE(window->has_unsaved_changes());
  h.interaction.messages.clear();
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(h.interaction.messages.isEmpty());
}

TEST(HomeWindowQuit, EveryOpenEditorIsAskedUntilOneStaysOpen) {
  EditorHarness h;
  HomeWindow home(*h.container);
  h.interaction.messages.clear();  // the welcome note of a first start
  home.launch_editor("First", 300, 200);
  home.launch_editor("Second", 300, 200);
  home.launch_editor("Third", 300, 200);
  const QList<EditorWindow*> editors = home.editor_windows();
  ASSERT_EQ(editors.size(), 3);
  for (EditorWindow* editor : editors) editor->run_command(EditorCommand::AddRectangle);

  h.interaction.choose_answers = {1, 2};  // discard the first, keep the second
  EXPECT_FALSE(home.close_editors());
  // First has left the list at once, and Third was not asked because the round ends at the first
  // editor that stays open.
  EXPECT_EQ(home.editor_windows(), (QList<EditorWindow*>{editors[1], editors[2]}));
  QStringList asked;
  for (const test::ShownMessage& message : h.interaction.messages) asked << message.text;
  EXPECT_EQ(asked, QStringList({"Save changes to First before closing?", "Save changes to Second before closing?"}));

  h.interaction.choose_answers = {1, 1};
  EXPECT_TRUE(home.close_editors());
  EXPECT_TRUE(home.editor_windows().isEmpty());
  // Deletions deferred to the event loop are carried out here, while the home window and the
  // container still exist.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace maquetra
