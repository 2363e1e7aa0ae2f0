/*
 * Sizes and raises top-level windows with plain QWidget calls, keeping no state between them.
 */
#include "ui/utils/window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace maquetra {

void resize_within_screen(QWidget& window, QSize preferred) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    window.resize(preferred);
    return;
  }
  const QRect available = screen->availableGeometry();
  // Each side is limited separately: 1400 x 700 on an available 1280 x 720 becomes 1280 x 700,
  // which fills the width and so moves to the corner.
  window.resize(preferred.boundedTo(available.size()));
  if (window.width() == available.width() || window.height() == available.height()) {
    window.move(available.topLeft());
  }
}

void bring_to_front(QWidget& window) {
  // Clears one flag only, so a maximised window stays maximised.
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace maquetra
