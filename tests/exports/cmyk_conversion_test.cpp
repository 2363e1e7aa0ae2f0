#include <gtest/gtest.h>
#include <lcms2.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <array>

#include "document/errors.h"
#include "document/file_io.h"
#include "document/job_control.h"
#include "editor/design_scene.h"
#include "editor_test_support.h"
#include "export_test_support.h"
#include "exports/cmyk_conversion.h"
#include "exports/pdf_finishing.h"
#include "exports/print_pdf_export.h"
#include "exports/scene_export.h"
#include "test_support.h"

namespace maquetra {
namespace {

// An SVG icon whose colours come from a style sheet, with a gradient of its own.
constexpr char STYLED_ICON[] =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><style>.a{fill:#1060C0}</style>)svg"
    R"svg(<defs><linearGradient id="g"><stop offset="0" stop-color="#FFD000"/><stop offset="1" stop-color="#C000C0"/>)svg"
    R"svg(</linearGradient></defs><rect class="a" width="100" height="50"/><rect y="50" width="100" height="50" fill="url(#g)"/></svg>)svg";

// A flyer holding every kind of colour a design draws: a gradient page, a radial gradient
// shape, a shadowed card and headline, a photo from a JPEG file, a picture with
// transparency, an icon with a gradient of its own, a turned translucent card, a path and a
// line.
ProjectModel colourful_flyer(const QString& folder) {
  QDir().mkpath(folder + "/assets");
  test::write_band_jpeg(folder + "/assets/photo.jpg", 400, 300,
                        {QColor("#D03020"), QColor("#20A040"), QColor("#2040C0")});
  QImage badge(60, 60, QImage::Format_ARGB32);
  badge.fill(QColor(255, 160, 0, 160));
  badge.save(folder + "/assets/badge.png");
  test::write_all(folder + "/assets/icon.svg", STYLED_ICON);
  ProjectModel project = test::shadowed_card_and_text(400, 500);
  BackgroundModel& background = project.canvas().background;
  background.type = "gradient";
  background.gradient = GradientModel{"linear", 90, {{0.0, "#FF8000"}, {1.0, "#202060"}}};
  LayerModel glow = test::filled_rect("glow", 250, 20, 120, 120, "#FFFFFF");
  glow.as<ShapeObjectModel>()->gradient =
      GradientModel{"radial", 0, {{0.0, "#FFFF00"}, {0.5, "#FF0000"}, {1.0, "#0000FF"}}};
  LayerModel photo = test::image_layer("photo", "photo.jpg", 20, 300, 200, 150);
  photo.as<ImageObjectModel>()->scale_mode = "fill";
  std::vector<LayerModel>& layers = project.pages[0].layers;
  layers.push_back(glow);
  layers.push_back(photo);
  layers.push_back(test::image_layer("badge", "badge.png", 300, 300, 60, 60));
  layers.push_back(test::icon_layer("icon", "icon.svg", 300, 400, 80, 80));
  LayerModel turned = test::filled_rect("turned", 60, 180, 80, 40, "#20A04080");
  turned.base().rotation = 30;
  layers.push_back(turned);
  LayerModel triangle = test::shape_layer("triangle", 160, 180, 40, 40, ShapeType::Path);
  triangle.as<ShapeObjectModel>()->path = "M0.5 0 L1 1 L0 1 Z";
  triangle.as<ShapeObjectModel>()->fill = "#C000C0";
  layers.push_back(triangle);
  LayerModel rule = test::shape_layer("rule", 20, 470, 360, 10, ShapeType::Line);
  rule.as<ShapeObjectModel>()->stroke = "#0000FF";
  layers.push_back(rule);
  project.name = "Flyer";
  return project;
}

TEST(CmykPrint, EveryColourIsCmykWithVectorsVectorsAndThePhotoAJpeg) {
  test::TempDir dir;
  ProjectModel project = colourful_flyer(dir.path());
  ProjectPdfOptions options;
  options.project_dir = dir.path();
  options.press_ready = true;
  options.cmyk = true;
  const QString path = dir.file("flyer.pdf");
  export_project_to_pdf(project, path, options);

  EXPECT_EQ(test::pdf_rgb_uses(path), QStringList());
  EXPECT_EQ(test::pdf_output_intents(path), QStringList{"/GTS_PDFX N=4"});
  EXPECT_EQ(test::pdf_info(path, "PDF version"), "1.6");
  EXPECT_EQ(test::pdf_info(path, "PDF subtype"), "PDF/X-4");
  EXPECT_EQ(test::pdf_info(path, "Title"), "Flyer");
  // The page gradient and the radial one, twice each (page and bleed), and the icon's own.
  const QStringList shadings = test::pdf_shading_spaces(path);
  EXPECT_GE(shadings.size(), 3);
  EXPECT_EQ(shadings.count("/DeviceCMYK"), shadings.size()) << shadings.join(' ').toStdString();
  // Pictures are the photo (CMYK JPEG), the badge and the two shadows (lossless, masked).
  int photos = 0;
  int pictures = 0;
  for (const test::PdfImage& image : test::pdf_images(path)) {
    if (image.type == "smask") {
      EXPECT_EQ(image.colour, "gray");
      continue;
    }
    ++pictures;
    EXPECT_EQ(image.colour, "cmyk");
    if (image.encoding == "jpeg") ++photos;
  }
  EXPECT_EQ(pictures, 4);
  EXPECT_EQ(photos, 1);
  EXPECT_TRUE(test::pdf_text(path).contains("Spring Sale"));
  EXPECT_EQ(test::pdf_fonts_not_subset(path), QStringList());
  EXPECT_FALSE(test::pdf_embedded_fonts(path).isEmpty());

  // Still the design: the bleed's top shows the gradient's first stop, the slug is paper,
  // the photo's bands keep their hues.
  const QImage page = test::pdf_page_image(path, 1, 100);
  EXPECT_TRUE(test::near(page.pixelColor(200, 26), QColor(255, 128, 0), 60));
  EXPECT_TRUE(test::near(page.pixelColor(200, 5), Qt::white, 10));
  const auto hue_of = [&](double x, double y) {
    return page.pixelColor(static_cast<int>((x + 17.0) * 100 / 96), static_cast<int>((y + 17.0) * 100 / 96))
        .hue();
  };
  EXPECT_NEAR(hue_of(40, 370), QColor("#D03020").hue(), 20);
  EXPECT_NEAR(hue_of(120, 370), QColor("#20A040").hue(), 20);
  EXPECT_NEAR(hue_of(200, 370), QColor("#2040C0").hue(), 20);

  // Without the slug the artwork reaches every edge of the sheet: no strip of paper along the
  // top or the bottom of the bleed (a fifth of a millimetre is two rows at 300 dpi).
  options.press_ready = false;
  export_project_to_pdf(project, path, options);
  const QImage sheet = test::pdf_page_image(path, 1, 300);
  for (const int x : {5, sheet.width() / 2, sheet.width() - 5}) {
    EXPECT_TRUE(test::near(sheet.pixelColor(x, 0), QColor(255, 128, 0), 60)) << "top, x " << x;
    EXPECT_FALSE(test::near(sheet.pixelColor(x, sheet.height() - 2), Qt::white, 60)) << "bottom, x " << x;
  }
}

// What the colour engine makes of an sRGB colour for the output profile, from 0 to 1.
std::array<double, 4> profile_inks(QColor colour) {
  cmsHPROFILE srgb = cmsCreate_sRGBProfile();
  const QByteArray icc = read_file_bytes(CMYK_PROFILE_PATH);
  cmsHPROFILE output = cmsOpenProfileFromMem(icc.constData(), static_cast<cmsUInt32Number>(icc.size()));
  cmsHTRANSFORM transform = cmsCreateTransform(srgb, TYPE_RGB_DBL, output, TYPE_CMYK_DBL,
                                               INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_BLACKPOINTCOMPENSATION);
  const double rgb[3] = {colour.redF(), colour.greenF(), colour.blueF()};
  double cmyk[4];
  cmsDoTransform(transform, rgb, cmyk, 1);
  cmsDeleteTransform(transform);
  cmsCloseProfile(output);
  cmsCloseProfile(srgb);
  return {cmyk[0] / 100, cmyk[1] / 100, cmyk[2] / 100, cmyk[3] / 100};
}

TEST(CmykPrint, FillsAreTheOutputProfilesInksForTheirColours) {
  test::TempDir dir;
  const QStringList colours = {"#C81E1E", "#1E3A8A", "#F59E0B", "#000000", "#777777"};
  std::vector<LayerModel> layers;
  for (qsizetype i = 0; i < colours.size(); ++i) {
    layers.push_back(test::filled_rect(QStringLiteral("r%1").arg(i), 10, 10 + 20 * i, 40, 15, colours[i]));
  }
  ProjectModel project = test::make_project(96, 120, layers);
  ProjectPdfOptions options;
  options.cmyk = true;
  const QString path = dir.file("fills.pdf");
  export_project_to_pdf(project, path, options);
  const std::vector<std::vector<double>> fills = test::pdf_cmyk_fills(path, 1);
  for (const QString& colour : colours) {
    SCOPED_TRACE(colour.toStdString());
    const std::array<double, 4> expected = profile_inks(QColor(colour));
    const bool found = std::any_of(fills.begin(), fills.end(), [&](const std::vector<double>& inks) {
      for (size_t k = 0; k < 4; ++k) {
        if (std::abs(inks[k] - expected[k]) > 1.5 / 255) return false;
      }
      return true;
    });
    EXPECT_TRUE(found) << expected[0] << " " << expected[1] << " " << expected[2] << " " << expected[3];
  }
}

// A one-page RGB print file of a plain page, open for finishing.
std::unique_ptr<PdfFinisher> rgb_print_file(const test::TempDir& dir) {
  ProjectModel project = test::shadowed_card_and_text(96, 96);
  DesignScene scene(project);
  export_scene_to_print_pdf(scene, 96, 96, dir.file("rgb.pdf"));
  return open_pdf_finisher(dir.file("rgb.pdf"));
}

TEST(CmykConversion, AResultStillHoldingRgbIsRefusedWithThePlaces) {
  test::TempDir dir;
  // A step that passes the RGB file through unchanged.
  std::unique_ptr<PdfFinisher> passed_through = rgb_print_file(dir);
  try {
    check_cmyk_result(*passed_through);
    ADD_FAILURE() << "an RGB file was accepted";
  } catch (const OSError& error) {
    EXPECT_TRUE(error.message().startsWith("CMYK conversion left RGB colour in the file (page 1"))
        << error.message().toStdString();
    EXPECT_TRUE(error.message().contains("cannot be a PDF/X-4 print file"));
  }

  // What the conversion cannot turn into CMYK (an inline RGB picture) is found as well.
  {
    QPDF pdf;
    pdf.processFile(dir.file("rgb.pdf").toStdString().c_str());
    QPDFPageObjectHelper page = QPDFPageDocumentHelper(pdf).getAllPages().front();
    page.addPageContents(QPDFObjectHandle::newStream(
                             &pdf, "q 10 0 0 10 0 0 cm BI /W 1 /H 1 /CS /RGB /BPC 8 ID \xff\x00\x00 EI Q\n"),
                         false);
    QPDFWriter writer(pdf, dir.file("inline.pdf").toStdString().c_str());
    writer.write();
  }
  std::unique_ptr<PdfFinisher> with_inline = open_pdf_finisher(dir.file("inline.pdf"));
  convert_to_cmyk(*with_inline);
  try {
    check_cmyk_result(*with_inline);
    ADD_FAILURE() << "an inline RGB picture was accepted";
  } catch (const OSError& error) {
    EXPECT_TRUE(error.message().contains("page 1: RGB inline picture")) << error.message().toStdString();
  }

  std::unique_ptr<PdfFinisher> converted = rgb_print_file(dir);
  convert_to_cmyk(*converted);
  EXPECT_EQ(converted->rgb_uses(), QStringList());
}

TEST(CmykConversion, NeedsItsOutputProfile) {
  test::TempDir dir;
  const QString missing = dir.file("none.icc");
  const CmykAvailability availability = cmyk_availability(missing);
  EXPECT_FALSE(availability.available);
  EXPECT_TRUE(availability.reason.startsWith("CMYK needs the output profile " + missing))
      << availability.reason.toStdString();
  EXPECT_TRUE(cmyk_availability().available) << cmyk_availability().reason.toStdString();
  std::unique_ptr<PdfFinisher> file = rgb_print_file(dir);
  EXPECT_THROW(convert_to_cmyk(*file, missing), OSError);
  // A file that is no CMYK profile.
  write_file_text(dir.file("text.icc"), "not a profile");
  try {
    convert_to_cmyk(*file, dir.file("text.icc"));
    ADD_FAILURE();
  } catch (const OSError& error) {
    EXPECT_TRUE(error.message().startsWith("CMYK cannot use the output profile"))
        << error.message().toStdString();
  }
}

TEST(CmykPrint, ACancelWhileColoursAreConvertedLeavesTheEarlierFile) {
  test::TempDir dir;
  ProjectModel project = test::shadowed_card_and_text(200, 200);
  project.add_page();
  const QString path = dir.file("cmyk.pdf");
  write_file_text(path, "earlier");
  ProjectPdfOptions options;
  options.cmyk = true;
  // Cancelled once every page is painted: the conversion stops at its next page.
  JobControl control;
  control.set_progress_handler([&](int done, int total, const QString&) {
    if (done == total) control.cancel();
  });
  EXPECT_THROW(export_project_to_pdf(project, path, options, &control), CancelledError);
  EXPECT_EQ(read_file_bytes(path), "earlier");
}

TEST(CmykPrint, LongProjectsConvertEveryPageAndAPictureTheyShareOnce) {
  test::TempDir dir;
  ProjectModel project = colourful_flyer(dir.path());
  for (int i = 1; i < 50; ++i) project.pages.push_back(project.pages[0].duplicate());
  ProjectPdfOptions options;
  options.project_dir = dir.path();
  options.cmyk = true;
  const QString path = dir.file("long.pdf");
  export_project_to_pdf(project, path, options);
  EXPECT_EQ(test::pdf_info(path, "Pages"), "50");
  EXPECT_EQ(test::pdf_rgb_uses(path), QStringList());
  std::set<int> photos;
  for (const test::PdfImage& image : test::pdf_images(path)) {
    if (image.encoding == "jpeg") photos.insert(image.object);
  }
  EXPECT_EQ(photos.size(), 1u);
}

}  // namespace
}  // namespace maquetra
