#pragma once

#include <QString>
#include <QStringList>

#include "services/export_readiness.h"

// What the export review shows about a choice of export: the note on the choice and the
// readiness lines, which advise: an export with blockers still open starts after a question.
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

// One line of the details: "Blocker: {text}", "Warning: {text}" or the line saying that
// nothing is open, with what fixes the item.
struct ExportReviewLine {
  QString text;
  bool blocker = false;
  ReadinessFix fix = ReadinessFix::None;
  bool operator==(const ExportReviewLine&) const = default;
};

struct ExportReviewLines {
  QString summary;
  std::vector<ExportReviewLine> details;
  int open_items = 0;  // blockers still open: "Export Now" asks before it starts
};
// The summary and details of a readiness record: blank entries are left out, at most four
// blockers (or, without blockers, warnings) are listed.
ExportReviewLines export_review_lines(const ExportReadiness& readiness);

// The question before an export that still has blockers: "Export with {n} open item(s)?"
QString open_items_question(int open_items);

}  // namespace maquetra
