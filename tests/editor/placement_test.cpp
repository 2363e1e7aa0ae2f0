/*
 * Checks where a box goes: centred in the visible area, then 20 right and 20 down for as long as a
 * taken spot coincides, so (199.5, 150.4) still blocks (200, 150).
 */
#include "editor/placement.h"

#include <gtest/gtest.h>

namespace maquetra {
namespace {

TEST(CentredPlacement, CentresInTheVisibleAreaAndStepsAsideFromTakenSpots) {
  const QRectF visible(100, 50, 400, 300);  // centre (300, 200)
  const QSizeF size(200, 100);
  EXPECT_EQ(centred_placement(visible, size, {}), QPointF(200, 150));
  EXPECT_EQ(centred_placement(visible, size, {{0, 0}, {199.5, 150.4}}), QPointF(220, 170));
  EXPECT_EQ(centred_placement(visible, size, {{200, 150}, {220, 170}, {240, 190}}), QPointF(260, 210));
  EXPECT_EQ(centred_placement(visible, size, {{220, 170}}), QPointF(200, 150)) << "only the spot itself counts";
}

}  // namespace
}  // namespace maquetra
