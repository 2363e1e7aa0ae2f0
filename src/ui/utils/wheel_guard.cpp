/*
 * Redirects wheel events away from controls whose value they would change, by means of two event
 * filters. WheelGuard sits on the application, sees the events of every widget and sends a new
 * wheel event to the viewport around the control. WheelToPage sits on a single widget and leaves
 * the forwarding to Qt's own passing of ignored wheel events from child to parent.
 */
#include "ui/utils/wheel_guard.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>

namespace maquetra {

namespace {

// The scroll area the widget lies in; none for a widget in no scrolling panel.
QAbstractScrollArea* enclosing_scroll_area(const QWidget* widget) {
  // Starts at the parent, so a widget that is itself a scroll area does not find itself.
  for (QWidget* parent = widget->parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(parent)) return area;
  }
  return nullptr;
}

// Ignored and filtered out, a wheel event travels on to the parent widgets, up to the
// scroll area that moves the page.
class WheelToPage : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
    // Both steps count: returning true keeps the event from the widget, and the ignored state
    // makes Qt offer it to the parent.
    event->ignore();
    return true;
  }
};

}  // namespace

bool WheelGuard::changes_value_on_wheel(const QWidget* widget) {
  if (qobject_cast<const QAbstractSpinBox*>(widget) != nullptr) return true;
  if (qobject_cast<const QComboBox*>(widget) != nullptr) return true;
  // QScrollBar derives from QAbstractSlider, so it has to be excluded by name.
  return qobject_cast<const QAbstractSlider*>(widget) != nullptr && qobject_cast<const QScrollBar*>(widget) == nullptr;
}

bool WheelGuard::eventFilter(QObject* watched, QEvent* event) {
  // An application filter also sees events of objects that are no widgets; this test makes the
  // cast below valid.
  if (!watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  // Polish comes before the widget is first shown, after its constructor has set a policy.
  // WheelFocus is several bits, StrongFocus plus the wheel's, so all of them are compared; weaker
  // policies stay as they are.
  if (event->type() == QEvent::Polish && changes_value_on_wheel(widget) &&
      (widget->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus) {
    widget->setFocusPolicy(Qt::StrongFocus);
    return false;
  }
  if (event->type() != QEvent::Wheel || !changes_value_on_wheel(widget) || widget->hasFocus()) return false;
  if (QAbstractScrollArea* area = enclosing_scroll_area(widget)) {
    const auto* wheel = static_cast<QWheelEvent*>(event);
    QWidget* viewport = area->viewport();
    // The position is relative to the widget that receives the event, so it is worked out again
    // for the viewport.
    QWheelEvent scroll(viewport->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                       wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                       wheel->phase(), wheel->inverted(), wheel->source(), wheel->pointingDevice());
    QCoreApplication::sendEvent(viewport, &scroll);
  }
  // Also reached without a scroll area: the turn is swallowed so that the value stays.
  return true;
}

void install_wheel_guard(QApplication& app) {
  // The guard is a child of the application, which both owns it and marks it as installed.
  if (app.findChild<WheelGuard*>(QString(), Qt::FindDirectChildrenOnly) != nullptr) return;
  app.installEventFilter(new WheelGuard(&app));
}

void scroll_page_on_wheel(QWidget* widget) { widget->installEventFilter(new WheelToPage(widget)); }

}  // namespace maquetra
