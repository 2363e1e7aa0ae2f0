/*
 * Checks how dragging and zooming change the framing of a picture in its box. Panning is judged by
 * feeding the new framing to picture_window and comparing where the window starts, so the cases do
 * not depend on how offsets are stored. Zooming is compared on the framing itself.
 */
#include "editor/picture_framing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace maquetra {
namespace {

PictureFraming fill(const char* focus, int ox = 0, int oy = 0, int zoom = 100) {
  return PictureFraming{"fill", focus, ox, oy, zoom};
}

// In the first case the centred window starts at 50 of 100 spare pixels, and a drag of 25 to the
// right brings it to 25. A drag of -80 would reach 130 and is held at 100.
TEST(PannedFraming, MovesTheWindowAgainstTheDragWithinTheOverflow) {
  struct Case {
    const char* what;
    QSize source;
    PictureFraming start;
    QPointF travel;
    QString focus;      // after the drag
    QPoint window_at;   // where the window then starts in the scaled picture
  };
  // 400 × 200 filling 100 × 100: scaled to 200 × 100, 100 to spare across, none down.
  // 400 × 400 at zoom 150: 150 × 150, 50 to spare each way.
  const std::vector<Case> cases = {
      {"picture dragged right shows more of its left", {400, 200}, fill("center"), {25, 0}, "center", {25, 0}},
      {"dragged past the edge stops there", {400, 200}, fill("center"), {-80, 0}, "center", {100, 0}},
      {"from the left focus, measured from the centre", {400, 200}, fill("left"), {-30, 0}, "center", {30, 0}},
      {"an axis without overflow keeps its focus", {400, 200}, fill("top", 0, 40), {0, 40}, "top", {50, 0}},
      {"only the axis dragged along is centred", {400, 400}, fill("top_left", 0, 0, 150), {0, -20}, "left", {0, 20}},
      {"both axes", {400, 400}, fill("bottom_right", 0, 0, 150), {10, 10}, "center", {40, 40}},
  };
  for (const Case& c : cases) {
    const PictureFraming next = panned_framing(c.source, QSize(100, 100), c.start, c.travel);
    EXPECT_EQ(next.crop_focus, c.focus) << c.what;
    EXPECT_EQ(next.crop_zoom, c.start.crop_zoom) << c.what;
    EXPECT_EQ(picture_window(c.source, 100, 100, next).window.topLeft(), c.window_at) << c.what;
  }
  // A picture that fits its box has nothing to drag.
  const PictureFraming fitted;
  // The whole framing is compared, so a drag must not switch a fitted picture to fill either.
  EXPECT_EQ(panned_framing({400, 200}, QSize(100, 100), fitted, {30, 30}), fitted);
}

TEST(ZoomedFraming, FillsTheBoxAndKeepsTheZoomInItsRange) {
  const PictureFraming fitted;
  EXPECT_EQ(zoomed_framing(fitted, 1.5), fill("center", 0, 0, 150));
  // Doubling 200 would give 400, which is held at 220; a tenth of it would give 20, which is
  // raised to 100.
  EXPECT_EQ(zoomed_framing(fill("left", 40, 0, 200), 2).crop_zoom, 220);
  EXPECT_EQ(zoomed_framing(fill("left", 40, 0, 200), 0.1).crop_zoom, 100);
  // A factor that is not a number must leave the framing as it was.
  EXPECT_EQ(zoomed_framing(fill("left", 40, 0, 180), std::numeric_limits<double>::quiet_NaN()),
            fill("left", 40, 0, 180));
}

}  // namespace
}  // namespace maquetra
