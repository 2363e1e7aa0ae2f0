#include "services/relayout.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRectF>

#include "config/catalogues.h"
#include "document/document_json.h"
#include "document/file_io.h"
#include "layer_fixtures.h"

namespace maquetra {
namespace {

constexpr double kEpsilon = 1e-6;

QRectF box(const LayerModel& layer) {
  const BaseObjectModel& b = layer.base();
  return QRectF(b.x, b.y, b.width, b.height);
}

// More than a rounding error in common.
bool overlap(const QRectF& a, const QRectF& b) {
  const QRectF shared = a & b;
  return shared.width() > kEpsilon && shared.height() > kEpsilon;
}

bool inside(const QRectF& r, int width, int height) {
  return r.left() >= -kEpsilon && r.top() >= -kEpsilon && r.right() <= width + kEpsilon &&
         r.bottom() <= height + kEpsilon;
}

bool covers(const QRectF& r, int width, int height) {
  return r.left() <= kEpsilon && r.top() <= kEpsilon && r.right() >= width - kEpsilon &&
         r.bottom() >= height - kEpsilon;
}

std::vector<std::pair<QString, PageModel>> built_in_pages() {
  std::vector<std::pair<QString, PageModel>> pages;
  const QDir dir(QStringLiteral(MAQUETRA_TEMPLATES_DIR));
  for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QByteArray text = read_file_bytes(dir.filePath(name + "/project.json"));
    pages.emplace_back(name, project_from_json_text(text).active_page());
  }
  return pages;
}

// Every built-in template at every catalogue size keeps what a designer relies on.
TEST(RelayoutTest, BuiltInTemplatesAtEveryCatalogueSizeKeepTheirLayersReadable) {
  const auto pages = built_in_pages();
  ASSERT_GE(pages.size(), 20u);
  for (const auto& [name, original] : pages) {
    const CanvasModel& from = original.canvas;
    for (const CanvasPreset& preset : BUSINESS_CANVAS_PRESETS) {
      SCOPED_TRACE((name + " -> " + preset.name).toStdString());
      PageModel page = original;
      relayout_page(page, preset.width, preset.height);
      EXPECT_EQ(page.canvas.width, preset.width);
      EXPECT_EQ(page.canvas.height, preset.height);
      ASSERT_EQ(page.layers.size(), original.layers.size());
      for (size_t i = 0; i < page.layers.size(); ++i) {
        const LayerModel& before = original.layers[i];
        const LayerModel& after = page.layers[i];
        SCOPED_TRACE(before.name.toStdString());
        // A background covers the new canvas (a picture cropped centrally past its edges);
        // every other layer that lay inside stays inside.
        if (!before.group_id && before.as<TextObjectModel>() == nullptr &&
            covers(box(before), from.width, from.height)) {
          EXPECT_TRUE(covers(box(after), preset.width, preset.height));
        } else if (inside(box(before), from.width, from.height)) {
          EXPECT_TRUE(inside(box(after), preset.width, preset.height));
        }
        if (const auto* text = after.as<TextObjectModel>()) {
          EXPECT_GE(text->font_size, 8);
          for (const TextRunModel& run : text->runs) EXPECT_GE(run.font_size.value_or(8), 8);
          for (size_t j = i + 1; j < page.layers.size(); ++j) {
            if (page.layers[j].as<TextObjectModel>() == nullptr) continue;
            if (overlap(box(before), box(original.layers[j]))) continue;
            EXPECT_FALSE(overlap(box(after), box(page.layers[j]))) << page.layers[j].name.toStdString();
          }
        }
      }
    }
  }
}

LayerModel in_section(LayerModel layer, const QString& section) {
  layer.section_name = section;
  return layer;
}

LayerModel text_at(const QString& id, double x, double y, double w, double h, int font_size = 48) {
  LayerModel layer = test::text(id, id, font_size);
  BaseObjectModel& b = layer.base();
  b.x = x;
  b.y = y;
  b.width = w;
  b.height = h;
  return layer;
}

// A square post: photo background, a header headline, centred offer, footer contact line.
PageModel square_post() {
  LayerModel photo = test::layer_of("hero photo", ImageObjectModel{}, -20, 0, 1120, 1080);
  ProjectModel project = test::make_project(
      1080, 1080,
      {photo, in_section(text_at("headline", 100, 100, 880, 180, 96), "Header"),
       in_section(text_at("offer", 240, 460, 600, 160), "Offer"),
       in_section(text_at("contact line", 100, 900, 880, 80, 6), "Contact")});
  return project.active_page();
}

TEST(RelayoutTest, SectionsKeepToTheirEdgesAndTheBackgroundPhotoCoversWithItsAspect) {
  struct Case {
    const char* size;
    int width;
    int height;
  };
  for (const Case& c : {Case{"story", 1080, 1920}, Case{"banner", 1584, 396}, Case{"landscape", 1600, 900}}) {
    SCOPED_TRACE(c.size);
    PageModel page = square_post();
    relayout_page(page, c.width, c.height);
    const double margin = safe_margin(c.width, c.height);
    const QRectF photo = box(page.layers[0]);
    EXPECT_TRUE(covers(photo, c.width, c.height));
    EXPECT_NEAR(photo.width() / photo.height(), 1120.0 / 1080.0, 1e-9);
    EXPECT_NEAR(photo.center().x(), c.width / 2.0, 1e-9);
    EXPECT_NEAR(photo.center().y(), c.height / 2.0, 1e-9);

    const QRectF headline = box(page.layers[1]);
    // On the banner the header stands as a column of its own, from the top down.
    EXPECT_LE(c.width > 3 * c.height ? headline.top() : headline.bottom(), c.height / 3.0);
    const QRectF offer = box(page.layers[2]);
    EXPECT_NEAR(offer.center().x(), c.width / 2.0, 1e-6);
    const QRectF contact = box(page.layers[3]);
    if (c.height > c.width) {
      // The story's extra height goes between the header and the footer.
      EXPECT_NEAR(headline.top(), margin, 1e-6);
      EXPECT_NEAR(contact.bottom(), c.height - margin, 1e-6);
      EXPECT_NEAR(offer.center().y(), c.height / 2.0, 1e-6);
    } else {
      // A wider canvas puts the header at the start and the footer at the end.
      EXPECT_NEAR(headline.left(), margin, 1e-6);
      EXPECT_NEAR(contact.right(), c.width - margin, 1e-6);
    }
    // Sizes follow the block's one factor, the small contact line stops at the floor.
    const double factor = headline.width() / 880.0;
    EXPECT_NEAR(offer.width() / 600.0, factor, 1e-9);
    if (c.width > 3 * c.height) {
      // Side by side the content is clearly larger than the whole block fitted to the height.
      EXPECT_GE(factor, 1.25 * (c.height - 2 * margin) / 880.0);
      EXPECT_LT(headline.right(), offer.left());
      EXPECT_LT(offer.right(), contact.left());
    }
    EXPECT_EQ(page.layers[1].as<TextObjectModel>()->font_size, std::max(8, static_cast<int>(96 * factor)));
    EXPECT_EQ(page.layers[3].as<TextObjectModel>()->font_size, 8);
  }
}

TEST(RelayoutTest, AGroupMovesAndScalesAsOneAtTheAnchorOfItsHeaderMember) {
  LayerModel logo = test::box("logo", 100, 400, 100, 100);
  LayerModel label = text_at("label", 220, 420, 300, 60);
  logo.group_id = label.group_id = QStringLiteral("g");
  PageModel page = test::make_project(1080, 1080, {logo, label, text_at("note", 100, 700, 600, 60)}).active_page();
  relayout_page(page, 1080, 1920);
  const QRectF a = box(page.layers[0]);
  const QRectF b = box(page.layers[1]);
  const double factor = a.width() / 100.0;
  EXPECT_NEAR(b.left() - a.left(), 120 * factor, 1e-9);
  EXPECT_NEAR(b.top() - a.top(), 20 * factor, 1e-9);
  // The block starts with the group, which keeps to the top of the safe area.
  EXPECT_NEAR(a.top(), safe_margin(1080, 1920), 1e-6);
}

TEST(RelayoutTest, AnchorsThatWouldMakeTextsCollideLeaveTheBlockCentredAsOne) {
  // A centred text just above a header text: the taller canvas would push the centred one
  // down onto the header, so both move as one block instead.
  PageModel page = test::make_project(1000, 1000,
                                      {test::box("frame", 1, 0, 998, 999), text_at("intro", 100, 0, 800, 100),
                                       in_section(text_at("title", 100, 150, 800, 100), "Header")})
                       .active_page();
  relayout_page(page, 1000, 1300);
  const QRectF intro = box(page.layers[1]);
  const QRectF title = box(page.layers[2]);
  EXPECT_FALSE(overlap(intro, title));
  const double factor = intro.width() / 800.0;
  EXPECT_NEAR(title.top() - intro.top(), 150 * factor, 1e-9);
  EXPECT_NEAR(box(page.layers[0]).center().y(), 650, 1e-6);
}

TEST(RelayoutTest, AnchorComesFromTheSectionElseFromTheNameTokens) {
  struct Case {
    const char* name;
    const char* section;
    LayoutAnchor anchor;
  };
  for (const Case& c : {Case{"Brand Logo", "", LayoutAnchor::Start}, Case{"Big headline", "", LayoutAnchor::Start},
                        Case{"Footer note", "", LayoutAnchor::End}, Case{"Contact phone", "", LayoutAnchor::End},
                        Case{"Hero photo", "", LayoutAnchor::Centre}, Case{"Headline", "Hero", LayoutAnchor::Centre},
                        Case{"Opening hours", "Contact", LayoutAnchor::End},
                        Case{"Menu item", "Menu", LayoutAnchor::Centre},
                        Case{"Anything", "Header", LayoutAnchor::Start}}) {
    LayerModel layer = test::box(c.name, 0, 0, 10, 10);
    layer.section_name = c.section;
    EXPECT_EQ(layout_anchor(layer), c.anchor) << c.name;
  }
}

TEST(RelayoutTest, EdgeToEdgeBandsSpanTheNewCanvasAndAnEmptyPageJustResizes) {
  PageModel page =
      test::make_project(1080, 1080, {test::box("band", 0, 900, 1080, 180), text_at("t", 100, 100, 500, 80)})
          .active_page();
  relayout_page(page, 1584, 396);
  EXPECT_DOUBLE_EQ(box(page.layers[0]).left(), 0);
  EXPECT_DOUBLE_EQ(box(page.layers[0]).width(), 1584);

  PageModel empty = PageModel::make_default();
  relayout_page(empty, 0, 500);
  EXPECT_EQ(empty.canvas.width, 1);
  EXPECT_EQ(empty.canvas.height, 500);
}

}  // namespace
}  // namespace maquetra
