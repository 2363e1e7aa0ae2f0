#pragma once

#include <QString>

#include "document/json.h"
#include "exports/scene_export.h"

// The export settings payload: what an export records in the export history so that it
// can be run again. Keys in the order they are stored.
namespace maquetra {

struct ExportPackOptions;

// A single PNG, JPG or PDF written to `output_path`: "format", "transparent" (the option
// for PNG, else false), "quality" (92 for PNG, the quality for JPG, 100 for PDF) and
// "output_dir", the file's folder.
Json single_export_settings(const QString& format, bool transparent, int quality, const QString& output_path);
// A print PDF of `pages` pages: "format" "Print PDF", "transparent" false, "quality" 100,
// "output_dir", "dpi", "bleed_mm", "crop_marks", "press_ready", "cmyk", "pages".
Json print_export_settings(const QString& output_path, int pages,
                           const PrintPdfOptions& options = PrintPdfOptions());
// The print options a stored payload asks for, so that a re-run repeats them. Keys that are
// missing or of the wrong type keep the defaults (entries written before an option existed);
// a dpi outside 72..2400 or a bleed outside 0..50 mm keeps the default too.
PrintPdfOptions print_pdf_options_from_settings(const Json& settings);
// A pack: every option as given plus "output_dir" = the pack's root folder.
Json pack_export_settings(const ExportPackOptions& options, const QString& root_dir);

}  // namespace maquetra
