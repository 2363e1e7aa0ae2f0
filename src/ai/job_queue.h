#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <mutex>
#include <optional>
#include <vector>

namespace maquetra {

inline constexpr char JOB_QUEUED[] = "queued";
inline constexpr char JOB_RUNNING[] = "running";
inline constexpr char JOB_DONE[] = "done";
inline constexpr char JOB_FAILED[] = "failed";
inline constexpr char JOB_CANCELED[] = "canceled";

// One background job: what it is, its inputs (for display and record only) and where it
// stands.
struct Job {
  QString job_id;
  QString job_type;  // "upscale_2x", "upscale_model", "text_to_image", ...
  QVariantMap payload;
  QString status = QString::fromLatin1(JOB_QUEUED);
  std::optional<QString> error;
  QVariant result;  // a slot for a result; nothing fills it
};

// The registry of jobs, in creation order, with the ids of cancelled jobs. The UI thread and
// the workers share it: every access takes the queue's one lock, and workers change a job
// only through the operations below, which leave a job that is no longer listed alone.
class JobQueue {
 public:
  Job create(const QString& job_type, const QVariantMap& payload = {});
  // Marks the id as cancelled (also an unknown one) and sets a queued or running job to
  // "canceled"; a done or failed job keeps its status.
  void cancel(const QString& job_id);
  bool is_cancelled(const QString& job_id) const;
  // Drops every done, failed and cancelled job, with its cancel mark; queued and running
  // jobs stay.
  void clear_finished();

  // Copies, taken under the lock.
  QList<Job> jobs() const;
  std::optional<Job> job(const QString& job_id) const;

  // Worker side, each one atomic. A job that is cancelled or no longer listed counts as
  // cancelled: the calls then return false (and set a listed job to "canceled").
  bool start_job(const QString& job_id);                         // -> "running"
  bool finish_job(const QString& job_id);                        // -> "done"
  bool fail_job(const QString& job_id, const QString& message);  // -> "failed" with the error

 private:
  Job* find(const QString& job_id);
  bool settle_if_cancelled(const QString& job_id, Job* job);

  mutable std::mutex mutex_;
  std::vector<Job> jobs_;
  QSet<QString> cancelled_;
};

}  // namespace maquetra
