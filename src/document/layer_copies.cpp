/*
 * Two tallies per group, one over the layers to copy and one over the whole page, decide which
 * groups are duplicated; the resulting map from old to new group identifiers then steers each
 * copied layer.
 */
#include "document/layer_copies.h"

#include <QHash>
#include <QSet>

#include "document/ids.h"

namespace maquetra {

LayerCopies copy_layers(const std::vector<LayerModel>& layers, const std::vector<LayerModel>& page_layers,
                        const std::vector<GroupModel>& source_groups, bool rename, bool join_partial_groups) {
  QHash<QString, int> copied_members;
  for (const LayerModel& layer : layers) {
    if (layer.group_id) ++copied_members[*layer.group_id];
  }
  QHash<QString, int> members;
  for (const LayerModel& layer : page_layers) {
    if (layer.group_id) ++members[*layer.group_id];
  }
  LayerCopies copies;
  QHash<QString, QString> new_group_ids;
  for (const GroupModel& group : source_groups) {
    const int copied = copied_members.value(group.group_id);
    // Copying two layers of a three-member group gives 2 < 3, so no new group; a lone layer stops
    // at 1 < 2 even when its group is wholly copied.
    if (copied < 2 || copied < members.value(group.group_id)) continue;
    GroupModel copy = group;
    copy.group_id = new_uuid();
    new_group_ids.insert(group.group_id, copy.group_id);
    copies.groups.push_back(std::move(copy));
  }
  for (const LayerModel& layer : layers) {
    LayerModel copy = layer;
    copy.id = new_uuid();
    BaseObjectModel& b = copy.base();
    b.id = new_uuid();
    if (rename) {
      copy.name += QStringLiteral(" Copy");
      b.name += QStringLiteral(" Copy");
    }
    if (copy.group_id) {
      if (new_group_ids.contains(*copy.group_id)) {
        copy.group_id = new_group_ids.value(*copy.group_id);
      } else if (!join_partial_groups) {
        // With join_partial_groups set this is skipped, and the copy keeps the original group's
        // identifier.
        copy.group_id.reset();
      }
    }
    copies.layers.push_back(std::move(copy));
  }
  return copies;
}

}  // namespace maquetra
