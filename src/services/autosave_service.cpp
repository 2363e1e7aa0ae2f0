/*
 * Writes and finds recovery snapshots of projects. The file name is built from the project's name
 * and id, so saving and restoring meet at the same path only while both stay the same; after a
 * rename, autosave starts a new file.
 */
#include "services/autosave_service.h"

#include <QDir>
#include <QFileInfo>

#include "config/app_paths.h"
#include "document/document_json.h"
#include "document/file_io.h"
#include "document/ids.h"
#include "document/limits.h"

namespace maquetra {

namespace {

const QString kFallbackToken = QStringLiteral("project");

QString name_token(const ProjectModel& project) {
  return AutosaveService::_safe_token(project.name, kFallbackToken);
}

}  // namespace

AutosaveService::AutosaveService(QString recovery_dir) : recovery_dir_(std::move(recovery_dir)) {
  prepare_folder(recovery_dir_);
}

QString AutosaveService::_safe_token(const QString& value, const QString& fallback) {
  QString token;
  token.reserve(value.size());
  // Walking whole code points keeps a letter outside the 16-bit range from being split into two
  // surrogates and lost. "Café Menu!" becomes "Café_Menu_".
  for (const char32_t code_point : value.toUcs4()) {
    if (QChar::isLetterOrNumber(code_point) || code_point == U'-' || code_point == U'_') {
      token.append(QString::fromUcs4(&code_point, 1));
    } else {
      token.append(QChar('_'));
    }
  }
  return name_part(token, fallback);
}

QString AutosaveService::_project_autosave_path(const ProjectModel& project) const {
  const QString id = _safe_token(project.project_id, kFallbackToken);
  return QDir(recovery_dir_).filePath(name_token(project) + "." + id + ".autosave.json");
}

QString AutosaveService::autosave(ProjectModel& project) const {
  // Stamped before the text is made, so the snapshot carries the new time too.
  project.updated_at = utc_now_iso();
  const QString path = _project_autosave_path(project);
  write_file_atomic(path, project_to_file_text(project));
  return path;
}

std::optional<QByteArray> AutosaveService::restore(const ProjectModel& project) const {
  const QString older = QDir(recovery_dir_).filePath(name_token(project) + ".autosave.json");
  // The path with the id comes first, because the older form is shared by projects of the same
  // name.
  for (const QString& path : {_project_autosave_path(project), older}) {
    if (QFileInfo(path).isFile()) return read_file_bytes(path, MAX_PROJECT_FILE_BYTES);
  }
  return std::nullopt;
}

}  // namespace maquetra
