/*
 * Checks that resize_within_screen gives a window its preferred size, with width and height each
 * cut separately to the primary screen's available area, and leaves the whole window inside that
 * area.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/utils/window_geometry.h"

namespace maquetra {
namespace {

TEST(WindowGeometry, AWindowKeepsItsSizeWhereItFitsAndShrinksToASmallerScreen) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  const int w = available.width();
  const int h = available.height();
  struct Case {
    QSize preferred;
    QSize expected;
  };
  // The limits come from the real screen; the unclamped sides still need it to be at least 800 x
  // 600.
  const Case cases[] = {
      {QSize(800, 600), QSize(800, 600)},
      {QSize(w + 400, 600), QSize(w, 600)},
      {QSize(700, h + 300), QSize(700, h)},
      {QSize(2 * w, 2 * h), QSize(w, h)},
  };
  for (const Case& c : cases) {
    QWidget window;
    resize_within_screen(window, c.preferred);
    EXPECT_EQ(window.size(), c.expected) << c.preferred.width() << " x " << c.preferred.height();
    EXPECT_TRUE(available.contains(QRect(window.pos(), window.size())));
  }
}

}  // namespace
}  // namespace maquetra
