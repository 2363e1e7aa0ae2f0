/*
 * Orders gradient stops by position and tells whether a text run sets any style of its own.
 */
#include "document/objects.h"

#include <algorithm>

namespace maquetra {

std::vector<GradientStopModel> GradientModel::sorted_stops() const {
  std::vector<GradientStopModel> sorted = stops;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.position < b.position; });
  return sorted;
}

// Only presence is tested: bold set to false still counts as an override.
bool TextRunModel::has_overrides() const {
  return bold.has_value() || italic.has_value() || underline.has_value() || color.has_value() ||
         font_size.has_value() || font_family.has_value();
}

}  // namespace maquetra
