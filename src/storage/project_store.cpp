/*
 * Maps a project onto its folder on disk: saving, loading, testing for a project and choosing a
 * free folder name. The methods share only the fixed file name and suffix, and each works from the
 * paths it is given.
 */
#include "storage/project_store.h"

#include <QDir>
#include <QFileInfo>

#include "document/document_json.h"
#include "document/file_io.h"
#include "document/ids.h"

namespace maquetra {

namespace {

constexpr const char* kSubFolders[] = {"assets", "previews", "cache", "exports"};

QString safe_folder_stem(const QString& name) { return name_part(without_path_separators(name)); }

}  // namespace

QString ProjectStore::save_project(ProjectModel& project, const QString& project_dir) const {
  const QDir dir(project_dir);
  make_folder(project_dir);
  for (const char* sub_folder : kSubFolders) make_folder(dir.filePath(sub_folder));
  // Stamped before the text is built, so the file and the project in memory carry the same time.
  project.updated_at = utc_now_iso();
  const QString path = dir.filePath(kProjectFile);
  write_file_atomic(path, project_to_file_text(project));
  return path;
}

ProjectModel ProjectStore::load_project(const QString& project_dir) const {
  return read_project_file(QDir(project_dir).filePath(kProjectFile));
}

QString ProjectStore::project_folder_name(const QString& name) {
  return safe_folder_stem(name) + kFolderSuffix;
}

bool ProjectStore::holds_project(const QString& project_dir) {
  // A blank path is refused first, because an empty QDir means the current directory.
  return !project_dir.trimmed().isEmpty() && QFileInfo(QDir(project_dir).filePath(kProjectFile)).isFile();
}

QString ProjectStore::unused_project_dir(const QString& parent, const QString& name) {
  const QDir dir(parent);
  QString candidate = dir.filePath(project_folder_name(name));
  const QString stem = safe_folder_stem(name);
  // Any existing file or folder blocks a name. Nothing is created here, so the result stays free
  // only until something takes it.
  for (int n = 2; QFileInfo::exists(candidate); ++n) {
    candidate = dir.filePath(stem + "_" + QString::number(n) + kFolderSuffix);
  }
  return candidate;
}

}  // namespace maquetra
