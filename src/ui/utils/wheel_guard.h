#pragma once

class QWidget;

namespace maquetra {

// The wheel over `widget` scrolls the page it sits on instead of changing the widget (a
// list's choice, a tab): the event goes on to the widget's parents untouched.
void scroll_page_on_wheel(QWidget* widget);

}  // namespace maquetra
