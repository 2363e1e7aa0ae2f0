/*
 * Checks the shape, icon, picture and text items of the canvas through their getters, through the
 * pixels of rendered images, and through mouse and key input sent to a view. A test builds layer
 * models, puts them in a project with a DesignScene over it, and then works on the live items.
 * Changes to an item stay in the item until sync_back_to_project writes them to the project's
 * layers, so tests call it before they compare the models. In the other direction,
 * apply_layer_to_item brings a changed layer to its item. Fixtures write their small SVG and
 * picture files into a temporary directory.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "editor/design_scene.h"
#include "editor/icon_graphics_item.h"
#include "editor/image_graphics_item.h"
#include "editor/picture_cache.h"
#include "editor/shape_items.h"
#include "editor/svg_artwork.h"
#include "editor/text_graphics_item.h"
#include "editor_test_support.h"
#include "test_support.h"

namespace maquetra {
namespace {

// Pure primaries, compared for exact equality: a sampled pixel has to lie well inside its area,
// since blending with a neighbour or with a transparent background would change the value.
const QColor RED("#FF0000");
const QColor GREEN("#00FF00");
const QColor BLUE("#0000FF");
const QColor YELLOW("#FFFF00");

// A page of 1000 × 1000 with the given layers, assets looked up in `assets`.
struct ItemScene {
  // The scene is built on the member `project`, not on the argument, and its write-back lands
  // there; that is why tests read results from s.project rather than from the LayerModel they
  // passed in, which was copied.
  explicit ItemScene(std::vector<LayerModel> layers, const QString& assets = QString())
      : project(test::make_project(1000, 1000, std::move(layers))) {
    scene = std::make_unique<DesignScene>(project, QString(), assets);
  }
  // Finds the live item of a layer. qgraphicsitem_cast compares the item's type, so an id that
  // belongs to another kind of item gives null, as does an id without an item.
  template <class Item>
  Item* item(const QString& id) const {
    return qgraphicsitem_cast<Item*>(scene->get_item_by_layer_id(id));
  }
  // Declared before the scene so that it outlives it: members are destroyed in reverse order, and
  // the scene works on this project.
  ProjectModel project;
  std::unique_ptr<DesignScene> scene;
};

// An unselected item shows no handles: a press at its corner selects and moves it.
TEST(CanvasItem, APressAtTheCornerOfAnUnselectedItemSelectsAndMovesIt) {
  ItemScene s({test::shape_layer("r", 200, 200, 100, 100)});
  auto* rect = s.item<RectGraphicsItem>("r");
  test::ViewHarness view(*s.scene);
  // The press is 5 units inside the corner at (300, 300), where a selected item would have its
  // resize handle. The drag of (50, 30) therefore has to turn (200, 200) into (250, 230) and leave
  // the size at 100 × 100.
  view.drag({295, 295}, {345, 325});
  EXPECT_TRUE(rect->isSelected());
  EXPECT_EQ(rect->rect(), QRectF(0, 0, 100, 100));
  EXPECT_EQ(rect->pos(), QPointF(250, 230));
}

TEST(RectItem, CornerRadiusIsClampedToHalfTheShorterSide) {
  LayerModel layer = test::shape_layer("r", 0, 0, 200, 80);
  layer.as<ShapeObjectModel>()->corner_radius = 500;
  // No outline, so the samples below see the fill or nothing.
  layer.as<ShapeObjectModel>()->stroke_width = 0;
  layer.as<ShapeObjectModel>()->fill = QStringLiteral("#FF0000");
  ItemScene s({layer});
  auto* rect = s.item<RectGraphicsItem>("r");
  // The radius is stored as given and limited where it is used: half of the shorter side, 80 / 2 =
  // 40. A shape made larger later can thus show more of the stored 500.
  EXPECT_EQ(rect->cornerRadius(), 500);
  EXPECT_EQ(rect->effectiveCornerRadius(), 40);
  const QImage image = test::render_for_output(*s.scene, QRectF(0, 0, 200, 80), false);
  // A 40-unit circle leaves (45, 5) inside and (8, 8) outside; a 100 × 40 ellipse would not.
  EXPECT_EQ(image.pixelColor(45, 5), RED);
  // The corner circle has its centre at (40, 40). From there (8, 8) is about 45 units away, beyond
  // the radius of 40, while (45, 5) is already past the curve, under the straight top edge.
  EXPECT_EQ(image.pixelColor(8, 8).alpha(), 0);
  EXPECT_EQ(image.pixelColor(100, 40), RED);
  // The shape used for hit testing follows the rounded outline too, so a click in the cut-off
  // corner misses the item.
  EXPECT_FALSE(rect->shape().contains(QPointF(5, 5)));
  EXPECT_TRUE(rect->shape().contains(QPointF(45, 5)));

  // A negative radius, unlike one that is too large, is replaced on storing: it reads back as 0
  // and the corner is square again.
  rect->setCornerRadius(-3);
  EXPECT_EQ(rect->cornerRadius(), 0);
  EXPECT_TRUE(rect->shape().contains(QPointF(1, 1)));
}

// Gives each test its own directory with a 100 × 50 SVG, which shows red when no tint is set.
// GoogleTest makes a new fixture object per test, so a test may overwrite the file without
// affecting the others.
class IconItemTest : public ::testing::Test {
 protected:
  void SetUp() override { test::write_svg_rect(dir.file("wide.svg"), 100, 50); }
  test::TempDir dir;
};

TEST_F(IconItemTest, PreservedAspectCentresTheArtworkInTheBox) {
  LayerModel layer = test::icon_layer("i", "wide.svg", 0, 0, 160, 160);
  ItemScene s({layer}, dir.path());
  auto* icon = s.item<IconGraphicsItem>("i");
  ASSERT_TRUE(icon->isValid());
  // The smaller of 160 / 100 and 160 / 50 is 1.6, so the artwork becomes 160 × 80 and the 80 units
  // left over are split into 40 above and 40 below. The samples at 38 and 42, and at 117 and 122,
  // stand on either side of the edges at 40 and 120.
  EXPECT_EQ(icon->target_rect(), QRectF(0, 40, 160, 80));
  const QImage image = test::render_for_output(*s.scene, QRectF(0, 0, 160, 160), false);
  EXPECT_EQ(image.pixelColor(80, 38).alpha(), 0);
  EXPECT_EQ(image.pixelColor(80, 42), RED);
  EXPECT_EQ(image.pixelColor(80, 117), RED);
  EXPECT_EQ(image.pixelColor(80, 122).alpha(), 0);

  icon->setPreserveAspect(false);
  EXPECT_EQ(icon->target_rect(), QRectF(0, 0, 160, 160));
  // Row 5 was empty while the aspect was kept; stretched to the box, the artwork covers it.
  EXPECT_EQ(test::render_for_output(*s.scene, QRectF(0, 0, 160, 160), false).pixelColor(80, 5), RED);
}

TEST_F(IconItemTest, ATintRecoloursTheArtworkOnlyNotTheBox) {
  LayerModel layer = test::icon_layer("i", "wide.svg", 0, 0, 160, 160);
  layer.as<IconObjectModel>()->color = QStringLiteral("#00FF00");
  ItemScene s({layer}, dir.path());
  const QImage image = test::render_for_output(*s.scene, QRectF(0, 0, 160, 160), false);
  EXPECT_EQ(image.pixelColor(80, 80), GREEN);
  // Row 20 is inside the box but above the artwork, which starts at row 40. A tint painted over
  // the whole box would show here.
  EXPECT_EQ(image.pixelColor(80, 20).alpha(), 0);
  // Drawn at print density the tinted edge stays sharp: one device pixel in, fully green.
  const QImage dense = test::render_for_output(*s.scene, QRectF(0, 0, 160, 160), false, 3);
  // At density 3 the top edge lies at device row 40 × 3 = 120. A tinted image made at screen size
  // and then enlarged would be soft around that row, and 121 would not be pure green.
  EXPECT_EQ(dense.pixelColor(240, 121), GREEN);
  EXPECT_EQ(dense.pixelColor(240, 118).alpha(), 0);
}

TEST_F(IconItemTest, AMissingOrInvalidFileShowsThePlaceholder) {
  test::write_all(dir.file("broken.svg"), "<svg this is not");
  // A file that does not exist and one that does not parse have to end the same way: an item that
  // is there, is not valid, and paints its placeholder over the full box instead of a centred part
  // of it.
  for (const QString& id : {QStringLiteral("gone.svg"), QStringLiteral("broken.svg")}) {
    ItemScene s({test::icon_layer("i", id, 0, 0, 160, 160)}, dir.path());
    auto* icon = s.item<IconGraphicsItem>("i");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->isValid());
    EXPECT_EQ(icon->target_rect(), QRectF(0, 0, 160, 160));
    const QImage image = test::render_for_output(*s.scene, QRectF(0, 0, 160, 160), false);
    EXPECT_EQ(image.pixelColor(20, 20), QColor(245, 246, 248));
    // The layer keeps the id of the artwork it could not load, so the reference is not lost from
    // the project.
    EXPECT_EQ(s.project.layers()[0].as<IconObjectModel>()->asset_id, id);
  }
}

TEST_F(IconItemTest, ArtworkIsSharedWhileHeldAndReadAgainWhenTheFileChanges) {
  const QString path = dir.file("wide.svg");
  const QDateTime modified = QFileInfo(path).lastModified();
  std::shared_ptr<const SvgArtwork> first = load_svg_artwork(path, modified);
  ASSERT_TRUE(first->isValid());
  // The path and the modification time together identify the artwork: the same pair gives the same
  // object while someone holds it, and a time one second later gives another one, although the
  // file itself has not changed.
  EXPECT_EQ(load_svg_artwork(path, modified), first);
  EXPECT_EQ(first->tinted(GREEN), first->tinted(QColor("#00FF00")));
  EXPECT_NE(first->tinted(GREEN), first->tinted(BLUE));
  EXPECT_NE(load_svg_artwork(path, modified.addSecs(1)), first);

  // Held by no icon, the artwork goes: the file is read again, even at the same time.
  first.reset();
  test::write_svg_rect(path, 30, 60);
  // ReadWrite, because the file must be open for setFileTime and WriteOnly alone would empty it.
  // The time is put back after the writing, which would otherwise leave a new one; with path and
  // time as before, a size of 30 × 60 can come only from a second read.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(modified, QFileDevice::FileModificationTime));
  file.close();
  EXPECT_EQ(load_svg_artwork(path, modified)->renderer()->defaultSize(), QSize(30, 60));

  test::write_all(dir.file("broken.svg"), "<svg this is not");
  EXPECT_FALSE(load_svg_artwork(dir.file("broken.svg"), modified)->isValid());
}

TEST_F(IconItemTest, IconsOfOneFileDrawTheirOwnTints) {
  LayerModel green = test::icon_layer("g", "wide.svg", 0, 0, 100, 50);
  green.as<IconObjectModel>()->color = QStringLiteral("#00FF00");
  LayerModel blue = test::icon_layer("b", "wide.svg", 0, 60, 100, 50);
  blue.as<IconObjectModel>()->color = QStringLiteral("#0000FF");
  // Three icons share one artwork, two tinted and one plain, at y = 0, 60 and 120. The rows 25, 85
  // and 145 are their middles; a tint that changed the shared artwork would show in one of the
  // others.
  ItemScene s({green, blue, test::icon_layer("r", "wide.svg", 0, 120, 100, 50)}, dir.path());
  const QImage image = test::render_for_output(*s.scene, QRectF(0, 0, 100, 170), false);
  EXPECT_EQ(image.pixelColor(50, 25), GREEN);
  EXPECT_EQ(image.pixelColor(50, 85), BLUE);
  EXPECT_EQ(image.pixelColor(50, 145), RED);
}

TEST(PictureWindow, FitsOrCropsAsTheFramingSays) {
  // `scaled` is the size of the whole picture after scaling, and `window` is the part of it that
  // is shown, in the coordinates of the scaled picture.
  struct Case {
    const char* what;
    QSize source;
    int tw, th;
    PictureFraming framing;
    QSize scaled;
    QRect window;
  };
  // Builds a filling frame. The offsets are percentages of half the spare length, counted from the
  // position the focus gives, and the zoom is a percentage of the size that just fills the target.
  const auto fill = [](const char* focus, int ox = 0, int oy = 0, int zoom = 100) {
    return PictureFraming{"fill", focus, ox, oy, zoom};
  };
  // Take 400 × 200 filling 100 × 100: the larger ratio, 100 / 200, gives 200 × 100, with 100 to
  // spare in x. The centre puts the window at 50, an offset of 50 adds 25 to make 75, and an
  // offset of 100 reaches the end at 100. From the left, -100 stops at 0. In the tall picture -30
  // gives 50 - 15 = 35. The last case guards the rounding: a third of 300 has to come out as
  // exactly 100.
  const std::vector<Case> cases = {
      {"fit, wide", {400, 200}, 300, 300, {}, {300, 150}, {0, 0, 300, 150}},
      {"fit, 2:1 into 320", {400, 200}, 320, 320, {}, {320, 160}, {0, 0, 320, 160}},
      {"fill centre", {400, 200}, 100, 100, fill("center"), {200, 100}, {50, 0, 100, 100}},
      {"fill centre, offset 100", {400, 200}, 100, 100, fill("center", 100), {200, 100}, {100, 0, 100, 100}},
      {"fill left, offset -100", {400, 200}, 100, 100, fill("left", -100), {200, 100}, {0, 0, 100, 100}},
      {"fill right", {400, 200}, 100, 100, fill("bottom_right"), {200, 100}, {100, 0, 100, 100}},
      {"fill centre, offset 50", {400, 200}, 100, 100, fill("center", 50), {200, 100}, {75, 0, 100, 100}},
      {"fill tall, top", {200, 400}, 100, 100, fill("top"), {100, 200}, {0, 0, 100, 100}},
      {"fill tall, bottom", {200, 400}, 100, 100, fill("bottom"), {100, 200}, {0, 100, 100, 100}},
      {"fill tall, centre offset -30",
       {200, 400},
       100,
       100,
       fill("center", 0, -30),
       {100, 200},
       {0, 35, 100, 100}},
      {"fill zoom 200", {400, 200}, 100, 100, fill("center", 0, 0, 200), {400, 200}, {150, 50, 100, 100}},
      {"fill, a third", {300, 300}, 100, 100, fill("center"), {100, 100}, {0, 0, 100, 100}},
  };
  for (const Case& c : cases) {
    const PictureWindow w = picture_window(c.source, c.tw, c.th, c.framing);
    EXPECT_EQ(w.scaled, c.scaled) << c.what;
    EXPECT_EQ(w.window, c.window) << c.what;
  }
}

// The test picture has four upright bands, each 100 of its 400 pixels wide. Filling a 100 × 100
// item halves it to 200 × 100, so two bands of 50 are in view at a time and `shown` samples the
// middle of both. It needs a pixmap of at least 76 × 51.
class ImageItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::write_band_picture(dir.file("bands.png"), 400, 200, {RED, GREEN, BLUE, YELLOW});
  }
  // The colours at x = 25 and x = 75 of what the item shows.
  std::pair<QColor, QColor> shown(ImageGraphicsItem* item) const {
    const QImage image = item->pixmap().toImage();
    return {image.pixelColor(25, 50), image.pixelColor(75, 50)};
  }
  test::TempDir dir;
};

TEST_F(ImageItemTest, FillModeShowsTheCropWindowOfTheFocusAndOffsets) {
  ImageGraphicsItem item("i", dir.file("bands.png"), 0, 0, 100, 100);
  item.setScaleMode("fill");
  EXPECT_EQ(item.pixmap().size(), QSize(100, 100));
  // The centred window runs from 50 to 150 of the 200 scaled units, which is green and blue. An
  // offset of 100 moves it to 100–200, and the left focus holds it at 0–100 even with an offset of
  // -100.
  EXPECT_EQ(shown(&item), std::make_pair(GREEN, BLUE));
  item.setCropOffset(100, 0);
  EXPECT_EQ(shown(&item), std::make_pair(BLUE, YELLOW));
  item.setCropFocus("left");
  item.setCropOffset(-100, 0);
  EXPECT_EQ(shown(&item), std::make_pair(RED, GREEN));

  // Setter clamps.
  item.setCropOffset(300, -300);
  // Offsets are held to -100..100 and the zoom to 100..220. An empty focus becomes the centre and
  // an unknown scale mode becomes "fit"; the item was set to "left" and "fill" before, so both
  // fallbacks are visible as changes.
  item.setCropZoom(500);
  EXPECT_EQ(item.framing().crop_offset_x, 100);
  EXPECT_EQ(item.framing().crop_offset_y, -100);
  EXPECT_EQ(item.framing().crop_zoom, 220);
  item.setCropZoom(40);
  EXPECT_EQ(item.framing().crop_zoom, 100);
  item.setCropFocus("");
  EXPECT_EQ(item.framing().crop_focus, "center");
  item.setScaleMode("stretch");
  EXPECT_EQ(item.framing().scale_mode, "fit");
}

TEST_F(ImageItemTest, FitModeShrinksToThePictureAndItsHandleFollows) {
  ItemScene s({test::image_layer("i", "bands.png", 100, 100, 300, 300)}, dir.path());
  auto* image = s.item<ImageGraphicsItem>("i");
  ASSERT_NE(image, nullptr);
  // 400 × 200 fitted into 300 × 300 shows as 300 × 150, while the item's rectangle stays the full
  // square until it is resized.
  EXPECT_EQ(image->pixmap().size(), QSize(300, 150));
  EXPECT_EQ(image->rect(), QRectF(0, 0, 300, 300));
  image->setSelected(true);
  test::ViewHarness view(*s.scene);
  view.drag({395, 245}, {495, 295});  // the handle at the picture's corner (300, 150)
  // The drag of (100, 50) takes the picture's corner from (300, 150) to (400, 200), and the
  // rectangle takes that size. The empty strip below the picture is gone from it.
  EXPECT_EQ(image->rect(), QRectF(0, 0, 400, 200));
  EXPECT_EQ(image->pixmap().size(), QSize(400, 200));
  EXPECT_EQ(image->pos(), QPointF(100, 100));
}

TEST_F(ImageItemTest, CropModeDragsAndZoomsThePictureInsideItsFrame) {
  // Bands of 50 units each once the picture fills the 100 × 100 frame: red, green, blue, yellow.
  LayerModel photo = test::image_layer("i", "bands.png", 100, 100, 100, 100);
  photo.as<ImageObjectModel>()->scale_mode = "fill";
  LayerModel locked = test::image_layer("locked", "bands.png", 400, 100, 100, 100);
  locked.locked = true;
  locked.as<ImageObjectModel>()->crop_zoom = 500;  // beyond what is drawn, kept as stored
  ItemScene s({photo, locked, test::shape_layer("above", 120, 120, 40, 40)}, dir.path());
  auto* image = s.item<ImageGraphicsItem>("i");
  QSignalSpy started(s.scene.get(), &DesignScene::crop_started);
  QSignalSpy finished(s.scene.get(), &DesignScene::crop_finished);
  test::ViewHarness view(*s.scene);

  // The point is inside the picture but outside the shape "above", which covers 120 to 160 in both
  // directions and would otherwise receive the double-click.
  view.double_click({180, 180});
  ASSERT_EQ(s.scene->cropping_layer_id(), "i");
  EXPECT_TRUE(image->cropping());
  EXPECT_TRUE(image->isSelected());
  EXPECT_EQ(started.count(), 1);
  EXPECT_GT(image->zValue(), s.scene->get_item_by_layer_id("above")->zValue()) << "cropped above the rest";
  // In item coordinates: the scaled picture is 200 × 100 and its centred window starts at 50, so
  // the whole picture begins 50 to the left of the frame.
  EXPECT_EQ(image->wholePictureRect(), QRectF(-50, 0, 200, 100));

  view.drag({180, 180}, {230, 180});  // the picture right by 50: its left end in the frame
  EXPECT_EQ(shown(image), std::make_pair(RED, GREEN));
  EXPECT_EQ(image->pos(), QPointF(100, 100)) << "the frame stays";
  // Half the spare length of 100 is 50, so moving the picture by 50 uses it up and gives -100. The
  // whole picture now covers 100 to 300 in scene x, which is where the next drag finds its corner
  // at (300, 100).
  EXPECT_EQ(image->framing().crop_offset_x, -100);

  view.drag({300, 100}, {400, 50});  // the top-right corner of the whole picture, pulled outward
  EXPECT_GT(image->framing().crop_zoom, 150);
  // Pulling a corner of the whole picture changes the zoom and leaves the frame alone, unlike the
  // handles outside crop mode, which resize the item.
  EXPECT_EQ(image->rect(), QRectF(0, 0, 100, 100));

  view.click({700, 700});  // beside the picture
  EXPECT_TRUE(s.scene->cropping_layer_id().isEmpty());
  EXPECT_FALSE(image->cropping());
  ASSERT_EQ(finished.count(), 1);
  EXPECT_EQ(finished.front().front().toString(), "i");
  // The raised stacking order lasts as long as the cropping; afterwards the picture is below the
  // later layer again.
  EXPECT_LT(image->zValue(), s.scene->get_item_by_layer_id("above")->zValue());

  s.scene->sync_back_to_project();
  const auto* written = s.project.layers()[0].as<ImageObjectModel>();
  EXPECT_EQ(written->crop_zoom, image->framing().crop_zoom);
  EXPECT_EQ(written->crop_offset_x, image->framing().crop_offset_x);
  EXPECT_EQ(written->crop_focus, "center");
  // The locked layer's zoom of 500 is beyond the 220 the item's setter allows. Write-back has to
  // leave the stored number as it is instead of replacing it with the limited one.
  EXPECT_EQ(s.project.layers()[1].as<ImageObjectModel>()->crop_zoom, 500);
  EXPECT_FALSE(s.scene->begin_crop("locked"));
  EXPECT_FALSE(s.scene->begin_crop("above")) << "only pictures crop";
}

TEST_F(ImageItemTest, ZoomingAFittedPictureFillsTheBoxItShowed) {
  ItemScene s({test::image_layer("i", "bands.png", 100, 100, 300, 300)}, dir.path());
  auto* image = s.item<ImageGraphicsItem>("i");
  ASSERT_TRUE(s.scene->begin_crop("i"));
  EXPECT_EQ(image->wholePictureRect(), QRectF(0, 0, 300, 150)) << "nothing to spare while it fits";
  test::ViewHarness view(*s.scene);
  // The fitted picture is 300 × 150 with its centre at scene (250, 175). Its corner is (150, 75)
  // from there and ends at (225, 113), about 1.5 times as far, hence a zoom near 150. The
  // tolerance covers the whole-number drag, 38 instead of 37.5.
  view.drag({400, 250}, {475, 288});  // the bottom-right corner, half as far again from the centre
  EXPECT_EQ(image->framing().scale_mode, "fill");
  // Once it fills, the frame is the 300 × 150 the picture occupied, not the 300 × 300 box. The
  // frame keeps that size however far the picture is zoomed.
  EXPECT_EQ(image->rect(), QRectF(0, 0, 300, 150));
  EXPECT_NEAR(image->framing().crop_zoom, 150, 3);
  EXPECT_EQ(image->pixmap().size(), QSize(300, 150));
}

TEST_F(ImageItemTest, AnUnreadableFileShowsNothingAndKeepsItsBox) {
  test::write_all(dir.file("junk.png"), "not a picture");
  ImageGraphicsItem item("i", dir.file("junk.png"), 0, 0, 120, 90);
  EXPECT_TRUE(item.pixmap().isNull());
  // Without a picture there is no aspect to fit, so the displayed size falls back to the item's
  // own box.
  EXPECT_EQ(item.displayedSize(), QSizeF(120, 90));
}

TEST_F(ImageItemTest, ThePictureIsDecodedOnceForEverySetterAndEveryItem) {
  // The cache is shared by the whole process and other tests add to its count, so the differences
  // from this starting value are what is compared.
  const int before = PictureCache::shared().decode_count();
  LayerModel layer = test::image_layer("i", "bands.png", 0, 0, 300, 300);
  layer.as<ImageObjectModel>()->scale_mode = "fill";
  layer.as<ImageObjectModel>()->crop_zoom = 150;
  ItemScene s({layer}, dir.path());
  // Building the items anew, and an extra item with another size and zoom, must reuse the decoded
  // picture: scaling and cropping work from it and do not go back to the file.
  s.scene->_rebuild_from_project();
  ImageGraphicsItem extra("x", dir.file("bands.png"), 0, 0, 50, 50);
  extra.setCropZoom(120);
  extra.setRect(0, 0, 80, 80);
  EXPECT_EQ(PictureCache::shared().decode_count() - before, 1);

  // A file written again is decoded again.
  QTest::qWait(20);
  // The pause before this gives the new file a later modification time than the decoded one.
  // Setting the same path again must still notice the change, so the setter cannot stop at
  // comparing paths.
  test::write_band_picture(dir.file("bands.png"), 40, 20, {BLUE});
  extra.setSourcePath(dir.file("bands.png"));
  EXPECT_EQ(PictureCache::shared().decode_count() - before, 2);
  EXPECT_EQ(extra.pixmap().toImage().pixelColor(10, 10), BLUE);
}

TEST_F(ImageItemTest, AJpegIsDecodedUprightAndNoLargerThanNeeded) {
  const QColor red(220, 30, 30);
  const QColor blue(30, 30, 220);
  // Stored 801 × 400, red on the left and blue on the right: upright 400 × 801, red on top.
  test::write_band_jpeg(dir.file("turned.jpg"), 801, 400, {red, blue}, 6);
  const std::shared_ptr<const DecodedPicture> picture = PictureCache::shared().load(dir.file("turned.jpg"));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->size(), QSize(400, 801));
  struct Case {
    QSize wanted;
    QSize made;  // the full picture, the half (rounded up) the decoder makes, or halvings of that
  };
  // Halving 400 × 801 with rounding up gives 200 × 401 and then 100 × 201. The smallest of these
  // that still covers the wanted size is expected: 90 × 180 fits in 100 × 201, 150 is wider than
  // 100 and needs 200 × 401, and 300 is wider than 200 and needs the full picture.
  for (const Case& c : {Case{{90, 180}, {100, 201}}, Case{{150, 250}, {200, 401}}, Case{{300, 700}, {400, 801}}}) {
    const QImage pixels = picture->source_for(c.wanted);
    ASSERT_EQ(pixels.size(), c.made) << c.wanted.width();
    // Sampled an eighth from the top and from the bottom, far from the border between the colours.
    // JPEG is lossy, so the channels are checked against wide limits.
    const QColor top = pixels.pixelColor(c.made.width() / 2, c.made.height() / 8);
    const QColor bottom = pixels.pixelColor(c.made.width() / 2, c.made.height() * 7 / 8);
    EXPECT_GT(top.red(), 180) << c.wanted.width();
    EXPECT_LT(top.blue(), 80) << c.wanted.width();
    EXPECT_GT(bottom.blue(), 180) << c.wanted.width();
    EXPECT_LT(bottom.red(), 80) << c.wanted.width();
  }
  EXPECT_EQ(picture->scaled(QSize(40, 80)).size(), QSize(40, 80));
}

TEST_F(ImageItemTest, DenseOutputDrawsThePictureAtItsOwnDensity) {
  // One-pixel stripes shrunk to a quarter turn grey on screen, but a 4× output shows them.
  QImage stripes(400, 200, QImage::Format_RGB32);
  for (int x = 0; x < 400; ++x) {
    for (int y = 0; y < 200; ++y) stripes.setPixelColor(x, y, x % 2 ? Qt::white : Qt::black);
  }
  stripes.save(dir.file("stripes.png"));
  ItemScene s({test::image_layer("i", "stripes.png", 0, 0, 100, 50)}, dir.path());
  // The 100 × 50 box at density 4 has 400 × 200 device pixels, one for each pixel of the file.
  // Neighbours at x = 200 and 201 are then a black and a white stripe; drawn from the reduced
  // screen pixmap they would be nearly the same grey.
  const QImage dense = test::render_for_output(*s.scene, QRectF(0, 0, 100, 50), true, 4);
  const int a = qGray(dense.pixel(200, 100));
  const int b = qGray(dense.pixel(201, 100));
  EXPECT_GT(std::abs(a - b), 150);
}

// A text item with the given runs in a scene, as the scene applies a text layer.
struct TextScene {
  explicit TextScene(const QString& text = QStringLiteral("Hello big world"),
                     std::vector<TextRunModel> runs = {}) {
    LayerModel layer = test::text_layer("t", text, 50, 50);
    layer.as<TextObjectModel>()->runs = std::move(runs);
    s = std::make_unique<ItemScene>(std::vector<LayerModel>{layer});
  }
  TextGraphicsItem* item() const { return s->item<TextGraphicsItem>("t"); }
  // The stored layer, not the live text: it lags behind the item until write-back. Item methods
  // that read or clear formatting take it as an argument.
  TextObjectModel& obj() const { return *s->project.layers()[0].as<TextObjectModel>(); }
  // Selects characters [from, to) of the item's text.
  void select(int from, int to) const {
    QTextCursor cursor(item()->document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    // A cursor made from the document is independent of the item, so the selection has no effect
    // on the item until it is set here.
    item()->setTextCursor(cursor);
  }
  std::unique_ptr<ItemScene> s;
};

TEST(TextItem, BlockAndFontSettersReachEveryParagraph) {
  TextScene t;
  TextGraphicsItem* item = t.item();
  item->setPlainText("one\ntwo\nthree");
  item->setTextAlignment("center");
  item->setLineHeightPercent(140);
  // Below zero the spacing is taken as 0, which the loop sees as the bottom margin of all three
  // paragraphs.
  item->setParagraphSpacing(-4);
  EXPECT_EQ(item->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
  for (QTextBlock b = item->document()->begin(); b.isValid(); b = b.next()) {
    EXPECT_EQ(b.blockFormat().lineHeight(), 140);
    EXPECT_EQ(b.blockFormat().lineHeightType(), QTextBlockFormat::ProportionalHeight);
    EXPECT_EQ(b.blockFormat().bottomMargin(), 0);
  }
  item->setParagraphSpacing(12);
  EXPECT_EQ(item->document()->lastBlock().blockFormat().bottomMargin(), 12);
  item->setTextAlignment("right");
  EXPECT_EQ(item->document()->defaultTextOption().alignment(), Qt::AlignRight);
  item->setTextAlignment("justify");
  // "justify" is not among the alignments the item applies and gives left. Coming from right, the
  // change shows that the setter did act.
  EXPECT_EQ(item->document()->defaultTextOption().alignment(), Qt::AlignLeft);

  item->setTextPadding(-5);
  EXPECT_EQ(item->document()->documentMargin(), 0);
  item->setTextPadding(9);
  EXPECT_EQ(item->document()->documentMargin(), 9);
  // The programmatic formatting is not something in-place editing can undo.
  EXPECT_FALSE(item->document()->isUndoAvailable());
}

TEST(TextItem, RichContentRoundTripsThroughTheLiveItem) {
  const QString text = "Save 50% now\nToday";
  TextScene t(text, {{"Save ", {}, {}, {}, {}, {}, {}},
                     {"50%", true, {}, {}, QStringLiteral("#C81E1E"), 40, {}},
                     {" now\n", {}, true, {}, {}, {}, {}},
                     {"Today", {}, {}, true, {}, {}, QStringLiteral("DejaVu Serif")}});
  EXPECT_EQ(t.item()->toPlainText(), text);
  // The line break is a boundary between two blocks of the document and not a character with a
  // style. That is why " now\n" goes in as one run and comes back as two.
  EXPECT_EQ(t.item()->document()->blockCount(), 2);
  t.s->scene->sync_back_to_project();
  EXPECT_EQ(t.obj().text, text);
  // Read back in document form: the line break is a run of its own, colours in lower case.
  const std::vector<TextRunModel> expected = {
      {"Save ", {}, {}, {}, {}, {}, {}},
      {"50%", true, {}, {}, QStringLiteral("#c81e1e"), 40, {}},
      {" now", {}, true, {}, {}, {}, {}},
      {"\n", {}, {}, {}, {}, {}, {}},
      {"Today", {}, {}, true, {}, {}, QStringLiteral("DejaVu Serif")}};
  EXPECT_EQ(t.obj().runs, expected);

  // Without runs the plain text is loaded and reads back without runs.
  TextScene plain;
  plain.s->scene->sync_back_to_project();
  EXPECT_TRUE(plain.obj().runs.empty());
}

TEST(TextItem, SelectionFormattingAppliesAndClears) {
  TextScene t;
  TextGraphicsItem* item = t.item();
  EXPECT_FALSE(item->hasTextSelection());
  // With no selection both calls return false, which tells the caller that nothing was formatted.
  EXPECT_FALSE(item->applyFormatToSelection(true, {}, {}, "", 0, ""));
  EXPECT_FALSE(item->clearSelectionFormatting(t.obj()));

  t.select(6, 9);  // "big"
  ASSERT_TRUE(item->hasTextSelection());
  // nullopt leaves that property alone, so it still reads back as unset. Styling "big" splits the
  // text into "Hello ", "big" and " world", hence three runs.
  EXPECT_TRUE(item->applyFormatToSelection(true, std::nullopt, true, "#FF0000", 30, "DejaVu Serif"));
  std::vector<TextRunModel> runs = item->richTextRuns(t.obj());
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].text, "big");
  EXPECT_EQ(runs[1].bold, true);
  EXPECT_EQ(runs[1].underline, true);
  EXPECT_EQ(runs[1].italic, std::nullopt);
  EXPECT_EQ(runs[1].color, "#ff0000");
  EXPECT_EQ(runs[1].font_size, 30);
  EXPECT_EQ(runs[1].font_family, "DejaVu Serif");

  // Wider than the styled word, from the "o" of "Hello" to the "w" of "world", so the clearing
  // crosses both borders of the run. What remains matches the layer's own style, and a text
  // without deviations has no runs.
  t.select(4, 11);
  EXPECT_TRUE(item->clearSelectionFormatting(t.obj()));
  EXPECT_TRUE(item->richTextRuns(t.obj()).empty());
}

// A text is a layer like any other until a double-click: a click selects it and a drag moves
// it. Then the keys and the mouse are for its words, until a click elsewhere or endEditing.
TEST(TextItem, IsEditedInPlaceAfterADoubleClick) {
  TextScene t;
  TextGraphicsItem* item = t.item();
  test::ViewHarness view(*t.s->scene);
  view.view().setFocus();
  view.click({60, 62});  // on the first word
  EXPECT_TRUE(item->isSelected());
  EXPECT_FALSE(item->isEditing());
  EXPECT_FALSE(item->hasFocus());
  view.drag({60, 62}, {90, 82});
  EXPECT_EQ(item->pos(), QPointF(80, 70)) << "a drag moves the text";

  view.double_click({90, 82});
  ASSERT_TRUE(item->isEditing());
  EXPECT_TRUE(item->hasFocus());
  EXPECT_EQ(item->textCursor().selectedText(), "Hello") << "the word under the pointer";
  EXPECT_EQ(t.s->scene->editing_text_layer_id(), "t");
  // Home drops the selection the double-click made and goes to the start of the line; typing
  // straight away would replace "Hello".
  QTest::keyClick(view.view().viewport(), Qt::Key_Home);
  QTest::keyClicks(view.view().viewport(), "Oh, ");
  EXPECT_EQ(item->toPlainText(), "Oh, Hello big world");
  // A drag inside the text selects words and leaves the layer where it is.
  view.drag({90, 82}, {200, 82});
  EXPECT_EQ(item->pos(), QPointF(80, 70));
  EXPECT_TRUE(item->hasTextSelection());
  // The layer learns of the edit only on write-back.
  EXPECT_EQ(t.obj().text, "Hello big world");
  t.s->scene->sync_back_to_project();
  EXPECT_EQ(t.obj().text, "Oh, Hello big world");

  QSignalSpy finished(t.s->scene.get(), &DesignScene::text_editing_finished);
  item->endEditing();
  EXPECT_FALSE(item->isEditing());
  EXPECT_FALSE(item->hasTextSelection());
  EXPECT_EQ(finished.size(), 1);
  // Started without a point, the whole text is selected.
  ASSERT_TRUE(t.s->scene->begin_text_editing("t"));
  EXPECT_EQ(item->textCursor().selectedText(), "Oh, Hello big world");
}

TEST(TextItem, OutputLeavesOutTheFrameCursorAndHighlight) {
  TextScene t;
  TextGraphicsItem* item = t.item();
  item->beginEditing();
  // Gives the item a highlight as well as the frame and cursor of editing, so that the output has
  // all three to leave out.
  t.select(0, 5);
  const QRectF frame = item->sceneBoundingRect();
  const QPoint corner = frame.topLeft().toPoint();
  const QImage editing = test::render_scene(*t.s->scene, QRectF(0, 0, 400, 200));
  const QImage output = test::render_for_output(*t.s->scene, QRectF(0, 0, 400, 200), false);
  EXPECT_EQ(editing.pixelColor(corner), QColor("#2D7FF9"));
  EXPECT_EQ(output.pixelColor(corner).alpha(), 0);
  // The text is there in both, and nothing but dark text pixels in the output.
  int dark = 0;
  for (int y = 50; y < 90; ++y) {
    for (int x = 50; x < 300; ++x) {
      const QColor c = output.pixelColor(x, y);
      // Transparent pixels are background. The edges of letters are partly transparent but still
      // dark, whereas a highlight would bring in pixels with a bright channel.
      if (c.alpha() == 0) continue;
      EXPECT_LT(std::max({c.red(), c.green(), c.blue()}), 40) << x << "," << y;
      ++dark;
    }
  }
  // Keeps the loop above from passing on an empty image.
  EXPECT_GT(dark, 100);
}

// A click or drag that starts on another item ends the editing of a text item, also where
// the text lies underneath the other item.
TEST(TextItem, ClickingOrDraggingAnotherItemEndsTheEditing) {
  struct Case {
    const char* what;
    QPointF from, to;
  };
  // The cover spans 100–180 by 40–100 and comes after the text, so (120, 70) hits it and not the
  // words beneath. Equal points make the drag a plain click.
  const std::vector<Case> cases = {
      {"drag a shape lying over the text", {120, 70}, {400, 300}},
      {"click a shape lying over the text", {120, 70}, {120, 70}},
      {"click a shape beside the text", {500, 500}, {500, 500}},
  };
  for (const Case& c : cases) {
    ItemScene s({test::text_layer("t", "Hello big world", 50, 50), test::shape_layer("cover", 100, 40, 80, 60),
                 test::shape_layer("away", 450, 450, 100, 100)});
    auto* text = s.item<TextGraphicsItem>("t");
    test::ViewHarness view(*s.scene);
    view.view().setFocus();
    view.double_click({60, 62});  // into the first word, beside the cover
    ASSERT_TRUE(text->hasFocus()) << c.what;
    // Selects the whole text, so that the check for a cleared selection has something to clear.
    text->setTextCursor([&] {
      QTextCursor all(text->document());
      all.select(QTextCursor::Document);
      return all;
    }());
    view.drag(c.from, c.to);
    EXPECT_FALSE(text->hasFocus()) << c.what;
    EXPECT_FALSE(text->hasTextSelection()) << c.what;
    EXPECT_FALSE(text->isSelected()) << c.what;
  }
}

// Words move to the next line whole; a word wider than the box is broken by characters,
// so that every line stays inside the box, which keeps its width.
TEST(TextItem, WrapsAtWordsAndBreaksAWordWiderThanTheBox) {
  struct Case {
    QString text;
    int font_size;
    int lines;
    bool breaks_inside_a_word;
  };
  // The width of 220 is the same throughout; the font size decides. At 24 the words fit and the
  // text wraps between them, while at 56 "message" alone is too wide and has to be split.
  const std::vector<Case> cases = {
      {"Add your message", 24, 2, false},
      {"Add your message", 56, 4, true},
      {"Supercalifragilistic", 56, 4, true},
      {"Go Supercalifragilistic now", 56, 6, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString() + " at " + std::to_string(c.font_size));
    LayerModel layer = test::text_layer("t", c.text, 0, 0);
    auto* obj = layer.as<TextObjectModel>();
    obj->font_size = c.font_size;
    obj->bold = true;
    layer.base().width = 220;
    ItemScene s({layer});
    auto* item = s.item<TextGraphicsItem>("t");
    item->boundingRect();  // lays the text out
    QTextLayout* layout = item->document()->firstBlock().layout();
    QStringList lines;
    for (int i = 0; i < layout->lineCount(); ++i)
      lines << c.text.mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
    ASSERT_EQ(layout->lineCount(), c.lines) << lines.join('|').toStdString();
    bool broke_inside = false;
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      // The room for a line is the box without the padding on both sides.
      EXPECT_LE(line.naturalTextWidth(), 220 - 2 * obj->text_padding) << "line " << i;
      const int end = line.textStart() + line.textLength();
      // A space at a wrap belongs to the line it ends, so a line that stops at another character,
      // with text still to come, was broken inside a word. The last line is left out by the first
      // condition.
      if (end < c.text.size() && c.text[end - 1] != ' ') broke_inside = true;
    }
    EXPECT_EQ(broke_inside, c.breaks_inside_a_word);
    s.scene->sync_back_to_project();
    EXPECT_EQ(s.project.layers()[0].base().width, 220);
    EXPECT_EQ(s.project.layers()[0].as<TextObjectModel>()->text, c.text);
  }
}

// A text too long to lay out at its size shows its beginning only; the layer keeps every
// character and style through a write-back, and the cut text is not offered for editing.
TEST(TextItem, ATextTooLongToLayOutIsShownCutAndKeptWhole) {
  LayerModel layer = test::text_layer("t", QString(16000, QChar('W')), 0, 0);
  auto* obj = layer.as<TextObjectModel>();
  obj->font_size = 400;
  // Two halves that differ in style, so that losing a run or cutting the text would show after the
  // write-back.
  obj->runs = {{QString(8000, QChar('W')), true, {}, {}, {}, {}, {}}, {QString(8000, QChar('W')), {}, {}, {}, {}, {}, {}}};
  layer.base().width = 780;
  ItemScene s({layer});
  QStringList edits;
  QObject::connect(s.scene.get(), &DesignScene::text_edited, [&](const QString&, const QString& text) { edits << text; });
  s.scene->apply_layer_to_item(s.project.layers()[0]);
  auto* item = s.item<TextGraphicsItem>("t");
  ASSERT_TRUE(item->layoutClipped());
  EXPECT_LT(item->toPlainText().size(), 16000);
  item->beginEditing();
  EXPECT_FALSE(item->isEditing()) << "a text shown in part is not edited in place";
  EXPECT_LE(item->boundingRect().height(), MAX_TEXT_LAYOUT_EXTENT * 1.05);
  // Showing the cut text must not be reported as an edit that shortens the layer: if the signal is
  // sent, it has to carry the full 16000 characters.
  for (const QString& edit : edits) EXPECT_EQ(edit.size(), 16000);
  s.scene->sync_back_to_project();
  const TextObjectModel& kept = *s.project.layers()[0].as<TextObjectModel>();
  EXPECT_EQ(kept.text.size(), 16000);
  ASSERT_EQ(kept.runs.size(), 2u);
  EXPECT_EQ(kept.runs[0].bold, true);
  EXPECT_EQ(kept.width, 780);

  // At a size it fits, the same layer is whole and editable again.
  s.project.layers()[0].as<TextObjectModel>()->font_size = 12;
  // The size was changed in the project's layer, and this call brings it to the item. The full
  // text can return because the layer kept it while the item held a part.
  s.scene->apply_layer_to_item(s.project.layers()[0]);
  EXPECT_FALSE(item->layoutClipped());
  EXPECT_EQ(item->toPlainText().size(), 16000);
  item->beginEditing();
  EXPECT_TRUE(item->isEditing());
}

}  // namespace
}  // namespace maquetra
