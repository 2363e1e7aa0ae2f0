/*
 * Checks that the canvas scene and the project model stay in step. A scene is built from a project
 * the caller owns and turns the layers of one page into graphics items, found again by layer id.
 * Changes made in the model reach the items when a test calls apply_layer_to_item,
 * _rebuild_from_project or refresh_page_background; changes made to the items reach the model when
 * it calls sync_back_to_project. The add and delete operations change both at once. The tests
 * therefore change one side, make the matching call and read the other side, and some render to an
 * image to see what is really painted.
 */
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QPainter>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>

#include "document/errors.h"
#include "document/rich_text.h"
#include "editor/design_scene.h"
#include "document/wrapped_text_layout.h"
#include "editor/selection_handles.h"
#include "editor/icon_graphics_item.h"
#include "editor/image_graphics_item.h"
#include "editor/paint_effects.h"
#include "editor/shape_items.h"
#include "editor/text_graphics_item.h"
#include "editor_test_support.h"
#include "test_support.h"

namespace maquetra {
namespace {

using test::shape_layer;

TEST(DesignScene, LaysThePageOutOnTheWorkspace) {
  ProjectModel project = test::make_project(1200, 630);
  project.canvas().background.value = QStringLiteral("#FFEEDD");
  DesignScene scene(project);
  // The workspace is the page grown by 400 on every side: it starts at -400, and its size is 1200
  // + 800 = 2000 by 630 + 800 = 1430.
  EXPECT_EQ(scene.sceneRect(), QRectF(-400, -400, 2000, 1430));
  EXPECT_EQ(scene.backgroundBrush(), QBrush(QColor("#E9ECF1")));
  QGraphicsRectItem* page = scene.page_item();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->rect(), QRectF(0, 0, 1200, 630));
  EXPECT_EQ(page->pos(), QPointF(0, 0));
  EXPECT_EQ(page->pen().color(), QColor("#C9CED6"));
  EXPECT_EQ(page->brush(), QBrush(QColor("#FFEEDD")));
  // Layers take their z value from z_order, which the write-back numbers from 0, so a value this
  // far below zero keeps the page beneath them.
  EXPECT_EQ(page->zValue(), -1000);
  // An empty layer id is how the page and the selection's frame are told apart from the items that
  // stand for layers.
  EXPECT_TRUE(layer_id_of(page).isEmpty());
  EXPECT_EQ(scene.items().size(), 2);  // the page and the selection's frame
  EXPECT_TRUE(layer_id_of(scene.selection_handles()).isEmpty());
}

TEST(DesignScene, BuildsOneItemPerLayerOfTheActivePage) {
  test::TempDir dir;
  test::write_band_picture(dir.file("photo.png"), 40, 20, {Qt::red});
  test::write_svg_rect(dir.file("logo.svg"), 10, 10);
  ProjectModel project = test::make_project(
      800, 800,
      {test::text_layer("t", "Hi"), shape_layer("r", 1, 2, 30, 40), shape_layer("e", 5, 6, 70, 80, "ellipse"),
       test::image_layer("i", "photo.png", 10, 10, 40, 20), test::icon_layer("c", "logo.svg", 0, 0, 20, 20)});
  project.add_page(QStringLiteral("Other"));  // another page's layers are not shown
  // The added page is the active one at this point, so layers() is its list; going back to page 0
  // afterwards leaves this layer on a page the scene does not build.
  project.layers().push_back(shape_layer("other", 0, 0, 10, 10));
  project.set_active_page(0);
  DesignScene scene(project, dir.path());  // a project folder without an assets folder
  EXPECT_EQ(scene.asset_dir, dir.file("assets"));
  // The picture lies in the folder itself, while a scene given a project folder looks in its
  // assets subfolder, so the lookup finds no file and the layer gets no item.
  EXPECT_EQ(scene.get_item_by_layer_id("i"), nullptr);

  // The third argument names the asset folder directly, with no assets subfolder appended, so the
  // same two files are now found.
  DesignScene with_assets(project, QString(), dir.path());
  // qgraphicsitem_cast gives null for an item of another type as well as for a null item, so each
  // of these lines checks both that the item exists and that its class fits the layer's kind.
  EXPECT_NE(qgraphicsitem_cast<TextGraphicsItem*>(with_assets.get_item_by_layer_id("t")), nullptr);
  EXPECT_NE(qgraphicsitem_cast<RectGraphicsItem*>(with_assets.get_item_by_layer_id("r")), nullptr);
  EXPECT_NE(qgraphicsitem_cast<EllipseGraphicsItem*>(with_assets.get_item_by_layer_id("e")), nullptr);
  EXPECT_NE(qgraphicsitem_cast<ImageGraphicsItem*>(with_assets.get_item_by_layer_id("i")), nullptr);
  auto* icon = qgraphicsitem_cast<IconGraphicsItem*>(with_assets.get_item_by_layer_id("c"));
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->isValid());
  EXPECT_EQ(with_assets.get_item_by_layer_id("other"), nullptr);
  EXPECT_EQ(with_assets.get_item_by_layer_id("r")->pos(), QPointF(1, 2));
  // The ellipse is third in the list, at index 2, and that is its stacking value.
  EXPECT_EQ(with_assets.get_item_by_layer_id("e")->zValue(), 2);
}

