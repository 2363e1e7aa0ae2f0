#pragma once

#include <QDateTime>
#include <QImage>
#include <QMutex>
#include <QString>
#include <list>
#include <memory>
#include <vector>

namespace maquetra {

// One picture file and the halved copies derived from it on demand. Scaling a
// 12-megapixel photo down to a 300-unit box from a nearby halving is far cheaper than from
// the full picture, and looks the same (smooth scaling averages the pixels either way).
class DecodedPicture {
 public:
  // A picture decoded already.
  explicit DecodedPicture(QImage full);
  // A JPEG file of `size` pixels (upright), decoded when first needed and then only as far
  // as needed: its decoder makes a half directly, far faster than the whole picture, so a
  // print of a 12-megapixel photo in a small frame never decodes all of it.
  // `transformation` is the file's orientation tag, applied after decoding.
  DecodedPicture(const QString& jpeg_path, QSize size, int transformation);
  QSize size() const { return size_; }
  // The smallest copy (the full picture or one of its halvings) at least `size` large; a
  // null image when the file can no longer be decoded.
  QImage source_for(QSize size) const;
  // `size` pixels of the picture, smoothly scaled from the nearest copy.
  QImage scaled(QSize size) const;
  // The part `window` of the picture scaled to `size`. The last few windows asked for are
  // kept and handed out again as the same image: pages that repeat a photo then draw one
  // image, which a PDF writer stores once.
  QImage window(QSize size, const QRect& window) const;
  qint64 bytes() const;

 private:
  struct Window {
    QSize size;
    QRect rect;
    QImage pixels;
  };

  QSize level_size(size_t level) const;
  QImage level(size_t level) const;  // with mutex_ held

  QSize size_;
  QString jpeg_path_;  // empty: every level is derived from the first
  int transformation_ = 0;
  mutable QMutex mutex_;
  // The full picture, then each copy half the size of the one before; null until made.
  mutable std::vector<QImage> levels_;
  mutable std::list<Window> windows_;  // most recently used first
};

// Decoded pictures, one per file: a file is decoded again only when its modification time
// or size changed. Every scaled copy the canvas shows is derived from the copy kept here,
// so applying a layer (several setters) or exporting a pack (several sizes) decodes a photo
// once. The least recently used pictures are dropped beyond the byte limit (items still
// showing one keep it).
class PictureCache {
 public:
  explicit PictureCache(qint64 byte_limit = 512LL * 1024 * 1024);

  // The process-wide cache the canvas items use.
  static PictureCache& shared();

  // The picture (upright, as its orientation tag says), or none when the file cannot be
  // read. A JPEG file is only opened here, and decoded when first drawn (see
  // DecodedPicture); other files are decoded here. Failures are not remembered.
  std::shared_ptr<const DecodedPicture> load(const QString& path);
  void clear();
  // How many files were read so far (decoded, or for a JPEG file opened).
  int decode_count() const;

 private:
  struct Entry {
    QString path;
    QDateTime modified;
    qint64 file_size = 0;
    std::shared_ptr<const DecodedPicture> picture;
  };
  void trim();

  mutable QMutex mutex_;
  std::list<Entry> entries_;  // most recently used first
  qint64 byte_limit_;
  int decode_count_ = 0;
};

}  // namespace maquetra
