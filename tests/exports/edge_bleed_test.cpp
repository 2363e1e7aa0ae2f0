#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "editor_test_support.h"
#include "export_test_support.h"
#include "exports/edge_bleed.h"
#include "exports/print_pdf_export.h"
#include "test_support.h"

namespace maquetra {
namespace {

constexpr double BLEED = 3.0 / 25.4 * 96;  // 3 mm in design units: 11.34, carried 12
const QSizeF PAGE(400, 300);

QRectF box_of(const LayerModel& layer) {
  const BaseObjectModel& b = layer.base();
  return QRectF(b.x, b.y, b.width, b.height);
}

const PictureSizes NO_PICTURES = [](const ImageObjectModel&) { return QSize(); };

TEST(EdgeBleed, ShapesReachingATrimEdgeGrowOverTheBleedOnThatSide) {
  struct Case {
    const char* name;
    LayerModel layer;
    QRectF expected;
  };
  LayerModel ellipse = test::shape_layer("e", 0, 100, 50, 50, "ellipse");
  LayerModel hidden = test::filled_rect("h", 0, 0, 400, 40, "#FF0000");
  hidden.visible = false;
  LayerModel turned = test::filled_rect("t", 0, 0, 400, 40, "#FF0000");
  turned.base().rotation = 30;
  const Case cases[] = {
      {"band across the top", test::filled_rect("r", 0, 0, 400, 40, "#FF0000"), QRectF(-12, -12, 424, 52)},
      {"footer", test::filled_rect("r", 0, 260, 400, 40, "#FF0000"), QRectF(-12, 260, 424, 52)},
      {"within half a unit", test::filled_rect("r", 0.4, 100, 50, 50, "#FF0000"), QRectF(-12, 100, 62.4, 50)},
      {"crossing, short of the bleed edge", test::filled_rect("r", 380, 100, 25, 50, "#FF0000"),
       QRectF(380, 100, 32, 50)},
      {"past the bleed already", test::filled_rect("r", -20, 100, 50, 50, "#FF0000"),
       QRectF(-20, 100, 50, 50)},
      {"just off the edge", test::filled_rect("r", 0.6, 100, 50, 50, "#FF0000"), QRectF(0.6, 100, 50, 50)},
      {"centred", test::filled_rect("r", 150, 100, 100, 100, "#FF0000"), QRectF(150, 100, 100, 100)},
      {"outside the page", test::filled_rect("r", -50, -50, 50, 50, "#FF0000"), QRectF(-50, -50, 50, 50)},
      {"ellipse", ellipse, QRectF(0, 100, 50, 50)},
      {"text", test::text_layer("x", "Edge", 0, 0), QRectF(0, 0, 300, 60)},
      {"icon", test::icon_layer("i", "i.svg", 0, 0, 40, 40), QRectF(0, 0, 40, 40)},
      {"hidden", hidden, QRectF(0, 0, 400, 40)},
      {"rotated", turned, QRectF(0, 0, 400, 40)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BleedLayers result = bleed_extended_layers({c.layer}, PAGE, BLEED, NO_PICTURES);
    ASSERT_EQ(result.layers.size(), 1u);
    EXPECT_EQ(box_of(result.layers[0]), c.expected);
    EXPECT_TRUE(result.pictures.empty());
  }
  // No bleed, no change.
  const LayerModel band = test::filled_rect("r", 0, 0, 400, 40, "#FF0000");
  EXPECT_EQ(bleed_extended_layers({band}, PAGE, 0, NO_PICTURES).layers[0], band);
}

LayerModel picture(double x, double y, double w, double h, const QString& mode) {
  LayerModel layer = test::image_layer("p", "photo.jpg", x, y, w, h);
  layer.as<ImageObjectModel>()->scale_mode = mode;
  return layer;
}

TEST(EdgeBleed, PicturesCoverTheBleedAtTheirPlaceWhenTheirCropAllowsElseEnlargedUnstretched) {
  struct Case {
    const char* name;
    LayerModel layer;
    QSize source;
    double enlargement;  // 0: not carried into the bleed
  };
  const Case cases[] = {
      // 4000 × 1000 in a 200 × 100 frame, filled: the sides are cropped away and cover the bleed.
      {"cropped sides", picture(0, 100, 200, 100, "fill"), QSize(4000, 1000), 1.0},
      // A full-width photo shows its whole width: it grows about the middle of what it shows.
      {"whole width", picture(0, 0, 400, 150, "fill"), QSize(4000, 3000), (200.0 + 12) / 200},
      // Fitted, filling the page: the taller need wins.
      {"fitted", picture(0, 0, 400, 300, "fit"), QSize(800, 600), (150.0 + 12) / 150},
      {"centred", picture(100, 100, 200, 100, "fill"), QSize(4000, 3000), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PictureSizes sizes = [&](const ImageObjectModel&) { return c.source; };
    const auto* before = c.layer.as<ImageObjectModel>();
    const PicturePlacement was = picture_placement(*before, c.source);
    const BleedLayers result = bleed_extended_layers({c.layer}, PAGE, BLEED, sizes);
    const auto* after = result.layers[0].as<ImageObjectModel>();
    const PicturePlacement now = picture_placement(*after, c.source);
    if (c.enlargement == 0) {
      EXPECT_TRUE(result.pictures.empty());
      EXPECT_EQ(result.layers[0], c.layer);
      continue;
    }
    ASSERT_EQ(result.pictures.size(), 1u);
    EXPECT_NEAR(result.pictures[0].enlargement, c.enlargement, 1e-6);
    // What shows reaches the bleed edge on the sides that reached the trim.
    EXPECT_LE(now.shown.left(), was.shown.left() <= 0.5 ? -BLEED : was.shown.left());
    EXPECT_LE(now.shown.top(), was.shown.top() <= 0.5 ? -BLEED : was.shown.top());
    if (was.shown.right() >= PAGE.width() - 0.5) {
      EXPECT_GE(now.shown.right(), PAGE.width() + BLEED);
    }
    // Never stretched, and at most a percent of the enlargement away from where it should be.
    const double aspect = static_cast<double>(c.source.width()) / c.source.height();
    EXPECT_NEAR(now.whole.width() / now.whole.height(), aspect, aspect * 0.01);
    EXPECT_NEAR(now.whole.width(), was.whole.width() * c.enlargement, was.whole.width() * 0.01);
    const QPointF middle = was.shown.center();
    const QPointF moved = now.whole.topLeft() - (middle + (was.whole.topLeft() - middle) * c.enlargement);
    EXPECT_LE(std::abs(moved.x()), 2.5);
    EXPECT_LE(std::abs(moved.y()), 2.5);
  }
}

// A cream page with a photo of colour bands across its top and a blue footer: in print,
// the bleed beside them shows them, and a centred card stays where it is.
TEST(EdgeBleed, ThePrintShowsEdgeObjectsInTheBleedAndLeavesTheRestInPlace) {
  test::TempDir dir;
  QDir().mkpath(dir.file("assets"));
  test::write_band_jpeg(dir.file("assets/photo.jpg"), 300, 100,
                        {QColor("#E02020"), QColor("#20C020"), QColor("#2020E0")});
  LayerModel photo = picture(0, 0, 192, 64, "fill");
  LayerModel footer = test::filled_rect("footer", 0, 160, 192, 32, "#1040C0");
  LayerModel card = test::filled_rect("card", 64, 96, 64, 32, "#202020");
  ProjectModel project = test::make_project(192, 192, {photo, footer, card});
  project.canvas().background.value = "#FFF6E0";
  ProjectPdfOptions options;
  options.project_dir = dir.path();
  options.crop_marks = false;
  const QString path = dir.file("print.pdf");
  export_project_to_pdf(project, path, options);
  // At 300 dpi: bleed 35.4 dots, the trim from 35.4 to 635.4.
  const QImage page = test::pdf_page_image(path, 1, 300);
  EXPECT_TRUE(test::near(page.pixelColor(3, 3), QColor("#E02020"), 40)) << "top-left corner of the bleed";
  EXPECT_TRUE(test::near(page.pixelColor(335, 3), QColor("#20C020"), 40)) << "top bleed";
  EXPECT_TRUE(test::near(page.pixelColor(page.width() - 3, 120), QColor("#2020E0"), 40)) << "right bleed";
  EXPECT_TRUE(test::near(page.pixelColor(3, 600), QColor("#1040C0"), 10)) << "left bleed by the footer";
  EXPECT_TRUE(test::near(page.pixelColor(335, page.height() - 3), QColor("#1040C0"), 10)) << "bottom bleed";
  EXPECT_TRUE(test::near(page.pixelColor(3, 400), QColor("#FFF6E0"), 6)) << "page colour beside the middle";
  // The card: from 64 to 128 units across, 96 to 128 down (235.4 to 435.4, 335.4 to 435.4 dots).
  EXPECT_TRUE(test::near(page.pixelColor(238, 340), QColor("#202020"), 6));
  EXPECT_TRUE(test::near(page.pixelColor(432, 432), QColor("#202020"), 6));
  EXPECT_TRUE(test::near(page.pixelColor(231, 340), QColor("#FFF6E0"), 6));
  EXPECT_TRUE(test::near(page.pixelColor(439, 432), QColor("#FFF6E0"), 6));
  // The document itself is as it was.
  EXPECT_EQ(project.pages[0].layers[0], photo);
}

}  // namespace
}  // namespace maquetra
