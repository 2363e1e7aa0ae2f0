#include <gtest/gtest.h>

#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>

#include "document/errors.h"
#include "editor/design_scene.h"
#include "editor/shape_items.h"
#include "editor/snapping.h"
#include "editor_test_support.h"

namespace maquetra {
namespace {

using test::shape_layer;

// A 1080 × 1080 page with a moving 100 × 100 item "m" and the given other layers.
struct SnapScene {
  // The scene is built only once the project holds all its layers. It is declared after the
  // project, so it is also destroyed first.
  explicit SnapScene(std::vector<LayerModel> others = {}) {
    others.insert(others.begin(), shape_layer("m", 300, 300, 100, 100));
    project = test::make_project(1080, 1080, std::move(others));
    scene = std::make_unique<DesignScene>(project);
  }
  QGraphicsItem* item(const QString& id) const { return scene->get_item_by_layer_id(id); }
  SnapResult snap(QPointF pos) const { return snap_position(scene.get(), item("m"), pos); }
  ProjectModel project;
  std::unique_ptr<DesignScene> scene;
};

TEST(SnapPosition, PicksTheClosestLineWithinTheInclusiveThreshold) {
  struct Case {
    const char* what;
    QPointF proposed;
    QPointF expected;
    std::optional<double> guide_x, guide_y;
  };
  const std::vector<Case> cases = {
      {"left edge 7 from the canvas edge", {7, 300}, {0, 300}, 0.0, std::nullopt},
      {"9 away stays", {9, 300}, {9, 300}, std::nullopt, std::nullopt},
      {"exactly 8 snaps", {8, 300}, {0, 300}, 0.0, std::nullopt},
      {"8.01 does not", {8.01, 300}, {8.01, 300}, std::nullopt, std::nullopt},
      {"centre to the canvas centre", {485, 300}, {490, 300}, 540.0, std::nullopt},
      {"right edge to the canvas edge", {975, 300}, {980, 300}, 1080.0, std::nullopt},
      {"bottom edge, independently of x", {9, 974}, {9, 980}, std::nullopt, 1080.0},
      {"both axes", {-3, 535}, {0, 540}, 0.0, 540.0},
  };
  // One scene serves all cases because snap_position only returns a position and "m" stays at
  // (300, 300). A proposed y of 300 yields no guide, which also shows that an item does not snap
  // to its own edges. In the last case the top edge at 535, not the centre at 585, is what meets
  // the canvas centre at 540.
  SnapScene s;
  for (const Case& c : cases) {
    const SnapResult r = s.snap(c.proposed);
    EXPECT_EQ(r.pos, c.expected) << c.what;
    EXPECT_EQ(r.snap_x, c.guide_x.has_value()) << c.what;
    EXPECT_EQ(r.snap_y, c.guide_y.has_value()) << c.what;
    EXPECT_EQ(r.guide_x, c.guide_x) << c.what;
    EXPECT_EQ(r.guide_y, c.guide_y) << c.what;
  }
}

TEST(SnapPosition, TheSmallerDistanceWinsWhicheverProbeFindsIt) {
  // Left probe 5 from A's right edge (195), right probe 3 from B's left edge (303).
  SnapScene s({shape_layer("a", 145, 700, 50, 50), shape_layer("b", 303, 700, 50, 50)});
  // The winning right probe at 300 needs a shift of 3 to reach 303, and the same shift moves the
  // left edge from 200 to 203.
  EXPECT_EQ(s.snap({200, 300}).pos, QPointF(203, 300));
  EXPECT_EQ(s.snap({200, 300}).guide_x, 303.0);
}

TEST(SnapPosition, EquallyCloseLinesGoToTheCanvasThenToTheTopmostItem) {
  // The canvas edge (0) and an item edge (14) are both 7 from the left probe at 7.
  SnapScene canvas_first({shape_layer("c", 14, 700, 200, 50)});
  EXPECT_EQ(canvas_first.snap({7, 300}).guide_x, 0.0);

  // Two items whose edges are 4 on either side of the left probe at 200: the one on top wins.
  SnapScene topmost({shape_layer("low", 146, 700, 50, 50), shape_layer("high", 204, 800, 50, 50)});
  // The right edge of "high" at 254 is also 4 from the centre probe at 250, yet the guide reported
  // is the one for its left edge.
  EXPECT_EQ(topmost.snap({200, 300}).guide_x, 204.0);
  // Only the stacking changes here, not the positions, so the tie now goes to the right edge of
  // "low", 146 + 50 = 196.
  topmost.item("low")->setZValue(50);
  EXPECT_EQ(topmost.snap({200, 300}).guide_x, 196.0);
}

TEST(SnapPosition, HiddenDesignItemsAttractButOtherItemsDoNot) {
  LayerModel hidden = shape_layer("h", 600, 700, 50, 50);
  hidden.visible = false;
  SnapScene s({hidden});
  ASSERT_FALSE(s.item("h")->isVisible());
  EXPECT_EQ(s.snap({605, 300}).pos, QPointF(600, 300));

  // Neither a plain item nor the guides are snap targets.
  s.scene->addRect(700, 700, 40, 40);
  s.scene->show_snap_guides(800.0, 900.0);
  // The left edge at 705 is 5 from the plain rectangle's edge at 700, and the right edge at 805 is
  // 5 from the guide at 800. Both would be in range if they counted.
  EXPECT_EQ(s.snap({705, 300}).pos, QPointF(705, 300));
  EXPECT_EQ(s.snap({803, 300}).pos, QPointF(803, 300));
}

TEST(SnapPosition, ShowsDashedGuidesAcrossTheCanvasAndClearsThemWhenNothingSnaps) {
  SnapScene s;
  s.snap({-3, 535});
  // The vertical guide comes first, then the horizontal one, and each spans the full canvas.
  const auto& guides = s.scene->snap_guides();
  ASSERT_EQ(guides.size(), 2u);
  EXPECT_EQ(guides[0]->line(), QLineF(0, 0, 0, 1080));
  EXPECT_EQ(guides[1]->line(), QLineF(0, 540, 1080, 540));
  for (const QGraphicsLineItem* guide : guides) {
    EXPECT_EQ(guide->zValue(), 2000);
    EXPECT_EQ(guide->pen().color(), QColor("#2D7FF9"));
    EXPECT_EQ(guide->pen().style(), Qt::DashLine);
    EXPECT_EQ(guide->pen().widthF(), 1.0);
    EXPECT_TRUE(layer_id_of(guide).isEmpty());
  }
  // The probes at x 200, 250, 300 and y 300, 350, 400 are all more than 8 from any canvas line.
  s.snap({200, 300});
  EXPECT_TRUE(s.scene->snap_guides().empty());
}

TEST(SnapHook, PositionsTheProgramSetsSnapTooButAnUnchangedOneDoesNot) {
  SnapScene s;
  QGraphicsItem* m = s.item("m");
  m->setPos(6, 300);
  EXPECT_EQ(m->pos(), QPointF(0, 300));
  EXPECT_EQ(s.scene->snap_guides().size(), 1u);
  s.scene->clear_snap_guides();
  m->setPos(0, 300);  // no change, no notification, no guide
  EXPECT_TRUE(s.scene->snap_guides().empty());

  // Outside a design scene the hook leaves the position alone.
  QGraphicsScene plain;
  auto* loose = new RectGraphicsItem("x", 0, 0, 100, 100);
  plain.addItem(loose);
  loose->setPos(5, 5);
  EXPECT_EQ(loose->pos(), QPointF(5, 5));
  // The function itself refuses a scene that is not a design scene, so the hook has to tell the
  // two apart before it calls.
  EXPECT_THROW(snap_position(&plain, loose, {5, 5}), ValueError);
}

TEST(SnapHook, ADragSnapsShowsAGuideAndTheReleaseClearsIt) {
  SnapScene s;
  test::ViewHarness view(*s.scene);
  QGraphicsItem* m = s.item("m");
  view.press({350, 350});
  view.move_to({300, 350});
  view.move_to({257, 350});  // proposes x = 207: nothing near
  EXPECT_EQ(m->pos(), QPointF(207, 300));
  EXPECT_TRUE(s.scene->snap_guides().empty());
  // The proposal is measured from where the drag began, 300 + (57 - 350) = 7, so earlier moves and
  // snaps do not add up.
  view.move_to({57, 350});  // proposes x = 7
  EXPECT_EQ(m->pos(), QPointF(0, 300));
  EXPECT_EQ(s.scene->snap_guides().size(), 1u);
  view.release({57, 350});
  EXPECT_TRUE(s.scene->snap_guides().empty());

  // The item sits at 0 after the snap, and a drag of 9 is enough to pull it off the line again.
  view.drag({50, 350}, {59, 350});  // proposes x = 9
  EXPECT_EQ(m->pos(), QPointF(9, 300));
}

// Items dragged together keep their places relative to each other: the box around them snaps,
// and only to the items that stay.
TEST(SnapHook, ItemsDraggedTogetherSnapAsOneBox) {
  SnapScene s({shape_layer("n", 310, 500, 100, 100), shape_layer("stay", 700, 800, 100, 100)});
  s.item("m")->setSelected(true);
  s.item("n")->setSelected(true);
  test::ViewHarness view(*s.scene);
  view.drag({350, 350}, {47, 350});  // the box (300..410) proposes x = -3: snaps to 0
  EXPECT_EQ(s.item("m")->pos().x(), 0);
  EXPECT_EQ(s.item("n")->pos().x(), 10) << "n keeps its 10 to the right of m";
  // The box's right edge (593 + 110 = 703) meets the staying item's left edge (700).
  view.drag({50, 350}, {643, 350});
  EXPECT_EQ(s.item("m")->pos().x(), 590);
  EXPECT_EQ(s.item("n")->pos().x(), 600);
}

// A box that comes within the threshold of the middle between its neighbours, or of the gap
// its neighbours keep, lands there; marks show the two equal gaps.
TEST(SnapPosition, EqualSpacingBetweenAndBeyondNeighbours) {
  struct Case {
    const char* what;
    std::vector<LayerModel> others;
    QPointF proposed;
    double expected_x;
    std::vector<QLineF> gaps;
  };
  const std::vector<Case> cases = {
      {"in the middle between two",
       {shape_layer("a", 100, 300, 100, 100), shape_layer("b", 500, 280, 100, 100)},
       {296, 320},
       300,
       {QLineF(200, 370, 300, 370), QLineF(400, 370, 500, 370)}},
      {"as far beyond a neighbour as it is from the next",
       {shape_layer("a", 100, 300, 50, 100), shape_layer("b", 230, 300, 50, 100)},
       {355, 320},
       360,
       {QLineF(150, 370, 230, 370), QLineF(280, 370, 360, 370)}},
      {"neighbours of another row do not count",
       {shape_layer("a", 100, 600, 100, 100), shape_layer("b", 500, 600, 100, 100)},
       {296, 320},
       296,
       {}},
  };
  for (const Case& c : cases) {
    SnapScene s(c.others);
    const SnapResult r = s.snap(c.proposed);
    EXPECT_EQ(r.pos.x(), c.expected_x) << c.what;
    EXPECT_EQ(r.spacing, c.gaps) << c.what;
    EXPECT_FALSE(r.guide_x) << c.what;
    // Each gap is shown by its line and a bar across each end.
    EXPECT_EQ(s.scene->snap_guides().size(), c.gaps.size() * 3) << c.what;
  }
}

// A turned item snaps by the page area it covers: a 100 × 20 bar turned upright covers
// x + 40 .. x + 60, so its left edge meets the canvas edge at x = -40.
TEST(SnapPosition, ATurnedItemSnapsByItsTurnedBox) {
  LayerModel bar = shape_layer("m", 300, 300, 100, 20);
  bar.base().rotation = 90;
  ProjectModel project = test::make_project(1080, 1080, {bar});
  DesignScene scene(project);
  const SnapResult r = snap_position(&scene, scene.get_item_by_layer_id("m"), QPointF(-35, 300));
  EXPECT_EQ(r.pos.x(), -40);
  EXPECT_EQ(r.guide_x, 0.0);
}

}  // namespace
}  // namespace maquetra
