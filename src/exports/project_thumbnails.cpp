/*
 * Keeps one small PNG per project in a cache folder and redraws it when the project file is newer.
 * The file name comes from the project's path and freshness from comparing file times, so no index
 * has to be stored. update() asks cached() first, and otherwise loads the project, paints it,
 * writes the picture and gives it the project file's time.
 */
#include "exports/project_thumbnails.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <exception>

#include "document/file_io.h"
#include "editor/design_scene.h"
#include "exports/export_limits.h"
#include "storage/project_store.h"

namespace maquetra {

QImage render_scene_thumbnail(DesignScene& scene, double canvas_width, double canvas_height, QSize bound) {
  check_export_canvas_size(canvas_width, canvas_height);
  // The page is fitted inside `bound` with its proportions kept: 1080 × 1920 in a 320 × 320 bound
  // becomes 180 × 320.
  const QSize size = QSizeF(canvas_width, canvas_height).scaled(QSizeF(bound), Qt::KeepAspectRatio).toSize();
  // A very long, thin page can round to zero on one side, which would make a null image that
  // cannot be painted on; each side is therefore at least one pixel.
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  ExportLook look;
  look.page_background = true;
  scene.render_for_export(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())),
                          QRectF(0, 0, canvas_width, canvas_height), look);
  return image;
}

ProjectThumbnails::ProjectThumbnails(QString cache_dir, QSize bound) : cache_dir_(std::move(cache_dir)), bound_(bound) {}

// Hashing the absolute path gives a flat file name of fixed length. Relative and absolute
// spellings of a folder share a picture, while a moved project gets a new one.
QString ProjectThumbnails::file_for(const QString& project_dir) const {
  const QByteArray key = QCryptographicHash::hash(QFileInfo(project_dir).absoluteFilePath().toUtf8(),
                                                  QCryptographicHash::Sha1)
                             .toHex();
  return QDir(cache_dir_).filePath(QString::fromLatin1(key) + QStringLiteral(".png"));
}

QString ProjectThumbnails::cached(const QString& project_dir) const {
  const QFileInfo project(QDir(project_dir).filePath(QString::fromLatin1(ProjectStore::kProjectFile)));
  const QFileInfo picture(file_for(project_dir));
  // Equal times count as up to date, which update() relies on since it stamps the picture with
  // exactly the project file's time.
  if (!project.isFile() || !picture.isFile() || picture.lastModified() < project.lastModified()) return QString();
  return picture.filePath();
}

QString ProjectThumbnails::update(const QString& project_dir) const {
  if (const QString up_to_date = cached(project_dir); !up_to_date.isEmpty()) return up_to_date;
  try {
    ProjectModel project = ProjectStore().load_project(project_dir);
    const CanvasModel canvas = project.canvas();
    DesignScene scene(project, project_dir);
    const QImage picture = render_scene_thumbnail(scene, canvas.width, canvas.height, bound_);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Encoded in memory first, so a failed encoding returns before the cached file is touched.
    if (!picture.save(&buffer, "PNG")) return QString();
    const QString path = file_for(project_dir);
    write_file_atomic(path, png);
    // Stamped with the project's own time: up to date until the next save, whatever the
    // clocks of the machines that wrote them.
    QFile stamp(path);
    const QFileInfo saved(QDir(project_dir).filePath(QString::fromLatin1(ProjectStore::kProjectFile)));
    // The file must be open for its time to be set, and ReadWrite opens it without emptying it as
    // WriteOnly would. If it cannot be opened, the picture keeps the time of its writing and is
    // still returned.
    if (stamp.open(QIODevice::ReadWrite)) stamp.setFileTime(saved.lastModified(), QFileDevice::FileModificationTime);
    return path;
  } catch (const std::exception&) {
    // A project that cannot be read shows as its outline; opening it says why.
    return QString();
  }
}

}  // namespace maquetra