TEST(DesignScene, WriteBackSetsListOrderAsStackingAndARebuildDrawsItSo) {
  std::vector<LayerModel> layers = {shape_layer("a", 0, 0, 100, 100), shape_layer("b", 0, 0, 100, 100),
                                    shape_layer("c", 0, 0, 100, 100)};
  ProjectModel project = test::make_project(400, 400, layers);
  // List order and z_order now disagree: the list says a, b, c from bottom to top, while the value
  // 9 puts a above the others.
  project.layers()[0].base().z_order = 9;  // stale values from an earlier reorder
  project.layers()[2].base().z_order = 0;
  DesignScene scene(project);
  // items() at a point lists the topmost item first, so front() is the layer a click at that point
  // would meet.
  EXPECT_EQ(scene.items(QPointF(50, 50)).front(), scene.get_item_by_layer_id("a"));
  scene.sync_back_to_project();
  // The write-back numbers the layers by their place in the list and ignores the old values: 9
  // becomes 0 for a, and 0 becomes 2 for c. After the rebuild c is therefore on top.
  EXPECT_EQ(project.layers()[0].base().z_order, 0);
  EXPECT_EQ(project.layers()[1].base().z_order, 1);
  EXPECT_EQ(project.layers()[2].base().z_order, 2);
  scene._rebuild_from_project();
  EXPECT_EQ(scene.items(QPointF(50, 50)).front(), scene.get_item_by_layer_id("c"));
}

TEST(DesignScene, ALayerWithoutItsPictureHasNoItemAndKeepsItsRecord) {
  LayerModel missing = test::image_layer("i", "gone.png", 10, 20, 300, 200);
  missing.base().z_order = 7;
  ProjectModel project = test::make_project(400, 400, {shape_layer("r", 0, 0, 10, 10), missing});
  // Set once more on the project's own copy, so that the value is stale whatever make_project did
  // with the z_order it was given.
  project.layers()[1].base().z_order = 7;
  const LayerModel before = project.layers()[1];
  test::TempDir dir;
  DesignScene scene(project, QString(), dir.path());
  EXPECT_EQ(scene.get_item_by_layer_id("i"), nullptr);
  scene.sync_back_to_project();
  LayerModel expected = before;
  // A layer with no item has no geometry to read back, so its record stays as it was apart from
  // the stacking, which still follows the list: index 1 replaces 7. Comparing the whole layer
  // catches a change to any other field.
  expected.base().z_order = 1;
  EXPECT_EQ(project.layers()[1], expected);
}

TEST(DesignScene, AssetIdsResolveOnlyAsPlainFileNamesInTheAssetFolder) {
  test::TempDir dir;
  QDir(dir.path()).mkpath("assets/sub");
  // This picture lies beside the asset folder and the next one in a subfolder of it. Both files
  // exist, so an empty path for them below shows that the id was refused, not that the file was
  // absent.
  test::write_band_picture(dir.file("secret.png"), 10, 10, {Qt::red});
  test::write_band_picture(dir.file("assets/sub/x.png"), 10, 10, {Qt::red});
  test::write_band_picture(dir.file("assets/ok.png"), 10, 10, {Qt::red});
  ProjectModel project = test::make_project(400, 400);
  DesignScene scene(project, dir.path());
  EXPECT_EQ(scene.asset_path(QStringLiteral("ok.png")), dir.file("assets/ok.png"));
  // The ids cover a step up, a subfolder with either kind of slash, the two dot names, a blank id
  // and an absolute path.
  const QStringList unsafe = {"../secret.png",       "sub/x.png", "sub\\x.png", ".", "..", "",
                              dir.file("secret.png")};
  for (const QString& id : unsafe) {
    EXPECT_TRUE(scene.asset_path(id).isEmpty()) << id.toStdString();
    project.set_layers({test::image_layer("i", id, 0, 0, 10, 10), test::icon_layer("c", id, 0, 0, 10, 10)});
    scene._rebuild_from_project();
    // The two kinds of layer differ when the id gives no path: a picture gets no item, while an
    // icon keeps its item with an empty source path.
    EXPECT_EQ(scene.get_item_by_layer_id("i"), nullptr) << id.toStdString();
    auto* icon = qgraphicsitem_cast<IconGraphicsItem*>(scene.get_item_by_layer_id("c"));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->sourcePath().isEmpty());
  }
  // An object that has no asset id at all is treated like an id that does not resolve.
  EXPECT_TRUE(scene.asset_path(std::nullopt).isEmpty());
}

