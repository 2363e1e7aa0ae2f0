/*
 * Checks how a selected box is resized and turned by its handles, first as plain geometry and then
 * through a live scene. The geometry tests call resized_box and turned_rotation with fixed
 * numbers. The scene tests build a HandleScene, select layers, read a handle's position from the
 * current selection, and drag from there with the mouse harness. Results are read from the project
 * after the scene has synced back to it, so the tests cover what would be saved as well as what is
 * drawn. A handle position has to be read again after each change to the selection or its box.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>

#include "editor/box_handles.h"
#include "editor/design_scene.h"
#include "editor/image_graphics_item.h"
#include "editor/selection_handles.h"
#include "editor/shape_items.h"
#include "editor/text_graphics_item.h"
#include "editor_test_support.h"
#include "test_support.h"

namespace maquetra {
namespace {

::testing::AssertionResult near_rect(const QRectF& actual, const QRectF& expected, double tolerance = 0.01) {
  // Left, top, width and height are compared one by one, so a right or bottom edge may be off by
  // up to twice the tolerance.
  const bool close = std::abs(actual.left() - expected.left()) <= tolerance &&
                     std::abs(actual.top() - expected.top()) <= tolerance &&
                     std::abs(actual.width() - expected.width()) <= tolerance &&
                     std::abs(actual.height() - expected.height()) <= tolerance;
  if (close) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.left() << ", " << actual.top() << ", " << actual.width()
                                       << " × " << actual.height() << ") instead of (" << expected.left() << ", "
                                       << expected.top() << ", " << expected.width() << " × " << expected.height()
                                       << ")";
}

TEST(BoxHandles, AHandleDragLeavesTheBoxTheHandleSays) {
  // The right edge is at 300 and the bottom at 200; these are the anchors when a left or top
  // handle is dragged.
  const QRectF box(100, 100, 200, 100);
  struct Case {
    const char* what;
    BoxHandle handle;
    QPointF pointer;
    bool keep;
    QRectF expected;
  };
  // Without proportions the pointer sets just the sides the handle touches. With them a corner
  // uses the pointer's projection on the diagonal: {500, 150} is (400, 50) from the fixed corner,
  // and (400·200 + 50·100) / (200² + 100²) = 1.7, giving 340 × 170. A kept edge doubled to 400
  // also doubles the height about the middle at y = 150, hence top 50. Crossing the fixed side
  // never flips the box: Left stops at 300 - 20 = 280.
  const std::vector<Case> cases = {
      {"bottom-right corner, free", BoxHandle::BottomRight, {350, 260}, false, {100, 100, 250, 160}},
      {"top-left corner, free: the bottom-right stays", BoxHandle::TopLeft, {50, 80}, false, {50, 80, 250, 120}},
      {"right edge moves only the width", BoxHandle::Right, {420, 900}, false, {100, 100, 320, 100}},
      {"top edge moves only the height", BoxHandle::Top, {0, 50}, false, {100, 50, 200, 150}},
      {"past the opposite side stops at the least size", BoxHandle::Left, {900, 150}, false, {280, 100, 20, 100}},
      {"a corner keeps proportions along the diagonal", BoxHandle::BottomRight, {500, 300}, true, {100, 100, 400, 200}},
      {"a kept corner projects a pointer off the diagonal", BoxHandle::BottomRight, {500, 150}, true,
       {100, 100, 340, 170}},
      {"a kept edge scales the other side about its middle", BoxHandle::Right, {500, 0}, true, {100, 50, 400, 200}},
      {"a kept box stops at the least size with its proportions", BoxHandle::TopLeft, {900, 900}, true,
       {260, 180, 40, 20}},
  };
  for (const Case& c : cases) {
    // The last argument, 20, is the least side length; a kept 2:1 box therefore stops at 40 × 20,
    // where its shorter side reaches it.
    EXPECT_TRUE(near_rect(resized_box(box, c.handle, c.pointer, c.keep, 20), c.expected)) << c.what;
  }
  // A level line (no height) keeps none and may stay level.
  EXPECT_TRUE(near_rect(resized_box(QRectF(0, 0, 100, 0), BoxHandle::Right, {150, 40}, true, 0), {0, 0, 150, 0}));
}

TEST(BoxHandles, ATurnFollowsThePointerAboutTheCentreAndSnapsToFifteenDegrees) {
  const QPointF centre(100, 100);
  // The press point lies straight above the centre, so each expected angle reads as a clockwise
  // sweep from the top.
  const QPointF above(100, 0);
  EXPECT_DOUBLE_EQ(turned_rotation(0, centre, above, {200, 100}, false), 90);  // a quarter clockwise
  EXPECT_DOUBLE_EQ(turned_rotation(0, centre, above, {0, 100}, false), -90);
  // 170 + 90 = 260, which is brought back into range as 260 - 360 = -100.
  EXPECT_DOUBLE_EQ(turned_rotation(170, centre, above, {200, 100}, false), -100) << "within -180..180";
  // Scene y grows downwards, so a point 20° clockwise from the top has +sin for x and -cos for y.
  const QPointF at_20(100 + 100 * std::sin(20 * M_PI / 180), 100 - 100 * std::cos(20 * M_PI / 180));
  EXPECT_NEAR(turned_rotation(0, centre, above, at_20, false), 20, 1e-9);
  EXPECT_DOUBLE_EQ(turned_rotation(0, centre, above, at_20, true), 15);
  // 3 + 20 = 23 is nearest to 30. Snapping the sweep alone would have given 15 + 3 = 18.
  EXPECT_DOUBLE_EQ(turned_rotation(3, centre, above, at_20, true), 30) << "the result snaps, not the sweep";
}

// A 1000 × 1000 page at 1:1 with the given layers, the first one selected.
struct HandleScene {
  explicit HandleScene(std::vector<LayerModel> layers, const QString& assets = QString())
      : project(test::make_project(1000, 1000, std::move(layers))),
        scene(std::make_unique<DesignScene>(project, QString(), assets)),
        view(*scene) {}
  QGraphicsItem* item(const QString& id) const { return scene->get_item_by_layer_id(id); }
  // Replaces the selection instead of adding to it. Each id must belong to a layer in the scene,
  // because the item is used without a null check.
  void select(const QStringList& ids) {
    scene->clearSelection();
    for (const QString& id : ids) item(id)->setSelected(true);
  }
  QPointF handle(BoxHandle h) const { return scene->selection_handles()->handle_position(h); }
  // Syncs first, since a drag changes the scene items and the project has the new values only
  // afterwards. The reference points into the project's own layer, so read it before the next
  // edit; an unknown id throws.
  const BaseObjectModel& written(const QString& id) {
    scene->sync_back_to_project();
    for (const LayerModel& layer : project.layers()) {
      if (layer.id == id) return layer.base();
    }
    throw std::runtime_error("no layer");
  }
  // Declaration order matters: the scene is built from the project and the view from the scene,
  // and they are destroyed in the reverse order.
  ProjectModel project;
  std::unique_ptr<DesignScene> scene;
  test::ViewHarness view;
};

QRectF box_of(const BaseObjectModel& b) { return QRectF(b.x, b.y, b.width, b.height); }

// Runs three kinds of layer through all eight handles, with a fresh scene per case so that each
// drag starts from the same 100 × 100 box at (200, 200).
TEST(SelectionHandles, EveryKindResizesByEachOfItsEightHandles) {
  test::TempDir dir;
  test::write_svg_rect(dir.file("logo.svg"), 10, 10);
  struct Case {
    BoxHandle handle;
    QPointF travel;
    QRectF expected;
  };
  // Travel across a side handle's direction must be ignored: Top moved by {30, -10} raises the top
  // edge by 10 and leaves x and width alone.
  const std::vector<Case> cases = {
      {BoxHandle::TopLeft, {-20, -10}, {180, 190, 120, 110}},  {BoxHandle::Top, {30, -10}, {200, 190, 100, 110}},
      {BoxHandle::TopRight, {20, 30}, {200, 230, 120, 70}},    {BoxHandle::Right, {-40, 50}, {200, 200, 60, 100}},
      {BoxHandle::BottomRight, {10, 20}, {200, 200, 110, 120}}, {BoxHandle::Bottom, {5, -50}, {200, 200, 100, 50}},
      {BoxHandle::BottomLeft, {50, 5}, {250, 200, 50, 105}},   {BoxHandle::Left, {-100, 0}, {100, 200, 200, 100}},
  };
  for (const LayerModel& layer : {test::shape_layer("k", 200, 200, 100, 100),
                                  test::shape_layer("k", 200, 200, 100, 100, "ellipse"),
                                  test::icon_layer("k", "logo.svg", 200, 200, 100, 100)}) {
    for (const Case& c : cases) {
      HandleScene s({layer}, dir.path());
      s.select({"k"});
      // Created after the selection, so that it counts signals from the drag alone.
      QSignalSpy gestures(s.scene.get(), &DesignScene::gesture_finished);
      const QPointF from = s.handle(c.handle);
      s.view.drag(from, from + c.travel);
      EXPECT_TRUE(near_rect(box_of(s.written("k")), c.expected)) << int(c.handle);
      // The whole drag must report one gesture. This is an assertion because the next line indexes
      // the first entry.
      ASSERT_EQ(gestures.size(), 1);
      EXPECT_EQ(gestures[0][0].toString(), "Resize");
    }
  }
}

TEST(SelectionHandles, ShiftKeepsProportionsAndAPictureKeepsThemUnlessShiftIsHeld) {
  test::TempDir dir;
  test::write_band_picture(dir.file("bands.png"), 400, 200, {Qt::red, Qt::blue});
  {
    HandleScene s({test::shape_layer("r", 100, 100, 200, 100)});
    s.select({"r"});
    const QPointF corner = s.handle(BoxHandle::BottomRight);
    // The pointer ends at (500, 210), which is (400, 110) from the fixed corner. Its projection on
    // the 2:1 diagonal is 91000 / 50000 = 1.82, so the box becomes 364 × 182.
    s.view.drag(corner, corner + QPointF(200, 10), Qt::ShiftModifier);
    EXPECT_TRUE(near_rect(box_of(s.written("r")), {100, 100, 364, 182}));
  }
  LayerModel photo = test::image_layer("p", "bands.png", 100, 100, 200, 100);
  photo.as<ImageObjectModel>()->scale_mode = "fill";
  HandleScene s({photo}, dir.path());
  s.select({"p"});
  QPointF corner = s.handle(BoxHandle::BottomRight);
  // The same projection without Shift: (400, 100) gives a factor of 1.8 and a box of 360 × 180.
  s.view.drag(corner, corner + QPointF(200, 0));
  EXPECT_TRUE(near_rect(box_of(s.written("p")), {100, 100, 360, 180})) << "kept without Shift";
  // The first drag moved the corner to (460, 280), so the old position would miss the handle.
  corner = s.handle(BoxHandle::BottomRight);
  s.view.drag(corner, corner + QPointF(0, 60), Qt::ShiftModifier);
  EXPECT_TRUE(near_rect(box_of(s.written("p")), {100, 100, 360, 240})) << "freed with Shift";
}

// A text's side handles set where its lines wrap (the height follows, the top stays); its
// corners scale the text: font, spans and width together.
TEST(SelectionHandles, ATextWrapsAtItsSidesAndScalesAtItsCorners) {
  LayerModel layer = test::text_layer("t", "Fresh bread every morning", 100, 100);
  layer.as<TextObjectModel>()->width = 400;
  layer.as<TextObjectModel>()->font_size = 30;
  // Only the middle run has a font size of its own, which shows whether a corner drag scales sizes
  // set on a span as well as the layer's.
  layer.as<TextObjectModel>()->runs = {{"Fresh ", {}, {}, {}, {}, {}, {}},
                                       {"bread", {}, {}, {}, {}, 60, {}},
                                       {" every morning", {}, {}, {}, {}, {}, {}}};
  HandleScene s({layer});
  s.select({"t"});
  // Taken as a number before the drag, because the stored height changes once the text wraps.
  const double one_line = s.written("t").height;
  const QPointF right = s.handle(BoxHandle::Right);
  s.view.drag(right, right - QPointF(220, 0));
  const QRectF narrow = box_of(s.written("t"));
  EXPECT_EQ(narrow.width(), 180);
  EXPECT_EQ(narrow.topLeft(), QPointF(100, 100)) << "the top stays";
  EXPECT_GT(narrow.height(), 1.5 * one_line) << "the words wrap onto more lines";

  const QPointF corner = s.handle(BoxHandle::BottomRight);
  // Moving the corner by the box's own size doubles it: width 180 to 360, font 30 to 60 and the
  // span from 60 to 120.
  s.view.drag(corner, corner + QPointF(narrow.width(), narrow.height()));  // twice as large
  s.scene->sync_back_to_project();
  // The font size and runs are not in the base that written() returns, so the text model is read
  // from the project directly.
  const TextObjectModel& scaled = *s.project.layers()[0].as<TextObjectModel>();
  EXPECT_NEAR(scaled.width, 360, 0.5);
  EXPECT_EQ(scaled.font_size, 60);
  ASSERT_EQ(scaled.runs.size(), 3u);
  EXPECT_EQ(scaled.runs[1].font_size, 120) << "a span's own size scales with it";
  EXPECT_EQ(scaled.x, 100);
}

TEST(SelectionHandles, TheRotationHandleTurnsAboutTheCentreAndShiftSnaps) {
  HandleScene s({test::shape_layer("r", 100, 100, 200, 100)});
  s.select({"r"});
  const QPointF centre(200, 150);
  const QPointF knob = s.scene->selection_handles()->rotation_handle_position();
  EXPECT_LT(knob.y(), 100) << "above the top edge";
  QSignalSpy gestures(s.scene.get(), &DesignScene::gesture_finished);
  const double radius = centre.y() - knob.y();
  // A point on the knob's own circle, 50° clockwise from the top, so that only the angle changes.
  const QPointF at_50 = centre + radius * QPointF(std::sin(50 * M_PI / 180), -std::cos(50 * M_PI / 180));
  // Press, move and release are separate steps so that the feedback can be read while the turn is
  // still going on.
  s.view.press(knob);
  s.view.move_to(at_50);
  EXPECT_EQ(s.scene->selection_handles()->feedback(), "50°") << "the angle shows beside the pointer";
  // The pointer stays where it was and only Shift is added: 50 goes to 45, the nearest multiple of
  // 15. The release passes no modifier and must keep that result.
  s.view.move_to(at_50, Qt::ShiftModifier);
  s.view.release(at_50);
  const BaseObjectModel& turned = s.written("r");
  EXPECT_DOUBLE_EQ(turned.rotation, 45);
  EXPECT_TRUE(near_rect(box_of(turned), {100, 100, 200, 100})) << "the unturned box stays";
  ASSERT_EQ(gestures.size(), 1);
  EXPECT_EQ(gestures[0][0].toString(), "Rotate");
  EXPECT_TRUE(s.scene->selection_handles()->feedback().isEmpty());

  // Turned, a side handle pulls along the item's own axis and the opposite side stays put.
  const QPointF left_edge = s.item("r")->mapToScene(QPointF(0, 50));
  const QPointF right = s.handle(BoxHandle::Right);
  s.view.drag(right, right + QPointF(50, 50));  // along the turned width: 50·√2
  EXPECT_NEAR(s.written("r").width, 200 + 50 * std::sqrt(2.0), 0.01);
  EXPECT_NEAR(QLineF(s.item("r")->mapToScene(QPointF(0, 50)), left_edge).length(), 0, 0.01);
}

TEST(SelectionHandles, SeveralItemsShareOneBoxThatResizesAndTurnsThemTogether) {
  HandleScene s({test::shape_layer("a", 100, 100, 100, 100), test::shape_layer("b", 300, 200, 100, 100)});
  s.select({"a", "b"});
  const std::optional<SelectionHandles::Box> box = s.scene->selection_handles()->box();
  ASSERT_TRUE(box);
  // The shared box runs from a's top-left (100, 100) to b's bottom-right (400, 300).
  EXPECT_EQ(box->to_scene.map(box->local).boundingRect(), QRectF(100, 100, 300, 200));
  const QPointF corner = s.handle(BoxHandle::BottomRight);
  // Offsets from the fixed corner double along with the sizes: b starts 200 right and 100 below
  // it, and ends 400 right and 200 below, at (500, 300).
  s.view.drag(corner, corner + QPointF(300, 200));  // twice as large about the top-left
  EXPECT_TRUE(near_rect(box_of(s.written("a")), {100, 100, 200, 200}));
  EXPECT_TRUE(near_rect(box_of(s.written("b")), {500, 300, 200, 200}));

  // A half turn about the middle of the box (400, 300) swaps their places.
  const QPointF knob = s.scene->selection_handles()->rotation_handle_position();
  // Mirrors the knob through the centre, which is a half turn without Shift. Item a's centre goes
  // from (200, 200) to (600, 400), so its unturned box lands at (500, 300).
  s.view.drag(knob, QPointF(400, 300) + (QPointF(400, 300) - knob));
  EXPECT_TRUE(near_rect(box_of(s.written("a")), {500, 300, 200, 200}));
  EXPECT_TRUE(near_rect(box_of(s.written("b")), {100, 100, 200, 200}));
  // 180 and -180 are the same turn, so the sign is left open.
  EXPECT_DOUBLE_EQ(std::abs(s.written("a").rotation), 180);
}

TEST(SelectionHandles, AreLeftOutOfOutputAndOfATextBeingEdited) {
  HandleScene s({test::shape_layer("r", 200, 200, 100, 100), test::text_layer("t", "Hello", 500, 500)});
  s.select({"r"});
  const QImage editing = test::render_scene(*s.scene, QRectF(0, 0, 400, 400));
  EXPECT_EQ(editing.pixelColor(300, 300), QColor(Qt::white)) << "the corner handle";
  EXPECT_EQ(editing.pixelColor(250, 250), QColor("#DDDDDD"));
  const QImage output = test::render_for_output(*s.scene, QRectF(0, 0, 400, 400));
  // Samples 299 because the shape ends at 300; the pixel must show the fill where the corner
  // handle covered it on the editing canvas.
  EXPECT_EQ(output.pixelColor(299, 299), QColor("#DDDDDD"));
  EXPECT_TRUE(s.scene->selection_handles()->grab_at({300, 300}));
  EXPECT_FALSE(s.scene->selection_handles()->grab_at({250, 250})) << "inside the box the item takes the press";

  ASSERT_TRUE(s.scene->begin_text_editing("t"));
  EXPECT_FALSE(s.scene->selection_handles()->box()) << "the mouse is for the words";
  s.scene->end_text_editing();
  EXPECT_TRUE(s.scene->selection_handles()->box());
}

TEST(SelectionHandles, HandlesKeepTheirSizeOnTheScreenWhateverTheZoom) {
  HandleScene s({test::shape_layer("r", 200, 200, 100, 100)});
  s.select({"r"});
  SelectionHandles& handles = *s.scene->selection_handles();
  EXPECT_TRUE(handles.grab_at({305, 305}));
  // Point (320, 320) is 20 units out from the corner, which at this scale is the same 5 screen
  // pixels as (305, 305) at full size.
  s.scene->set_view_scale(0.25);  // a quarter: handles are four times as large in design units
  EXPECT_TRUE(handles.grab_at({320, 320}));
  // The knob stays more than 20 screen pixels above the top edge, which is 80 design units here.
  EXPECT_LT(handles.rotation_handle_position().y(), 200 - 4 * 20);
}

}  // namespace
}  // namespace maquetra
