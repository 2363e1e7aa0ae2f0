#pragma once

#include <QRectF>
#include <QString>
#include <vector>

#include "document/colour_science.h"
#include "document/project_model.h"

class QGraphicsTextItem;

namespace maquetra {

// The page's longer side is rendered this many pixels long for sampling (small pages at one
// pixel per unit): each pixel then stands for a patch of a few units, about a stroke of body
// text, so a speck of a photo does not count but any patch a word could sit on does.
inline constexpr int kBackdropSampleSide = 360;

// Where a laid-out text item puts ink, in scene units: the bounding rectangle of every glyph
// that draws anything (spaces draw nothing).
std::vector<QRectF> text_ink_rects(const QGraphicsTextItem& item);

// What lies behind every visible text layer of the page, as it renders: the page background
// and the shapes, gradients, pictures and icons stacked below the text (never other text),
// taken pixel by pixel across the rectangles of its glyphs. Texts with no glyph inside the
// page get none. Pictures are read from `asset_dir` (else `project_dir`/assets), as the
// canvas reads them.
std::vector<TextBackdrop> sample_text_backdrops(const PageModel& page, const QString& project_dir,
                                                const QString& asset_dir);

}  // namespace maquetra
