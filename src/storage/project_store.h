#pragma once

#include <QString>

#include "document/project_model.h"

namespace maquetra {

// Writes and reads project folders: "project.json" beside the "assets", "previews",
// "cache" and "exports" folders. Keeps no state.
class ProjectStore {
 public:
  static constexpr const char* kProjectFile = "project.json";
  static constexpr const char* kFolderSuffix = ".maquetra";

  // Creates the folder and its four sub-folders as needed, stamps `updated_at` with the
  // current time (kept in `project`) and replaces "project.json" as a whole. Returns the
  // path of "project.json". Throws OSError when a folder or the file cannot be written.
  QString save_project(ProjectModel& project, const QString& project_dir) const;
  // Reads "project.json" of the folder. Throws FileNotFoundError, OSError,
  // JSONDecodeError or ValidationError.
  ProjectModel load_project(const QString& project_dir) const;

  // Whether the folder holds a saved project (its "project.json").
  static bool holds_project(const QString& project_dir);

  // The folder name of a project: "{name}.maquetra", with "/" and "\" in the name turned
  // into "-" and leading dots into dashes, so that no name places the folder outside the
  // parent chosen for it or hides it; an empty name gives "Untitled", and a long one is cut
  // to MAX_NAME_PART_BYTES. The project's name itself stays as typed.
  static QString project_folder_name(const QString& name);
  // parent / "{name}.maquetra" when that does not exist yet, else the first
  // parent / "{name}_{n}.maquetra" (n = 2, 3, ...) that does not exist.
  static QString unused_project_dir(const QString& parent, const QString& name);
};

}  // namespace maquetra
