/*
 * Shows a progress dialog for work above kThreshold units and lets the event loop run at each
 * progress report. The work reports through the control made here, and Cancel marks that same
 * control.
 */
#include "ui/editor/editor_pumped_progress.h"

#include <QCoreApplication>
#include <QPointer>

#include "ui/editor/editor_context.h"
#include "ui/widgets/progress_dialog.h"

namespace maquetra {

QString exporting_text(int done, int total) {
  // `done` counts finished units, so 0 of 5 reads "1 of 5"; the cap keeps the last report at "5 of
  // 5".
  return QStringLiteral("Exporting %1 of %2…").arg(std::min(done + 1, total)).arg(total);
}

PumpedProgress::PumpedProgress(EditorContext& editor, const QString& title, int total) : editor_(editor) {
  // With one or two units control_ stays null, which also tells the destructor to close nothing.
  if (total <= kThreshold) return;
  ProgressDialog* dialog = editor_.show_progress_dialog(title, exporting_text(0, total));
  control_ = std::make_unique<JobControl>();
  QObject::connect(dialog, &ProgressDialog::cancel_requested, dialog, [control = control_.get()] { control->cancel(); });
  // Another job may close the dialog while events are processed.
  control_->set_progress_handler([dialog = QPointer<ProgressDialog>(dialog)](int done, int steps, const QString&) {
    if (dialog) dialog->set_progress(done, steps, exporting_text(done, steps));
    QCoreApplication::processEvents();
  });
  QCoreApplication::processEvents();
}

PumpedProgress::~PumpedProgress() {
  if (control_) editor_.close_progress_dialog();
}

}  // namespace maquetra
