/*
 * Keeps snapshots of the open project and the pictures it needs. A timer in the window drives the
 * same autosave as the command, and a restore reads the snapshot back, asks, and swaps the project
 * inside an edit scope. The free functions fill the project's assets folder from the template's
 * and later clear out unused copies, sharing the list of copied names in the editor's folders.
 */
#include "ui/editor/editor_recovery_controller.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTime>
#include <QTimer>

#include "document/document_json.h"
#include "editor/design_scene.h"
#include "services/asset_files.h"
#include "services/asset_recovery.h"
#include "services/autosave_service.h"
#include "ui/editor/editor_edit_scope.h"
#include "ui/editor/editor_window.h"
#include "ui/utils/user_interaction.h"

namespace maquetra {

EditorRecoveryController::EditorRecoveryController(EditorContext& editor) : EditorController(editor) {
  // The line is computed from a new audit at each request, so it follows changes to the project
  // and its folders.
  editor_.set_status_line_provider(StatusLine::RecoveryStatus,
                                   [this] { return recovery_status_text(recovery_state()); });
  timer_ = new QTimer(editor_.window());
  timer_->setInterval(EditorWindow::kAutosaveIntervalMs);
  QObject::connect(timer_, &QTimer::timeout, editor_.window(), [this] { autosave_tick(); });
  timer_->start();
}

void EditorRecoveryController::register_commands(EditorCommandTable& commands) {
  commands.bind(EditorCommand::RestoreAutosave, [this] { restore_autosave(); });
  commands.bind(EditorCommand::RunAutosave, [this] { run_autosave(); });
  commands.bind(EditorCommand::ReviewAssetRecovery, [this] { show_asset_recovery_report(); });
}

// A closed window writes no further snapshot.
void EditorRecoveryController::shut_down() {
  // The flag backs up the stopped timer: a tick that still arrives returns before it writes.
  shut_down_ = true;
  timer_->stop();
}

AssetAuditReport EditorRecoveryController::recovery_state() const {
  const EditorFolders& folders = editor_.folders();
  // Both the status line and the report dialog take their findings from this audit, which looks at
  // all three folders.
  return editor_.services().project_service.audit_project_assets(
      editor_.project(), {folders.project_dir, folders.asset_dir, folders.template_asset_dir});
}

void EditorRecoveryController::show_asset_recovery_report() {
  user_interaction().inform(editor_.window(), tr("Asset Recovery"),
                            asset_recovery_report_text(recovery_state()));
}

void copy_missing_template_assets(EditorContext& editor) {
  EditorFolders& folders = editor.folders();
  // Without a project folder there is nowhere to copy to, and without a template folder nothing to
  // copy from.
  if (folders.project_dir.isEmpty() || folders.template_asset_dir.isEmpty()) return;
  const QStringList copied = copy_missing_asset_files(editor.project().assets, {folders.template_asset_dir},
                                                      QDir(folders.project_dir).filePath(QStringLiteral("assets")));
  for (const QString& name : copied) {
    // Each name is recorded once, however often the copy runs; remove_unused_template_copies later
    // takes its candidates from this list.
    if (!folders.template_copies.contains(name)) folders.template_copies << name;
  }
}

void remove_unused_template_copies(EditorContext& editor) {
  EditorFolders& folders = editor.folders();
  if (folders.project_dir.isEmpty() || folders.template_copies.isEmpty()) return;
  // Just the recorded template copies are offered for removal, so a picture that came into the
  // folder another way is not a candidate.
  const QStringList removed = remove_unused_asset_files(
      editor.project(), QDir(folders.project_dir).filePath(QStringLiteral("assets")), folders.template_copies);
  // Names of files that were kept stay on the list, so a later call can remove them once they fall
  // out of use.
  for (const QString& name : removed) folders.template_copies.removeAll(name);
}

void EditorRecoveryController::run_autosave() {
  // The snapshot is taken from the project, so edits held in the scene must be written back first
  // or they would be missing from it.
  editor_.scene().sync_back_to_project();
  editor_.services().autosave_service.autosave(editor_.project());
  // Reached only when the write did not throw, so a failed autosave never shows a new time.
  editor_.set_save_status(tr("Autosaved %1").arg(QLocale().toString(QTime::currentTime(), QLocale::ShortFormat)));
}

// A tick that cannot write fails quietly: the line keeps its text and the next tick tries
// again. No tick runs under a modal dialog: a pack or print PDF in progress lets the timer
// fire while the document holds a size of the pack, which must not be snapshotted.
void EditorRecoveryController::autosave_tick() {
  if (shut_down_ || QApplication::activeModalWidget() != nullptr) return;
  try {
    run_autosave();
  } catch (const std::exception&) {
  }
}

QString autosave_time_text(const QString& updated_at, const QDateTime& now) {
  // Stored with microseconds; the toolkit reads milliseconds.
  QString text = updated_at;
  // Keeps three digits of the fraction and drops the rest: "10:15:30.123456" becomes
  // "10:15:30.123". A fraction of three digits or fewer is left alone.
  text.replace(QRegularExpression(QStringLiteral("(\\.\\d{3})\\d+")), QStringLiteral("\\1"));
  const QDateTime when = QDateTime::fromString(text, Qt::ISODateWithMs).toLocalTime();
  if (!when.isValid()) return updated_at;
  const QLocale locale;
  // Compares calendar days, not elapsed time: at 00:05 a snapshot from 23:55 is shown with its
  // date.
  if (when.date() == now.date()) return locale.toString(when.time(), QLocale::ShortFormat);
  return locale.toString(when, QLocale::ShortFormat);
}

// The autosaved document replaces the open one as one step, after the user agreed.
void EditorRecoveryController::restore_autosave() {
  const QString title = tr("Recovery");
  const std::optional<QByteArray> text = editor_.services().autosave_service.restore(editor_.project());
  // An empty snapshot is treated like a missing one, before any parsing.
  if (!text || text->isEmpty()) {
    user_interaction().inform(editor_.window(), title,
                              tr("No autosave found for '%1' yet.").arg(editor_.project().name));
    return;
  }
  // Parsed before the question, which needs its time; the open project is untouched until the user
  // agrees.
  ProjectModel restored = project_from_json_text(*text);
  const QString question = tr("Replace the current design with the autosaved version from %1?")
                               .arg(autosave_time_text(restored.updated_at));
  if (!user_interaction().ask(editor_.window(), title, question)) return;
  // Copied now because `restored` is moved from below, while the closing message still needs the
  // name.
  const QString name = restored.name;
  {
    // The inner block ends the edit scope before the message box opens.
    const EditScope scope(editor_, tr("Restore Autosave"), EditorRefresh::ReloadPage);
    editor_.project() = std::move(restored);
  }
  user_interaction().inform(editor_.window(), title,
                            tr("Latest autosave restored for '%1'.").arg(name));
}

}  // namespace maquetra