TEST(DesignScene, LayerAndObjectFlagsCombine) {
  LayerModel hidden = shape_layer("hidden", 0, 0, 10, 10);
  // Visibility needs both levels to agree, so hiding the layer is enough; for the lock, the
  // object's own flag is enough without the layer's.
  hidden.visible = false;  // the object itself is visible
  LayerModel locked = shape_layer("locked", 0, 0, 10, 10);
  locked.base().locked = true;  // locked at object level only
  ProjectModel project = test::make_project(400, 400, {hidden, locked, shape_layer("free", 0, 0, 10, 10)});
  DesignScene scene(project);
  EXPECT_FALSE(scene.get_item_by_layer_id("hidden")->isVisible());
  QGraphicsItem* l = scene.get_item_by_layer_id("locked");
  EXPECT_FALSE(l->flags() & QGraphicsItem::ItemIsMovable);
  EXPECT_FALSE(l->isEnabled());
  // Qt refuses to select a disabled item, so the call has no effect here, and the lock holds
  // against selection by code as well as by mouse.
  l->setSelected(true);
  EXPECT_FALSE(l->isSelected());  // a locked item cannot be selected either
  QGraphicsItem* f = scene.get_item_by_layer_id("free");
  EXPECT_TRUE(f->isVisible() && f->isEnabled() && (f->flags() & QGraphicsItem::ItemIsMovable));
}

TEST(DesignScene, ApplyingALayerPushesEveryFieldWithItsFallbacks) {
  LayerModel layer = test::text_layer("t", "Hello");
  auto& text = *layer.as<TextObjectModel>();
  // The fields set to empty, zero or unreadable values each have a fallback, checked below: Arial,
  // 32 points, a line height of 115 and the colour #111111. A width of 0 means no wrapping, which
  // Qt expresses as a text width of -1.
  text.font_family.clear();
  text.font_size = 0;
  text.line_height = 0;
  text.color = QStringLiteral("not a colour");
  text.bold = true;
  text.width = 0;
  text.text_padding = 6;
  ProjectModel project = test::make_project(400, 400, {layer});
  DesignScene scene(project);
  auto* item = qgraphicsitem_cast<TextGraphicsItem*>(scene.get_item_by_layer_id("t"));
  EXPECT_EQ(item->font().family(), "Arial");
  EXPECT_EQ(item->font().pointSize(), 32);
  EXPECT_TRUE(item->font().bold());
  EXPECT_EQ(item->document()->firstBlock().blockFormat().lineHeight(), 115);
  EXPECT_EQ(item->defaultTextColor(), QColor("#111111"));
  EXPECT_EQ(item->textWidth(), -1);  // natural width

  // Write-back: the natural width and the laid-out height, padding included.
  scene.sync_back_to_project();
  const auto& back = *project.layers()[0].as<TextObjectModel>();
  // The model held a width of 0, and the write-back replaces it with the measured one. From then
  // on the layer has a definite width in the model.
  EXPECT_EQ(back.width, item->boundingRect().width());
  EXPECT_EQ(back.height, item->boundingRect().height());
  // The padding of 6 above and below makes 12, and one line of 32 point text must come on top of
  // it.
  EXPECT_GT(back.height, 12 + 32);

  LayerModel shape = shape_layer("s", 5, 5, 200, 100);
  auto& s = *shape.as<ShapeObjectModel>();
  s.gradient = GradientModel{};
  s.stroke_style = "dash";
  s.stroke_width = 3;
  s.corner_radius = 12;
  project.set_layers({shape});
  // set_layers changes the model alone; the scene still holds the text item until it is rebuilt.
  scene._rebuild_from_project();
  auto* rect = qgraphicsitem_cast<RectGraphicsItem*>(scene.get_item_by_layer_id("s"));
  EXPECT_EQ(rect->rect(), QRectF(0, 0, 200, 100));
  // The brush depends on the size of the box as well as on the layer, because a gradient has to
  // span it, so the expected value is made for 200 by 100.
  EXPECT_EQ(rect->brush(), fill_brush(s, 200, 100));
  EXPECT_EQ(rect->pen(), stroke_pen(s));
  EXPECT_EQ(rect->cornerRadius(), 12);
}

// Re-applying a text layer lays its text out once, and to the size a fresh build gives it.
TEST(DesignScene, ReapplyingATextLayerLaysItOutOnceAtItsNewSize) {
  LayerModel layer = test::text_layer("t", "Spring menu");
  ProjectModel project = test::make_project(400, 400, {layer});
  DesignScene scene(project);
  auto* item = qgraphicsitem_cast<TextGraphicsItem*>(scene.get_item_by_layer_id("t"));

  auto& text = *layer.as<TextObjectModel>();
  text.text = QStringLiteral("Spring menu\nthree courses, every evening");
  text.font_size = 18;
  text.width = 150;
  text.text_padding = 8;
  text.line_height = 140;
  text.paragraph_spacing = 6;
  text.letter_spacing = 5;
  text.text_align = QStringLiteral("center");
  // The spy is attached after the scene is built, so the first layout is not counted. Size, width,
  // padding, spacing and alignment each affect the layout, and a relayout for each of them would
  // push the count above one.
  QSignalSpy layouts(item->document()->documentLayout(), &QAbstractTextDocumentLayout::update);
  scene.apply_layer_to_item(layer);
  EXPECT_EQ(layouts.count(), 1);

  ProjectModel fresh_project = test::make_project(400, 400, {layer});
  // A second scene built from the same layer supplies the expected size, so no font metrics need
  // to be written into the test.
  DesignScene fresh(fresh_project);
  const QGraphicsItem* built = fresh.get_item_by_layer_id("t");
  EXPECT_EQ(item->boundingRect(), built->boundingRect());
  EXPECT_EQ(item->textWidth(), 150);
  // Two lines of 18 points and the padding of 8 above and below give 52; a text left on one line
  // would stay under that.
  EXPECT_GT(item->boundingRect().height(), 2 * 18 + 16);  // wrapped onto several lines
}

