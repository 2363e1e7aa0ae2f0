/*
 * Probes single pixels of the sparkline picture for no value, one value and two equal values.
 */
#include "ui/home/home_dashboard_cards.h"

#include <gtest/gtest.h>



namespace maquetra {
namespace {

TEST(DashboardCards, SparklinePictureDrawsBaselineAndPoints) {
  const QColor line(QStringLiteral("#0F766E"));
  EXPECT_EQ(sparkline_picture({}).toImage().pixelColor(80, 26).alpha(), 0);
  const QImage single = sparkline_picture({5}).toImage();
  EXPECT_EQ(single.size(), QSize(160, 30));
  // A single value is marked in the middle of the picture: 160 / 2 = 80 across and 30 / 2 = 15
  // down.
  EXPECT_EQ(single.pixelColor(80, 15).rgb(), line.rgb());
  EXPECT_EQ(single.pixelColor(40, 26).rgb(), QColor(QStringLiteral("#CBD5E1")).rgb());
  // Two equal points lie on one line at y = 24.
  const QImage flat = sparkline_picture({4, 4}).toImage();
  EXPECT_EQ(flat.pixelColor(80, 24).rgb(), line.rgb());
  EXPECT_EQ(flat.pixelColor(80, 15).alpha(), 0);
}

}  // namespace
}  // namespace maquetra
