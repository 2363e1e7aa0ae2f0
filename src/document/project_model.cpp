/*
 * Keeps the pages of a project, the layers on them and their groups consistent while they are
 * edited. A layer belongs to a group by holding its id, while a separate record on the page holds
 * the group's name and flags, so edits have to keep the two in step. The active page is stored as
 * an index that is clamped when the page is fetched. Several methods hand out references or
 * pointers into the vectors, which last only until those vectors change.
 */
#include "document/project_model.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <algorithm>

#include "document/errors.h"
#include "document/ids.h"

namespace maquetra {

PageModel PageModel::make_default() {
  PageModel page;
  page.page_id = new_uuid();
  return page;
}

// Gives the page, its groups, its layers and their design objects fresh ids, so the copy can live
// beside the source in one project. Groups come first, because the layers need the finished map
// from old to new ids.
PageModel PageModel::duplicate(const QString& new_name) const {
  PageModel copy = *this;
  copy.page_id = new_uuid();
  copy.name = new_name.isEmpty() ? name + " copy" : new_name;
  QHash<QString, QString> new_group_ids;
  for (GroupModel& group : copy.groups) {
    const QString fresh = new_uuid();
    new_group_ids.insert(group.group_id, fresh);
    group.group_id = fresh;
  }
  for (LayerModel& layer : copy.layers) {
    layer.id = new_uuid();
    layer.base().id = new_uuid();
    if (layer.group_id) {
      const auto it = new_group_ids.constFind(*layer.group_id);
      // A group id without a record on this page is dropped, so the copy does not keep pointing at
      // an id of the source.
      layer.group_id = it == new_group_ids.constEnd() ? std::nullopt : std::optional(*it);
    }
  }
  return copy;
}

// Returns copies in layer order; changing them leaves the page as it is.
std::vector<LayerModel> PageModel::group_members(const QString& group_id) const {
  std::vector<LayerModel> members;
  for (const LayerModel& layer : layers) {
    if (layer.group_id == group_id) members.push_back(layer);
  }
  return members;
}

// Dissolves groups with fewer than two members, clearing the id on a remaining layer and removing
// the record. The members are counted before anything is changed, so both steps decide by the same
// numbers.
void PageModel::prune_groups() {
  QHash<QString, int> member_counts;
  for (const LayerModel& layer : layers) {
    if (layer.group_id) ++member_counts[*layer.group_id];
  }
  const auto kept = [&](const QString& id) { return member_counts.value(id) >= 2; };
  for (LayerModel& layer : layers) {
    if (layer.group_id && !kept(*layer.group_id)) layer.group_id.reset();
  }
  std::erase_if(groups, [&](const GroupModel& group) { return !kept(group.group_id); });
}

ProjectModel ProjectModel::make(const QString& project_id, const QString& name) {
  ProjectModel project;
  project.project_id = project_id;
  project.name = name;
  project.created_at = utc_now_iso();
  project.updated_at = project.created_at;
  project.pages.push_back(PageModel::make_default());
  return project;
}

// Can change the project: an empty one gains a default page, and a stale index is pulled into
// range, so 7 with three pages becomes 2. The reference is valid until pages are added, removed or
// moved.
PageModel& ProjectModel::active_page() {
  if (pages.empty()) pages.push_back(PageModel::make_default());
  active_page_index = std::clamp(active_page_index, 0, page_count() - 1);
  return pages[static_cast<size_t>(active_page_index)];
}

PageModel& ProjectModel::set_active_page(int index) {
  if (pages.empty()) pages.push_back(PageModel::make_default());
  active_page_index = std::clamp(index, 0, page_count() - 1);
  return pages[static_cast<size_t>(active_page_index)];
}

PageModel& ProjectModel::add_page(const QString& name, bool copy_canvas) {
  PageModel page = PageModel::make_default();
  if (copy_canvas && !pages.empty()) page.canvas = active_page().canvas;
  // The number is taken before the page is added: with two pages the new one is "Page 3".
  page.name = name.isEmpty() ? QStringLiteral("Page %1").arg(page_count() + 1) : name;
  pages.push_back(std::move(page));
  active_page_index = page_count() - 1;
  return pages.back();
}

// An index given by the caller is not clamped but refused with ValueError when out of range; the
// message counts pages from 1. The copy goes right after its source and becomes the active page.
PageModel& ProjectModel::duplicate_page(std::optional<int> index) {
  int source = 0;
  if (index) {
    source = *index;
  } else {
    active_page();  // clamps the stored index first
    source = active_page_index;
  }
  if (source < 0 || source >= page_count()) {
    throw ValueError(QCoreApplication::translate("Storage", "Page %1 does not exist").arg(source + 1));
  }
  // The copy is finished before the insertion, which may move the source page in memory.
  PageModel copy = pages[static_cast<size_t>(source)].duplicate();
  pages.insert(pages.begin() + source + 1, std::move(copy));
  active_page_index = source + 1;
  return pages[static_cast<size_t>(active_page_index)];
}

bool ProjectModel::remove_page(int index) {
  // The last page cannot be removed, so a project that has a page keeps at least one.
  if (page_count() <= 1 || index < 0 || index >= page_count()) return false;
  pages.erase(pages.begin() + index);
  active_page_index = std::clamp(active_page_index, 0, page_count() - 1);
  return true;
}

// Swaps the page with the one direction places away, where a negative value moves it towards the
// front. A target beyond either end changes nothing and returns false.
bool ProjectModel::move_page(int index, int direction) {
  const int target = index + direction;
  if (index < 0 || index >= page_count() || target < 0 || target >= page_count()) return false;
  std::swap(pages[static_cast<size_t>(index)], pages[static_cast<size_t>(target)]);
  // The same page stays active although its index changes: with page 1 active, moving it by 1
  // makes the index 2, and page 2 takes index 1.
  if (active_page_index == index) {
    active_page_index = target;
  } else if (active_page_index == target) {
    active_page_index = index;
  }
  return true;
}

// The pointer leads into the group list itself, so changes through it are stored; it is valid
// until that list grows or shrinks. Null means there is no such record.
GroupModel* ProjectModel::group_record(const QString& group_id) {
  auto& list = groups();
  const auto it = std::find_if(list.begin(), list.end(),
                               [&](const GroupModel& g) { return g.group_id == group_id; });
  return it == list.end() ? nullptr : &*it;
}

// Null for an unknown layer, for one outside any group and for a group id without a record.
GroupModel* ProjectModel::group_for_layer(const QString& layer_id) {
  for (const LayerModel& layer : layers()) {
    if (layer.id == layer_id) return layer.group_id ? group_record(*layer.group_id) : nullptr;
  }
  return nullptr;
}

// Groups layers of the active page. Unknown ids are ignored and repeated ones count once; with
// fewer than two layers left nothing is grouped and the result is empty. The returned group is a
// copy of the stored record.
std::optional<GroupModel> ProjectModel::group_layers(const std::vector<QString>& layer_ids,
                                                     const QString& name) {
  PageModel& page = active_page();
  const QSet<QString> wanted(layer_ids.begin(), layer_ids.end());
  std::vector<LayerModel*> chosen;
  for (LayerModel& layer : page.layers) {
    if (wanted.contains(layer.id)) chosen.push_back(&layer);
  }
  if (chosen.size() < 2) return std::nullopt;
  GroupModel group;
  group.group_id = new_uuid();
  group.name = name.isEmpty() ? QStringLiteral("Group %1").arg(page.groups.size() + 1) : name;
  // A layer holds one group id, so this takes it out of its former group.
  for (LayerModel* layer : chosen) layer->group_id = group.group_id;
  page.groups.push_back(group);
  // Former groups may have lost members to the new one and are dissolved if fewer than two remain.
  // The new group has at least two and stays.
  page.prune_groups();
  return group;
}

// Success depends on a layer carrying the id, not on the record: without such a layer nothing
// changes and the result is false.
bool ProjectModel::ungroup(const QString& group_id) {
  PageModel& page = active_page();
  bool found = false;
  for (LayerModel& layer : page.layers) {
    if (layer.group_id == group_id) {
      layer.group_id.reset();
      found = true;
    }
  }
  if (!found) return false;
  std::erase_if(page.groups, [&](const GroupModel& g) { return g.group_id == group_id; });
  return true;
}

// Adds the other members of each group touched by the selection. If no group is touched, the given
// list comes back unchanged; otherwise the result follows layer order, without repeats or ids not
// on the page.
std::vector<QString> ProjectModel::expand_selection_to_groups(const std::vector<QString>& layer_ids) {
  const PageModel& page = active_page();
  const QSet<QString> given(layer_ids.begin(), layer_ids.end());
  QSet<QString> group_ids;
  for (const LayerModel& layer : page.layers) {
    if (given.contains(layer.id) && layer.group_id) group_ids.insert(*layer.group_id);
  }
  if (group_ids.isEmpty()) return layer_ids;
  std::vector<QString> expanded;
  for (const LayerModel& layer : page.layers) {
    if (given.contains(layer.id) || (layer.group_id && group_ids.contains(*layer.group_id))) {
      expanded.push_back(layer.id);
    }
  }
  return expanded;
}

// Writes the flag to the record and to each member, replacing the members' individual settings.
// Without a record no layer is touched.
bool ProjectModel::set_group_visible(const QString& group_id, bool visible) {
  GroupModel* group = group_record(group_id);
  if (group == nullptr) return false;
  group->visible = visible;
  for (LayerModel& layer : layers()) {
    if (layer.group_id == group_id) layer.visible = visible;
  }
  return true;
}

bool ProjectModel::set_group_locked(const QString& group_id, bool locked) {
  GroupModel* group = group_record(group_id);
  if (group == nullptr) return false;
  group->locked = locked;
  for (LayerModel& layer : layers()) {
    if (layer.group_id == group_id) layer.locked = locked;
  }
  return true;
}

// Lists layers page by page, each with its page. The pointers lead into the project's vectors, so
// pages or layers must not be added or removed while the list is in use.
std::vector<std::pair<PageModel*, LayerModel*>> ProjectModel::all_layers() {
  std::vector<std::pair<PageModel*, LayerModel*>> result;
  for (PageModel& page : pages) {
    for (LayerModel& layer : page.layers) result.emplace_back(&page, &layer);
  }
  return result;
}

std::vector<std::pair<const PageModel*, const LayerModel*>> ProjectModel::all_layers() const {
  std::vector<std::pair<const PageModel*, const LayerModel*>> result;
  for (const PageModel& page : pages) {
    for (const LayerModel& layer : page.layers) result.emplace_back(&page, &layer);
  }
  return result;
}

}  // namespace maquetra
