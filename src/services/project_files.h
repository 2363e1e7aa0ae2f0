#pragma once

#include <QString>

#include "document/project_model.h"

namespace maquetra {

// Writes the project into `project_dir` through the project store, as a save does, but
// without recording the folder as recent: for tools that make projects outside the
// program's windows (the command-line import). Returns the path of "project.json".
QString write_project_folder(ProjectModel& project, const QString& project_dir);

}  // namespace maquetra
