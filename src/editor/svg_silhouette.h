#pragma once

#include <QPainterPath>
#include <QRectF>
#include <optional>
#include <vector>

class QSvgRenderer;

namespace maquetra {

// One outline of an artwork's silhouette and the opacity it is drawn with.
struct SilhouettePart {
  QPainterPath outline;
  double opacity = 1;
};

// What an SVG artwork covers when drawn into `target`, as filled outlines in drawing
// order: every fill and every stroke (as the outline of its pen) with its opacity. Filled
// in one colour, the outlines show the artwork tinted in that colour as vectors. None when
// the artwork draws a picture, or clips or blends in a way outlines cannot follow.
std::optional<std::vector<SilhouettePart>> svg_silhouette(QSvgRenderer& renderer, const QRectF& target);

}  // namespace maquetra
