/*
 * Turns the result of an asset audit into text for the user: one status line, or a longer report.
 * Both functions only read the audit and rank its groups alike, with missing files before
 * recoverable ones, because a missing file needs the user to act while a recoverable one is copied
 * on save.
 */
#include "services/asset_recovery.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace maquetra {

namespace {

// Caps the names listed, not the counts: with 7 missing files the report says 7 and names five.
constexpr size_t kListedPerKind = 5;

QString count_of(const std::vector<AssetAuditEntry>& entries) { return QString::number(entries.size()); }

// Where a recoverable file will be copied from.
QString source_of(const AssetAuditEntry& entry) {
  // The template path is named first when both paths are known, and a general phrase stands in
  // when neither is.
  if (!entry.template_path.isEmpty()) return entry.template_path;
  if (!entry.current_path.isEmpty()) return entry.current_path;
  return QCoreApplication::translate("AssetRecovery", "known source");
}

}  // namespace

QString recovery_status_text(const AssetAuditReport& audit) {
  // The first group that is not empty decides the line, so 3 missing and 2 recoverable files give
  // only the message about the 3 missing ones. The count passed last fills %n and picks the plural
  // form.
  if (!audit.missing_assets.empty()) {
    return QCoreApplication::translate("AssetRecovery",
                                       "Asset recovery: %n file(s) missing from this project and need attention "
                                       "before export.",
                                       nullptr, int(audit.missing_assets.size()));
  }
  if (!audit.recoverable_assets.empty()) {
    return QCoreApplication::translate("AssetRecovery",
                                       "Asset recovery: %n file(s) can be recopied from template or source paths on "
                                       "save.",
                                       nullptr, int(audit.recoverable_assets.size()));
  }
  if (!audit.assets.empty()) {
    return QCoreApplication::translate("AssetRecovery", "Asset recovery: all linked files look available for editing and export.");
  }
  // Reached only when the audit lists nothing at all, which is different from all files being
  // present.
  return QCoreApplication::translate("AssetRecovery", "Asset recovery: no linked image assets in this project yet.");
}

QString asset_recovery_report_text(const AssetAuditReport& audit) {
  QStringList lines{QCoreApplication::translate("AssetRecovery", "Missing assets: ") + count_of(audit.missing_assets),
                    QCoreApplication::translate("AssetRecovery", "Recoverable assets: ") + count_of(audit.recoverable_assets),
                    QCoreApplication::translate("AssetRecovery", "Available assets: ") + count_of(audit.ok_assets), QString()};
  const size_t missing = std::min(kListedPerKind, audit.missing_assets.size());
  for (size_t i = 0; i < missing; ++i)
    lines << QCoreApplication::translate("AssetRecovery", "[missing] ") + audit.missing_assets[i].filename;
  const size_t recoverable = std::min(kListedPerKind, audit.recoverable_assets.size());
  for (size_t i = 0; i < recoverable; ++i) {
    const AssetAuditEntry& entry = audit.recoverable_assets[i];
    lines << QCoreApplication::translate("AssetRecovery", "[recoverable] %1 from %2").arg(entry.filename, source_of(entry));
  }
  // The closing advice follows the worst group. With missing and recoverable files together, only
  // the advice on replacing files appears, although both groups are listed above it.
  if (audit.missing_assets.empty() && audit.recoverable_assets.empty()) {
    lines << QCoreApplication::translate("AssetRecovery", "All linked assets are available.");
  } else if (audit.missing_assets.empty()) {
    lines << QString()
          << QCoreApplication::translate("AssetRecovery", "Saving the project will copy recoverable assets into the project folder.");
  } else {
    lines << QString()
          << QCoreApplication::translate("AssetRecovery", "Replace or re-import missing files before export for a trustworthy result.");
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace maquetra
