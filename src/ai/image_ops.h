#pragma once

#include <QImage>
#include <QString>

namespace maquetra {

class JobControl;

// Whether a picture is read as its pixels are stored or turned as its orientation tag (EXIF)
// says, the way a photo viewer shows it.
enum class ImageOrientation { AsStored, Upright };

// Reads a picture; throws FileNotFoundError when the file is missing and ValueError when it
// is not a picture Qt can read.
QImage open_image(const QString& path, ImageOrientation orientation = ImageOrientation::AsStored);

// Writes a picture in the format its extension names (JPEG at quality 75), creating the
// folder. Formats without transparency get a picture with alpha flattened onto white.
// Throws ValueError for an unknown extension and OSError when writing fails.
void save_image(const QImage& image, const QString& path);
// How hard a PNG writer compresses: zlib's default, or its fastest level, which writes a
// large photo several times faster for a file about a sixth larger.
enum class PngCompression { Default, Fast };

// Writes a picture as PNG whatever the path's extension.
void save_png(const QImage& image, const QString& path, PngCompression compression = PngCompression::Default);

// Creates the folder that will hold `file_path`; throws OSError when it cannot.
void make_parent_dirs(const QString& file_path);

// Resizes with Lanczos resampling (swscale). The pixel mode is kept: grey stays grey,
// 16-bit stays 16-bit, transparency survives (resampled premultiplied, so transparent
// pixels do not bleed their hidden colour into edges). Palette and 1-bit pictures are not
// resampled but scaled nearest-neighbour with their palette unchanged. With a control, the
// output rows are made in bands, each reported as a step (rows done of the height), so a
// cancel stops it within one band.
QImage resize_lanczos(const QImage& image, int width, int height, const JobControl* control = nullptr);

// Exactly twice the width and height, by resize_lanczos.
QImage upscale_image_2x(const QImage& image, const JobControl* control = nullptr);

}  // namespace maquetra
