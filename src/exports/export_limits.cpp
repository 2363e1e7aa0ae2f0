/*
 * Stops an export whose canvas is too large, with an error that gives both sides and the limit.
 */
#include "exports/export_limits.h"

#include <QCoreApplication>
#include <QString>

#include "document/errors.h"

namespace maquetra {

void check_export_canvas_size(double canvas_width, double canvas_height) {
  // The added 1 leaves room for fractions: a side of 16384.9 passes, 16385 throws.
  if (canvas_width >= MAX_EXPORT_SIDE + 1 || canvas_height >= MAX_EXPORT_SIDE + 1) {
    throw ValueError(
        QCoreApplication::translate(
            "Exports", "Canvas size is too large to export (%1 x %2); the limit is %3 units a side")
            .arg(canvas_width, 0, 'g', 12)
            .arg(canvas_height, 0, 'g', 12)
            .arg(MAX_EXPORT_SIDE));
  }
}

}  // namespace maquetra
