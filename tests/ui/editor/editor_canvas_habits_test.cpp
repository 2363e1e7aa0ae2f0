/*
 * Checks the everyday habits of the editor window: commands, shortcuts, arrow keys, text editing,
 * zoom, placing new objects and the properties panel. The first test reads the command table
 * alone, and the others open a window on a small design and send it real clicks and keys. Most
 * then compare three things that must stay in step: the project model, what the canvas or panel
 * shows, and the depth of the undo history. Keyboard tests first make the window active and focus
 * the widget meant to receive the keys, since the same key means different things on the canvas,
 * in an edited text and in a panel field.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <map>

#include "editor_test_support.h"
#include "ui/editor/editor_canvas_controller.h"
#include "ui/panels/properties_panel.h"
#include "ui/widgets/canvas_view.h"
#include "ui/widgets/collapsible_section.h"
#include "ui/widgets/command_bar.h"

namespace maquetra {
namespace {

using test::EditorHarness;
using test::shown_active;
using test::click_control;
using test::find_button;
using test::layer_names;
using test::project_with;
using test::select_on_canvas;
using test::shape;

// The command table: one entry per command, each with a text, a bundled icon of its own and
// keys no other command uses.
TEST(EditorCommands, EveryCommandHasOneEntryWithATextItsOwnIconAndItsOwnKeys) {
  // The number of commands is taken from the last enumerator, which works only while the values
  // run from 0 without gaps and DismissCoachmarks stays last. A command added after it must take
  // its place here.
  constexpr int kCommands = static_cast<int>(EditorCommand::DismissCoachmarks) + 1;
  std::map<int, int> entries;
  std::map<QString, QString> key_owners;
  for (const CommandDescriptor& descriptor : editor_commands()) {
    ++entries[static_cast<int>(descriptor.id)];
    const QString text = QString::fromUtf8(descriptor.text);
    EXPECT_FALSE(text.isEmpty()) << "command " << static_cast<int>(descriptor.id);
    QList<QKeySequence> keys = descriptor.alternate_shortcuts;
    if (!descriptor.shortcut.isEmpty()) keys.prepend(descriptor.shortcut);
    // A platform's standard key may repeat one of the command's own further keys.
    for (const QKeySequence& key : keys) {
      // emplace keeps the first owner when the key is already there, so a second command with the
      // same key is compared with the first one's text and fails. A key repeated within one
      // command finds its own text and passes.
      const auto owner = key_owners.emplace(key.toString(), text).first;
      EXPECT_EQ(owner->second, text) << key.toString().toStdString() << " is also " << owner->second.toStdString();
    }
  }
  // The size shows that no command is missing, and the loop below that none has two entries.
  EXPECT_EQ(static_cast<int>(entries.size()), kCommands);
  for (const auto& [command, count] : entries) EXPECT_EQ(count, 1) << "command " << command;
  QSet<QString> names;
  for (int i = 0; i < kCommands; ++i) {
    const auto command = static_cast<EditorCommand>(i);
    const QString name = command_icon_name(command);
    ASSERT_FALSE(name.isEmpty()) << "command " << i;
    // The path starts with a colon, so the icon is looked up among the Qt resources built into the
    // program and not on disk.
    EXPECT_TRUE(QFile::exists(":/icons/" + name + ".svg")) << name.toStdString();
    EXPECT_FALSE(command_icon(command).pixmap(20, 20).isNull()) << name.toStdString();
    names.insert(name);
  }
  EXPECT_EQ(names.size(), kCommands) << "no icon is shared";
  EXPECT_TRUE(QFile::exists(QDir(test::test_data_dir()).absoluteFilePath("../../src/ui/icons/LICENSE")));
}

// Every action the window offers within two clicks, with the clicks it takes: a shown
// button's action (one), an entry of a menu that a shown button or the menu bar opens, and
// a button of a folded panel whose header is shown (two).
std::map<const QAction*, int> reachable_actions(EditorWindow& window) {
  std::map<const QAction*, int> clicks;
  // Keeps the smallest number of clicks for an action that is offered in several places. Buttons
  // without a command hand in null, which is ignored.
  const auto offer = [&](const QAction* action, int count) {
    if (action == nullptr) return;
    const auto found = clicks.find(action);
    if (found == clicks.end() || found->second > count) clicks[action] = count;
  };
  // Command buttons keep their action in a dynamic property. Where it is not set, the variant
  // yields a null pointer, and qobject_cast passes that on as null.
  const auto button_action = [](const QAbstractButton* button) {
    return qobject_cast<QAction*>(button->property(kCommandActionProperty).value<QObject*>());
  };
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    // isVisibleTo asks whether the button would show when the window does, so a button in a folded
    // group or panel is left out here.
    if (button->isVisibleTo(&window)) {
      offer(button_action(button), 1);
      if (auto* tool = qobject_cast<QToolButton*>(button); tool != nullptr && tool->menu() != nullptr) {
        for (const QAction* action : tool->menu()->actions()) offer(action, 2);
      }
    }
  }
  for (const QAction* menu : window.menuBar()->actions()) {
    if (menu->menu() == nullptr) continue;
    for (const QAction* action : menu->menu()->actions()) offer(action, 2);
  }
  for (const CollapsibleSection* section : window.findChildren<CollapsibleSection*>()) {
    // Buttons of an expanded section were already counted by the first loop at one click. Those of
    // a folded one cost a click on the header as well.
    if (!section->isVisibleTo(&window) || section->is_expanded()) continue;
    for (const QAbstractButton* button : section->body()->findChildren<QAbstractButton*>()) offer(button_action(button), 2);
  }
  return clicks;
}

// Every command of the table is reachable in two clicks at most, on a laptop screen where
// groups of the command bar fold, enabled, with its menu shortcut.
TEST(EditorWindow, EveryCommandIsWithinTwoClicksWithItsShortcut) {
  EditorHarness h;
  auto window = h.open_template("food_combo_promo");
  // The size decides the result: at this width the last groups of the command bar fold, so their
  // commands have to be found through a menu. The short wait below lets the layout settle before
  // the actions are collected.
  window->resize(1366, 768);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QTest::qWait(20);
  const std::map<const QAction*, int> clicks = reachable_actions(*window);
  for (const CommandDescriptor& descriptor : editor_commands()) {
    const EditorCommand command = descriptor.id;
    const QAction* action = window->command_action(command);
    ASSERT_NE(action, nullptr) << command_text(command).toStdString();
    const auto found = clicks.find(action);
    ASSERT_NE(found, clicks.end()) << command_text(command).toStdString() << " cannot be reached";
    EXPECT_LE(found->second, 2) << command_text(command).toStdString();
    // A window just opened has nothing to undo or redo.
    const bool history = command == EditorCommand::Undo || command == EditorCommand::Redo;
    // The expected state is the opposite of history: Undo and Redo must be disabled, and every
    // other command enabled.
    EXPECT_EQ(action->isEnabled(), !history) << command_text(command).toStdString();
  }
  for (const MenuEntry& entry : editor_menu_entries()) {
    EXPECT_EQ(window->command_action(entry.command)->shortcut(), entry.shortcut) << entry.text.toStdString();
    EXPECT_EQ(window->command_action(entry.command)->text(), entry.text);
  }
  for (const ButtonEntry& entry : editor_button_entries()) {
    EXPECT_NE(find_button(*window, entry.text), nullptr) << entry.text.toStdString();
  }
  auto* bar = window->findChild<CommandBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->is_folded("Brand")) << "a laptop screen folds the last groups";
  EXPECT_FALSE(bar->is_folded("Insert"));
  window->resize(1920, 1080);
  QTest::qWait(20);
  EXPECT_FALSE(bar->is_folded("Brand")) << "and a wide one shows them again";
  EXPECT_NE(find_button(*window, "Apply Brand Assets"), nullptr);
}

// The command bar's buttons share the menu's actions: one state, one shortcut.
TEST(EditorWindow, CommandBarButtonsRunTheMenuActions) {
  EditorHarness h;
  auto window = h.open(project_with({}));
  QAbstractButton* add_text = find_button(*window, "Add Text");
  ASSERT_NE(add_text, nullptr);
  EXPECT_FALSE(add_text->icon().isNull());
  EXPECT_FALSE(window->command_action(EditorCommand::Save)->icon().isNull());
  // Compares the object itself, not its text, so a second action that merely looks like Undo would
  // fail.
  EXPECT_EQ(find_button(*window, "Undo")->property(kCommandActionProperty).value<QObject*>(),
            window->command_action(EditorCommand::Undo));
  EXPECT_EQ(find_button(*window, "Undo")->toolTip(), "Undo (" + QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText) + ")");
  add_text->click();
  EXPECT_EQ(layer_names(window->project()), QStringList{"Text"});
  window->command_action(EditorCommand::Redo)->setEnabled(false);
  EXPECT_FALSE(find_button(*window, "Redo")->isEnabled()) << "a button follows its action";
}

TEST(EditorWindow, CtrlYRedoesLikeCtrlShiftZ) {
  EditorHarness h;
  auto window = h.open(project_with({}));
  // Shortcuts are delivered only to an active window, and the canvas takes the focus so that no
  // input field swallows the keys.
  ASSERT_TRUE(shown_active(*window));
  click_control(*window, "Add Rectangle");
  test::canvas_view(*window).setFocus();
  for (const QKeySequence& keys : {QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}) {
    // Each pass takes back the rectangle that was added or redone before, so both key sequences
    // start from the same empty page.
    window->run_command(EditorCommand::Undo);
    ASSERT_TRUE(window->project().layers().empty());
    QTest::keySequence(&test::canvas_view(*window), keys);
    EXPECT_EQ(layer_names(window->project()), QStringList{"Rectangle"}) << keys.toString().toStdString();
  }
}

TEST(EditorWindow, ArrowKeysNudgeTheSelectionAsOneStepPerBurst) {
  EditorHarness h;
  // "b" shares the top edge of "a": a one-unit step off that edge must not snap back.
  auto window = h.open(project_with({shape("a", "A", 10, 10), shape("b", "B", 200, 10)}));
  CanvasView* view = &test::canvas_view(*window);
  select_on_canvas(*window, {"a"});
  const size_t depth = window->history().undo_depth();
  // The burst starts at (10, 10). Up gives y 9, three times Right x 13, Shift with Down moves ten
  // units to y 19, and Left ends at x 12. All six keys together are one undo step.
  QTest::keyClick(view, Qt::Key_Up);
  EXPECT_EQ(window->project().layers()[0].base().y, 9);
  for (int i = 0; i < 3; ++i) QTest::keyClick(view, Qt::Key_Right);
  QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(view, Qt::Key_Left);
  EXPECT_EQ(window->project().layers()[0].base().x, 12);
  EXPECT_EQ(window->project().layers()[0].base().y, 19);
  EXPECT_EQ(window->project().layers()[1].base().x, 200) << "only the selection moves";
  EXPECT_EQ(window->history().undo_depth(), depth + 1);

  // Another step in between ends the burst.
  click_control(*window, "Add Rectangle");
  // Adding the rectangle changed the selection, so "a" has to be selected again before the next
  // nudge.
  select_on_canvas(*window, {"a"});
  QTest::keyClick(view, Qt::Key_Up);
  EXPECT_EQ(window->project().layers()[0].base().y, 18);
  // Only the single nudge after the rectangle is undone, from 18 back to 19, and the rectangle is
  // still there. The next two undos remove the rectangle and then the whole first burst.
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(window->project().layers()[0].base().y, 19);
  EXPECT_EQ(window->project().layers().size(), 3u);
  window->run_command(EditorCommand::Undo);
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(window->project().layers()[0].base().x, 10);
  EXPECT_EQ(window->project().layers()[0].base().y, 10);

  window->scene().clearSelection();
  const size_t before = window->history().undo_depth();
  QTest::keyClick(view, Qt::Key_Right);
  EXPECT_EQ(window->history().undo_depth(), before) << "without a selection the key scrolls";
}

// Enter edits the selected text; while it is edited the keys are for its words; Escape ends
// the editing and keeps the text selected, and a second Escape clears the selection.
TEST(EditorWindow, EnterEditsTheSelectedTextAndEscapeEndsTheEditingThenTheSelection) {
  EditorHarness h;
  auto window = h.open(project_with({shape("a", "A", 10, 10)}));
  ASSERT_TRUE(shown_active(*window));
  CanvasView* view = &test::canvas_view(*window);
  view->setFocus();
  select_on_canvas(*window, {"a"});
  QTest::keyClick(view, Qt::Key_Return);
  EXPECT_TRUE(window->scene().editing_text_layer_id().isEmpty()) << "a shape has no words";
  QTest::keyClick(view, Qt::Key_Escape);
  EXPECT_TRUE(window->scene().selectedItems().isEmpty());

  click_control(*window, "Add Text");
  // value(0) gives null for an empty selection instead of reading past its end, and the assertion
  // below then stops the test.
  QGraphicsItem* text = window->scene().selectedItems().value(0);
  ASSERT_NE(text, nullptr);
  // The button was clicked in between, so the canvas is given the focus again before keys are sent
  // to it.
  view->setFocus();
  const QPointF before = text->pos();
  QTest::keyClick(view, Qt::Key_Left);
  EXPECT_EQ(text->pos(), before + QPointF(-1, 0)) << "not edited, the text is nudged like any layer";
  QTest::keyClick(view, Qt::Key_Return);
  // The text item holding the scene's focus is the sign that it is being edited. From here on the
  // same Left key that nudged the layer must leave its position alone.
  ASSERT_EQ(window->scene().focusItem(), text);
  QTest::keyClick(view, Qt::Key_Left);
  QTest::keyClick(view, Qt::Key_Backspace);
  EXPECT_EQ(text->pos(), before + QPointF(-1, 0)) << "while editing, arrows move the cursor";
  EXPECT_EQ(window->project().layers().size(), 2u) << "and Backspace deletes a character";
  QTest::keyClick(view, Qt::Key_Escape);
  EXPECT_EQ(window->scene().focusItem(), nullptr);
  EXPECT_TRUE(text->isSelected());
  QTest::keyClick(view, Qt::Key_Escape);
  EXPECT_TRUE(window->scene().selectedItems().isEmpty());
}

TEST(EditorWindow, ANewSelectionShowsThePropertiesFromTheTop) {
  EditorHarness h;
  auto window = h.open(project_with({shape("a", "A", 10, 10), shape("b", "B", 200, 10)}));
  // The low window is deliberate: the properties column has to overflow, otherwise there is no
  // scroll position to keep or reset.
  window->resize(1200, 500);
  ASSERT_TRUE(shown_active(*window));
  click_control(*window, "Add Text");
  QWidget* panel = window->controller<EditorPropertiesController>()->panel();
  // A scroll area puts its widget inside a viewport, so the area is two parents up from the panel.
  // The cast gives null if that nesting changes.
  auto* scroll = qobject_cast<QScrollArea*>(panel->parentWidget()->parentWidget());
  ASSERT_NE(scroll, nullptr);
  QTest::qWait(50);
  QScrollBar* bar = scroll->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0) << "a text layer's rows overflow the column";
  bar->setValue(bar->maximum());
  window->context().refresh(EditorRefresh::All);  // the same selection keeps its place
  EXPECT_EQ(bar->value(), bar->maximum());
  click_control(*window, "Add Text");  // another text: the same rows, a new selection
  QTest::qWait(50);
  // Without an overflow the bar would stand at 0 anyway, and the check after this one would prove
  // nothing.
  ASSERT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), 0);
}

TEST(EditorWindow, ZoomKeysAndStatusBarMenu) {
  EditorHarness h;
  auto window = h.open(project_with({}));
  ASSERT_TRUE(shown_active(*window));
  CanvasView& view = test::canvas_view(*window);
  auto* canvas = window->controller<EditorCanvasController>();
  ASSERT_NE(canvas, nullptr);
  QTest::keySequence(window.get(), QKeySequence("Ctrl+1"));
  EXPECT_DOUBLE_EQ(view.zoom(), 1.0);
  EXPECT_EQ(canvas->zoom_text(), "100 %");
  auto* button = window->findChild<QToolButton*>(QStringLiteral("zoomButton"));
  ASSERT_NE(button, nullptr);
  QStringList choices;
  for (QAction* action : button->menu()->actions()) choices << action->text();
  EXPECT_EQ(choices, (QStringList{"Fit", "50 %", "100 %", "200 %"}));
  // Index 3 is "200 %" in the list of choices just compared.
  button->menu()->actions()[3]->trigger();
  EXPECT_DOUBLE_EQ(view.zoom(), 2.0);
  EXPECT_EQ(button->text(), "200 %");
  QTest::keySequence(window.get(), QKeySequence("Ctrl+0"));
  EXPECT_LT(view.zoom(), 1.0) << "the whole page fits the window";
  EXPECT_EQ(canvas->zoom_text(), QStringLiteral("%1 %").arg(std::lround(view.zoom() * 100)));
}

TEST(EditorWindow, NewObjectsGoToTheMiddleOfTheViewAndFanOut) {
  EditorHarness h;
  auto window = h.open(project_with({}));
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  CanvasView& view = test::canvas_view(*window);
  view.set_zoom(2.0);
  view.centerOn(400, 500);  // the view lies wholly on the page
  QTest::qWait(50);
  // The middle is measured, not taken as (400, 500), because scrolling moves in whole steps and
  // may stop slightly beside the requested point. The checks below allow one unit for the same
  // reason.
  const QPointF centre = view.mapToScene(view.viewport()->rect().center());
  click_control(*window, "Add Rectangle");
  click_control(*window, "Add Rectangle");
  ASSERT_EQ(window->project().layers().size(), 2u);
  const BaseObjectModel& first = window->project().layers()[0].base();
  const BaseObjectModel& second = window->project().layers()[1].base();
  EXPECT_NEAR(first.x + first.width / 2, centre.x(), 1);
  EXPECT_NEAR(first.y + first.height / 2, centre.y(), 1);
  // A second object at the same middle would cover the first exactly, so it is shifted by 20 both
  // ways.
  EXPECT_EQ(second.x, first.x + 20);
  EXPECT_EQ(second.y, first.y + 20);
  // Two inserts need exactly two undos. A separate step for the placing would leave a layer
  // behind.
  window->run_command(EditorCommand::Undo);
  window->run_command(EditorCommand::Undo);
  EXPECT_TRUE(window->project().layers().empty()) << "placing is part of the insert's step";
}

// Finds a panel field by its object name and returns null when there is none. Callers cast the
// result to the kind of widget they expect.
QWidget* panel_control(EditorWindow& window, const char* name) {
  return window.controller<EditorPropertiesController>()->panel()->findChild<QWidget*>(QString::fromLatin1(name));
}

TEST(EditorWindow, CommittedPanelEditsApplyAtOnceAndStepsOfOneControlMerge) {
  EditorHarness h;
  auto window = h.open(project_with({shape("a", "A", 10, 10)}));
  ASSERT_TRUE(shown_active(*window));
  select_on_canvas(*window, {"a"});
  const size_t depth = window->history().undo_depth();
  // The spin box starts at the shape's x of 10, and each Up key adds one: 11, then 12.
  auto* x = qobject_cast<QDoubleSpinBox*>(panel_control(*window, "x"));
  ASSERT_NE(x, nullptr);
  x->setFocus();
  QTest::keyClick(x, Qt::Key_Up);
  EXPECT_EQ(window->project().layers()[0].base().x, 11) << "a step applies at once";
  QTest::keyClick(x, Qt::Key_Up);
  EXPECT_EQ(window->project().layers()[0].base().x, 12);
  EXPECT_EQ(window->history().undo_depth(), depth + 1) << "two steps of one control are one undo step";

  auto* name = qobject_cast<QLineEdit*>(panel_control(*window, "name"));
  name->setFocus();
  name->selectAll();
  QTest::keyClicks(name, "Badge");
  EXPECT_EQ(window->project().layers()[0].name, "A") << "typing is not yet a commit";
  // Return is what commits a line edit, and until then the model keeps the old name.
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_EQ(window->project().layers()[0].name, "Badge");
  EXPECT_EQ(window->history().undo_depth(), depth + 2) << "another control is a step of its own";

  x->setFocus();
  QTest::keyClick(x, Qt::Key_Up);
  EXPECT_EQ(window->history().undo_depth(), depth + 3) << "a run ends with another control's edit";
  // The three undos go back through the runs one at a time: x from 13 to 12, then the name to "A",
  // then both first steps together to 10. Had the last step merged with the first two across the
  // name edit, x would not stop at 12.
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(window->project().layers()[0].base().x, 12);
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(window->project().layers()[0].name, "A");
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(window->project().layers()[0].base().x, 10);

  // The depth is read after the undos, so only a step caused by moving the focus could change it.
  const size_t settled = window->history().undo_depth();
  x->setFocus();
  name->setFocus();  // focus passing through without an edit commits nothing
  EXPECT_EQ(window->history().undo_depth(), settled);
}

}  // namespace
}  // namespace maquetra

