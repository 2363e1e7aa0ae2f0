/*
 * Builds the bounded number field for a canvas side.
 */
#include "ui/widgets/canvas_side_field.h"

#include <QSpinBox>

namespace maquetra {

QSpinBox* make_canvas_side_field(int value) {
  auto* field = new QSpinBox;
  // The range comes first: a spin box's default maximum of 99 would clamp larger values.
  field->setRange(1, 10000);
  field->setValue(value);
  return field;
}

}  // namespace maquetra
