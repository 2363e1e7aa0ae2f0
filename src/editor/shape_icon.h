#pragma once

#include <QColor>
#include <QImage>

#include "document/objects.h"

namespace maquetra {

// A small picture of a shape's kind, drawn by the canvas item that draws the shape itself:
// its outline (rectangle, ellipse, path, or the line with its arrow heads) filled, or for a
// line stroked, in `colour` on a transparent square of `side` pixels. The shape's width and
// height give its proportions (a level line lies level); its own colours are not used.
QImage shape_icon_image(const ShapeObjectModel& shape, int side, const QColor& colour);

}  // namespace maquetra
