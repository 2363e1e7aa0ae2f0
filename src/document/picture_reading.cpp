#include "document/picture_reading.h"

#include <QImageReader>

namespace maquetra {

QString picture_read_failure(const QImageReader& reader) {
  const QSize size = reader.size();
  // Decoding takes four bytes a pixel; beyond the reader's allocation limit it refuses.
  const qint64 bytes = qint64{size.width()} * size.height() * 4;
  const qint64 limit = qint64{QImageReader::allocationLimit()} << 20;
  if (size.isValid() && limit > 0 && bytes > limit) {
    return QStringLiteral("the picture is too large (%1 x %2 pixels)").arg(size.width()).arg(size.height());
  }
  return reader.errorString();
}

bool is_exported_design(const QString& path) {
  QImageReader reader(path);
  return reader.format() == "png" && reader.text(QLatin1String(EXPORT_MARK_KEY)) == QLatin1String(EXPORT_MARK_VALUE);
}

}  // namespace maquetra
