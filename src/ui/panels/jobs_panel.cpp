/*
 * Shows the runner's queue as text lines and turns button clicks into requests. Each refresh
 * rebuilds the whole list from the queue and finds the selected job again by the id stored in its
 * item. Changes reported by the runner go through schedule_refresh(), while the buttons and the
 * constructor call refresh() directly.
 */
#include "ui/panels/jobs_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "jobs/job_queue.h"
#include "jobs/job_runner.h"

namespace maquetra {

JobsPanel::JobsPanel(JobRunner& runner, QWidget* parent)
    : QWidget(parent), runner_(runner), list_(new QListWidget) {
  auto* cancel = new QPushButton(tr("Cancel Selected"));
  auto* clear = new QPushButton(tr("Clear Finished"));
  auto* reload = new QPushButton(tr("Refresh"));
  connect(cancel, &QPushButton::clicked, this, &JobsPanel::cancel_selected);
  connect(clear, &QPushButton::clicked, this, [this] {
    // Emitted before the refresh, so that a directly connected receiver has already cleared the
    // jobs when the queue is read again.
    emit clear_requested();
    refresh();
  });
  connect(reload, &QPushButton::clicked, this, &JobsPanel::refresh);
  connect(&runner_, &JobRunner::changed, this, &JobsPanel::schedule_refresh);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cancel);
  buttons->addWidget(clear);
  buttons->addWidget(reload);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Jobs")));
  layout->addWidget(list_);
  layout->addLayout(buttons);
  refresh();
}

// A burst of changes (a job's frames, several jobs ending at once) reads the queue once.
void JobsPanel::schedule_refresh() {
  if (refresh_scheduled_) return;
  refresh_scheduled_ = true;
  QTimer::singleShot(0, this, [this] {
    // The flag drops before the queue is read, so a change reported during the refresh schedules
    // another one. Passing this as the context cancels the call if the panel is destroyed first.
    refresh_scheduled_ = false;
    refresh();
  });
}

void JobsPanel::refresh() {
  const QListWidgetItem* current = list_->currentItem();
  // The id is copied out now because clear() deletes the items, the current one included.
  const QString current_id = current != nullptr ? current->data(Qt::UserRole).toString() : QString();
  list_->clear();
  const QList<Job> jobs = runner_.queue().jobs();
  for (auto job = jobs.crbegin(); job != jobs.crend(); ++job) {
    QString text =
        QStringLiteral("%1 | %2 | %3").arg(job_status_label(job->status).toUpper(), job->job_type, job->job_id.left(8));
    if (job->error) text += QStringLiteral(" | ") + *job->error;
    if (job->status == JobStatus::Running && job->progress_total > 0) {
      // The total was tested above, so there is no division by zero. The 100LL makes the product
      // 64 bits wide, and the division rounds down: 1 of 3 gives 33%.
      text += QStringLiteral(" | %1%").arg(100LL * job->progress_done / job->progress_total);
    }
    auto* item = new QListWidgetItem(text, list_);
    item->setData(Qt::UserRole, job->job_id);
    item->setToolTip(text);  // errors are often longer than the panel is wide
    if (!current_id.isEmpty() && job->job_id == current_id) list_->setCurrentItem(item);
  }
}

void JobsPanel::cancel_selected() {
  const QListWidgetItem* item = list_->currentItem();
  if (item == nullptr) return;
  const QString job_id = item->data(Qt::UserRole).toString();
  if (job_id.isEmpty()) {
    QMessageBox::information(this, tr("Cancel"), tr("That task is no longer in the list."));
    return;
  }
  emit cancel_requested(job_id);
}

}  // namespace maquetra
