/*
 * Turns export choices into JSON payloads that record how an export was made, and reads the print
 * options back. Single, print and pack exports each have their own builder, and all share the
 * format, transparent, quality and output_dir keys. Reading print options is lenient: a value that
 * doesn't fit leaves its default in place.
 */
#include "exports/export_settings.h"

#include <QFileInfo>

#include "exports/export_pack.h"

namespace maquetra {

namespace {

// Drops the file name and makes the folder absolute: "out/a.png" run from /work gives "/work/out".
QString folder_of(const QString& output_path) { return QFileInfo(output_path).absolutePath(); }

}  // namespace

Json single_export_settings(const QString& format, bool transparent, int quality,
                            const QString& output_path) {
  // Settings that don't apply to the format are recorded as fixed values: PNG with quality 40
  // stores 92, and "pdf" stores no transparency and 100.
  const QString upper = format.toUpper();
  const bool png = upper == QLatin1String("PNG");
  const bool jpg = upper == QLatin1String("JPG");
  return Json{{"format", to_json(upper)},
              {"transparent", png && transparent},
              {"quality", png   ? 92
                          : jpg ? quality
                                : 100},
              {"output_dir", to_json(folder_of(output_path))}};
}

// The keys from dpi to cmyk must match those in print_pdf_options_from_settings, which doesn't
// read the page count.
Json print_export_settings(const QString& output_path, int pages, const PrintPdfOptions& options) {
  return Json{{"format", "Print PDF"},
              {"transparent", false},
              {"quality", 100},
              {"output_dir", to_json(folder_of(output_path))},
              {"dpi", options.dpi},
              {"bleed_mm", options.bleed_mm},
              {"crop_marks", options.crop_marks},
              {"press_ready", options.press_ready},
              {"cmyk", options.cmyk},
              {"pages", pages}};
}

PrintPdfOptions print_pdf_options_from_settings(const Json& settings) {
  PrintPdfOptions options;
  if (!settings.is_object()) return options;
  const auto flag = [&](const char* key, bool& value) {
    // Only a real JSON boolean counts; 1 or "true" leaves the default.
    if (const auto it = settings.find(key); it != settings.end() && it->is_boolean()) value = it->get<bool>();
  };
  if (const auto it = settings.find("dpi"); it != settings.end() && it->is_number_integer()) {
    // Read as 64 bits and range-checked before narrowing, so 5000000000 is rejected instead of
    // wrapping into an int.
    const auto dpi = it->get<long long>();
    if (dpi >= 72 && dpi <= 2400) options.dpi = static_cast<int>(dpi);
  }
  if (const auto it = settings.find("bleed_mm"); it != settings.end() && it->is_number()) {
    // Whole numbers are accepted too, and both ends, 0 and 50, are valid.
    const double bleed = it->get<double>();
    if (bleed >= 0 && bleed <= 50) options.bleed_mm = bleed;
  }
  flag("crop_marks", options.crop_marks);
  flag("press_ready", options.press_ready);
  flag("cmyk", options.cmyk);
  return options;
}

// The option keys use the names read_export_pack_options looks for; output_dir is extra and
// ignored there. The prefix is stored untrimmed, unlike in the manifest.
Json pack_export_settings(const ExportPackOptions& options, const QString& root_dir) {
  return Json{{"format", to_json(options.format)},
              {"transparent", options.transparent},
              {"quality", options.quality},
              {"output_dir", to_json(root_dir)},
              {"export_pack", to_json(options.export_pack)},
              {"pack_sizes", to_json(options.pack_sizes)},
              {"filename_prefix", to_json(options.filename_prefix)},
              {"include_original_size", options.include_original_size},
              {"separate_folders", options.separate_folders}};
}

}  // namespace maquetra
