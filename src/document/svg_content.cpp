/*
 * Copies an SVG token by token, leaving out image elements whose href is not an embedded data:
 * URI; malformed or unreadable input gives an empty result.
 */
#include "document/svg_content.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "document/errors.h"
#include "document/file_io.h"
#include "document/limits.h"

namespace maquetra {

namespace {

bool links_outside(const QXmlStreamReader& reader) {
  // Compares local names, so a prefixed xlink:href counts as well.
  if (reader.name() != QLatin1String("image")) return false;
  for (const QXmlStreamAttribute& attribute : reader.attributes()) {
    if (attribute.name() != QLatin1String("href")) continue;
    if (!attribute.value().trimmed().startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) return true;
  }
  return false;
}

}  // namespace

QByteArray svg_without_external_references(const QByteArray& svg) {
  QXmlStreamReader reader(svg);
  QByteArray out;
  QXmlStreamWriter writer(&out);
  while (!reader.atEnd()) {
    reader.readNext();
    // Discards what was already written, so a caller never receives half a document.
    if (reader.hasError()) return {};
    if (reader.isStartElement() && links_outside(reader)) {
      // Reads through to the matching end tag, so the element's children go too and the output
      // stays balanced.
      reader.skipCurrentElement();
      continue;
    }
    writer.writeCurrentToken(reader);
  }
  return reader.hasError() ? QByteArray() : out;
}

QByteArray read_svg_without_external_references(const QString& path) {
  try {
    return svg_without_external_references(read_file_bytes(path, MAX_SVG_FILE_BYTES));
  } catch (const Error&) {
    return {};
  }
}

}  // namespace maquetra
