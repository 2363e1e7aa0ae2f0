#include <gtest/gtest.h>

#include <QImage>

#include "app/entry.h"

namespace maquetra {
namespace {

TEST(ApplicationIcon, IsDrawnFromItsArtworkAtEverySize) {
  const QIcon icon = application_icon();
  ASSERT_FALSE(icon.isNull());
  for (const int size : {16, 32, 256}) {
    const QImage image = icon.pixmap(size, size).toImage();
    ASSERT_EQ(image.size(), QSize(size, size));
    // Transparent outside the rounded tile, opaque artwork in the middle.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;
  }
}

}  // namespace
}  // namespace maquetra