// A family the machine lacks is drawn in its fallback but stays the layer's family.
TEST(DesignScene, TextInAMissingFamilyDrawsInTheFallbackAndKeepsItsFamily) {
  LayerModel layer = test::text_layer("t", "Grand Opening");
  auto& text = *layer.as<TextObjectModel>();
  text.font_family = "Nope Sans Display";
  // The first run names no family and so takes the layer's, while the second asks for one of its
  // own; the two must fall back separately.
  text.runs = {TextRunModel{"Grand ", {}, {}, {}, {}, {}, {}},
               TextRunModel{"Opening", {}, {}, {}, {}, {}, QString("Gone Serif")}};
  ProjectModel project = test::make_project(400, 400, {layer});
  DesignScene scene(project);
  auto* item = qgraphicsitem_cast<TextGraphicsItem*>(scene.get_item_by_layer_id("t"));
  ASSERT_NE(item, nullptr);
  QStringList drawn;
  for (QTextBlock::iterator it = item->document()->firstBlock().begin(); !it.atEnd(); ++it) {
    // QFont keeps the family that was asked for, while QFontInfo reports the one actually used, so
    // the drawn family has to be read through QFontInfo. The expected names need the Liberation
    // fonts on the machine that runs the test.
    drawn << QFontInfo(it.fragment().charFormat().font()).family();
  }
  EXPECT_EQ(drawn, (QStringList{"Liberation Sans", "Liberation Serif"}));  // a serif by its name
  EXPECT_EQ(QFontInfo(item->font()).family(), "Liberation Sans");

  scene.sync_back_to_project();
  const auto& back = *project.layers()[0].as<TextObjectModel>();
  // Writing back the family that was drawn would replace the user's choice for good, even on a
  // machine that has the font.
  EXPECT_EQ(back.font_family, "Nope Sans Display");
  ASSERT_EQ(back.runs.size(), 2u);
  EXPECT_EQ(back.runs[1].font_family.value_or(""), "Gone Serif");
}

