#include "ui/widgets/thumbnail.h"

#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

namespace maquetra {

namespace {

// Recently made icons, keyed by file, modification time, file size and box: the home window
// and the template browser rebuild their tiles often (every refresh, every pin change, every
// keystroke of a search), so each picture is decoded once until its file changes. The cost
// of an entry is its pixel bytes; the budget holds a few hundred tiles, enough for a large
// library browsed while the home window shows its rows. GUI thread only.
constexpr qsizetype kIconBudgetBytes = 64 * 1024 * 1024;

QCache<QString, QIcon>& recent_icons() {
  static QCache<QString, QIcon> cache(kIconBudgetBytes);
  return cache;
}

qsizetype pixel_bytes(QSize box) {
  // The icon holds the box and its double for high-density screens, 4 bytes a pixel.
  return qsizetype(box.width()) * box.height() * 4 * 5;
}

// The picture scaled into `box` with its aspect ratio kept, centred on a transparent
// canvas of exactly that size, so that tiles line up whatever the picture's shape.
QPixmap framed(const QImage& image, QSize box) {
  QPixmap canvas(box);
  canvas.fill(Qt::transparent);
  const QImage scaled = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QPainter painter(&canvas);
  painter.drawImage((box.width() - scaled.width()) / 2, (box.height() - scaled.height()) / 2, scaled);
  return canvas;
}

QIcon decode(const QString& path, QSize box) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  const QSize bound = box * 2;
  const QSize size = reader.size();
  if (size.isValid() && (size.width() > bound.width() || size.height() > bound.height())) {
    reader.setScaledSize(size.scaled(bound, Qt::KeepAspectRatio));
  }
  const QImage image = reader.read();
  if (image.isNull()) return {};
  QIcon icon;
  icon.addPixmap(framed(image, box));
  icon.addPixmap(framed(image, bound));  // for high-density screens
  return icon;
}

}  // namespace

QIcon thumbnail_icon(const QString& path, QSize box) {
  const QFileInfo file(path);
  if (!file.isFile()) return {};
  const QString key = QStringLiteral("%1|%2|%3|%4x%5")
                          .arg(file.absoluteFilePath())
                          .arg(file.lastModified().toMSecsSinceEpoch())
                          .arg(file.size())
                          .arg(box.width())
                          .arg(box.height());
  if (const QIcon* cached = recent_icons().object(key)) return *cached;
  QIcon icon = decode(path, box);
  recent_icons().insert(key, new QIcon(icon), pixel_bytes(box));
  return icon;
}

}  // namespace maquetra
