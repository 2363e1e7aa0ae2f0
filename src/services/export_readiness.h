#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "document/json.h"
#include "document/project_model.h"
#include "services/campaign_state_service.h"
#include "services/export_options.h"

// What frames every export: the readiness check of the active page before it (what blocks
// publishing, what deserves a warning) and, after it, the record of the run in the
// onboarding progress and the text that tells the user what was written.
namespace maquetra {

struct ExportReadinessOptions {
  QStringList pack_sizes;  // canvas preset names of a pack; empty for a single export
  QString format = "PNG";
  bool transparent = false;
  // Whether the window offers a campaign pack at all; without one the single-size warning
  // does not send the user looking for it. Not read from the map.
  bool campaign_pack_offered = true;

  // What the check looks at of an export's options.
  static ExportReadinessOptions of(const ExportPackOptions& options);
};

struct ExportReadiness {
  QStringList blockers;  // no duplicates
  QStringList warnings;  // no duplicates, none that is also a blocker
  QString ready_text;

  // {"blockers": [...], "warnings": [...], "ready_text": "..."}
  Json to_json() const;
  bool operator==(const ExportReadiness&) const = default;
};

// The brand kit facts the check looks at.
struct BrandFacts {
  QString business_name;
  int completeness = 0;  // the brand profile's completeness score, 0 to 100
};

// The readiness of a page given by its layers (back to front). Blockers advise rather than
// forbid: an export may still run with them, after a question. Placeholder text left in a
// layer that is not a brand layer is the first of the warnings.
ExportReadiness export_readiness_summary(const std::vector<LayerModel>& layers, const BrandFacts& brand,
                                         const ExportReadinessOptions& options);

// The texts of a layer whose picture cannot serve an export: one that cannot be loaded
// ("No picture can be loaded for 'Photo': photo.jpg is missing.", the reason as given)
// and one whose file is cut short ("The picture of 'Photo' is damaged: only part of
// photo.jpg can be read."). The second leads to its layer; the first has no canvas item.
QString picture_not_loaded_text(const QString& layer_name, const QString& reason);
QString picture_damaged_text(const QString& layer_name, const QString& file);

// What fixes an item of the check: adding a layer to the empty page, the layer it names
// (shown so that the user edits it), the brand placeholders filled from the Brand Profile,
// or the Brand Profile itself. None for what only the user can judge (a font, a format).
enum class ReadinessFix { None, AddLayer, SelectLayer, ApplyBrandAssets, BrandProfile };

// The fix of one text of the check (a blocker or a warning of export_readiness_summary).
ReadinessFix readiness_fix(const QString& text);
// The words of a link to the fix: "Add a text", "Show the layer", "Apply Brand Assets",
// "Review Brand Setup"; empty for none.
QString readiness_fix_label(ReadinessFix fix);

// One thing to fix before publishing: its text, whether it blocks, the layer it names
// (empty when it names none) and what fixes it.
struct ReadinessItem {
  QString text;
  bool blocker = false;
  QString layer_id;
  ReadinessFix fix = ReadinessFix::None;
  bool operator==(const ReadinessItem&) const = default;
};

// The blockers, then the warnings, each with the layer of the page whose name it quotes
// ('Headline'); the longest such name wins when several fit.
std::vector<ReadinessItem> readiness_items(const ExportReadiness& readiness, const std::vector<LayerModel>& layers);

// The format an export run wrote, from the first output's suffix in upper case ("PNG"
// when there are no outputs or the first has no suffix).
QString format_of_outputs(const QStringList& outputs);

// The folder that holds every output: their deepest common folder (empty without outputs).
QString outputs_folder(const QStringList& outputs);
// What an export wrote, in one line: "6 sizes written to {folder}" for a pack, "{file}
// written to {folder}" for one file, else "{n} files written to {folder}".
QString written_summary(const QStringList& outputs, bool pack);
// The body of the "Export Complete" box: the summary of what was written (the files
// themselves are listed beside it), the readiness (at most three warnings) and the next
// steps; the step naming "First Export Pack" only when the window offers that command.
QString export_success_text(const QString& summary, const ExportReadiness& readiness,
                            bool first_export_pack_offered = true);

// The export settings with the blockers still open when the export ran as "open_items"
// (a list of their texts), or without that key when none was open: a re-run of recorded
// settings never carries the items of an earlier run.
Json with_open_items(const Json& export_settings, const ExportReadiness& readiness);

// Records an export run in the onboarding progress, under the template the user last
// started a branded design from. `project_dir` is empty for a project without a folder.
OnboardingProgress record_export_run(const CampaignStateService& campaign_state, const QString& project_name,
                                     const QStringList& outputs, const QString& project_dir,
                                     const Json& export_settings);

}  // namespace maquetra
