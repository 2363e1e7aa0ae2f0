#pragma once

#include <QString>

#include "document/project_model.h"
#include "storage/project_store.h"

namespace maquetra {

// What a project folder's name ends with: "{name}.maquetra".
inline constexpr const char* PROJECT_FOLDER_SUFFIX = ProjectStore::kFolderSuffix;

// Writes the project into `project_dir` through the project store, as a save does, but
// without recording the folder as recent: for tools that make projects outside the
// program's windows (the command-line import). Returns the path of "project.json".
QString write_project_folder(ProjectModel& project, const QString& project_dir);

}  // namespace maquetra
