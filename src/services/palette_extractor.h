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

// The built-in facility: a median cut over the opaque pixels of the picture (SVG files
// are rendered first), after reducing it to at most 128 x 128 pixels when asked. Throws
// PaletteExtractionError for a file that is not a readable picture.
QList<QColor> median_cut_palette(const QString& image_path, int color_count, bool downscale);

}  // namespace maquetra
