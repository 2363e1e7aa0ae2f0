#pragma once

#include <vector>

#include "document/project_model.h"
#include "services/relayout.h"

namespace maquetra {

// The page's layers laid out on a canvas of another size, by the rules of relayout_page:
// the best of the layouts the canvas's shape allows that keeps every hard rule.
std::vector<LayerModel> lay_out(const PageModel& page, int width, int height, const PictureSubjects& subjects);

}  // namespace maquetra
