#include "ui/utils/wheel_guard.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace maquetra {

namespace {

// Ignored and filtered out, a wheel event travels on to the parent widgets, up to the
// scroll area that moves the page.
class WheelToPage : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
    event->ignore();
    return true;
  }
};

}  // namespace

void scroll_page_on_wheel(QWidget* widget) { widget->installEventFilter(new WheelToPage(widget)); }

}  // namespace maquetra
