#pragma once

#include <QString>

class QImageReader;

namespace maquetra {

// Why `reader` could not read its picture, fit to show: for a picture larger than image
// reading accepts, "the picture is too large (16000 x 16000 pixels)", else the reader's
// own reason.
QString picture_read_failure(const QImageReader& reader);

}  // namespace maquetra
