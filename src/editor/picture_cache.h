#pragma once

#include <QDateTime>
#include <QImage>
#include <QMutex>
#include <QString>
#include <list>

namespace maquetra {

// Decoded pictures, one per file: a file is decoded again only when its modification time
// or size changed. Every scaled copy the canvas shows is derived from the copy kept here,
// so applying a layer (several setters) or exporting a pack (several sizes) decodes a photo
// once. The least recently used pictures are dropped beyond the byte limit.
class PictureCache {
 public:
  explicit PictureCache(qint64 byte_limit = 512LL * 1024 * 1024);

  // The process-wide cache the canvas items use.
  static PictureCache& shared();

  // The decoded picture (upright, as its orientation tag says), or a null image when the
  // file cannot be read. Failures are not remembered.
  QImage load(const QString& path);
  void clear();
  // How many files were decoded so far.
  int decode_count() const;

 private:
  struct Entry {
    QString path;
    QDateTime modified;
    qint64 file_size = 0;
    QImage image;
  };
  void trim();

  mutable QMutex mutex_;
  std::list<Entry> entries_;  // most recently used first
  qint64 byte_limit_;
  int decode_count_ = 0;
};

}  // namespace maquetra
