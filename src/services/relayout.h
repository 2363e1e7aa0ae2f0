#pragma once

#include "document/project_model.h"

// Re-laying out a page for another canvas size, instead of cropping it or stretching it.
namespace maquetra {

// Where a layer keeps to on the axis that gains room: "Header" content to the start (top,
// or left on a wider canvas), "Footer" and "Contact" content to the end, the rest centred.
enum class LayoutAnchor { Start, Centre, End };

// The anchor of a layer: its section (or the one its name suggests), with the name tokens
// "logo" and "headline" read as header and "footer" and "contact" as footer content.
LayoutAnchor layout_anchor(const LayerModel& layer);

// The safe margin of a canvas: 4 % of its shorter side.
double safe_margin(int width, int height);

// Maps the page to a canvas of the new size (each side at least 1):
// - backgrounds (shapes, pictures and icons, not grouped, that cover the old canvas) cover
//   the new one; pictures keep their aspect ratio and are cropped centrally;
// - the content block (every other layer, as far as it lay on the old canvas) scales by the
//   one factor that fits it into the safe area; on the axis that gains room each layer
//   keeps to its anchor, a group to the anchor of its members as one;
// - ungrouped shapes that spanned the old canvas's full width or height span the new one;
// - text sizes scale with the block, at least the legible floor; text wraps in its box.
// On a canvas so much wider that it pays (the content at least 1.25 times larger), header,
// middle and footer content stand side by side as columns instead, at one common factor,
// spaced out from the safe area's start to its end.
// When an arrangement would make two text layers overlap that did not overlap before, the next
// one is taken (columns, anchored block, centred block). A layer that lay inside the old
// canvas lies inside the new one.
void relayout_page(PageModel& page, int width, int height);

}  // namespace maquetra
