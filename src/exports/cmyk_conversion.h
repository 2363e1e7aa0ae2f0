#pragma once

#include <QString>

// CMYK print files: the colours of the finished RGB document are converted in the file
// itself into DeviceCMYK for the output profile below (PdfFinisher::convert_to_cmyk), and
// the result is walked for any RGB left before it may be declared PDF/X-4.
namespace maquetra {

class JobControl;
class PdfFinisher;

// The output condition every CMYK export is made for: the CMYK profile that Debian's
// libgs-common package installs ("Artifex CMYK SWOP Profile", AGPL-3+, so it may be
// shipped with the program and embedded in its files).
inline constexpr char CMYK_PROFILE_PATH[] = "/usr/share/color/icc/ghostscript/default_cmyk.icc";
inline constexpr char CMYK_CONDITION_IDENTIFIER[] = "CGATS TR 001";
inline constexpr char CMYK_CONDITION_INFO[] = "Artifex CMYK SWOP Profile";

struct CmykAvailability {
  bool available = false;
  QString reason;  // why not, fit to show; empty when available
};
// Whether CMYK files can be made for the profile at `profile`: it must be readable.
CmykAvailability cmyk_availability(const QString& profile = QString::fromLatin1(CMYK_PROFILE_PATH));

// Converts the document open in `file` for the profile at `profile`, checking `control`
// for a cancel after each page (CancelledError); check_cmyk_result then tells whether the
// file may be declared PDF/X-4. Throws OSError with the reason of cmyk_availability when
// the profile cannot be used.
void convert_to_cmyk(PdfFinisher& file, const QString& profile = QString::fromLatin1(CMYK_PROFILE_PATH),
                     const JobControl* control = nullptr);
// Throws OSError "CMYK conversion left RGB colour in the file (...)", naming the first
// places, when anything the pages draw still uses RGB: such a file must not claim PDF/X.
void check_cmyk_result(PdfFinisher& file);

}  // namespace maquetra
