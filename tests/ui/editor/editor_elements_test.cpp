// The Elements panel of the editor's rail: search, groups, and inserting shapes, icons and
// decorations by a click or by dropping them onto the page, each as one undo step.
#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

#include "editor_test_support.h"
#include "services/brand_profile_service.h"
#include "services/element_library.h"
#include "services/property_application.h"
#include "ui/panels/elements_panel.h"
#include "ui/widgets/canvas_view.h"

namespace maquetra {
namespace {

using test::EditorHarness;
using test::project_with;

const char* kHeartSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\" fill=\"none\" "
    "stroke=\"currentColor\" stroke-width=\"2\"><path d=\"M19.5 12.572l-7.5 7.428l-7.5 -7.428a5 5 0 1 1 7.5 "
    "-6.566a5 5 0 1 1 7.5 6.572\"/></svg>";

// The editor of a saved project, with a small icon set installed beside the program and a
// brand kit whose accent reads on white.
struct ElementsEditor {
  // `more_icons` plain icons follow the heart in the index (files not needed to list them).
  explicit ElementsEditor(int more_icons = 0) {
    const QString icons = icon_set_dir(h.container->paths.root_dir);
    QDir().mkpath(icons + "/outline");
    QByteArray index = "heart\tShapes\tlove,like\toutline\n";
    for (int i = 0; i < more_icons; ++i) index += "plain-" + QByteArray::number(i) + "\t\t\toutline\n";
    test::write_all(icons + "/index.tsv", index);
    test::write_all(icons + "/outline/heart.svg", kHeartSvg);
    BrandProfile kit;
    kit.primary_color = "#0F172A";
    kit.secondary_color = "#F97316";
    kit.accent_color = "#BE123C";
    h.container->brand_profile_service->save_profile(kit);
    QDir().mkpath(h.tmp.file("design"));
    window = h.open(project_with({}), h.tmp.file("design"));
    window->resize(1366, 768);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->findChild<QToolButton*>("railTab_Elements")->click();
    panel = window->controller<EditorInsertController>()->elements_panel();
  }

  QModelIndex index_of(const QString& id) const {
    const auto& shown = panel->model()->elements();
    for (size_t row = 0; row < shown.size(); ++row) {
      if (shown[row]->id == id) return panel->model()->index(static_cast<int>(row));
    }
    return {};
  }

  void click(const QString& id) {
    QTest::keyClicks(panel->search_field(), panel->library().find(id)->label);
    const QModelIndex index = index_of(id);
    ASSERT_TRUE(index.isValid()) << id.toStdString();
    QListView* grid = panel->grid();
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    panel->search_field()->clear();
  }

  // Drags the element over the canvas and drops it at a point of the page.
  void drop(const QString& id, QPointF page_point) {
    CanvasView& view = test::canvas_view(*window);
    const QPoint at = view.mapFromScene(page_point);
    QMimeData mime;
    mime.setData(kElementMimeType, id.toUtf8());
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view.viewport(), &enter);
    ASSERT_TRUE(enter.isAccepted()) << "the canvas takes elements";
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view.viewport(), &drop);
    ASSERT_TRUE(drop.isAccepted());
    QCoreApplication::processEvents();  // the insert follows the drop
  }

  const LayerModel& last_layer() const { return window->project().layers().back(); }

  EditorHarness h;
  std::unique_ptr<EditorWindow> window;
  ElementsPanel* panel = nullptr;
};

TEST(EditorElements, TheRailTabShowsThePanelWhichSearchesByGroup) {
  ElementsEditor e;
  auto* stack = e.window->findChild<QStackedWidget*>("leftPanels");
  EXPECT_EQ(stack->currentWidget(), e.panel);
  EXPECT_TRUE(e.panel->isVisible());
  const int everything = e.panel->model()->rowCount();
  EXPECT_EQ(everything, static_cast<int>(e.panel->library().elements().size()));
  QTest::keyClicks(e.panel->search_field(), "heart");
  EXPECT_EQ(e.panel->model()->rowCount(), 2) << "the shape and the icon";
  e.panel->group_tabs()->setCurrentIndex(2);
  EXPECT_EQ(e.panel->group_tabs()->tabText(2), "Icons");
  ASSERT_EQ(e.panel->model()->rowCount(), 1);
  EXPECT_EQ(e.panel->model()->elements()[0]->id, "icon:outline/heart");
  EXPECT_EQ(e.panel->status_label()->text(), "1 element");
  e.panel->search_field()->setText("nothing like this");
  EXPECT_EQ(e.panel->status_label()->text(), "Nothing matches \u201Cnothing like this\u201D.");
}

TEST(EditorElements, ThumbnailsAreDrawnOnlyForWhatIsShownAndKept) {
  ElementsEditor e(500);
  QTest::qWait(20);
  EXPECT_LT(ElementListModel::drawn_thumbnails(), e.panel->model()->rowCount()) << "not every element is drawn";
  // An icon half way down is far below the part of the grid in view: drawn when asked for, once.
  const QModelIndex last = e.panel->model()->index(e.panel->model()->rowCount() / 2);
  const int drawn = ElementListModel::drawn_thumbnails();
  EXPECT_FALSE(last.data(Qt::DecorationRole).value<QPixmap>().isNull());
  EXPECT_EQ(ElementListModel::drawn_thumbnails(), drawn + 1);
  last.data(Qt::DecorationRole);
  EXPECT_EQ(ElementListModel::drawn_thumbnails(), drawn + 1) << "a drawn picture is kept";
}

