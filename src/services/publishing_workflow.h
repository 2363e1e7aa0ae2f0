#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "config/catalogues.h"
#include "document/json.h"
#include "document/project_model.h"
#include "services/brand_profile_service.h"
#include "services/export_readiness.h"
#include "services/text_contrast.h"
#include "storage/settings_records.h"

// The rules of the editor's publishing path: the hints that say what to do next, the
// checklists, the campaign clone and how a recorded export is run again.
namespace maquetra {

class ProjectService;

// "Publish checklist:", the export, clone and review steps ([done] or [todo]), one line per
// readiness blocker and warning, and the final posting step.
QStringList publish_checklist_lines(const OnboardingProgress& progress, const ExportReadiness& readiness);
// The first-project hint drawn from the checklist lines.
QString first_project_checklist_text(const QStringList& checklist_lines);
// "Brand readiness: {score}% | ..." with the first blocker, else the first warning.
QString brand_status_text(const BrandReadiness& readiness);
// The coach mark, empty once dismissed.
QString coachmark_text(const OnboardingProgress& progress);

// The campaign last chosen, else the first; none without campaigns.
std::optional<CampaignDefinition> active_campaign_definition(const OnboardingProgress& progress,
                                                             const QList<CampaignDefinition>& campaigns);

// The quick pack of "First Export Pack": PNG, Instagram Post and Facebook Link.
ExportPackOptions quick_export_pack_options();

// How a recorded export is run again.
struct HistoryReexport {
  enum class Kind { Pack, Single, QuickPack };
  Kind kind = Kind::QuickPack;
  Json settings = Json::object();  // a copy of the entry's export settings
  QString path;                    // Pack: the root folder; Single: the output file
  QStringList replaced;            // the recorded outputs that exist: what running it here replaces
};
// A pack again into its recorded root (else the first output's folder, else the project's
// "exports" folder) when the settings name pack sizes; else the first output written once
// more; else the quick pack.
HistoryReexport plan_history_reexport(const ExportHistoryEntry& entry, const QString& project_dir);
// The folder a re-export writes into beside `folder`, so that it replaces nothing:
// "{folder} (re-export {n})", n the first from 1 that names no existing file or folder.
QString reexport_folder(const QString& folder);
// The folder the plan writes into (a pack's root, a single output's folder).
QString reexport_target_folder(const HistoryReexport& plan);
// The same run into reexport_folder of its target folder (the same file name for a single
// output); nothing there is replaced.
HistoryReexport reexport_into_new_folder(const HistoryReexport& plan);
// The format of a single re-export: the output's suffix in lower case, else the
// settings' "format" in lower case.
QString single_reexport_format(const QString& output_path, const Json& settings);

// Copies the project's asset files into `assets_dir`: each stored file from the first of
// `source_dirs` that holds it; missing files are skipped.
void copy_project_assets(const ProjectModel& project, const QStringList& source_dirs, const QString& assets_dir);

// What a campaign clone reads from the open editor.
struct CampaignCloneSource {
  const ProjectModel& project;  // already synced from the scene
  QString project_dir;          // the open project's folder
  QStringList asset_dirs;       // where its asset files are looked up, in order
  // When set, each copy's texts are kept readable at their new size (keep_text_readable),
  // preferring `preferred_colours`.
  BackdropSampler sample_backdrops = {};
  QList<QColor> preferred_colours = {};
};
// One copy of the whole project per campaign size that names a canvas preset, saved as
// "{name} - {preset}.maquetra" inside `target_dir` with its active page at the preset's
// size, its asset files and the project's preview; returns the created folders in order.
// The active page's layers stay where they are, or with `relayout` each copy is saved
// re-laid out for its size (relayout.h), ready to edit from there; either way no text of
// the resized page is left unreadable when the source gives a sampler.
QStringList clone_project_for_campaign(const ProjectService& projects, const CampaignCloneSource& source,
                                       const CampaignDefinition& campaign, const QString& target_dir,
                                       bool relayout = false);
// The text of the box after a clone run: title and body.
struct CampaignCloneReport {
  QString title;
  QString text;
};
CampaignCloneReport campaign_clone_report(const QString& campaign_name, const QStringList& folders);

}  // namespace maquetra
