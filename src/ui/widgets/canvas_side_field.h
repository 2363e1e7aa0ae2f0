#pragma once

class QSpinBox;

namespace maquetra {

// A spin box for one side of a canvas in design units: 1 to 10000, starting on `value`.
QSpinBox* make_canvas_side_field(int value);

}  // namespace maquetra
