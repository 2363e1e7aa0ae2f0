#pragma once

#include <QString>
#include <optional>

#include "importers/pub_import.h"

// The positioned import: the pages of a file's layout with their frames, shapes and
// pictures placed where the file puts them.
namespace maquetra {

// Pages created at most, whatever the file states.
inline constexpr int MAX_IMPORTED_PAGES = 10000;
// Qt lays out a line without break opportunities in time quadratic in its length; longer
// texts are measured by the estimate instead (real stories run to a few thousand).
inline constexpr qsizetype TEXT_LAYOUT_LIMIT = 20000;

// "The file states {stated} pages; only the first 10000 were created"
QString too_many_pages_warning(qsizetype stated);

// Fills `project` with one page per page of `layout` and `report` with what was placed and
// what was not. Pictures are written into `asset_dir`; without it they are only counted.
void place_layout(PubDocument& document, const pub::PubLayout& layout,
                  const std::optional<QString>& asset_dir, ProjectModel& project, PubImportReport& report);

}  // namespace maquetra
