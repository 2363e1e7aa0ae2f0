/*
 * Resolves a design path to its project.json, reads it and reports the folders around it; writing
 * goes straight to the project store.
 */
#include "services/project_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "document/document_json.h"
#include "document/errors.h"
#include "storage/project_store.h"

namespace maquetra {

DesignFiles read_design(const QString& source) {
  const QFileInfo info(source);
  if (!info.exists())
    throw FileNotFoundError(QCoreApplication::translate("Services", "Design not found: %1").arg(source));
  const QString file = info.isDir() ? QDir(info.absoluteFilePath()).filePath(QStringLiteral("project.json"))
                                    : info.absoluteFilePath();
  // Reached for a folder without the file; a path that does not exist has already been refused
  // above.
  if (!QFileInfo(file).isFile())
    throw FileNotFoundError(QCoreApplication::translate("Services", "No project.json in %1").arg(source));
  DesignFiles design;
  try {
    design.project = read_project_file(file);
  } catch (const Error& error) {
    throw ValueError(QCoreApplication::translate("Services", "Could not read the design %1: %2")
                         .arg(file, error.message()));
  }
  // Taken from the file, so a folder and its project.json give the same absolute folders. The
  // assets folder is not checked for existence.
  design.project_dir = QFileInfo(file).absolutePath();
  design.asset_dir = QDir(design.project_dir).filePath(QStringLiteral("assets"));
  return design;
}

QString write_project_folder(ProjectModel& project, const QString& project_dir) {
  return ProjectStore().save_project(project, project_dir);
}

}  // namespace maquetra
