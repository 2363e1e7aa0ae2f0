#pragma once

#include <QString>
#include <vector>

#include "document/project_model.h"
#include "storage/project_store.h"
#include "storage/recent_projects_store.h"

namespace maquetra {

// Where one asset file is found (see ProjectService::audit_project_assets).
struct AssetAuditEntry {
  QString asset_id;       // the stored file name when the asset has no id
  QString filename;       // the stored file name
  QString status;         // "ok", "recoverable" or "missing"
  QString project_path;   // in the project's "assets" folder, "" without a project folder
  QString current_path;   // in the editor's current asset folder, or ""
  QString template_path;  // in the template's asset folder, or ""
  bool operator==(const AssetAuditEntry&) const = default;
};

struct AssetAuditReport {
  std::vector<AssetAuditEntry> assets;  // in asset order
  std::vector<AssetAuditEntry> missing_assets;
  std::vector<AssetAuditEntry> recoverable_assets;
  std::vector<AssetAuditEntry> ok_assets;
};

// The places an audit looks in; an empty text means "not given".
struct AssetAuditFolders {
  QString project_dir;
  QString asset_dir;
  QString template_asset_dir;
};

// Project-level operations of the windows: create, open, save and audit projects. Saving
// and opening record the folder in the recent-projects list.
class ProjectService {
 public:
  ProjectService(const ProjectStore& project_store, const RecentProjectsStore& recent_store);
  // Refers to the shared stores it was built with; copying is refused so that no copy
  // can be left referring to the stores of another container.
  ProjectService(const ProjectService&) = delete;
  ProjectService& operator=(const ProjectService&) = delete;

  // A new, unsaved project: a new identifier, the name, and one page "Page 1" of the given
  // size on a white background. Throws ValidationError for a size below 1.
  ProjectModel new_project(const QString& name, int width, int height) const;
  // Saves through the store, then records the folder as recent. Returns the path of
  // "project.json".
  QString save_project(ProjectModel& project, const QString& project_dir) const;
  // Loads through the store, then records the folder as recent.
  ProjectModel load_project(const QString& project_dir) const;
  // A project from JSON text (templates, samples); a missing or empty "project_id" gets a
  // new identifier, a present one is kept.
  ProjectModel create_project_from_json(const QByteArray& project_json) const;
  // Which asset files are present where. With a project folder: in its "assets" folder
  // "ok", else in the current or template folder "recoverable", else "missing". Without
  // one: in the current or template folder "ok", else "missing". Assets with a blank
  // stored file name are not listed.
  AssetAuditReport audit_project_assets(const ProjectModel& project,
                                        const AssetAuditFolders& folders = {}) const;

 private:
  void remember(const ProjectModel& project, const QString& project_dir) const;

  const ProjectStore& project_store_;
  const RecentProjectsStore& recent_store_;
};

}  // namespace maquetra
