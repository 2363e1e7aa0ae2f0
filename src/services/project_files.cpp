/*
 * Saves a project through a store that lives only for the call.
 */
#include "services/project_files.h"

#include "storage/project_store.h"

namespace maquetra {

QString write_project_folder(ProjectModel& project, const QString& project_dir) {
  return ProjectStore().save_project(project, project_dir);
}

}  // namespace maquetra
