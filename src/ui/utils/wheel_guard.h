#pragma once

#include <QObject>

class QApplication;
class QWidget;

namespace maquetra {

// The one rule of the whole program for the mouse wheel over a control that holds a value (a
// spin box, a list to choose from such as the font picker, a slider): without the keyboard
// focus the control never changes on the wheel, which scrolls the panel around it instead
// (or does nothing where there is none). Such controls also stop taking the focus from the
// wheel, so that scrolling past one never gives it the focus and the next turn its value.
class WheelGuard : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Whether the wheel would change the widget's value: spin boxes, combo boxes and sliders
  // (a scroll bar scrolls, which is what the wheel is for).
  static bool changes_value_on_wheel(const QWidget* widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Installs the guard on the application once; later calls do nothing.
void install_wheel_guard(QApplication& app);

// The wheel over `widget` scrolls the page it sits on instead of changing the widget (a
// list's choice, a tab), also while it has the focus: the event goes on to the widget's
// parents untouched.
void scroll_page_on_wheel(QWidget* widget);

}  // namespace maquetra
