#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QImage>
#include <QListWidget>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "editor_test_support.h"
#include "ui/panels/context_bar.h"
#include "ui/widgets/layer_row_delegate.h"
#include "ui/widgets/page_strip.h"

namespace maquetra {
namespace {

using test::EditorHarness;
using test::layer_names;
using test::project_with;
using test::select_on_canvas;
using test::shape;

// Clicks a layer row's toggle and lets the command that follows run.
void click_toggle(QListWidget& list, const QString& layer_id, LayerRowDelegate::Toggle toggle) {
  for (int row = 0; row < list.count(); ++row) {
    if (list.item(row)->data(LayerRowDelegate::LayerIdRole).toString() == layer_id) {
      const QPoint point = LayerRowDelegate::toggle_rect(list.visualItemRect(list.item(row)), toggle).center();
      QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, point);
      QCoreApplication::processEvents();
      return;
    }
  }
  ADD_FAILURE() << "no row for " << layer_id.toStdString();
}

// A row's eye and lock run "Toggle Visible" and "Toggle Lock" on that row's layer, one undo
// step each, also when another layer is selected on the canvas and the row's layer is
// hidden (which the canvas cannot select).
TEST(EditorArrangement, LayerRowTogglesRunTheirCommandsOnTheirRow) {
  EditorHarness h;
  auto window = h.open(project_with({shape("a", "A"), shape("b", "B", 200, 0)}));
  window->resize(1366, 768);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QListWidget& list = *test::layers_list(*window);
  EXPECT_EQ(list.item(0)->data(LayerRowDelegate::NameRole).toString(), "B") << "top of the stack first";
  EXPECT_FALSE(list.item(0)->data(LayerRowDelegate::ThumbnailRole).value<QIcon>().isNull());
  select_on_canvas(*window, {"b"});

  const size_t depth = window->history().undo_depth();
  click_toggle(list, "a", LayerRowDelegate::Toggle::Visible);
  EXPECT_FALSE(window->project().layers()[0].visible);
  EXPECT_TRUE(window->project().layers()[1].visible) << "the selected layer is left alone";
  EXPECT_EQ(window->history().undo_depth(), depth + 1);

  select_on_canvas(*window, {"b"});
  click_toggle(list, "a", LayerRowDelegate::Toggle::Visible);
  EXPECT_TRUE(window->project().layers()[0].visible) << "a hidden layer is shown again from its row";
  click_toggle(list, "b", LayerRowDelegate::Toggle::Lock);
  EXPECT_TRUE(window->project().layers()[1].locked);
  EXPECT_EQ(window->history().undo_depth(), depth + 3);
  window->run_command(EditorCommand::Undo);
  EXPECT_FALSE(window->project().layers()[1].locked);
  EXPECT_TRUE(window->project().layers()[0].visible);
}

ProjectModel three_pages() {
  ProjectModel project = project_with({shape("a", "A")});
  project.pages[0].name = "One";
  project.add_page("Two");
  project.add_page("Three");
  project.set_active_page(0);
  return project;
}

QStringList page_names(const ProjectModel& project) {
  QStringList names;
  for (const PageModel& page : project.pages) names << page.name;
  return names;
}

// Dragging a page in the strip moves it there in one undo step.
TEST(EditorArrangement, DraggingAPageReordersThePagesInOneStep) {
  EditorHarness h;
  auto window = h.open(three_pages());
  QListWidget* strip = test::page_strip(*window).list();
  const size_t depth = window->history().undo_depth();
  // What a drop in the list does to its model: the first page put after the third.
  ASSERT_TRUE(strip->model()->moveRow(QModelIndex(), 0, QModelIndex(), 3));
  EXPECT_EQ(page_names(window->project()), (QStringList{"Two", "Three", "One"}));
  EXPECT_EQ(test::entries(strip), (QStringList{"Two", "Three", "One"}));
  EXPECT_EQ(window->history().undo_depth(), depth + 1);
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(page_names(window->project()), (QStringList{"One", "Two", "Three"}));

  ASSERT_TRUE(test::page_strip(*window).list()->model()->moveRow(QModelIndex(), 2, QModelIndex(), 0));
  EXPECT_EQ(page_names(window->project()), (QStringList{"Three", "One", "Two"}));
}

// The strip shows each page's picture, drawn again after an edit of that page only.
TEST(EditorArrangement, PagePicturesFollowEditsAndAreKeptOtherwise) {
  EditorHarness h;
  ProjectModel project = three_pages();
  project.pages[0].canvas.background.value = "#FFFFFF";
  auto window = h.open(std::move(project));
  QListWidget* strip = test::page_strip(*window).list();
  const auto picture = [&](int row) { return strip->item(row)->icon().pixmap(QSize(120, 72)).toImage(); };
  ASSERT_FALSE(strip->item(0)->icon().isNull());
  const QImage first = picture(0);
  const QImage second = picture(1);
  const qint64 second_key = strip->item(1)->icon().cacheKey();

  window->project().canvas().background.value = "#D62828";
  window->context().refresh(EditorRefresh::All);
  const QImage red = picture(0);
  EXPECT_NE(red, first) << "the edited page is drawn again";
  EXPECT_EQ(red.pixelColor(red.width() / 2, 2), QColor("#D62828"));
  EXPECT_EQ(picture(1), second);
  EXPECT_EQ(strip->item(1)->icon().cacheKey(), second_key) << "an unchanged page is not drawn again";
}

// The bar above the canvas edits through the properties path: a text's size and weight,
// each one undo step, and it shows the commands that apply to the selection.
TEST(EditorArrangement, TheContextBarEditsTheSelection) {
  EditorHarness h;
  TextObjectModel object;
  object.id = "obj-t";
  object.font_size = 36;
  auto window = h.open(project_with({LayerModel{"t", "Title", {}, true, false, {}, object}, shape("a", "A")}));
  window->show();
  auto* bar = window->findChild<ContextBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->kind(), ContextBar::Kind::None);
  select_on_canvas(*window, {"t"});
  EXPECT_EQ(bar->kind(), ContextBar::Kind::Text);
  auto* size = bar->findChild<QSpinBox*>("context_font_size");
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->value(), 36);
  const size_t depth = window->history().undo_depth();
  size->setValue(48);
  bar->findChild<QToolButton*>("context_bold")->click();
  const TextObjectModel* text = window->project().layers()[0].as<TextObjectModel>();
  EXPECT_EQ(text->font_size, 48);
  EXPECT_TRUE(text->bold);
  EXPECT_EQ(window->history().undo_depth(), depth + 2);
  window->run_command(EditorCommand::Undo);
  EXPECT_FALSE(window->project().layers()[0].as<TextObjectModel>()->bold);
  EXPECT_EQ(window->project().layers()[0].as<TextObjectModel>()->font_size, 48);

  select_on_canvas(*window, {"a"});
  EXPECT_EQ(bar->kind(), ContextBar::Kind::Shape);
  bar->findChild<QSpinBox*>("context_corner_radius")->setValue(24);
  EXPECT_EQ(window->project().layers()[1].as<ShapeObjectModel>()->corner_radius, 24);
  // A line has nothing to fill and no corners to round.
  ASSERT_TRUE(window->run_command(EditorCommand::AddLine));
  EXPECT_EQ(bar->kind(), ContextBar::Kind::Shape);
  int shown_fills = 0;
  for (const QLineEdit* fill : bar->findChildren<QLineEdit*>("context_fill")) {
    if (!fill->isVisibleTo(bar)) continue;
    ++shown_fills;
    EXPECT_FALSE(fill->isEnabled());
  }
  EXPECT_EQ(shown_fills, 1);
  EXPECT_FALSE(bar->findChild<QSpinBox*>("context_corner_radius")->isEnabled());
  EXPECT_TRUE(bar->findChild<QSpinBox*>("context_stroke_width")->isEnabled());
  ASSERT_TRUE(window->run_command(EditorCommand::Undo));
  select_on_canvas(*window, {"t", "a"});
  EXPECT_EQ(bar->kind(), ContextBar::Kind::Several);
  test::click_control(*bar, "Group");
  EXPECT_EQ(window->project().groups().size(), 1u);
}

}  // namespace
}  // namespace maquetra
