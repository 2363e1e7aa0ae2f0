#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace maquetra {

class DesignScene;

// The scene's page drawn whole into a picture that fits inside `bound` at the page's
// aspect, on white. Throws ValueError for a canvas an export refuses.
QImage render_scene_thumbnail(DesignScene& scene, double canvas_width, double canvas_height, QSize bound);

// Pictures of saved projects for the start page: the page a project opens on, drawn whole
// at its own aspect. Each is kept as a PNG in a cache folder and drawn again only once the
// project was saved after it (the project's own previews/preview.png shows the top of the
// page at full scale, which is not the page's shape).
class ProjectThumbnails {
 public:
  ProjectThumbnails(QString cache_dir, QSize bound);

  // The cached picture of the project folder when it is up to date; empty otherwise.
  QString cached(const QString& project_dir) const;
  // Draws the picture when it is missing or older than the project and returns its path;
  // empty when the project cannot be read or drawn (nothing is written then).
  QString update(const QString& project_dir) const;

 private:
  QString file_for(const QString& project_dir) const;

  QString cache_dir_;
  QSize bound_;
};

}  // namespace maquetra
