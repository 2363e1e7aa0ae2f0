/*
 * Writes complete design folders for the export benchmarks: a project.json with its assets beside
 * it. bench_project builds one five-layer page, scaled from a 1080 × 1080 layout, and the writers
 * start from it. They then add many small layers, copy the page, or replace the photo. Each writer
 * calls write_assets first, which also creates the folder that project.json goes into. The writers
 * find layers by index, so the order in bench_project must stay: frame, photo, headline, body,
 * logo.
 */
#include "bench_design.h"

#include <QDir>
#include <QImage>
#include <cmath>

#include "document/document_json.h"
#include "document/file_io.h"
#include "editor_test_support.h"

namespace maquetra::bench {

namespace {

// Smooth colour fields with fine grain: decodes like a real photo of that size.
void write_photo(const QString& path, QSize size = QSize(4000, 3000)) {
  QImage photo(size, QImage::Format_RGB32);
  // A fixed seed gives the same picture on every run, so timings can be compared.
  quint32 seed = 12345;
  for (int y = 0; y < photo.height(); ++y) {
    // The cast relies on Format_RGB32, which stores each pixel as one 32-bit QRgb.
    auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
    for (int x = 0; x < photo.width(); ++x) {
      seed = seed * 1664525u + 1013904223u;
      // The top four bits give 0 to 15, shifted to -8 to 7. The same grain goes into all three
      // channels, so it changes brightness more than hue.
      const int grain = static_cast<int>(seed >> 28) - 8;
      const auto channel = [&](double phase, double fx, double fy) {
        // The waves stay within 38 to 218, so the grain cannot push a channel out of range; the
        // clamp matters only if these numbers are raised.
        return std::clamp(static_cast<int>(128 + 90 * std::sin(x / fx + y / fy + phase)) + grain, 0, 255);
      };
      row[x] = qRgb(channel(0, 211, 377), channel(2, 353, 173), channel(4, 97, 541));
    }
  }
  photo.save(path, "JPG", 90);
}

}  // namespace

ProjectModel bench_project(int width, int height) {
  const double sx = width / 1080.0;
  const double sy = height / 1080.0;
  // Boxes stretch with each side, but fonts and the logo use the smaller factor so that they keep
  // their shape. For 2160 × 1080, sx is 2 and s is 1: the frame is 1800 wide while the logo stays
  // 120 × 120.
  const double s = std::min(sx, sy);

  LayerModel frame = test::shape_layer("frame", 90 * sx, 90 * sy, 900 * sx, 640 * sy);
  auto& card = *frame.as<ShapeObjectModel>();
  card.fill = "#FFFFFF";
  card.corner_radius = 36;
  card.stroke_style = StrokeStyle::None;
  ShadowModel frame_shadow;
  frame_shadow.blur = 40;
  frame_shadow.offset_y = 16;
  frame_shadow.opacity = 40;
  card.shadow = frame_shadow;

  LayerModel photo = test::image_layer("photo", "photo.jpg", 110 * sx, 110 * sy, 860 * sx, 600 * sy);
  photo.as<ImageObjectModel>()->scale_mode = "fill";

  LayerModel headline = test::text_layer("headline", "Summer Sale 40% off", 90 * sx, 770 * sy);
  auto& title = *headline.as<TextObjectModel>();
  title.runs = {{"Summer Sale ", {}, {}, {}, {}, {}, {}}, {"40% off", true, {}, {}, "#F59E0B", {}, {}}};
  // Font sizes are whole numbers and the fraction is cut off, so a very small page could bring
  // them down to 0.
  title.font_size = static_cast<int>(44 * s);
  title.color = "#FFFFFF";
  title.width = 760 * sx;
  title.height = 110 * sy;
  ShadowModel text_shadow;
  text_shadow.blur = 12;
  text_shadow.offset_y = 4;
  title.shadow = text_shadow;

  LayerModel body = test::text_layer("body", "New arrivals every week. Visit us in store or order online.",
                                     90 * sx, 900 * sy);
  auto& line = *body.as<TextObjectModel>();
  line.font_size = static_cast<int>(22 * s);
  line.color = "#CBD5E1";
  line.width = 760 * sx;
  line.height = 90 * sy;

  LayerModel logo = test::icon_layer("logo", "logo.svg", 880 * sx, 860 * sy, 120 * s, 120 * s);
  logo.as<IconObjectModel>()->color = "#F59E0B";

  ProjectModel project = test::make_project(width, height, {frame, photo, headline, body, logo});
  project.project_id = "bench";
  project.name = "Bench Design";
  BackgroundModel& background = project.canvas().background;
  background.type = "gradient";
  background.value = "#0F172A";
  background.gradient = GradientModel{"linear", 45, {{0.0, "#0F172A"}, {1.0, "#1E3A8A"}}};
  return project;
}

namespace {

void write_assets(const QDir& dir) {
  QDir().mkpath(dir.filePath("assets"));
  write_photo(dir.filePath("assets/photo.jpg"));
  write_file_text(dir.filePath("assets/logo.svg"),
                  "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>"
                  "<path d='M50 4 L62 38 L98 38 L69 60 L80 95 L50 74 L20 95 L31 60 L2 38 L38 38 Z'/></svg>");
}

}  // namespace

QString write_many_layers_design(const QString& folder, int layers, bool rotated) {
  const QDir dir(folder);
  write_assets(dir);
  ProjectModel project = bench_project(1080, 1080);
  std::vector<LayerModel>& page = project.pages[0].layers;
  // Without the photo, whose decoding would hide the cost of many small layers.
  std::erase_if(page, [](const LayerModel& layer) { return layer.as<ImageObjectModel>() != nullptr; });
  // Four layers remain without the photo, so numbering starts at 4 and the page ends with exactly
  // the requested count; asking for four or fewer adds none.
  for (int i = static_cast<int>(page.size()); i < layers; ++i) {
    // Twelve columns 90 apart with rows only 13 apart, so layers overlap their neighbours below.
    // Layer 25 is in column 1 of row 2, at (90, 26).
    const double x = (i % 12) * 90.0;
    const double y = (i / 12) * 13.0;
    const QString id = QStringLiteral("l%1").arg(i);
    // Tested before the even case, and taken from the odd numbers: every ten layers hold five
    // shapes, four texts and one icon.
    if (i % 10 == 9) {
      page.push_back(test::icon_layer(id, "logo.svg", x, y, 24, 24));
      page.back().as<IconObjectModel>()->color = "#F59E0B";
    } else if (i % 2 == 0) {
      page.push_back(test::shape_layer(id, x, y, 84, 40));
      page.back().as<ShapeObjectModel>()->corner_radius = 8;
    } else {
      page.push_back(test::text_layer(id, QStringLiteral("Item %1 only today").arg(i), x, y));
      auto& text = *page.back().as<TextObjectModel>();
      text.runs = {{QStringLiteral("Item %1").arg(i), true, {}, {}, "#C81E1E", {}, {}},
                   {" only today", {}, {}, {}, {}, {}, {}}};
      text.font_size = 12;
      text.width = 84;
      text.text_align = "center";
    }
    page.back().base().z_order = i;
  }
  // Every layer turned, by angles that differ from one layer to the next.
  if (rotated) {
    // Angles run from -35 to 45 in steps of 10 and repeat after nine layers; none of them is 0, so
    // no layer stays upright.
    for (size_t i = 0; i < page.size(); ++i) page[i].base().rotation = static_cast<double>(i % 9) * 10 - 35;
  }
  write_file_text(dir.filePath("project.json"), project_to_file_text(project));
  return folder;
}

QString write_bench_design(const QString& folder, int width, int height, int pages, bool varied) {
  const QDir dir(folder);
  write_assets(dir);
  ProjectModel project = bench_project(width, height);
  // Starts at 1 because bench_project already has the first page; a count below 1 therefore still
  // gives one page.
  for (int i = 1; i < pages; ++i) {
    // The reference is used only until the next add_page, which may move the pages in memory.
    PageModel& page = project.add_page(QStringLiteral("Page %1").arg(i + 1));
    page.canvas = project.pages[0].canvas;
    page.layers = project.pages[0].layers;
    // Without variation the pages stay exact copies of the first, apart from what add_page sets.
    if (!varied) continue;
    // A card of its own size, a headline of its own and a crop of its own on every page.
    page.layers[0].base().width -= i;
    // Alternating signs with a growing amount (-1, 2, -3) give each added page a different crop.
    page.layers[1].as<ImageObjectModel>()->crop_offset_x = i % 2 == 0 ? i : -i;
    page.layers[2].as<TextObjectModel>()->runs[0].text = QStringLiteral("Summer Sale %1 ").arg(i + 1);
  }
  write_file_text(dir.filePath("project.json"), project_to_file_text(project));
  return folder;
}

QString write_print_photo_design(const QString& folder, int width, int height) {
  const QDir dir(folder);
  write_assets(dir);
  ProjectModel project = bench_project(width, height);
  LayerModel& photo = project.pages[0].layers[1];
  // The photo is made to match its box at 300 / 96 = 3.125 pixels per unit. At 1080 × 1080 the box
  // is 860 × 600, which gives 2688 × 1875 after rounding.
  const BaseObjectModel& box = photo.base();
  write_photo(dir.filePath("assets/print_photo.jpg"),
              QSize(static_cast<int>(std::round(box.width * 300 / 96)), static_cast<int>(std::round(box.height * 300 / 96))));
  photo.as<ImageObjectModel>()->asset_id = "print_photo.jpg";
  // The picture has the box's proportions apart from rounding, so fitting it leaves almost no
  // empty margin.
  photo.as<ImageObjectModel>()->scale_mode = "fit";
  write_file_text(dir.filePath("project.json"), project_to_file_text(project));
  return folder;
}

}  // namespace maquetra::bench
