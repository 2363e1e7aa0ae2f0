#include "services/palette_extractor.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "document/colour_science.h"
#include "document/font_library.h"
#include "document/svg_content.h"

namespace maquetra {

namespace {

// Pictures are reduced to fit this square before analysis when downscaling is asked.
constexpr int kAnalysisSize = 128;
// Pixels less opaque than this are background, not brand colour.
constexpr int kMinAlpha = 128;
// Colours closer than this (OKLab distance) are one colour of the logo.
constexpr double kSameColour = 0.05;
// Pixels this close to the background colour are background (paper grain, compression noise).
constexpr double kBackgroundDistance = 0.06;
// A smaller group this close to the way between two larger colours is where they blend
// (compression blurs colour more than lightness, so blends stray from the straight way).
constexpr double kBlendDistance = 0.08;
// Groups below this share of the logo's pixels, in thousandths, are left out.
constexpr qint64 kMinShare = 15;

// Exact channel sums of a set of pixels, so that averages keep 8-bit colour.
struct Swatch {
  // Sums of the full 8-bit values, divided only in `average`.
  std::array<qint64, 3> sum{};
  qint64 count = 0;

  void add(QRgb pixel) {
    sum[0] += qRed(pixel);
    sum[1] += qGreen(pixel);
    sum[2] += qBlue(pixel);
    ++count;
  }
  void merge(const Swatch& other) {
    for (size_t c = 0; c < 3; ++c) sum[c] += other.sum[c];
    count += other.count;
  }
  QColor colour() const {
    if (count == 0) return {};
    return QColor(static_cast<int>(sum[0] / count), static_cast<int>(sum[1] / count),
                  static_cast<int>(sum[2] / count));
  }
};

// The 5-bit-per-channel cell of a pixel.
int cell_key(QRgb pixel) { return ((qRed(pixel) >> 3) << 10) | ((qGreen(pixel) >> 3) << 5) | (qBlue(pixel) >> 3); }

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
        reader.setScaledSize(
            full.scaled(kAnalysisSize, kAnalysisSize, Qt::KeepAspectRatio).expandedTo({1, 1}));
      }
    }
    image = reader.read();
  }
  if (image.isNull()) {
    throw PaletteExtractionError(
        QCoreApplication::translate("Services", "Could not read the picture %1.").arg(path));
  }
  if (downscale && (image.width() > kAnalysisSize || image.height() > kAnalysisSize)) {
    image = image.scaled(kAnalysisSize, kAnalysisSize, Qt::KeepAspectRatio, Qt::FastTransformation);
  }
  return image;
}

// The logo's background: the colour most of its opaque border shares. None when the border
// is mostly transparent (the transparent areas are left out anyway) or has no one colour.
std::optional<QColor> background_colour(const QImage& image) {
  const int ring = std::max(1, std::min(image.width(), image.height()) / 50);
  std::vector<QRgb> border;
  qint64 transparent = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const bool edge_row = y < ring || y >= image.height() - ring;
    for (int x = 0; x < image.width(); ++x) {
      if (!edge_row && x >= ring && x < image.width() - ring) continue;
      if (qAlpha(line[x]) < kMinAlpha) {
        ++transparent;
      } else {
        border.push_back(line[x]);
      }
    }
  }
  if (border.size() <= static_cast<size_t>(transparent)) return std::nullopt;
  // The commonest 5-bit cell of the border, then every border pixel near its colour.
  QHash<int, int> cells;
  for (const QRgb pixel : border) ++cells[cell_key(pixel)];
  int commonest = cells.constBegin().key();
  for (auto it = cells.constBegin(); it != cells.constEnd(); ++it) {
    if (it.value() > cells.value(commonest)) commonest = it.key();
  }
  Swatch seed;
  for (const QRgb pixel : border) {
    if (cell_key(pixel) == commonest) seed.add(pixel);
  }
  Swatch shared;
  for (const QRgb pixel : border) {
    if (oklab_distance(QColor::fromRgb(pixel), seed.colour()) < kSameColour) shared.add(pixel);
  }
  if (shared.count * 2 < static_cast<qint64>(border.size())) return std::nullopt;
  return shared.colour();
}

