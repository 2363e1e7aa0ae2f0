/*
 * Keeps a mutex-guarded list of jobs and a separate set of cancelled ids. A job is created as
 * queued, then start_job, finish_job or fail_job move it on, each looking the job up and changing
 * it under one lock. Cancellation is a mark that those calls check before they write, so a late
 * worker cannot turn a cancelled job into a done or failed one.
 */
#include "ai/job_queue.h"

#include <algorithm>

#include "document/ids.h"

namespace maquetra {

namespace {

bool is_finished(const QString& status) {
  return status == QLatin1String(JOB_DONE) || status == QLatin1String(JOB_FAILED) ||
         status == QLatin1String(JOB_CANCELED);
}

}  // namespace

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
  cancelled_.insert(job_id);
  Job* job = find(job_id);
  if (job != nullptr &&
      (job->status == QLatin1String(JOB_QUEUED) || job->status == QLatin1String(JOB_RUNNING))) {
    job->status = QString::fromLatin1(JOB_CANCELED);
  }
}

bool JobQueue::is_cancelled(const QString& job_id) const {
  std::lock_guard lock(mutex_);
  return cancelled_.contains(job_id);
}

void JobQueue::clear_finished() {
  std::lock_guard lock(mutex_);
  // A partition, unlike remove_if, leaves the dropped jobs intact at the end, so their ids can
  // still be read for the marks below. The stable form keeps creation order.
  const auto first_removed = std::stable_partition(jobs_.begin(), jobs_.end(),
                                                   [](const Job& job) { return !is_finished(job.status); });
  for (auto it = first_removed; it != jobs_.end(); ++it) cancelled_.remove(it->job_id);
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

// The caller must hold mutex_, which is not recursive, and use the pointer only while holding it:
// create or clear_finished may move the jobs in memory.
Job* JobQueue::find(const QString& job_id) {
  for (Job& job : jobs_) {
    if (job.job_id == job_id) return &job;
  }
  return nullptr;
}

// Needs mutex_ held. A null job returns true, so the callers leave before dereferencing it.
bool JobQueue::settle_if_cancelled(const QString& job_id, Job* job) {
  if (job == nullptr) return true;
  if (!cancelled_.contains(job_id)) return false;
  job->status = QString::fromLatin1(JOB_CANCELED);
  return true;
}

bool JobQueue::start_job(const QString& job_id) {
  std::lock_guard lock(mutex_);
  Job* job = find(job_id);
  // Cancelled before it started: no status change at all, it never ran.
  if (job == nullptr || cancelled_.contains(job_id)) return false;
  job->status = QString::fromLatin1(JOB_RUNNING);
  return true;
}

bool JobQueue::finish_job(const QString& job_id) {
  std::lock_guard lock(mutex_);
  Job* job = find(job_id);
  if (settle_if_cancelled(job_id, job)) return false;
  job->status = QString::fromLatin1(JOB_DONE);
  return true;
}

bool JobQueue::fail_job(const QString& job_id, const QString& message) {
  std::lock_guard lock(mutex_);
  Job* job = find(job_id);
  if (settle_if_cancelled(job_id, job)) return false;
  job->status = QString::fromLatin1(JOB_FAILED);
  job->error = message;
  return true;
}

}  // namespace maquetra
