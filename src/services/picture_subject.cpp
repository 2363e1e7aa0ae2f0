/*
 * Estimates where the subject of a picture lies, as fractions of its width and height, from where
 * detail is strongest. `picture_subject` decodes a reduced copy, passes it to `detail_centre` and
 * keeps the answer in a process-wide map guarded by a mutex. `detail_centre` needs only pixels and
 * falls back to the middle.
 */
#include "services/picture_subject.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

namespace maquetra {

namespace {

// Detail is judged on a small copy: the subject of a picture is a matter of its broad shapes.
constexpr int kSampleSide = 96;

}  // namespace

QPointF detail_centre(const QImage& picture) {
  if (picture.isNull()) return {0.5, 0.5};
  const QImage small = picture.width() > kSampleSide || picture.height() > kSampleSide
                           ? picture.scaled(kSampleSide, kSampleSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                           : picture;
  const QImage grey = small.convertToFormat(QImage::Format_Grayscale8);
  const int w = grey.width();
  const int h = grey.height();
  // The gradient needs a neighbour on both sides; a 960 x 20 strip shrinks to 96 x 2 and ends
  // here.
  if (w < 3 || h < 3) return {0.5, 0.5};
  std::vector<double> strength(static_cast<size_t>(w * h), 0.0);
  for (int y = 1; y < h - 1; ++y) {
    const uchar* above = grey.constScanLine(y - 1);
    const uchar* row = grey.constScanLine(y);
    const uchar* below = grey.constScanLine(y + 1);
    for (int x = 1; x < w - 1; ++x) {
      strength[static_cast<size_t>(y * w + x)] =
          std::abs(row[x + 1] - row[x - 1]) + std::abs(below[x] - above[x]);
    }
  }
  // Only detail stronger than the picture's usual texture counts: a textured backdrop
  // then weighs nothing and the subject on it everything.
  std::vector<double> sorted = strength;
  // Works on a copy, as `nth_element` reorders it. The value 60% up the order becomes the
  // threshold.
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() * 3 / 5), sorted.end());
  const double usual = sorted[sorted.size() * 3 / 5];
  double total = 0, sx = 0, sy = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double weight = std::max(0.0, strength[static_cast<size_t>(y * w + x)] - usual);
      total += weight;
      // Adding 0.5 measures from pixel centres: equal weight in columns 47 and 48 of 96 gives 48 /
      // 96 = 0.5.
      sx += weight * (x + 0.5);
      sy += weight * (y + 0.5);
    }
  }
  if (total <= 0) return {0.5, 0.5};
  return {sx / total / w, sy / total / h};
}

std::optional<PictureSubject> picture_subject(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile()) return std::nullopt;
  using Key = std::tuple<QString, qint64, qint64>;
  static std::mutex lock;
  static std::map<Key, std::optional<PictureSubject>> known;
  // Size and modification time are part of the key, so an edited file is analysed anew.
  const Key key{info.absoluteFilePath(), info.size(), info.lastModified().toMSecsSinceEpoch()};
  {
    const std::lock_guard<std::mutex> guard(lock);
    if (const auto found = known.find(key); found != known.end()) return found->second;
  }
  QImageReader reader(path);
  reader.setAutoTransform(true);
  std::optional<PictureSubject> subject;
  const QSize stored = reader.size();
  if (stored.isValid() && stored.width() > kSampleSide * 2 && stored.height() > kSampleSide * 2) {
    reader.setScaledSize(stored.scaled(kSampleSide * 2, kSampleSide * 2, Qt::KeepAspectRatio));
  }
  const QImage picture = reader.read();
  if (!picture.isNull()) {
    // The upright size: the decoded copy is turned as the picture is shown.
    QSize size = stored.isValid() ? stored : picture.size();
    // `stored` is the size before rotation: a 4000 x 3000 photo decoded upright as 144 x 192 is
    // reported as 3000 x 4000.
    if ((picture.width() > picture.height()) != (size.width() > size.height())) size.transpose();
    subject = PictureSubject{size, detail_centre(picture)};
  }
  const std::lock_guard<std::mutex> guard(lock);
  // The lock is not held while decoding, so two threads may analyse one file; `emplace` keeps the
  // first entry. Failed reads are remembered too.
  known.emplace(key, subject);
  return subject;
}

}  // namespace maquetra
