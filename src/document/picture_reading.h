#pragma once

#include <QString>

class QImageReader;

namespace maquetra {

// Why `reader` could not read its picture, fit to show: for a picture larger than image
// reading accepts, "the picture is too large (16000 x 16000 pixels)", else the reader's
// own reason.
QString picture_read_failure(const QImageReader& reader);

// For readers that open a path themselves (a picture reader would wait on a FIFO for ever
// or read a device without end): throws FileNotFoundError "File not found: {path}" when
// nothing is there and OSError "Could not read {path}: it is not a regular file" for a
// FIFO, a device or a folder.
void require_regular_file(const QString& path);

}  // namespace maquetra
