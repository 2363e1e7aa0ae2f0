/*
 * Finds visible picture and icon layers whose files would not draw properly. The project version
 * chooses the pages and joins the lists made by the page version, which resolves each layer's
 * file, asks why it might be unusable, and only then whether it is cut short.
 */
#include "exports/picture_problems.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "document/picture_reading.h"
#include "editor/design_scene.h"
#include "services/export_readiness.h"

namespace maquetra {

namespace {

std::optional<QString> asset_of(const LayerModel& layer) {
  if (const auto* image = layer.as<ImageObjectModel>()) return image->asset_id;
  if (const auto* icon = layer.as<IconObjectModel>()) return icon->asset_id;
  return std::nullopt;
}

// Why the layer's file cannot be drawn, or none when it can (a cut-short file aside).
std::optional<QString> unusable_reason(const QString& folder, const QString& path, const QString& file) {
  if (path.isEmpty()) {
    // An empty path does not say why, so the name is looked up from the folder itself: something
    // found there is reported as outside the project, nothing as missing.
    const QFileInfo named(QDir(folder).filePath(file));
    return named.exists() ? QStringLiteral("%1 lies outside the project").arg(file)
                          : QStringLiteral("%1 is missing").arg(file);
  }
  // canRead() does not decode the whole picture, so a cut-short file can pass; the caller tests
  // for that separately.
  if (!QImageReader(path).canRead())
    return QStringLiteral("%1 is not a picture this program can open").arg(file);
  return std::nullopt;
}

}  // namespace

QString PictureProblem::text() const {
  // A cut-short problem has an empty reason, so its text is made from the names alone.
  return cut_short ? picture_damaged_text(layer_name, file) : picture_not_loaded_text(layer_name, reason);
}

std::vector<PictureProblem> picture_problems(const PageModel& page, int page_index,
                                             const QString& project_dir, const QString& asset_dir) {
  const QString folder = asset_folder(project_dir, asset_dir);
  std::vector<PictureProblem> problems;
  for (const LayerModel& layer : page.layers) {
    const std::optional<QString> asset = asset_of(layer);
    // A name of nothing but spaces counts as no picture.
    if (!layer.visible || !asset || asset->trimmed().isEmpty()) continue;  // a placeholder frame
    const QString path = asset_file_path(project_dir, folder, asset);
    PictureProblem problem{page_index, layer.id, layer.name, *asset};
    // A problem gets either a reason or cut_short, not both; text() and any_picture_missing() tell
    // the two kinds apart by cut_short alone.
    if (const std::optional<QString> reason = unusable_reason(folder, path, *asset)) {
      problem.reason = *reason;
    } else if (picture_file_cut_short(path)) {
      problem.cut_short = true;
    } else {
      continue;
    }
    problems.push_back(problem);
  }
  return problems;
}

std::vector<PictureProblem> picture_problems(const ProjectModel& project, const QString& project_dir,
                                             const QString& asset_dir,
                                             const std::optional<std::vector<int>>& pages) {
  std::vector<int> indexes;
  if (pages) {
    indexes = *pages;
  } else {
    for (int i = 0; i < project.page_count(); ++i) indexes.push_back(i);
  }
  std::vector<PictureProblem> problems;
  for (const int index : indexes) {
    // Indexes outside the project are skipped without an error, and repeats are kept: {0, 5, 0} in
    // a two-page project lists the first page's problems twice.
    if (index < 0 || index >= project.page_count()) continue;
    const std::vector<PictureProblem> page =
        picture_problems(project.pages[static_cast<size_t>(index)], index, project_dir, asset_dir);
    problems.insert(problems.end(), page.begin(), page.end());
  }
  return problems;
}

bool any_picture_missing(const std::vector<PictureProblem>& problems) {
  // False for an empty list, and when every problem is a cut-short file.
  return std::any_of(problems.begin(), problems.end(), [](const PictureProblem& p) { return !p.cut_short; });
}

}  // namespace maquetra
