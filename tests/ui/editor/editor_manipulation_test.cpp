#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <cmath>

#include "editor/selection_handles.h"
#include "editor/text_graphics_item.h"
#include "editor_test_support.h"
#include "layer_builders.h"
#include "services/layer_clipboard.h"
#include "ui/panels/properties_panel.h"
#include "ui/widgets/canvas_view.h"
#include "ui/widgets/font_picker.h"

namespace maquetra {
namespace {

using test::EditorHarness;
using test::shown_active;
using test::layer_of;

// A project folder holding a picture, and a page with a headline, the picture (filling its
// frame) and a box, away from each other and from the page's centre lines.
struct Design {
  explicit Design(EditorHarness& h) : folder(test::folder_with_picture(h, "Shop.maquetra", "photo.png", {300, 200})) {
    TextObjectModel text;
    text.text = "Fresh bread daily";
    text.font_size = 32;
    text.width = 400;
    ImageObjectModel image;
    image.asset_id = "photo.png";
    image.scale_mode = "fill";
    ShapeObjectModel box;
    project = test::make_project(1080, 1080,
                                 {layer_of("headline", text, 100, 100, 400, 60), layer_of("photo", image, 640, 620, 300, 200),
                                  layer_of("box", box, 100, 760, 200, 100)});
    project.assets.push_back(AssetModel{"photo.png", "photo.png", "photo.png", "image/png", 300, 200});
  }
  QString folder;
  ProjectModel project;
};

// An editor on the design, shown and active, and what its tests reach.
class EditorManipulation : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(shown_active(*window)); }

  QPoint at(QPointF scene_pos) const { return view.mapFromScene(scene_pos); }
  QPointF centre_of(const QString& layer_id) const {
    const QGraphicsItem* item = window->scene().get_item_by_layer_id(layer_id);
    return item->mapToScene(design_rect(item).center());
  }
  // A drag in design units, in four moves as a hand would, with the keys held throughout.
  void drag(QPointF from, QPointF to, Qt::KeyboardModifiers keys = Qt::NoModifier,
            const std::function<void()>& midway = {}) {
    QTest::mousePress(viewport, Qt::LeftButton, keys, at(from));
    for (int step = 1; step <= 4; ++step) {
      QTest::mouseEvent(QTest::MouseMove, viewport, Qt::NoButton, keys, at(from + (to - from) * step / 4.0));
      if (step == 2 && midway) midway();
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, keys, at(to));
    QCoreApplication::processEvents();  // the gesture's step is taken once the release is handled
  }
  // As a hand clicks twice: press, release, the second press (a double-click) and release.
  void double_click(QPointF scene_pos) {
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at(scene_pos));
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at(scene_pos));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at(scene_pos));
  }
  const BaseObjectModel& layer(const QString& id) {
    for (const LayerModel& l : window->project().layers()) {
      if (l.id == id) return l.base();
    }
    throw std::runtime_error("no layer " + id.toStdString());
  }
  double field(const char* name) const {
    return window->controller<EditorPropertiesController>()->panel()->findChild<QDoubleSpinBox*>(name)->value();
  }
  QString undo_text() const { return window->command_action(EditorCommand::Undo)->text(); }
  QString redo_text() const { return window->command_action(EditorCommand::Redo)->text(); }

  EditorHarness h;
  Design d{h};
  std::unique_ptr<EditorWindow> window = h.open(d.project, d.folder);
  CanvasView& view = test::canvas_view(*window);
  QWidget* viewport = view.viewport();
};

