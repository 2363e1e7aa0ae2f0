#include "ui/panels/jobs_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "ai/job_queue.h"

namespace maquetra {

JobsPanel::JobsPanel(const JobQueue& queue, QWidget* parent)
    : QWidget(parent), queue_(queue), list_(new QListWidget) {
  auto* cancel = new QPushButton(QStringLiteral("Cancel Selected"));
  auto* clear = new QPushButton(QStringLiteral("Clear Finished"));
  auto* reload = new QPushButton(QStringLiteral("Refresh"));
  connect(cancel, &QPushButton::clicked, this, &JobsPanel::cancel_selected);
  connect(clear, &QPushButton::clicked, this, [this] {
    emit clear_requested();
    refresh();
  });
  connect(reload, &QPushButton::clicked, this, &JobsPanel::refresh);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cancel);
  buttons->addWidget(clear);
  buttons->addWidget(reload);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("AI Jobs")));
  layout->addWidget(list_);
  layout->addLayout(buttons);
  refresh();
}

void JobsPanel::refresh() {
  list_->clear();
  const QList<Job> jobs = queue_.jobs();
  for (auto job = jobs.crbegin(); job != jobs.crend(); ++job) {
    QString text =
        QStringLiteral("%1 | %2 | %3").arg(job->status.toUpper(), job->job_type, job->job_id.left(8));
    if (job->error) text += QStringLiteral(" | ") + *job->error;
    auto* item = new QListWidgetItem(text, list_);
    item->setData(Qt::UserRole, job->job_id);
    item->setToolTip(text);  // errors are often longer than the panel is wide
  }
}

void JobsPanel::cancel_selected() {
  const QListWidgetItem* item = list_->currentItem();
  if (item == nullptr) return;
  const QString job_id = item->data(Qt::UserRole).toString();
  if (job_id.isEmpty()) {
    QMessageBox::information(this, QStringLiteral("Cancel"), QStringLiteral("Job not found."));
    return;
  }
  emit cancel_requested(job_id);
}

}  // namespace maquetra
