#include "ui/widgets/thumbnail.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace maquetra {

QIcon thumbnail_icon(const QString& path, QSize box) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  const QSize bound = box * 2;
  QSize size = reader.size();
  if (size.isValid() && (size.width() > bound.width() || size.height() > bound.height())) {
    reader.setScaledSize(size.scaled(bound, Qt::KeepAspectRatio));
  }
  const QImage image = reader.read();
  if (image.isNull()) return {};
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace maquetra
