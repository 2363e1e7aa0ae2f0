/*
 * Checks which colours lie behind each text of a page, and the ink rectangles that tell where a
 * text's glyphs are. The first test compares text_ink_rects with the dark pixels of a real
 * rendering. The second builds a stack of shapes, a picture and texts, samples the page once, and
 * looks up each text's backdrop by layer id. Texts with nothing to sample are expected to have no
 * entry at all.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/design_scene.h"
#include "editor/text_backdrops.h"
#include "editor/text_graphics_item.h"
#include "editor_test_support.h"
#include "test_support.h"

namespace maquetra {
namespace {

LayerModel filled(const QString& id, const QString& fill, double x, double y, double w, double h) {
  LayerModel layer = test::shape_layer(id, x, y, w, h);
  auto* shape = layer.as<ShapeObjectModel>();
  shape->fill = fill;
  // No outline, so the layer adds exactly one colour to whatever is stacked above it.
  shape->stroke_width = 0;
  return layer;
}

LayerModel text_at(const QString& id, const QString& words, double x, double y, double width = 300) {
  LayerModel layer = test::text_layer(id, words, x, y);
  layer.base().width = width;
  return layer;
}

bool has_colour(const Backdrop& backdrop, QRgb wanted) {
  const std::vector<QRgb> colours = backdrop.colours();
  // Alpha is forced to opaque before an exact comparison, so a colour matches only if it was
  // sampled unblended.
  return std::find(colours.begin(), colours.end(), wanted | 0xFF000000u) != colours.end();
}

// The pointer refers into the given vector, which must outlive it; null means the text has no
// entry.
const Backdrop* backdrop_of(const std::vector<TextBackdrop>& backdrops, const QString& layer_id) {
  for (const TextBackdrop& entry : backdrops) {
    if (entry.layer_id == layer_id) return &entry.backdrop;
  }
  return nullptr;
}

TEST(TextBackdrops, InkRectanglesHoldEveryInkedPixelAndLittleElse) {
  LayerModel text = text_at("t", "Centred words\nand a longer second line", 40, 30, 520);
  text.as<TextObjectModel>()->text_align = "center";
  ProjectModel project = test::make_project(600, 200, {text});
  project.canvas().background.value = "#FFFFFF";
  DesignScene scene(project);
  const auto* item = qgraphicsitem_cast<TextGraphicsItem*>(scene.get_item_by_layer_id("t"));
  ASSERT_NE(item, nullptr);
  const std::vector<QRectF> rects = text_ink_rects(*item);
  ASSERT_FALSE(rects.empty());

  const QImage image = test::render_for_output(scene, QRectF(0, 0, 600, 200));
  int inked = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // On the white background a grey of 160 or less counts as ink, so the faint outer pixels of
      // smoothed glyph edges are ignored.
      if (qGray(image.pixel(x, y)) > 160) continue;
      ++inked;
      const QPointF centre(x + 0.5, y + 0.5);
      // The pixel's centre may lie up to 1.5 units outside a rectangle, which allows for smoothing
      // at the edges.
      EXPECT_TRUE(std::any_of(rects.begin(), rects.end(),
                              [&](const QRectF& rect) { return rect.adjusted(-1.5, -1.5, 1.5, 1.5).contains(centre); }))
          << "ink outside the rectangles at " << x << "," << y;
    }
  }
  // Guards against a blank rendering, with which the loop above would pass without checking
  // anything.
  EXPECT_GT(inked, 200);
  double area = 0;
  for (const QRectF& rect : rects) area += rect.width() * rect.height();
  EXPECT_LT(area, 0.5 * 520 * item->boundingRect().height()) << "glyph boxes, not the text box";
  // Centred: the shorter first line starts well inside the box.
  EXPECT_GT(std::min_element(rects.begin(), rects.end(), [](const QRectF& a, const QRectF& b) {
              // Orders by top and then by left, so the minimum is the first rectangle of the first
              // line. The box starts at 40, and centring must push that line at least 60 further
              // in.
              return a.top() < b.top() || (a.top() == b.top() && a.left() < b.left());
            })->left(),
            40 + 60);
}

TEST(TextBackdrops, EachTextSeesWhatIsStackedBelowItAndNothingElse) {
  test::TempDir dir;
  test::write_band_picture(dir.file("bands.png"), 200, 100, {QColor("#00AA00"), QColor("#AA00AA")});
  LayerModel hidden = filled("hidden", "#00FFFF", 0, 0, 400, 400);
  hidden.visible = false;
  LayerModel hidden_text = text_at("hidden text", "Hidden", 20, 300);
  hidden_text.visible = false;
  // The list runs from the bottom of the stack to the top. "across" starts at y = 80 and crosses
  // red's lower edge at 100, so it sees red and white, while blue covers the same place but comes
  // later.
  ProjectModel project = test::make_project(
      400, 400,
      {filled("red", "#FF0000", 0, 0, 400, 100), hidden, text_at("across", "Across the edge", 20, 80),
       filled("blue", "#0000FF", 0, 60, 400, 60), text_at("on top", "On top", 20, 70),
       test::image_layer("photo", "bands.png", 0, 200, 400, 100), text_at("on photo", "Over the photo", 20, 220),
       text_at("outside", "Off the page", 500, 20), text_at("blank", "   ", 20, 340), hidden_text});
  project.canvas().background.value = "#FFFFFF";

  const std::vector<TextBackdrop> backdrops = sample_text_backdrops(project.active_page(), QString(), dir.path());

  const Backdrop* across = backdrop_of(backdrops, "across");
  ASSERT_NE(across, nullptr);
  EXPECT_TRUE(has_colour(*across, qRgb(255, 0, 0)));
  EXPECT_TRUE(has_colour(*across, qRgb(255, 255, 255)));
  EXPECT_FALSE(has_colour(*across, qRgb(0, 0, 255))) << "the shape above it hides nothing behind it";
  EXPECT_FALSE(has_colour(*across, qRgb(0, 255, 255))) << "a hidden shape is not there";

  const Backdrop* on_top = backdrop_of(backdrops, "on top");
  ASSERT_NE(on_top, nullptr);
  EXPECT_TRUE(has_colour(*on_top, qRgb(0, 0, 255)));
  // "on top" overlaps the text "across", whose colour must not be reported as background.
  EXPECT_FALSE(has_colour(*on_top, qRgb(0x11, 0x11, 0x11))) << "other text is no backdrop";

  const Backdrop* on_photo = backdrop_of(backdrops, "on photo");
  ASSERT_NE(on_photo, nullptr);
  EXPECT_TRUE(has_colour(*on_photo, qRgb(0x00, 0xAA, 0x00)));
  EXPECT_TRUE(has_colour(*on_photo, qRgb(0xAA, 0x00, 0xAA)));

  // One starts at x = 500 on a page 400 wide, one holds only spaces and one is hidden.
  for (const char* none : {"outside", "blank", "hidden text"}) {
    EXPECT_EQ(backdrop_of(backdrops, none), nullptr) << none;
  }
}

}  // namespace
}  // namespace maquetra
