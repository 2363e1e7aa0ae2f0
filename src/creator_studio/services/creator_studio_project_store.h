#pragma once

#include <QString>

#include "creator_studio/models/creator_studio_project.h"

namespace maquetra {

// Places, writes and reads Creator Studio project folders. A project folder holds
// `creator_studio.json`, its pictures in `renders/` and its videos in `videos/`.
class CreatorStudioProjectStore {
 public:
  static inline const QString FILE_NAME = QStringLiteral("creator_studio.json");

  // Creates `projects_root` (with missing parents); throws OSError when it cannot.
  explicit CreatorStudioProjectStore(QString projects_root);

  const QString& projects_root() const { return projects_root_; }

  // `projects_root`/"{safe name}.{project_id}", where the safe name is the trimmed name
  // ("Untitled Project" when blank) with every "/" and "\" turned into "-".
  QString default_project_dir(const CreatorStudioProject& project) const;
  // Creates the folder and its `renders` folder, stamps `updated_at`, writes the record
  // (two-space indent, non-ASCII as \u escapes, no trailing newline) and returns the path.
  QString save_project(CreatorStudioProject& project, const QString& project_dir) const;
  // The record of the folder's `creator_studio.json`.
  CreatorStudioProject load_project(const QString& project_dir) const;

 private:
  QString projects_root_;
};

// The name part of a project folder: the trimmed name, "Untitled Project" when blank,
// with path separators replaced by "-", leading dots by "-", cut to MAX_NAME_PART_BYTES.
QString safe_project_folder_name(const QString& name);

}  // namespace maquetra
