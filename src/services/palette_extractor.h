#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <functional>

#include "document/errors.h"

namespace maquetra {

// An image whose palette cannot be taken (unreadable file, missing component).
MAQUETRA_DECLARE_ERROR(PaletteExtractionError, Error);

// A palette-extraction facility: the `color_count` most dominant colours of the picture
// at `image_path`, most dominant first (fewer when the picture has fewer). `downscale`
// asks for the picture to be reduced before analysis. Entries without an RGB value are
// invalid QColors.
using PaletteExtractor =
    std::function<QList<QColor>(const QString& image_path, int color_count, bool downscale)>;

// Colours of less OKLab chroma than this are neutral: whites, greys and blacks, tinted or not.
inline constexpr double kNeutralChroma = 0.035;
bool is_neutral(const QColor& colour);

// The built-in facility, made for logos (SVG files are rendered first; pictures reduced to at
// most 128 x 128 pixels when asked). The logo's background is left out: its transparent
// areas, and the colour most of its opaque border shares with the pixels near that colour.
// The rest is grouped into perceptually distinct colours (OKLab distance), blends between
// them and groups of under 1.5% of the artwork dropped, and ranked by area weighted by
// saturation. A coloured (not neutral) background, a plate, comes last. Throws
// PaletteExtractionError for a file that is not a readable picture.
QList<QColor> logo_palette(const QString& image_path, int color_count, bool downscale);

}  // namespace maquetra
