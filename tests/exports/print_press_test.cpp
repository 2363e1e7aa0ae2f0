#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "document/errors.h"
#include "document/file_io.h"
#include "document/job_control.h"
#include "editor/design_scene.h"
#include "editor_test_support.h"
#include "export_test_support.h"
#include "exports/export_settings.h"
#include "exports/print_pdf_export.h"
#include "exports/scene_export.h"
#include "test_support.h"

namespace maquetra {
namespace {

// All three channels must be low, so black ink counts but a saturated colour does not: pure red
// fails on its first channel. The limit of 80 leaves room for thin lines that the renderer
// softens.
bool is_dark(QColor c) { return c.red() < 80 && c.green() < 80 && c.blue() < 80; }

// Compares one named box of page 1 edge by edge. The tolerance sits just above half of the last
// printed digit, so rounding passes while a box that is off by a whole hundredth of a point fails.
void expect_box(const QString& pdf, const QString& name, QRectF expected) {
  const QRectF box = test::pdf_page_box(pdf, 1, name);
  // pdfinfo prints two decimals.
  EXPECT_NEAR(box.left(), expected.left(), 0.006) << name.toStdString();
  EXPECT_NEAR(box.top(), expected.top(), 0.006) << name.toStdString();
  EXPECT_NEAR(box.right(), expected.right(), 0.006) << name.toStdString();
  EXPECT_NEAR(box.bottom(), expected.bottom(), 0.006) << name.toStdString();
}

// The expected boxes are written as two corners, the way PDF boxes are. QRectF's own four-number
// constructor takes a width and height instead, so the numbers must not be passed to it directly.
QRectF corners(double x1, double y1, double x2, double y2) { return QRectF(QPointF(x1, y1), QPointF(x2, y2)); }

ProjectModel colour_page(int width, int height, const QString& colour) {
  ProjectModel project = test::make_project(width, height);
  project.canvas().background.value = colour;
  return project;
}

// The expected numbers follow from units × 0.75 and 3 mm = 8.504 pt. A4 is 794 × 0.75 = 595.5 pt
// wide, so its media box is 595.5 + 2 × 8.504 = 612.51. Press-ready A5 is 419.25 pt wide and gains
// 9 mm (25.51 pt) on each side, which gives 470.27 and puts the trim at 25.51 and the bleed at
// 17.01.
TEST(PrintBoxes, ExactMediaTrimAndBleedBoxes) {
  struct Case {
    const char* name;
    int width, height;
    bool press_ready;
    QRectF media, trim, bleed;
  };
  // A4 (794 × 1123 units) and A5 (559 × 794) with 3 mm bleed; press-ready adds a 6 mm slug.
  const Case cases[] = {
      {"A4", 794, 1123, false, corners(0, 0, 612.51, 859.26), corners(8.50, 8.50, 604.00, 850.75),
       corners(0, 0, 612.51, 859.26)},
      {"A5", 559, 794, false, corners(0, 0, 436.26, 612.51), corners(8.50, 8.50, 427.75, 604.00),
       corners(0, 0, 436.26, 612.51)},
      {"A5 press-ready", 559, 794, true, corners(0, 0, 470.27, 646.52), corners(25.51, 25.51, 444.76, 621.01),
       corners(17.01, 17.01, 453.27, 629.52)},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectModel project = colour_page(c.width, c.height, "#FF0000");
    DesignScene scene(project);
    PrintPdfOptions options;
    options.press_ready = c.press_ready;
    const QString path = dir.file(QString::fromLatin1(c.name) + ".pdf");
    export_scene_to_print_pdf(scene, c.width, c.height, path, options);
    expect_box(path, "MediaBox", c.media);
    expect_box(path, "TrimBox", c.trim);
    expect_box(path, "BleedBox", c.bleed);
    // A press-ready page ends in the slug, which is paper, so the edge probes below hold only for
    // pages that end at the bleed.
    if (c.press_ready) continue;
    // The artwork reaches every edge of the exact page: no white row or column anywhere. The
    // last pixel of a row or column is only partly on the page and is left out.
    const QImage page = test::pdf_page_image(path, 1, 300);
    const int right = page.width() - 2;
    const int bottom = page.height() - 2;
    for (const QPoint at : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom),
                            QPoint(page.width() / 2, 0), QPoint(right, page.height() / 2)}) {
      EXPECT_TRUE(test::near(page.pixelColor(at), QColor(255, 0, 0), 20)) << at.x() << "," << at.y();
    }
  }
}

