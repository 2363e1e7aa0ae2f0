/*
 * Creates, saves, loads and audits projects over two stores held by reference, which must outlive
 * the service. Saving and loading finish in the project store before the folder is noted as
 * recent, so a failure there leaves the recent list untouched. New projects and JSON text both end
 * in `project_from_json`, so one reader decides what is valid. The audit only looks for files and
 * changes nothing.
 */
#include "services/project_service.h"

#include <QDir>
#include <QFileInfo>

#include "document/document_json.h"
#include "document/ids.h"

namespace maquetra {

namespace {

// The path of `filename` inside `folder` and whether a file is there; "" for no folder.
struct Place {
  QString path;
  bool found = false;
};

// The path is filled in even when no file is there, so an audit entry shows where it was expected.
// A directory of that name does not count as found.
Place look_in(const QString& folder, const QString& filename) {
  if (folder.isEmpty()) return {};
  const QString path = QDir(folder).filePath(filename);
  return {path, QFileInfo(path).isFile()};
}

}  // namespace

ProjectService::ProjectService(const ProjectStore& project_store, const RecentProjectsStore& recent_store)
    : project_store_(project_store), recent_store_(recent_store) {}

ProjectModel ProjectService::new_project(const QString& name, int width, int height) const {
  ProjectModel project = ProjectModel::make(new_uuid(), name);
  project.canvas().width = width;
  project.canvas().height = height;
  // Read back through the document reader so that a size out of bounds fails exactly
  // like a document file breaking them.
  return project_from_json(to_json(project));
}

QString ProjectService::save_project(ProjectModel& project, const QString& project_dir) const {
  const QString path = project_store_.save_project(project, project_dir);
  remember(project, project_dir);
  return path;
}

ProjectModel ProjectService::load_project(const QString& project_dir) const {
  ProjectModel project = project_store_.load_project(project_dir);
  remember(project, project_dir);
  return project;
}

// Only OSError is swallowed; another kind of exception still reaches the caller.
void ProjectService::remember(const ProjectModel& project, const QString& project_dir) const {
  // The recent list never stops the program: a save or open that succeeded stays a
  // success when the list itself cannot be written.
  try {
    recent_store_.add(project.name, project_dir);
  } catch (const OSError&) {
  }
}

ProjectModel ProjectService::create_project_from_json(const QByteArray& project_json) const {
  Json value = parse_json(project_json);
  if (value.is_object()) {
    const auto id = value.find("project_id");
    // Missing, null and empty ids are replaced. An id of another type, and a value that is no
    // object, go to the reader unchanged.
    if (id == value.end() || id->is_null() || (id->is_string() && id->get<std::string>().empty())) {
      value["project_id"] = to_json(new_uuid());
    }
  }
  return project_from_json(value);
}

AssetAuditReport ProjectService::audit_project_assets(const ProjectModel& project,
                                                      const AssetAuditFolders& folders) const {
  const bool has_project_dir = !folders.project_dir.isEmpty();
  const QString project_assets = has_project_dir ? QDir(folders.project_dir).filePath("assets") : QString();
  AssetAuditReport report;
  for (const AssetModel& asset : project.assets) {
    const QString filename = asset.stored_filename.trimmed();
    if (filename.isEmpty()) continue;
    const Place in_project = look_in(project_assets, filename);
    const Place in_current = look_in(folders.asset_dir, filename);
    const Place in_template = look_in(folders.template_asset_dir, filename);
    // A file found only in the template folder is "recoverable" when a project folder is given,
    // but "ok" without one, as there is then no project copy to expect.
    const bool elsewhere = in_current.found || in_template.found;
    QString status;
    if (has_project_dir) {
      status = in_project.found ? "ok" : (elsewhere ? "recoverable" : "missing");
    } else {
      status = elsewhere ? "ok" : "missing";
    }
    const AssetAuditEntry entry{asset.asset_id.isEmpty() ? filename : asset.asset_id,
                                filename,
                                status,
                                in_project.path,
                                in_current.path,
                                in_template.path};
    // Each entry is stored twice: here in asset order, and in the one list that matches its
    // status.
    report.assets.push_back(entry);
    if (status == "ok") report.ok_assets.push_back(entry);
    if (status == "recoverable") report.recoverable_assets.push_back(entry);
    if (status == "missing") report.missing_assets.push_back(entry);
  }
  return report;
}

}  // namespace maquetra
