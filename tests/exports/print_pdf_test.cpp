/*
 * Exports scenes and projects to real PDF files in a temporary folder, then reads the files back
 * to check page sizes, rendered pixels, fonts and stored pictures. The first test fixes the
 * arithmetic that the later ones lean on: 96 design units to the inch, a bleed in millimetres
 * around the trim, and dots at the print resolution. An export works on the caller's scenes or
 * project, so several tests also check that the editing colours or the active page are as before,
 * even after an export that throws.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QImage>
#include <set>

#include "document/errors.h"
#include "editor/design_scene.h"
#include "editor_test_support.h"
#include "export_test_support.h"
#include "exports/print_pdf_export.h"
#include "exports/scene_export.h"
#include "test_support.h"

namespace maquetra {
namespace {

// All three channels must be below 60, so a saturated red or blue does not count as dark, nor does
// a pixel that a black mark covers only in part on white paper.
bool is_dark(QColor c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; }

// Meant for pages that are otherwise light, where a count of 0 proves that no crop mark was drawn
// anywhere.
int dark_pixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += is_dark(image.pixelColor(x, y));
  }
  return count;
}

// Compares the workspace brush and the page outline with their editing colours. Call it after an
// export, whether it succeeded or threw, to see that the scene was put back.
void expect_editing_look(const DesignScene& scene) {
  EXPECT_EQ(scene.backgroundBrush().color(), QColor(WORKSPACE_COLOR));
  EXPECT_EQ(scene.page_item()->pen().color(), QColor(PAGE_OUTLINE_COLOR));
}

// 794 units are 794 / 96 × 25.4 = 210.079 mm, and 3 mm of bleed on both sides make 216.079. In
// dots the bleed is 3 / 25.4 × 300 = 35.433 and the trim 794 × 300 / 96 = 2481.25. The source
// starts at -11.339 because it is in design units: 3 / 25.4 × 96.
TEST(PrintGeometry, MatchesTheA4Example) {
  const PrintPageGeometry g = print_page_geometry(794, 1123, 3.0, 300);
  EXPECT_NEAR(g.page_mm.width(), 216.079, 1e-3);
  EXPECT_NEAR(g.page_mm.height(), 303.127, 1e-3);
  EXPECT_NEAR(g.bleed, 35.433, 1e-3);
  EXPECT_NEAR(g.trim.width(), 2481.25, 1e-6);
  EXPECT_NEAR(g.trim.height(), 3509.375, 1e-6);
  EXPECT_NEAR(g.source.left(), -11.339, 1e-3);
  EXPECT_NEAR(g.target.width() / g.source.width(), 300.0 / 96.0, 1e-9);
  EXPECT_NEAR(g.target.height() / g.source.height(), 300.0 / 96.0, 1e-9);
  // Without bleed the source is exactly the page and the target exactly the trim, both starting at
  // the origin.
  const PrintPageGeometry flat = print_page_geometry(794, 1123, 0, 300);
  EXPECT_EQ(flat.source, QRectF(0, 0, 794, 1123));
  EXPECT_EQ(flat.target, QRectF(0, 0, 2481.25, 3509.375));
}

// A red first page and a white second one, 1280 × 720, the second active.
class ProjectPrintTest : public ::testing::Test {
 protected:
  // The second page is made active on purpose: an export that walks through the pages and forgets
  // to go back would end on another index or page.
  ProjectPrintTest()
      : project(test::make_project(1280, 720, {test::filled_rect("a", 100, 100, 200, 200, "#0000FF")})) {
    project.canvas().background.value = "#FF0000";
    PageModel& back = project.add_page("Back");
    back.canvas.background.value = "#FFFFFF";
    back.layers = {test::filled_rect("b", 100, 100, 200, 200, "#00AA00")};
    project.set_active_page(1);
  }
  test::TempDir dir;
  ProjectModel project;
};

// 1280 units are 338.667 mm and 720 are 190.5, each with 6 mm of bleed added. Both pages are
// exported because no options are given.
TEST_F(ProjectPrintTest, EveryPageWithItsOwnBleedColourAndTheProjectTitle) {
  const QString path = dir.file("out/print.pdf");
  EXPECT_EQ(export_project_to_pdf(project, path), path);
  EXPECT_EQ(project.active_page_index, 1);
  EXPECT_EQ(test::pdf_info(path, "Title"), "Test");
  const std::vector<QSizeF> sizes = test::pdf_page_sizes_mm(path);
  ASSERT_EQ(sizes.size(), 2u);
  for (const QSizeF& size : sizes) {
    EXPECT_NEAR(size.width(), 344.667, 0.2);
    EXPECT_NEAR(size.height(), 196.5, 0.2);
  }
  // 50 dpi: the 3 mm bleed is about 6 pixels wide.
  const QImage front = test::pdf_page_image(path, 1, 50);
  const QImage back = test::pdf_page_image(path, 2, 50);
  // The probes lie far from the corners, where crop marks would sit. Taking the same points on
  // both pages shows that each bleed has its own page's colour.
  for (const QPoint at :
       {QPoint(2, 200), QPoint(300, 2), QPoint(6, 200), QPoint(300, 6)}) {  // bleed, trim edge
    EXPECT_TRUE(test::near(front.pixelColor(at), QColor(255, 0, 0))) << at.x() << "," << at.y();
    EXPECT_TRUE(test::near(back.pixelColor(at), Qt::white)) << at.x() << "," << at.y();
  }
  // Pixel 60 at 50 dpi is 115.2 units from the sheet edge, or 103.9 from the trim after the bleed
  // of 11.34, so it falls just inside the rectangle that starts at 100.
  EXPECT_TRUE(test::near(front.pixelColor(60, 60), QColor(0, 0, 255)));
  EXPECT_TRUE(test::near(back.pixelColor(60, 60), QColor(0, 170, 0)));
}

// Page indexes count from 0. An unset list exports every page, but an empty list is an error and
// does not mean all pages.
TEST_F(ProjectPrintTest, ListedPagesOnlyAndTheActivePageRestoredOnFailure) {
  ProjectPdfOptions options;
  options.page_indexes = std::vector<int>{0};
  export_project_to_pdf(project, dir.file("front.pdf"), options);
  EXPECT_EQ(test::pdf_info(dir.file("front.pdf"), "Pages"), "1");

  options.page_indexes = std::vector<int>{};
  // The inner catch checks the message and then throws the same error again, because EXPECT_THROW
  // needs to see it leave the block.
  EXPECT_THROW(
      {
        try {
          export_project_to_pdf(project, dir.file("none.pdf"), options);
        } catch (const ValueError& error) {
          EXPECT_EQ(error.message(), "No pages selected for export");
          throw;
        }
      },
      ValueError);
  // Index 0 is valid and 2 is past the end of two pages. One bad index fails the whole export, and
  // no file with only the good page may remain.
  options.page_indexes = std::vector<int>{0, 2};
  EXPECT_THROW(export_project_to_pdf(project, dir.file("past.pdf"), options), ValueError);
  EXPECT_FALSE(QFileInfo::exists(dir.file("past.pdf")));
  EXPECT_EQ(project.active_page_index, 1);
  options.page_indexes.reset();
  // An existing folder cannot be replaced by a PDF, so this fails for the file's sake and not for
  // the pages'. The active page must come back on this path too.
  EXPECT_THROW(export_project_to_pdf(project, dir.path(), options), OSError);  // a folder
  EXPECT_EQ(project.active_page_index, 1);
  EXPECT_FALSE(QFileInfo::exists(dir.file("none.pdf")));
}

// One inch is 96 units, so the square page is 25.4 mm a side and the strip 50.8 × 12.7 mm. Sizes
// belong to the pages, not to the document.
TEST(PagesToPdf, EachPageAtItsOwnSizeAndNoMarksWithoutBleed) {
  test::TempDir dir;
  ProjectModel square = test::make_project(96, 96);
  ProjectModel strip = test::make_project(192, 48);
  DesignScene first(square);
  DesignScene second(strip);
  PdfOptions options;
  options.crop_marks = true;  // no bleed: no marks
  const QString path = dir.file("sizes.pdf");
  export_pages_to_pdf({{&first, 96, 96}, {&second, 192, 48}}, path, options);
  const std::vector<QSizeF> sizes = test::pdf_page_sizes_mm(path);
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_NEAR(sizes[0].width(), 25.4, 0.2);
  EXPECT_NEAR(sizes[0].height(), 25.4, 0.2);
  EXPECT_NEAR(sizes[1].width(), 50.8, 0.2);
  EXPECT_NEAR(sizes[1].height(), 12.7, 0.2);
  // Scenes are passed without a project title, so the title stays empty.
  EXPECT_EQ(test::pdf_info(path, "Title"), "");
  EXPECT_EQ(dark_pixels(test::pdf_page_image(path, 1, 300)), 0);
  expect_editing_look(first);

  try {
    export_pages_to_pdf({}, dir.file("empty.pdf"));
    // Reached only when nothing was thrown, which would otherwise let the test pass without
    // checking the message.
    ADD_FAILURE();
  } catch (const ValueError& error) {
    EXPECT_EQ(error.message(), "At least one page is required to export a PDF");
  }
  EXPECT_FALSE(QFileInfo::exists(dir.file("empty.pdf")));
}

// Both scenes are checked because they are in different states when the error comes: one already
// rendered, the other the cause of the failure.
TEST(PagesToPdf, AFailingPageLeavesEveryScenePutBack) {
  test::TempDir dir;
  ProjectModel project = test::make_project(96, 96);
  DesignScene first(project);
  DesignScene second(project);
  // The second page has no usable size: it fails after the first was rendered.
  EXPECT_THROW(export_pages_to_pdf({{&first, 96, 96}, {&second, 0, 96}}, dir.file("broken.pdf")), ValueError);
  expect_editing_look(first);
  expect_editing_look(second);
}

// The trim edges fall between dots, at 35.43 and 335.43, but the marks are centred on whole dots.
// That keeps them fully black at the probed pixels, which is_dark needs.
TEST(PrintPdf, CropMarksSitOnWholeDotsOutsideTheTrim) {
  test::TempDir dir;
  ProjectModel project = test::make_project(96, 96);  // one inch: a 300 × 300 dot trim
  DesignScene scene(project);
  const QString path = dir.file("marks.pdf");
  EXPECT_EQ(export_scene_to_print_pdf(scene, 96, 96, path), path);
  const QImage page = test::pdf_page_image(path, 1, 300);
  // Trim from 35.43 to 335.43 dots; marks 17.72 dots from the corner, 47.24 long, 2.95 wide,
  // on the lines x or y = 35 and 335.
  struct Probe {
    // Dots from the top left corner of the sheet, bleed included.
    int x, y;
    bool mark;
  };
  // The sheet is about 371 dots wide. The left marks start near dot 18 and run outwards past the
  // sheet edge, so 8 is on a mark and 25 in the gap. On the right they start near 353: 362 is on a
  // mark, 345 is not.
  const Probe probes[] = {
      {8, 35, true},    {35, 8, true},     {362, 35, true},   {335, 8, true},  // top corners
      {8, 335, true},   {35, 362, true},   {362, 335, true},  {335, 362, true},
      {25, 35, false},  {35, 25, false},   {345, 335, false},  // the gap next to a corner
      {8, 30, false},   {8, 41, false},    {8, 8, false},      // beside a mark, the bleed
      {185, 35, false}, {185, 185, false},                     // the trim edge and inside
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(is_dark(page.pixelColor(p.x, p.y)), p.mark) << p.x << "," << p.y;
  }
  expect_editing_look(scene);

  // The other options keep their defaults, so dropping the bleed alone must also drop the marks
  // and bring the sheet back to one inch.
  PrintPdfOptions flat;
  flat.bleed_mm = 0;
  export_scene_to_print_pdf(scene, 96, 96, dir.file("flat.pdf"), flat);
  const std::vector<QSizeF> sizes = test::pdf_page_sizes_mm(dir.file("flat.pdf"));
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_NEAR(sizes[0].width(), 25.4, 0.2);
  EXPECT_EQ(dark_pixels(test::pdf_page_image(dir.file("flat.pdf"), 1, 300)), 0);
}

// An embedded font shows that the text was written as text and not painted into a picture.
TEST(PrintPdf, TextStaysTextAndShadowsAreLosslessPicturesAtPrintResolution) {
  test::TempDir dir;
  ProjectModel project = test::shadowed_card_and_text(400, 300);
  const QString path = dir.file("quality.pdf");
  export_project_to_pdf(project, path);
  EXPECT_FALSE(test::pdf_embedded_fonts(path).isEmpty());
  int pictures = 0;
  for (const test::PdfImage& image : test::pdf_images(path)) {
    EXPECT_NE(image.encoding, "jpeg");
    // The encoding check above holds for entries of every type, but only those of type "image" are
    // counted and measured.
    if (image.type != "image") continue;
    ++pictures;
    // At least half the card's width at 300 dpi (200 units = 625 dots): a blur this wide
    // (18 units, 56 dots) holds nothing finer.
    EXPECT_GE(image.width, 320);
  }
  // One picture for each of the two shadows. A third would mean that something else on the page
  // had been turned into pixels.
  EXPECT_EQ(pictures, 2);
}

// assets/bands.png, 600 × 400 in two bands, and the same as assets/photo.jpg; returns the folder.
QString write_band_pictures(const test::TempDir& dir) {
  const QString assets = dir.file("assets");
  QDir().mkpath(assets);
  test::write_band_picture(assets + "/bands.png", 600, 400, {QColor(200, 40, 40), QColor(40, 40, 200)});
  // The JPEG is made from the PNG just written, so the PNG has to come first. Both hold the same
  // bands and differ in file format.
  QImage(assets + "/bands.png").save(assets + "/photo.jpg", "JPEG", 95);
  return assets;
}

TEST(PrintPdf, PagesThatRepeatAShadowOrAPhotoStoreItOnce) {
  test::TempDir dir;
  const QString assets = write_band_pictures(dir);
  ProjectModel project = test::shadowed_card_and_text(400, 300);
  project.pages[0].layers.push_back(test::image_layer("p", "photo.jpg", 240, 20, 150, 100));
  PageModel& second = project.add_page("Second");
  second.canvas = project.pages[0].canvas;
  second.layers = project.pages[0].layers;
  // A third page whose card differs has a shadow of its own.
  PageModel& third = project.add_page("Third");
  third.canvas = project.pages[0].canvas;
  third.layers = project.pages[0].layers;
  // The first layer is the card. Changing its width changes its shadow, while the other shadow and
  // the photo stay the same as on the earlier pages.
  third.layers[0].base().width = 150;
  ProjectPdfOptions options;
  options.project_dir = dir.path();
  options.asset_dir = assets;
  const QString path = dir.file("repeated.pdf");
  export_project_to_pdf(project, path, options);

  // Object numbers tell stored pictures from drawn ones: a picture used on several pages is listed
  // for each page but has one number.
  std::set<int> objects;
  int drawn = 0;
  for (const test::PdfImage& image : test::pdf_images(path)) {
    if (image.type != "image") continue;
    ++drawn;
    objects.insert(image.object);
  }
  EXPECT_EQ(drawn, 9);  // two shadows and a photo on each page
  // The first two pages share two shadows and a photo, which makes three objects. The third page
  // reuses the photo and one shadow and adds its own card shadow, the fourth.
  EXPECT_EQ(objects.size(), 4u);
}

TEST(PrintPdf, PhotosFromJpegFilesAreJpegAndOtherPicturesStayLossless) {
  test::TempDir dir;
  const QString assets = write_band_pictures(dir);
  // A source file and the encoding its picture must have inside the PDF.
  struct Case {
    const char* file;
    const char* encoding;
  };
  for (const Case& c : {Case{"photo.jpg", "jpeg"}, Case{"bands.png", "image"}}) {
    ProjectModel project = test::make_project(400, 300, {test::image_layer("p", c.file, 20, 20, 200, 150)});
    const QString path = dir.file(QString::fromLatin1(c.file) + ".pdf");
    ProjectPdfOptions options;
    options.project_dir = dir.path();
    options.asset_dir = assets;
    export_project_to_pdf(project, path, options);
    const std::vector<test::PdfImage> images = test::pdf_images(path);
    // Stops the test here on a wrong count, since the next lines read the first entry.
    ASSERT_EQ(images.size(), 1u) << c.file;
    EXPECT_EQ(images[0].encoding, c.encoding) << c.file;
    EXPECT_GE(images[0].width, 600) << c.file;  // at print density (200 units = 625 dots)
  }
}

// Copying the file's bytes works only if the picture is shown whole, upright and at the print
// density. Each later case breaks one of these conditions.
TEST(PrintPdf, AJpegDrawnWholeAtItsOwnDensityIsStoredAsItsFileIs) {
  test::TempDir dir;
  const QString assets = dir.file("assets");
  QDir().mkpath(assets);
  const QColor red(210, 30, 30);
  const QColor blue(30, 30, 210);
  // 600 × 400 pixels are 192 × 128 units at 300 dpi.
  test::write_band_jpeg(assets + "/photo.jpg", 600, 400, {red, blue});
  test::write_band_jpeg(assets + "/grey.jpg", 600, 400, {QColor(60, 60, 60), QColor(200, 200, 200)}, 0, true);
  test::write_band_jpeg(assets + "/turned.jpg", 600, 400, {red, blue}, 6);  // upright 400 × 600, red on top
  // The size is the layer's frame in design units. as_is tells whether the PDF must contain the
  // file's bytes unchanged.
  struct Case {
    const char* file;
    double width, height;
    const char* scale_mode;
    bool as_is;
  };
  // At 300 dpi, 192 units are 600 dots, one for each pixel. A frame 96 units wide has only 300
  // dots for the same 600 pixels. Filling 192 × 100 cuts 28 units off a picture that would be 128
  // high.
  const Case cases[] = {
      {"photo.jpg", 192, 128, "fit", true},
      {"grey.jpg", 192, 128, "fit", true},
      {"photo.jpg", 192, 100, "fill", false},  // cropped
      {"photo.jpg", 96, 64, "fit", false},     // resampled: the file is denser than print needs
      {"turned.jpg", 128, 192, "fit", false},  // stored otherwise than shown
  };
  for (const Case& c : cases) {
    LayerModel layer = test::image_layer("p", c.file, 20, 20, c.width, c.height);
    layer.as<ImageObjectModel>()->scale_mode = c.scale_mode;
    ProjectModel project = test::make_project(300, 250, {layer});
    ProjectPdfOptions options;
    options.project_dir = dir.path();
    options.asset_dir = assets;
    const QString path = dir.file("as-is.pdf");
    export_project_to_pdf(project, path, options);
    const QString label = QStringLiteral("%1 %2x%3").arg(c.file).arg(c.width).arg(c.height);
    const QByteArray file = test::read_all(assets + "/" + c.file);
    // Searches the PDF for the complete JPEG file as one run of bytes, so even a re-encoding that
    // looks the same would not match.
    EXPECT_EQ(test::read_all(path).contains(file), c.as_is) << qPrintable(label);
    const std::vector<test::PdfImage> images = test::pdf_images(path);
    ASSERT_EQ(images.size(), 1u) << qPrintable(label);
    // Holds for every case: a JPEG that cannot be copied is encoded again as JPEG, not stored
    // lossless.
    EXPECT_EQ(images[0].encoding, "jpeg") << qPrintable(label);

    // The picture shows where it is drawn, the right way up, in its colours.
    const QImage page = test::pdf_page_image(path, 1, 96);
    // At 96 dpi one unit is one pixel, so layer positions can be used as pixel positions once the
    // bleed is added.
    const QPointF corner(20 + 11.34, 20 + 11.34);  // the 3 mm bleed is 11.34 units
    const bool turned = QString::fromLatin1(c.file) == "turned.jpg";
    // The bands lie side by side, or one above the other in the turned picture. Both samples are
    // 10 units in from the outer ends: for the 192 × 128 photo at about (41, 95) and (213, 95),
    // for the turned one at (95, 41) and (95, 213).
    const QPointF first = corner + (turned ? QPointF(c.width / 2, 10) : QPointF(10, c.height / 2));
    const QPointF last = corner + (turned ? QPointF(c.width / 2, c.height - 10) : QPointF(c.width - 10, c.height / 2));
    const QColor expected_first = QString::fromLatin1(c.file) == "grey.jpg" ? QColor(60, 60, 60) : red;
    const QColor expected_last = QString::fromLatin1(c.file) == "grey.jpg" ? QColor(200, 200, 200) : blue;
    EXPECT_TRUE(test::near(page.pixelColor(first.toPoint()), expected_first, 12)) << qPrintable(label);
    EXPECT_TRUE(test::near(page.pixelColor(last.toPoint()), expected_last, 12)) << qPrintable(label);
  }
}

// Icons and SVG pictures are vectors in every PDF, also an icon tinted in a colour its style
// sheet would otherwise decide and an SVG picture cropped by its frame.
TEST(PrintPdf, AnIconPageHoldsNoPicturesInPrintOrScreenPdfs) {
  test::TempDir dir;
  // The circle gets its black from a style sheet rule, which the tint set on the layer below has
  // to override.
  test::write_all(dir.file("assets/styled.svg"),
                  R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><style>.a{fill:#000}</style>)svg"
                  R"svg(<circle class="a" cx="50" cy="50" r="50"/></svg>)svg");
  // This icon gets no tint, so its gradient must survive as a gradient and not become a picture.
  test::write_all(dir.file("assets/ramp.svg"),
                  R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><defs><linearGradient id="g">)svg"
                  R"svg(<stop offset="0" stop-color="#FF0000"/><stop offset="1" stop-color="#0000FF"/></linearGradient></defs>)svg"
                  R"svg(<rect width="100" height="100" fill="url(#g)"/></svg>)svg");
  test::write_svg_rect(dir.file("assets/wide.svg"), 300, 100, "#00A000");
  LayerModel tinted = test::icon_layer("tinted", "styled.svg", 10, 10, 80, 80);
  tinted.as<IconObjectModel>()->color = QStringLiteral("#C81E1E");
  LayerModel picture = test::image_layer("picture", "wide.svg", 10, 100, 80, 80);
  // Filling an 80 × 80 frame scales the 300 × 100 drawing to 240 × 80, so the frame has to clip
  // it. The clip must not turn it into pixels.
  picture.as<ImageObjectModel>()->scale_mode = "fill";
  ProjectModel project =
      test::make_project(200, 200, {tinted, test::icon_layer("ramp", "ramp.svg", 100, 10, 80, 80), picture});
  ProjectPdfOptions options;
  options.project_dir = dir.path();
  const QString print = dir.file("print.pdf");
  export_project_to_pdf(project, print, options);
  DesignScene scene(project, dir.path());
  const QString screen = dir.file("screen.pdf");
  export_scene_to_pdf(scene, 200, 200, screen);
  for (const QString& path : {print, screen}) {
    SCOPED_TRACE(path.toStdString());
    // Unlike the shadow test, this looks at entries of any type, so even a mask would fail it.
    EXPECT_TRUE(test::pdf_images(path).empty()) << test::pdf_images(path).size();
    // The print PDF is shifted by its 3 mm bleed, about 11.34 pixels at 96 dpi. The screen PDF
    // starts at the page itself.
    const double bleed = path == print ? 3.0 / 25.4 * 96 : 0;
    const QImage page = test::pdf_page_image(path, 1, 96);
    // Takes design units, so the same probes serve both files. The cast cuts off the fraction: 50
    // becomes pixel 61 in the print PDF.
    const auto at = [&](double x, double y) { return page.pixelColor(static_cast<int>(x + bleed), static_cast<int>(y + bleed)); };
    EXPECT_TRUE(test::near(at(50, 50), QColor("#C81E1E"), 6)) << at(50, 50).name().toStdString();
    // The circle has a radius of 40 around (50, 50), and (12, 12) is about 54 away: inside the
    // icon's frame but outside its shape.
    EXPECT_TRUE(test::near(at(12, 12), Qt::white, 6)) << "outside the tinted circle";
    // The ramp runs from x = 100 to 180. At 105 it is 6% along, still about 239 of 255 red, and at
    // 175 it is as far from the blue end.
    EXPECT_GT(at(105, 50).red(), 200);
    EXPECT_GT(at(175, 50).blue(), 200);
    EXPECT_TRUE(test::near(at(50, 140), QColor("#00A000"), 6));
  }
}

}  // namespace
}  // namespace maquetra