// The trim starts at dot 35.4 and is 600 dots high, so the sampled heights 60 to 620 run from
// about 4% to 97% of the gradient. Each bleed pixel is compared with a trim pixel at the same
// height, which fails if the bleed is filled with one colour or with a shifted gradient.
TEST(PrintBleed, AGradientBackgroundContinuesOverTheBleed) {
  test::TempDir dir;
  ProjectModel project = test::make_project(192, 192);  // two inches: the trim is 600 dots
  BackgroundModel& background = project.canvas().background;
  background.type = "gradient";
  // Black is the fallback colour that a gradient page should not show. No mix of the two stops is
  // dark, because red or blue stays at 127 or more, so a dark pixel in the bleed can only mean
  // that this value was painted.
  background.value = "#000000";
  background.gradient = GradientModel{"linear", 90, {{0.0, "#FF8000"}, {1.0, "#0000FF"}}};  // top to bottom
  DesignScene scene(project);
  const QString path = dir.file("gradient.pdf");
  export_scene_to_print_pdf(scene, 192, 192, path);
  const QImage page = test::pdf_page_image(path, 1, 300);
  // The bleed is 35.4 dots; sample its left strip at several heights beside the trim.
  const int bleed_x = 15;
  const int trim_x = 45;
  std::vector<QColor> strip;
  for (const int y : {60, 200, 340, 480, 620}) {
    const QColor in_bleed = page.pixelColor(bleed_x, y);
    strip.push_back(in_bleed);
    EXPECT_TRUE(test::near(in_bleed, page.pixelColor(trim_x, y), 12)) << "y " << y;
    EXPECT_FALSE(is_dark(in_bleed)) << "y " << y;  // never the plain colour
  }
  // Without this check a page of one flat colour would pass the loop, as bleed and trim would
  // still agree at every height.
  EXPECT_FALSE(test::near(strip.front(), strip.back(), 40));
  // The top bleed continues the first stop.
  EXPECT_TRUE(test::near(page.pixelColor(300, 10), QColor(255, 128, 0), 24));
}

TEST(PressReady, MarksLieInTheSlugFromTheBleedEdgeOutwards) {
  test::TempDir dir;
  ProjectModel project = colour_page(96, 96, "#FFFFFF");  // one inch: a 300 dot trim
  // The bar starts 40 units (125 dots) left of the trim, farther than bleed and slug together
  // (106.3 dots). Only clipping at the bleed edge can keep it out of the slug. Its height of 30 to
  // 50 units becomes dots 200 to 262, so the row at 230 runs through it.
  project.pages[0].layers = {test::filled_rect("over", -40, 30, 80, 20, "#000000")};  // reaches past the bleed
  DesignScene scene(project);
  PrintPdfOptions options;
  options.press_ready = true;
  const QString path = dir.file("press.pdf");
  export_scene_to_print_pdf(scene, 96, 96, path, options);
  const QImage page = test::pdf_page_image(path, 1, 300);
  // At 300 dpi: slug 70.87 dots, bleed 35.43, trim from 106.3 to 406.3, page 512.6 dots.
  ASSERT_EQ(page.width(), 513);
  // Covers dots 71 to 441 in both directions. The probe loop uses it to confirm that each probe
  // really lies outside the bleed.
  const QRect bleed_box(71, 71, 371, 371);
  // Inside the bleed box only the artwork (the black bar at y 30..50 units): no mark where
  // the trim edges run on through the bleed.
  for (const QPoint at : {QPoint(73, 106), QPoint(106, 73), QPoint(439, 406), QPoint(406, 439), QPoint(90, 106)})
    EXPECT_FALSE(is_dark(page.pixelColor(at))) << at.x() << "," << at.y();
  EXPECT_TRUE(is_dark(page.pixelColor(80, 230)));  // the bar continues into the bleed
  EXPECT_FALSE(is_dark(page.pixelColor(40, 230)));  // ... but not into the slug
  // Each mark continues a trim edge: from the bleed edge (71) out by 4 mm (47 dots) into the slug.
  struct Probe {
    int x, y;
    bool mark;
  };
  // A mark of 47.2 dots reaches from 70.9 out to 23.6 on the near sides, so 30 is on it and 20 is
  // past its end. On the far sides it runs from 441.7 to 489, so 482 is on it and 492 is not. The
  // rows and columns 106 and 406 are the trim edges.
  const Probe probes[] = {
      {68, 106, true},  {30, 106, true},  {20, 106, false},  // left of the top-left corner
      {106, 68, true},  {106, 30, true},  {106, 20, false},  // above it
      {445, 406, true}, {482, 406, true}, {492, 406, false},  // right of the bottom-right corner
      {406, 445, true}, {406, 482, true},                     // below it
      {68, 406, true},  {445, 106, true}, {106, 445, true},  {406, 68, true},
      {40, 250, false}, {250, 40, false},  // the slug between marks is paper
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(is_dark(page.pixelColor(p.x, p.y)), p.mark) << p.x << "," << p.y;
    EXPECT_FALSE(bleed_box.contains(p.x, p.y));
  }
  // No mark reaches into the bleed box.
  const PrintPageGeometry geometry = print_page_geometry(96, 96, DEFAULT_BLEED_MM, 300, SOURCE_DPI, PRESS_SLUG_MM);
  for (const QLineF& line : press_ready_crop_marks(geometry, 300)) {
    const QRectF span = QRectF(line.p1(), line.p2()).normalized();
    EXPECT_FALSE(span.intersects(geometry.bleed_box.adjusted(0.01, 0.01, -0.01, -0.01)));
  }
}

