#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace maquetra {

// Checks from its header alone that the file holds a picture this program can open;
// throws ImageReadError naming the file otherwise.
void check_picture_readable(const QString& path);
// Decodes a picture as opaque 8-bit RGB (QImage::Format_RGB32): transparency is dropped,
// the colours kept; an EXIF orientation is applied. Throws ImageReadError.
QImage load_rgb_picture(const QString& path);
// The `crop` part of an RGB32 picture (the whole picture when empty) stretched to `size`
// with Lanczos resampling, aspect ratio not kept.
QImage lanczos_resize(const QImage& source, QSize size, QRect crop = QRect());

}  // namespace maquetra
