#include "services/relayout.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include "config/catalogues.h"
#include "document/document_json.h"
#include "document/file_io.h"
#include "layer_fixtures.h"
#include "services/text_fitting.h"
#include "test_support.h"

namespace maquetra {
namespace {

constexpr double kEpsilon = 0.5;

struct TemplatePage {
  QString name;
  PageModel page;
  QString assets;
};

std::vector<TemplatePage> built_in_pages() {
  std::vector<TemplatePage> pages;
  const QDir dir(QStringLiteral(MAQUETRA_TEMPLATES_DIR));
  for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QByteArray text = read_file_bytes(dir.filePath(name + "/project.json"));
    pages.push_back({name, project_from_json_text(text).active_page(), dir.filePath(name + "/assets")});
  }
  return pages;
}

TemplatePage built_in(const QString& name) {
  for (TemplatePage& page : built_in_pages()) {
    if (page.name == name) return page;
  }
  ADD_FAILURE() << "no template " << name.toStdString();
  return {};
}

QRectF box(const LayerModel& layer) {
  const BaseObjectModel& b = layer.base();
  return QRectF(b.x, b.y, b.width, b.height);
}

const LayerModel& named(const PageModel& page, const QString& name) {
  for (const LayerModel& layer : page.layers) {
    if (layer.name == name) return layer;
  }
  ADD_FAILURE() << "no layer " << name.toStdString();
  return page.layers.front();
}

QRectF text_group(const PageModel& page, const QStringList& except = {}) {
  QRectF group;
  for (const LayerModel& layer : page.layers) {
    if (layer.as<TextObjectModel>() != nullptr && !except.contains(layer.name)) group |= box(layer);
  }
  return group;
}

// Every built-in template at every catalogue size keeps the hard rules, and a template
// at its own size comes back unchanged.
TEST(RelayoutTest, EveryTemplateAtEveryCatalogueSizeKeepsTheHardRules) {
  const auto pages = built_in_pages();
  ASSERT_GE(pages.size(), 20u);
  for (const TemplatePage& source : pages) {
    for (const CanvasPreset& preset : BUSINESS_CANVAS_PRESETS) {
      PageModel page = source.page;
      relayout_page(page, preset.width, preset.height, picture_subjects_in({source.assets}));
      EXPECT_EQ(page.canvas.width, preset.width);
      EXPECT_EQ(page.canvas.height, preset.height);
      const QStringList breaks = relayout_rule_breaks(source.page, page);
      EXPECT_TRUE(breaks.isEmpty()) << (source.name + " -> " + preset.name + ": " + breaks.join("; ")).toStdString();
      // Texts give up their floor only for a long design on a much smaller canvas (the A4
      // menu on an A5 flyer or a business card); on one of half the design's area or more,
      // never.
      const double area = 1.0 * preset.width * preset.height;
      if (area >= 0.5 * source.page.canvas.width * source.page.canvas.height) {
        EXPECT_EQ(relayout_floor_breaks(source.page, page), QStringList()) << (source.name + " -> " + preset.name).toStdString();
      }
    }
    PageModel same = source.page;
    relayout_page(same, source.page.canvas.width, source.page.canvas.height, picture_subjects_in({source.assets}));
    EXPECT_EQ(same, source.page) << source.name.toStdString();
  }
}

LayerModel placed(LayerModel layer, double x, double y, double w, double h) {
  BaseObjectModel& b = layer.base();
  b.x = x;
  b.y = y;
  b.width = w;
  b.height = h;
  return layer;
}

// The checker itself: each rule catches what it names.
TEST(RelayoutTest, TheRuleCheckNamesEachBreak) {
  const auto page_of = [](int width, std::vector<LayerModel> layers) {
    return test::make_project(width, 1000, std::move(layers)).active_page();
  };
  const LayerModel a = placed(test::text("a", "A"), 100, 600, 300, 60);
  const LayerModel b = placed(test::text("b", "B"), 100, 700, 300, 60);
  const LayerModel badge = placed(test::box("badge", 0, 0, 0, 0), 600, 600, 10, 10);
  const PageModel before = page_of(1000, {placed(test::box("photo", 0, 0, 0, 0), 200, 100, 600, 400), a, b, badge});
  const auto after = [&](QRectF photo, QPointF b_at, QRectF badge_at) {
    return page_of(2000, {placed(test::box("photo", 0, 0, 0, 0), photo.x(), photo.y(), photo.width(), photo.height()), a,
                          placed(test::text("b", "B"), b_at.x(), b_at.y(), 300, 60),
                          placed(test::box("badge", 0, 0, 0, 0), badge_at.x(), badge_at.y(), badge_at.width(),
                                 badge_at.height())});
  };
  const QRectF photo(100, 100, 1800, 400);
  const QRectF aside(1500, 800, 10, 10);
  EXPECT_EQ(relayout_rule_breaks(before, after(photo, {100, 700}, aside)), QStringList());
  EXPECT_EQ(relayout_rule_breaks(before, after(photo.translated(80, 0), {120, 610}, aside)),
            QStringList({"\"photo\" leaves the safe area", "texts \"a\" and \"b\" overlap"}));
  // Drawn above the texts (last), a badge that comes to lie on one covers it.
  EXPECT_EQ(relayout_rule_breaks(before, after(photo, {100, 700}, QRectF(150, 610, 100, 30))),
            QStringList({"\"badge\" covers the text \"a\""}));

  PageModel cut = after(photo, {100, 700}, aside);
  cut.layers[1].base().height = 5;
  EXPECT_EQ(relayout_rule_breaks(before, cut), QStringList({"\"a\" runs past its box"}));
  PageModel cornered = page_of(2000, {placed(test::box("photo", 0, 0, 0, 0), 40, 40, 100, 100),
                                      placed(a, 40, 160, 300, 60), placed(b, 40, 240, 300, 60), placed(badge, 40, 40, 10, 10)});
  EXPECT_EQ(relayout_rule_breaks(before, cornered), QStringList({"the content spans only 28 % of the safe area"}));
  PageModel same_size = before;
  same_size.layers[0].base().x += 1;
  EXPECT_EQ(relayout_rule_breaks(before, same_size), QStringList({"a page of its own size changed"}));

  // A page with nothing on it just takes the new size.
  PageModel empty = PageModel::make_default();
  const PageModel blank = empty;
  relayout_page(empty, 0, 500);
  EXPECT_EQ(empty.canvas.width, 1);
  EXPECT_EQ(empty.canvas.height, 500);
  EXPECT_EQ(relayout_rule_breaks(blank, empty), QStringList());
}

// A story with its hero picture across the top, the logo on the picture, the text below:
// on a web banner the picture takes the left side at full height, the logo rides on it,
// and the text stands right of it, filling its side.
TEST(RelayoutTest, OnABannerTheHeroTakesTheLeftAtFullHeightAndTheTextTheRight) {
  ImageObjectModel photo;
  photo.scale_mode = "fill";
  LayerModel hero = test::layer_of("Hero Photo", photo, 0, 0, 1080, 1000);
  LayerModel logo = test::layer_of("Brand Logo", ImageObjectModel{}, 60, 60, 90, 90);
  const LayerModel headline = placed(test::text("Headline", "Fresh Bread\nEvery Morning", 70), 60, 1080, 960, 240);
  const LayerModel body =
      placed(test::text("Body Copy", "Sourdough, rye and seeded loaves baked at dawn.", 30), 60, 1360, 900, 90);
  const LayerModel button = test::box("CTA Button", 60, 1520, 420, 110);
  const LayerModel label = placed(test::text("CTA Text", "Order Today", 36), 60, 1545, 420, 60);
  PageModel page = test::make_project(1080, 1920, {hero, logo, headline, body, button, label}).active_page();
  const PageModel before = page;
  relayout_page(page, 1920, 640);
  EXPECT_EQ(relayout_rule_breaks(before, page), QStringList());

  const QRectF picture = box(named(page, "Hero Photo"));
  EXPECT_NEAR(picture.left(), 0, kEpsilon);
  EXPECT_NEAR(picture.top(), 0, kEpsilon);
  EXPECT_NEAR(picture.height(), 640, kEpsilon);
  EXPECT_GE(picture.width(), 0.35 * 1920 - kEpsilon);
  EXPECT_LE(picture.width(), 0.6 * 1920 + kEpsilon);
  EXPECT_TRUE(picture.contains(box(named(page, "Brand Logo"))));
  const QRectF text = text_group(page);
  EXPECT_GE(text.left(), picture.right());
  // The text fills its side along the axis it is tight on.
  const double margin = safe_margin(1920, 640);
  const double side = 1920 - picture.right() - 2 * margin;
  EXPECT_GE(std::max(text.width() / side, text.height() / (640 - 2 * margin)), 0.8);
  EXPECT_TRUE(box(named(page, "CTA Button")).contains(box(named(page, "CTA Text"))));
}

// The issue's own example: Menu Special (photo on the right half) as a story keeps its
// logo row at the top, puts the photo across the full width below it and the rest of the
// text below the photo, down to the bottom margin: no empty top and bottom thirds.
TEST(RelayoutTest, InAStoryTheHeroTakesTheTopAtFullWidthAndTheTextFillsTheRest) {
  const TemplatePage source = built_in("menu_special_highlight");
  PageModel page = source.page;
  relayout_page(page, 1080, 1920, picture_subjects_in({source.assets}));
  const QRectF picture = box(named(page, "Dish Photo"));
  EXPECT_NEAR(picture.left(), 0, kEpsilon);
  EXPECT_NEAR(picture.width(), 1080, kEpsilon);
  EXPECT_LT(box(named(page, "Brand Name")).bottom(), picture.top());
  EXPECT_LT(picture.top(), 0.15 * 1920);
  const QRectF below = text_group(page, {"Brand Name", "Brand Tagline"});
  EXPECT_GE(below.top(), picture.bottom());
  EXPECT_GT(below.bottom(), 1920 - 0.12 * 1920) << "the footer keeps to the bottom";
  EXPECT_GT(below.height(), 0.8 * (1920 - picture.bottom() - 2 * safe_margin(1080, 1920)));
  EXPECT_TRUE(box(named(page, "Price Tag")).contains(box(named(page, "CTA Price"))));
}

// Menu Special as a link image: the photo keeps its side (the right) at full height, the
// logo its corner, the price tag its price; at the Email Header size the tag covers no
// text and every text fits its box ("Served 7–11 AM", "Order Ahead" whole).
TEST(RelayoutTest, OnAWideCanvasTheSidePictureKeepsItsSideAndTheLogoItsCorner) {
  const TemplatePage source = built_in("menu_special_highlight");
  for (const auto& [width, height] : {std::pair{1200, 630}, std::pair{600, 300}, std::pair{1600, 900}}) {
    SCOPED_TRACE(width);
    PageModel page = source.page;
    relayout_page(page, width, height, picture_subjects_in({source.assets}));
    EXPECT_EQ(relayout_rule_breaks(source.page, page), QStringList());
    const QRectF picture = box(named(page, "Dish Photo"));
    EXPECT_NEAR(picture.right(), width, kEpsilon);
    EXPECT_NEAR(picture.top(), 0, kEpsilon);
    EXPECT_NEAR(picture.bottom(), height, kEpsilon);
    EXPECT_LE(text_group(page).right(), picture.left());
    const QRectF logo = box(named(page, "Brand Logo"));
    EXPECT_LT(logo.left(), 0.12 * width);
    EXPECT_LT(logo.top(), 0.2 * height);
    const QRectF tag = box(named(page, "Price Tag"));
    EXPECT_TRUE(tag.contains(box(named(page, "CTA Price"))));
    EXPECT_FALSE(tag.intersects(box(named(page, "Description"))));
  }
}

// A text the layout would set smaller than legible is held at the floor (2.2 % of the
// shorter side for body text, 4 % for the headline), and its box grows to hold it; text
// the design itself set small stays in proportion. A widened box lets its text grow.
TEST(RelayoutTest, TextsAreFittedWithinTheirFloorAndTheirBoxes) {
  const LayerModel headline = placed(test::text("Headline", "Grand Opening", 60), 100, 100, 880, 100);
  const LayerModel body =
      placed(test::text("Body", "Join us on Saturday for coffee, cake and music in the garden.", 30), 100, 400, 880, 90);
  const LayerModel note = placed(test::text("Note", "Terms apply", 8), 100, 900, 400, 20);
  const PageModel before = test::make_project(1080, 1080, {headline, body, note}).active_page();
  PageModel page = before;
  relayout_page(page, 600, 300);
  EXPECT_EQ(relayout_rule_breaks(before, page), QStringList());
  EXPECT_EQ(relayout_floor_breaks(before, page), QStringList());
  EXPECT_GE(named(page, "Headline").as<TextObjectModel>()->font_size, legible_floor(LayoutRole::Headline, 600, 300));
  EXPECT_GE(named(page, "Body").as<TextObjectModel>()->font_size, legible_floor(LayoutRole::Body, 600, 300));
  EXPECT_EQ(text_floor(8, LayoutRole::Body, before.canvas, 1080, 1350), 8);
  EXPECT_EQ(text_floor(8, LayoutRole::Body, before.canvas, 600, 300), legible_floor(LayoutRole::Body, 600, 300));
  for (const LayerModel& layer : page.layers) {
    const auto* text = layer.as<TextObjectModel>();
    const TextExtent extent = measure_text(*text, text->width);
    EXPECT_LE(extent.height, text->height + 1) << layer.name.toStdString();
    EXPECT_LE(std::max(extent.widest_line, extent.widest_word), text->width + 1) << layer.name.toStdString();
  }
}

TEST(RelayoutTest, RolesComeFromNameSectionKindAndSize) {
  ImageObjectModel fill;
  fill.scale_mode = "fill";
  LayerModel headline = test::text("Big words", "Sale", 120);
  LayerModel small = test::text("Other words", "Now", 40);
  LayerModel footer = test::text("Opening hours", "9-5", 20);
  footer.section_name = "Footer";
  PageModel page = test::make_project(1000, 1000,
                                      {test::box("Backdrop", 0, 0, 1000, 1000), test::layer_of("Photo", fill, 0, 0, 500, 1000),
                                       test::layer_of("Small photo", fill, 600, 600, 90, 90),
                                       test::layer_of("Brand Logo", ImageObjectModel{}, 10, 10, 80, 80), headline, small,
                                       footer, test::text("CTA Price", "$5", 30), test::box("CTA Button", 0, 0, 10, 10),
                                       test::box("Sale Badge", 0, 0, 10, 10), test::box("Label Rule", 0, 0, 10, 2),
                                       test::layer_of("Star", IconObjectModel{}, 0, 0, 10, 10)})
                       .active_page();
  const std::vector<LayoutRole> expected = {
      LayoutRole::Background, LayoutRole::Hero,     LayoutRole::Decoration,   LayoutRole::Logo,
      LayoutRole::Headline,   LayoutRole::Body,     LayoutRole::Footer,       LayoutRole::Badge,
      LayoutRole::CallToAction, LayoutRole::Badge, LayoutRole::Decoration,   LayoutRole::Decoration};
  EXPECT_EQ(layout_roles(page), expected);
  for (const auto& [width, height, shape] :
       {std::tuple{1080, 1920, AspectClass::Tall}, std::tuple{1080, 1350, AspectClass::Square},
        std::tuple{1200, 630, AspectClass::Wide}, std::tuple{1584, 396, AspectClass::Banner}}) {
    EXPECT_EQ(aspect_class(width, height), shape) << width;
  }
}

// A photo bled off the canvas's edges: on a canvas of another shape it still covers its
// part, framed on the picture's detail instead of its middle.
TEST(RelayoutTest, AFullBleedPictureIsFramedOnItsSubject) {
  test::TempDir dir;
  QImage picture(400, 200, QImage::Format_RGB32);
  picture.fill(QColor("#88AA88"));
  QPainter painter(&picture);
  for (int i = 0; i < 20; ++i) painter.fillRect(300 + (i % 5) * 16, 60 + (i / 5) * 16, 8, 8, Qt::black);
  painter.end();
  ASSERT_TRUE(QDir().mkpath(dir.file("assets")));
  ASSERT_TRUE(picture.save(dir.file("assets/photo.png")));
  const QPointF centre = detail_centre(picture);
  EXPECT_GT(centre.x(), 0.7);
  EXPECT_NEAR(centre.y(), 0.5, 0.1);
  QImage flat(50, 50, QImage::Format_RGB32);
  flat.fill(Qt::white);
  EXPECT_EQ(detail_centre(flat), QPointF(0.5, 0.5));

  ImageObjectModel photo;
  photo.scale_mode = "fill";
  photo.asset_id = "photo.png";
  LayerModel background = test::layer_of("Photo", photo, 0, 0, 1600, 800);
  const LayerModel title = placed(test::text("Headline", "Garden Party", 80), 100, 100, 800, 120);
  PageModel page = test::make_project(1600, 800, {background, title}).active_page();
  relayout_page(page, 800, 1600, picture_subjects_in({dir.file("assets")}));
  const auto* framed = page.layers[0].as<ImageObjectModel>();
  EXPECT_EQ(box(page.layers[0]), QRectF(0, 0, 800, 1600));
  EXPECT_GT(framed->crop_offset_x, 50) << "the crop moves towards the detail on the right";
  // A framing the designer chose stays.
  page = test::make_project(1600, 800, {background, title}).active_page();
  page.layers[0].as<ImageObjectModel>()->crop_focus = "left";
  relayout_page(page, 800, 1600, picture_subjects_in({dir.file("assets")}));
  EXPECT_EQ(page.layers[0].as<ImageObjectModel>()->crop_offset_x, 0);
}

}  // namespace
}  // namespace maquetra