TEST(DesignScene, ParagraphFormatsWrapAreasAndRunExtrasLiveThroughTheItem) {
  LayerModel layer = test::text_layer("t", "Heading\nBody text that runs on");
  auto& text = *layer.as<TextObjectModel>();
  text.width = 300;
  TextRunModel heading{"Heading"};
  heading.underline = true;
  heading.underline_style = QString(UnderlineStyle::Double);
  heading.caps = QString(Caps::All);
  // The runs joined together give the layer's text exactly, with the line break belonging to the
  // second run. The break also makes two paragraphs, which the two paragraph records below match
  // in order.
  text.runs = {heading, TextRunModel{"\nBody text that runs on"}};
  ParagraphModel centred;
  centred.align = QString(TextAlign::Center);
  ParagraphModel indented;
  indented.indent_left = 30;
  indented.space_before = 12;
  text.paragraphs = {centred, indented};
  text.wrap_around = {{0, 60, 100, 40}};
  const TextObjectModel before = text;
  ProjectModel project = test::make_project(400, 400, {layer});
  DesignScene scene(project);
  auto* item = qgraphicsitem_cast<TextGraphicsItem*>(scene.get_item_by_layer_id("t"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->document()->firstBlock().blockFormat().alignment(), Qt::AlignHCenter);
  EXPECT_EQ(item->document()->lastBlock().blockFormat().leftMargin(), 30);
  // Wrap areas need a layout of the scene's own in place of Qt's standard one, so the class of the
  // document's layout shows that the areas took effect.
  EXPECT_NE(qobject_cast<WrappedTextLayout*>(item->document()->documentLayout()), nullptr);
  scene.sync_back_to_project();
  const auto& back = *project.layers()[0].as<TextObjectModel>();
  // These values have to survive the trip through the item unchanged, since the write-back runs
  // without any edit and would otherwise wear away formatting.
  EXPECT_EQ(back.runs, before.runs);
  EXPECT_EQ(back.paragraphs, before.paragraphs);
  EXPECT_EQ(back.wrap_around, before.wrap_around);

  // A new paragraph typed at the end takes the formatting of the one it breaks.
  QTextCursor cursor(item->document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText("\nMore");
  scene.sync_back_to_project();
  const auto& typed = *project.layers()[0].as<TextObjectModel>();
  // The text now has three paragraphs while the model had records for two, so the write-back has
  // to add one; it copies the indent of 30 from the body paragraph.
  ASSERT_EQ(typed.paragraphs.size(), 3u);
  EXPECT_EQ(typed.paragraphs[2].indent_left, 30);
}

TEST(DesignScene, AddOperationsAppendOnTopWithTheirDefaults) {
  test::TempDir dir;
  test::write_svg_rect(dir.file("logo.svg"), 10, 10);
  test::write_band_picture(dir.file("photo.png"), 40, 20, {Qt::red});
  ProjectModel project = test::make_project(
      1080, 1080, {shape_layer("a", 0, 0, 1, 1), shape_layer("b", 0, 0, 1, 1), shape_layer("c", 0, 0, 1, 1)});
  DesignScene scene(project, QString(), dir.path());

  const LayerModel text = scene.add_text();
  const auto& t = *text.as<TextObjectModel>();
  EXPECT_EQ(text.name, "Text");
  EXPECT_EQ(t.name, "Headline");
  // Layers 0 to 2 exist already, so the first addition gets 3. The card, rectangle, ellipse, icon
  // and picture follow with 4 to 8, which makes nine layers in the end.
  EXPECT_EQ(t.z_order, 3);
  EXPECT_EQ(t.text, "Add your message");
  EXPECT_TRUE(t.bold);
  EXPECT_EQ(t.font_size, 40);
  EXPECT_EQ(t.font_family, "Helvetica");
  EXPECT_EQ(t.line_height, 105);
  EXPECT_EQ(t.text_padding, 8);
  EXPECT_EQ(std::make_tuple(t.x, t.y, t.width, t.height), std::make_tuple(80.0, 80.0, 320.0, 76.0));
  // The returned layer is equal to the one stored last in the project, so the add operation has
  // updated the model without a write-back.
  EXPECT_EQ(project.layers().back(), text);
  // A layer and the object inside it have separate ids; the scene looks items up by the layer's.
  EXPECT_NE(text.id, t.id);
  EXPECT_EQ(scene.get_item_by_layer_id(text.id)->pos(), QPointF(80, 80));

  const LayerModel card = scene.add_rounded_card();
  const auto& c = *card.as<ShapeObjectModel>();
  EXPECT_EQ(c.z_order, 4);
  EXPECT_EQ(c.corner_radius, 24);
  EXPECT_EQ(c.stroke_style, "none");
  ASSERT_TRUE(c.gradient);
  EXPECT_EQ(c.gradient->angle, 90);
  EXPECT_EQ(c.gradient->stops, (std::vector<GradientStopModel>{{0.0, "#2D7FF9"}, {1.0, "#12233B"}}));
  ASSERT_TRUE(c.shadow);
  EXPECT_EQ(std::make_tuple(c.shadow->blur, c.shadow->offset_x, c.shadow->offset_y, c.shadow->opacity),
            std::make_tuple(28, 0, 10, 30));
  // The shadow is drawn through a graphics effect on the item, so a missing effect would mean a
  // missing shadow even though the model holds one.
  EXPECT_NE(scene.get_item_by_layer_id(card.id)->graphicsEffect(), nullptr);

  const LayerModel rect = scene.add_rect();
  EXPECT_EQ(rect.as<ShapeObjectModel>()->fill, "#DDDDDD");
  EXPECT_EQ(rect.base().width, 220);
  const LayerModel ellipse = scene.add_ellipse();
  EXPECT_EQ(ellipse.as<ShapeObjectModel>()->shape_type, "ellipse");
  EXPECT_EQ(ellipse.as<ShapeObjectModel>()->fill, "#D9E8FF");
  EXPECT_NE(qgraphicsitem_cast<EllipseGraphicsItem*>(scene.get_item_by_layer_id(ellipse.id)), nullptr);
  const LayerModel icon = scene.add_icon_asset("logo.svg");
  EXPECT_EQ(icon.as<IconObjectModel>()->asset_id, "logo.svg");
  EXPECT_EQ(icon.base().x, 160);
  const LayerModel image = scene.add_image_asset("photo.png");
  EXPECT_EQ(image.as<ImageObjectModel>()->asset_id, "photo.png");
  EXPECT_EQ(image.base().z_order, 8);
  EXPECT_NE(scene.get_item_by_layer_id(image.id), nullptr);
  EXPECT_EQ(project.layers().size(), 9u);
}

TEST(DesignScene, DragsReachTheLayerOnlyOnWriteBack) {
  ProjectModel project = test::make_project(1080, 1080, {shape_layer("r", 200, 300, 100, 100)});
  DesignScene scene(project);
  test::ViewHarness view(scene);
  // The drag starts inside the square and moves by 40 and 30, which takes the item from (200, 300)
  // to (240, 330). The model keeps x = 200 until the write-back.
  view.drag({250, 350}, {290, 380});
  EXPECT_EQ(scene.get_item_by_layer_id("r")->pos(), QPointF(240, 330));
  EXPECT_EQ(project.layers()[0].base().x, 200);
  scene.sync_back_to_project();
  EXPECT_EQ(project.layers()[0].base().x, 240);
  EXPECT_EQ(project.layers()[0].base().y, 330);
}

TEST(DesignScene, AFitPictureWritesBackThePicturesShape) {
  test::TempDir dir;
  test::write_band_picture(dir.file("wide.png"), 200, 100, {Qt::red});
  ProjectModel project = test::make_project(1080, 1080, {test::image_layer("i", "wide.png", 0, 0, 320, 320)});
  DesignScene scene(project, QString(), dir.path());
  scene.sync_back_to_project();
  // The 200 by 100 picture fits the 320 square at a scale of 320 / 200 = 1.6, so it covers 320 by
  // 160, and the height written back is the picture's and not the box's.
  EXPECT_EQ(project.layers()[0].base().width, 320);
  EXPECT_EQ(project.layers()[0].base().height, 160);

  // A picture that no longer decodes keeps the box instead of collapsing it.
  test::write_all(dir.file("wide.png"), "damaged");
  // The write-back above left the height at 160, so the square box is restored first; otherwise a
  // kept box and a fitted one would look the same.
  project.layers()[0].base().height = 320;
  scene._rebuild_from_project();
  scene.sync_back_to_project();
  EXPECT_EQ(project.layers()[0].base().width, 320);
  EXPECT_EQ(project.layers()[0].base().height, 320);
}

TEST(DesignScene, DeletingAGroupMemberDissolvesTheGroup) {
  ProjectModel project = test::make_project(
      400, 400,
      {shape_layer("a", 0, 0, 10, 10), shape_layer("b", 0, 0, 10, 10), shape_layer("c", 0, 0, 10, 10)});
  const auto group = project.group_layers({"a", "b"});
  ASSERT_TRUE(group);
  DesignScene scene(project);
  // With nothing selected the call reports false and leaves the project as it was.
  EXPECT_FALSE(scene.delete_selected());
  EXPECT_EQ(project.layers().size(), 3u);

  // Selecting an item from code does not bring in the rest of its group, so only a is deleted.
  // That leaves b as the single member, and a group of one is dissolved: b loses its group id and
  // the group's record goes.
  scene.get_item_by_layer_id("a")->setSelected(true);
  EXPECT_TRUE(scene.delete_selected());
  ASSERT_EQ(project.layers().size(), 2u);
  EXPECT_EQ(project.layers()[0].id, "b");
  EXPECT_FALSE(project.layers()[0].group_id);
  EXPECT_TRUE(project.groups().empty());
  EXPECT_EQ(scene.get_item_by_layer_id("a"), nullptr);
  EXPECT_NE(scene.get_item_by_layer_id("b"), nullptr);
}

TEST(DesignScene, SelectionExtendsToWholeGroupsWithoutANotification) {
  ProjectModel project = test::make_project(
      400, 400,
      {shape_layer("a", 0, 0, 10, 10), shape_layer("b", 0, 0, 10, 10), shape_layer("c", 0, 0, 10, 10)});
  project.group_layers({"a", "c"});
  DesignScene scene(project);
  EXPECT_FALSE(scene.extend_selection_to_groups());
  scene.get_item_by_layer_id("b")->setSelected(true);
  EXPECT_FALSE(scene.extend_selection_to_groups());  // b is in no group

  scene.clearSelection();
  scene.get_item_by_layer_id("c")->setSelected(true);
  // Created after c is selected, so that it counts only what the extension itself sends out.
  QSignalSpy changed(&scene, &QGraphicsScene::selectionChanged);
  EXPECT_TRUE(scene.extend_selection_to_groups());
  EXPECT_EQ(changed.count(), 0);
  // The ids come in the order of the layer list, not in the order of selection: c was selected
  // first.
  EXPECT_EQ(scene.selected_layer_ids(), (std::vector<QString>{"a", "c"}));
  EXPECT_FALSE(scene.extend_selection_to_groups());  // nothing more to add
  // Signals are held back while the group's other members are selected; leaving them blocked would
  // silence later selection changes too.
  EXPECT_FALSE(scene.signalsBlocked());
}

TEST(DesignScene, RefreshingTheBackgroundKeepsThePageSizeAndARebuildTakesTheNewOne) {
  ProjectModel project = test::make_project(600, 400);
  DesignScene scene(project);
  project.canvas().width = 900;
  project.canvas().background = BackgroundModel{"color", "#102030", std::nullopt};
  // This repaints the existing page and does not read the size, so the new width of 900 waits for
  // _build_page.
  scene.refresh_page_background();
  EXPECT_EQ(scene.page_item()->rect(), QRectF(0, 0, 600, 400));
  EXPECT_EQ(scene.page_item()->brush(), QBrush(QColor("#102030")));
  scene._build_page();
  EXPECT_EQ(scene.page_item()->rect(), QRectF(0, 0, 900, 400));
  // The workspace follows the new page: 900 + 800 = 1700 by 400 + 800 = 1200.
  EXPECT_EQ(scene.sceneRect(), QRectF(-400, -400, 1700, 1200));
  EXPECT_EQ(scene.items().size(), 2);  // the old page is gone: the new one and the selection frame
}

TEST(DesignScene, RemembersThePageItWasBuiltFor) {
  ProjectModel project = test::make_project(600, 400);
  project.add_page(QStringLiteral("Back")).canvas = CanvasModel{300, 200, {"color", "#FF0000", std::nullopt}};
  DesignScene back(project);  // built while page 2 is active
  // Changing the active page afterwards must not redirect the scene, or it would take its canvas
  // from a page whose layers it does not show.
  project.set_active_page(0);
  EXPECT_EQ(back.page_canvas().background.value, "#FF0000");
  EXPECT_EQ(back.page_item()->rect(), QRectF(0, 0, 300, 200));
}

TEST(DesignScene, RendersForExportWithoutEditorFurnitureAndRestoresItAll) {
  LayerModel card = shape_layer("r", 20, 20, 60, 60);
  card.as<ShapeObjectModel>()->fill = QStringLiteral("#00FF00");
  ProjectModel project = test::make_project(100, 100, {card});
  project.canvas().background.value = QStringLiteral("#0000FF");
  DesignScene scene(project);
  scene.get_item_by_layer_id("r")->setSelected(true);
  scene.show_snap_guides(50.0, std::nullopt);
  // Kept for comparison: the export has to drop the page's outline while it paints and put the
  // same pen back.
  const QPen pen = scene.page_item()->pen();

  QImage image(140, 140, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    // The inner scope ends the painter before the pixels are read from the image.
    QPainter painter(&image);
    ExportLook look;
    look.outside = QColor("#FF0000");  // the print bleed gets the page colour
    // Source and target are both 140 units wide, so the scale is 1 and an image pixel lies 20
    // beyond its scene position. Pixel (5, 5) is scene (-15, -15), outside the page; (20, 60) is
    // on the left edge; (70, 30) is on the guide at x = 50, above the card; (99, 99) is scene (79,
    // 79), just inside the card's corner.
    scene.render_for_export(&painter, QRectF(0, 0, 140, 140), QRectF(-20, -20, 140, 140), look);
  }
  EXPECT_EQ(image.pixelColor(5, 5), QColor("#FF0000"));
  EXPECT_EQ(image.pixelColor(20, 60), QColor("#0000FF"));  // no outline on the page edge
  EXPECT_EQ(image.pixelColor(70, 30), QColor("#0000FF"));  // no guide at x = 50
  EXPECT_EQ(image.pixelColor(99, 99), QColor("#00FF00"));  // no handle at the item's corner
  EXPECT_EQ(image.pixelColor(60, 60), QColor("#00FF00"));

  // Without the page the image stays transparent wherever no layer paints, while the card comes
  // out as before.
  const QImage transparent = test::render_for_output(scene, QRectF(0, 0, 100, 100), /*page=*/false);
  EXPECT_EQ(transparent.pixelColor(5, 5).alpha(), 0);
  EXPECT_EQ(transparent.pixelColor(50, 50), QColor("#00FF00"));

  EXPECT_EQ(scene.backgroundBrush(), QBrush(QColor("#E9ECF1")));
  EXPECT_EQ(scene.page_item()->pen(), pen);
  EXPECT_EQ(scene.page_item()->brush(), QBrush(QColor("#0000FF")));
  ASSERT_EQ(scene.snap_guides().size(), 1u);
  EXPECT_TRUE(scene.snap_guides()[0]->isVisible());
  EXPECT_TRUE(scene.get_item_by_layer_id("r")->isSelected());
  EXPECT_FALSE(scene.painting_for_output());
  const QImage editing = test::render_scene(scene, QRectF(0, 0, 100, 100));
  // The same scene point that was green in the export is white here, which shows that the
  // selection handles were hidden for the output and not removed.
  EXPECT_EQ(editing.pixelColor(79, 79), QColor(Qt::white));  // the handle is back
}

TEST(DesignScene, ClearingDesignItemsLeavesThePageAndGuides) {
  ProjectModel project = test::make_project(100, 100, {shape_layer("r", 0, 0, 10, 10)});
  DesignScene scene(project);
  scene.show_snap_guides(10.0, 10.0);
  scene.clear_design_items();
  EXPECT_EQ(scene.items().size(), 4);  // the page, the selection's frame and two guides
  scene.clear_snap_guides();
  // The second call finds no guides and must leave the scene as it is.
  scene.clear_snap_guides();
  EXPECT_EQ(scene.items().size(), 2);

  // Items removed behind the scene's back are not touched again.
  scene.show_snap_guides(10.0, std::nullopt);
  // QGraphicsScene::clear() deletes the items, the page, frame and guides among them, so pointers
  // the scene kept to them would dangle. The accessors have to report them as gone, and the calls
  // that follow must not delete or hide them a second time.
  scene.clear();
  EXPECT_EQ(scene.page_item(), nullptr);
  EXPECT_EQ(scene.selection_handles(), nullptr);
  EXPECT_TRUE(scene.snap_guides().empty());
  scene.refresh_page_background();  // builds a new page
  ASSERT_NE(scene.page_item(), nullptr);
  scene.clear_snap_guides();
  test::render_for_output(scene, QRectF(0, 0, 100, 100));
  scene._build_page();
  // The page just built replaces the one from the refresh, and the selection's frame is not
  // brought back, so one item remains.
  EXPECT_EQ(scene.items().size(), 1);
}


// The layer's box turns about its centre in every render; a resize on the canvas keeps the
// corner it grows from in place, and the write-back stores that placement about the new centre.
TEST(DesignScene, TurnedLayersTurnAboutTheirCentreAndKeepTheirPlaceThroughAResize) {
  LayerModel card = shape_layer("card", 100, 100, 200, 100);
  card.base().rotation = 30;
  ProjectModel project = test::make_project(600, 600, {card});
  DesignScene scene(project);
  auto* item = qgraphicsitem_cast<RectGraphicsItem*>(scene.get_item_by_layer_id("card"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->rotation(), 30);
  // The middle of the 200 by 100 box does not move when the box turns, so it lies at (100 + 100,
  // 100 + 50) whatever the angle.
  const QPointF centre = item->mapToScene(QPointF(100, 50));
  EXPECT_NEAR(centre.x(), 200, 1e-9);
  EXPECT_NEAR(centre.y(), 150, 1e-9);

  item->setRect(0, 0, 300, 160);  // the handle's resize
  // Two opposite corners are noted before the write-back; together they fix the position, angle
  // and size that have to survive it.
  const QPointF corner = item->mapToScene(QPointF(0, 0));
  const QPointF far_corner = item->mapToScene(QPointF(300, 160));
  scene.sync_back_to_project();
  const BaseObjectModel& b = project.layers()[0].base();
  EXPECT_EQ(b.width, 300);
  EXPECT_EQ(b.rotation, 30);
  // The centre has moved with the new size, so the stored x and y cannot stay at 100. With the top
  // left corner kept at about (138.4, 56.7), the centre of the 300 by 160 box comes to about
  // (228.3, 201.0), which gives an x of about 78.3 and a y of about 121.0. Applying the layer
  // again has to put both corners back where they were.
  scene.apply_layer_to_item(project.layers()[0]);
  EXPECT_NEAR(QLineF(item->mapToScene(QPointF(0, 0)), corner).length(), 0, 1e-6);
  EXPECT_NEAR(QLineF(item->mapToScene(QPointF(300, 160)), far_corner).length(), 0, 1e-6);
  // The item turns about its new centre now, so that point maps to half the width from the stored
  // x, as it would with no rotation.
  EXPECT_NEAR(item->mapToScene(QPointF(150, 80)).x(), b.x + 150, 1e-6);
}

TEST(DesignScene, PathAndLineShapesGetTheirItems) {
  ProjectModel project = test::make_project(600, 600);
  DesignScene scene(project);
  const LayerModel star = scene.add_path_shape("star5");
  // The argument asks for an arrowhead at the line's end, which the model records as its line_end.
  const LayerModel arrow = scene.add_line(true);
  EXPECT_EQ(star.name, "Star (5 points)");
  auto* path = qgraphicsitem_cast<PathGraphicsItem*>(scene.get_item_by_layer_id(star.id));
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->outline().boundingRect(), QRectF(0, 0, 200, 190)) << "in the proportions of a regular star";
  auto* line = qgraphicsitem_cast<LineGraphicsItem*>(scene.get_item_by_layer_id(arrow.id));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->line(), QLineF(0, 0, 300, 0));
  EXPECT_EQ(project.layers()[1].as<ShapeObjectModel>()->line_end, LineEnd::Arrow);
  // A preset name that is not known is an error and does not fall back to some other shape.
  EXPECT_THROW(scene.add_path_shape("blob"), ValueError);

  // Data set by the program after reading that does not read draws nothing, without failing.
  project.layers()[0].as<ShapeObjectModel>()->path = "M0 0 L";
  scene.apply_layer_to_item(project.layers()[0]);
  // The layer was applied to the existing item, so the pointer taken earlier still serves; the
  // path data breaks off after its L command and gives an empty outline.
  EXPECT_TRUE(path->outline().isEmpty());
  scene.sync_back_to_project();
  // A level line has a box of 300 by 0, and a height taken from the stroke or raised to some
  // minimum would tilt it the next time the layer is applied.
  EXPECT_EQ(project.layers()[1].base().height, 0);  // a level line stays level
}

}  // namespace
}  // namespace maquetra
