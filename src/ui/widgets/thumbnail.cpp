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

QCache<QString, QPixmap>& recent_pixmaps() {
  static QCache<QString, QPixmap> cache(kIconBudgetBytes);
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

// The picture decoded straight at no more than `bound` (a large file is never held whole).
QImage decode(const QString& path, QSize bound) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  const QSize size = reader.size();
  if (size.isValid() && (size.width() > bound.width() || size.height() > bound.height())) {
    reader.setScaledSize(size.scaled(bound, Qt::KeepAspectRatio));
  }
  return reader.read();
}

QIcon decode_icon(const QString& path, QSize box) {
  const QSize bound = box * 2;
  const QImage image = decode(path, bound);
  if (image.isNull()) return {};
  QIcon icon;
  icon.addPixmap(framed(image, box));
  icon.addPixmap(framed(image, bound));  // for high-density screens
  return icon;
}

// Cache key of a file's state and the size asked for; empty when the file is missing.
QString cache_key(const QString& path, QSize box) {
  const QFileInfo file(path);
  if (!file.isFile()) return QString();
  return QStringLiteral("%1|%2|%3|%4x%5")
      .arg(file.absoluteFilePath())
      .arg(file.lastModified().toMSecsSinceEpoch())
      .arg(file.size())
      .arg(box.width())
      .arg(box.height());
}

}  // namespace

QIcon thumbnail_icon(const QString& path, QSize box) {
  const QString key = cache_key(path, box);
  if (key.isEmpty()) return {};
  if (const QIcon* cached = recent_icons().object(key)) return *cached;
  QIcon icon = decode_icon(path, box);
  recent_icons().insert(key, new QIcon(icon), pixel_bytes(box));
  return icon;
}

QPixmap thumbnail_pixmap(const QString& path, QSize bound) {
  const QString key = cache_key(path, bound);
  if (key.isEmpty()) return {};
  if (const QPixmap* cached = recent_pixmaps().object(key)) return *cached;
  const QImage image = decode(path, bound * 2);
  QPixmap pixmap;
  if (!image.isNull()) pixmap = QPixmap::fromImage(image.scaled(bound, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  recent_pixmaps().insert(key, new QPixmap(pixmap), pixel_bytes(bound) / 5);
  return pixmap;
}

}  // namespace maquetra
