/*
 * Turns an export choice and a readiness record into the strings of the review, changing neither.
 * The note depends on the choice alone. The review lines first drop blank entries and only then
 * decide whether the export is blocked, so the flag, the count and the listed items agree on the
 * same filtered list.
 */
#include "services/export_review.h"

namespace maquetra {

namespace {

// Caps the detail lines, not the summary's count: six blockers read "6 item(s)" above four lines.
constexpr int kListedItems = 4;

QStringList non_blank(const QStringList& texts) {
  QStringList kept;
  for (const QString& text : texts) {
    // Trimming serves the test only; a kept entry retains its own spacing.
    if (!text.trimmed().isEmpty()) kept << text;
  }
  return kept;
}

QString listed(const QStringList& items, const QString& label) {
  QStringList lines;
  for (const QString& item : items.mid(0, kListedItems)) lines << label + item;
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

QString export_note_text(const ExportChoice& choice) {
  // A pack takes precedence over the format, so a transparent JPG pack gets the pack note and not
  // the transparency warning.
  if (!choice.pack_sizes.isEmpty()) {
    QString note = QStringLiteral("Export confidence: ready to create %1 size(s): %2")
                       .arg(choice.pack_sizes.size())
                       .arg(choice.pack_sizes.join(QStringLiteral(", ")));
    QStringList extras;
    if (choice.include_original_size) extras << QStringLiteral("original canvas");
    if (choice.separate_folders) extras << QStringLiteral("subfolders");
    if (!extras.isEmpty()) note += QStringLiteral(" plus ") + extras.join(QStringLiteral(", "));
    return note + QStringLiteral(
                      ". Review copy, image quality, and brand styling before you publish this campaign set.");
  }
  if (choice.format != QLatin1String("PNG") && choice.transparent) {
    return QStringLiteral("Export warning: transparent background only applies to PNG files.");
  }
  return QStringLiteral(
      "Single export mode creates one review file. Use an export pack when you want a safer multi-size channel "
      "set.");
}

ExportReviewLines export_review_lines(const ExportReadiness& readiness) {
  const QStringList blockers = non_blank(readiness.blockers);
  const QStringList warnings = non_blank(readiness.warnings);
  const QString ready_text = readiness.ready_text.trimmed();
  // Blockers hide the warnings and the ready text altogether. A record whose blockers are all
  // whitespace counts as ready.
  if (!blockers.isEmpty()) {
    return {QStringLiteral("Export blocked: %1 item(s) need attention before export.").arg(blockers.size()),
            listed(blockers, QStringLiteral("Blocker: ")), true};
  }
  const QString head = warnings.isEmpty() ? QStringLiteral("Export ready.") : QStringLiteral("Export ready with warnings.");
  const QString details =
      warnings.isEmpty()
          ? QStringLiteral("No known blockers. Your file(s) are ready for review, approval, and publishing.")
          : listed(warnings, QStringLiteral("Warning: "));
  // The outer trim removes the joining space when the ready text is empty.
  return {(head + QLatin1Char(' ') + ready_text).trimmed(), details, false};
}

}  // namespace maquetra
