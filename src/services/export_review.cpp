#include "services/export_review.h"

namespace maquetra {

namespace {

constexpr int kListedItems = 4;

QStringList non_blank(const QStringList& texts) {
  QStringList kept;
  for (const QString& text : texts) {
    if (!text.trimmed().isEmpty()) kept << text;
  }
  return kept;
}

std::vector<ExportReviewLine> listed(const QStringList& items, const QString& label, bool blocker) {
  std::vector<ExportReviewLine> lines;
  for (const QString& item : items.mid(0, kListedItems)) lines.push_back({label + item, blocker, readiness_fix(item)});
  return lines;
}

}  // namespace

QString export_note_text(const ExportChoice& choice) {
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
  if (!blockers.isEmpty()) {
    return {QStringLiteral("Export with care: %1 item(s) need attention before you publish.").arg(blockers.size()),
            listed(blockers, QStringLiteral("Blocker: "), true), static_cast<int>(blockers.size())};
  }
  const QString head = warnings.isEmpty() ? QStringLiteral("Export ready.") : QStringLiteral("Export ready with warnings.");
  const std::vector<ExportReviewLine> details =
      warnings.isEmpty()
          ? std::vector<ExportReviewLine>{{QStringLiteral(
                "No known blockers. Your file(s) are ready for review, approval, and publishing.")}}
          : listed(warnings, QStringLiteral("Warning: "), false);
  return {(head + QLatin1Char(' ') + ready_text).trimmed(), details, 0};
}

QString open_items_question(int open_items) {
  return QStringLiteral("Export with %1 open item(s)?").arg(open_items);
}

}  // namespace maquetra
