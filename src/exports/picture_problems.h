#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "document/project_model.h"

namespace maquetra {

// A picture an export cannot draw as it should: the layer's file is missing, leads out of
// the project, is no picture, or is cut short (its lower part would come out grey).
struct PictureProblem {
  int page = 0;  // 0 for the first
  QString layer_id;
  QString layer_name;
  QString file;            // the file the layer names
  bool cut_short = false;  // false: it cannot be loaded at all
  QString reason;          // why it cannot be loaded: "photo.jpg is missing", ...

  // The readiness text naming the layer and the file (services/export_readiness.h).
  QString text() const;
};

// The problems of the visible picture and icon layers of one page, in layer order. The
// pictures are found as the scene finds them (asset_folder, asset_file_path).
std::vector<PictureProblem> picture_problems(const PageModel& page, int page_index,
                                             const QString& project_dir, const QString& asset_dir);
// The same for the listed pages of a project (none: every page).
std::vector<PictureProblem> picture_problems(const ProjectModel& project, const QString& project_dir,
                                             const QString& asset_dir,
                                             const std::optional<std::vector<int>>& pages = std::nullopt);
// Whether any of them cannot be loaded at all.
bool any_picture_missing(const std::vector<PictureProblem>& problems);

}  // namespace maquetra
