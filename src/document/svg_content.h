#pragma once

#include <QByteArray>
#include <QString>

namespace maquetra {

// The SVG text with every picture that refers to a file left out: an <image> whose link
// (href or xlink:href) is not an embedded "data:" picture. The SVG renderer would open
// such a link wherever it points, so an asset could draw files from outside its project
// into the canvas and the exports. Everything else passes unchanged. Text that is not
// well-formed XML (including compressed SVG) gives an empty result, which renders as
// invalid artwork.
QByteArray svg_without_external_references(const QByteArray& svg);
// The file's SVG text with external references left out (see above); empty when the file
// cannot be read, is not a regular file or holds more than MAX_SVG_FILE_BYTES.
QByteArray read_svg_without_external_references(const QString& path);

}  // namespace maquetra
