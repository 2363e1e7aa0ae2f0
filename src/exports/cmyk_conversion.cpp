/*
 * Guards the two ends of a CMYK export. convert_to_cmyk makes sure the profile can be read, then
 * lets PdfFinisher recolour the open document; check_cmyk_result must run afterwards and refuses a
 * file that still uses RGB. Profile trouble reaches the caller as OSError, whichever step finds
 * it.
 */
#include "exports/cmyk_conversion.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include "document/errors.h"
#include "document/file_io.h"
#include "document/job_control.h"
#include "exports/pdf_finishing.h"

namespace maquetra {

namespace {

// Places named in the message when RGB is left; the rest are counted.
constexpr qsizetype NAMED_PLACES = 3;

}  // namespace

CmykAvailability cmyk_availability(const QString& profile) {
  if (!QFileInfo(profile).isReadable()) {
    return {false,
            QStringLiteral("CMYK needs the output profile %1, which is missing (Debian package libgs-common)")
                .arg(profile)};
  }
  return {true, QString()};
}

void convert_to_cmyk(PdfFinisher& file, const QString& profile, const JobControl* control) {
  const CmykAvailability availability = cmyk_availability(profile);
  if (!availability.available) throw OSError(availability.reason);
  QByteArray icc;
  // The earlier check only asks whether the file is readable; reading it can still fail, and that
  // error is reworded to name the profile.
  try {
    icc = read_file_bytes(profile);
  } catch (const Error& error) {
    throw OSError(QCoreApplication::translate("Exports", "CMYK needs the output profile %1: %2")
                      .arg(profile, error.message()));
  }
  try {
    // The callback ignores its two numbers and serves only to let a cancel interrupt the
    // conversion.
    file.convert_to_cmyk(icc, [control](int, int) { job_check_cancelled(control); });
  } catch (const ValueError& error) {
    throw OSError(QCoreApplication::translate("Exports", "CMYK cannot use the output profile %1: %2")
                      .arg(profile, error.message()));
  }
}

void check_cmyk_result(PdfFinisher& file) {
  const QStringList uses = file.rgb_uses();
  if (uses.isEmpty()) return;
  // With five uses, the first three are joined by "; " and followed by " and 2 more".
  QString places = uses.mid(0, NAMED_PLACES).join(QStringLiteral("; "));
  if (uses.size() > NAMED_PLACES) places += QStringLiteral(" and %1 more").arg(uses.size() - NAMED_PLACES);
  throw OSError(
      QCoreApplication::translate(
          "Exports", "CMYK conversion left RGB colour in the file (%1), so it cannot be a PDF/X-4 print file")
          .arg(places));
}

}  // namespace maquetra
