#pragma once

#include <QSizeF>
#include <QString>

class QPainter;
class QPdfWriter;

// The steps every PDF export shares: page sizes in millimetres without margins, and a
// painter whose start and end are checked, so that an unwritable file is an error rather
// than a silent empty result.
namespace maquetra {

// Sets the size of the page that starts next (the first, or the one after newPage).
// Throws ValueError when the size is not a usable page size.
void set_pdf_page_size(QPdfWriter& writer, QSizeF size_mm);
// Starts painting on the writer; throws OSError naming `path` when the file cannot be opened.
void begin_pdf_painter(QPainter& painter, QPdfWriter& writer, const QString& path);
// Finishes the document; throws OSError naming `path` when it could not be written.
void end_pdf_painter(QPainter& painter, const QString& path);

}  // namespace maquetra
