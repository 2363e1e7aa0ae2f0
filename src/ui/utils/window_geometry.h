#pragma once

#include <QSize>

class QWidget;

namespace maquetra {

// Gives a top-level window its preferred size, shrunk to the screen it opens on so that
// every part of it stays reachable on a small screen (and with no window manager, which
// would otherwise leave an oversized window hanging off the screen's edges).
void resize_within_screen(QWidget& window, QSize preferred);

// Shows the window in front of the others and gives it the input, restored when it was
// minimised: a window that a command opens is the one the user works in next.
void bring_to_front(QWidget& window);

}  // namespace maquetra
