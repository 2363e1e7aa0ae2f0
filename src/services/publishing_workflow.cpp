/*
 * Works out what the publishing path tells the user next and how its exports and campaign clones
 * are run. The hint functions turn progress and readiness records into translated text;
 * first_project_checklist_text reads its state back out of the lines publish_checklist_lines made,
 * so the two must keep sharing the same message constants. A recorded export first becomes a plan,
 * which checks the disk but writes nothing, and reexport_into_new_folder can then redirect that
 * plan. The campaign clone does write: one project folder per known size, then its assets and
 * preview. No state is kept between calls.
 */
#include "services/publishing_workflow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "document/file_io.h"
#include "services/asset_files.h"
#include "services/project_service.h"
#include "services/relayout.h"

namespace maquetra {

namespace {

// Blank entries are passed over, so a list holding only blanks counts as empty for the caller.
QString first_non_blank(const QStringList& texts) {
  for (const QString& text : texts) {
    if (!text.trimmed().isEmpty()) return text.trimmed();
  }
  return {};
}

// A missing key, a value that is not a string and a blank string all come back empty, so callers
// need just one isEmpty() test before their fallback.
QString text_setting(const Json& settings, const char* key) {
  const auto found = settings.find(key);
  return found != settings.end() && found->is_string() ? from_json_text(*found).trimmed() : QString();
}

// An empty array does not count: such an entry is then planned from its outputs instead of as a
// pack without sizes. The items themselves are not checked.
bool has_pack_sizes(const Json& settings) {
  const auto found = settings.find("pack_sizes");
  return found != settings.end() && found->is_array() && !found->empty();
}

// The context given here must equal the one in the QT_TRANSLATE_NOOP marks below, which only mark
// the text for extraction; the lookup happens here at each call, in the language then active.
QString workflow_text(const char* text) { return QCoreApplication::translate("PublishingWorkflow", text); }

// The checklist's lines, in the interface's language; the hint below the editor finds its
// progress by these same lines.
const char* const kExportDone =
    QT_TRANSLATE_NOOP("PublishingWorkflow", "[done] Export at least one finished graphic.");
// Recognised later by the text before "%1", so a translation must keep some distinctive words
// ahead of it. With "%1" in front the lead would be empty, and every line starts with an empty
// text.
const char* const kVariantsDone =
    QT_TRANSLATE_NOOP("PublishingWorkflow", "[done] Build campaign variants (%1 ready).");
const char* const kBlocker = QT_TRANSLATE_NOOP("PublishingWorkflow", "[blocker] %1");

// The part of a checklist text before its "%1", which every line made from it starts with.
QString lead_of(const char* text) { return workflow_text(text).section(QStringLiteral("%1"), 0, 0); }

}  // namespace

QStringList publish_checklist_lines(const OnboardingProgress& progress, const ExportReadiness& readiness) {
  QStringList lines{QCoreApplication::translate("PublishingWorkflow", "Publish checklist:")};
  // The three steps read three separate records: the guided export count, the paths of the last
  // clone run and the export history. One can therefore be done while another is still to do.
  lines << (progress.guided_export_count != 0
                ? workflow_text(kExportDone)
                : QCoreApplication::translate("PublishingWorkflow",
                                              "[todo] Export your first finished graphic."));
  // The number shown is that of the last clone run's paths: three recorded paths give "(3 ready)".
  lines << (!progress.last_campaign_clone_paths.isEmpty()
                ? workflow_text(kVariantsDone).arg(progress.last_campaign_clone_paths.size())
                : QCoreApplication::translate(
                      "PublishingWorkflow",
                      "[todo] Run Campaign Clone to create channel-specific project variants."));
  lines << (!progress.export_history.empty()
                ? QCoreApplication::translate(
                      "PublishingWorkflow", "[done] Review your latest export outputs in the export folder.")
                : QCoreApplication::translate("PublishingWorkflow",
                                              "[todo] Review output quality after your first export."));
  // These lines must be built from kBlocker, since its lead is what the hint looks for.
  for (const QString& blocker : readiness.blockers) lines << workflow_text(kBlocker).arg(blocker);
  for (const QString& warning : readiness.warnings) {
    lines << QCoreApplication::translate("PublishingWorkflow", "[warning] %1").arg(warning);
  }
  lines << QCoreApplication::translate("PublishingWorkflow",
                                       "[todo] Post or schedule the final graphics in your publishing tool.");
  return lines;
}

// The tests run from most to least urgent and the first match wins: with both a blocker and
// finished variants, the blocker hint is shown. The lines must have been made in the language
// active now, because they are compared with freshly translated text.
QString first_project_checklist_text(const QStringList& checklist_lines) {
  const auto any_line_starting = [&](const QString& lead) {
    for (const QString& line : checklist_lines) {
      if (line.startsWith(lead)) return true;
    }
    return false;
  };
  if (any_line_starting(lead_of(kBlocker))) {
    return QCoreApplication::translate(
        "PublishingWorkflow",
        "Launch readiness: blockers still need attention before this design is safe to export or publish.");
  }
  if (any_line_starting(lead_of(kVariantsDone))) {
    return QCoreApplication::translate(
        "PublishingWorkflow",
        "Launch readiness: exports and campaign variants are ready. Review each output, then publish with "
        "confidence.");
  }
  // This message has no number in it, so the whole line is compared instead of its lead.
  if (checklist_lines.contains(workflow_text(kExportDone))) {
    return QCoreApplication::translate("PublishingWorkflow",
                                       "Momentum check: your first export is complete. Run Campaign Clone "
                                       "next so this design becomes a full "
                                       "channel set.");
  }
  return QCoreApplication::translate("PublishingWorkflow",
                                     "Launch checklist: 1) confirm brand text 2) replace placeholders 3) "
                                     "export your first finished graphic.");
}

QString brand_status_text(const BrandReadiness& readiness) {
  // A blocker hides any warnings, and only the first one that is not blank is shown. The score is
  // filled in before the text, so a "%1" inside the blocker's own words is left as it is.
  if (const QString blocker = first_non_blank(readiness.blockers); !blocker.isEmpty()) {
    return QCoreApplication::translate("PublishingWorkflow", "Brand readiness: %1% | blocker: %2")
        .arg(readiness.score)
        .arg(blocker);
  }
  if (const QString warning = first_non_blank(readiness.warnings); !warning.isEmpty()) {
    return QCoreApplication::translate("PublishingWorkflow", "Brand readiness: %1% | warning: %2")
        .arg(readiness.score)
        .arg(warning);
  }
  return QCoreApplication::translate(
             "PublishingWorkflow",
             "Brand readiness: %1% | logo, brand text, and colors are ready for template "
             "application.")
      .arg(readiness.score);
}

QString coachmark_text(const OnboardingProgress& progress) {
  if (progress.coachmarks_dismissed) return {};
  return QCoreApplication::translate("PublishingWorkflow",
                                     "Next best path: apply brand assets, replace any placeholder image, "
                                     "then run First Export Pack to finish a "
                                     "campaign-ready set.");
}

std::optional<CampaignDefinition> active_campaign_definition(const OnboardingProgress& progress,
                                                             const QList<CampaignDefinition>& campaigns) {
  // An id that no longer matches any campaign falls through to the first of the list, the same as
  // when none was chosen yet.
  for (const CampaignDefinition& campaign : campaigns) {
    if (campaign.campaign_id == progress.last_campaign_definition_id) return campaign;
  }
  if (campaigns.isEmpty()) return std::nullopt;
  return campaigns.first();
}

// Only the sizes and the pack name are set; the other options, the image format among them, keep
// the defaults of ExportPackOptions.
ExportPackOptions quick_export_pack_options() {
  ExportPackOptions options;
  options.pack_sizes = {QStringLiteral("Instagram Post"), QStringLiteral("Facebook Link")};
  options.export_pack = QStringLiteral("quick_pack");
  return options;
}

HistoryReexport plan_history_reexport(const ExportHistoryEntry& entry, const QString& project_dir) {
  HistoryReexport plan;
  // Settings that are not an object are replaced by an empty one, so the lookups below find
  // nothing and the plan falls back to the outputs.
  plan.settings = entry.export_settings.is_object() ? entry.export_settings : Json::object();
  QStringList outputs;
  // Blank paths are dropped first, so that outputs.first() below is a real path and not an empty
  // one.
  for (const QString& output : entry.outputs) {
    if (!output.trimmed().isEmpty()) outputs << output.trimmed();
  }
  // Pack sizes are tested before the outputs because a pack records outputs too; the other way
  // round it would be run again as a single file.
  if (has_pack_sizes(plan.settings)) {
    plan.kind = HistoryReexport::Kind::Pack;
    plan.path = text_setting(plan.settings, "output_dir");
    if (plan.path.isEmpty()) {
      // A first output of "/out/set/a.png" gives the root "/out/set".
      plan.path = !outputs.isEmpty() ? QFileInfo(outputs.first()).absolutePath()
                                     : QDir(project_dir).filePath(QStringLiteral("exports"));
    }
  } else if (!outputs.isEmpty()) {
    plan.kind = HistoryReexport::Kind::Single;
    plan.path = outputs.first();
    // Cut down to the one file that will be written, so that `replaced` does not list outputs this
    // run leaves alone.
    outputs = {outputs.first()};
  }
  // A quick pack has no recorded outputs to look for: its path and `replaced` stay empty.
  if (plan.kind != HistoryReexport::Kind::QuickPack) {
    for (const QString& output : outputs) {
      if (QFileInfo::exists(output)) plan.replaced << output;
    }
  }
  return plan;
}

QString reexport_folder(const QString& folder) {
  // cleanPath drops a trailing slash, without which "/out/" would give a folder inside it, "/out/
  // (re-export 1)", instead of "/out (re-export 1)" beside it.
  const QString base = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  // Ends at the first free name: if re-exports 1 and 2 exist, the result is 3. The folder is not
  // created here.
  for (int n = 1;; ++n) {
    const QString candidate = QStringLiteral("%1 (re-export %2)").arg(base).arg(n);
    if (!QFileInfo::exists(candidate)) return candidate;
  }
}

QString reexport_target_folder(const HistoryReexport& plan) {
  return plan.kind == HistoryReexport::Kind::Single ? QFileInfo(plan.path).absolutePath() : plan.path;
}

// A single "/out/a.png" moves to "/out (re-export 1)/a.png", a pack in "/out" to "/out (re-export
// 1)". The settings are copied unchanged and may still name the old output_dir, so the run has to
// take its destination from `path`.
HistoryReexport reexport_into_new_folder(const HistoryReexport& plan) {
  HistoryReexport moved = plan;
  const QString folder = reexport_folder(reexport_target_folder(plan));
  moved.path = plan.kind == HistoryReexport::Kind::Single ? QDir(folder).filePath(QFileInfo(plan.path).fileName())
                                                          : folder;
  moved.replaced.clear();
  return moved;
}

// The suffix wins over the settings so that the content matches the file name: "Poster.PNG" with a
// format of "jpg" gives "png". The result is empty when neither names a format.
QString single_reexport_format(const QString& output_path, const Json& settings) {
  const QString suffix = QFileInfo(output_path).suffix().toLower();
  return !suffix.isEmpty() ? suffix : text_setting(settings, "format").toLower();
}

void copy_project_assets(const ProjectModel& project, const QStringList& source_dirs, const QString& assets_dir) {
  for (const AssetModel& asset : project.assets) {
    // The stored name is joined to both the source and the target folder, so anything but a plain
    // file name is skipped.
    if (!is_plain_file_name(asset.stored_filename)) continue;
    for (const QString& dir : source_dirs) {
      // An empty path would make QDir look in the program's working directory.
      if (dir.isEmpty()) continue;
      const QString source = QDir(dir).filePath(asset.stored_filename);
      if (!QFileInfo(source).isFile()) continue;
      const QString target = QDir(assets_dir).filePath(asset.stored_filename);
      // When the asset folder is itself the target, the file is already in place and must not be
      // copied onto itself. The search still ends there, as the file was found.
      if (QFileInfo(source).absoluteFilePath() != QFileInfo(target).absoluteFilePath()) {
        make_folder(assets_dir);
        copy_file_with_metadata(source, target);
      }
      break;
    }
  }
}

QStringList clone_project_for_campaign(const ProjectService& projects, const CampaignCloneSource& source,
                                       const CampaignDefinition& campaign, const QString& target_dir,
                                       bool relayout) {
  QStringList folders;
  for (const QString& size_name : campaign.pack_sizes) {
    // Sizes without a preset are skipped, so fewer folders than pack sizes may come back, or none.
    const CanvasPreset* preset = find_canvas_preset(size_name);
    if (preset == nullptr) continue;
    // Each size starts from the source project again, so that one resize does not build on the one
    // before.
    ProjectModel copy = source.project;
    copy.name = source.project.name + QStringLiteral(" - ") + preset->name;
    if (relayout) {
      relayout_page(copy.active_page(), preset->width, preset->height,
                    picture_subjects_in(source.asset_dirs));
    } else {
      copy.canvas().width = preset->width;
      copy.canvas().height = preset->height;
    }
    // Has to follow the resize, since moved layers or a new canvas size can change what lies
    // behind a text.
    if (source.sample_backdrops) {
      keep_text_readable(copy.active_page(), source.sample_backdrops, source.preferred_colours);
    }
    // The folder name comes from typed names: it must stay inside the chosen folder.
    const QString folder =
        QDir(target_dir).filePath(without_path_separators(copy.name) + QStringLiteral(".maquetra"));
    projects.save_project(copy, folder);
    copy_project_assets(source.project, source.asset_dirs, QDir(folder).filePath(QStringLiteral("assets")));
    const QString preview = QDir(source.project_dir).filePath(QStringLiteral("previews/preview.png"));
    // An open project without a folder has no preview; the check keeps the relative path from
    // being looked up in the working directory. The preview is copied as it is, so it still shows
    // the source design.
    if (!source.project_dir.isEmpty() && QFileInfo(preview).isFile()) {
      copy_file_with_metadata(preview, QDir(folder).filePath(QStringLiteral("previews/preview.png")));
    }
    folders << folder;
  }
  return folders;
}

CampaignCloneReport campaign_clone_report(const QString& campaign_name, const QStringList& folders) {
  // An empty list means that no size of the campaign matched a preset, and the text says so
  // instead of reporting zero variants.
  if (folders.isEmpty()) {
    return {QCoreApplication::translate("PublishingWorkflow", "Campaign Clone"),
            QCoreApplication::translate("PublishingWorkflow",
                                        "No matching size presets were found for that campaign.")};
  }
  const QString name = campaign_name.trimmed().isEmpty()
                           ? QCoreApplication::translate("PublishingWorkflow", "this campaign")
                           : campaign_name;
  QStringList lines{
      QCoreApplication::translate("PublishingWorkflow", "Created %1 campaign project variants for %2.")
          .arg(folders.size())
          .arg(name)};
  lines << folders;
  return {QCoreApplication::translate("PublishingWorkflow", "Campaign Clone Ready"),
          lines.join(QLatin1Char('\n'))};
}

}  // namespace maquetra
