#pragma once

#include <QByteArrayView>
#include <optional>

// Where an image file that begins at the start of `data` ends, found by following its own
// structure: PNG chunks up to IEND, JPEG segments and scan data up to the end-of-image
// marker, GIF blocks up to the trailer. None when the structure breaks off, runs past the
// data or needs more steps than `budget` still holds (each chunk, segment, block or byte of
// scan data is one step, taken from the budget). A shared budget keeps a search over many
// overlapping candidates linear in the data.
namespace maquetra {

std::optional<qsizetype> png_length(QByteArrayView data, qsizetype& budget);
std::optional<qsizetype> jpeg_length(QByteArrayView data, qsizetype& budget);
std::optional<qsizetype> gif_length(QByteArrayView data, qsizetype& budget);

}  // namespace maquetra
