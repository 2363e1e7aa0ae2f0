/*
 * Tests that the wheel guard keeps wheel turns over unfocused value controls from changing them
 * and lets the surrounding scroll area move instead. The first test runs standalone controls
 * through a table of make and read functions, once without and once with the focus; the second
 * scrolls over fields of the editor's own properties panel. Both install the guard on the
 * application and send synthetic wheel events with turn_wheel.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>

#include "editor_test_support.h"
#include "ui/panels/properties_panel.h"
#include "ui/utils/wheel_guard.h"
#include "ui/widgets/font_picker.h"

namespace maquetra {
namespace {

// One notch of the wheel turned towards the user over the middle of `widget`.
void turn_wheel(QWidget* widget) {
  const QPointF centre = QRectF(widget->rect()).center();
  // 120 is one notch in Qt's eighths of a degree, and the negative sign scrolls down. sendEvent
  // below delivers it synchronously, so results can be checked right after.
  QWheelEvent wheel(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &wheel);
}

// Each kind of control that holds a value, in a short scrolling panel: without the focus the
// wheel scrolls the panel and leaves the value; with the focus it changes the value.
TEST(WheelGuard, AControlChangesOnTheWheelOnlyWithTheFocusAndTheWheelScrollsThePanelElse) {
  install_wheel_guard(*qApp);
  struct Kind {
    const char* what;
    std::function<QWidget*()> make;
    std::function<QString(QWidget*)> value;
  };
  const auto combo = [](QComboBox* box) {
    // The first entry added becomes current, so one notch down has "Two" to move to.
    for (const char* entry : {"One", "Two", "Three"}) box->addItem(entry);
    return box;
  };
  const std::vector<Kind> kinds = {
      {"spin box",
       [] {
         auto* box = new QSpinBox;
         // Mid-range of the default 0 to 99, so a step in either direction would show.
         box->setValue(50);
         return box;
       },
       [](QWidget* w) { return QString::number(static_cast<QSpinBox*>(w)->value()); }},
      {"decimal box",
       [] {
         auto* box = new QDoubleSpinBox;
         box->setValue(50);
         return box;
       },
       [](QWidget* w) { return QString::number(static_cast<QDoubleSpinBox*>(w)->value()); }},
      {"combo box", [&] { return combo(new QComboBox); }, [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); }},
      {"font picker", [] { return new FontPicker; }, [](QWidget* w) { return static_cast<FontPicker*>(w)->currentText(); }},
      {"slider",
       [] {
         auto* slider = new QSlider(Qt::Horizontal);
         slider->setRange(0, 100);
         slider->setValue(50);
         return slider;
       },
       [](QWidget* w) { return QString::number(static_cast<QSlider*>(w)->value()); }},
  };
  for (const Kind& kind : kinds) {
    QScrollArea area;
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    auto* elsewhere = new QLineEdit;  // where the keyboard is
    layout->addWidget(elsewhere);
    QWidget* control = kind.make();
    layout->addWidget(control);
    // Makes the column far taller than the 200 pixel area, so that there is something to scroll.
    layout->addSpacing(2000);
    area.setWidget(column);
    area.resize(300, 200);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    elsewhere->setFocus();
    ASSERT_FALSE(control->hasFocus());
    // Qt::WheelFocus is several bits that include those of StrongFocus, so the masked value is
    // compared with the whole; a plain non-zero test would also reject StrongFocus.
    EXPECT_NE(control->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus) << kind.what << ": the wheel gives no focus";

    const QString before = kind.value(control);
    turn_wheel(control);
    EXPECT_EQ(kind.value(control), before) << kind.what;
    EXPECT_GT(area.verticalScrollBar()->value(), 0) << kind.what << ": the panel scrolled instead";

    area.activateWindow();
    control->setFocus();
    // Window activation can be asynchronous, so the focus is waited for before the wheel turns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return control->hasFocus(); })) << kind.what;
    turn_wheel(control);
    EXPECT_NE(kind.value(control), before) << kind.what << ": with the focus the wheel is for the control";
  }
}

// The editor's properties panel: scrolling over its font list and its number fields changes
// neither the layer nor the history.
TEST(WheelGuard, ScrollingThePropertiesPanelEditsNothing) {
  install_wheel_guard(*qApp);
  test::EditorHarness h;
  auto window = h.open(test::project_with({test::shape("a", "A")}));
  window->resize(1200, 600);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  ASSERT_TRUE(window->run_command(EditorCommand::AddText));
  // Taken after AddText, so the added text layer belongs to the baseline.
  const ProjectModel before = window->project();
  const size_t depth = window->history().undo_depth();
  auto* panel = window->controller<EditorPropertiesController>()->panel();
  for (const char* name : {"font_family", "font_size", "line_height", "x"}) {
    auto* control = panel->findChild<QWidget*>(name);
    ASSERT_NE(control, nullptr) << name;
    turn_wheel(control);
  }
  // Lets queued work run first, so a delayed edit would show in the comparison.
  QCoreApplication::processEvents();
  EXPECT_EQ(window->project(), before);
  EXPECT_EQ(window->history().undo_depth(), depth);
  // The panel's parent is the scroll area's viewport, and the viewport's parent the area itself.
  auto* scroll = qobject_cast<QScrollArea*>(panel->parentWidget()->parentWidget());
  ASSERT_NE(scroll, nullptr);
  // Shows that the wheel turns arrived; without this the test would also pass if they were lost.
  EXPECT_GT(scroll->verticalScrollBar()->value(), 0) << "the panel scrolled";
}

}  // namespace
}  // namespace maquetra
