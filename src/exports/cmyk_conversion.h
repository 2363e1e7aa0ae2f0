#pragma once

#include <QString>

// CMYK print files: the finished RGB PDF is converted by Ghostscript, run as a program of
// its own (never through a shell), into DeviceCMYK for the output profile below. Text stays
// text with its fonts embedded; pictures stay losslessly coded.
namespace maquetra {

// The output condition every CMYK export is made for: the CMYK profile that Ghostscript's
// Debian package installs beside itself ("Artifex CMYK SWOP Profile", AGPL-3+, so it may be
// shipped with the program and embedded in its files).
inline constexpr char CMYK_PROFILE_PATH[] = "/usr/share/color/icc/ghostscript/default_cmyk.icc";
inline constexpr char CMYK_CONDITION_IDENTIFIER[] = "CGATS TR 001";
inline constexpr char CMYK_CONDITION_INFO[] = "Artifex CMYK SWOP Profile";
inline constexpr int CMYK_TIMEOUT_MS = 120000;

struct CmykConverter {
  QString program;  // the Ghostscript executable; empty: none installed
  QString profile = QString::fromLatin1(CMYK_PROFILE_PATH);
  int timeout_ms = CMYK_TIMEOUT_MS;
};

// The converter of this machine: "gs" found on the search path.
CmykConverter system_cmyk_converter();

struct CmykAvailability {
  bool available = false;
  QString reason;  // why not, fit to show; empty when available
};
CmykAvailability cmyk_availability(const CmykConverter& converter = system_cmyk_converter());

// Converts the PDF at `in_path` into a CMYK PDF at `out_path`. Throws OSError with the
// reason of cmyk_availability when the converter cannot run, "CMYK conversion took longer
// than N s" when it runs past its time limit (the program is stopped with every program it
// started), and "CMYK conversion failed: ..." with the program's own messages when it fails.
void convert_pdf_to_cmyk(const QString& in_path, const QString& out_path,
                         const CmykConverter& converter = system_cmyk_converter());

}  // namespace maquetra