TEST(PrintCancel, StopsBetweenPagesAndLeavesTheEarlierFile) {
  test::TempDir dir;
  ProjectModel project = colour_page(96, 96, "#00FF00");
  project.add_page("Back");
  project.add_page("Third");
  const QString path = dir.file("print.pdf");
  // The content is deliberately not a PDF, so the comparison after the cancelled run shows that
  // the file was neither replaced nor opened for writing.
  write_file_text(path, "earlier");
  std::vector<std::pair<int, int>> steps;
  JobControl control;
  control.set_progress_handler([&](int done, int total, const QString&) {
    steps.emplace_back(done, total);
    // Cancelling from inside the progress callback fixes the moment exactly: one page is done and
    // two remain. The recorded steps then prove that no second page was reported.
    if (done == 1) control.cancel();
  });
  EXPECT_THROW(export_project_to_pdf(project, path, ProjectPdfOptions(), &control), CancelledError);
  EXPECT_EQ(read_file_bytes(path), "earlier");
  EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}}));
  // The folder may hold nothing but the earlier file, so a partial or temporary file left beside
  // it fails the test.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"print.pdf"});

  // The same project is exported again without cancelling, which shows that the aborted run left
  // it usable and that the last report is the full count, 3 of 3.
  steps.clear();
  JobControl counting([&](int done, int total, const QString&) { steps.emplace_back(done, total); });
  export_project_to_pdf(project, path, ProjectPdfOptions(), &counting);
  EXPECT_EQ(test::pdf_info(path, "Pages"), "3");
  EXPECT_EQ(steps.back(), std::make_pair(3, 3));
}

TEST(PrintSettings, PressReadyAndCmykAreRememberedForARerun) {
  // Each option set here differs from its default, so the values read back cannot come from a
  // fallback.
  PrintPdfOptions options;
  options.bleed_mm = 5;
  options.crop_marks = false;
  options.press_ready = true;
  options.cmyk = true;
  const Json settings = print_export_settings("/tmp/out/x.pdf", 2, options);
  EXPECT_EQ(settings["press_ready"], true);
  EXPECT_EQ(settings["cmyk"], true);
  EXPECT_EQ(settings["pages"], 2);
  const PrintPdfOptions again = print_pdf_options_from_settings(settings);
  EXPECT_EQ(again.bleed_mm, 5);
  EXPECT_FALSE(again.crop_marks);
  EXPECT_TRUE(again.press_ready);
  EXPECT_TRUE(again.cmyk);
  // An entry from before these options, and one edited by hand, give the defaults.
  for (const Json& old : {Json{{"format", "Print PDF"}, {"dpi", 300}, {"bleed_mm", 3.0}, {"crop_marks", true}},
                          Json{{"dpi", "300"}, {"bleed_mm", -4}, {"press_ready", 1}, {"cmyk", "yes"}}, Json()}) {
    // A value of the wrong type is not converted: the text "300", the number 1 and the text "yes"
    // are all passed over, as is a bleed below zero. A null entry must be accepted as well.
    const PrintPdfOptions read = print_pdf_options_from_settings(old);
    EXPECT_EQ(read.dpi, DEFAULT_PRINT_DPI) << old.dump();
    EXPECT_EQ(read.bleed_mm, DEFAULT_BLEED_MM) << old.dump();
    EXPECT_TRUE(read.crop_marks) << old.dump();
    EXPECT_FALSE(read.press_ready) << old.dump();
    EXPECT_FALSE(read.cmyk) << old.dump();
  }
}

}  // namespace
}  // namespace maquetra
