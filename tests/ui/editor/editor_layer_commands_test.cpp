// The layer and arrangement commands and the properties panel, run through a real editor
// window: each command changes the document as its rule says, is one Undo step, and Redo
// brings its result back.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsRectItem>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <QTextCursor>

#include "editor/text_graphics_item.h"
#include "editor_test_support.h"
#include "layer_builders.h"
#include "services/brand_profile_service.h"
#include "services/template_service.h"
#include "ui/dialogs/resize_canvas_dialog.h"
#include "ui/panels/asset_panel.h"
#include "ui/panels/properties_panel.h"
#include "ui/utils/user_interaction.h"
#include "ui/widgets/colour_swatch_button.h"

namespace maquetra {
namespace {

using test::EditorHarness;
using test::entries;
using test::click_control;
using test::find_button;
using test::layer_names;
using test::project_with;
using test::select_on_canvas;

// The id also shows up as the layer's name: tests that set no name of their own expect "b" or "c"
// in the name lists and build "c Copy" from it. The shape itself keeps its default fill and style,
// so a test about colour sets one first.
LayerModel box(const QString& id, double x, double y, double w, double h) {
  return test::layer_of(id, ShapeObjectModel{}, x, y, w, h);
}

// The frame is the same for each text layer, so callers vary only the id, size and colour. The id
// goes into the text to let a test on several layers tell whether their texts were mixed up, and
// the text begins with "Text", the four characters that the highlighting test selects.
LayerModel text_layer(const QString& id, int size, const QString& color = "#111111") {
  TextObjectModel text;
  text.text = "Text of " + id;
  text.font_size = size;
  text.color = color;
  return test::layer_of(id, text, 40, 40, 300, 60);
}

// Gives a reference into the live document, not a copy, so look the layer up again after a command
// that may rebuild the list. An unknown id throws because there is no layer to refer to; the
// exception ends the test with the id in its message.
LayerModel& layer(EditorWindow& window, const QString& id) {
  for (LayerModel& l : window.project().layers()) {
    if (l.id == id) return l;
  }
  throw std::runtime_error("no layer " + id.toStdString());
}

// Undo gives back the document as it was before the command (so the command was one step),
// Redo the document the command made.
void expect_undo_redo(EditorWindow& window, const ProjectModel& before) {
  // The result has to be copied here, as Undo changes the project the window holds. The command
  // under test must be the latest step. The window is left in the redone state, so a test that
  // wants its starting document back runs one more Undo afterwards.
  const ProjectModel after = window.project();
  window.run_command(EditorCommand::Undo);
  EXPECT_EQ(window.project(), before) << "undo";
  window.run_command(EditorCommand::Redo);
  EXPECT_EQ(window.project(), after) << "redo";
}

// The suffix of the path decides the file format, and the folder must already exist because
// QImage::save creates none. The path is returned so that a call can stand where a file name is
// wanted.
QString write_png(const QString& path, const QColor& color) {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(color);
  EXPECT_TRUE(image.save(path));
  return path;
}

// Both the type and the object name have to match for a control to be found. A function that
// returns a value cannot use ASSERT_NE, so a missing control is reported by name here and the null
// pointer goes on to the caller.
template <class W = QWidget>
W* panel_control(EditorWindow& window, const char* name) {
  W* widget = window.controller<EditorPropertiesController>()->panel()->findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

TEST(EditorLayerCommands, EveryCommandHasItsMenuEntriesAndButtons) {
  EditorHarness h;
  auto window = h.open(project_with({}));
  QStringList arrange;
  for (const QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
    // The menu bar is searched for menus at any depth, so the title picks out the one wanted.
    if (menu->title() != "Arrange") continue;
    for (const QAction* action : menu->actions()) arrange << action->text();
  }
  // Comparing the whole list pins the order too, and an extra entry or a separator, which would
  // add an empty text, makes it fail.
  EXPECT_EQ(arrange, (QStringList{"Bring Forward", "Send Backward", "Align Left", "Align Center", "Align Right", "Align Top", "Align Middle",
                                  "Align Bottom", "Distribute Horizontally", "Distribute Vertically"}));
  EXPECT_EQ(window->command_action(EditorCommand::Duplicate)->shortcut(), QKeySequence("Ctrl+D"));
  EXPECT_EQ(window->command_action(EditorCommand::MoveUp)->shortcut(), QKeySequence("Ctrl+]"));
  EXPECT_EQ(window->command_action(EditorCommand::MoveDown)->shortcut(), QKeySequence("Ctrl+["));
  // For these commands only the existence of an action is checked, not its shortcut or its place
  // in a menu.
  for (const EditorCommand command : {EditorCommand::ResizeCanvas, EditorCommand::ReplaceImage,
                                      EditorCommand::ToggleSectionLock, EditorCommand::DeleteSelected}) {
    EXPECT_NE(window->command_action(command), nullptr);
  }
  for (const char* text : {"Duplicate", "Replace Image", "Resize Canvas", "Move Up", "Move Down", "Toggle Visible",
                           "Toggle Lock", "Toggle Section Lock"}) {
    EXPECT_NE(find_button(*window, text), nullptr) << text;
  }
}

TEST(EditorLayerCommands, DuplicateAppendsShiftedCopiesOnTop) {
  EditorHarness h;
  ProjectModel project =
      project_with({box("a", 10, 20, 50, 50), box("b", 300, 20, 50, 50), box("c", 600, 20, 50, 50)});
  // Only the layer's name is changed. The object inside has a name of its own, read through
  // base(), and the loop below expects " Copy" on that one as well.
  project.layers()[0].name = "Badge";
  project.group_layers({"a", "b"}, "Offer block");
  auto window = h.open(std::move(project));
  const ProjectModel before = window->project();

  window->scene().clearSelection();
  window->command_action(EditorCommand::Duplicate)->trigger();
  // A freshly opened window already has one snapshot, the document as opened, so a depth of 1
  // means that no step was recorded. Other tests here count from the same base.
  EXPECT_EQ(window->history().undo_depth(), 1u) << "nothing selected: nothing done";

  // "c" is selected before the group on purpose: the copies must follow the stacking order of
  // their originals, not the order of selection.
  select_on_canvas(*window, {"c"});
  window->scene().get_item_by_layer_id("a")->setSelected(true);  // the group brings "b" along
  click_control(*window, "Duplicate");
  EXPECT_EQ(layer_names(window->project()),
            (QStringList{"Badge", "b", "c", "Badge Copy", "b Copy", "c Copy"}));
  const std::vector<LayerModel>& layers = window->project().layers();
  // Copy i sits three places after its original, since all three layers were selected. For "a" at
  // (10, 20) the copy is expected at (34, 44) with z_order 3, which continues the numbering after
  // the originals' 0 to 2.
  for (size_t i = 0; i < 3; ++i) {
    const LayerModel& original = layers[i];
    const LayerModel& copy = layers[i + 3];
    EXPECT_NE(copy.id, original.id);
    EXPECT_NE(copy.base().id, original.base().id);
    EXPECT_EQ(copy.base().name, original.base().name + " Copy");
    EXPECT_EQ(copy.base().x, original.base().x + 24);
    EXPECT_EQ(copy.base().y, original.base().y + 24);
    EXPECT_EQ(copy.base().z_order, static_cast<int>(i + 3));
    // The canvas must have an item for the new id, placed where the document says; the assertion
    // stops the test before a missing item is used.
    const QGraphicsItem* item = window->scene().get_item_by_layer_id(copy.id);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->pos(), QPointF(copy.base().x, copy.base().y));
  }
  // The copies of the whole group form a group of their own, which moves apart from the original.
  ASSERT_TRUE(layers[3].group_id);
  EXPECT_EQ(layers[3].group_id, layers[4].group_id);
  EXPECT_NE(layers[3].group_id, layers[0].group_id);
  EXPECT_FALSE(layers[5].group_id);
  // Group names need not be unique. The new group repeats "Offer block" and is told apart by its
  // id alone.
  ASSERT_EQ(window->project().groups().size(), 2u);
  EXPECT_EQ(window->project().groups()[1].name, "Offer block");
  EXPECT_TRUE(window->scene().selected_layer_ids().empty());
  // The list shows the topmost layer first, so the copies appear in reverse document order, with
  // the members of a group indented under the group's name. No bullet marks them because nothing
  // is selected after the command.
  EXPECT_EQ(entries(test::layers_list(*window)).mid(0, 3),
            (QStringList{"c Copy", "    ↳ Offer block · b Copy", "    ↳ Offer block · Badge Copy"}));
  expect_undo_redo(*window, before);
}

TEST(EditorLayerCommands, ReplaceImageKeepsTheFrameAndTheOldAsset) {
  EditorHarness h;
  // The picture lives in a folder outside the project, handed to the window as its template asset
  // folder when it opens.
  const QString source_dir = h.tmp.file("template_assets");
  QDir().mkpath(source_dir);
  write_png(source_dir + "/old.png", Qt::red);
  ImageObjectModel picture;
  // These framing values are what the swap must preserve. They are not checked one by one: the
  // whole layer is compared with the expected one further down.
  picture.asset_id = "old.png";
  picture.scale_mode = "fill";
  picture.crop_focus = "top_left";
  picture.crop_offset_x = 20;
  picture.crop_zoom = 150;
  LayerModel image = test::layer_of("img", picture, 100, 120, 400, 300);
  image.name = "Hero Photo";
  ProjectModel project = project_with({image, box("s", 600, 600, 50, 50)});
  project.assets = {AssetModel{"old.png", "old.png", "old.png", "image/png", 40, 30}};
  auto window = h.open(std::move(project), QString(), source_dir);
  const QString replacement = write_png(h.tmp.file("new.png"), Qt::blue);

  select_on_canvas(*window, {"s"});
  // The one queued answer goes to the question where to save the project. That question comes
  // before the check of the selection, so the project gets its folder even though a shape is
  // selected and the command then refuses.
  h.interaction.file_answers = {h.tmp.file("Sale.maquetra")};
  click_control(*window, "Replace Image");
  EXPECT_EQ(window->project_dir(), h.tmp.file("Sale.maquetra")) << "the project got its folder first";
  EXPECT_EQ(h.interaction.last_message().title, "Replace Image");
  EXPECT_EQ(h.interaction.last_message().text, "Select an image layer first.");

  select_on_canvas(*window, {"img"});
  window->command_action(EditorCommand::ReplaceImage)->trigger();  // the choice is cancelled
  EXPECT_EQ(h.interaction.dialog_titles.last(), "Choose Replacement Image");
  // Taken after the project has its folder, so the later comparison and the Undo check cover the
  // replacement alone. The depth of 1 shows that neither the refusal nor the cancelled choice left
  // a step behind.
  const ProjectModel before = window->project();
  EXPECT_EQ(window->history().undo_depth(), 1u);

  // The panel's image button asks for the same command.
  h.interaction.file_answers = {replacement};
  QTest::mouseClick(panel_control<QPushButton>(*window, "image_button"), Qt::LeftButton);
  // The new picture is added behind the old record instead of overwriting it. Undo puts the old
  // asset id back into the layer, and that id still needs its record.
  ASSERT_EQ(window->project().assets.size(), 2u);
  EXPECT_EQ(window->project().assets[0], before.assets[0]);
  const QString stored = window->project().assets[1].stored_filename;
  EXPECT_TRUE(QFileInfo::exists(window->project_dir() + "/assets/" + stored));
  // The expected layer is the old one with only the asset id exchanged, so a change to the
  // position, size, scale mode or crop would fail the comparison. The asset id equals the name
  // under which the file was stored.
  LayerModel expected = before.pages[0].layers[0];
  expected.as<ImageObjectModel>()->asset_id = stored;
  EXPECT_EQ(window->project().layers()[0], expected) << "frame and framing unchanged";
  EXPECT_NE(window->scene().get_item_by_layer_id("img"), nullptr);
  EXPECT_EQ(window->scene().selected_layer_ids(), std::vector<QString>{"img"});
  expect_undo_redo(*window, before);
}

TEST(EditorLayerCommands, ResizeCanvasScalesTheLayersOrLeavesThem) {
  EditorHarness h;
  auto window =
      h.open(project_with({box("s", 100, 200, 400, 300), text_layer("big", 40), text_layer("small", 12)}));
  const ProjectModel before = window->project();
  // Queues one answer for the next dialog. The inner lambda copies the arguments because it runs
  // later, when the dialog opens and this call has returned. The first spin box is the width, the
  // second the height, and both must offer 1080, so the document has to be back at its original
  // size before each use.
  const auto answer = [&](int width, int height, bool scale) {
    h.interaction.dialog_answers.push_back([=](QDialog& dialog) {
      EXPECT_EQ(dialog.windowTitle(), "Resize Canvas");
      const QList<QSpinBox*> sides = dialog.findChildren<QSpinBox*>();
      EXPECT_EQ(sides[0]->value(), 1080);
      EXPECT_EQ(sides[1]->value(), 1080);
      sides[0]->setValue(width);
      sides[1]->setValue(height);
      dialog.findChild<QCheckBox*>()->setChecked(scale);
      return int(QDialog::Accepted);
    });
  };

  // No answer has been queued yet, so the dialog is turned down and no step may be recorded.
  click_control(*window, "Resize Canvas");  // rejected
  EXPECT_EQ(window->history().undo_depth(), 1u);

  // Both sides are halved, so the factor is 0.5 in either direction: "s" goes from (100, 200) with
  // height 300 to (50, 100) with height 150, and the font size 40 becomes 20.
  answer(540, 540, true);
  window->command_action(EditorCommand::ResizeCanvas)->trigger();
  EXPECT_EQ(window->project().canvas().width, 540);
  EXPECT_EQ(window->project().canvas().height, 540);
  EXPECT_EQ(layer(*window, "s").base().x, 50);
  EXPECT_EQ(layer(*window, "s").base().height, 150);
  EXPECT_EQ(layer(*window, "big").as<TextObjectModel>()->font_size, 20);
  // Half of 12 would be 6, but scaling does not take this text below a font size of 8.
  EXPECT_EQ(layer(*window, "small").as<TextObjectModel>()->font_size, 8);
  EXPECT_EQ(window->scene().page_item()->rect(), QRectF(0, 0, 540, 540));
  EXPECT_EQ(window->scene().get_item_by_layer_id("s")->pos(), QPointF(50, 100));
  EXPECT_EQ(test::label_text(*window, "alignmentHint"), "Alignment: canvas resized to 540×540 with content scaling.");
  expect_undo_redo(*window, before);

  // The Undo and Redo check left the canvas at 540, while the next answer expects to find 1080 in
  // the dialog.
  window->run_command(EditorCommand::Undo);
  answer(1080, 1920, false);
  click_control(*window, "Resize Canvas");
  EXPECT_EQ(window->project().canvas().height, 1920);
  // Comparing whole layers covers the frames and the font sizes together; only the canvas may
  // differ.
  EXPECT_EQ(window->project().layers(), before.pages[0].layers) << "nothing moved";
  EXPECT_EQ(test::label_text(*window, "alignmentHint"), "Alignment: canvas resized to 1080×1920 without scaling layers.");
}

TEST(EditorLayerCommands, ResizeCanvasScalesUniformlyAndRemembersTheChoice) {
  EditorHarness h;
  auto window = h.open(project_with({box("s", 100, 200, 400, 300)}));
  const ProjectModel before = window->project();
  std::vector<bool> offered;
  // The choice is read before it is set, so the list collects what each dialog offered on opening
  // rather than what was answered. The argument is captured by value because it is gone when the
  // dialog runs; the list is captured by reference so that it outlives each answer.
  const auto answer = [&](bool keep) {
    h.interaction.dialog_answers.push_back([&, keep](QDialog& dialog) {
      auto& resize = static_cast<ResizeCanvasDialog&>(dialog);
      offered.push_back(resize.scale_uniformly());
      const QList<QSpinBox*> sides = dialog.findChildren<QSpinBox*>();
      sides[0]->setValue(1080);
      sides[1]->setValue(1920);
      resize.set_scale_uniformly(keep);
      return int(QDialog::Accepted);
    });
  };

  answer(true);
  click_control(*window, "Resize Canvas");
  // Uniform factor 1, moved down by half of the 840 extra units.
  EXPECT_EQ(layer(*window, "s").base().y, 200 + 420);
  // The uniform factor is the smaller of 1080/1080 and 1920/1080, which is 1, so the height stays
  // 300 although the canvas grew.
  EXPECT_EQ(layer(*window, "s").base().height, 300);
  expect_undo_redo(*window, before);

  window->run_command(EditorCommand::Undo);
  answer(false);
  click_control(*window, "Resize Canvas");
  // Without the uniform choice each direction has its own factor: the width keeps 1, and the
  // height is multiplied by 1920/1080, from 300 to about 533.3.
  EXPECT_DOUBLE_EQ(layer(*window, "s").base().height, 300 * 1920.0 / 1080) << "stretched as before";

  // There is no Undo before this third run because its size does not matter; it only opens the
  // dialog once more. The first value offered is the default, the second follows the answer true,
  // and the third follows the answer false.
  answer(true);
  click_control(*window, "Resize Canvas");
  EXPECT_EQ(offered, (std::vector<bool>{true, true, false})) << "the last choice is offered again";
}

// Widths 100, 200, 300 at x 0, 100, 400; heights 100, 50, 20 at y 0, 105, 200. "b" lies 5
// below the bottom of "a": a position set on its item would snap onto that edge.
ProjectModel arrangement() {
  return project_with({box("a", 0, 0, 100, 100), box("b", 100, 105, 200, 50), box("c", 400, 200, 300, 20)});
}

TEST(EditorLayerCommands, AlignAndDistributeThroughTheirButtons) {
  const double centre = (50.0 + 200.0 + 550.0) / 3;  // 266.67, the mean of the centres
  // The positions are the expected top-left corners in document order. The hint is the end of the
  // status text, which starts with the number of layers.
  struct Case {
    const char* button;
    std::array<QPointF, 3> positions;
    const char* hint;
  };
  // The layers span x 0 to 700 and y 0 to 220, and the edge alignments use those bounds: right
  // edge 700 puts "a" at 600. Center and middle use the mean of the centres instead: (50 + 130 +
  // 210) / 3 = 130 puts "a" at y 80. Distributing evens out the gaps, not the centres: 700 less
  // the widths of 600 leaves two gaps of 50, so "b" starts at 150; vertically 220 less 170 leaves
  // two of 25, so "b" starts at 125.
  const Case cases[] = {
      {"Align Left", {{{0, 0}, {0, 105}, {0, 200}}}, "aligned left"},
      {"Align Center", {{{centre - 50, 0}, {centre - 100, 105}, {centre - 150, 200}}}, "aligned center"},
      {"Align Right", {{{600, 0}, {500, 105}, {400, 200}}}, "aligned right"},
      {"Align Top", {{{0, 0}, {100, 0}, {400, 0}}}, "aligned top"},
      {"Align Middle", {{{0, 80}, {100, 105}, {400, 120}}}, "aligned middle"},
      {"Align Bottom", {{{0, 120}, {100, 170}, {400, 200}}}, "aligned bottom"},
      {"Distribute Horizontally", {{{0, 0}, {150, 105}, {400, 200}}}, "distributed horizontally"},
      {"Distribute Vertically", {{{0, 0}, {100, 125}, {400, 200}}}, "distributed vertically"},
  };
  EditorHarness h;
  auto window = h.open(arrangement());
  const ProjectModel before = window->project();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    select_on_canvas(*window, {"a", "b", "c"});
    click_control(*window, c.button);
    for (int i = 0; i < 3; ++i) {
      const LayerModel& l = window->project().layers()[static_cast<size_t>(i)];
      EXPECT_DOUBLE_EQ(l.base().x, c.positions[static_cast<size_t>(i)].x()) << l.id.toStdString();
      EXPECT_DOUBLE_EQ(l.base().y, c.positions[static_cast<size_t>(i)].y()) << l.id.toStdString();
      // The item must sit exactly where the document says. If placing it let it snap to a
      // neighbour's edge, the two would differ here.
      EXPECT_EQ(window->scene().get_item_by_layer_id(l.id)->pos(), QPointF(l.base().x, l.base().y));
    }
    EXPECT_EQ(test::label_text(*window, "alignmentHint"), QString("Alignment: 3 layers %1.").arg(c.hint));
    EXPECT_EQ(window->scene().selected_layer_ids(), (std::vector<QString>{"a", "b", "c"}))
        << "the selection stays for the next command";
    expect_undo_redo(*window, before);
    // The check ends with the command redone, so one more Undo gives the next case the original
    // arrangement.
    window->run_command(EditorCommand::Undo);
  }

