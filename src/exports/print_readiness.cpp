/*
 * Predicts which pictures will print badly by measuring them on the layers as the print export
 * lays them out. For each page, print_readiness carries edge objects into the bleed, compares each
 * shown raster picture's pixels with its printed size, then looks at how far pictures were
 * enlarged to fill the bleed. Both checks append to one list of items, whose blocker flag later
 * splits it into the two lists handed out as texts or JSON.
 */
#include "exports/print_readiness.h"

#include <QImageReader>
#include <cmath>

#include "editor/design_scene.h"
#include "exports/edge_bleed.h"

namespace maquetra {

namespace {

// Blank names fall through from the layer to its object and then to a fixed word. Trimming is just
// for the test, so a returned name keeps its own spaces.
QString name_of(const LayerModel& layer) {
  if (!layer.name.trimmed().isEmpty()) return layer.name;
  if (!layer.base().name.trimmed().isEmpty()) return layer.base().name;
  return QStringLiteral("Picture");
}

// `blockers` picks which half of the items to list, in their original order; the stored page index
// counts from 0, so index 0 is written as page 1.
Json items_json(const std::vector<PrintReadinessItem>& items, bool blockers) {
  Json list = Json::array();
  for (const PrintReadinessItem& item : items) {
    if (item.blocker != blockers) continue;
    list.push_back(
        Json{{"page", item.page + 1}, {"layer", to_json(item.layer_name)}, {"text", to_json(item.text)}});
  }
  return list;
}

QStringList texts_of(const std::vector<PrintReadinessItem>& items, bool blockers) {
  QStringList texts;
  for (const PrintReadinessItem& item : items) {
    if (item.blocker == blockers) texts << item.text;
  }
  return texts;
}

// The resolution item of a raster picture, when it has too few pixels.
std::optional<PrintReadinessItem> resolution_item(int page, const LayerModel& layer,
                                                  const ImageObjectModel& image, QSize source) {
  // For example, 1000 pixels across 5 inches give 200 ppi: under SOFT_PPI but not under
  // BLURRY_PPI, so a warning, whose text asks for 1500 pixels across.
  const double ppi = effective_ppi(image, source);
  if (!(ppi < SOFT_PPI)) return std::nullopt;
  // The whole picture, cropped parts included, so that the pixel counts asked for describe the
  // complete file and not just the part in view.
  const QSizeF whole = picture_placement(image, source).whole.size();
  const auto needed = [](double units) { return std::lround(units / SOURCE_DPI * PRINT_PPI); };
  // The density is rounded down, so that 249.6 reads as 249 and never as the 250 that would have
  // passed.
  return PrintReadinessItem{page,
                            layer.id,
                            name_of(layer),
                            ppi < BLURRY_PPI,
                            true,
                            QStringLiteral("'%1' prints at %2 ppi; %3 ppi needs %4 × %5 pixels")
                                .arg(name_of(layer))
                                .arg(static_cast<int>(std::floor(ppi)))
                                .arg(PRINT_PPI)
                                .arg(needed(whole.width()))
                                .arg(needed(whole.height()))};
}

}  // namespace

// Measured along the width alone; a width that is not positive gives 0 instead of a division by
// zero.
double effective_ppi(const ImageObjectModel& image, QSize source) {
  const double inches = picture_placement(image, source).whole.width() / SOURCE_DPI;
  return inches > 0 ? source.width() / inches : 0;
}

QStringList PrintReadiness::blockers() const { return texts_of(items, true); }
QStringList PrintReadiness::warnings() const { return texts_of(items, false); }

Json PrintReadiness::to_json() const {
  return Json{{"blockers", items_json(items, true)}, {"warnings", items_json(items, false)}};
}

PrintReadiness print_readiness(const ProjectModel& project, const ProjectPdfOptions& options) {
  const QString asset_dir = asset_folder(options.project_dir, options.asset_dir);
  const PictureSizes sizes = asset_picture_sizes(options.project_dir, asset_dir);
  const double bleed = options.bleed_mm / MM_PER_INCH * SOURCE_DPI;
  std::vector<int> pages;
  if (options.page_indexes) {
    pages = *options.page_indexes;
  } else {
    for (int i = 0; i < project.page_count(); ++i) pages.push_back(i);
  }
  PrintReadiness readiness;
  for (const int index : pages) {
    // Indexes outside the project are passed over here, whereas the export refuses them with an
    // error.
    if (index < 0 || index >= project.page_count()) continue;
    const PageModel& page = project.pages[static_cast<size_t>(index)];
    // Measuring the extended layers matters: a picture enlarged for the bleed spreads the same
    // pixels over more paper, which lowers its density.
    const BleedLayers printed =
        bleed_extended_layers(page.layers, QSizeF(page.canvas.width, page.canvas.height), bleed, sizes);
    for (const LayerModel& layer : printed.layers) {
      const auto* image = layer.as<ImageObjectModel>();
      // Hidden either as a layer or as an object, a picture is not judged for resolution.
      if (image == nullptr || !layer.visible || !image->visible) continue;
      const QString path = asset_file_path(options.project_dir, asset_dir, image->asset_id);
      // An SVG picture is vectors: sharp at any size.
      if (path.isEmpty() || QImageReader::imageFormat(path).startsWith("svg")) continue;
      const QSize source = sizes(*image);
      if (source.isEmpty()) continue;
      if (std::optional<PrintReadinessItem> item = resolution_item(index, layer, *image, source))
        readiness.items.push_back(*item);
    }
    for (const BleedPicture& picture : printed.pictures) {
      // Rounded to whole percents: an enlargement of 1.004 becomes 0 and is dropped, 1.006 becomes
      // 1 and is reported.
      const long percent = std::lround((picture.enlargement - 1) * 100);
      if (percent < 1) continue;
      const auto layer = std::find_if(page.layers.begin(), page.layers.end(),
                                      [&](const LayerModel& l) { return l.id == picture.layer_id; });
      const QString name = layer != page.layers.end() ? name_of(*layer) : QStringLiteral("Picture");
      readiness.items.push_back(
          {index, picture.layer_id, name, false, false,
           QStringLiteral(
               "'%1' has too few pixels beyond the trim for the %2 mm bleed; print enlarges it by %3%")
               .arg(name)
               .arg(QString::number(options.bleed_mm, 'g', 3))
               .arg(percent)});
    }
  }
  return readiness;
}

}  // namespace maquetra
