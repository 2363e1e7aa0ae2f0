#include "creator_studio/services/slideshow_backdrop.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <map>

#include "creator_studio/services/still_pictures.h"
#include "document/picture_reading.h"

namespace maquetra {

namespace {

// Edge pixels this close to the edge's colour (per channel) count as that colour: the
// noise of a compressed copy of a flat page, never a photo's grain.
constexpr int kFlatTolerance = 6;
constexpr double kFlatShare = 0.6;
// The blurred backdrop is made from a copy this many times smaller than the frame.
constexpr int kBlurShrink = 24;

bool near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= kFlatTolerance && std::abs(qGreen(a) - qGreen(b)) <= kFlatTolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= kFlatTolerance;
}

}  // namespace

std::optional<QColor> edge_colour(const QImage& picture) {
  if (picture.isNull()) return std::nullopt;
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  const int w = rgb.width();
  const int h = rgb.height();
  std::vector<QRgb> edge;
  const auto take = [&](int x, int y) { edge.push_back(reinterpret_cast<const QRgb*>(rgb.constScanLine(y))[x]); };
  // About a thousand samples along the four edges.
  const int step = std::max(1, (w + h) / 500);
  for (int x = 0; x < w; x += step) {
    take(x, 0);
    take(x, h - 1);
  }
  for (int y = 0; y < h; y += step) {
    take(0, y);
    take(w - 1, y);
  }
  // The most common colour, by coarse buckets, then the share of the edge near it.
  std::map<int, int> buckets;
  for (QRgb c : edge) ++buckets[(qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3)];
  const int bucket = std::max_element(buckets.begin(), buckets.end(), [](const auto& a, const auto& b) {
                       return a.second < b.second;
                     })->first;
  std::array<long long, 3> sum{};
  int count = 0;
  for (QRgb c : edge) {
    if (((qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3)) != bucket) continue;
    sum[0] += qRed(c);
    sum[1] += qGreen(c);
    sum[2] += qBlue(c);
    ++count;
  }
  const QRgb typical = qRgb(static_cast<int>(sum[0] / count), static_cast<int>(sum[1] / count),
                            static_cast<int>(sum[2] / count));
  const auto flat = std::count_if(edge.begin(), edge.end(), [&](QRgb c) { return near(c, typical); });
  if (static_cast<double>(flat) < kFlatShare * static_cast<double>(edge.size())) return std::nullopt;
  return QColor(typical);
}

bool is_design_picture(const QString& path, const QImage& picture) {
  return is_exported_design(path) || edge_colour(picture).has_value();
}

QImage fitted_on_backdrop(const QImage& picture, QSize frame) {
  QImage result(frame, QImage::Format_RGB32);
  const QSize fitted = picture.size().scaled(frame, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
  QPainter painter(&result);
  if (const std::optional<QColor> colour = edge_colour(picture)) {
    result.fill(*colour);
  } else {
    // The picture itself, covering the frame, blurred by shrinking and growing it again,
    // and dimmed so that the picture stands out from it.
    const QSize cover = picture.size().scaled(frame, Qt::KeepAspectRatioByExpanding);
    const QImage small = picture.scaled(std::max(1, cover.width() / kBlurShrink), std::max(1, cover.height() / kBlurShrink),
                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage blurred = small.scaled(cover, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(QPoint((frame.width() - cover.width()) / 2, (frame.height() - cover.height()) / 2), blurred);
    painter.fillRect(result.rect(), QColor(0, 0, 0, 70));
  }
  const QImage scaled = fitted == picture.size() ? picture.convertToFormat(QImage::Format_RGB32)
                                                 : lanczos_resize(picture, fitted);
  painter.drawImage(QPoint((frame.width() - fitted.width()) / 2, (frame.height() - fitted.height()) / 2), scaled);
  painter.end();
  return result;
}

}  // namespace maquetra
