#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "document/project_model.h"

// The asset files of a project: importing a picture or SVG under a generated name, and
// copying the files of an asset list from other folders into a project's "assets" folder.
namespace maquetra {

// Copies `source_path` into `assets_dir` (created when missing) under a new stored name,
// 32 lower-case hexadecimal digits and the source's extension in lower case, keeping its
// modification time, and returns the record to append to the project's assets. The MIME
// type is "image/" + that extension without its dot ("image/jpg" for ".jpg"). Throws
// FileNotFoundError for a missing source and OSError when the copy fails.
AssetModel import_asset_file(const QString& source_path, const QString& assets_dir);

// Why the file at `path` is not a picture the program takes in, fit to show after the
// path ("it is not a regular file", "it is not a PNG, JPEG, WebP or SVG picture", "the
// picture is too large (30000 x 30000 pixels)"); empty when it is one: a regular file of at
// most MAX_PICTURE_FILE_BYTES that decodes as PNG, JPEG or WebP within the reader's limit,
// or SVG that renders with its links to other files left out.
QString picture_file_refusal(const QString& path);

// For each asset of the list, copies its stored file into `assets_dir` from the first of
// `source_dirs` that holds it, keeping its modification time, unless `assets_dir` already
// has a file of that name: nothing is ever overwritten. Empty source folders and the
// target folder itself are skipped; names that are not plain file names are never copied.
// Creates `assets_dir` when there is something to copy. Returns the names copied, in asset
// order. Throws OSError when a copy fails.
QStringList copy_missing_asset_files(const std::vector<AssetModel>& assets, const QStringList& source_dirs,
                                     const QString& assets_dir);

// The asset of the list whose stored file in `assets_dir` holds the same bytes as
// `source_path` (same size, same SHA-256), if any: a picture imported from that file before.
std::optional<AssetModel> find_asset_with_content(const std::vector<AssetModel>& assets, const QString& assets_dir,
                                                  const QString& source_path);

// Removes the files of `candidates` (plain file names in `assets_dir`) that nothing of the
// project uses: no picture or icon of any page points at them and no asset record names
// them. Returns the names removed; a file that cannot be removed stays, unreported.
QStringList remove_unused_asset_files(const ProjectModel& project, const QString& assets_dir,
                                      const QStringList& candidates);

// Appends an asset record for every picture layer whose file the asset list does not name
// yet (a document built by an importer places files without records): asset id, stored and
// original name the layer's `asset_id`, MIME type "image/" + its extension in lower case.
// Without the records a save into another folder would leave those pictures behind.
void register_unlisted_picture_assets(ProjectModel& project);

}  // namespace maquetra
