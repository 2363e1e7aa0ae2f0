// Missing-asset recovery and autosave of the editor window.
#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include "document/document_json.h"
#include "document/file_io.h"
#include "editor/design_scene.h"
#include "services/asset_files.h"
#include "services/asset_recovery.h"
#include "services/autosave_service.h"
#include "ui/utils/user_interaction.h"
#include "ui/windows/editor_window.h"

namespace maquetra {

// Audits afresh on each call and keeps no result, so the status text and the report box both
// describe the folders as they are at that moment.
AssetAuditReport EditorWindow::recovery_state() const {
  return services_.project_service.audit_project_assets(project_,
                                                        {project_dir_, asset_dir_, template_asset_dir_});
}

QString EditorWindow::recovery_status_text() const {
  return maquetra::recovery_status_text(recovery_state());
}

void EditorWindow::show_asset_recovery_report() {
  user_interaction().inform(this, QStringLiteral("Asset Recovery"),
                            asset_recovery_report_text(recovery_state()));
}

void EditorWindow::copy_missing_template_assets() {
  // Without a project folder there is nowhere to copy to, and without a template folder nothing to
  // copy from; either way the call ends in silence.
  if (project_dir_.isEmpty() || template_asset_dir_.isEmpty()) return;
  copy_missing_asset_files(project_.assets, {template_asset_dir_},
                           QDir(project_dir_).filePath(QStringLiteral("assets")));
}

void EditorWindow::set_template_asset_source(const QString& template_id) {
  const QString folder =
      QDir(services_.paths.templates_dir).filePath(template_id + QStringLiteral("/assets"));
  // The id "flyer" gives templates_dir/flyer/assets. An id that is no plain file name, or one
  // without such a folder, clears the source, so the folder of the template used before does not
  // linger.
  template_asset_dir_ = is_plain_file_name(template_id) && QFileInfo(folder).isDir() ? folder : QString();
  if (!project_dir_.isEmpty()) {
    // Reads template_asset_dir_, so it has to follow the assignment above.
    copy_missing_template_assets();
    asset_dir_ = QDir(project_dir_).filePath(QStringLiteral("assets"));
  } else {
    // A design without a folder of its own reads its pictures straight from the template.
    asset_dir_ = template_asset_dir_;
  }
  // The scene has path members of its own, so a change of the window's folders must be handed on.
  scene().project_dir = project_dir_;
  scene().asset_dir = asset_dir_;
}

void EditorWindow::run_autosave() {
  // Brings the edits made on the canvas into project_ before the snapshot is taken from it.
  scene().sync_back_to_project();
  const QString path = services_.autosave_service.autosave(project_);
  autosave_label_->setText(QStringLiteral("Autosave: ") + QFileInfo(path).fileName());
}

// A tick that cannot write fails quietly: the label keeps its text and the next tick tries
// again.
void EditorWindow::autosave_tick() {
  try {
    run_autosave();
  } catch (const std::exception&) {
  }
}

void EditorWindow::restore_autosave() {
  const QString title = QStringLiteral("Recovery");
  const std::optional<QByteArray> text = services_.autosave_service.restore(project_);
  if (!text || text->isEmpty()) {
    user_interaction().inform(this, title,
                              QStringLiteral("No autosave found for '%1' yet.").arg(project_.name));
    return;
  }
  // Parsed into a local first: if this throws, the open project is still untouched.
  ProjectModel restored = project_from_json_text(*text);
  // Taken out now, because the move below leaves `restored` in an unspecified state.
  const QString name = restored.name;
  replace_project(std::move(restored));
  user_interaction().inform(this, title, QStringLiteral("Latest autosave restored for '%1'.").arg(name));
}

}  // namespace maquetra
