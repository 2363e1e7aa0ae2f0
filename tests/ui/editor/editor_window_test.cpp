/*
 * Drives a whole editor window through its menus, buttons, lists and canvas, then checks what
 * reached the project model, the undo history and the widgets. Each test makes its own
 * EditorHarness and gets a window from it, opened on a prepared ProjectModel or a template. The
 * harness's interaction object plays the user: answers are queued on it before the action that
 * asks for them, and its last message is read afterwards. The model keeps layers back to front
 * while the layers list shows the top one first, so list rows and model indexes run in opposite
 * directions. Tests that depend on real mouse positions or laid-out sizes show the window and wait
 * for its exposure before they measure or click.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QStackedWidget>
#include <QThread>

#include "jobs/job_queue.h"
#include "document/shape_catalogue.h"
#include "editor_test_support.h"
#include "ui/editor/editor_ai_tools_controller.h"
#include "ui/panels/ai_tools_panel.h"
#include "ui/panels/asset_panel.h"
#include "ui/panels/jobs_panel.h"
#include "ui/panels/template_panel.h"
#include "ui/widgets/canvas_view.h"
#include "ui/widgets/layer_row_delegate.h"
#include "ui/widgets/page_strip.h"
#include "ui/widgets/progress_dialog.h"

namespace maquetra {
namespace {

using test::EditorHarness;
using test::entries;
using test::click_control;
using test::find_button;
using test::label_text;
using test::layer_names;
using test::project_with;
using test::select_on_canvas;
using test::shape;

// Returns the titles in menu bar order, which the check of the menu order relies on.
QStringList menu_titles(QMainWindow& window) {
  QStringList titles;
  for (const QAction* action : window.menuBar()->actions()) titles << action->text();
  return titles;
}

// A project of three layers (back to front) whose two first ones form the group "Offer block".
ProjectModel grouped_project() {
  ProjectModel project = project_with({shape("price", "Price", 10, 10), shape("badge", "Badge", 200, 10),
                                       shape("logo", "Brand Logo", 400, 10)});
  // Grouping goes by layer id, not by name. The logo stays outside the group, so lists built from
  // this project hold both member rows and a plain row.
  project.group_layers({"price", "badge"}, "Offer block");
  return project;
}

TEST(EditorWindow, OpensWithItsTitleSizeHistoryAndTimer) {
  EditorHarness h;
  auto window = h.open(project_with({shape("a", "A")}, "Spring Sale"));
  EXPECT_EQ(window->windowTitle(), "Maquetra - Spring Sale");
  EXPECT_EQ(window->size(), QSize(1680, 980));
  // The opening state is itself the first snapshot, so a depth of 1 means that nothing has been
  // edited. Later tests count from there: one edit makes it 2.
  EXPECT_EQ(window->history().undo_depth(), 1u);
  EXPECT_EQ(label_text(*window, "autosaveStatus"), "") << "nothing saved yet";
  EXPECT_EQ(test::label_text(*window, "alignmentHint"), "Alignment: drag layers to snap to edges and centers.");
  // findChild returns the first QTimer among the window's descendants, so this check depends on
  // that one being the 20-second timer (20000 ms).
  const QTimer* timer = window->findChild<QTimer*>();
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 20000);
  // A project that was never saved has no folder of its own, so both asset paths start out empty.
  EXPECT_TRUE(window->template_asset_dir().isEmpty());
  EXPECT_TRUE(window->asset_dir().isEmpty());

  // The title keeps the name of the moment the window opened.
  window->project().name = "Renamed";
  // The answer has to be queued before the save asks for a path. The chosen .maquetra path acts as
  // a folder, and the asset directory becomes its "assets" subfolder.
  h.interaction.file_answers = {h.tmp.file("elsewhere/Other.maquetra")};
  ASSERT_TRUE(save_project_as(window->context(), true));
  EXPECT_EQ(window->windowTitle(), "Maquetra - Spring Sale");
  EXPECT_EQ(window->asset_dir(), h.tmp.file("elsewhere/Other.maquetra/assets"));
}

TEST(EditorWindow, MenusKeepTheirOrderAndShortcuts) {
  EditorHarness h;
  auto window = h.open(project_with({}));
  const QStringList order = {"File", "Edit", "Insert", "Pages", "Recovery", "AI", "Image", "Arrange", "Sections"};
  int last = -1;
  // Only the relative order is checked, so a menu may be absent: positions 0, 2, 3 pass. A title
  // not in the list gives -1, which fails even against the starting value of -1, and a repeated
  // title fails because its position does not grow.
  for (const QString& title : menu_titles(*window)) {
    const int position = static_cast<int>(order.indexOf(title));
    EXPECT_GT(position, last) << title.toStdString();
    last = position;
  }
  // The loop above would also pass without this menu, so its presence is checked on its own.
  EXPECT_TRUE(menu_titles(*window).contains("Recovery"));
  // Standard keys resolve to the platform's own binding, so Save and Undo are compared with that
  // rather than with a fixed key text.
  EXPECT_EQ(window->command_action(EditorCommand::Save)->shortcut(), QKeySequence(QKeySequence::Save));
  EXPECT_EQ(window->command_action(EditorCommand::Undo)->shortcut(), QKeySequence(QKeySequence::Undo));
  EXPECT_EQ(window->command_action(EditorCommand::Group)->shortcut(), QKeySequence("Ctrl+G"));
  EXPECT_EQ(window->command_action(EditorCommand::Ungroup)->shortcut(), QKeySequence("Ctrl+Shift+G"));
  EXPECT_EQ(window->command_action(EditorCommand::RestoreAutosave)->text(), "Restore Latest Autosave");
  EXPECT_EQ(window->command_action(EditorCommand::ImportPublisher)->text(), "Import Publisher File (.pub)");
}

TEST(EditorWindow, PageStripAppearsWithASecondPageAndUndoTakesItAway) {
  EditorHarness h;
  auto window = h.open(project_with({shape("a", "A")}));
  // isHidden() asks about the strip itself, whereas isVisible() would also depend on the window
  // being on screen.
  EXPECT_TRUE(test::page_strip(*window).isHidden());
  window->command_action(EditorCommand::AddPage)->trigger();
  EXPECT_FALSE(test::page_strip(*window).isHidden());
  EXPECT_EQ(entries(test::page_strip(*window).list()), (QStringList{"Page 1", "Page 2"}));
  EXPECT_EQ(test::page_strip(*window).list()->currentRow(), 1);
  EXPECT_TRUE(window->project().layers().empty()) << "the new page is active";
  // A snapshot covers the pages and the active page as well as the layers, so one undo removes the
  // page, returns to the first one and hides the strip again.
  window->run_command(EditorCommand::Undo);
  EXPECT_TRUE(test::page_strip(*window).isHidden());
  EXPECT_EQ(window->project().page_count(), 1);
  EXPECT_EQ(layer_names(window->project()), QStringList{"A"});
}

TEST(EditorWindow, LayersListShowsTopFirstWithMarksGroupsAndFlags) {
  EditorHarness h;
  ProjectModel project = grouped_project();
  // The flags are spread so that each layer shows another mix: Price is hidden, Badge is hidden
  // and locked, and the logo is locked and has a section name.
  project.layers()[0].visible = false;
  project.layers()[2].locked = true;
  project.layers()[2].section_name = "Header";
  project.layers()[1].visible = false;
  project.layers()[1].locked = true;
  auto window = h.open(std::move(project));
  // Row 0 is model layer 2. Section and hidden both come before locked inside the brackets, and a
  // group member is indented with the group's name in front of its own.
  EXPECT_EQ(entries(test::layers_list(*window)),
            (QStringList{"Brand Logo [Header | locked]", "    ↳ Offer block · Badge [hidden | locked]",
                         "    ↳ Offer block · Price [hidden]"}));
  // The row text is decorated, so the layer behind a row is identified by the id stored under
  // UserRole, never by its text.
  EXPECT_EQ(test::layers_list(*window)->item(0)->data(Qt::UserRole).toString(), "logo");
}

TEST(EditorWindow, InsertMenuAddsShapesLinesAndArrowsEachInOneStep) {
  EditorHarness h;
  auto window = h.open(project_with({}));
  QMenu* insert = nullptr;
  for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
    if (menu->title() == "Insert") insert = menu;
  }
  ASSERT_NE(insert, nullptr);
  QStringList texts;
  for (const QAction* action : insert->actions()) texts << action->text();
  EXPECT_EQ(texts, (QStringList{"Add Text", "Add Rectangle", "Add Ellipse", "Add Card", "Shapes", "Add Line",
                                "Add Arrow", "Import Image", "Import SVG"}));
  // The AddShape action does not insert anything directly here; it carries the submenu whose
  // entries do.
  QMenu* shapes = window->command_action(EditorCommand::AddShape)->menu();
  ASSERT_NE(shapes, nullptr);
  ASSERT_EQ(shapes->actions().size(), 25);
  QAction* heart = nullptr;
  for (QAction* action : shapes->actions()) {
    EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
    if (action->text() == "Heart") heart = action;
  }
  ASSERT_NE(heart, nullptr);
  // The command bar's Shapes button offers the same choices after the plain shapes.
  auto* bar_shapes = qobject_cast<QToolButton*>(test::find_button(*window, "Shapes"));
  ASSERT_NE(bar_shapes, nullptr);
  ASSERT_NE(bar_shapes->menu(), nullptr);
  QStringList offered;
  for (const QAction* action : bar_shapes->menu()->actions()) {
    // Separators are actions too, so they are left out to let the count below mean real choices: 5
    // plain entries plus the 25 shapes.
    if (!action->isSeparator()) offered << action->text();
  }
  EXPECT_EQ(offered.mid(0, 5), (QStringList{"Add Rectangle", "Add Ellipse", "Add Card", "Add Line", "Add Arrow"}));
  EXPECT_EQ(offered.size(), 5 + 25);
  EXPECT_TRUE(offered.contains("Star (5 points)"));

  const size_t depth = window->history().undo_depth();
  heart->trigger();
  ASSERT_EQ(window->project().layers().size(), 1u);
  const auto* shape = window->project().layers()[0].as<ShapeObjectModel>();
  EXPECT_EQ(shape->shape_type, ShapeType::Path);
  // The menu shows the label "Heart", while the outline is looked up by the catalogue key "heart";
  // the layer must hold exactly that catalogue path.
  EXPECT_EQ(shape->path, *named_path_data("heart"));
  EXPECT_EQ(window->history().undo_depth(), depth + 1);
  EXPECT_TRUE(window->scene().get_item_by_layer_id(window->project().layers()[0].id)->isSelected());
  // The arrow goes in before the line, so the single undo below takes away the line and leaves
  // Heart and Arrow. Heart, arrow and line together account for the three extra snapshots.
  window->command_action(EditorCommand::AddArrow)->trigger();
  window->command_action(EditorCommand::AddLine)->trigger();
  EXPECT_EQ(window->history().undo_depth(), depth + 3);
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(layer_names(window->project()), (QStringList{"Heart", "Arrow"}));
}

TEST(EditorWindow, LayersListNamesPathShapesAndLinesByTheirKind) {
  EditorHarness h;
  ProjectModel project = project_with({shape("star", "Shape 12"), shape("bubble", "Speech Bubble"),
                                       shape("rule", "Connector 3"), shape("pointer", "Connector 4")});
  auto& star = *project.layers()[0].as<ShapeObjectModel>();
  star.shape_type = ShapeType::Path;
  star.path = *named_path_data("star5");
  auto& bubble = *project.layers()[1].as<ShapeObjectModel>();
  bubble.shape_type = ShapeType::Path;
  bubble.path = *named_path_data("speech_bubble");
  project.layers()[2].as<ShapeObjectModel>()->shape_type = ShapeType::Line;
  auto& pointer = *project.layers()[3].as<ShapeObjectModel>();
  // An arrow is not a shape type of its own but a Line whose end is set to Arrow, so the list has
  // to look at both fields to name it.
  pointer.shape_type = ShapeType::Line;
  pointer.line_end = LineEnd::Arrow;
  auto window = h.open(std::move(project));
  const QListWidget* list = test::layers_list(*window);
  // The kind is appended after a dash when the name does not say it, as with "Shape 12" or
  // "Connector 3". "Speech Bubble" already names its shape and stays as it is.
  EXPECT_EQ(entries(list), (QStringList{"Connector 4 – Arrow", "Connector 3 – Line", "Speech Bubble",
                                        "Shape 12 – Star (5 points)"}));
  // Row 3 is model layer 0, the star. The delegate's own name role must carry the same full text
  // as the row.
  EXPECT_EQ(list->item(3)->data(LayerRowDelegate::NameRole).toString(), "Shape 12 – Star (5 points)");
  // The row's picture is the outline itself: a star leaves the corners of its box empty and
  // fills its middle, a line marks its diagonal only.
  const auto thumbnail = [&](int row) {
    return list->item(row)->data(LayerRowDelegate::ThumbnailRole).value<QIcon>().pixmap(QSize(28, 28)).toImage();
  };
  // In the 28 by 28 picture, (5, 5) lies in a corner that a star leaves transparent, and (14, 15)
  // lies close to the centre, inside the star's body.
  const QImage star_picture = thumbnail(3);
  EXPECT_EQ(qAlpha(star_picture.pixel(5, 5)), 0);
  EXPECT_GT(qAlpha(star_picture.pixel(14, 15)), 200);
  const QImage line_picture = thumbnail(1);  // "down": top left to bottom right
  // (14, 14) is on the falling diagonal. (22, 6) is on the rising one, since 22 + 6 = 28, so an
  // empty pixel there rules out both a filled box and a line drawn the wrong way.
  EXPECT_GT(qAlpha(line_picture.pixel(14, 14)), 100);
  EXPECT_EQ(qAlpha(line_picture.pixel(22, 6)), 0);
}

TEST(EditorWindow, SelectingOneGroupMemberSelectsAndMarksTheWholeGroup) {
  EditorHarness h;
  auto window = h.open(grouped_project());
  select_on_canvas(*window, {"price"});
  // Only Price was picked; Badge joins because the canvas widens a selection to the whole group.
  // The ids come back to front, while the rows below run the other way.
  EXPECT_EQ(window->scene().selected_layer_ids(), (std::vector<QString>{"price", "badge"}));
  // The selection mark is put in front of the finished row text, so for a member it comes before
  // the indentation.
  EXPECT_EQ(entries(test::layers_list(*window)), (QStringList{"Brand Logo",
                                                         "• "
                                                         "    ↳ Offer block · Badge",
                                                         "• "
                                                         "    ↳ Offer block · Price"}));
}

TEST(EditorWindow, ListSelectionDrivesTheCanvasExceptForHiddenLayers) {
  EditorHarness h;
  ProjectModel project = grouped_project();
  // With the group dissolved, selecting one row cannot pull in another layer, so each selection
  // below stands for a single layer.
  project.ungroup(project.layers()[0].group_id.value());
  project.layers()[1].visible = false;
  auto window = h.open(std::move(project));
  std::vector<std::vector<LayerModel>> loaded;
  // The loader callback records each set of layers handed to the properties panel. The checks read
  // only the last entry, so extra refreshes in between do no harm.
  window->context().set_properties_panel(new QWidget,
                               [&](const std::vector<LayerModel>& layers) { loaded.push_back(layers); });
  QListWidget* list = test::layers_list(*window);

  list->setCurrentRow(0);  // Brand Logo, shown
  EXPECT_EQ(window->scene().selected_layer_ids(), std::vector<QString>{"logo"});
  EXPECT_EQ(list->item(0)->text(), "• Brand Logo");
  ASSERT_EQ(loaded.back().size(), 1u);
  EXPECT_EQ(loaded.back()[0].id, "logo");

  list->setCurrentRow(1);  // Badge, hidden: the canvas keeps its selection
  EXPECT_EQ(window->scene().selected_layer_ids(), std::vector<QString>{"logo"});
  EXPECT_EQ(loaded.back()[0].id, "logo") << "the canvas selection wins";

  // The same hidden row is chosen again, now with an empty canvas selection. The only difference
  // from the step before is that nothing on the canvas outranks the list.
  window->scene().clearSelection();
  list->setCurrentRow(1);
  EXPECT_TRUE(window->scene().selected_layer_ids().empty());
  ASSERT_EQ(loaded.back().size(), 1u);
  EXPECT_EQ(loaded.back()[0].id, "badge") << "nothing on the canvas: the list's hidden layer";
  // The context's selected layer follows the same fallback as the panel, so commands and
  // properties agree on the hidden layer.
  EXPECT_EQ(window->context().selected_layer()->id, "badge");

  select_on_canvas(*window, {"logo", "price"});
  EXPECT_EQ(loaded.back().size(), 2u) << "multi-edit";
  // Clearing the canvas now loads an empty set and not Badge as before, because the canvas
  // selection in between has taken the place of the hidden row.
  window->scene().clearSelection();
  EXPECT_TRUE(loaded.back().empty());
}

TEST(EditorWindow, GroupAndUngroupRefuseAndReport) {
  EditorHarness h;
  auto window = h.open(project_with({shape("a", "A"), shape("b", "B"), shape("c", "C")}));
  // One layer is too few to group, and since it belongs to no group it cannot be ungrouped either,
  // so this selection provokes both refusals.
  select_on_canvas(*window, {"a"});
  window->command_action(EditorCommand::Group)->trigger();
  EXPECT_EQ(h.interaction.last_message().title, "Group Layers");
  EXPECT_EQ(h.interaction.last_message().text,
            "Select two or more layers to group them. Hold Ctrl or Shift to add to a selection.");
  window->command_action(EditorCommand::Ungroup)->trigger();
  EXPECT_EQ(h.interaction.last_message().text, "The selection is not grouped.");
  EXPECT_EQ(window->history().undo_depth(), 1u) << "refusals change nothing";

  select_on_canvas(*window, {"a", "c"});
  window->command_action(EditorCommand::Group)->trigger();
  ASSERT_EQ(window->project().groups().size(), 1u);
  // Taken as a copy, because the ungroup below empties the list of groups that it comes from.
  const GroupModel group = window->project().groups()[0];
  EXPECT_EQ(test::label_text(*window, "alignmentHint"), QString("Grouped 2 layers as '%1'.").arg(group.name));
  EXPECT_EQ(window->history().undo_depth(), 2u);
  // Row 0 is C, the topmost layer, so the group's name must show up in that row's text.
  EXPECT_TRUE(entries(test::layers_list(*window))[0].contains(group.name));

  // Picking one member is enough to ungroup, and the whole group goes. Undo then has to bring the
  // group back, not just the layers.
  select_on_canvas(*window, {"c"});
  window->command_action(EditorCommand::Ungroup)->trigger();
  EXPECT_TRUE(window->project().groups().empty());
  EXPECT_EQ(test::label_text(*window, "alignmentHint"), "Ungrouped 1 group.");
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(window->project().groups().size(), 1u);
}

TEST(EditorWindow, DeletePageAsksAndIsUndoneWhole) {
  EditorHarness h;
  ProjectModel project = project_with({shape("a", "A")});
  // add_page returns the new page, so its layers can be filled in at once. Menu sits between two
  // other pages, which lets the undo prove that it returns to its old position and not to the end.
  project.add_page("Menu").layers = {shape("m1", "Dish"), shape("m2", "Price")};
  project.add_page("Back");
  project.set_active_page(1);
  auto window = h.open(std::move(project));
  PageStrip* strip = &test::page_strip(*window);
  ASSERT_EQ(strip->list()->currentRow(), 1);

  // No answer is queued yet, and an unanswered question counts as no. The page must therefore
  // survive the first click.
  find_button(*strip, "Delete")->click();
  EXPECT_EQ(h.interaction.last_message().kind, "ask");
  EXPECT_EQ(h.interaction.last_message().title, "Delete Page");
  EXPECT_EQ(h.interaction.last_message().text,
            "Delete 'Menu' and everything on it? This can be undone with Undo.");
  EXPECT_EQ(window->project().page_count(), 3) << "answered no";

  h.interaction.ask_answers = {true};
  find_button(*strip, "Delete")->click();
  EXPECT_EQ(entries(strip->list()), (QStringList{"Page 1", "Back"}));
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(entries(strip->list()), (QStringList{"Page 1", "Menu", "Back"}));
  // Undo restores the deleted page as the active one at index 1, with both of its layers.
  EXPECT_EQ(window->project().active_page_index, 1);
  EXPECT_EQ(layer_names(window->project()), (QStringList{"Dish", "Price"}));
  // The count also shows that the scene was rebuilt and not added to: items left over from another
  // page would push it above 4.
  EXPECT_EQ(window->scene().items().size(), 4) << "page, two items and the selection's frame";
}

TEST(EditorWindow, DeletingTheOnlyPageIsRefused) {
  EditorHarness h;
  auto window = h.open(project_with({}));
  // Calls the controller directly instead of clicking in the strip, so the refusal is checked in
  // the code that deletes. Index 0 is the project's only page.
  window->controller<EditorPageController>()->delete_page(0);
  EXPECT_EQ(h.interaction.last_message().text, "A project needs at least one page.");
  EXPECT_EQ(window->project().page_count(), 1);
}

TEST(EditorWindow, SwitchingPagesTakesNoSnapshot) {
  EditorHarness h;
  ProjectModel project = project_with({shape("a", "A")});
  project.add_page("Second");
  // add_page leaves the new page active, so the first page has to be selected again for the text
  // below to land on it.
  project.set_active_page(0);
  auto window = h.open(std::move(project));
  click_control(*window, "Add Text");
  const size_t snapshots = window->history().undo_depth();
  test::page_strip(*window).list()->setCurrentRow(1);
  EXPECT_EQ(window->project().active_page_index, 1);
  EXPECT_EQ(window->history().undo_depth(), snapshots);
  // The undo reverts the text insert, not the page switch. Since the restored snapshot belongs to
  // the first page, the window also goes back there, where the change can be seen.
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(window->project().active_page_index, 0);
  EXPECT_EQ(layer_names(window->project()), QStringList{"A"});
}

TEST(EditorWindow, PageStripRequestsMoveRenameAndDuplicate) {
  EditorHarness h;
  ProjectModel project = project_with({shape("a", "A")});
  project.add_page("Second");
  auto window = h.open(std::move(project));
  PageStrip* strip = &test::page_strip(*window);
  // The second page is active after add_page, so "<" moves it one place to the left, and it stays
  // the current row at its new place.
  find_button(*strip, "<")->click();
  EXPECT_EQ(entries(strip->list()), (QStringList{"Second", "Page 1"}));
  EXPECT_EQ(strip->list()->currentRow(), 0);

  // Changing the item's text sends the same change signal as an edit in place. The surrounding
  // blanks are trimmed, so " Cover " is stored as "Cover".
  strip->list()->item(1)->setText(" Cover ");
  EXPECT_EQ(window->project().pages[1].name, "Cover");
  EXPECT_EQ(window->project().active_page_index, 0) << "renaming is not switching";
  const size_t snapshots = window->history().undo_depth();
  window->controller<EditorPageController>()->rename_page(1, "Cover");
  EXPECT_EQ(window->history().undo_depth(), snapshots) << "an unchanged name is no edit";

  find_button(*strip, "Duplicate")->click();
  EXPECT_EQ(entries(strip->list()), (QStringList{"Second", "Second copy", "Cover"}));
  // The two undos take back the duplicate and the rename, while the move stays. If the unchanged
  // rename had taken a snapshot, the second undo would still show "Cover".
  window->run_command(EditorCommand::Undo);
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(entries(strip->list()), (QStringList{"Second", "Page 1"}));
}

TEST(EditorWindow, InsertsAreSelectedAndUndoable) {
  EditorHarness h;
  auto window = h.open(project_with({shape("a", "A")}));
  click_control(*window, "Add Text");
  ASSERT_EQ(window->project().layers().size(), 2u);
  // A copy, because undo and redo replace the layers; it is compared with the restored layer
  // further down.
  const LayerModel text = window->project().layers()[1];
  EXPECT_EQ(text.name, "Text");
  ASSERT_NE(text.as<TextObjectModel>(), nullptr);
  EXPECT_EQ(text.as<TextObjectModel>()->text, "Add your message");
  EXPECT_EQ(window->scene().selected_layer_ids(), std::vector<QString>{text.id});
  EXPECT_EQ(entries(test::layers_list(*window))[0], "• Text");

  for (const char* button : {"Add Rectangle", "Add Ellipse", "Add Card"})
    click_control(*window, button);
  EXPECT_EQ(layer_names(window->project()), (QStringList{"A", "Text", "Rectangle", "Ellipse", "Card"}));
  // Four undos match the four inserts: the text and three shapes. A fifth one finds only the
  // opening state and must leave it alone.
  for (int i = 0; i < 4; ++i) window->run_command(EditorCommand::Undo);
  EXPECT_EQ(layer_names(window->project()), QStringList{"A"});
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(layer_names(window->project()), QStringList{"A"}) << "the opening state stays";
  window->run_command(EditorCommand::Redo);
  EXPECT_EQ(layer_names(window->project()), (QStringList{"A", "Text"}));
  // Redo brings back an equal layer with the same id, which is why the scene can be searched for
  // that id afterwards.
  EXPECT_EQ(window->project().layers()[1], text);
  EXPECT_NE(window->scene().get_item_by_layer_id(text.id), nullptr);
}

TEST(EditorWindow, UndoKeepsAMoveMadeOnTheCanvas) {
  EditorHarness h;
  auto window = h.open(project_with({shape("a", "A", 10, 10)}));
  // setPos moves only the scene item and adds no undo step. The next edit has to read the position
  // back into the model before its snapshot; otherwise undo would put x back to 10 instead of 300.
  window->scene().get_item_by_layer_id("a")->setPos(300, 40);
  click_control(*window, "Add Rectangle");
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(window->project().layers()[0].base().x, 300) << "the move was captured before the insert";
  EXPECT_EQ(window->scene().get_item_by_layer_id("a")->pos(), QPointF(300, 40));
}

// Finds a tool button by its object name, "tool_" plus the given name. The result is null when
// there is none, so callers assert it before the first use.
QAbstractButton* tool(EditorWindow& window, const char* name) {
  return window.findChild<QAbstractButton*>(QStringLiteral("tool_") + name);
}

// The viewport point that shows a point of the page.
QPoint on_page(CanvasView& view, QPointF scene_point) { return view.mapFromScene(scene_point); }

TEST(EditorWindow, ToolsPlaceAndDrawOnTheCanvasAndReturnToSelect) {
  EditorHarness h;
  auto window = h.open(project_with({}));
  window->resize(1366, 768);
  window->show();
  // Without a laid-out view, scene points could not be mapped to the viewport points that the
  // mouse events need.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  CanvasView& view = test::canvas_view(*window);
  QWidget* viewport = view.viewport();
  for (const char* name : {"Select", "Text", "Rectangle", "Ellipse", "Image", "AI"}) {
    ASSERT_NE(tool(*window, name), nullptr) << name;
    EXPECT_FALSE(tool(*window, name)->icon().isNull()) << name;
  }
  EXPECT_TRUE(tool(*window, "Select")->isChecked());

  // Text: a click on the page places a text there, and the tool hands back to Select.
  tool(*window, "Text")->click();
  EXPECT_EQ(view.tool(), CanvasTool::Text);
  QTest::mouseClick(viewport, Qt::LeftButton, {}, on_page(view, {300, 200}));
  ASSERT_EQ(layer_names(window->project()), QStringList{"Text"});
  // This reference is only good until the layers change, so it is read before the next tool draws
  // anything. The tolerance of 3 covers mouse positions being whole viewport pixels while the page
  // is shown scaled.
  const BaseObjectModel& text = window->project().layers()[0].base();
  EXPECT_NEAR(text.x, 300, 3);
  EXPECT_NEAR(text.y, 200, 3);
  EXPECT_EQ(view.tool(), CanvasTool::Select);
  EXPECT_TRUE(tool(*window, "Select")->isChecked());
  EXPECT_TRUE(window->scene().get_item_by_layer_id(window->project().layers()[0].id)->isSelected());

  // Rectangle and ellipse: the dragged box, one undo step each.
  const size_t before = window->history().undo_depth();
  for (const char* name : {"Rectangle", "Ellipse"}) {
    tool(*window, name)->click();
    // The press and the release set the box: 100 to 500 gives a width of 400, and 500 to 800 a
    // height of 300. The move in between must not fix the size. Sizes get the wider tolerance
    // because both corners are rounded.
    QTest::mousePress(viewport, Qt::LeftButton, {}, on_page(view, {100, 500}));
    QTest::mouseMove(viewport, on_page(view, {250, 600}));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, on_page(view, {500, 800}));
    const BaseObjectModel& drawn = window->project().layers().back().base();
    EXPECT_NEAR(drawn.x, 100, 3) << name;
    EXPECT_NEAR(drawn.width, 400, 5) << name;
    EXPECT_NEAR(drawn.height, 300, 5) << name;
    EXPECT_TRUE(window->scene().snap_guides().empty()) << name << ": no guides are left on the page";
  }
  EXPECT_EQ(layer_names(window->project()), (QStringList{"Text", "Rectangle", "Ellipse"}));
  EXPECT_EQ(window->project().layers()[2].as<ShapeObjectModel>()->shape_type, "ellipse");
  EXPECT_EQ(window->history().undo_depth(), before + 2);
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(layer_names(window->project()), (QStringList{"Text", "Rectangle"}));

  // Escape leaves a placing tool without placing anything.
  tool(*window, "Rectangle")->click();
  QTest::keyClick(&view, Qt::Key_Escape);
  EXPECT_EQ(view.tool(), CanvasTool::Select);
  EXPECT_TRUE(tool(*window, "Select")->isChecked());
  // The click lands on the page after Escape, so a tool that was still armed would add a third
  // layer here.
  QTest::mouseClick(viewport, Qt::LeftButton, {}, on_page(view, {700, 700}));
  EXPECT_EQ(window->project().layers().size(), 2u);

  // Image opens the picture chooser (after the folder question of an unsaved design).
  tool(*window, "Image")->click();
  EXPECT_TRUE(h.interaction.dialog_titles.contains("Choose Parent Folder"));
  EXPECT_TRUE(tool(*window, "Select")->isChecked());

  // AI shows the AI panel and focuses it.
  const AIPanel* ai_panel = window->controller<EditorAiToolsController>()->panel();
  // A widget holds the application's focus only in an active window, so the window is activated
  // before the focus is checked.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  tool(*window, "AI")->click();
  EXPECT_TRUE(ai_panel->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(&ai_panel->objective_box()));
  EXPECT_TRUE(tool(*window, "Select")->isChecked());
}

TEST(EditorWindow, DeleteKeyOnTheCanvasDeletesTheSelection) {
  EditorHarness h;
  auto window = h.open(grouped_project());
  // The selection widens to the group, so Price is deleted together with Badge, and a single undo
  // must bring both back.
  select_on_canvas(*window, {"badge"});
  (&test::canvas_view(*window))->setFocus();
  QTest::keyClick((&test::canvas_view(*window)), Qt::Key_Delete);
  EXPECT_EQ(layer_names(window->project()), QStringList{"Brand Logo"});
  EXPECT_TRUE(window->project().groups().empty()) << "a group left with no members goes";
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(layer_names(window->project()), (QStringList{"Price", "Badge", "Brand Logo"}));

  const size_t snapshots = window->history().undo_depth();
  // With nothing selected the command has no effect and must not leave an empty undo step behind.
  window->scene().clearSelection();
  click_control(*window, "Delete Selected");
  EXPECT_EQ(window->history().undo_depth(), snapshots);
}

TEST(EditorWindow, JobsAndModelsPanelsAreWired) {
  EditorHarness h;
  JobQueue& queue = *h.container->job_queue;
  // These three jobs exist only in the queue and have no worker. One is left running, one is
  // finished, and another stays running to the end, so that clearing has something to keep.
  const Job running = queue.create("upscale_2x");
  queue.start_job(running.job_id);
  const Job done = queue.create("upscale_model");
  queue.start_job(done.job_id);
  queue.finish_job(done.job_id);
  const Job busy = queue.create("text_to_image");
  queue.start_job(busy.job_id);
  auto window = h.open(project_with({}));
  // A job of the window with its own dialog: cancelled from the panel, it ends and its
  // dialog closes.
  RunningJob* job = start_editor_job(window->context(),
                                     {"upscale_2x", {},
                                      [](JobControl& control) -> QString {
                                        // The loop has no exit of its own and the function never
                                        // returns a value. It ends only when control.step breaks
                                        // out of it after the cancel, so step has to be called on
                                        // every round.
                                        for (int i = 0;; ++i) {
                                          control.step(i, 0);
                                          QThread::msleep(2);
                                        }
                                      }},
                                     {"Upscale", "Upscaling image 2x locally..."});
  // The id is copied because the queue is still asked about the job after it has ended.
  const QString job_id = job->id();
  // A QPointer turns null once the dialog is destroyed, which makes the later check possible
  // without touching a dangling pointer.
  QPointer<ProgressDialog> progress = window->findChild<ProgressDialog*>();
  ASSERT_FALSE(progress.isNull());
  EXPECT_TRUE(progress->isVisible());
  window->controller<EditorJobsController>()->cancel_job(job_id);
  // The second cancel hits a job that this window never started, so it has to take effect in the
  // queue alone.
  window->controller<EditorJobsController>()->cancel_job(running.job_id);
  ASSERT_TRUE(h.finish_jobs());
  // A deleteLater is carried out only when its event is delivered, so those events are sent now,
  // before the pointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(progress.isNull()) << "the busy dialog of the job closes";
  EXPECT_TRUE(queue.is_cancelled(running.job_id));
  EXPECT_EQ(queue.job(job_id)->status, JobStatus::Canceled);
  EXPECT_EQ(h.interaction.last_message().title, "Cancelled");
  EXPECT_EQ(h.interaction.last_message().text, "The task was cancelled.");
  const QListWidget* rows = window->findChild<JobsPanel*>()->findChild<QListWidget*>();
  // Newest first gives row 0 to the window's own job, row 1 to text_to_image, row 2 to the
  // finished job and row 3 to the first one created.
  EXPECT_TRUE(rows->item(0)->text().startsWith("CANCELLED | upscale_2x")) << "newest first";
  EXPECT_TRUE(rows->item(1)->text().startsWith("RUNNING | text_to_image"));
  EXPECT_TRUE(rows->item(3)->text().startsWith("CANCELLED"));
  window->controller<EditorJobsController>()->clear_finished_jobs();
  ASSERT_EQ(queue.jobs().size(), 1u);
  EXPECT_EQ(queue.jobs()[0].job_id, busy.job_id);
  // The panel catches up through the event loop, so the row count is read only after pending
  // events have run.
  QCoreApplication::processEvents();
  EXPECT_EQ(rows->count(), 1) << "the panel shows it";

  QString shown;
  // The queued function is run with the dialog that opens; it notes the title and returns the
  // result code that the dialog ends with.
  h.interaction.dialog_answers.push_back([&](QDialog& dialog) {
    shown = dialog.windowTitle();
    return int(QDialog::Rejected);
  });
  click_control(*window, "Open Model Manager");
  EXPECT_EQ(shown, "Model Manager");
}

TEST(EditorWindow, RealClicksAndEditsGoThroughTheLists) {
  EditorHarness h;
  ProjectModel project = project_with({shape("a", "A"), shape("b", "B")});
  project.add_page("Second");
  project.set_active_page(0);
  auto window = h.open(std::move(project));
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

  QListWidget* layers = test::layers_list(*window);
  // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
  // list widget. Row 1 is A, because B lies on top.
  QTest::mouseClick(layers->viewport(), Qt::LeftButton, {}, layers->visualItemRect(layers->item(1)).center());
  EXPECT_EQ(window->scene().selected_layer_ids(), std::vector<QString>{"a"});
  EXPECT_EQ(layers->item(1)->text(), "• A");

  // Renaming in place: the strip is refilled while the edit is being committed.
  QListWidget* pages = test::page_strip(*window).list();
  pages->editItem(pages->item(1));
  // The line edit exists only while the item is being edited, so it can be looked up only after
  // editItem.
  auto* editor = pages->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  // With the old name fully selected, typing replaces it instead of adding to it.
  editor->selectAll();
  QTest::keyClicks(editor, "Menu");
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();  // the view commits an edit from its event loop
  EXPECT_EQ(window->project().pages[1].name, "Menu");
  EXPECT_EQ(entries(pages), (QStringList{"Page 1", "Menu"}));
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(entries(pages), (QStringList{"Page 1", "Second"}));
}

TEST(EditorWindow, LaterPanelsAndStatusLinesFindTheirPlaces) {
  EditorHarness h;
  auto window = h.open(project_with({shape("a", "A")}));
  auto* templates = new QWidget;
  window->context().add_left_panel(LeftPanel::Templates, templates);
  auto* stack = window->findChild<QStackedWidget*>("leftPanels");
  ASSERT_NE(stack, nullptr);
  // The panel is added last and still comes before the insert panel, so its place follows from the
  // LeftPanel value and not from the order of the calls.
  EXPECT_LT(stack->indexOf(templates), stack->indexOf(window->controller<EditorInsertController>()->panel()))
      << "templates come first";

  QLabel* brand = window->findChild<QLabel*>("brandStatusHint");
  QString text;
  window->context().set_status_line_provider(StatusLine::BrandStatus, [&] { return text; });
  EXPECT_TRUE(brand->isHidden()) << "no text, no line";
  // The provider reads this variable when it is asked, so every change of the text is followed by
  // a refresh that makes the line fetch it again.
  text = "Brand readiness: 40% | blocker: Add a business name";
  window->context().refresh(EditorRefresh::All);
  EXPECT_EQ(brand->text(), text);
  EXPECT_FALSE(brand->isHidden());
  text.clear();
  window->context().refresh(EditorRefresh::All);
  EXPECT_TRUE(brand->isHidden());
}

// The canvas first: on a laptop screen and on a large one the canvas view takes at least
// 65 % of the window, with the page fitted into it; the window still fits a small screen.
TEST(EditorWindow, TheCanvasTakesMostOfTheWindowAndFitsThePage) {
  EditorHarness h;
  for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
    auto window = h.open_template("food_combo_promo");
    window->resize(size);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Gives the event loop time to finish the layout and the fitting of the page before anything
    // is measured.
    QTest::qWait(20);
    const CanvasView& view = test::canvas_view(*window);
    // A share of areas, not of widths. At 1366 by 768 the window has 1,049,088 pixels, so the
    // canvas view needs at least about 681,900 of them.
    const double share = double(view.width() * view.height()) / (window->width() * window->height());
    EXPECT_GE(share, 0.65) << size.width() << "x" << size.height();
    const CanvasModel& canvas = window->project().canvas();
    // Mapping a scene rectangle gives a polygon in viewport coordinates, and its bounding box is
    // what is compared. The two checks below bound the zoom from both sides: not too large to fit,
    // not too small to fill 85 % of the height.
    const QRect page = view.mapFromScene(QRectF(0, 0, canvas.width, canvas.height)).boundingRect();
    EXPECT_TRUE(view.viewport()->rect().contains(page)) << "the page fits on opening";
    EXPECT_GT(page.height(), view.viewport()->height() * 0.85) << "and fills the height";
  }
  auto window = h.open_template("daily_special_table_tent");
  EXPECT_LE(window->minimumSizeHint().height(), 700);
  EXPECT_LE(window->minimumSizeHint().width(), 1100);
  // Whatever is selected: the bar that follows the selection never widens the window.
  window->resize(1100, 700);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  for (const LayerModel& layer : window->project().layers()) {
    window->scene().clearSelection();
    window->scene().get_item_by_layer_id(layer.id)->setSelected(true);
    // The selection bar may change its contents through the event loop, so pending events run
    // before the minimum width is read.
    QCoreApplication::processEvents();
    EXPECT_LE(window->minimumSizeHint().width(), 1100) << layer.name.toStdString();
  }
}

// The left column is a rail of tabs: one panel open at a time, at the column's full height;
// its tab again closes it.
TEST(EditorWindow, TheRailOpensOnePanelAtATime) {
  EditorHarness h;
  auto window = h.open_template("daily_special_table_tent");
  window->resize(1366, 768);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  auto* stack = window->findChild<QStackedWidget*>("leftPanels");
  auto* templates = window->findChild<QToolButton*>("railTab_Templates");
  auto* assets = window->findChild<QToolButton*>("railTab_Assets");
  ASSERT_NE(templates, nullptr);
  ASSERT_NE(assets, nullptr);
  EXPECT_FALSE(stack->isVisible()) << "the canvas has the room on opening";
  templates->click();
  // Lets the pending layout run, since the height checked below is only settled after it.
  QTest::qWait(10);
  EXPECT_TRUE(stack->isVisible());
  EXPECT_TRUE(window->controller<EditorTemplateController>()->panel()->isVisible());
  EXPECT_GE(stack->height(), window->centralWidget()->height() - 2) << "the full height";
  assets->click();
  EXPECT_TRUE(window->controller<EditorInsertController>()->panel()->isVisible());
  EXPECT_FALSE(window->controller<EditorTemplateController>()->panel()->isVisible());
  // Opening another panel must also release the first tab's button, otherwise the rail would show
  // two tabs as open.
  EXPECT_FALSE(templates->isChecked());
  assets->click();
  EXPECT_FALSE(stack->isVisible());
}

}  // namespace
}  // namespace maquetra
