#pragma once

#include <QSize>

class QWidget;

namespace maquetra {

// Gives a top-level window its preferred size, shrunk to the screen it opens on so that
// every part of it stays reachable on a small screen (and with no window manager, which
// would otherwise leave an oversized window hanging off the screen's edges).
void resize_within_screen(QWidget& window, QSize preferred);

}  // namespace maquetra
