/*
 * Turns the PDF writer's failures, reported as return values, into exceptions. The page size is
 * set before its page starts; painting happens between the begin and end calls.
 */
#include "exports/pdf_writing.h"

#include <QCoreApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "document/errors.h"

namespace maquetra {

void set_pdf_page_size(QPdfWriter& writer, QSizeF size_mm) {
  // ExactMatch keeps a size close to a standard one from being snapped to it.
  const QPageSize page(size_mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
  // Portrait keeps the size as given, whichever side is longer.
  const QPageLayout layout(page, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  // The negated comparison also refuses NaN sides, which compare false with everything.
  // setPageLayout comes last, so the writer is not given a size that failed the tests before it.
  if (!(size_mm.width() > 0 && size_mm.height() > 0) || !page.isValid() || !writer.setPageLayout(layout)) {
    throw ValueError(QCoreApplication::translate("Exports", "Page size must be positive (%1 x %2 mm)")
                         .arg(size_mm.width())
                         .arg(size_mm.height()));
  }
}

void begin_pdf_painter(QPainter& painter, QPdfWriter& writer, const QString& path) {
  if (!painter.begin(&writer))
    throw OSError(QCoreApplication::translate("Exports", "Could not write %1").arg(path));
}

void end_pdf_painter(QPainter& painter, const QString& path) {
  if (!painter.end()) throw OSError(QCoreApplication::translate("Exports", "Could not write %1").arg(path));
}

}  // namespace maquetra
