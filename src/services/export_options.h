#pragma once

#include <QString>
#include <QStringList>

#include "document/json.h"

namespace maquetra {

// What an export pack runs with: the export dialog's result, the quick pack's fixed
// choice, or a recorded export settings payload read back.
struct ExportPackOptions {
  QString format = QStringLiteral("PNG");  // "PNG", "JPG"; anything else writes screen PDFs
  bool transparent = false;                // PNG only
  int quality = 92;                        // JPG only
  QString export_pack;                     // the pack key, or empty
  QStringList pack_sizes;                  // canvas preset names, in order
  QString filename_prefix;
  bool include_original_size = false;
  bool separate_folders = false;
  bool relayout = false;  // re-lay out the page for each size instead of cropping it

  bool operator==(const ExportPackOptions&) const = default;
};

// Reads the options of a recorded export (its stored export settings): missing keys take
// the defaults above, other keys are ignored. Throws ValidationError for values of the
// wrong kind.
ExportPackOptions read_export_pack_options(const Json& values);

}  // namespace maquetra
