#include "editor/picture_cache.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMutexLocker>
#include <QPainter>
#include <QSvgRenderer>

#include "document/svg_content.h"

namespace maquetra {

namespace {

// Halvings stop before the picture gets this small: below it, scaling costs nothing.
constexpr int MIN_HALVING_SIDE = 64;

// SVG pictures are drawn at most this large on their longer side: they scale without loss.
constexpr int MAX_SVG_SIDE = 4096;

// An SVG picture is drawn at its own size (within MAX_SVG_SIDE) by the renderer, with its
// links to other files left out (the image reader's SVG support would follow them).
QImage rendered_svg(const QString& path) {
  QSvgRenderer renderer(read_svg_without_external_references(path));
  QSize size = renderer.defaultSize();
  if (!renderer.isValid() || size.isEmpty()) return {};
  if (size.width() > MAX_SVG_SIDE || size.height() > MAX_SVG_SIDE) {
    size.scale(MAX_SVG_SIDE, MAX_SVG_SIDE, Qt::KeepAspectRatio);
    size = size.expandedTo(QSize(1, 1));
  }
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return {};
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

QImage decode(const QString& path) {
  QImageReader reader(path);
  if (reader.format().startsWith("svg")) return rendered_svg(path);
  reader.setAutoTransform(true);
  return reader.read();
}

}  // namespace

DecodedPicture::DecodedPicture(QImage full) : full_(std::move(full)) {}

QImage DecodedPicture::source_for(QSize size) const {
  QMutexLocker lock(&mutex_);
  const QImage* best = &full_;
  for (size_t i = 0;; ++i) {
    const QSize half = best->size() / 2;
    if (half.width() < size.width() || half.height() < size.height() || half.width() < MIN_HALVING_SIDE ||
        half.height() < MIN_HALVING_SIDE) {
      return *best;
    }
    if (i == halvings_.size()) {
      halvings_.push_back(best->scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    best = &halvings_[i];
  }
}

QImage DecodedPicture::scaled(QSize size) const {
  const QImage source = source_for(size);
  if (source.size() == size) return source;
  return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

qint64 DecodedPicture::bytes() const {
  QMutexLocker lock(&mutex_);
  qint64 total = full_.sizeInBytes();
  for (const QImage& image : halvings_) total += image.sizeInBytes();
  return total;
}

PictureCache::PictureCache(qint64 byte_limit) : byte_limit_(byte_limit) {}

PictureCache& PictureCache::shared() {
  static PictureCache cache;
  return cache;
}

std::shared_ptr<const DecodedPicture> PictureCache::load(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile()) return nullptr;
  const QString key = info.absoluteFilePath();
  const QDateTime modified = info.lastModified();
  const qint64 size = info.size();
  {
    QMutexLocker lock(&mutex_);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->path != key) continue;
      if (it->modified == modified && it->file_size == size) {
        entries_.splice(entries_.begin(), entries_, it);
        return entries_.front().picture;
      }
      entries_.erase(it);
      break;
    }
  }
  QImage image = decode(key);
  QMutexLocker lock(&mutex_);
  ++decode_count_;
  if (image.isNull()) return nullptr;
  auto picture = std::make_shared<const DecodedPicture>(std::move(image));
  entries_.push_front(Entry{key, modified, size, picture});
  trim();
  return picture;
}

void PictureCache::clear() {
  QMutexLocker lock(&mutex_);
  entries_.clear();
}

int PictureCache::decode_count() const {
  QMutexLocker lock(&mutex_);
  return decode_count_;
}

void PictureCache::trim() {
  qint64 total = 0;
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    total += it->picture->bytes();
    // The newest picture is always kept, however large.
    if (total > byte_limit_ && it != entries_.begin()) {
      entries_.erase(it, entries_.end());
      return;
    }
  }
}

}  // namespace maquetra
