/*
 * Checks how a model's rough mask is turned into a clean cut-out, first as a whole through
 * refine_cutout and then step by step. The steps are finding a plain backdrop from the picture and
 * mask, cleaning islands in the alpha, and taking the backdrop's colour out of the outline. The
 * backdrop is optional, so the island and edge steps are tested both with and without one. Inputs
 * are generated shots with known coverage or small drawn scenes, which lets results be compared
 * with exact positions and colours. Both steps change their image in place, so a backdrop has to
 * be found before the alpha it is based on is cleaned.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "ai/cutout_refinement.h"
#include "product_shots.h"

namespace maquetra {
namespace {

using test::CutoutFigures;
using test::ProductShot;
using test::ShotSpec;

// The picture with the mask as its alpha: what the model alone would hand over.
QImage masked(const QImage& picture, const QImage& mask) {
  // ARGB32 is not premultiplied, so setting the alpha leaves the colours as they were, and any
  // backdrop colour in the outline stays measurable. The mask must be 8-bit grey and at least as
  // large as the picture.
  QImage cut = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < cut.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(cut.scanLine(y));
    for (int x = 0; x < cut.width(); ++x) {
      row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), mask.constScanLine(y)[x]);
    }
  }
  return cut;
}

QImage grey(int width, int height, int level) {
  QImage image(width, height, QImage::Format_Grayscale8);
  image.fill(level);
  return image;
}

// QRect's bottom() and right() are the last row and column inside the area, hence <=: QRect(10,
// 10, 8, 8) covers 10 to 17. Nothing is clipped, so the area must lie within the image.
void fill(QImage& grey_image, const QRect& area, int level) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) grey_image.scanLine(y)[x] = static_cast<uchar>(level);
  }
}

int level_at(const QImage& grey_image, int x, int y) { return grey_image.constScanLine(y)[x]; }

// The backdrop of studio shots goes, the object stays opaque, and its outline carries its
// own colour instead of the backdrop's (no light fringe on a dark page).
TEST(CutoutRefinement, StudioShotsLoseTheirBackdropAndKeepTheObject) {
  for (const ShotSpec& spec : test::studio_shots()) {
    SCOPED_TRACE(spec.name);
    const ProductShot shot = test::make_product_shot(spec);
    const QImage mask = test::flawed_model_mask(shot);
    const CutoutFigures alone = test::measure_cutout(mask, shot.coverage);
    // These two checks guard the test itself: with a mask that had no flaws, the limits below
    // would pass without refinement doing anything.
    ASSERT_GT(alone.backdrop_residue, 0.1) << "the fixture should show the model's blotches";
    ASSERT_LT(alone.object_opaque, 0.98) << "the fixture should show the model's dips";
    const double bleed_alone = test::outline_bleed(masked(shot.picture, mask), shot, spec.backdrop);

    const QImage cut = refine_cutout(shot.picture, mask);
    ASSERT_EQ(cut.size(), shot.picture.size());
    const CutoutFigures refined = test::measure_cutout(cut, shot.coverage);
    EXPECT_LT(refined.backdrop_residue, 0.01);
    EXPECT_GE(refined.object_opaque, 0.98);
    const double bleed = test::outline_bleed(cut, shot, spec.backdrop);
    // The limit is relative, at most half the bleed of the model's mask alone, so it adapts to how
    // strongly each shot's backdrop shows in its outline.
    EXPECT_LT(bleed, 0.5 * bleed_alone) << "bleed " << bleed << ", the model alone " << bleed_alone;
  }
}

// A textured border is no plain backdrop: the model's mask is all there is to go by.
TEST(CutoutRefinement, TexturedPhotosKeepTheModelsCut) {
  for (const ShotSpec& spec : test::textured_shots()) {
    SCOPED_TRACE(spec.name);
    const ProductShot shot = test::make_product_shot(spec);
    const QImage mask = test::flawed_model_mask(shot);
    // With no backdrop found, refinement has no colour to judge by, so the result has to overlap
    // the mask almost entirely.
    EXPECT_FALSE(find_plain_backdrop(shot.picture, mask));
    EXPECT_GE(test::opaque_iou(refine_cutout(shot.picture, mask), mask), 0.98);
  }
}

TEST(PlainBackdrop, FollowsTheGradientAndVignetteOfTheBorder) {
  ShotSpec spec = test::studio_shots()[0];
  // Brightness now varies over the backdrop, so a single average colour would miss the corners;
  // the fit has to depend on the position.
  spec.vignette = 0.2;
  spec.gradient = 0.12;
  const ProductShot shot = test::make_product_shot(spec);
  const std::optional<PlainBackdrop> backdrop =
      find_plain_backdrop(shot.picture, test::flawed_model_mask(shot));
  ASSERT_TRUE(backdrop);
  EXPECT_LT(backdrop->spread, 4.0);
  // The fit agrees with the picture in the corners, at the edges and beside the object.
  const int w = shot.picture.width();
  const int h = shot.picture.height();
  for (const QPoint point :
       {QPoint(3, 3), QPoint(w - 4, h - 4), QPoint(w / 2, 2), QPoint(2, h / 2), QPoint(w / 8, h / 2)}) {
    const QRgb fitted = backdrop->colour_at(point.x(), point.y());
    QRgb seen = shot.picture.pixel(point);
    // A tolerance of 6 levels out of 255 leaves room for noise and rounding, but not for a fit
    // that ignores the slope.
    EXPECT_NEAR(qRed(fitted), qRed(seen), 6) << point.x() << "," << point.y();
    EXPECT_NEAR(qBlue(fitted), qBlue(seen), 6) << point.x() << "," << point.y();
  }
}

TEST(PlainBackdrop, IsNoneWhereTheBorderCannotTellOne) {
  const ProductShot shot = test::make_product_shot(test::studio_shots()[0]);
  const QImage mask = test::flawed_model_mask(shot);
  // Too small to tell.
  EXPECT_FALSE(find_plain_backdrop(shot.picture.copy(0, 0, 12, 12), mask.copy(0, 0, 12, 12)));
  // The subject fills the border.
  EXPECT_FALSE(find_plain_backdrop(shot.picture, grey(mask.width(), mask.height(), 255)));
  // A border already transparent.
  QImage clear = shot.picture.convertToFormat(QImage::Format_ARGB32);
  // Every pixel becomes fully transparent while the mask stays the same, so only the picture can
  // give the reason for refusing.
  clear.fill(Qt::transparent);
  EXPECT_FALSE(find_plain_backdrop(clear, mask));
  // Two colours side by side are no one colour.
  QImage halves = shot.picture.copy();
  // The unnamed painter is destroyed at the end of the statement, so drawing is finished before
  // the picture is read.
  QPainter(&halves).fillRect(0, 0, halves.width() / 2, halves.height(), QColor(40, 90, 160));
  EXPECT_FALSE(find_plain_backdrop(halves, mask));
}

// A navy subject on white, with islands of every kind around and inside it.
struct IslandScene {
  QImage picture{200, 200, QImage::Format_RGB32};
  QImage alpha = grey(200, 200, 0);
  // Picture and alpha are set up as a pair: what happens to an island depends on both its level
  // and the colour beneath it. The painter is local, so it has let go of the picture by the time a
  // test uses the scene.
  IslandScene() {
    picture.fill(QColor(246, 246, 244));
    QPainter painter(&picture);
    painter.fillRect(40, 40, 120, 120, QColor(30, 45, 110));  // the subject
    painter.fillRect(10, 10, 8, 8, QColor(30, 45, 110));      // a detached dot of it
    painter.fillRect(180, 30, 10, 10, QColor(30, 45, 110));   // faint blotch over navy
    painter.fillRect(90, 90, 5, 5, QColor(246, 246, 244));    // a see-through hole
    fill(alpha, QRect(40, 40, 120, 120), 255);
    fill(alpha, QRect(10, 10, 8, 8), 255);
    // About a third of full opacity, over pixels of the subject's own colour: only the faintness
    // speaks against this island.
    fill(alpha, QRect(180, 30, 10, 10), 90);
    fill(alpha, QRect(20, 170, 12, 12), 255);  // sure, but of the backdrop's colour
    // The picture is still navy here, so the dip is an error of the mask and not a real opening.
    fill(alpha, QRect(60, 60, 3, 3), 180);     // a dip inside the subject
    fill(alpha, QRect(90, 90, 5, 5), 0);
  }
};

TEST(CutoutIslands, GoWhenFaintOrOfTheBackdropsColourAndPinholesClose) {
  IslandScene scene;
  // This must come before clean_islands, which overwrites the alpha that the search reads.
  const std::optional<PlainBackdrop> backdrop = find_plain_backdrop(scene.picture, scene.alpha);
  ASSERT_TRUE(backdrop);
  clean_islands(scene.alpha, scene.picture, backdrop);
  // The dot is only 8 x 8 pixels, so size alone must not be a reason to drop an island.
  EXPECT_EQ(level_at(scene.alpha, 12, 12), 255) << "a small opaque part stays";
  EXPECT_EQ(level_at(scene.alpha, 184, 34), 0) << "a faint island goes";
  EXPECT_EQ(level_at(scene.alpha, 25, 175), 0) << "an island of the backdrop's colour goes";
  EXPECT_EQ(level_at(scene.alpha, 61, 61), 255) << "a dip inside the subject closes";
  EXPECT_EQ(level_at(scene.alpha, 92, 92), 0) << "a hole showing the backdrop stays open";
  EXPECT_EQ(level_at(scene.alpha, 100, 130), 255);
}

TEST(CutoutIslands, WithoutAPlainBackdropOnlyFaintIslandsAndDipsChange) {
  IslandScene scene;
  clean_islands(scene.alpha, scene.picture, std::nullopt);
  // The same island is removed in the test above, where a backdrop is known; here its full alpha
  // has to be enough to keep it.
  EXPECT_EQ(level_at(scene.alpha, 25, 175), 255) << "colour says nothing without a plain backdrop";
  EXPECT_EQ(level_at(scene.alpha, 184, 34), 0);
  EXPECT_EQ(level_at(scene.alpha, 61, 61), 255);
  EXPECT_EQ(level_at(scene.alpha, 92, 92), 0) << "a see-through hole may be real";
}

TEST(CutoutEdges, TakeTheBackdropsColourOutOfTheOutline) {
  const QColor navy(30, 45, 110);
  QImage picture(160, 160, QImage::Format_RGB32);
  picture.fill(QColor(246, 246, 244));
  QImage coverage = grey(160, 160, 0);
  // Used for both picture and coverage, so the two outlines match pixel for pixel and the coverage
  // is the exact share of navy in each mixed pixel. At level 128 the red is about 138, halfway
  // between 30 and 246, and it must come back to within 16 of 30.
  const auto draw_disc = [](QImage& target, const QColor& colour) {
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(80, 80), 50.3, 50.3);
  };
  draw_disc(picture, navy);
  draw_disc(coverage, Qt::white);
  const std::optional<PlainBackdrop> plain = find_plain_backdrop(picture, coverage);
  ASSERT_TRUE(plain);
  // The second round passes no backdrop, so the colour to remove has to come from the background
  // near the outline.
  for (const std::optional<PlainBackdrop>& backdrop : {plain, std::optional<PlainBackdrop>()}) {
    SCOPED_TRACE(backdrop ? "plain backdrop" : "nearby background");
    // A fresh cut for each round, because decontaminate_edges changes it in place and the second
    // round would otherwise start from corrected colours.
    QImage cut = masked(picture, coverage);
    decontaminate_edges(cut, coverage, backdrop);
    int outline = 0;
    for (int y = 0; y < 160; ++y) {
      for (int x = 0; x < 160; ++x) {
        const int level = level_at(coverage, x, y);
        // Only levels 26 to 249 are checked. Below that too little of the subject's colour is left
        // to recover exactly, and above it there is hardly any backdrop to remove.
        if (level <= 25 || level >= 250) continue;
        ++outline;
        const QRgb pixel = cut.pixel(x, y);
        // Only the colour may change: the alpha has to stay exactly the coverage.
        ASSERT_EQ(qAlpha(pixel), level);
        ASSERT_NEAR(qRed(pixel), navy.red(), 16) << x << "," << y << " at alpha " << level;
        ASSERT_NEAR(qBlue(pixel), navy.blue(), 16) << x << "," << y << " at alpha " << level;
      }
    }
    // Makes sure the loop really checked an outline; a circle of this radius is about 316 pixels
    // around.
    EXPECT_GT(outline, 100);
  }
}

TEST(CutoutRefinement, HandlesPicturesOfAFewPixels) {
  // Sizes with a single row or column, or nearly so, catch steps that assume a pixel has
  // neighbours on every side.
  for (const QSize size : {QSize(1, 1), QSize(3, 2), QSize(1, 40)}) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(200, 100, 50));
    const QImage cut = refine_cutout(picture, grey(size.width(), size.height(), 200));
    ASSERT_EQ(cut.size(), size);
    EXPECT_NEAR(qAlpha(cut.pixel(0, 0)), 208, 1);  // 200 of 255, stretched as the mask's levels are
  }
}

}  // namespace
}  // namespace maquetra
