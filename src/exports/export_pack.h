#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "document/json.h"
#include "services/export_options.h"

namespace maquetra {

class JobControl;
struct ProjectModel;

inline const QString ORIGINAL_CANVAS = QStringLiteral("Original Canvas");
inline const QString CUSTOM_BATCH_PACK = QStringLiteral("custom_batch");
inline const QString EXPORT_MANIFEST_FILE = QStringLiteral("export_manifest.json");

// The sizes a pack choice stands for: the batch text split at commas, trimmed, without
// empty parts for the custom batch; the catalogue's list for a known pack key; none else.
QStringList pack_sizes_for(const QString& export_pack, const QString& batch_sizes_text);

// The names of `sizes` that a pack leaves out because the canvas preset catalogue has no
// size of that exact name ("Original Canvas" aside), each once, in their order.
QStringList unknown_pack_sizes(const QStringList& sizes);

// "Instagram Post" -> "instagram_post".
QString pack_slug(const QString& size_name);
// "{prefix}_{project name}_{slug}.{ext}" (no prefix part when the prefix is empty). Path
// separators and control characters in the prefix and the name become "_", so that a
// name never places the file outside its folder.
QString pack_file_name(const QString& prefix, const QString& project_name, const QString& slug,
                       const QString& format);

struct ExportPackEntry {
  QString preset_name;
  int width = 0;
  int height = 0;
  QString output;  // full path of the written file
};

// {"preset_name", "width", "height", "output"}: one entry of the manifest.
Json to_json(const ExportPackEntry& entry);

struct ExportPackResult {
  QStringList outputs;  // in the order written
  std::vector<ExportPackEntry> entries;
  QString manifest_path;  // empty when nothing was written
  Json export_settings;   // the options as given plus "output_dir"
};

// Writes the active page of `project` at every size of the pack into `root_dir`, or into
// root_dir/slug with separate folders, then export_manifest.json into the root when at
// least one file was written. The pack works on a copy of the project with a scene of its
// own, built from `project_dir` and `asset_dir` as the editor's is: the caller's document
// and any scene showing it are never touched, so a pack runs on any thread while the design
// stays open for editing. For each size the copy's canvas takes that size; unknown size
// names are skipped. Without `relayout` every object keeps its place (what lies beyond the
// canvas is cut off); with it the page is re-laid out for the size (services/relayout.h),
// from the page's own layers each time. A file that fails ends the pack with its error and
// no manifest. No outputs is not an error: the result's outputs are then empty.
// Each size is one step of `control` (its name as the text): a cancel stops the pack after
// the size being written, removes the files this run wrote and throws CancelledError; no
// manifest is written.
ExportPackResult export_pack(const ProjectModel& project, const QString& project_dir, const QString& asset_dir,
                             const ExportPackOptions& options, const QString& root_dir,
                             const JobControl* control = nullptr);

// The manifest of a pack run, in its file form.
Json export_manifest(const QString& project_name, const ExportPackOptions& options,
                     const std::vector<ExportPackEntry>& entries);

}  // namespace maquetra
