#pragma once

#include <QString>
#include <optional>

#include "importers/pub_import.h"

// The positioned import: the pages of a file's layout with their frames, shapes and
// pictures placed where the file puts them.
namespace maquetra {

// Fills `project` with one page per page of `layout` and `report` with what was placed and
// what was not. Pictures are written into `asset_dir`; without it they are only counted.
void place_layout(PubDocument& document, const pub::PubLayout& layout, const std::optional<QString>& asset_dir,
                  ProjectModel& project, PubImportReport& report);

}  // namespace maquetra
