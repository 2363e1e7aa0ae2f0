#include "ui/editor/editor_pub_import_controller.h"

#include <QDir>
#include <QFileInfo>

#include "services/asset_files.h"
#include "ui/editor/editor_edit_scope.h"
#include "ui/editor/editor_file_controller.h"
#include "ui/utils/user_interaction.h"

namespace maquetra {

namespace {

const QString kTitle = QStringLiteral("Import Publisher File");

}  // namespace

std::optional<PubImportReport> preview_publisher_file(QWidget* parent, const QString& path) {
  try {
    return import_pub(path).report;
  } catch (const PubImportError& error) {
    user_interaction().warn(parent, kTitle, QString::fromUtf8(error.what()));
  } catch (const std::exception& error) {
    user_interaction().critical(parent, kTitle,
                                QStringLiteral("Could not read that file:\n\n") + QString::fromUtf8(error.what()));
  }
  return std::nullopt;
}

void EditorPubImportController::register_commands(EditorCommandTable& commands) {
  commands.bind(EditorCommand::ImportPublisher, [this] {
    const QString path =
        user_interaction().open_file(editor_.window(), kTitle, QString(), QStringLiteral("Publisher Files (*.pub)"));
    if (!path.isEmpty()) import_publisher_file(editor_, path);
  });
}

bool import_publisher_file(EditorContext& editor, const QString& path) {
  if (!ensure_project_folder(editor)) return false;
  const std::optional<PubImportReport> report = preview_publisher_file(editor.window(), path);
  if (!report) return false;
  const QString question = QStringList{QFileInfo(path).fileName(), report->detail(),
                                       QStringLiteral("This replaces everything in the current project. Continue?")}
                               .join(QStringLiteral("\n\n"));
  if (!user_interaction().ask(editor.window(), kTitle, question)) return false;

  PubImportResult imported;
  try {
    const EditScope scope(editor, QStringLiteral("Import Publisher File"), EditorRefresh::ReloadPage);
    editor.sync_scene_paths();
    ProjectModel& current = editor.project();
    imported = import_pub(path, editor.folders().asset_dir, current.name);
    imported.project.project_id = current.project_id;
    imported.project.name = current.name;
    register_unlisted_picture_assets(imported.project);
    editor.replace_project(imported.project);
  } catch (const std::exception& error) {
    user_interaction().critical(editor.window(), kTitle,
                                QStringLiteral("Import failed:\n\n") + QString::fromUtf8(error.what()));
    return false;
  }
  // The closing note follows the report: a file whose layout was read keeps its positions.
  user_interaction().inform(editor.window(), QStringLiteral("Publisher File Imported"),
                            imported.report.detail() + QStringLiteral("\n\n") + imported_note(imported.report));
  return true;
}

}  // namespace maquetra
