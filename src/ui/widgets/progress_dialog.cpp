/*
 * Shows how far a running job has come and passes a press of Cancel on to it. show_job_progress
 * joins the two by signals: the job's start, progress and end drive the message, the bar and the
 * closing, while cancel_requested goes back to the job. Cancel does not close the dialog; it stays
 * until the job reports its end. Closing then deletes it, so the returned QPointer turns null by
 * itself.
 */
#include "ui/widgets/progress_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "jobs/job_runner.h"

namespace maquetra {

ProgressDialog::ProgressDialog(const QString& title, const QString& message, QWidget* parent)
    : QDialog(parent), message_label_(new QLabel(message)), bar_(new QProgressBar) {
  setWindowTitle(title);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(false);
  setFixedSize(380, 150);

  message_label_->setWordWrap(true);
  bar_->setRange(0, 0);
  auto* cancel = new QPushButton(tr("Cancel"));
  connect(cancel, &QPushButton::clicked, this, &ProgressDialog::cancel_requested);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(message_label_);
  layout->addWidget(bar_);
  layout->addWidget(cancel);
}

void ProgressDialog::set_message(const QString& text) { message_label_->setText(text); }

QString ProgressDialog::message() const { return message_label_->text(); }

void ProgressDialog::set_progress(int done, int total, const QString& text) {
  if (total > 0) {
    bar_->setRange(0, total);
    // QProgressBar ignores a value outside its range, so the count is clamped: 12 of 10 shows as
    // 10.
    bar_->setValue(std::clamp(done, 0, total));
  } else {
    bar_->setRange(0, 0);
  }
  if (!text.isEmpty()) set_message(text);
}

int ProgressDialog::value() const { return bar_->value(); }

int ProgressDialog::maximum() const { return bar_->maximum(); }

void ProgressDialog::keyPressEvent(QKeyEvent* event) {
  // Escape would close the dialog while its job still runs; only Cancel speaks for the user.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ProgressDialog::closeEvent(QCloseEvent* event) {
  // Closing through the window system is refused like the missing close button; close()
  // from the program works.
  if (event->spontaneous()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

QPointer<ProgressDialog> show_job_progress(RunningJob& job, QWidget* parent, const QString& title,
                                           const QString& message, ProgressText text,
                                           std::chrono::milliseconds delay) {
  const QString waiting = ProgressDialog::tr("Waiting for another task to finish…");
  // A waiting job gets its real message later, through the started signal below.
  auto* dialog = new ProgressDialog(title, job.is_waiting() ? waiting : message, parent);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(dialog, &ProgressDialog::cancel_requested, &job, &RunningJob::cancel);
  // The dialog is the context of these lambdas, so the connections go when it is deleted and none
  // of them runs on a dead pointer.
  QObject::connect(&job, &RunningJob::started, dialog, [dialog, message] { dialog->set_message(message); });
  QObject::connect(&job, &RunningJob::progress, dialog,
                   [dialog, text = std::move(text)](int done, int total, const QString& work_text) {
                     // An empty result leaves the message as it was, while the bar still moves.
                     dialog->set_progress(done, total, text ? text(done, total, work_text) : work_text);
                   });
  QObject::connect(&job, &RunningJob::ended, dialog, &QWidget::close);
  const auto show = [dialog] {
    dialog->show();
    dialog->raise();
  };
  if (delay.count() > 0) {
    // If the job ends before the delay is up, the dialog is closed and deleted while still hidden,
    // and the timer, bound to it as context, shows nothing.
    QTimer::singleShot(delay, dialog, show);
  } else {
    show();
  }
  return dialog;
}

// Counts the unit in hand: with 2 of 5 done it says 3 of 5. Once all 5 are done the minimum holds
// it at 5 of 5.
QString exporting_text(int done, int total) {
  return ProgressDialog::tr("Exporting %1 of %2…").arg(std::min(done + 1, total)).arg(total);
}

}  // namespace maquetra
