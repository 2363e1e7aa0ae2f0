// What frames every export of the editor window: the readiness check and the success step.
#include <QFileInfo>

#include "services/brand_profile_service.h"
#include "services/campaign_state_service.h"
#include "ui/utils/user_interaction.h"
#include "ui/windows/editor_window.h"

namespace maquetra {

// Judges project_ as it stands, without a write-back from the scene; a caller that needs the
// latest canvas edits counted syncs first.
ExportReadiness EditorWindow::_export_readiness_summary(const Json& options) {
  const BrandProfileService& brand = services_.brand_profile_service;
  const BrandFacts facts{brand.load_profile().business_name, brand.completeness_score()};
  return export_readiness_summary(project_.layers(), facts, ExportReadinessOptions::from_json(options));
}

void EditorWindow::_show_export_success(const QStringList& outputs, const Json& export_settings) {
  Json options = Json::object();
  // The format is worked out from the written files, so the readiness text matches what was
  // exported rather than a setting that a caller passed.
  options["format"] = to_json(format_of_outputs(outputs));
  const ExportReadiness readiness = _export_readiness_summary(options);
  record_export_run(services_.campaign_state_service, project_.name, outputs, project_dir_, export_settings);
  refresh_status_line(StatusLine::FirstProjectHint);
  const int answer = user_interaction().choose(this, QStringLiteral("Export Complete"),
                                               export_success_text(outputs, readiness),
                                               {QStringLiteral("Open Export Folder"), QStringLiteral("OK")});
  // The answer is the position in the button list, 0 being Open Export Folder. The emptiness test
  // must come before outputs.first(), which needs a non-empty list.
  if (answer == 0 && !outputs.isEmpty()) open_in_file_explorer(QFileInfo(outputs.first()).absolutePath());
}

}  // namespace maquetra
