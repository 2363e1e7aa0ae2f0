#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "editor_test_support.h"
#include "export_test_support.h"
#include "exports/print_readiness.h"
#include "test_support.h"

namespace maquetra {
namespace {

// A 400 × 300 page holding one picture from assets/ of `pixels` in a frame of `frame` units
// at (50, 50), filled or fitted, zoomed by `zoom` percent.
struct Picture {
  QSize pixels;
  QSizeF frame;
  const char* mode = "fit";
  int zoom = 100;
  QPointF at{50, 50};
  const char* file = "photo.png";
};

ProjectModel page_with(const test::TempDir& dir, const Picture& p) {
  QDir().mkpath(dir.file("assets"));
  if (QString::fromLatin1(p.file).endsWith(".svg")) {
    test::write_svg_rect(dir.file("assets/") + p.file, p.pixels.width(), p.pixels.height());
  } else {
    QImage image(p.pixels, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    image.save(dir.file("assets/") + p.file);
  }
  LayerModel layer = test::image_layer("hero", p.file, p.at.x(), p.at.y(), p.frame.width(), p.frame.height());
  layer.name = "Hero Photo";
  auto* image = layer.as<ImageObjectModel>();
  image->scale_mode = p.mode;
  image->crop_zoom = p.zoom;
  return test::make_project(400, 300, {layer});
}

TEST(PrintReadiness, PicturesShortOfPixelsForTheirPrintedSize) {
  struct Case {
    const char* name;
    Picture picture;
    int blockers;
    int warnings;
  };
  // A frame of 96 units prints one inch wide.
  const Case cases[] = {
      {"149 ppi: blurry", {QSize(149, 149), QSizeF(96, 96)}, 1, 0},
      {"150 ppi: soft", {QSize(150, 150), QSizeF(96, 96)}, 0, 1},
      {"249 ppi: soft", {QSize(249, 249), QSizeF(96, 96)}, 0, 1},
      {"250 ppi: fine", {QSize(250, 250), QSizeF(96, 96)}, 0, 0},
      {"crop counts: 400 pixels over twice the frame", {QSize(400, 400), QSizeF(96, 96), "fill", 200}, 0, 1},
      {"a crop of a wide picture", {QSize(900, 300), QSizeF(96, 96), "fill"}, 0, 0},
      {"fitted into a wide frame: the picture's own width", {QSize(200, 200), QSizeF(192, 96)}, 0, 1},
      {"an SVG picture is vectors", {QSize(10, 10), QSizeF(96, 96), "fit", 100, {50, 50}, "logo.svg"}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    ProjectModel project = page_with(dir, c.picture);
    ProjectPdfOptions options;
    options.project_dir = dir.path();
    const PrintReadiness readiness = print_readiness(project, options);
    EXPECT_EQ(readiness.blockers().size(), c.blockers) << readiness.blockers().join('\n').toStdString();
    EXPECT_EQ(readiness.warnings().size(), c.warnings) << readiness.warnings().join('\n').toStdString();
    for (const PrintReadinessItem& item : readiness.items) EXPECT_TRUE(item.low_resolution);
  }
}

TEST(PrintReadiness, SaysWhatPrintNeedsAndWhereAndAnEdgePictureShortOfBleed) {
  test::TempDir dir;
  // 124 ppi: 310 pixels over 2.5 inches (240 units), inside the page.
  ProjectModel project = page_with(dir, {QSize(310, 155), QSizeF(240, 120)});
  ProjectPdfOptions options;
  options.project_dir = dir.path();
  PrintReadiness readiness = print_readiness(project, options);
  ASSERT_EQ(readiness.items.size(), 1u);
  EXPECT_EQ(readiness.blockers(),
            QStringList{"'Hero Photo' prints at 124 ppi; 300 ppi needs 750 × 375 pixels"});
  EXPECT_EQ(readiness.items[0].layer_id, "hero");
  EXPECT_EQ(readiness.to_json()["blockers"][0],
            Json({{"page", 1}, {"layer", "Hero Photo"}, {"text", readiness.blockers()[0].toStdString()}}));

  // The same photo across the top of the page, fitted to its width: to fill the bleed 12
  // units above its middle, 100 units below the top edge, it grows 12%, and its resolution
  // falls with it.
  project.pages[0].layers[0].base().x = 0;
  project.pages[0].layers[0].base().y = 0;
  project.pages[0].layers[0].base().width = 400;
  project.pages[0].layers[0].base().height = 200;
  readiness = print_readiness(project, options);
  EXPECT_EQ(
      readiness.warnings(),
      QStringList{
          "'Hero Photo' has too few pixels beyond the trim for the 3 mm bleed; print enlarges it by 12%"});
  EXPECT_EQ(readiness.blockers().size(), 1);
  EXPECT_TRUE(readiness.blockers()[0].startsWith("'Hero Photo' prints at 66 ppi"))
      << readiness.blockers()[0].toStdString();
  // Without bleed nothing needs filling.
  options.bleed_mm = 0;
  EXPECT_TRUE(print_readiness(project, options).warnings().isEmpty());
}

}  // namespace
}  // namespace maquetra
