#pragma once

// Design units and the lengths people type: one design unit is one pixel at 96 dpi.
namespace maquetra {

inline constexpr double MM_PER_INCH = 25.4;
inline constexpr double SOURCE_DPI = 96.0;  // design units per inch

}  // namespace maquetra
