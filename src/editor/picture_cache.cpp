#include "editor/picture_cache.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMutexLocker>
#include <QPainter>
#include <QSvgRenderer>

#include "document/font_library.h"
#include "document/svg_content.h"

namespace maquetra {

namespace {

// Halvings stop before the picture gets this small: below it, scaling costs nothing.
constexpr int MIN_HALVING_SIDE = 64;

// Scaled windows of a picture kept for reuse.
constexpr size_t KEPT_WINDOWS = 2;

// SVG pictures are drawn at most this large on their longer side: they scale without loss.
constexpr int MAX_SVG_SIDE = 4096;

// An SVG picture is drawn at its own size (within MAX_SVG_SIDE) by the renderer, with its
// links to other files left out (the image reader's SVG support would follow them).
QImage rendered_svg(const QString& path) {
  ensure_application_fonts();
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

// The sizes decoded directly from a JPEG file: the full picture and a half. Its decoder could
// make a quarter and an eighth too, but reading the file's coded data costs the same at every
// size, so the small copies the canvas shows are halved from the half, which print and large
// exports then use without a second decode.
constexpr size_t DIRECT_JPEG_LEVELS = 2;

int halved(int length, size_t times) { return (length + (1 << times) - 1) >> times; }

bool turns_sideways(int transformation) {
  return (transformation & QImageIOHandler::TransformationRotate90) != 0;
}

std::shared_ptr<const DecodedPicture> open_picture(const QString& path) {
  QImageReader reader(path);
  if (reader.format().startsWith("svg")) {
    QImage image = rendered_svg(path);
    return image.isNull() ? nullptr : std::make_shared<const DecodedPicture>(std::move(image));
  }
  if (reader.format() == "jpeg" && reader.size().isValid()) {
    const int transformation = reader.transformation();
    const QSize stored = reader.size();
    return std::make_shared<const DecodedPicture>(path, turns_sideways(transformation) ? stored.transposed() : stored,
                                                  transformation);
  }
  reader.setAutoTransform(true);
  QImage image = reader.read();
  return image.isNull() ? nullptr : std::make_shared<const DecodedPicture>(std::move(image));
}

// The JPEG file at `upright` pixels, which must be one of the sizes its decoder makes directly.
QImage decode_jpeg(const QString& path, QSize upright, int transformation) {
  QImageReader reader(path, "jpeg");
  reader.setScaledSize(turns_sideways(transformation) ? upright.transposed() : upright);
  reader.setAutoTransform(true);
  return reader.read();
}

}  // namespace

DecodedPicture::DecodedPicture(QImage full) : size_(full.size()), levels_{std::move(full)} {}

DecodedPicture::DecodedPicture(const QString& jpeg_path, QSize size, int transformation)
    : size_(size), jpeg_path_(jpeg_path), transformation_(transformation) {}

QSize DecodedPicture::level_size(size_t level) const {
  if (level == 0) return size_;
  if (!jpeg_path_.isEmpty() && level < DIRECT_JPEG_LEVELS)
    return QSize(halved(size_.width(), level), halved(size_.height(), level));
  return level_size(level - 1) / 2;
}

QImage DecodedPicture::level(size_t level) const {
  if (levels_.size() <= level) levels_.resize(level + 1);
  QImage& pixels = levels_[level];
  if (pixels.isNull()) {
    if (!jpeg_path_.isEmpty() && level < DIRECT_JPEG_LEVELS) {
      pixels = decode_jpeg(jpeg_path_, level_size(level), transformation_);
    } else if (level > 0) {
      const QImage larger = this->level(level - 1);
      if (!larger.isNull()) pixels = larger.scaled(level_size(level), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
  }
  return levels_[level];
}

QImage DecodedPicture::source_for(QSize size) const {
  QMutexLocker lock(&mutex_);
  size_t best = 0;
  for (;; ++best) {
    const QSize half = level_size(best + 1);
    if (half.width() < size.width() || half.height() < size.height() || half.width() < MIN_HALVING_SIDE ||
        half.height() < MIN_HALVING_SIDE) {
      return level(best);
    }
  }
}

QImage DecodedPicture::scaled(QSize size) const {
  const QImage source = source_for(size);
  if (source.size() == size) return source;
  return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage DecodedPicture::window(QSize size, const QRect& window) const {
  {
    QMutexLocker lock(&mutex_);
    for (auto it = windows_.begin(); it != windows_.end(); ++it) {
      if (it->size == size && it->rect == window) {
        windows_.splice(windows_.begin(), windows_, it);
        return it->pixels;
      }
    }
  }
  QImage pixels = scaled(size).copy(window);
  QMutexLocker lock(&mutex_);
  windows_.push_front(Window{size, window, pixels});
  if (windows_.size() > KEPT_WINDOWS) windows_.pop_back();
  return pixels;
}

qint64 DecodedPicture::bytes() const {
  QMutexLocker lock(&mutex_);
  qint64 total = 0;
  for (const QImage& image : levels_) total += image.sizeInBytes();
  for (const Window& kept : windows_) total += kept.pixels.sizeInBytes();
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
  std::shared_ptr<const DecodedPicture> picture = open_picture(key);
  QMutexLocker lock(&mutex_);
  ++decode_count_;
  if (!picture) return nullptr;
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
