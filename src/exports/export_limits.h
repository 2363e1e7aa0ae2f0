#pragma once

namespace maquetra {

// The longest canvas side any export accepts, in design units: far beyond any real design,
// and small enough that a raster of that size still fits the writers' 32-bit counts and a
// PDF page stays within what viewers open.
constexpr double MAX_EXPORT_SIDE = 16384;

// ValueError "Canvas size is too large to export (W x H); the limit is 16384 units a side"
// beyond the limit. Rasters and PDFs alike.
void check_export_canvas_size(double canvas_width, double canvas_height);

}  // namespace maquetra
