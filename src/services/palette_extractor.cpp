/*
 * Reduces a picture file to its dominant colours by median cut. The picture is read or rendered,
 * optionally shrunk, and counted into a histogram whose used cells form one box. That box is cut
 * repeatedly, each final box is averaged into a swatch, and close swatches are merged and ranked
 * by pixel count. Pixel counts and exact channel sums travel through all stages, so a colour is
 * rounded only when the final QColor is made.
 */
#include "services/palette_extractor.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "document/font_library.h"
#include "document/svg_content.h"

namespace maquetra {

namespace {

// Pictures are reduced to fit this square before analysis when downscaling is asked.
constexpr int kAnalysisSize = 128;
// Pixels less opaque than this are background, not brand colour.
constexpr int kMinAlpha = 128;
// The cut produces this many boxes at least before near-equal colours are merged, so
// that a small but distinct colour is never averaged into a large one.
constexpr int kMinBoxes = 64;
// Box colours closer than this (RGB distance) are one colour of the palette.
constexpr int kMergeDistance = 40;

// One cell of the 5-bit-per-channel histogram: exact sums, so averages keep 8-bit colour.
struct Cell {
  std::array<int, 3> key{};  // the 5-bit channel values
  // Sums of the full 8-bit values, divided only in `average`.
  std::array<qint64, 3> sum{};
  qint64 count = 0;
};

// A colour weighted by its pixel count; doubles keep repeated merging from piling up rounding
// errors.
struct Swatch {
  std::array<double, 3> rgb{};
  qint64 count = 0;
};

// The drawing is scaled to fit 512 x 512, so 100 x 50 becomes 512 x 256. An invalid file gives a
// null image, which `read_picture` turns into the exception.
QImage render_svg(const QString& path) {
  ensure_application_fonts();
  QSvgRenderer renderer(read_svg_without_external_references(path));
  if (!renderer.isValid()) return {};
  QSize size = renderer.defaultSize();
  if (size.isEmpty()) size = QSize(kAnalysisSize, kAnalysisSize);
  size.scale(QSize(512, 512), Qt::KeepAspectRatio);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // New QImage memory is uninitialised; transparent ground makes undrawn areas fall under
  // `kMinAlpha`.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

QImage read_picture(const QString& path, bool downscale) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  QImage image;
  if (suffix == "svg" || suffix == "svgz") {
    image = render_svg(path);
  } else {
    QImageReader reader(path);
    if (downscale && reader.size().isValid()) {
      const QSize full = reader.size();
      if (full.width() > kAnalysisSize || full.height() > kAnalysisSize) {
        // A very thin picture would lose a side: 4000 x 10 scales to 128 x 0, which `expandedTo`
        // lifts to 128 x 1.
        reader.setScaledSize(
            full.scaled(kAnalysisSize, kAnalysisSize, Qt::KeepAspectRatio).expandedTo({1, 1}));
      }
    }
    image = reader.read();
  }
  if (image.isNull()) {
    throw PaletteExtractionError(QStringLiteral("Could not read the picture %1.").arg(path));
  }
  // Catches rendered SVGs and formats that could not report their size beforehand. The fast
  // transformation picks existing pixels instead of blending neighbours into new colours.
  if (downscale && (image.width() > kAnalysisSize || image.height() > kAnalysisSize)) {
    image = image.scaled(kAnalysisSize, kAnalysisSize, Qt::KeepAspectRatio, Qt::FastTransformation);
  }
  return image;
}

std::vector<Cell> histogram(const QImage& source) {
  // ARGB32 is not premultiplied, so a half-transparent pixel counts with its own colour, not a
  // darkened one.
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  std::vector<Cell> cells(32 * 32 * 32);
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = line[x];
      if (qAlpha(pixel) < kMinAlpha) continue;
      const std::array<int, 3> rgb{qRed(pixel), qGreen(pixel), qBlue(pixel)};
      // Five bits per channel, red highest: (200, 100, 50) gives keys 25, 12, 6 and index 25600 +
      // 384 + 6 = 25990.
      Cell& cell = cells[static_cast<size_t>(((rgb[0] >> 3) << 10) | ((rgb[1] >> 3) << 5) | (rgb[2] >> 3))];
      for (int c = 0; c < 3; ++c) {
        cell.key[c] = rgb[c] >> 3;
        cell.sum[c] += rgb[c];
      }
      ++cell.count;
    }
  }
  // Unused cells must go: their zero keys would stretch the box ranges towards black.
  std::erase_if(cells, [](const Cell& cell) { return cell.count == 0; });
  return cells;
}

// A box of histogram cells.
struct Box {
  std::vector<Cell> cells;
  qint64 count = 0;

  // Needs a non-empty box, since the iterators are dereferenced.
  int range(int channel) const {
    const auto [low, high] =
        std::minmax_element(cells.begin(), cells.end(),
                            [&](const Cell& a, const Cell& b) { return a.key[channel] < b.key[channel]; });
    return high->key[channel] - low->key[channel];
  }
  int widest_channel() const {
    int best = 0;
    for (int c = 1; c < 3; ++c) {
      if (range(c) > range(best)) best = c;
    }
    return best;
  }
  // Large boxes spanning many colours are cut first.
  qint64 priority() const { return cells.size() < 2 ? -1 : count * (range(widest_channel()) + 1); }
};