// A press on a text selects it like any layer, and a drag moves it: the panel shows X and Y
// during the drag and after it, and the drag is one step "Move".
TEST_F(EditorManipulation, ADragMovesAnyLayerAndThePanelFollowsIt) {
  for (const QString id : {"headline", "photo"}) {
    SCOPED_TRACE(id.toStdString());
    const BaseObjectModel before = layer(id);
    const QPointF from = centre_of(id);
    QGraphicsItem* item = window->scene().get_item_by_layer_id(id);
    drag(from, from + QPointF(61, 51), {}, [&] {
      EXPECT_TRUE(item->isSelected());
      EXPECT_NEAR(field("x"), item->pos().x(), 0.05) << "the panel follows the drag";
      EXPECT_GT(field("x"), before.x + 10);
    });
    EXPECT_NEAR(layer(id).x, before.x + 61, 2);
    EXPECT_NEAR(layer(id).y, before.y + 51, 2);
    EXPECT_NEAR(field("x"), layer(id).x, 0.05);
    EXPECT_NEAR(field("y"), layer(id).y, 0.05);
    EXPECT_EQ(undo_text(), "Undo Move");
    EXPECT_FALSE(window->scene().get_item_by_layer_id(id)->hasFocus()) << "no text editing began";
  }
  // A later panel edit starts from where the drag left the picture: its width changes, its
  // place stays.
  const double x = layer("photo").x;
  auto* width = window->controller<EditorPropertiesController>()->panel()->findChild<QDoubleSpinBox*>("width");
  width->setFocus();
  width->selectAll();
  QTest::keyClicks(width, "250");
  QTest::keyClick(width, Qt::Key_Return);
  EXPECT_EQ(layer("photo").width, 250);
  EXPECT_NEAR(layer("photo").x, x, 0.05) << "the panel shows a tenth of a unit";
  EXPECT_EQ(undo_text(), "Undo Resize");

  window->run_command(EditorCommand::Undo);
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(redo_text(), "Redo Move");
  EXPECT_EQ(layer("photo").x, 640);
  EXPECT_EQ(window->scene().selected_layer_ids(), std::vector<QString>{"photo"}) << "undo keeps the selection";
  EXPECT_EQ(field("x"), 640);
}

// A drag on the empty page draws a selection rectangle; Shift-click adds to the selection and
// the whole selection moves together.
TEST_F(EditorManipulation, ARectangleOnTheEmptyPageAndShiftClicksSelectAndTheSelectionMovesTogether) {
  drag({40, 560}, {1000, 900});
  EXPECT_EQ(window->scene().selected_layer_ids(), (std::vector<QString>{"photo", "box"}));
  QTest::mouseClick(viewport, Qt::LeftButton, {}, at({1020, 40}));  // beside everything
  EXPECT_TRUE(window->scene().selected_layer_ids().empty());

  QTest::mouseClick(viewport, Qt::LeftButton, {}, at(centre_of("box")));
  QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, at(centre_of("headline")));
  EXPECT_EQ(window->scene().selected_layer_ids(), (std::vector<QString>{"headline", "box"}));
  const double gap = layer("box").x - layer("headline").x;
  drag(centre_of("box"), centre_of("box") + QPointF(61, -29));
  EXPECT_NEAR(layer("headline").x, 161, 2);
  EXPECT_EQ(layer("box").x - layer("headline").x, gap) << "moved as one";
  EXPECT_EQ(undo_text(), "Undo Move");
}

// A double-click (or Enter) edits a text in place; a drag then selects characters; a click
// elsewhere ends the editing, which is one step "Edit Text".
TEST_F(EditorManipulation, ADoubleClickEditsATextInPlaceAndAClickElsewhereEndsIt) {
  auto* text = qgraphicsitem_cast<TextGraphicsItem*>(window->scene().get_item_by_layer_id("headline"));
  const QPointF word = text->mapToScene(QPointF(20, 20));
  double_click(word);
  ASSERT_TRUE(text->isEditing());
  QTest::keyClick(&view, Qt::Key_Home);
  QTest::keyClicks(&view, "New! ");
  const QPointF pos = text->pos();
  drag(word, word + QPointF(150, 0));
  EXPECT_TRUE(text->hasTextSelection()) << "the drag selected characters";
  EXPECT_EQ(text->pos(), pos) << "and moved nothing";
  EXPECT_EQ(undo_text(), "Undo") << "no step while editing";

  QTest::mouseClick(viewport, Qt::LeftButton, {}, at({1020, 40}));
  QCoreApplication::processEvents();
  EXPECT_FALSE(text->isEditing());
  EXPECT_EQ(window->project().layers()[0].as<TextObjectModel>()->text, "New! Fresh bread daily");
  EXPECT_EQ(undo_text(), "Undo Edit Text");
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(window->project().layers()[0].as<TextObjectModel>()->text, "Fresh bread daily");

  // Undo while editing takes back the words typed so far, and only those.
  ASSERT_TRUE(window->scene().begin_text_editing("headline"));
  QTest::keyClicks(&view, "Closed");
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(window->project().layers()[0].as<TextObjectModel>()->text, "Fresh bread daily");
  EXPECT_EQ(redo_text(), "Redo Edit Text");
}

