#pragma once

#include <QByteArray>
#include <QColor>
#include <optional>

namespace maquetra {

// The SVG document with every paint replaced by one colour: fills, strokes and gradient stops
// take `tint`, their opacities stay, and "none" stays none. Drawn, it gives what painting the
// artwork and then recolouring it with "source in" gives, but as vectors. None when the
// artwork holds something a colour swap cannot reach (embedded pictures, style sheets,
// filters, masks, patterns) or is not well-formed XML; the caller then tints a raster copy.
std::optional<QByteArray> tinted_svg(const QByteArray& svg, const QColor& tint);

}  // namespace maquetra
