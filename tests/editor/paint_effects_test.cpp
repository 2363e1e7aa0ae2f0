/*
 * Checks how the gradients, outlines and shadows of the layer models turn into what Qt paints. The
 * brush and pen tests compare the returned objects, or a painted image, with values worked out by
 * hand. The shadow tests go from the opacity formula to attaching the effect to an item, and then
 * to pixels rendered from a small DesignScene, which ShadowScene keeps together with its project.
 * The last two cover how often the blurred shadow is rendered and what ends up in a PDF.
 */
#include <gtest/gtest.h>

#include <QGraphicsDropShadowEffect>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QLinearGradient>
#include <QPainter>
#include <QPdfWriter>
#include <QRadialGradient>
#include <cmath>

#include "editor/design_scene.h"
#include "editor/drop_shadow_effect.h"
#include "editor/paint_effects.h"
#include "editor_test_support.h"
#include "test_support.h"

namespace maquetra {
namespace {

GradientModel linear(int angle, std::vector<GradientStopModel> stops = {{0.0, "#FF0000"}, {1.0, "#0000FF"}}) {
  return GradientModel{QStringLiteral("linear"), angle, std::move(stops)};
}

// The line runs through the centre of the box and is |w cos a| + |h sin a| long. At 45 degrees on
// 200 × 100 that is about 212.1, so each half covers 75 in x and in y from (100, 50), giving (25,
// -25) and (175, 125). The perpendicular through (25, -25) passes through the corner (0, 0).
TEST(GradientBrush, LinearLineEndsOnTheCornerPerpendiculars) {
  struct Case {
    int angle;
    double w, h;
    QPointF start, end;
  };
  const std::vector<Case> cases = {
      {0, 200, 100, {0, 50}, {200, 50}},     {90, 200, 100, {100, 0}, {100, 100}},
      {45, 200, 100, {25, -25}, {175, 125}}, {180, 200, 100, {200, 50}, {0, 50}},
      {0, 0, 100, {0, 50}, {1, 50}},  // a zero width counts as 1
  };
  for (const Case& c : cases) {
    const auto brush = gradient_brush(linear(c.angle), c.w, c.h);
    ASSERT_TRUE(brush) << c.angle;
    const auto* g = static_cast<const QLinearGradient*>(brush->gradient());
    // The kind is checked before start() and finalStop() are read, which exist for a linear
    // gradient alone; a failed ASSERT leaves the test here.
    ASSERT_EQ(g->type(), QGradient::LinearGradient);
    EXPECT_NEAR(g->start().x(), c.start.x(), 1e-9) << c.angle;
    EXPECT_NEAR(g->start().y(), c.start.y(), 1e-9) << c.angle;
    EXPECT_NEAR(g->finalStop().x(), c.end.x(), 1e-9) << c.angle;
    EXPECT_NEAR(g->finalStop().y(), c.end.y(), 1e-9) << c.angle;
    EXPECT_EQ(g->spread(), QGradient::PadSpread);
  }
}

// The largest channel difference between two colours.
int distance(const QColor& a, const QColor& b) {
  // Alpha is left out, as the colours compared here are opaque.
  return std::max(
      {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

TEST(GradientBrush, EndColoursLandInTheCornersAtAnyAngle) {
  // The painter works gradients out in fixed point from a 1024-entry table: a pixel centre
  // half a pixel inside a corner may be up to two levels off. A line that is too long would
  // leave the corners short of the end colours (the corner checks); one too short would pad
  // the corner region with them (the probe 3 % of the way along).
  const int w = 2000;
  const int h = 1000;
  const QColor red("#FF0000");
  const QColor blue("#0000FF");
  for (const int angle : {0, 30, 45, 90, 135, 200, 290, 315}) {
    QImage image(w, h, QImage::Format_RGB32);
    // The painter is a temporary that ends with this statement, so painting is finished before the
    // pixels are read.
    QPainter(&image).fillRect(image.rect(), *gradient_brush(linear(angle), w, h));
    // With y growing downwards, 90 degrees runs from top to bottom. At 135 degrees dx is negative
    // and dy positive, so the gradient starts in the top right corner. The small tolerance below
    // keeps rounding noise in a sine or cosine that should be 0 from choosing the wrong corner.
    const double theta = angle * M_PI / 180.0;
    const double dx = std::cos(theta);
    const double dy = std::sin(theta);
    // The corner the direction points away from starts the gradient; its opposite ends it.
    const QPoint first(dx >= -1e-9 ? 0 : w - 1, dy >= -1e-9 ? 0 : h - 1);
    const QPoint last(w - 1 - first.x(), h - 1 - first.y());
    EXPECT_LE(distance(image.pixelColor(first), red), 2) << angle;
    EXPECT_LE(distance(image.pixelColor(last), blue), 2) << angle;
    // Halfway from a corner to the centre is a quarter of the gradient; 6 % of that way is 3 %.
    const QPointF centre(w / 2.0, h / 2.0);
    const QPoint near_first = (QPointF(first) + (centre - QPointF(first)) * 0.06).toPoint();
    // At 3 % of the way red has fallen by about 0.03 × 255 = 7.6 levels, so a limit of 5 leaves
    // room for the painter's two levels of error.
    EXPECT_GE(distance(image.pixelColor(near_first), red), 5) << angle;
  }
}

// The longer side is 200, so the radius is 100 and the circle reaches past the top and bottom
// edges. A single stop is enough for a brush.
TEST(GradientBrush, RadialIsCentredWithHalfTheLongerSide) {
  const auto brush = gradient_brush(GradientModel{QStringLiteral("radial"), 0, {{0.0, "#FFFFFF"}}}, 200, 100);
  ASSERT_TRUE(brush);
  const auto* g = static_cast<const QRadialGradient*>(brush->gradient());
  ASSERT_EQ(g->type(), QGradient::RadialGradient);
  EXPECT_EQ(g->center(), QPointF(100, 50));
  EXPECT_EQ(g->focalPoint(), QPointF(100, 50));
  EXPECT_DOUBLE_EQ(g->radius(), 100);
}

// The stops come in unsorted and leave in order of position: blue replaces red at 0.5 and white
// replaces green at 1.0, which leaves two.
TEST(GradientBrush, StopsAreClampedAndALaterStopOfEqualPositionWins) {
  const auto brush = gradient_brush(
      linear(0, {{1.0, "#00FF00"}, {0.5, "#FF0000"}, {0.5, "#0000FF"}, {1.0, "#FFFFFF"}}), 10, 10);
  const QGradientStops stops = brush->gradient()->stops();
  ASSERT_EQ(stops.size(), 2);
  EXPECT_EQ(stops[0], QGradientStop(0.5, QColor("#0000FF")));
  EXPECT_EQ(stops[1], QGradientStop(1.0, QColor("#FFFFFF")));

  GradientModel out_of_range = linear(0, {{0.0, "#FF0000"}});
  // Qt refuses stop positions outside 0 to 1, so 1.5 has to be brought down to 1.0 before it is
  // set or the stop would be lost.
  out_of_range.stops[0].position = 1.5;  // set by the program, not read from a file
  EXPECT_EQ(gradient_brush(out_of_range, 10, 10)->gradient()->stops().front().first, 1.0);
}

// A gradient without stops counts as no gradient. A shape then uses its fill, or #DDDDDD when the
// fill is empty, while a usable gradient wins over both. A background also looks at its type: with
// "color" it keeps its plain colour even though a gradient is present.
TEST(GradientBrush, MissingGradientsFallBackToSolidColours) {
  EXPECT_FALSE(gradient_brush(std::nullopt, 10, 10));
  EXPECT_FALSE(gradient_brush(linear(0, {}), 10, 10));

  ShapeObjectModel shape;
  shape.fill = QStringLiteral("#123456");
  shape.gradient = linear(0, {});
  EXPECT_EQ(fill_brush(shape, 10, 10), QBrush(QColor("#123456")));
  shape.fill.clear();
  EXPECT_EQ(fill_brush(shape, 10, 10), QBrush(QColor("#DDDDDD")));
  shape.gradient = linear(0);
  EXPECT_EQ(fill_brush(shape, 10, 10).style(), Qt::LinearGradientPattern);

  BackgroundModel background{QStringLiteral("gradient"), QStringLiteral("#ABCDEF"), std::nullopt};
  EXPECT_EQ(background_brush(background, 10, 10), QBrush(QColor("#ABCDEF")));
  background.gradient = linear(90);
  EXPECT_EQ(background_brush(background, 10, 10).style(), Qt::LinearGradientPattern);
  background.type = QStringLiteral("color");
  EXPECT_EQ(background_brush(background, 10, 10), QBrush(QColor("#ABCDEF")));
}

// A width of 0 or less means no outline whatever the style, since Qt would draw a pen of width 0
// as a thin line. An unknown style such as "wavy" is drawn solid.
TEST(StrokePen, StyleAndWidthDecideWhetherAnOutlineIsDrawn) {
  struct Case {
    QString style;
    int width;
    Qt::PenStyle expected;
  };
  const std::vector<Case> cases = {{"none", 4, Qt::NoPen},          {"solid", 0, Qt::NoPen},
                                   {"solid", -2, Qt::NoPen},        {"solid", 3, Qt::SolidLine},
                                   {"dash", 2, Qt::DashLine},       {"dot", 2, Qt::DotLine},
                                   {"dashdot", 2, Qt::DashDotLine}, {"wavy", 2, Qt::SolidLine}};
  for (const Case& c : cases) {
    ShapeObjectModel shape;
    shape.stroke = QStringLiteral("#FF00FF");
    shape.stroke_style = c.style;
    shape.stroke_width = c.width;
    const QPen pen = stroke_pen(shape);
    EXPECT_EQ(pen.style(), c.expected) << c.style.toStdString() << " " << c.width;
    if (c.expected != Qt::NoPen) {
      EXPECT_EQ(pen.width(), c.width);
      EXPECT_EQ(pen.color(), QColor("#FF00FF"));
    }
  }
}

// The alpha is the opacity in percent times 2.55. 30 gives 76.5 and 70 gives 178.5, which go down
// to the even 76 and 178, while 50 gives 127.5 and goes up to 128. Opacities of 150 and -5 are
// treated as 100 and 0.
TEST(ShadowAlpha, RoundsHalvesToEvenAndClampsTheOpacity) {
  const std::vector<std::pair<int, int>> cases = {{30, 76},   {50, 128},  {70, 178}, {35, 89},
                                                  {100, 255}, {150, 255}, {0, 0},    {-5, 0}};
  for (const auto& [opacity, alpha] : cases) EXPECT_EQ(shadow_alpha(opacity), alpha) << opacity;
}

TEST(ApplyShadow, AttachesUpdatesAndRemovesTheEffect) {
  QGraphicsRectItem item(0, 0, 10, 10);
  ShadowModel shadow;
  shadow.blur = 12;
  shadow.offset_x = 3;
  shadow.offset_y = -4;
  shadow.opacity = 30;
  shadow.color = QStringLiteral("#102030");
  apply_shadow(&item, shadow);
  auto* effect = dynamic_cast<DropShadowEffect*>(item.graphicsEffect());
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->blurRadius(), 12);
  EXPECT_EQ(effect->offset(), QPointF(3, -4));
  EXPECT_EQ(effect->color(), QColor(0x10, 0x20, 0x30, 76));

  shadow.opacity = 150;
  apply_shadow(&item, shadow);
  EXPECT_EQ(item.graphicsEffect(), effect);  // updated in place
  EXPECT_EQ(effect->color().alpha(), 255);

  shadow.enabled = false;
  // The item owns its effect and deletes it on removal, so `effect` must not be used from here on.
  apply_shadow(&item, shadow);
  EXPECT_EQ(item.graphicsEffect(), nullptr);
  apply_shadow(&item, ShadowModel{});
  ASSERT_NE(item.graphicsEffect(), nullptr);
  apply_shadow(&item, std::nullopt);
  EXPECT_EQ(item.graphicsEffect(), nullptr);
}

// A page with one 100 × 100 rectangle at (100, 100) with the given shadow.
struct ShadowScene {
  // The scene is constructed on the `project` member, so that is filled first; being declared
  // first, it also outlives the scene. A stroke width of 0 keeps the painted shape at exactly 100
  // × 100.
  explicit ShadowScene(const ShadowModel& shadow) {
    LayerModel layer = test::shape_layer("r", 100, 100, 100, 100);
    layer.as<ShapeObjectModel>()->fill = QStringLiteral("#FF0000");
    layer.as<ShapeObjectModel>()->stroke_width = 0;
    layer.base().shadow = shadow;
    project = test::make_project(400, 400, {layer});
    scene = std::make_unique<DesignScene>(project);
  }
  DropShadowEffect* effect() const {
    return dynamic_cast<DropShadowEffect*>(scene->get_item_by_layer_id("r")->graphicsEffect());
  }
  ProjectModel project;
  std::unique_ptr<DesignScene> scene;
};

// A hard-edged black shadow.
ShadowModel sharp_shadow(int offset_x, int offset_y, int opacity) {
  // Without blur the shadow ends at a definite pixel, so tests can probe close to either side of
  // its edge.
  ShadowModel shadow;
  shadow.blur = 0;
  shadow.offset_x = offset_x;
  shadow.offset_y = offset_y;
  shadow.opacity = opacity;
  return shadow;
}

TEST(DropShadow, ThirtyPercentIsAlpha76AndTheItemItselfIsPaintedOnTop) {
  // The item covers 100 to 200 both ways and its shadow 120 to 220, so 210 meets the shadow alone
  // and 225 neither. Without the page background the alpha read is the shadow's own.
  ShadowScene s(sharp_shadow(20, 20, 30));
  const QImage image = test::render_for_output(*s.scene, QRectF(0, 0, 400, 400), /*page=*/false);
  EXPECT_EQ(image.pixelColor(210, 210), QColor(0, 0, 0, 76));  // shadow beside the item
  EXPECT_EQ(image.pixelColor(150, 150), QColor(255, 0, 0));    // the item over its shadow
  EXPECT_EQ(image.pixelColor(90, 90).alpha(), 0);
  EXPECT_EQ(image.pixelColor(225, 225).alpha(), 0);  // beyond the offset
}

TEST(DropShadow, ScalesWithTheDeviceSoPrintMatchesTheScreen) {
  ShadowScene s(sharp_shadow(20, 0, 100));
  const QImage image = test::render_for_output(*s.scene, QRectF(0, 0, 400, 400), false, 3);
  // At 3× the shadow reaches 3 × (200 + 20) = 660 device pixels.
  EXPECT_EQ(image.pixelColor(650, 450), QColor(0, 0, 0));
  // An offset left at 20 device pixels would end the shadow at 620, and the check at 650 would
  // find nothing there.
  EXPECT_EQ(image.pixelColor(670, 450).alpha(), 0);
}

TEST(DropShadow, BlurLooksLikeTheToolkitsDropShadow) {
  ShadowModel shadow;  // defaults: blur 18, offset (0, 6), 35 %
  ShadowScene ours(shadow);
  const QImage mine = test::render_for_output(*ours.scene, QRectF(0, 0, 400, 400), false);

  QGraphicsScene reference;
  auto* rect = reference.addRect(100, 100, 100, 100, Qt::NoPen, QColor("#FF0000"));
  auto* qt_effect = new QGraphicsDropShadowEffect;
  qt_effect->setBlurRadius(18);
  qt_effect->setOffset(0, 6);
  // 89 is the alpha for 35 % opacity: 89.25, rounded.
  qt_effect->setColor(QColor(0, 0, 0, 89));
  rect->setGraphicsEffect(qt_effect);
  const QImage theirs = test::render_scene(reference, QRectF(0, 0, 400, 400));

  int worst = 0;
  // The shadow's box is 100 to 200 across and 106 to 206 down. The area compared reaches at least
  // 40 units beyond it, which takes in the whole blur of 18.
  for (int y = 60; y < 260; ++y) {
    for (int x = 60; x < 240; ++x)
      worst = std::max(worst, std::abs(mine.pixelColor(x, y).alpha() - theirs.pixelColor(x, y).alpha()));
  }
  EXPECT_LE(worst, 4);
  // Guards against a missing shadow: the point is 7 units below the item and just past the
  // unblurred edge at 206, where about half of the full alpha is left.
  EXPECT_GT(mine.pixelColor(150, 207).alpha(), 20);  // a soft edge below the item
}

TEST(DropShadow, TheBlurredShadowIsRenderedAgainOnlyWhenItsLookChanges) {
  ShadowModel shadow;
  shadow.offset_y = 6;
  ShadowScene s(shadow);
  const QRectF page(0, 0, 400, 400);
  test::render_for_output(*s.scene, page);
  test::render_for_output(*s.scene, page);
  EXPECT_EQ(s.effect()->render_count(), 1);

  // Moving or recolouring the item keeps the shadow's shape.
  auto* rect = dynamic_cast<QGraphicsRectItem*>(s.scene->get_item_by_layer_id("r"));
  // The shadow is painted in its own colour, so the item's brush does not matter to it, and
  // neither does a shift by half a pixel.
  rect->setBrush(QColor("#00FF00"));
  rect->moveBy(0.5, 0);
  test::render_for_output(*s.scene, page);
  EXPECT_EQ(s.effect()->render_count(), 1);

  // A wider rectangle casts a different outline, so the stored picture no longer fits.
  rect->setRect(0, 0, 150, 100);
  test::render_for_output(*s.scene, page);
  EXPECT_EQ(s.effect()->render_count(), 2);

  // A new offset moves the rendered shadow; a new colour renders it again.
  shadow.offset_y = 40;
  apply_shadow(rect, shadow);
  const QImage moved = test::render_for_output(*s.scene, page, false);
  EXPECT_EQ(s.effect()->render_count(), 2);
  // With an offset of 40 the shadow spans 140 to 240 down. 230 is below the item and inside the
  // shadow; 95 is 45 units above its top edge, beyond the reach of the blur.
  EXPECT_GT(moved.pixelColor(150, 230).alpha(), 40);
  EXPECT_LT(moved.pixelColor(150, 95).alpha(), 5);
  shadow.color = QStringLiteral("#FF0000");
  apply_shadow(rect, shadow);
  const QImage red = test::render_for_output(*s.scene, page, false);
  EXPECT_EQ(s.effect()->render_count(), 3);
  // The item is green by now, so red below it can come only from the shadow.
  EXPECT_EQ(red.pixelColor(150, 232).red(), 255);
}

TEST(DropShadow, ShadowedTextStaysTextInPdfOutput) {
  test::TempDir dir;
  LayerModel layer = test::text_layer("t", "Shadowed headline", 20, 20);
  layer.base().shadow = ShadowModel{};
  ProjectModel project = test::make_project(400, 200, {layer});
  DesignScene scene(project);
  const QString path = dir.file("out.pdf");
  {
    QPdfWriter writer(path);
    writer.setResolution(96);
    // Converts 400 × 200 units at 96 per inch to millimetres, about 105.8 × 52.9, so that one
    // scene unit is one device unit at the resolution set above.
    writer.setPageSize(QPageSize(QSizeF(400 * 25.4 / 96, 200 * 25.4 / 96), QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    // Asks Qt to store images without loss; otherwise its PDF output may compress them as JPEG,
    // which shows up as the DCTDecode filter checked below.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    scene.render_for_export(&painter, QRectF(0, 0, 400, 200), QRectF(0, 0, 400, 200));
  }
  // Read after the block above has closed: the painter is destroyed first, then the writer, and
  // the file is complete only once painting has ended.
  const QByteArray pdf = test::read_all(path);
  EXPECT_TRUE(pdf.contains("/FontFile2")) << "the text must be embedded as a font, not turned into pixels";
  EXPECT_TRUE(pdf.contains("/Subtype /Image")) << "the shadow is an image";
  EXPECT_FALSE(pdf.contains("/DCTDecode")) << "never JPEG-compressed";
}

}  // namespace
}  // namespace maquetra
