#pragma once

#include <qpdf/QPDFPageObjectHelper.hh>

#include <string>
#include <vector>

namespace maquetra {

// Every use of RGB colour the pages of a document make, found by walking all they draw:
// RGB colour spaces named anywhere (resources, pictures, shadings, groups, inline pictures),
// three-channel ICC profiles, and in page contents, forms and patterns the rg and RG
// operators and colours of three components. Each described as "page 2, Im7: DeviceRGB".
std::vector<std::string> rgb_uses(std::vector<QPDFPageObjectHelper>& pages);

}  // namespace maquetra
