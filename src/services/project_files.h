#pragma once

#include <QString>

#include "document/project_model.h"
#include "storage/project_store.h"

namespace maquetra {

// What a project folder's name ends with: "{name}.maquetra".
inline constexpr const char* PROJECT_FOLDER_SUFFIX = ProjectStore::kFolderSuffix;

// A design read from disk with the folders its files come from.
struct DesignFiles {
  ProjectModel project;
  QString project_dir;  // the folder of its project.json
  QString asset_dir;    // the assets folder beside it
};

// Reads a design for the command-line tools: `source` is a project folder, its
// project.json file, or a template folder. Throws FileNotFoundError when there is no such
// design and ValueError (naming the file) when it cannot be read.
DesignFiles read_design(const QString& source);

// Writes the project into `project_dir` through the project store, as a save does, but
// without recording the folder as recent: for tools that make projects outside the
// program's windows (the command-line import). Returns the path of "project.json".
QString write_project_folder(ProjectModel& project, const QString& project_dir);

}  // namespace maquetra
