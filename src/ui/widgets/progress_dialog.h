#pragma once

#include <QDialog>
#include <QPointer>
#include <chrono>
#include <functional>

class QLabel;
class QProgressBar;

namespace maquetra {

class RunningJob;

// An indicator for one background job: the message, a bar and a Cancel button. The bar is
// busy (animated, without a value) until the job reports its progress, then shows the
// fraction done. It has no close button and blocks no window: the window that opened it
// stays usable, and other jobs' dialogs stay reachable.
class ProgressDialog : public QDialog {
  Q_OBJECT

 public:
  ProgressDialog(const QString& title, const QString& message, QWidget* parent = nullptr);

  void set_message(const QString& text);
  QString message() const;
  // `done` of `total` units; a text, when given, replaces the message. A total of 0 or
  // less makes the bar busy again.
  void set_progress(int done, int total, const QString& text = {});
  int value() const;
  int maximum() const;

 signals:
  void cancel_requested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* message_label_;
  QProgressBar* bar_;
};

// What a job's dialog says for a report of `done` of `total` units with the work's text.
using ProgressText = std::function<QString(int done, int total, const QString& text)>;

// A dialog of the job's own over `parent`: it follows the job's progress, its Cancel
// cancels that job and nothing else, and it closes (and deletes itself) when the job ends.
// A job still waiting for a worker thread says so. With a `delay`, the dialog shows only
// when the job is still going by then (short work shows nothing). Without `text`, the
// work's own text replaces the message when it gives one.
QPointer<ProgressDialog> show_job_progress(RunningJob& job, QWidget* parent, const QString& title,
                                           const QString& message, ProgressText text = {},
                                           std::chrono::milliseconds delay = std::chrono::milliseconds(0));

// "Exporting {n} of {total}…" for a step that has `done` units behind it.
QString exporting_text(int done, int total);

}  // namespace maquetra