// The opaque pixels of the logo that are not its background, grouped into perceptually
// distinct colours (largest first).
std::vector<Swatch> logo_swatches(const QImage& image, const std::optional<QColor>& background) {
  QHash<int, Swatch> cells;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) >= kMinAlpha) cells[cell_key(line[x])].add(line[x]);
    }
  }
  std::vector<Swatch> ordered;
  for (const Swatch& cell : cells) {
    if (!background || oklab_distance(cell.colour(), *background) >= kBackgroundDistance) ordered.push_back(cell);
  }
  std::sort(ordered.begin(), ordered.end(), [](const Swatch& a, const Swatch& b) { return a.count > b.count; });
  // Each cell joins the first group whose colour is within a small perceptual distance.
  std::vector<Swatch> groups;
  for (const Swatch& cell : ordered) {
    const QColor colour = cell.colour();
    const auto near = std::find_if(groups.begin(), groups.end(), [&](const Swatch& group) {
      return oklab_distance(group.colour(), colour) < kSameColour;
    });
    if (near == groups.end()) {
      groups.push_back(cell);
    } else {
      near->merge(cell);
    }
  }
  std::sort(groups.begin(), groups.end(), [](const Swatch& a, const Swatch& b) { return a.count > b.count; });
  return groups;
}

// Whether `colour` lies near the way from `a` to `b` (OKLab), strictly between them.
bool between(const OkLab& colour, const OkLab& a, const OkLab& b) {
  const double dx = b.L - a.L, dy = b.a - a.a, dz = b.b - a.b;
  const double length = dx * dx + dy * dy + dz * dz;
  if (length < kSameColour * kSameColour) return false;
  const double t = ((colour.L - a.L) * dx + (colour.a - a.a) * dy + (colour.b - a.b) * dz) / length;
  if (t <= 0.05 || t >= 0.95) return false;
  const double x = a.L + t * dx - colour.L, y = a.a + t * dy - colour.a, z = a.b + t * dz - colour.b;
  return std::sqrt(x * x + y * y + z * z) < kBlendDistance;
}

// Leaves out the groups that are edges where two larger colours (or a colour and the
// background) blend into each other: antialiasing, scaling and compression make them, no
// designer chose them.
void drop_blends(std::vector<Swatch>& swatches, const std::optional<QColor>& background) {
  std::vector<OkLab> labs;
  for (const Swatch& swatch : swatches) labs.push_back(to_oklab(swatch.colour()));
  std::vector<OkLab> ends;  // the background, then each group kept so far, larger first
  if (background) ends.push_back(to_oklab(*background));
  std::vector<Swatch> kept;
  for (size_t i = 0; i < swatches.size(); ++i) {
    bool blend = false;
    for (size_t a = 0; a < ends.size() && !blend; ++a) {
      for (size_t b = a + 1; b < ends.size() && !blend; ++b) blend = between(labs[i], ends[a], ends[b]);
    }
    if (blend) continue;
    kept.push_back(swatches[i]);
    ends.push_back(labs[i]);
  }
  swatches = std::move(kept);
}

// Area weighted by saturation: a vivid colour outranks a neutral one of up to nine times its
// area, so a small coloured mark beats a large black wordmark.
double rank_score(const Swatch& swatch) {
  return static_cast<double>(swatch.count) * (0.25 + std::min(to_oklab(swatch.colour()).chroma(), 0.2) * 10);
}

QList<QColor> ranked_logo_colours(const QImage& source, int color_count) {
  if (color_count < 1) return {};
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  const std::optional<QColor> background = background_colour(image);
  std::vector<Swatch> swatches = logo_swatches(image, background);
  drop_blends(swatches, background);
  qint64 kept = 0;
  for (const Swatch& swatch : swatches) kept += swatch.count;
  std::erase_if(swatches, [&](const Swatch& swatch) { return swatch.count * 1000 < kept * kMinShare; });
  std::stable_sort(swatches.begin(), swatches.end(),
                   [](const Swatch& a, const Swatch& b) { return rank_score(a) > rank_score(b); });
  QList<QColor> palette;
  for (const Swatch& swatch : swatches) {
    if (palette.size() == color_count) break;
    palette.append(swatch.colour());
  }
  // A coloured plate behind the artwork is the brand's colour more often than not: it is
  // offered after the rest. A white, grey or black one never is.
  if (background && !is_neutral(*background)) {
    if (palette.size() == color_count) palette.removeLast();
    palette.append(*background);
  }
  return palette;
}

}  // namespace

bool is_neutral(const QColor& colour) { return to_oklab(colour).chroma() < kNeutralChroma; }

QList<QColor> logo_palette(const QString& image_path, int color_count, bool downscale) {
  return ranked_logo_colours(read_picture(image_path, downscale), color_count);
}

}  // namespace maquetra
