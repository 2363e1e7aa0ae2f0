/*
 * Serves the listed pages of a project as scenes, one at a time, from a private copy. The
 * constructor settles and checks the page list, so at() can use its page indexes unchecked. Each
 * call to at() undoes the layer change of the call before, makes its page active, applies the
 * change if one was given, and builds the scene.
 */
#include "exports/page_scenes.h"

#include <utility>

#include <QCoreApplication>
#include "document/errors.h"
#include "editor/design_scene.h"

namespace maquetra {

PageScenes::PageScenes(const ProjectModel& project, const std::optional<std::vector<int>>& indexes,
                       const QString& project_dir, const QString& asset_dir, LayerChange change,
                       QHash<QString, QString> linked_pictures)
    : copy_(project),
      project_dir_(project_dir),
      asset_dir_(asset_dir),
      linked_pictures_(std::move(linked_pictures)),
      change_(std::move(change)) {
  if (indexes) {
    indexes_ = *indexes;
  } else {
    for (int i = 0; i < copy_.page_count(); ++i) indexes_.push_back(i);
  }
  // Also reached without a list when the project has no pages.
  if (indexes_.empty())
    throw ValueError(QCoreApplication::translate("Exports", "No pages selected for export"));
  for (const int index : indexes_) {
    if (index < 0 || index >= copy_.page_count()) {
      throw ValueError(
          QCoreApplication::translate("Exports", "Page index %1 is out of range: the project has %2 page(s)")
              .arg(index)
              .arg(copy_.page_count()));
    }
  }
}

PageScenes::~PageScenes() = default;

PageScene PageScenes::at(int i) {
  // The old scene was built from copy_, so it is released before the copy's layers are replaced.
  scene_.reset();
  // The page changed for the scene before gets its own layers back: it may be listed again.
  if (changed_) copy_.pages[static_cast<size_t>(changed_->first)].layers = std::move(changed_->second);
  changed_.reset();
  const int index = indexes_[static_cast<size_t>(i)];
  PageModel& page = copy_.set_active_page(index);
  if (change_) {
    std::vector<LayerModel> changed = change_(page);
    // The page takes the changed layers while its own move into changed_ with the page index. For
    // the list {0, 0} the second call thus changes the original layers, not the ones already
    // changed.
    changed_.emplace(index, std::exchange(page.layers, std::move(changed)));
  }
  scene_ = std::make_unique<DesignScene>(copy_, project_dir_, asset_dir_, linked_pictures_);
  return PageScene{scene_.get(), static_cast<double>(page.canvas.width),
                   static_cast<double>(page.canvas.height)};
}

}  // namespace maquetra
