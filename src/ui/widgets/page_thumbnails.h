#pragma once

#include <QIcon>
#include <QSize>
#include <QString>
#include <map>

#include "document/project_model.h"

namespace maquetra {

// Pictures of a project's pages for the page strip, each drawn as the page exports (its own
// scene, painted at a small size) and kept until the page or the folders its pictures come
// from change, so that a refresh after an edit draws only the page that was edited.
class PageThumbnails {
 public:
  explicit PageThumbnails(QSize box) : box_(box) {}

  // The picture of `project.pages[index]`.
  QIcon thumbnail(const ProjectModel& project, int index, const QString& project_dir, const QString& asset_dir);
  // Forgets the pages that are no longer in the project.
  void keep_only(const ProjectModel& project);
  // How many pages were drawn since the cache was made (cached ones are not).
  int renders() const { return renders_; }

 private:
  struct Entry {
    PageModel page;
    QString asset_dir;
    QIcon icon;
  };

  QSize box_;
  std::map<QString, Entry> entries_;  // by page id
  int renders_ = 0;
};

}  // namespace maquetra
