#pragma once

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <functional>
#include <vector>

namespace maquetra {

class CmykColours;

// Quality of the CMYK JPEG a JPEG picture becomes: a photo shows no loss at it, and the
// file stays near the size of its RGB original.
inline constexpr int CMYK_JPEG_QUALITY = 92;

// Converts every colour the pages of `pdf` draw into DeviceCMYK through `colours`, page by
// page, calling `page_done(done, total)` after each (which may throw to stop the work):
// the operators of page contents, forms and tiling patterns; colour-space resources and
// transparency groups; shadings, which stay shadings, their colour functions sampled
// closely enough to follow the RGB ramp; pictures, each once however many pages draw it
// (JPEG pictures as CMYK JPEG, others losslessly). What it cannot convert (mesh shadings,
// pictures of 16 bits) stays as it was, for the check of the result to find.
void convert_pages_to_cmyk(QPDF& pdf, std::vector<QPDFPageObjectHelper>& pages, const CmykColours& colours,
                           const std::function<void(int done, int total)>& page_done);

}  // namespace maquetra
