#include "importers/pub_pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace maquetra {

bool PictureCheck::can_open(QByteArrayView payload) {
  QByteArray bytes = QByteArray::fromRawData(payload.data(), payload.size());
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAllocationLimit(kAllocationLimitMb);
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty()) return false;
  const qint64 pixels = qint64{size.width()} * size.height();
  if (pixels > pixel_budget_) return true;
  pixel_budget_ -= pixels;
  return !reader.read().isNull();
}

std::optional<QString> write_picture(const QString& path, QByteArrayView payload) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return file.errorString();
  if (file.write(payload.data(), payload.size()) != payload.size() || !file.flush())
    return file.errorString();
  return std::nullopt;
}

}  // namespace maquetra
