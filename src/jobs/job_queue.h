#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace maquetra {

class JobControl;

enum class JobStatus { Queued, Running, Done, Failed, Canceled };

// "queued", "running", "done", "failed", "canceled" (spelled with one l).
QString job_status_text(JobStatus status);
// The status as the interface names it, in its language ("Cancelled" for "canceled").
QString job_status_label(JobStatus status);

// One background job: what it is, its inputs (for display and record only) and where it
// stands.
struct Job {
  QString job_id;
  QString job_type;  // "upscale_2x", "upscale_model", "text_to_image", ...
  QVariantMap payload;
  JobStatus status = JobStatus::Queued;
  std::optional<QString> error;
  std::optional<QString> result;  // the output's file name, once done
  int progress_done = 0;          // the last progress the running work reported
  int progress_total = 0;         // 0 while it has reported none

  QString status_text() const { return job_status_text(status); }
};

// The registry of jobs, in creation order, with the ids of cancelled jobs. The UI thread and
// the workers share it: every access takes the queue's one lock, and workers change a job
// only through the operations below, which leave a job that is no longer listed alone.
class JobQueue {
 public:
  Job create(const QString& job_type, const QVariantMap& payload = {});
  // Marks the id as cancelled (also an unknown one) and sets a queued or running job to
  // canceled; a done or failed job keeps its status. The control of a running job is
  // cancelled too, so that its work stops at the next unit.
  void cancel(const QString& job_id);
  bool is_cancelled(const QString& job_id) const;
  // Drops every done, failed and cancelled job, with its cancel mark; queued and running
  // jobs stay.
  void clear_finished();

  // Copies, taken under the lock.
  QList<Job> jobs() const;
  std::optional<Job> job(const QString& job_id) const;

  // Worker side, each one atomic. A job that is cancelled or no longer listed counts as
  // cancelled: the calls then return false (and set a listed job to canceled).
  // start_job registers the control that cancel() reaches while the job runs.
  bool start_job(const QString& job_id, std::shared_ptr<JobControl> control = nullptr);  // -> running
  void report_progress(const QString& job_id, int done, int total);
  bool finish_job(const QString& job_id, const QString& result = {});  // -> done, with the result
  bool fail_job(const QString& job_id, const QString& message);        // -> failed with the error
  // The worker saw its work cancelled: a listed job becomes canceled.
  void settle_cancelled(const QString& job_id);

 private:
  Job* find(const QString& job_id);
  bool settle_if_cancelled(const QString& job_id, Job* job);

  mutable std::mutex mutex_;
  std::vector<Job> jobs_;
  QSet<QString> cancelled_;
  QHash<QString, std::shared_ptr<JobControl>> controls_;  // of running jobs
};

}  // namespace maquetra