TEST(EditorElements, AClickInsertsAtTheVisibleCentreInTheBrandColourInOneStep) {
  ElementsEditor e;
  struct Case {
    QString id;
    QString name;
  };
  for (const Case& c : {Case{"shape:star5", "Star (5 points)"}, Case{"icon:outline/heart", "Heart"},
                        Case{"decoration:divider_wave", "Wave Divider"}}) {
    SCOPED_TRACE(c.id.toStdString());
    const size_t depth = e.window->history().undo_depth();
    const size_t layers = e.window->project().layers().size();
    e.click(c.id);
    ASSERT_EQ(e.window->project().layers().size(), layers + 1);
    EXPECT_EQ(e.window->history().undo_depth(), depth + 1) << "one undo step";
    const LayerModel& layer = e.last_layer();
    EXPECT_EQ(layer.name, c.name);
    if (layer.as<ShapeObjectModel>()) {
      EXPECT_EQ(object_kind_label(layer.object), c.name) << "named after its kind";
    }
    const BaseObjectModel& object = layer.base();
    // The middle of the page's part in view (the whole page here); later ones step aside.
    EXPECT_NEAR(object.x + object.width / 2, 540, 120);
    EXPECT_NEAR(object.y + object.height / 2, 540, 120);
    if (const auto* shape = layer.as<ShapeObjectModel>()) {
      EXPECT_EQ(shape->shape_type, ShapeType::Path);
      EXPECT_EQ(shape->fill, "#BE123C");
    }
    if (const auto* icon = layer.as<IconObjectModel>()) {
      EXPECT_EQ(icon->color.value_or(""), "#BE123C");
      ASSERT_TRUE(icon->asset_id.has_value());
      EXPECT_TRUE(QFileInfo::exists(e.h.tmp.file("design/assets/" + *icon->asset_id))) << "copied into the project";
      EXPECT_EQ(e.window->project().assets.back().stored_filename, *icon->asset_id);
    }
    EXPECT_TRUE(e.window->scene().get_item_by_layer_id(layer.id)->isSelected());
  }
  const auto* divider = e.last_layer().as<ShapeObjectModel>();
  EXPECT_EQ(divider->width, 400) << "a long outline gets room";
  EXPECT_EQ(divider->height, std::round(400 / 12.0));
  e.window->run_command(EditorCommand::Undo);
  EXPECT_EQ(e.window->project().layers().size(), 2u);
}

TEST(EditorElements, ADropPlacesTheElementUnderThePointerInOneStep) {
  ElementsEditor e;
  struct Case {
    QString id;
    QPointF at;
  };
  // Each drop lands a few units from the one before, close enough for a drag to snap.
  for (const Case& c : {Case{"shape:frame_circle", {300, 700}}, Case{"icon:outline/heart", {306, 706}},
                        Case{"decoration:sparkle", {294, 694}}, Case{"arrow", {306, 694}}}) {
    SCOPED_TRACE(c.id.toStdString());
    const size_t depth = e.window->history().undo_depth();
    e.drop(c.id, c.at);
    EXPECT_EQ(e.window->history().undo_depth(), depth + 1);
    const BaseObjectModel& object = e.last_layer().base();
    // The view maps whole pixels: the centre lands within a pixel's worth of page units.
    EXPECT_NEAR(object.x + object.width / 2, c.at.x(), 3);
    EXPECT_NEAR(object.y + object.height / 2, c.at.y(), 3);
    EXPECT_TRUE(e.window->scene().snap_guides().empty()) << "no guides are left on the page";
  }
  EXPECT_EQ(e.last_layer().as<ShapeObjectModel>()->stroke, "#BE123C") << "a line takes the colour as its stroke";
  e.window->run_command(EditorCommand::Undo);
  EXPECT_EQ(e.window->project().layers().size(), 3u);

  // Anything else dragged over the canvas is left to the view.
  CanvasView& view = test::canvas_view(*e.window);
  QMimeData text;
  text.setText("hello");
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, {});
  QCoreApplication::sendEvent(view.viewport(), &enter);
  EXPECT_EQ(e.window->project().layers().size(), 3u);
}

TEST(EditorElements, WithoutTheIconSetThePanelSaysSoAndOffersShapes) {
  EditorHarness h;
  auto window = h.open(project_with({}));
  ElementsPanel* panel = window->controller<EditorInsertController>()->elements_panel();
  EXPECT_FALSE(panel->library().icons_installed());
  EXPECT_GT(panel->model()->rowCount(), 40);
  EXPECT_TRUE(panel->status_label()->text().contains("The icon set is not installed")) << panel->status_label()->text().toStdString();
  panel->set_group(ElementGroup::Shapes);
  EXPECT_FALSE(panel->status_label()->text().contains("not installed"));
}

}  // namespace
}  // namespace maquetra
