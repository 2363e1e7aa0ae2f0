/*
 * Imports a Publisher file in two passes of import_pub: the first takes only the path and yields a
 * report, the second also takes an asset folder and a name and yields the project that replaces
 * the open one. Both passes run as jobs, so the functions return before the result exists and the
 * next step is a callback. A job leaves its result in a shared object that the slot for its end
 * reads. The question to the user stands between the passes, and the document is touched only in
 * the last slot.
 */
#include "ui/editor/editor_pub_import_controller.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

#include "jobs/job_runner.h"

#include "services/asset_files.h"
#include "ui/editor/editor_edit_scope.h"
#include "ui/editor/editor_file_controller.h"
#include "ui/editor/editor_jobs_controller.h"
#include "ui/widgets/progress_dialog.h"
#include "ui/utils/user_interaction.h"

namespace maquetra {

namespace {

// Looked up at each call, so the text follows the translator installed at that time; a static
// string could be fixed before there is one.
QString title() { return EditorPubImportController::tr("Import Publisher File"); }
// Most files are read in a moment: their dialog shows only for one that takes longer.
constexpr std::chrono::milliseconds kDialogDelay{500};

// Either the report of what a Publisher file holds, or why it cannot be read.
struct PubFilePreview {
  // Stays empty until the read succeeds, which is how the slot tells success from failure.
  std::optional<PubImportReport> report;
  QString problem;             // the text of the box that says why it cannot be read
  bool not_publisher = false;  // the file is not a Publisher file (a warning), else it is damaged
};

}  // namespace

void read_publisher_file(JobRunner& runner, QWidget* parent, const QString& path,
                         std::function<void(const PubImportReport&)> then) {
  // The work keeps its own outcome: a file that is not a Publisher file is a warning, any
  // other failure a critical box.
  const auto preview = std::make_shared<PubFilePreview>();
  // The work takes `path` and `preview` by value because it can still be running when this
  // function has returned.
  RunningJob* job = runner.start({QStringLiteral("read_publisher_file"),
                                  {{"source", path}},
                                  [path, preview](JobControl&) {
                                    // Errors derived from std::exception are caught here, so a
                                    // failed read still ends the job as finished. PubImportError
                                    // comes first, since the general handler would otherwise take
                                    // an error derived from it.
                                    try {
                                      preview->report = import_pub(path).report;
                                    } catch (const PubImportError& error) {
                                      preview->not_publisher = true;
                                      preview->problem = QString::fromUtf8(error.what());
                                    } catch (const std::exception& error) {
                                      preview->problem = EditorPubImportController::tr("Could not read that file:\n\n") +
                                                         QString::fromUtf8(error.what());
                                    }
                                    return QFileInfo(path).fileName();
                                  },
                                  {},
                                  parent});
  show_job_progress(*job, parent, title(), EditorPubImportController::tr("Reading %1…").arg(QFileInfo(path).fileName()), {},
                    kDialogDelay);
  QObject::connect(job, &RunningJob::finished, parent, [parent, preview, then = std::move(then)] {
    // A damaged file leaves `report` empty and `not_publisher` false, and so reaches the critical
    // box at the end.
    if (preview->report) {
      then(*preview->report);
    } else if (preview->not_publisher) {
      user_interaction().warn(parent, title(), preview->problem);
    } else {
      user_interaction().critical(parent, title(), preview->problem);
    }
  });
}

void EditorPubImportController::register_commands(EditorCommandTable& commands) {
  commands.bind(EditorCommand::ImportPublisher, [this] {
    const QString path =
        user_interaction().open_file(editor_.window(), title(), QString(), tr("Publisher Files (*.pub)"));
    // An empty path means that the file dialog was cancelled.
    if (!path.isEmpty()) import_publisher_file(editor_, path);
  });
}

void import_publisher_file(EditorContext& editor, const QString& path, std::function<void(bool imported)> done) {
  if (!ensure_project_folder(editor)) {
    if (done) done(false);
    return;
  }
  // A file that cannot be read ends here after its box.
  read_publisher_file(editor.services().job_runner, editor.window(), path,
                      [&editor, path, done](const PubImportReport& report) {
                        import_read_publisher_file(editor, path, report, done);
                      });
}

void import_read_publisher_file(EditorContext& editor, const QString& path, const PubImportReport& report,
                                std::function<void(bool imported)> done) {
  // `done` may be empty, as it is by default; this wrapper lets each way out report without
  // testing it.
  const auto finish = [done](bool imported) {
    if (done) done(imported);
  };
  // Checked here as well because this function can be called directly with a report that was read
  // earlier.
  if (!ensure_project_folder(editor)) return finish(false);
  const QString question = QStringList{QFileInfo(path).fileName(), report.detail(),
                                       EditorPubImportController::tr("This replaces everything in the current project. Continue?")}
                               .join(QStringLiteral("\n\n"));
  if (!user_interaction().ask(editor.window(), title(), question)) return finish(false);

  // The project may have got its folder just now, so the scene's paths are brought up to date
  // before the job takes its asset folder.
  editor.sync_scene_paths();
  const auto imported = std::make_shared<PubImportResult>();
  // The asset folder and the project name are copied into the work here, so the worker does not
  // reach into the editor.
  RunningJob* job = start_editor_job(editor,
                                     {QStringLiteral("import_publisher_file"),
                                      {{"source", path}},
                                      [path, asset_dir = editor.folders().asset_dir, name = editor.project().name,
                                       imported](JobControl&) {
                                        *imported = import_pub(path, asset_dir, name);
                                        return QFileInfo(path).fileName();
                                      }},
                                     {title(), EditorPubImportController::tr("Importing %1…").arg(QFileInfo(path).fileName()), {},
                                      kDialogDelay});
  QObject::connect(job, &RunningJob::finished, editor.window(), [&editor, imported, finish] {
    try {
      // The scope lies inside the try block, so it has ended before either box below opens, also
      // when replacing the project throws.
      const EditScope scope(editor, EditorPubImportController::tr("Import Publisher File"), EditorRefresh::ReloadPage);
      ProjectModel& current = editor.project();
      // Id and name are read before replace_project, which may overwrite what `current` refers to.
      imported->project.project_id = current.project_id;
      imported->project.name = current.name;
      register_unlisted_picture_assets(imported->project);
      editor.replace_project(imported->project);
    } catch (const std::exception& error) {
      user_interaction().critical(editor.window(), title(),
                                  EditorPubImportController::tr("Import failed:\n\n") + QString::fromUtf8(error.what()));
      return finish(false);
    }
    // The closing note follows the report: a file whose layout was read keeps its positions.
    user_interaction().inform(editor.window(), EditorPubImportController::tr("Publisher File Imported"),
                              imported->report.detail() + QStringLiteral("\n\n") + imported_note(imported->report));
    finish(true);
  });
  // The work has no try block of its own, unlike the preview, so an import error ends the job as
  // failed. The document has not been touched at this point.
  QObject::connect(job, &RunningJob::failed, editor.window(), [&editor, finish](const QString& message) {
    user_interaction().critical(editor.window(), title(), EditorPubImportController::tr("Import failed:\n\n") + message);
    finish(false);
  });
  // A cancel gets no box, only a false for the caller.
  QObject::connect(job, &RunningJob::cancelled, editor.window(), [finish] { finish(false); });
}

}  // namespace maquetra