// The handles resize and turn the selection; the panel shows the size and the angle while the
// handle moves, and each drag is one named step.
TEST_F(EditorManipulation, HandlesResizeAndTurnTheSelectionWithThePanelFollowing) {
  QTest::mouseClick(viewport, Qt::LeftButton, {}, at(centre_of("box")));
  SelectionHandles& handles = *window->scene().selection_handles();
  const QPointF corner = handles.handle_position(BoxHandle::BottomRight);
  drag(corner, corner + QPointF(100, 50), {}, [&] {
    EXPECT_GT(field("width"), 220) << "the panel follows the resize";
    EXPECT_FALSE(handles.feedback().isEmpty());
  });
  EXPECT_NEAR(layer("box").width, 300, 2);
  EXPECT_NEAR(layer("box").height, 150, 2);
  EXPECT_EQ(layer("box").x, 100);
  EXPECT_NEAR(field("width"), layer("box").width, 0.05);
  EXPECT_EQ(undo_text(), "Undo Resize");

  const QPointF centre = centre_of("box");
  const QPointF knob = handles.rotation_handle_position();
  const double radius = QLineF(centre, knob).length();
  const QPointF at_50 = centre + radius * QPointF(std::sin(50 * M_PI / 180), -std::cos(50 * M_PI / 180));
  drag(knob, at_50, Qt::ShiftModifier);
  EXPECT_EQ(layer("box").rotation, 45) << "Shift turns in steps of 15 degrees";
  EXPECT_EQ(field("rotation"), 45);
  EXPECT_EQ(undo_text(), "Undo Rotate");
}

// Alt-drag leaves the original in place and moves a copy, as one step "Duplicate"; Undo
// takes the copy away.
TEST_F(EditorManipulation, AnAltDragMovesACopy) {
  const QPointF from = centre_of("box");
  drag(from, from + QPointF(0, -160), Qt::AltModifier);
  ASSERT_EQ(test::layer_names(window->project()), (QStringList{"headline", "photo", "box", "box Copy"}));
  EXPECT_EQ(layer("box").y, 760) << "the original stays";
  const LayerModel& copy = window->project().layers()[3];
  EXPECT_NEAR(copy.base().y, 600, 2);
  EXPECT_EQ(window->scene().selected_layer_ids(), std::vector<QString>{copy.id});
  EXPECT_EQ(undo_text(), "Undo Duplicate");
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(window->project().layers().size(), 3u);
}

// Every step has a name; a command that changes nothing adds none and keeps what Redo brings
// back.
TEST_F(EditorManipulation, StepsAreNamedAndACommandThatChangesNothingKeepsRedo) {
  EXPECT_EQ(undo_text(), "Undo");
  EXPECT_FALSE(window->command_action(EditorCommand::Undo)->isEnabled());
  test::select_on_canvas(*window, {"headline"});
  auto* font = window->controller<EditorPropertiesController>()->panel()->findChild<FontPicker*>("font_family");
  font->set_family("Georgia");
  emit font->activated(font->currentIndex());  // a pick from the list
  ASSERT_EQ(undo_text(), "Undo Change Font");
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(redo_text(), "Redo Change Font");

  test::select_on_canvas(*window, {"headline"});
  ASSERT_TRUE(window->run_command(EditorCommand::Group));  // one layer: a message, nothing done
  EXPECT_EQ(h.interaction.last_message().title, "Group Layers");
  EXPECT_TRUE(window->history().can_redo());
  ASSERT_TRUE(window->run_command(EditorCommand::Duplicate));
  EXPECT_EQ(undo_text(), "Undo Duplicate");
  EXPECT_FALSE(window->history().can_redo()) << "a real change forgets what could be redone";
}

