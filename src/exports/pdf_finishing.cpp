/*
 * Passes PDF finishing on to a library opened at run time, which both open functions reach through
 * finishing_library(), and saves the result through an atomic output.
 */
#include "exports/pdf_finishing.h"

#include <QCoreApplication>
#include "config/runtime_library.h"
#include "document/errors.h"
#include "document/file_io.h"

namespace maquetra {

namespace {

const PdfFinishingLibrary& finishing_library() {
  // The static is initialised once, even with several threads calling, so a returned failure is
  // kept too: later calls throw with the same reason.
  static const RuntimeEntry library = open_runtime_entry(
      QString::fromLatin1(PDF_FINISHING_FILE), QStringLiteral(MAQUETRA_LIBRARY_BUILD_DIR), PDF_FINISHING_ENTRY);
  if (library.object == nullptr) {
    throw DependencyMissingError(
        QCoreApplication::translate("Exports", "Print PDFs cannot be finished: %1 Reinstall Maquetra.")
            .arg(library.failure));
  }
  return *static_cast<const PdfFinishingLibrary*>(library.object);
}

}  // namespace

std::unique_ptr<PdfFinisher> open_pdf_finisher(const QString& path) { return finishing_library().open(path); }

std::unique_ptr<CmykPhotoCoder> open_cmyk_photo_coder(const QByteArray& icc_profile) {
  return finishing_library().cmyk_photo_coder(icc_profile);
}

void save_finished_pdf(PdfFinisher& file, const QString& path) {
  AtomicOutput output(path);
  try {
    file.save(*output.device());
  } catch (const OSError& error) {
    output.fail(error.message());
  }
  // An exception other than OSError leaves save_finished_pdf before this line.
  output.commit();
}

}  // namespace maquetra
