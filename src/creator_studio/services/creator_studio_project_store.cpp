/*
 * Chooses a project's folder below the root and carries its record between memory and disk. The
 * default folder depends on the name and the id, so renaming a project changes it. Saving and
 * loading use the folder they are given and never work it out themselves.
 */
#include "creator_studio/services/creator_studio_project_store.h"

#include <QDir>

#include "config/app_paths.h"
#include "document/errors.h"
#include "document/file_io.h"
#include "storage/state_file.h"

namespace maquetra {

QString safe_project_folder_name(const QString& name) {
  const QString trimmed = name.trimmed();
  return name_part(without_path_separators(trimmed), QStringLiteral("Untitled Project"));
}

CreatorStudioProjectStore::CreatorStudioProjectStore(QString projects_root)
    : projects_root_(std::move(projects_root)) {
  make_dirs(projects_root_);
}

QString CreatorStudioProjectStore::default_project_dir(const CreatorStudioProject& project) const {
  // The id comes from a file that may have been edited: it must not lead out of the root.
  const QString folder =
      safe_project_folder_name(project.name) + QLatin1Char('.') + name_part(without_path_separators(project.project_id));
  return QDir(projects_root_).filePath(folder);
}

QString CreatorStudioProjectStore::save_project(CreatorStudioProject& project,
                                                const QString& project_dir) const {
  // Also creates the project folder itself as a missing parent, which the record below needs.
  make_dirs(QDir(project_dir).filePath(QStringLiteral("renders")));
  // Set before `to_dict`, so the file and the caller's project carry the same time. If the write
  // fails, the caller's project keeps the new stamp.
  project.updated_at = utc_now_iso();
  const QString path = QDir(project_dir).filePath(FILE_NAME);
  write_file_atomic(path, dump_indented(project.to_dict(), NonAscii::Escaped));
  return path;
}

CreatorStudioProject CreatorStudioProjectStore::load_project(const QString& project_dir) const {
  return CreatorStudioProject::from_dict(read_json_file(QDir(project_dir).filePath(FILE_NAME), STUDIO_FILE_LIMITS));
}

}  // namespace maquetra
