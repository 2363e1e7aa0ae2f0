/*
 * Exports a table of small designs through both the PNG and the print PDF path and judges the two
 * results with the same code. drawn_cases() supplies the layers, the pixels to probe and the
 * number of pictures allowed in the PDF; the test writes the files and hands the images to
 * expect_drawn(). Probes serve where single pixels are known, and a check function measures the
 * extent or area of the ink elsewhere.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPolygonF>
#include <functional>

#include "document/path_data.h"
#include "document/shape_catalogue.h"
#include "editor/design_scene.h"
#include "editor_test_support.h"
#include "export_test_support.h"
#include "exports/print_pdf_export.h"
#include "exports/scene_export.h"
#include "services/layer_commands.h"
#include "test_support.h"

// Turned objects, path shapes, lines, rounded pictures and translucent colours drawn into
// every output: the PNG read back pixel by pixel, the print PDF rendered by poppler, which
// must hold no picture that the design does not hold.
namespace maquetra {
namespace {

// Page side in design units. Both outputs are read at one pixel per unit, so positions in the
// cases serve as pixel positions.
constexpr int kSide = 200;

struct Probe {
  QPointF at;
  // The colour after blending with the page: #0000FF80 has alpha 128 of 255, so over white it
  // gives 127, 127, 255.
  QColor expected;
};

struct DrawnCase {
  const char* name;
  // Receives the case's asset folder, so that a picture case can write its file there before the
  // scene is built.
  std::function<std::vector<LayerModel>(const QString& assets)> layers;
  std::vector<Probe> probes;
  int pictures = 0;  // images the PDF holds
  // A further look at the whole output, for what probes cannot say.
  std::function<void(const QImage&)> check;
};

ShapeObjectModel filled(const QString& shape_type, const QString& fill) {
  ShapeObjectModel shape;
  shape.shape_type = shape_type;
  shape.fill = fill;
  shape.stroke_style = StrokeStyle::None;
  return shape;
}

// The turn is clockwise about the centre of the layer's box: the 160 by 40 bar at 20, 80 then
// covers x 80 to 120 and y 20 to 180.
LayerModel turned(LayerModel layer, double degrees) {
  layer.base().rotation = degrees;
  return layer;
}

const QColor kWhite(255, 255, 255);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 170, 0);

QString band_picture(const QString& assets) {
  test::write_band_picture(assets + "/bands.png", 100, 50, {kRed, kBlue});
  return QStringLiteral("bands.png");
}

// The bounding box of the inked pixels: those not white.
QRect extent_of(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!test::near(image.pixelColor(x, y), kWhite, 30)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// QRect's right() and bottom() are the last pixels inside, hence the inclusive loops. The box must
// not be empty and must lie within the image.
double fill_share(const QImage& image, const QRect& box, const QColor& colour) {
  int count = 0;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) count += test::near(image.pixelColor(x, y), colour, 60);
  }
  return static_cast<double>(count) / (box.width() * box.height());
}

// A shoelace sum: signed areas are added before the absolute value is taken, so an outline wound
// the other way is subtracted. A unit square sums to 2,000,000 at scale 1000; halved and divided
// by the scale squared, that is 1.
double unit_area(const QString& data) {
  // Measured at a large size: curves are flattened to a fixed tolerance in path units.
  constexpr double kScale = 1000;
  double total = 0;
  for (const QPolygonF& polygon : scaled_unit_path(parse_path_data(data), kScale, kScale).toFillPolygons()) {
    for (qsizetype i = 0; i < polygon.size(); ++i) {
      const QPointF a = polygon[i];
      const QPointF b = polygon[(i + 1) % polygon.size()];
      total += a.x() * b.y() - b.x() * a.y();
    }
  }
  return std::abs(total) / 2 / (kScale * kScale);
}

LayerModel line_layer(const QString& start, const QString& end) {
  ShapeObjectModel line;
  line.shape_type = ShapeType::Line;
  line.stroke = "#000000";
  line.stroke_width = 4;
  line.line_start = start;
  line.line_end = end;
  // The box has no height: the line runs level from x 20 to 180. Its stroke covers about y 98 to
  // 102, so a probe at y 95 meets ink only from a head.
  return test::layer_of("line", line, 20, 100, 160, 0);
}

std::vector<DrawnCase> drawn_cases() {
  std::vector<DrawnCase> cases = {
      {"turned shape",
       [](const QString&) { return std::vector{turned(test::layer_of("bar", filled("rect", "#0000FF"), 20, 80, 160, 40), 90)}; },
       {{{100, 30}, kBlue}, {{100, 170}, kBlue}, {{30, 100}, kWhite}, {{170, 100}, kWhite}}},
      {"turned text",
       [](const QString&) {
         // Full blocks give solid ink, so its extent shows which way the text runs, whatever the
         // font's letters look like.
         LayerModel text = test::text_layer("text", QString(5, QChar(0x2588)), 20, 80);
         auto& t = std::get<TextObjectModel>(text.object);
         t.color = "#00AA00";
         t.width = 160;
         t.height = 40;
         return std::vector{turned(text, 90)};
       },
       {},
       0,
       [](const QImage& image) {
         const QRect ink = extent_of(image);
         EXPECT_GT(ink.height(), 2 * ink.width()) << ink.width() << "x" << ink.height();
         EXPECT_NEAR(ink.center().x(), 100, 8);
       }},
      {"turned picture",
       [](const QString& assets) { return std::vector{turned(test::image_layer("photo", band_picture(assets), 50, 75, 100, 50), 90)}; },
       {{{100, 65}, kRed}, {{100, 135}, kBlue}, {{60, 100}, kWhite}},
       1},
      {"turned group",
       [](const QString&) {
         std::vector layers{test::layer_of("left", filled("rect", "#0000FF"), 20, 90, 60, 20),
                            test::layer_of("right", filled("rect", "#FF0000"), 120, 90, 60, 20)};
         // Both turn about their common centre 100, 100, which takes "left" from around 50, 100 to
         // around 100, 50. Turned about its own centre it would miss the probe at 100, 40.
         rotate_layers({&layers[0], &layers[1]}, 90);
         return layers;
       },
       {{{100, 40}, kBlue}, {{100, 160}, kRed}, {{40, 100}, kWhite}, {{160, 100}, kWhite}}},
      {"line with arrow heads",
       [](const QString&) { return std::vector{line_layer(LineEnd::OpenArrow, LineEnd::Arrow)}; },
       // The filled head is wider than the line well before its tip; the open head draws its
       // two strokes out from the start.
       {{{100, 100}, Qt::black}, {{172, 95}, Qt::black}, {{172, 105}, Qt::black}, {{100, 95}, kWhite},
        {{30, 95}, Qt::black}, {{30, 89}, kWhite}}},
      {"line without heads",
       [](const QString&) { return std::vector{line_layer(LineEnd::None, LineEnd::None)}; },
       {{{100, 100}, Qt::black}, {{172, 95}, kWhite}, {{30, 95}, kWhite}}},
      {"rounded picture",
       [](const QString& assets) {
         LayerModel photo = test::image_layer("photo", band_picture(assets), 50, 75, 100, 50);
         // The top left arc is centred at 70, 95. The probe at 52, 77 lies 25.5 away, beyond the
         // radius, and is white; 60, 85 lies 14.1 away and stays red.
         std::get<ImageObjectModel>(photo.object).corner_radius = 20;
         return std::vector{photo};
       },
       {{{52, 77}, kWhite}, {{148, 123}, kWhite}, {{52, 100}, kRed}, {{148, 100}, kBlue}, {{60, 85}, kRed}},
       1},
      {"translucent fill",
       [](const QString&) { return std::vector{test::layer_of("veil", filled("rect", "#0000FF80"), 50, 50, 100, 100)}; },
       {{{100, 100}, QColor(127, 127, 255)}, {{40, 40}, kWhite}}},
  };
  for (const NamedPath& named : named_paths()) {
    const QString data = QString::fromLatin1(named.data);
    cases.push_back({named.name,
                     [data](const QString&) {
                       ShapeObjectModel shape = filled(ShapeType::Path, "#0000FF");
                       shape.path = data;
                       return std::vector{test::layer_of("path", shape, 20, 20, 160, 160)};
                     },
                     {},
                     0,
                     [data](const QImage& image) {
                       // The box holds 25,600 pixels, so the tolerance allows about 512 of them
                       // for smoothed edges.
                       EXPECT_NEAR(fill_share(image, QRect(20, 20, 160, 160), kBlue), unit_area(data), 0.02);
                       // Edge to edge of its box, give or take the smoothed pixel at a tip.
                       const QRect ink = extent_of(image);
                       EXPECT_TRUE(QRect(19, 19, 162, 162).contains(ink));
                       EXPECT_TRUE(ink.contains(QRect(22, 22, 156, 156)));
                     }});
  }
  return cases;
}

void expect_drawn(const QImage& image, const DrawnCase& c) {
  // A file that could not be read gives a null image and stops here, before a pixel is asked for.
  // ASSERT leaves only this function, so the caller still goes on to the next output.
  ASSERT_EQ(image.size(), QSize(kSide, kSide));
  for (const Probe& probe : c.probes) {
    const QColor actual = image.pixelColor(probe.at.toPoint());
    EXPECT_TRUE(test::near(actual, probe.expected, 24))
        << "at " << probe.at.x() << "," << probe.at.y() << ": " << actual.name().toStdString() << " instead of "
        << probe.expected.name().toStdString();
  }
  if (c.check) c.check(image);
}

TEST(DrawnObjects, ReachPngAndPrintPdfAlike) {
  for (const DrawnCase& c : drawn_cases()) {
    SCOPED_TRACE(c.name);
    test::TempDir tmp;
    ProjectModel project = test::make_project(kSide, kSide, c.layers(tmp.path()));
    DesignScene scene(project, QString(), tmp.path());

    const QString png = tmp.file("out.png");
    export_scene_to_png(scene, kSide, kSide, png);
    expect_drawn(QImage(png).convertToFormat(QImage::Format_ARGB32), c);

    PrintPdfOptions options;
    // Without bleed and marks the PDF page is as large as the design, so 96 dpi gives 200 by 200
    // pixels that line up with the PNG.
    options.bleed_mm = 0;
    options.crop_marks = false;
    const QString pdf = export_scene_to_print_pdf(scene, kSide, kSide, tmp.file("out.pdf"), options);
    expect_drawn(test::pdf_page_image(pdf, 1, 96).convertToFormat(QImage::Format_ARGB32), c);
    // Vectors stay vectors: no picture but the design's own.
    size_t pictures = 0;
    for (const test::PdfImage& image : test::pdf_images(pdf)) pictures += image.type == "image";
    // A shape or text turned into a bitmap on its way into the PDF could still pass the probes,
    // but it would raise this count.
    EXPECT_EQ(pictures, static_cast<size_t>(c.pictures));
  }
}

}  // namespace
}  // namespace maquetra
