#pragma once

#include <QString>

class QImageReader;

namespace maquetra {

// Why `reader` could not read its picture, fit to show: for a picture larger than image
// reading accepts, "the picture is too large (16000 x 16000 pixels)", else the reader's
// own reason.
QString picture_read_failure(const QImageReader& reader);

// The text entry this program writes into every PNG it exports, so that a picture handed
// on (to a slideshow) is known for a finished design.
inline constexpr char EXPORT_MARK_KEY[] = "Software";
inline constexpr char EXPORT_MARK_VALUE[] = "Maquetra";

// Whether the file is a PNG this program exported (it carries the mark).
bool is_exported_design(const QString& path);

}  // namespace maquetra
