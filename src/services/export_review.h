#pragma once

#include <QString>
#include <QStringList>

#include "services/export_readiness.h"

// What the export review shows about a choice of export: the note on the choice and the
// readiness lines that decide whether it may start.
namespace maquetra {

// The choice as the note reads it.
struct ExportChoice {
  QString format = QStringLiteral("PNG");
  bool transparent = false;
  QStringList pack_sizes;
  bool include_original_size = false;
  bool separate_folders = false;
};

// The pack's sizes and extras, else the transparency warning for a format other than
// PNG, else the single-export note.
QString export_note_text(const ExportChoice& choice);

struct ExportReviewLines {
  QString summary;
  QString details;
  bool blocked = false;  // "Export Now" stays disabled
};
// The summary and details of a readiness record: blank entries are left out, at most four
// blockers (or warnings) are listed.
ExportReviewLines export_review_lines(const ExportReadiness& readiness);

}  // namespace maquetra
