#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "document/project_model.h"
#include "exports/print_pdf_export.h"

namespace maquetra {

class DesignScene;

// The pages of a project drawn one at a time for output. Each page's scene is built from a
// copy of the project when it is asked for and released when the next one is, so memory
// does not grow with the number of pages; the project itself is never changed.
class PageScenes {
 public:
  // What a page's layers become before its scene is built (a print's bleed); none: the
  // layers as they are.
  using LayerChange = std::function<std::vector<LayerModel>(const PageModel& page)>;

  // The listed pages (none: every page, in order). Throws ValueError "No pages selected for
  // export" for an empty list and ValueError for an index outside the project's pages.
  PageScenes(const ProjectModel& project, const std::optional<std::vector<int>>& indexes,
             const QString& project_dir, const QString& asset_dir, LayerChange change = {},
             QHash<QString, QString> linked_pictures = {});
  ~PageScenes();
  PageScenes(const PageScenes&) = delete;
  PageScenes& operator=(const PageScenes&) = delete;

  int count() const { return static_cast<int>(indexes_.size()); }
  // The scene of the `i`th listed page; valid until the next call.
  PageScene at(int i);

 private:
  ProjectModel copy_;
  std::vector<int> indexes_;
  QString project_dir_;
  QString asset_dir_;
  QHash<QString, QString> linked_pictures_;  // see asset_file_path
  LayerChange change_;
  std::optional<std::pair<int, std::vector<LayerModel>>> changed_;  // a page's own layers while changed
  std::unique_ptr<DesignScene> scene_;
};

}  // namespace maquetra
