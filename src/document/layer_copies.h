#pragma once

#include <QString>
#include <vector>

#include "document/project_model.h"

namespace maquetra {

// Copies of layers for the page they come from or for another one.
struct LayerCopies {
  std::vector<LayerModel> layers;  // in the order given
  std::vector<GroupModel> groups;  // the new groups the copies form
};

// Copies `layers` (all of one page whose groups are `source_groups`) with new layer and object
// identifiers, named "{name} Copy" when `rename`. The layers of a group that are all copied
// form a group of their own (the record copied with a new identifier), so a copied group
// moves apart from the original; the copy of a layer whose group is copied only in part
// joins that group when `join_partial_groups` (a copy on the same page), else none.
LayerCopies copy_layers(const std::vector<LayerModel>& layers, const std::vector<LayerModel>& page_layers,
                        const std::vector<GroupModel>& source_groups, bool rename, bool join_partial_groups);

}  // namespace maquetra
