#include "editor/picture_cache.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMutexLocker>

namespace maquetra {

PictureCache::PictureCache(qint64 byte_limit) : byte_limit_(byte_limit) {}

PictureCache& PictureCache::shared() {
  static PictureCache cache;
  return cache;
}

QImage PictureCache::load(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile()) return QImage();
  const QString key = info.absoluteFilePath();
  const QDateTime modified = info.lastModified();
  const qint64 size = info.size();
  {
    QMutexLocker lock(&mutex_);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->path != key) continue;
      if (it->modified == modified && it->file_size == size) {
        entries_.splice(entries_.begin(), entries_, it);
        return entries_.front().image;
      }
      entries_.erase(it);
      break;
    }
  }
  QImageReader reader(key);
  reader.setAutoTransform(true);
  const QImage image = reader.read();
  QMutexLocker lock(&mutex_);
  ++decode_count_;
  if (image.isNull()) return image;
  entries_.push_front(Entry{key, modified, size, image});
  trim();
  return image;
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
    total += it->image.sizeInBytes();
    // The newest picture is always kept, however large.
    if (total > byte_limit_ && it != entries_.begin()) {
      entries_.erase(it, entries_.end());
      return;
    }
  }
}

}  // namespace maquetra
