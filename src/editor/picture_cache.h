#pragma once

#include <QDateTime>
#include <QImage>
#include <QMutex>
#include <QString>
#include <list>
#include <memory>
#include <vector>

namespace maquetra {

// One decoded picture file and the halved copies derived from it on demand. Scaling a
// 12-megapixel photo down to a 300-unit box from a nearby halving is far cheaper than from
// the full picture, and looks the same (smooth scaling averages the pixels either way).
class DecodedPicture {
 public:
  explicit DecodedPicture(QImage full);
  const QImage& full() const { return full_; }
  QSize size() const { return full_.size(); }
  // The smallest copy (the full picture or one of its halvings) at least `size` large.
  QImage source_for(QSize size) const;
  // `size` pixels of the picture, smoothly scaled from the nearest copy.
  QImage scaled(QSize size) const;
  qint64 bytes() const;

 private:
  QImage full_;
  mutable QMutex mutex_;
  mutable std::vector<QImage> halvings_;  // each half the size of the one before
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

  // The decoded picture (upright, as its orientation tag says), or none when the file
  // cannot be read. Failures are not remembered.
  std::shared_ptr<const DecodedPicture> load(const QString& path);
  void clear();
  // How many files were decoded so far.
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
