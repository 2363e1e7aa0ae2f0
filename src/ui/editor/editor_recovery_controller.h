#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include "services/project_service.h"
#include "ui/editor/editor_controller.h"

class QTimer;

namespace maquetra {

// Missing-asset recovery and autosave: the recovery status line, the asset report, the
// autosave timer and its line, and restoring the latest autosave.
class EditorRecoveryController final : public EditorController {
  Q_DECLARE_TR_FUNCTIONS(EditorRecoveryController)

 public:
  explicit EditorRecoveryController(EditorContext& editor);
  void register_commands(EditorCommandTable& commands) override;
  void shut_down() override;

  AssetAuditReport recovery_state() const;
  void show_asset_recovery_report();
  // Writes a recovery snapshot; throws when it cannot be written.
  void run_autosave();
  // Asks "Replace the current design with the autosaved version from {time}?"; a Yes puts
  // the snapshot in place of the open document as one undoable step.
  void restore_autosave();

 private:
  void autosave_tick();

  QTimer* timer_ = nullptr;
  bool shut_down_ = false;
};

// When an autosave was written (its `updated_at`), in local time: the time alone on the
// day of `now`, else the date and the time; the stored text when it cannot be read.
QString autosave_time_text(const QString& updated_at, const QDateTime& now = QDateTime::currentDateTime());

// Copies the project's files that exist only in the template asset folder into the
// project's assets; never overwrites. The files copied are remembered as template copies.
void copy_missing_template_assets(EditorContext& editor);
// Removes the template copies that no page and no asset record of the project uses any more
// from the project's assets (a save runs it, once the project file is written).
void remove_unused_template_copies(EditorContext& editor);

}  // namespace maquetra