Box make_box(std::vector<Cell> cells) {
  Box box{std::move(cells), 0};
  for (const Cell& cell : box.cells) box.count += cell.count;
  return box;
}

// Cuts a box at the population median of its widest channel; both halves are non-empty.
std::pair<Box, Box> cut(Box box) {
  const int channel = box.widest_channel();
  std::sort(box.cells.begin(), box.cells.end(),
            [&](const Cell& a, const Cell& b) { return a.key[channel] < b.key[channel]; });
  // Finds the first cell where the running count reaches half the box. Keys 2, 5, 9 with counts
  // 10, 60, 30 stop at key 5, so 2 and 5 go low and 9 goes high.
  qint64 running = 0;
  size_t split = 0;
  while (split < box.cells.size() && (running += box.cells[split].count) * 2 < box.count) ++split;
  int cut_value = box.cells[std::min(split, box.cells.size() - 1)].key[channel];
  // A median in the top value would leave the upper half empty. Keys 3 and 7 with counts 10 and 90
  // cut at 6 instead of 7.
  if (cut_value == box.cells.back().key[channel]) --cut_value;
  // Splitting by value, not by index, keeps cells with an equal key together.
  const auto middle = std::partition_point(box.cells.begin(), box.cells.end(),
                                           [&](const Cell& cell) { return cell.key[channel] <= cut_value; });
  std::vector<Cell> upper(middle, box.cells.end());
  box.cells.erase(middle, box.cells.end());
  return {make_box(std::move(box.cells)), make_box(std::move(upper))};
}

Swatch average(const Box& box) {
  Swatch swatch;
  swatch.count = box.count;
  for (int c = 0; c < 3; ++c) {
    qint64 sum = 0;
    for (const Cell& cell : box.cells) sum += cell.sum[c];
    swatch.rgb[c] = static_cast<double>(sum) / static_cast<double>(box.count);
  }
  return swatch;
}

double distance(const Swatch& a, const Swatch& b) {
  double total = 0;
  for (int c = 0; c < 3; ++c) total += (a.rgb[c] - b.rgb[c]) * (a.rgb[c] - b.rgb[c]);
  return std::sqrt(total);
}

// Joins near-equal box colours (largest boxes first) into population-weighted swatches.
std::vector<Swatch> merge_close(std::vector<Swatch> boxes) {
  // Populous colours come first and so become the swatches that smaller ones join.
  std::stable_sort(boxes.begin(), boxes.end(),
                   [](const Swatch& a, const Swatch& b) { return a.count > b.count; });
  std::vector<Swatch> merged;
  for (const Swatch& box : boxes) {
    // Takes the first swatch within reach, not the nearest, and compares with its current average,
    // which shifts as boxes join.
    const auto near = std::find_if(merged.begin(), merged.end(), [&](const Swatch& swatch) {
      return distance(swatch, box) < kMergeDistance;
    });
    if (near == merged.end()) {
      merged.push_back(box);
      continue;
    }
    // Weighted by pixels: red 200 over 300 pixels joined with 180 over 100 gives 195. The count is
    // raised after the loop, which still needs the old one.
    const double total = static_cast<double>(near->count + box.count);
    for (int c = 0; c < 3; ++c) {
      near->rgb[c] =
          (near->rgb[c] * static_cast<double>(near->count) + box.rgb[c] * static_cast<double>(box.count)) /
          total;
    }
    near->count += box.count;
  }
  // Joining can lift a swatch above an earlier one, so the order is restored.
  std::stable_sort(merged.begin(), merged.end(),
                   [](const Swatch& a, const Swatch& b) { return a.count > b.count; });
  return merged;
}

// Returns an empty list when no pixel is opaque enough or no colour is asked for.
QList<QColor> dominant_colors(const QImage& image, int color_count) {
  std::vector<Cell> cells = histogram(image);
  if (cells.empty() || color_count < 1) return {};
  std::vector<Box> boxes{make_box(std::move(cells))};
  // 5 colours still ask for 64 boxes; 20 ask for 80.
  const size_t wanted = static_cast<size_t>(std::max(kMinBoxes, color_count * 4));
  while (boxes.size() < wanted) {
    const auto next = std::max_element(
        boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.priority() < b.priority(); });
    if (next->priority() < 0) break;  // every box is a single cell
    auto [lower, upper] = cut(std::move(*next));
    *next = std::move(lower);
    // The lower half is stored first because this push may reallocate and invalidate `next`.
    boxes.push_back(std::move(upper));
  }
  std::vector<Swatch> swatches;
  for (const Box& box : boxes) swatches.push_back(average(box));
  QList<QColor> palette;
  for (const Swatch& swatch : merge_close(std::move(swatches))) {
    if (palette.size() == color_count) break;
    palette.append(QColor(static_cast<int>(swatch.rgb[0]), static_cast<int>(swatch.rgb[1]),
                          static_cast<int>(swatch.rgb[2])));
  }
  return palette;
}

}  // namespace

QList<QColor> median_cut_palette(const QString& image_path, int color_count, bool downscale) {
  return dominant_colors(read_picture(image_path, downscale), color_count);
}

}  // namespace maquetra