  // Two layers are too few to distribute, as there is no layer between the outer ones to move, and
  // a single layer has nothing to align with. The depth is compared with the value taken here
  // rather than with a fixed number, because the cases above have used the history.
  const size_t snapshots = window->history().undo_depth();
  select_on_canvas(*window, {"a", "b"});
  click_control(*window, "Distribute Horizontally");
  select_on_canvas(*window, {"a"});
  window->command_action(EditorCommand::AlignRight)->trigger();
  EXPECT_EQ(window->history().undo_depth(), snapshots) << "too few layers: nothing done";
  EXPECT_EQ(window->project(), before);
}

TEST(EditorLayerCommands, MoveUpAndDownRestackTheCanvasAndStopAtTheEnds) {
  EditorHarness h;
  auto window =
      h.open(project_with({box("a", 0, 0, 50, 50), box("b", 100, 0, 50, 50), box("c", 200, 0, 50, 50)}));
  const ProjectModel before = window->project();
  // "c" is already on top and "a" already at the bottom, so neither command can move its layer.
  select_on_canvas(*window, {"c"});
  click_control(*window, "Move Up");
  select_on_canvas(*window, {"a"});
  click_control(*window, "Move Down");
  EXPECT_EQ(window->history().undo_depth(), 1u) << "at the ends: no snapshot";

  // One step swaps the layer with its neighbour above: a, b, c becomes b, a, c. The z_order of
  // both layers and the z values of both canvas items have to follow, or the canvas would go on
  // drawing the old order.
  click_control(*window, "Move Up");
  EXPECT_EQ(layer_names(window->project()), (QStringList{"b", "a", "c"}));
  EXPECT_EQ(layer(*window, "a").base().z_order, 1);
  EXPECT_EQ(window->scene().get_item_by_layer_id("a")->zValue(), 1);
  EXPECT_EQ(window->scene().get_item_by_layer_id("b")->zValue(), 0);
  // The list runs from top to bottom, the reverse of the document, and a bullet marks the layer
  // selected on the canvas.
  EXPECT_EQ(entries(test::layers_list(*window)), (QStringList{"c", "• a", "b"}));
  click_control(*window, "Move Up");  // still selected: one more step
  EXPECT_EQ(layer_names(window->project()), (QStringList{"b", "c", "a"}));
  // Takes back the second move first. The document is then the result of the first move alone, and
  // undoing that one must lead to the starting order.
  window->run_command(EditorCommand::Undo);
  expect_undo_redo(*window, before);
}

TEST(EditorLayerCommands, ToggleVisibleAndLockFlipTheLayersOwnFlags) {
  EditorHarness h;
  ProjectModel project = project_with({box("a", 0, 0, 50, 50), box("b", 100, 0, 50, 50)});
  project.layers()[0].visible = false;
  auto window = h.open(std::move(project));
  const ProjectModel before = window->project();
  QGraphicsItem* hidden = window->scene().get_item_by_layer_id("a");
  EXPECT_FALSE(hidden->isVisible());

  // A hidden layer is reached through the list while nothing is selected on the canvas.
  test::layers_list(*window)->setCurrentRow(1);
  // Row 1 is "a", since the list starts with the topmost layer, "b". The canvas item is looked up
  // anew after the command instead of reusing the earlier pointer, because the command may have
  // rebuilt it.
  click_control(*window, "Toggle Visible");
  EXPECT_TRUE(layer(*window, "a").visible);
  EXPECT_TRUE(window->scene().get_item_by_layer_id("a")->isVisible());
  expect_undo_redo(*window, before);

  select_on_canvas(*window, {"b"});
  click_control(*window, "Toggle Lock");
  // There are two lock flags, one on the layer and one on the object inside it. The command flips
  // the layer's, and that alone must disable the canvas item and stop it from being moved.
  EXPECT_TRUE(layer(*window, "b").locked);
  EXPECT_FALSE(layer(*window, "b").base().locked) << "the object's own flag stays";
  QGraphicsItem* locked = window->scene().get_item_by_layer_id("b");
  EXPECT_FALSE(locked->isEnabled());
  EXPECT_FALSE(locked->flags() & QGraphicsItem::ItemIsMovable);
  EXPECT_EQ(entries(test::layers_list(*window)).first(), "b [locked]") << "a locked item cannot stay selected";
  // A locked layer cannot be selected on the canvas, so its row in the list names the target for
  // unlocking.
  test::layers_list(*window)->setCurrentRow(0);
  click_control(*window, "Toggle Lock");
  EXPECT_FALSE(layer(*window, "b").locked);
  EXPECT_TRUE(window->scene().get_item_by_layer_id("b")->isEnabled());

  window->scene().clearSelection();
  const size_t snapshots = window->history().undo_depth();
  click_control(*window, "Toggle Lock");
  EXPECT_EQ(window->history().undo_depth(), snapshots) << "no layer: nothing done";
}

TEST(EditorLayerCommands, SectionLockLocksAPartlyLockedSectionThenUnlocksIt) {
  EditorHarness h;
  ProjectModel project = project_with({box("tagline", 0, 0, 50, 50), box("logo", 100, 0, 50, 50),
                                       box("title", 200, 0, 50, 50), box("price", 300, 0, 50, 50)});
  // The names matter here. Only "Logo" is given a section outright; "Brand Tagline" and "Title"
  // count as part of the Header through their names, while "Price" does not. With one of its three
  // layers locked, the section starts out partly locked.
  project.layers()[0].name = "Brand Tagline";
  project.layers()[1].name = "Logo";
  project.layers()[1].section_name = "Header";
  project.layers()[1].locked = true;
  project.layers()[2].name = "Title";
  project.layers()[3].name = "Price";
  auto window = h.open(std::move(project));

  // A partly locked section is locked as a whole, not flipped layer by layer, which would have
  // unlocked the logo. The command also writes the inferred section name into the layers that had
  // none.
  select_on_canvas(*window, {"tagline"});
  click_control(*window, "Toggle Section Lock");
  for (const char* id : {"tagline", "logo", "title"}) {
    EXPECT_TRUE(layer(*window, id).locked) << id;
    EXPECT_EQ(layer(*window, id).section_name, "Header") << id;
    EXPECT_FALSE(window->scene().get_item_by_layer_id(id)->isEnabled()) << id;
  }
  EXPECT_FALSE(layer(*window, "price").locked);
  EXPECT_TRUE(layer(*window, "price").section_name.isEmpty());
  EXPECT_EQ(test::label_text(*window, "alignmentHint"), "Sections: 'Header' locked (3 layers).");

  // The name inferred for the selected layer belongs to the state before the step.
  const ProjectModel locked = window->project();
  // The shared Undo check does not fit, because Undo does not return the document exactly as it
  // was: the selected layer keeps "Header", while "Title", named during the step itself, loses it
  // again. The logo goes back to being locked, as it was before the command.
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(layer(*window, "tagline").section_name, "Header");
  EXPECT_FALSE(layer(*window, "tagline").locked);
  EXPECT_TRUE(layer(*window, "title").section_name.isEmpty());
  EXPECT_TRUE(layer(*window, "logo").locked);
  window->run_command(EditorCommand::Redo);
  EXPECT_EQ(window->project(), locked);

  window->scene().clearSelection();
  test::layers_list(*window)->setCurrentRow(1);  // Title, locked: only the list reaches it
  // The rows from the top are Price, Title, Logo and Brand Tagline, so row 1 stands for the
  // Header. All three of its layers are locked now, and so the same command unlocks them.
  window->command_action(EditorCommand::ToggleSectionLock)->trigger();
  for (const char* id : {"tagline", "logo", "title"}) EXPECT_FALSE(layer(*window, id).locked) << id;
  EXPECT_EQ(test::label_text(*window, "alignmentHint"), "Sections: 'Header' unlocked (3 layers).");
}

TEST(EditorLayerCommands, ApplyTemplateReplacesTheActivePageAndTheAssetList) {
  EditorHarness h;
  ProjectModel project = project_with({box("a", 0, 0, 50, 50)});
  project.add_page("Second").layers = {box("b", 0, 0, 50, 50)};
  project.add_page("Third").layers = {box("c", 0, 0, 50, 50)};
  // The page in the middle is active, so a change that spilled over to the page before or after it
  // would be noticed.
  project.set_active_page(1);
  project.assets = {AssetModel{"mine.png", "mine.png", "mine.png", "image/png", {}, {}}};
  auto window = h.open(std::move(project));
  const ProjectModel before = window->project();
  // The template is also loaded on its own through the same services, so the expected canvas,
  // layers and assets come from the template itself and not from values written out here.
  const ProjectModel source = h.container->project_service->create_project_from_json(
      h.container->template_service->load_template_project_json("flash_sale_square").toUtf8());

  h.interaction.choose_answers = {0};  // Replace
  window->controller<EditorTemplateController>()->apply_template("flash_sale_square");
  EXPECT_EQ(h.interaction.last_message().text, "Replace the 1 layers on this page with the template?");
  const ProjectModel& after = window->project();
  EXPECT_EQ(after.pages[0], before.pages[0]);
  EXPECT_EQ(after.pages[2], before.pages[2]);
  // The page takes over the template's canvas and layers but keeps its own name.
  EXPECT_EQ(after.pages[1].name, "Second");
  EXPECT_EQ(after.pages[1].canvas, source.pages[0].canvas);
  QStringList ids, source_ids;
  // When a page is replaced, the layers keep the ids they have in the template. Adding the
  // template as a new page gives them fresh ids, which another test checks.
  for (const LayerModel& l : after.pages[1].layers) ids << l.id;
  for (const LayerModel& l : source.pages[0].layers) source_ids << l.id;
  EXPECT_EQ(ids, source_ids);
  EXPECT_EQ(after.assets, source.assets);
  EXPECT_EQ(window->template_asset_dir(), test::templates_root() + "/flash_sale_square/assets");
  EXPECT_EQ(window->scene().page_item()->brush().color(), QColor("#14213D"));
  EXPECT_NE(window->scene().get_item_by_layer_id(source_ids.first()), nullptr);
  // The asset panel must list the template's pictures and no longer the one the project had
  // before.
  EXPECT_EQ(window->controller<EditorInsertController>()->panel()->findChild<QListWidget*>()->count(),
            static_cast<int>(source.assets.size()));
  expect_undo_redo(*window, before);

  const size_t snapshots = window->history().undo_depth();
  // A template that does not exist and an id that is really a path are reported with different
  // messages, and neither may leave a step in the history.
  window->controller<EditorTemplateController>()->apply_template("no_such_template");
  EXPECT_EQ(h.interaction.last_message().kind, "critical");
  EXPECT_EQ(h.interaction.last_message().title, "Template");
  EXPECT_TRUE(h.interaction.last_message().text.startsWith("Template file not found: "));
  window->controller<EditorTemplateController>()->apply_template("../flash_sale_square");
  EXPECT_EQ(h.interaction.last_message().text, "Not a template id: '../flash_sale_square'");
  EXPECT_EQ(window->history().undo_depth(), snapshots);
}

// On a page that has layers the template asks first; its answers replace the page, add the
// template as a page after it, or change nothing. An empty page is filled without a word.
TEST(EditorLayerCommands, ApplyTemplateAsksBeforeReplacingLayers) {
  // The template is loaded in a harness of its own that is gone before the cases begin; the
  // project is returned by value and does not depend on it.
  const ProjectModel source = [] {
    EditorHarness h;
    return h.container->project_service->create_project_from_json(
        h.container->template_service->load_template_project_json("flash_sale_square").toUtf8());
  }();
  struct Case {
    const char* what;
    int answer;
  };
  // The numbers are the positions of the buttons in the question, and -1 stands for closing it
  // without a choice, which must have the same effect as Cancel.
  for (const Case& c : {Case{"Replace", 0}, Case{"Add as new page", 1}, Case{"Cancel", 2}, Case{"closed", -1}}) {
    SCOPED_TRACE(c.what);
    EditorHarness h;
    ProjectModel project = project_with({box("a", 0, 0, 50, 50), box("b", 60, 0, 50, 50)});
    project.add_page("Second").layers = {box("c", 0, 0, 50, 50)};
    project.set_active_page(0);
    project.assets = {AssetModel{"mine.png", "mine.png", "mine.png", "image/png", {}, {}}};
    auto window = h.open(std::move(project));
    const ProjectModel before = window->project();
    const size_t snapshots = window->history().undo_depth();
    h.interaction.choose_answers = {c.answer};
    window->controller<EditorTemplateController>()->apply_template("flash_sale_square");
    // Exactly one message means that the question is asked once and that no further notice
    // follows, whichever answer is given.
    ASSERT_EQ(h.interaction.messages.size(), 1);
    EXPECT_EQ(h.interaction.last_message().title, "Apply Template");
    EXPECT_EQ(h.interaction.last_message().text, "Replace the 2 layers on this page with the template?");

    const ProjectModel& after = window->project();
    if (c.answer == 0) {
      EXPECT_EQ(after.page_count(), 2);
      EXPECT_EQ(after.pages[0].canvas, source.pages[0].canvas);
      EXPECT_EQ(after.pages[0].layers.size(), source.pages[0].layers.size());
      EXPECT_EQ(after.pages[1], before.pages[1]);
    } else if (c.answer == 1) {
      // An assertion, because the checks after it read a third page. The new page goes in right
      // after the active first page, so the former second page moves to index 2 and the new one
      // becomes active.
      ASSERT_EQ(after.page_count(), 3);
      EXPECT_EQ(after.pages[0], before.pages[0]) << "the page keeps its layers";
      EXPECT_EQ(after.pages[2], before.pages[1]);
      EXPECT_EQ(after.active_page_index, 1);
      // The name comes from the number of pages, now three, and not from the position, which is
      // the second.
      EXPECT_EQ(after.pages[1].name, "Page 3");
      EXPECT_EQ(after.pages[1].canvas, source.pages[0].canvas);
      ASSERT_EQ(after.pages[1].layers.size(), source.pages[0].layers.size());
      // Fresh ids keep the layers of the new page distinct from those of the same template placed
      // on another page.
      EXPECT_NE(after.pages[1].layers[0].id, source.pages[0].layers[0].id) << "layers of its own";
      EXPECT_EQ(after.assets.front().asset_id, "mine.png") << "the other pages keep their pictures";
      // The lists are joined here, with the project's own picture in front, whereas replacing a
      // page in the other test swaps the whole list.
      EXPECT_EQ(after.assets.size(), source.assets.size() + 1);
      expect_undo_redo(*window, before);
    } else {
      EXPECT_EQ(after, before);
      EXPECT_EQ(window->history().undo_depth(), snapshots);
    }
  }

  EditorHarness h;
  auto window = h.open(project_with({}));
  // No answer is queued, and none is needed on a page without layers.
  window->controller<EditorTemplateController>()->apply_template("flash_sale_square");
  EXPECT_TRUE(h.interaction.messages.isEmpty()) << "nothing to replace";
  EXPECT_FALSE(window->project().layers().empty());
}

// The pictures a template brought into the project's folder go at the next save once nothing
// uses them (the template was undone); the project's own files stay, and a redo brings the
// template's pictures back.
TEST(EditorLayerCommands, PicturesOfAnUndoneTemplateLeaveAtTheNextSave) {
  EditorHarness h;
  auto window = h.open(project_with({box("a", 0, 0, 50, 50)}));
  h.interaction.file_answers = {h.tmp.file("Sale.maquetra")};
  // The project needs a folder before the template is applied, so that the template's pictures are
  // copied into its assets.
  ASSERT_TRUE(save_project_as(window->context(), true));
  const QString assets = window->project_dir() + "/assets";
  QDir().mkpath(assets);
  write_png(assets + "/mine.png", Qt::red);  // a picture of the user's own, listed by no record
  // The pictures keep their file names when they are copied, so the names in the template's folder
  // can be looked for in the project's.
  const QStringList template_files =
      QDir(test::templates_root() + "/business_card_modern/assets").entryList(QDir::Files);

  h.interaction.choose_answers = {0};
  window->controller<EditorTemplateController>()->apply_template("business_card_modern");
  for (const QString& file : template_files) EXPECT_TRUE(QFileInfo::exists(assets + "/" + file)) << file.toStdString();
  ASSERT_TRUE(window->run_command(EditorCommand::Undo));
  // Undo changes only the document. Leaving the files in place means that a Redo before the next
  // save finds them still there.
  for (const QString& file : template_files) EXPECT_TRUE(QFileInfo::exists(assets + "/" + file)) << "kept until saved";

  ASSERT_TRUE(window->run_command(EditorCommand::Save));
  // The save removes only pictures that came with a template and are no longer used. A file no
  // record mentions, such as mine.png, is not one of those and must stay.
  EXPECT_EQ(QDir(assets).entryList(QDir::Files), QStringList{"mine.png"});

  // The save has deleted the files by now, so Redo has to put them back as well as the document;
  // otherwise the restored layers would point at missing pictures.
  ASSERT_TRUE(window->run_command(EditorCommand::Redo));
  for (const QString& file : template_files) EXPECT_TRUE(QFileInfo::exists(assets + "/" + file)) << "back with the redo";
  ASSERT_TRUE(window->run_command(EditorCommand::Save));
  // The extra one is mine.png, which has to survive this save too.
  EXPECT_EQ(QDir(assets).entryList(QDir::Files).size(), template_files.size() + 1) << "in use: kept";
}

TEST(EditorLayerCommands, ApplyTemplateShowsAnUnreadableDesign) {
  EditorHarness h;
  const QString templates = h.tmp.file("templates");
  QDir().mkpath(templates + "/broken");
  // The file is valid JSON, but "layers" holds a number where a list belongs. The error shown must
  // name the place, pages[0].layers, so that the template can be corrected.
  test::write_all(templates + "/broken/project.json", R"({"name": "Broken", "pages": [{"layers": 3}]})");
  // The service is exchanged before the window opens, so that the window works with the folder
  // holding the broken template.
  h.container->template_service = std::make_unique<TemplateService>(templates);
  auto window = h.open(project_with({box("a", 0, 0, 50, 50)}));
  const ProjectModel before = window->project();
  window->controller<EditorTemplateController>()->apply_template("broken");
  EXPECT_EQ(h.interaction.last_message().title, "Template");
  EXPECT_TRUE(h.interaction.last_message().text.contains("pages[0].layers"))
      << h.interaction.last_message().text.toStdString();
  EXPECT_EQ(window->project(), before);
}

TEST(EditorPropertiesPanel, FollowsTheSelectionAndFitsItsColumn) {
  EditorHarness h;
  auto window = h.open(project_with({text_layer("t", 20), box("s", 500, 500, 80, 80)}));
  // The window has to be really shown, as the scroll area gets its true width only through layout;
  // the width check below would otherwise measure an arbitrary size.
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  PropertiesPanel* panel = window->controller<EditorPropertiesController>()->panel();
  auto* info = panel->findChild<QLabel*>("info");
  EXPECT_EQ(info->text(), "No selection");
  select_on_canvas(*window, {"t"});
  EXPECT_EQ(info->text(), "t");
  EXPECT_EQ(panel->current_layer_type(), "text");
  EXPECT_EQ(panel_control<QComboBox>(*window, "text_style")->currentText(), "Body");
  // Lets the layout catch up with the text controls that the selection has just brought into view
  // before their width is measured.
  QCoreApplication::processEvents();
  // A scroll area places its content inside a viewport widget, so the area itself is the panel's
  // grandparent.
  const auto* scroll = qobject_cast<QScrollArea*>(panel->parentWidget()->parentWidget());
  ASSERT_NE(scroll, nullptr);
  EXPECT_LE(panel->minimumSizeHint().width(), scroll->viewport()->width())
      << "the text rows, \"Selected Text\" among them, need no sideways scrolling";
  select_on_canvas(*window, {"t", "s"});
  EXPECT_EQ(info->text(), "2 layers selected");
  window->scene().clearSelection();
  EXPECT_EQ(info->text(), "No selection");
}

TEST(EditorPropertiesPanel, ApplyMovesTheItemAndKeepsTheFloorOfOne) {
  EditorHarness h;
  auto window = h.open(project_with({box("s", 500, 500, 80, 80)}));
  const ProjectModel before = window->project();
  select_on_canvas(*window, {"s"});
  // Four fields are changed before a single Apply. Together they must make one step, which the
  // Undo check at the end confirms.
  panel_control<QLineEdit>(*window, "name")->setText("Sale Badge");
  panel_control<QDoubleSpinBox>(*window, "x")->setValue(321.5);
  // A width of 0 can be typed into the field, but the layer is given 1.0, so the shape keeps an
  // extent on the canvas.
  panel_control<QDoubleSpinBox>(*window, "width")->setValue(0);
  panel_control<QLineEdit>(*window, "fill")->setText("#FF3B30");
  QTest::mouseClick(panel_control<QPushButton>(*window, "apply"), Qt::LeftButton);
  const LayerModel& s = layer(*window, "s");
  EXPECT_EQ(s.name, "Sale Badge");
  EXPECT_EQ(s.base().x, 321.5);
  EXPECT_EQ(s.base().width, 1.0);
  EXPECT_EQ(s.as<ShapeObjectModel>()->fill, "#FF3B30");
  auto* item = static_cast<QGraphicsRectItem*>(window->scene().get_item_by_layer_id("s"));
  EXPECT_EQ(item->pos(), QPointF(321.5, 500));
  EXPECT_EQ(item->rect().width(), 1.0);
  EXPECT_EQ(item->brush().color(), QColor("#FF3B30"));
  EXPECT_EQ(panel_control<QLabel>(*window, "info")->text(), "Sale Badge") << "the panel shows the result";
  // The new position is set from the panel, not by dragging, so it may neither snap to an edge nor
  // leave guide lines behind; 321.5 also has to arrive unrounded.
  EXPECT_TRUE(window->scene().snap_guides().empty());
  expect_undo_redo(*window, before);

  // The controller is called directly with only the layer id and the background colour. The colour
  // belongs to the canvas, so the page item must be repainted even though the call names a layer.
  window->controller<EditorPropertiesController>()->apply_properties({{"layer_id", "s"}, {"canvas_bg", "#102030"}});
  EXPECT_EQ(window->project().canvas().background.value, "#102030");
  EXPECT_EQ(window->scene().page_item()->brush().color(), QColor("#102030"));
}

TEST(EditorPropertiesPanel, AColourPickedWithASwatchOffersTheBrandColoursAndIsOneUndoStep) {
  EditorHarness h;
  BrandProfile profile;
  profile.primary_color = "#112233";
  profile.secondary_color = "#445566";
  profile.accent_color = "#778899";
  // The profile is saved before the window opens, so its colours are there when the picker asks
  // for them.
  h.container->brand_profile_service->save_profile(profile);
  auto window = h.open(project_with({box("s", 10, 10, 100, 80)}));
  select_on_canvas(*window, {"s"});
  const ProjectModel before = window->project();
  QStringList offered;
  h.interaction.dialog_answers.push_back(test::pick_colour(QColor("#2D7FF9"), &offered));
  // A click on the swatch opens the colour dialog, where the queued answer notes the colours on
  // offer and picks one. The choice reaches the layer without a click on Apply.
  panel_control<ColourSwatchButton>(*window, "fill_swatch")->click();
  // The brand colours lead the list in the order primary, secondary, accent; what follows them is
  // left open.
  EXPECT_EQ(offered.mid(0, 3), (QStringList{"#112233", "#445566", "#778899"}));
  EXPECT_EQ(layer(*window, "s").as<ShapeObjectModel>()->fill, "#2D7FF9");
  auto* item = static_cast<QGraphicsRectItem*>(window->scene().get_item_by_layer_id("s"));
  EXPECT_EQ(item->brush().color(), QColor("#2D7FF9"));
  expect_undo_redo(*window, before);
}

TEST(EditorPropertiesPanel, MultiEditChangesTheFontSizeAndKeepsEachColour) {
  EditorHarness h;
  auto window = h.open(project_with(
      {text_layer("r", 20, "#FF0000"), text_layer("g", 30, "#00FF00"), text_layer("b", 40, "#0000FF")}));
  const ProjectModel before = window->project();
  select_on_canvas(*window, {"r", "g", "b"});
  EXPECT_TRUE(window->controller<EditorPropertiesController>()->panel()->multi_edit());
  // The three colours differ, so the field stays empty. Apply must read the empty field as "leave
  // as it is" and not as a colour, or the layers would lose theirs.
  EXPECT_EQ(panel_control<QLineEdit>(*window, "fill")->text(), "");
  panel_control<QSpinBox>(*window, "font_size")->setValue(52);
  QTest::mouseClick(panel_control<QPushButton>(*window, "apply"), Qt::LeftButton);
  for (const char* id : {"r", "g", "b"}) {
    const LayerModel& l = layer(*window, id);
    // The layer's address less the start of the list gives its index, with which the same layer is
    // found in the earlier copy. This works because the reference points into that very list and
    // the command does not reorder it.
    const LayerModel& old =
        before.pages[0].layers[static_cast<size_t>(&l - window->project().layers().data())];
    EXPECT_EQ(l.as<TextObjectModel>()->font_size, 52) << id;
    EXPECT_EQ(l.as<TextObjectModel>()->color, old.as<TextObjectModel>()->color) << id;
    EXPECT_EQ(l.as<TextObjectModel>()->text, old.as<TextObjectModel>()->text) << id;
    EXPECT_EQ(l.base().x, old.base().x) << id;
    // Fields that were not touched must not be written either: the font family stays as it was,
    // like the text and the position.
    EXPECT_EQ(l.as<TextObjectModel>()->font_family, "Arial") << id;
    const auto* item = qgraphicsitem_cast<TextGraphicsItem*>(window->scene().get_item_by_layer_id(id));
    EXPECT_EQ(item->font().pointSize(), 52) << id;
  }
  EXPECT_EQ(window->scene().selected_layer_ids().size(), 3u) << "the selection stays";
  expect_undo_redo(*window, before);
}

TEST(EditorPropertiesPanel, SelectedTextButtonsFormatTheHighlightedWords) {
  EditorHarness h;
  auto window = h.open(project_with({text_layer("t", 20)}));
  select_on_canvas(*window, {"t"});
  auto* item = qgraphicsitem_cast<TextGraphicsItem*>(window->scene().get_item_by_layer_id("t"));
  auto* hint = panel_control<QLabel>(*window, "selection_hint");

  // The layer is selected, but no words in it are highlighted. The button then explains what to do
  // and leaves the history alone, instead of formatting the whole text.
  QTest::mouseClick(panel_control<QPushButton>(*window, "selection_bold"), Qt::LeftButton);
  EXPECT_EQ(hint->text(),
            "Nothing highlighted. Double-click the text, drag over some words, then try again.");
  EXPECT_EQ(window->history().undo_depth(), 1u);

  const ProjectModel before = window->project();
  // textCursor() returns a copy, so the highlight takes effect only once the cursor is set back on
  // the item. Moving to 0 drops the anchor there, and moving to 4 with KeepAnchor stretches the
  // selection over the first word.
  QTextCursor cursor = item->textCursor();
  cursor.setPosition(0);
  cursor.setPosition(4, QTextCursor::KeepAnchor);  // "Text"
  item->setTextCursor(cursor);
  QTest::mouseClick(panel_control<QPushButton>(*window, "selection_bold"), Qt::LeftButton);
  const TextObjectModel& text = *layer(*window, "t").as<TextObjectModel>();
  // Formatting the first word splits the text into two runs, the bold "Text" and the unchanged
  // rest, " of t". The plain text stays whole, and the hint counts the same two runs.
  ASSERT_EQ(text.runs.size(), 2u);
  EXPECT_EQ(text.runs[0].text, "Text");
  EXPECT_EQ(text.runs[0].bold, true);
  EXPECT_EQ(text.text, "Text of t");
  EXPECT_EQ(hint->text(), "Applied to the highlighted text (2 styled spans).");
  expect_undo_redo(*window, before);
}

}  // namespace
}  // namespace maquetra
