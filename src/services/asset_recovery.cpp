/*
 * Turns an asset audit into text for the user: a one-line status and a longer report. Both put
 * missing files ahead of recoverable ones, because the former need the user's action while the
 * latter are described as copied on save. They read just the lists of the audit and look at no
 * files, so the text is as current as the audit passed in.
 */
#include "services/asset_recovery.h"

#include <QStringList>
#include <algorithm>

namespace maquetra {

namespace {

// Limits the names, not the counts: with eight missing files the report says "Missing assets: 8"
// and names five.
constexpr size_t kListedPerKind = 5;

QString count_of(const std::vector<AssetAuditEntry>& entries) { return QString::number(entries.size()); }

// Where a recoverable file will be copied from.
QString source_of(const AssetAuditEntry& entry) {
  // The template path wins when both are set; the general phrase at the end covers an entry with
  // neither.
  if (!entry.template_path.isEmpty()) return entry.template_path;
  if (!entry.current_path.isEmpty()) return entry.current_path;
  return QStringLiteral("known source");
}

}  // namespace

QString recovery_status_text(const AssetAuditReport& audit) {
  // The first case that applies decides: two missing and three recoverable files give a message
  // about the two alone.
  if (!audit.missing_assets.empty()) {
    return QStringLiteral(
               "Asset recovery: %1 file(s) missing from this project and need attention before export.")
        .arg(count_of(audit.missing_assets));
  }
  if (!audit.recoverable_assets.empty()) {
    return QStringLiteral("Asset recovery: %1 file(s) can be recopied from template or source paths on save.")
        .arg(count_of(audit.recoverable_assets));
  }
  // Reached when nothing is missing or recoverable, so a non-empty list here means that the linked
  // files were found.
  if (!audit.assets.empty()) {
    return QStringLiteral("Asset recovery: all linked files look available for editing and export.");
  }
  return QStringLiteral("Asset recovery: no linked image assets in this project yet.");
}

QString asset_recovery_report_text(const AssetAuditReport& audit) {
  // The empty last string becomes a blank line after the counts once the lines are joined.
  QStringList lines{QStringLiteral("Missing assets: ") + count_of(audit.missing_assets),
                    QStringLiteral("Recoverable assets: ") + count_of(audit.recoverable_assets),
                    QStringLiteral("Available assets: ") + count_of(audit.ok_assets), QString()};
  const size_t missing = std::min(kListedPerKind, audit.missing_assets.size());
  for (size_t i = 0; i < missing; ++i)
    lines << QStringLiteral("[missing] ") + audit.missing_assets[i].filename;
  const size_t recoverable = std::min(kListedPerKind, audit.recoverable_assets.size());
  for (size_t i = 0; i < recoverable; ++i) {
    const AssetAuditEntry& entry = audit.recoverable_assets[i];
    // The two-argument arg() fills both places in one pass, so a file name containing "%2" is not
    // expanded itself.
    lines << QStringLiteral("[recoverable] %1 from %2").arg(entry.filename, source_of(entry));
  }
  // With nothing to name, this line directly follows the blank one after the counts; the other
  // cases add their own blank line after the names. If both kinds exist, the advice on missing
  // files is given.
  if (audit.missing_assets.empty() && audit.recoverable_assets.empty()) {
    lines << QStringLiteral("All linked assets are available.");
  } else if (audit.missing_assets.empty()) {
    lines << QString()
          << QStringLiteral("Saving the project will copy recoverable assets into the project folder.");
  } else {
    lines << QString()
          << QStringLiteral("Replace or re-import missing files before export for a trustworthy result.");
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace maquetra
