/*
 * Loads the PDF finishing library on demand and passes paths to it, turning a failed load into an
 * exception.
 */
#include "exports/pdf_finishing.h"

#include "config/runtime_library.h"
#include "document/errors.h"

namespace maquetra {

std::unique_ptr<PdfFinisher> open_pdf_finisher(const QString& path) {
  // Initialised once: a returned failure is kept too, so later calls throw without trying again.
  static const RuntimeEntry library = open_runtime_entry(
      QString::fromLatin1(PDF_FINISHING_FILE), QStringLiteral(MAQUETRA_LIBRARY_BUILD_DIR), PDF_FINISHING_ENTRY);
  if (library.object == nullptr) {
    throw DependencyMissingError(
        QStringLiteral("Print PDFs cannot be finished: %1 Reinstall Maquetra.").arg(library.failure));
  }
  return static_cast<const PdfFinishingLibrary*>(library.object)->open(path);
}

}  // namespace maquetra
