/*
 * Paints one page at a chosen size into a small image. The work is done on a copy of the project:
 * its page is resized, either re-laid out or by canvas alone, and a scene built from that copy is
 * scaled into a white image.
 */
#include "exports/pack_preview.h"

#include <QPainter>
#include <optional>

#include "config/catalogues.h"
#include "editor/design_scene.h"
#include "exports/export_pack.h"
#include "services/relayout.h"

namespace maquetra {

QImage pack_size_preview(const ProjectModel& project, const QString& project_dir, const QString& asset_dir,
                         const QString& size_name, bool relayout, QSize bound) {
  ProjectModel copy = project;
  PageModel& page = copy.active_page();
  std::optional<QSize> size;
  if (size_name == ORIGINAL_CANVAS) {
    size = QSize(page.canvas.width, page.canvas.height);
  } else if (const CanvasPreset* preset = find_canvas_preset(size_name)) {
    size = QSize(preset->width, preset->height);
  }
  if (!size || bound.isEmpty()) return {};
  if (relayout) {
    relayout_page(page, size->width(), size->height(), picture_subjects_in({asset_dir}));
  } else {
    // Only the canvas changes here; layers keep their coordinates.
    page.canvas.width = size->width();
    page.canvas.height = size->height();
  }
  DesignScene scene(copy, project_dir, asset_dir);
  // A 4000 x 10 page in a 200 x 200 bound scales to 200 x 0, which expandedTo raises to 200 x 1 so
  // that the image is not null.
  const QSize shown = size->scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
  QImage image(shown, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  scene.render_for_export(&painter, QRectF(QPointF(0, 0), shown), QRectF(QPointF(0, 0), *size));
  painter.end();
  return image;
}

}  // namespace maquetra
