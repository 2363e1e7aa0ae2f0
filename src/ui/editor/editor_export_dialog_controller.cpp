#include "ui/editor/editor_export_dialog_controller.h"

#include <QDir>

#include "document/errors.h"
#include "document/file_io.h"
#include "document/job_control.h"
#include "editor/design_scene.h"
#include "exports/export_pack.h"
#include "exports/pack_preview.h"
#include "storage/settings_store.h"
#include "ui/dialogs/export_dialog.h"
#include "ui/editor/editor_export_controller.h"
#include "ui/editor/editor_file_controller.h"
#include "ui/utils/user_interaction.h"
#include "ui/editor/editor_jobs_controller.h"

namespace maquetra {

void EditorExportDialogController::register_commands(EditorCommandTable& commands) {
  commands.bind(EditorCommand::ExportDialog, [this] { export_dialog(); });
}

void EditorExportDialogController::export_dialog() {
  if (!ensure_project_folder(editor_)) return;
  ExportDialog dialog(editor_.window(),
                      [this](const ExportPackOptions& values) { return _export_readiness_summary(editor_, values); });
  dialog.set_fix_handler(
      [this](ReadinessFix fix, const QString& item) { return run_readiness_fix(editor_, fix, item); });
  const SettingsStore& settings = editor_.services().settings_store;
  dialog.set_choice(settings.load_export_dialog_choice());
  // The pictures of a re-laid-out pack show the design as it stands on the canvas now.
  editor_.scene().sync_back_to_project();
  const ProjectModel project = editor_.project();
  const EditorFolders folders = editor_.folders();
  dialog.set_pack_preview([project, folders](const QString& size) {
    return pack_size_preview(project, folders.project_dir, folders.asset_dir, size, true,
                             QSize(PackPreviewStrip::kPictureSide, PackPreviewStrip::kPictureSide));
  });
  if (user_interaction().exec(dialog) != QDialog::Accepted) return;
  settings.store_export_dialog_choice(dialog.choice());
  const ExportPackOptions values = dialog.values();
  if (!values.export_pack.isEmpty()) {
    _export_pack(editor_, values);
    return;
  }
  // The single exports are the window's own commands, each asking for its file.
  EditorExportController single(editor_);
  if (values.format == QLatin1String("PNG")) {
    editor_.set_transparent_png(values.transparent);
    single.export_png();
  } else if (values.format == QLatin1String("JPG")) {
    single.export_jpg(values.quality);
  } else {
    single.export_pdf();
  }
}

RunningJob* _export_pack(EditorContext& editor, const ExportPackOptions& pack, const QString& preferred_folder) {
  RunningJob* job = nullptr;
  editor.attempt(EditorExportDialogController::tr("Export Pack Failed"), [&] {
    QString root = preferred_folder;
    if (root.isEmpty()) {
      // The folder dialog accepts only a folder that exists: the proposed one is made first
      // (a project folder copied without its exports has none), so that it can be confirmed.
      // Where it cannot be made, the user still picks another.
      const QString proposed = QDir(editor.folders().project_dir).filePath(QStringLiteral("exports"));
      try {
        make_folder(proposed);
      } catch (const Error&) {
      }
      root = user_interaction().choose_folder(editor.window(), EditorExportDialogController::tr("Choose Export Folder"), proposed);
      if (root.isEmpty()) return;
    }
    // The pack works on a copy of the design with a scene of its own: the canvas stays as
    // it is, and edits made meanwhile do not reach the files.
    const auto result = std::make_shared<ExportPackResult>();
    const int total = static_cast<int>(pack.pack_sizes.size()) + (pack.include_original_size ? 1 : 0);
    job = start_editor_job(editor,
                           {QStringLiteral("export_pack"),
                            {{"dest", root}, {"sizes", total}},
                            [design = copy_of_design(editor), pack, root, result](JobControl& control) {
                              *result = export_pack(design.project, design.project_dir, design.asset_dir, pack,
                                                    root, &control);
                              return root;
                            }},
                           {EditorExportDialogController::tr("Export Pack"), exporting_text(0, total),
                            [](int done, int steps, const QString&) { return exporting_text(done, steps); }});
    QObject::connect(job, &RunningJob::finished, editor.window(), [&editor, result] {
      editor.attempt(EditorExportDialogController::tr("Export Pack Failed"), [&] {
        if (result->outputs.isEmpty()) {
          user_interaction().inform(
              editor.window(), EditorExportDialogController::tr("Export Pack"),
              EditorExportDialogController::tr("No outputs were created. Check that the selected pack has valid size presets."));
          return;
        }
        _show_export_success(editor, result->outputs, result->export_settings);
      });
    });
    QObject::connect(job, &RunningJob::failed, editor.window(), [&editor](const QString& message) {
      user_interaction().critical(editor.window(), EditorExportDialogController::tr("Export Pack Failed"), message);
    });
  });
  return job;
}

}  // namespace maquetra
