/*
 * Tests cropping a picture on the canvas with simulated mouse and key events. A session starts by
 * double click, command or the bar's button; drags then change the crop, and Escape, Return, a
 * click outside or Undo ends it. The history is meant to see a session as a whole, so the tests
 * compare undo depth, action texts and the stored crop fields before, during and after.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QImage>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "editor/image_graphics_item.h"
#include "editor_test_support.h"
#include "ui/panels/properties_panel.h"
#include "ui/widgets/canvas_view.h"

namespace maquetra {
namespace {

using test::EditorHarness;
using test::shown_active;
using test::project_with;

// A project folder holding a 2:1 picture, and a project whose one layer shows it filling a
// 400 × 400 frame (half of the picture's width to spare).
struct CropFixture {
  // With x and y at 200 the frame spans 200 to 600 both ways, so the scene point (400, 400) used
  // below is its middle and (900, 900) lies clear of it.
  explicit CropFixture(EditorHarness& h) : folder(test::folder_with_picture(h, "Crop.maquetra", "wide.png", {800, 400})) {
    ImageObjectModel image;
    image.id = "obj-photo";
    image.name = "Photo";
    image.asset_id = "wide.png";
    image.scale_mode = "fill";
    image.x = 200;
    image.y = 200;
    image.width = 400;
    image.height = 400;
    project = project_with({LayerModel{"photo", "Photo", {}, true, false, {}, image}});
  }
  QString folder;
  ProjectModel project;
};

void drag(QWidget* viewport, QPoint from, QPoint to) {
  QTest::mousePress(viewport, Qt::LeftButton, {}, from);
  // The way is covered in four moves: 60 pixels across become stops at 15, 30, 45 and 60.
  // Multiplying before dividing puts the last stop exactly on the target, where the button is then
  // released.
  for (int step = 1; step <= 4; ++step) QTest::mouseMove(viewport, from + (to - from) * step / 4);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
}

const ImageObjectModel& photo(EditorWindow& window) { return *window.project().layers()[0].as<ImageObjectModel>(); }

// The picture's editor window, shown and active, and its canvas.
class EditorCrop : public ::testing::Test {
 protected:
  // The check sits here because an ASSERT macro returns from its function, which a constructor
  // does not allow.
  void SetUp() override { ASSERT_TRUE(shown_active(*window)); }

  // The order of these members matters: the initializers below use members above them, from the
  // harness through the folder and the window to the viewport.
  EditorHarness h;
  CropFixture f{h};
  std::unique_ptr<EditorWindow> window = h.open(f.project, f.folder);
  CanvasView& view = test::canvas_view(*window);
  QWidget* viewport = view.viewport();
};

TEST_F(EditorCrop, ADoubleClickCropsThePictureAndTheWholeSessionIsOneUndoStep) {
  const ProjectModel before = window->project();
  const size_t depth = window->history().undo_depth();

  QTest::mouseDClick(viewport, Qt::LeftButton, {}, view.mapFromScene(QPointF(400, 400)));
  ASSERT_EQ(window->scene().cropping_layer_id(), "photo");
  // Moved, then zoomed by the whole picture's bottom-right corner, then left with Escape.
  drag(viewport, view.mapFromScene(QPointF(400, 400)), view.mapFromScene(QPointF(460, 400)));
  auto* item = qgraphicsitem_cast<ImageGraphicsItem*>(window->scene().get_item_by_layer_id("photo"));
  ASSERT_NE(item, nullptr);
  // Read after the first drag, which has moved the picture and its corner with it.
  const QPointF corner = item->mapToScene(item->wholePictureRect().bottomRight());
  drag(viewport, view.mapFromScene(corner), view.mapFromScene(corner + QPointF(150, 150)));
  EXPECT_EQ(window->history().undo_depth(), depth) << "no step while cropping";
  QTest::keyClick(&view, Qt::Key_Escape);
  // Lets events still waiting after the key press run before the results are read.
  QCoreApplication::processEvents();

  EXPECT_TRUE(window->scene().cropping_layer_id().isEmpty());
  EXPECT_TRUE(item->isSelected()) << "Escape leaves crop mode, not the selection";
  EXPECT_EQ(window->history().undo_depth(), depth + 1);
  EXPECT_EQ(photo(*window).crop_focus, "center");
  EXPECT_LT(photo(*window).crop_offset_x, 0) << "the picture moved right: more of its left shows";
  EXPECT_GT(photo(*window).crop_zoom, 120);
  EXPECT_EQ(photo(*window).width, 400) << "the frame stays";
  auto* zoom = window->controller<EditorPropertiesController>()->panel()->findChild<QSpinBox*>("crop_zoom");
  EXPECT_EQ(zoom->value(), photo(*window).crop_zoom) << "the panel shows the new crop";

  // A single Undo must bring back the whole earlier project, taking away both the move and the
  // zoom.
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(window->project(), before);
}

TEST_F(EditorCrop, TheCommandCropsTheSelectedPictureAndAClickBesideItEndsTheMode) {
  const size_t depth = window->history().undo_depth();
  // With nothing selected the command still counts as run, but it answers with a message and
  // starts no session.
  ASSERT_TRUE(window->run_command(EditorCommand::CropImage));
  EXPECT_EQ(h.interaction.last_message().text, "Select an image layer first.");
  EXPECT_TRUE(window->scene().cropping_layer_id().isEmpty());

  test::select_on_canvas(*window, {"photo"});
  ASSERT_TRUE(window->run_command(EditorCommand::CropImage));
  ASSERT_EQ(window->scene().cropping_layer_id(), "photo");
  QTest::mouseClick(viewport, Qt::LeftButton, {}, view.mapFromScene(QPointF(900, 900)));
  QCoreApplication::processEvents();
  EXPECT_TRUE(window->scene().cropping_layer_id().isEmpty());
  EXPECT_EQ(window->history().undo_depth(), depth) << "a crop that changed nothing is no step";

  // The bar that follows the selection crops the picture with a click on its "Crop".
  test::select_on_canvas(*window, {"photo"});
  auto* crop = window->findChild<QToolButton*>("context_crop");
  ASSERT_NE(crop, nullptr);
  ASSERT_TRUE(crop->isVisible());
  crop->click();
  EXPECT_EQ(window->scene().cropping_layer_id(), "photo");
}

TEST_F(EditorCrop, OnlyASessionThatChangedTheCropTakesAStepSoUndoAndRedoStayWhole) {
  const QPoint picture = view.mapFromScene(QPointF(400, 400));
  // Adding and undoing a rectangle leaves something to redo, which a needless crop step would wipe
  // out.
  ASSERT_TRUE(window->run_command(EditorCommand::AddRectangle));
  ASSERT_TRUE(window->run_command(EditorCommand::Undo));

  // In and out without a change: the rectangle can still be brought back.
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, picture);
  ASSERT_EQ(window->scene().cropping_layer_id(), "photo");
  QTest::keyClick(&view, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_TRUE(window->history().can_redo());
  ASSERT_TRUE(window->run_command(EditorCommand::Redo));
  ASSERT_EQ(window->project().layers().size(), 2u);

  // Undo in the middle of a crop takes back the crop, and only the crop; redo brings it back.
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, picture);
  drag(viewport, picture, view.mapFromScene(QPointF(450, 400)));
  // The open session is not in the history yet, so the text still names the rectangle. Undo
  // nevertheless takes back the crop, which then stands as the step to redo.
  EXPECT_EQ(window->command_action(EditorCommand::Undo)->text(), "Undo Add Rectangle");
  ASSERT_TRUE(window->run_command(EditorCommand::Undo));
  QCoreApplication::processEvents();
  EXPECT_TRUE(window->scene().cropping_layer_id().isEmpty());
  EXPECT_EQ(window->project().layers().size(), 2u);
  EXPECT_EQ(photo(*window).crop_offset_x, 0);
  EXPECT_EQ(window->command_action(EditorCommand::Redo)->text(), "Redo Crop Image");
  ASSERT_TRUE(window->history().can_redo());
  ASSERT_TRUE(window->run_command(EditorCommand::Redo));
  EXPECT_EQ(window->project().layers().size(), 2u);
  EXPECT_LT(photo(*window).crop_offset_x, 0);
}

}  // namespace
}  // namespace maquetra
