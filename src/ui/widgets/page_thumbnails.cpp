/*
 * Turns pages into icons by building a throwaway scene for a project of one page, painting it into
 * an image and keeping the icon in a map under the page's id. An entry is reused only while its
 * stored copy of the page and its asset folder equal the current ones; otherwise the page is drawn
 * again and the entry replaced. Entries of removed pages stay until keep_only drops them.
 */
#include "ui/widgets/page_thumbnails.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <set>

#include "editor/design_scene.h"

namespace maquetra {

namespace {

// The page alone, in a project of its own, so that its scene is built without copying the
// other pages.
QImage render_page(const ProjectModel& project, const PageModel& page, const QString& project_dir,
                   const QString& asset_dir, QSize box) {
  ProjectModel single = ProjectModel::make(project.project_id, project.name);
  single.pages = {page};
  single.active_page_index = 0;
  single.assets = project.assets;
  DesignScene scene(single, project_dir, asset_dir);
  const CanvasModel& canvas = single.canvas();
  const QSizeF source(canvas.width, canvas.height);
  // Fits the canvas into the box: 1000 x 500 in 200 x 200 gives 200 x 100. The floor of one pixel
  // keeps a very thin canvas from rounding to a zero side, which would make a null image that
  // cannot be painted on.
  const QSize target = source.scaled(QSizeF(box), Qt::KeepAspectRatio).toSize().expandedTo(QSize(1, 1));
  QImage image(target, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  scene.render_for_export(&painter, QRectF(QPointF(0, 0), QSizeF(target)), QRectF(QPointF(0, 0), source));
  painter.end();
  return image;
}

}  // namespace

QIcon PageThumbnails::thumbnail(const ProjectModel& project, int index, const QString& project_dir,
                                const QString& asset_dir) {
  const PageModel& page = project.pages.at(static_cast<size_t>(index));
  auto found = entries_.find(page.page_id);
  if (found != entries_.end() && found->second.page == page && found->second.asset_dir == asset_dir) {
    return found->second.icon;
  }
  // Drawn once at twice the size: sharp on high-density screens, scaled down elsewhere.
  const QIcon icon(QPixmap::fromImage(render_page(project, page, project_dir, asset_dir, box_ * 2)));
  ++renders_;
  entries_[page.page_id] = Entry{page, asset_dir, icon};
  return icon;
}

void PageThumbnails::keep_only(const ProjectModel& project) {
  std::set<QString> ids;
  for (const PageModel& page : project.pages) ids.insert(page.page_id);
  for (auto entry = entries_.begin(); entry != entries_.end();) {
    // erase returns the entry after the removed one, so the loop never steps on from an invalid
    // iterator.
    entry = ids.contains(entry->first) ? std::next(entry) : entries_.erase(entry);
  }
}

}  // namespace maquetra