// Keys of the canvas: Ctrl+A selects the page, Ctrl+] and Ctrl+[ move the selection up and
// down the stacking order, Ctrl+G and Ctrl+Shift+G group and ungroup, Delete and Backspace
// delete; arrows nudge and the panel follows.
TEST_F(EditorManipulation, TheKeysOfTheCanvas) {
  view.setFocus();
  QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(window->scene().selected_layer_ids().size(), 3u);
  QTest::keyClick(&view, Qt::Key_G, Qt::ControlModifier);
  ASSERT_EQ(window->project().groups().size(), 1u);
  QTest::keyClick(&view, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(window->project().groups().empty());

  test::select_on_canvas(*window, {"headline"});
  QTest::keyClick(&view, Qt::Key_BracketRight, Qt::ControlModifier);
  EXPECT_EQ(test::layer_names(window->project()), (QStringList{"photo", "headline", "box"}));
  EXPECT_EQ(undo_text(), "Undo Bring Forward");
  QTest::keyClick(&view, Qt::Key_BracketLeft, Qt::ControlModifier);
  EXPECT_EQ(test::layer_names(window->project()), (QStringList{"headline", "photo", "box"}));

  test::select_on_canvas(*window, {"box"});
  QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(layer("box").x, 110);
  EXPECT_EQ(field("x"), 110);
  QTest::keyClick(&view, Qt::Key_Delete);
  test::select_on_canvas(*window, {"photo"});
  QTest::keyClick(&view, Qt::Key_Backspace);
  EXPECT_EQ(test::layer_names(window->project()), QStringList{"headline"});
}

// Copies go to the system clipboard; a paste onto the same page steps aside by 20 each time,
// onto another page it lands in place; cut and paste are named steps.
TEST_F(EditorManipulation, CopyCutAndPasteWithinTheProject) {
  test::select_on_canvas(*window, {"box"});
  ASSERT_TRUE(window->run_command(EditorCommand::Copy));
  ASSERT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(LAYERS_MIME_TYPE));
  ASSERT_TRUE(window->run_command(EditorCommand::Paste));
  ASSERT_TRUE(window->run_command(EditorCommand::Paste));
  const std::vector<LayerModel>& layers = window->project().layers();
  ASSERT_EQ(layers.size(), 5u);
  EXPECT_EQ(QPointF(layers[3].base().x, layers[3].base().y), QPointF(120, 780));
  EXPECT_EQ(QPointF(layers[4].base().x, layers[4].base().y), QPointF(140, 800));
  EXPECT_NE(layers[4].id, "box");
  EXPECT_EQ(window->scene().selected_layer_ids(), std::vector<QString>{layers[4].id}) << "the paste is selected";
  EXPECT_EQ(undo_text(), "Undo Paste");

  ASSERT_TRUE(window->run_command(EditorCommand::Cut));
  EXPECT_EQ(window->project().layers().size(), 4u);
  EXPECT_EQ(undo_text(), "Undo Cut");
  ASSERT_TRUE(window->run_command(EditorCommand::AddPage));
  ASSERT_TRUE(window->run_command(EditorCommand::Paste));
  ASSERT_EQ(window->project().layers().size(), 1u);
  EXPECT_EQ(window->project().layers()[0].base().x, 140) << "in place on another page";
}

// Layers pasted into another project bring their pictures along, copied into its assets.
TEST_F(EditorManipulation, LayersCopiedIntoAnotherWindowKeepTheirPictures) {
  const QString other_folder = h.tmp.file("Other.maquetra");
  QDir().mkpath(other_folder + "/assets");
  auto other = h.open(test::make_project(800, 800), other_folder);
  test::select_on_canvas(*window, {"photo", "headline"});
  ASSERT_TRUE(window->run_command(EditorCommand::Copy));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Fresh bread daily") << "plain text for other programs";

  ASSERT_TRUE(other->run_command(EditorCommand::Paste));
  ASSERT_EQ(other->project().layers().size(), 2u);
  const auto* pasted = other->project().layers()[1].as<ImageObjectModel>();
  ASSERT_NE(pasted, nullptr);
  ASSERT_TRUE(pasted->asset_id);
  EXPECT_NE(*pasted->asset_id, "photo.png") << "a file of its own";
  EXPECT_TRUE(QFileInfo(other_folder + "/assets/" + *pasted->asset_id).isFile());
  ASSERT_EQ(other->project().assets.size(), 1u);
  EXPECT_EQ(other->project().assets[0].stored_filename, *pasted->asset_id);
  EXPECT_NE(other->scene().get_item_by_layer_id(other->project().layers()[1].id), nullptr) << "the picture shows";
  EXPECT_EQ(other->project().layers()[1].base().x, 640) << "in place in another project";
}

}  // namespace
}  // namespace maquetra
