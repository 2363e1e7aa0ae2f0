/*
 * Exports a live DesignScene to PNG, JPEG and PDF and reads the files back. Rasters are checked
 * pixel by pixel; PDFs by their page count, page size, fonts and embedded pictures, and by
 * rendering the page again. Items are selected before several of the exports, because the files
 * must show the design without the editor's decoration while the scene itself stays unchanged. The
 * failing cases cover sizes that leave no pixels and a path that cannot be written.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QImage>

#include "document/errors.h"
#include "editor/design_scene.h"
#include "editor_test_support.h"
#include "export_test_support.h"
#include "layer_builders.h"
#include "exports/scene_export.h"
#include "test_support.h"

namespace maquetra {
namespace {

// A red 200 × 100 page with a selected blue square and a green square hanging over the
// bottom-right corner.
class SceneExportTest : public ::testing::Test {
 protected:
  // The page colour is set before the scene is built from the project; the selection comes last,
  // as it belongs to an item of the finished scene.
  SceneExportTest()
      : project(test::make_project(200, 100,
                                   {test::filled_rect("blue", 20, 20, 40, 40, "#0000FF"),
                                    test::filled_rect("green", 180, 60, 60, 60, "#00FF00")})) {
    project.canvas().background.value = "#FF0000";
    scene = std::make_unique<DesignScene>(project);
    scene->get_item_by_layer_id("blue")->setSelected(true);
  }
  test::TempDir dir;
  // Declared before the scene, so it is destroyed after it: the project outlives the scene built
  // from it.
  ProjectModel project;
  std::unique_ptr<DesignScene> scene;
};

TEST_F(SceneExportTest, RastersShowOnlyTheDesignAtCanvasSize) {
  struct Case {
    const char* file;
    bool transparent;
    QColor page;
    int tolerance;  // JPEG blurs colour edges
  };
  const QColor red(255, 0, 0);
  const QColor none(0, 0, 0, 0);
  // The folders "deep/folders" and "new" do not exist yet, so the export has to make them. JPEG
  // has no alpha channel, hence no transparent case for it.
  for (const Case& c : {Case{"deep/folders/a.png", false, red, 8}, Case{"b.png", true, none, 8},
                        Case{"new/c.jpg", false, red, 80}}) {
    SCOPED_TRACE(c.file);
    const QString path = dir.file(c.file);
    if (path.endsWith(".png")) {
      export_scene_to_png(*scene, 200, 100, path, c.transparent);
    } else {
      export_scene_to_jpg(*scene, 200, 100, path, 95);
    }
    const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(200, 100));
    const auto at = [&](int x, int y, QColor expected) {
      EXPECT_TRUE(test::near(image.pixelColor(x, y), expected, c.tolerance))
          << x << "," << y << " is " << image.pixelColor(x, y).name(QColor::HexArgb).toStdString();
    };
    at(100, 50, c.page);
    // The middle of the blue square, which covers 20 to 60 both ways.
    at(40, 40, QColor(0, 0, 255));
    // The page edge has no outline and the selected square neither frame nor handle.
    at(0, 50, c.page);
    at(100, 0, c.page);
    // Two pixels outside the square's corner at (60, 60), where a handle would show; the next
    // point is one pixel left of its edge at 20, where a frame would.
    at(62, 62, c.page);
    at(19, 40, c.page);
    // The overhanging square is cut at the page edge.
    at(199, 99, QColor(0, 255, 0));
  }
  // The live scene is as it was.
  EXPECT_TRUE(scene->get_item_by_layer_id("blue")->isSelected());
  // Checked after all three exports: whatever one does to keep the workspace colour and the page
  // outline out of its file must not outlast it.
  EXPECT_EQ(scene->backgroundBrush().color(), QColor(WORKSPACE_COLOR));
  EXPECT_EQ(scene->page_item()->pen().color(), QColor(PAGE_OUTLINE_COLOR));
}

TEST_F(SceneExportTest, FractionalCanvasTruncatesTheImageNotTheContent) {
  // Wider than the 100.7 units exported, so the page's own right edge stays outside the image. The
  // square runs from 90 to 120, past that edge too.
  project.canvas().width = 101;
  project.set_layers({test::filled_rect("edge", 90, 0, 30, 20, "#0000FF")});
  DesignScene wide(project);
  export_scene_to_png(wide, 100.7, 50.2, dir.file("f.png"));
  const QImage image(dir.file("f.png"));
  // 100.7 × 50.2 is cut down to whole pixels, not rounded: 100.7 would otherwise give 101.
  ASSERT_EQ(image.size(), QSize(100, 50));
  // Unscaled: the square starts at pixel 90 exactly and runs to the image's edge.
  EXPECT_TRUE(test::near(image.pixelColor(89, 10), QColor(255, 0, 0)));
  // Squeezing 100.7 units into 100 pixels would move the square's edge to 90 × 100 / 100.7 = 89.4
  // and tint pixel 89, which the line above expects to be plain red.
  EXPECT_TRUE(test::near(image.pixelColor(90, 10), QColor(0, 0, 255)));
  EXPECT_TRUE(test::near(image.pixelColor(99, 10), QColor(0, 0, 255)));
  // The square is 20 high and fills rows 0 to 19, so row 20 is page again.
  EXPECT_TRUE(test::near(image.pixelColor(90, 20), QColor(255, 0, 0)));
}

TEST_F(SceneExportTest, NonPositiveRasterSizesFailBeforeTouchingTheDisk) {
  // 0.9 is positive but truncates to 0 pixels, so it has to be refused like 0.
  for (const double width : {0.0, 0.9, -4.0}) {
    for (const bool jpeg : {false, true}) {
      const QString path = dir.file(QStringLiteral("never/made/x.%1").arg(jpeg ? "jpg" : "png"));
      try {
        // The bad value is the width for JPEG and the height for PNG, so both dimensions are
        // tried.
        jpeg ? export_scene_to_jpg(*scene, width, 100, path) : export_scene_to_png(*scene, 100, width, path);
        ADD_FAILURE() << "no error for " << width;
      } catch (const ValueError& error) {
        EXPECT_EQ(error.message(), "Canvas size must be positive");
      }
    }
  }
  // Not even the outermost folder was made, so the size is checked before any folder is created.
  EXPECT_FALSE(QFileInfo::exists(dir.file("never")));
  // The screen PDF has no such check.
  export_scene_to_pdf(*scene, 0.9, 100, dir.file("thin.pdf"));
  EXPECT_EQ(test::pdf_info(dir.file("thin.pdf"), "Pages"), "1");
}

TEST_F(SceneExportTest, AFailedWriteNamesTheFile) {
  // A folder already stands where the output should go, so no file can be written at that path,
  // whatever the user's permissions.
  const QString folder = dir.file("taken");
  QDir().mkpath(folder);
  // Takes each export as a callable, so the three formats share one check: an Error must be thrown
  // and its message must contain the path.
  const auto expect_error = [&](auto&& write) {
    try {
      write();
      ADD_FAILURE() << "no error";
    } catch (const Error& error) {
      EXPECT_TRUE(error.message().contains(folder)) << error.message().toStdString();
    }
  };
  expect_error([&] { export_scene_to_png(*scene, 200, 100, folder); });
  expect_error([&] { export_scene_to_jpg(*scene, 200, 100, folder); });
  expect_error([&] { export_scene_to_pdf(*scene, 200, 100, folder); });
}

TEST(ScreenPdfExport, OnePageAtNinetySixDpiWithTextAndShapesAsVectors) {
  test::TempDir dir;
  ProjectModel project = test::shadowed_card_and_text(600, 300);
  DesignScene scene(project);
  scene.get_item_by_layer_id("card")->setSelected(true);
  const QString path = dir.file("screen.pdf");
  export_scene_to_pdf(scene, 600, 300, path);

  EXPECT_EQ(test::pdf_info(path, "Pages"), "1");
  EXPECT_EQ(test::pdf_info(path, "Title"), "");
  const std::vector<QSizeF> sizes = test::pdf_page_sizes_mm(path);
  ASSERT_EQ(sizes.size(), 1u);
  // At 96 units to the inch, 600 units are 6.25 inches or 158.75 mm, and 300 units are 79.375 mm.
  EXPECT_NEAR(sizes[0].width(), 158.75, 0.2);
  EXPECT_NEAR(sizes[0].height(), 79.375, 0.2);
  // An embedded font shows that the text was written as text and not as a picture of it.
  EXPECT_FALSE(test::pdf_embedded_fonts(path).isEmpty());
  // Only the two shadows are pictures, and they are stored losslessly.
  int pictures = 0;
  for (const test::PdfImage& image : test::pdf_images(path)) {
    // Holds for entries of every type, though only those of type "image" are counted below.
    EXPECT_NE(image.encoding, "jpeg");
    if (image.type == "image") ++pictures;
  }
  EXPECT_EQ(pictures, 2);

  // Rendered at 96 dpi, one pixel is one unit, so the points below are page coordinates.
  const QImage page = test::pdf_page_image(path, 1, 96);
  ASSERT_EQ(page.size(), QSize(600, 300));
  EXPECT_TRUE(test::near(page.pixelColor(0, 150), Qt::white));
  EXPECT_TRUE(test::near(page.pixelColor(120, 80), QColor(0, 0, 255)));
  EXPECT_TRUE(test::near(page.pixelColor(218, 138), QColor(0, 0, 255)));  // no handle in the corner
}

TEST(ScreenPdfExport, TintedIconsAreVectorsUnlessTheArtworkHoldsAPicture) {
  struct Case {
    const char* name;
    const char* svg;
    int pictures;
  };
  // The artwork gets its colours in different ways: inline style, the default black, a gradient
  // with a stroke, a style sheet. The tint must replace each without turning the icon into a
  // picture; only the artwork that embeds an image may add one.
  const Case cases[] = {
      {"shapes", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)svg"
                 R"svg(<rect width="100" height="50" style="fill:#FF0000"/><path d="M0 50H100V100H0Z"/></svg>)svg",
       0},
      {"gradient",
       R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><defs><linearGradient id="g">)svg"
       R"svg(<stop offset="0" stop-color="red"/><stop offset="1" stop-color="blue"/></linearGradient></defs>)svg"
       R"svg(<rect width="100" height="100" fill="url(#g)" stroke="black"/></svg>)svg",
       0},
      {"style sheet",
       R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><style>rect{fill:#FF0000}</style>)svg"
       R"svg(<rect width="100" height="100"/></svg>)svg",
       0},
      {"picture",
       R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="100" height="100">)svg"
       R"svg(<rect width="100" height="100"/><image width="10" height="10" xlink:href="data:image/png;base64,)svg"
       R"svg(iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg=="/></svg>)svg",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    test::write_all(dir.file("assets/icon.svg"), c.svg);
    LayerModel icon = test::icon_layer("i", "icon.svg", 0, 0, 300, 300);
    icon.as<IconObjectModel>()->color = QStringLiteral("#00AA00");
    ProjectModel project = test::make_project(300, 300, {icon});
    // The layer names just "icon.svg"; the scene needs the project folder to find it under
    // assets/.
    DesignScene scene(project, dir.path());
    const QString path = dir.file("icon.pdf");
    export_scene_to_pdf(scene, 300, 300, path);

    int pictures = 0;
    for (const test::PdfImage& image : test::pdf_images(path)) {
      if (image.type == "image") ++pictures;
    }
    EXPECT_EQ(pictures, c.pictures);
    const QImage page = test::pdf_page_image(path, 1, 96);
    // The artwork is drawn at three times its size, so this is its point (50, 10) and the next one
    // (50, 90). They fall in the two differently coloured halves of "shapes", and beside the
    // embedded image of "picture", which ends at 30 × 30 units.
    EXPECT_TRUE(test::near(page.pixelColor(150, 30), QColor("#00AA00"))) << page.pixelColor(150, 30).name().toStdString();
    EXPECT_TRUE(test::near(page.pixelColor(150, 270), QColor("#00AA00")));
  }
}

}  // namespace
}  // namespace maquetra
