#pragma once

#include <QString>

#include "services/project_service.h"

// What the editor tells the user about the asset files of a project, from an asset audit
// (ProjectService::audit_project_assets).
namespace maquetra {

// The one-line recovery status shown under the properties panel.
QString recovery_status_text(const AssetAuditReport& audit);
// The text of the "Asset Recovery" report: the counts, the first five missing and the first
// five recoverable files by name, and what to do next.
QString asset_recovery_report_text(const AssetAuditReport& audit);

}  // namespace maquetra
