#pragma once

#include <QString>

class QImage;

namespace maquetra {

// Writes `image` as an 8-bit RGBA PNG (alpha not premultiplied) with its resolution and
// this program's mark (EXPORT_MARK_KEY), which tells a finished design from a photo.
// Rows are Paeth-filtered and run-length deflated in bands on a few threads: for a
// photo-rich 1080 × 1080 page that is several times faster than the toolkit's writer for a
// file of about the same size (smaller for photos, up to a tenth larger for flat artwork).
// Throws OSError naming the file when it cannot be written.
void write_png(const QImage& image, const QString& path);

}  // namespace maquetra
