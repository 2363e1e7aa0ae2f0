/*
 * Keeps the list of background jobs and moves each one through its states under one mutex. A
 * record starts queued in create(), becomes running in start_job(), and ends through finish_job(),
 * fail_job(), cancel() or settle_cancelled(). A cancel is kept as an id in a set apart from the
 * job's status, so a worker reporting later gets false and its outcome is not recorded. find() and
 * settle_if_cancelled() take no lock themselves: the caller must hold it, and std::mutex cannot be
 * locked twice by one thread.
 */
#include "jobs/job_queue.h"

#include <QCoreApplication>

#include <algorithm>

#include "document/ids.h"
#include "document/job_control.h"

namespace maquetra {

namespace {

bool is_finished(JobStatus status) {
  return status == JobStatus::Done || status == JobStatus::Failed || status == JobStatus::Canceled;
}

}  // namespace

QString job_status_text(JobStatus status) {
  switch (status) {
    case JobStatus::Queued:
      return QStringLiteral("queued");
    case JobStatus::Running:
      return QStringLiteral("running");
    case JobStatus::Done:
      return QStringLiteral("done");
    case JobStatus::Failed:
      return QStringLiteral("failed");
    case JobStatus::Canceled:
      return QStringLiteral("canceled");
  }
  // Reached only by a value outside the enum, which gives a null string.
  return {};
}

QString job_status_label(JobStatus status) {
  switch (status) {
    case JobStatus::Queued:
      return QCoreApplication::translate("JobQueue", "Queued");
    case JobStatus::Running:
      return QCoreApplication::translate("JobQueue", "Running");
    case JobStatus::Done:
      return QCoreApplication::translate("JobQueue", "Done");
    case JobStatus::Failed:
      return QCoreApplication::translate("JobQueue", "Failed");
    case JobStatus::Canceled:
      return QCoreApplication::translate("JobQueue", "Cancelled");
  }
  return {};
}

Job JobQueue::create(const QString& job_type, const QVariantMap& payload) {
  Job job;
  job.job_id = new_uuid();
  job.job_type = job_type;
  job.payload = payload;
  std::lock_guard lock(mutex_);
  jobs_.push_back(job);
  return job;
}

void JobQueue::cancel(const QString& job_id) {
  std::lock_guard lock(mutex_);
  // finish_job() and fail_job() look at this mark, not at the status, so it must be set even when
  // the status below stays as it is.
  cancelled_.insert(job_id);
  Job* job = find(job_id);
  if (job != nullptr && !is_finished(job->status)) job->status = JobStatus::Canceled;
  // value() gives a null pointer when no control is registered, as for a job still queued.
  if (const auto control = controls_.value(job_id)) control->cancel();
}

bool JobQueue::is_cancelled(const QString& job_id) const {
  std::lock_guard lock(mutex_);
  return cancelled_.contains(job_id);
}

void JobQueue::clear_finished() {
  std::lock_guard lock(mutex_);
  // Moves finished jobs to the back and keeps creation order: done A, queued B, failed C, running
  // D becomes B, D, A, C. std::remove_if would not do, as the loop below still reads the ids of
  // the removed records.
  const auto first_removed = std::stable_partition(jobs_.begin(), jobs_.end(),
                                                   [](const Job& job) { return !is_finished(job.status); });
  for (auto it = first_removed; it != jobs_.end(); ++it) {
    cancelled_.remove(it->job_id);
    controls_.remove(it->job_id);
  }
  jobs_.erase(first_removed, jobs_.end());
}

QList<Job> JobQueue::jobs() const {
  std::lock_guard lock(mutex_);
  return QList<Job>(jobs_.begin(), jobs_.end());
}

std::optional<Job> JobQueue::job(const QString& job_id) const {
  std::lock_guard lock(mutex_);
  for (const Job& job : jobs_) {
    if (job.job_id == job_id) return job;
  }
  return std::nullopt;
}

// The pointer leads into the vector, so it is valid only while the lock is held: a later create()
// or clear_finished() may move the records.
Job* JobQueue::find(const QString& job_id) {
  for (Job& job : jobs_) {
    if (job.job_id == job_id) return &job;
  }
  return nullptr;
}

bool JobQueue::settle_if_cancelled(const QString& job_id, Job* job) {
  // The work is over whichever way this returns, so its control goes first.
  controls_.remove(job_id);
  if (job == nullptr) return true;
  if (!cancelled_.contains(job_id)) return false;
  job->status = JobStatus::Canceled;
  return true;
}

bool JobQueue::start_job(const QString& job_id, std::shared_ptr<JobControl> control) {
  std::lock_guard lock(mutex_);
  Job* job = find(job_id);
  // Cancelled before it started: no status change at all, it never ran.
  if (job == nullptr || cancelled_.contains(job_id)) return false;
  job->status = JobStatus::Running;
  // Registered under the same lock as the cancel check: a cancel() comes either before, and the
  // start is refused, or after, and finds the control.
  if (control) controls_.insert(job_id, std::move(control));
  return true;
}

void JobQueue::report_progress(const QString& job_id, int done, int total) {
  std::lock_guard lock(mutex_);
  Job* job = find(job_id);
  if (job == nullptr || job->status != JobStatus::Running) return;
  job->progress_done = done;
  job->progress_total = total;
}

bool JobQueue::finish_job(const QString& job_id, const QString& result) {
  std::lock_guard lock(mutex_);
  Job* job = find(job_id);
  if (settle_if_cancelled(job_id, job)) return false;
  job->status = JobStatus::Done;
  job->result = result;
  return true;
}

bool JobQueue::fail_job(const QString& job_id, const QString& message) {
  std::lock_guard lock(mutex_);
  Job* job = find(job_id);
  if (settle_if_cancelled(job_id, job)) return false;
  job->status = JobStatus::Failed;
  job->error = message;
  return true;
}

void JobQueue::settle_cancelled(const QString& job_id) {
  std::lock_guard lock(mutex_);
  controls_.remove(job_id);
  if (Job* job = find(job_id)) {
    cancelled_.insert(job_id);
    // Replaces even Done, which RunningJob::settle() needs when a cancel arrives after the result
    // was recorded.
    job->status = JobStatus::Canceled;
  }
}

}  // namespace maquetra
