/*
 * Words what the user reads around the decision to export. export_note_text describes the chosen
 * options alone, while export_review_lines turns an ExportReadiness into a headline, detail lines
 * and a count of blockers. Each detail line gets its fix from readiness_fix, which goes by the
 * item's wording, so the items pass through here unchanged.
 */
#include "services/export_review.h"

#include <QCoreApplication>

namespace maquetra {

namespace {

// Limits the detail lines only; the count in the headline covers all items.
constexpr int kListedItems = 4;

// Blank texts are dropped but the others are kept untrimmed, as readiness_fix compares them from
// their first character.
QStringList non_blank(const QStringList& texts) {
  QStringList kept;
  for (const QString& text : texts) {
    if (!text.trimmed().isEmpty()) kept << text;
  }
  return kept;
}

std::vector<ExportReviewLine> listed(const QStringList& items, const QString& label, bool blocker) {
  std::vector<ExportReviewLine> lines;
  // The fix is looked up from the bare item: with "Blocker: " in front, the text would no longer
  // start like any known one.
  for (const QString& item : items.mid(0, kListedItems)) lines.push_back({label + item, blocker, readiness_fix(item)});
  return lines;
}

}  // namespace

// Pack sizes decide first, then the transparency warning, then the plain single-export note. Each
// mix of pack options has a whole sentence of its own, so translations can order the words and
// choose the plural by %n.
QString export_note_text(const ExportChoice& choice) {
  if (!choice.pack_sizes.isEmpty()) {
    const QString sizes = choice.pack_sizes.join(QStringLiteral(", "));
    const int count = static_cast<int>(choice.pack_sizes.size());
    QString note;
    if (choice.include_original_size && choice.separate_folders) {
      note = QCoreApplication::translate("ExportReview",
                                         "Export confidence: ready to create %n size(s): %1 plus original canvas, "
                                         "subfolders.", nullptr, count);
    } else if (choice.include_original_size) {
      note = QCoreApplication::translate("ExportReview",
                                         "Export confidence: ready to create %n size(s): %1 plus original canvas.",
                                         nullptr, count);
    } else if (choice.separate_folders) {
      note = QCoreApplication::translate("ExportReview",
                                         "Export confidence: ready to create %n size(s): %1 plus subfolders.", nullptr,
                                         count);
    } else {
      note = QCoreApplication::translate("ExportReview", "Export confidence: ready to create %n size(s): %1.", nullptr,
                                         count);
    }
    // translate has already filled in %n; %1 is still open and takes the joined names. The number
    // leaves out the original canvas: three sizes with it read "3 size(s): A, B, C plus original
    // canvas".
    return note.arg(sizes) + QLatin1Char(' ') +
           QCoreApplication::translate("ExportReview",
                                       "Review copy, image quality, and brand styling before you publish this "
                                       "campaign set.");
  }
  // Reached only without a pack. For a pack, the same conflict shows up among the warnings of
  // export_readiness_summary.
  if (choice.format != QLatin1String("PNG") && choice.transparent) {
    return QCoreApplication::translate("ExportReview",
                                       "Export warning: transparent background only applies to PNG files.");
  }
  return QCoreApplication::translate("ExportReview",
                                     "Single export mode creates one review file. Use an export pack when you want a "
                                     "safer multi-size channel set.");
}

ExportReviewLines export_review_lines(const ExportReadiness& readiness) {
  const QStringList blockers = non_blank(readiness.blockers);
  const QStringList warnings = non_blank(readiness.warnings);
  const QString ready_text = readiness.ready_text.trimmed();
  // While a blocker is open, the warnings and the ready text are left out. Six blockers give a
  // headline and count of 6 but four detail lines.
  if (!blockers.isEmpty()) {
    const int count = static_cast<int>(blockers.size());
    return {QCoreApplication::translate("ExportReview", "Export with care: %n item(s) need attention before you publish.",
                                        nullptr, count),
            listed(blockers, QCoreApplication::translate("ExportReview", "Blocker: "), true), count};
  }
  const QString head = warnings.isEmpty() ? QCoreApplication::translate("ExportReview", "Export ready.")
                                          : QCoreApplication::translate("ExportReview", "Export ready with warnings.");
  const std::vector<ExportReviewLine> details =
      warnings.isEmpty()
          ? std::vector<ExportReviewLine>{{QCoreApplication::translate(
                "ExportReview", "No known blockers. Your file(s) are ready for review, approval, and publishing.")}}
          : listed(warnings, QCoreApplication::translate("ExportReview", "Warning: "), false);
  // Trimming removes the joining space when the ready text is empty. The count is 0 even with
  // warnings, as it stands for blockers only.
  return {(head + QLatin1Char(' ') + ready_text).trimmed(), details, 0};
}

// Words any number it is given, 0 included, so the caller decides whether the question is needed.
QString open_items_question(int open_items) {
  return QCoreApplication::translate("ExportReview", "Export with %n open item(s)?", nullptr, open_items);
}

}  // namespace maquetra
