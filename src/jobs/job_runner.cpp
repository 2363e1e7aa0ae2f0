#include "jobs/job_runner.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QRunnable>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <climits>
#include <exception>
#include <mutex>
#include <new>

#include "jobs/job_queue.h"

namespace maquetra {

namespace {

// The message of the exception being handled, fit to show.
QString current_error_message() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    return QCoreApplication::translate("JobRunner", "Not enough memory to finish this job.");
  } catch (const std::exception& error) {
    return QString::fromUtf8(error.what());
  } catch (...) {
    return QCoreApplication::translate("JobRunner", "The job failed with an unexpected error.");
  }
}

void remove_output(const QString& path) {
  if (!path.isEmpty()) QFile::remove(path);
}

}  // namespace

// The latest progress a worker reported, waiting for the GUI thread. A worker posts one
// delivery at a time: reports made meanwhile only replace the values, so that a fast job
// (a frame every few milliseconds) cannot flood the GUI thread's events.
struct ProgressMailbox {
  std::mutex mutex;
  int done = 0;
  int total = 0;
  QString text;
  bool posted = false;
  std::atomic<bool> started{false};
};

// The work of one job on a worker thread. Its last act is to post the outcome to its
// RunningJob, which exists until that delivery has been handled.
class JobTask final : public QRunnable {
 public:
  JobTask(JobQueue& queue, QString id, BlockingWork work, QString output_path,
          std::shared_ptr<JobControl> control, std::shared_ptr<ProgressMailbox> mailbox, RunningJob* job)
      : queue_(queue),
        id_(std::move(id)),
        work_(std::move(work)),
        output_path_(std::move(output_path)),
        control_(std::move(control)),
        mailbox_(std::move(mailbox)),
        job_(job) {}

  void run() override {
    mailbox_->started = true;
    auto [outcome, text] = outcome_of_work();
    control_->set_progress_handler({});
    // Whatever the work held (a document copy, pictures, a service's share) goes on this
    // thread, before the GUI thread hears of the end.
    work_ = nullptr;
    RunningJob* job = job_;
    QMetaObject::invokeMethod(
        job, [job, outcome = outcome, text = text] { job->settle(outcome, text); }, Qt::QueuedConnection);
  }

 private:
  std::pair<RunningJob::Outcome, QString> outcome_of_work() {
    using Outcome = RunningJob::Outcome;
    if (!queue_.start_job(id_, control_)) return {Outcome::Cancelled, {}};  // it never ran
    RunningJob* job = job_;
    QMetaObject::invokeMethod(
        job, [job] { job->deliver_started(); }, Qt::QueuedConnection);
    control_->set_progress_handler(
        [this](int done, int total, const QString& text) { post_progress(done, total, text); });
    const auto dropped = [this] {
      queue_.settle_cancelled(id_);
      remove_output(output_path_);
      return std::pair{Outcome::Cancelled, QString()};
    };
    try {
      const QString result = work_(*control_);
      if (!queue_.finish_job(id_, result)) return dropped();
      return {Outcome::Finished, result};
    } catch (const CancelledError&) {
      return dropped();
    } catch (...) {
      // Work interrupted by a cancel may fail in its own words (a runtime told to stop).
      const QString message = current_error_message();
      if (control_->is_cancelled() || !queue_.fail_job(id_, message)) return dropped();
      return {Outcome::Failed, message};
    }
  }

  void post_progress(int done, int total, const QString& text) {
    queue_.report_progress(id_, done, total);
    std::lock_guard lock(mailbox_->mutex);
    mailbox_->done = done;
    mailbox_->total = total;
    mailbox_->text = text;
    if (mailbox_->posted) return;
    mailbox_->posted = true;
    RunningJob* job = job_;
    QMetaObject::invokeMethod(
        job, [job] { job->deliver_progress(); }, Qt::QueuedConnection);
  }

  JobQueue& queue_;
  QString id_;
  BlockingWork work_;
  QString output_path_;
  std::shared_ptr<JobControl> control_;
  std::shared_ptr<ProgressMailbox> mailbox_;
  RunningJob* job_;
};

RunningJob::RunningJob(JobRunner& runner, QString id, QString job_type, QString output_path,
                       std::shared_ptr<JobControl> control, std::shared_ptr<ProgressMailbox> mailbox)
    : QObject(&runner),
      runner_(runner),
      id_(std::move(id)),
      job_type_(std::move(job_type)),
      output_path_(std::move(output_path)),
      control_(std::move(control)),
      mailbox_(std::move(mailbox)) {}

RunningJob::~RunningJob() = default;

bool RunningJob::is_waiting() const { return !ended_ && !mailbox_->started; }

void RunningJob::cancel() {
  if (ended_) return;
  cancel_requested_ = true;
  control_->cancel();
  runner_.queue().cancel(id_);
  // Only the GUI thread makes tasks, so a task that started meanwhile (and even ended)
  // cannot have been replaced at its address: the comparison inside tryTake stays sound.
  if (task_ != nullptr && !mailbox_->started && runner_.pool_.tryTake(task_)) {
    delete task_;
    task_ = nullptr;
    settle(Outcome::Cancelled, {});
    return;
  }
  emit runner_.changed();
}

void RunningJob::deliver_started() {
  if (ended_) return;
  emit started();
  emit runner_.changed();
}

void RunningJob::deliver_progress() {
  {
    std::lock_guard lock(mailbox_->mutex);
    mailbox_->posted = false;
    done_ = mailbox_->done;
    total_ = mailbox_->total;
    progress_text_ = mailbox_->text;
  }
  if (ended_) return;
  emit progress(done_, total_, progress_text_);
  emit runner_.changed();
}

void RunningJob::settle(Outcome outcome, const QString& text) {
  if (ended_) return;
  task_ = nullptr;
  // A cancel that came after the work returned still throws the result away.
  if (outcome == Outcome::Finished && (cancel_requested_ || runner_.queue().is_cancelled(id_))) {
    remove_output(output_path_);
    runner_.queue().settle_cancelled(id_);
    outcome = Outcome::Cancelled;
  }
  ended_ = true;
  switch (outcome) {
    case Outcome::Finished:
      emit finished(text);
      break;
    case Outcome::Failed:
      emit failed(text);
      break;
    case Outcome::Cancelled:
      emit cancelled();
      break;
  }
  emit ended();
  runner_.forget(this);
  emit runner_.changed();
  deleteLater();
}

JobRunner::JobRunner(JobQueue& queue, int max_threads) : queue_(queue) {
  pool_.setMaxThreadCount(std::max(1, max_threads));
}

JobRunner::~JobRunner() { stop_all(std::chrono::milliseconds::max()); }

int JobRunner::default_threads() { return std::clamp(QThread::idealThreadCount() / 2, 2, 4); }

RunningJob* JobRunner::start(JobRequest request) {
  const QString id = queue_.create(request.job_type, request.payload).job_id;
  auto control = std::make_shared<JobControl>();
  auto mailbox = std::make_shared<ProgressMailbox>();
  auto* job = new RunningJob(*this, id, request.job_type, request.output_path, control, mailbox);
  if (request.context != nullptr) {
    job->context_ = request.context;
    connect(request.context, &QObject::destroyed, job, &RunningJob::cancel);
  }
  auto* task = new JobTask(queue_, id, std::move(request.work), request.output_path, std::move(control),
                           std::move(mailbox), job);
  task->setAutoDelete(true);
  job->task_ = task;
  jobs_.append(job);
  pool_.start(task);
  emit changed();
  return job;
}

QList<RunningJob*> JobRunner::jobs() const {
  QList<RunningJob*> running;
  for (const QPointer<RunningJob>& job : jobs_) {
    if (job && !job->has_ended()) running.append(job.data());
  }
  return running;
}

RunningJob* JobRunner::find(const QString& job_id) const {
  for (RunningJob* job : jobs()) {
    if (job->id() == job_id) return job;
  }
  return nullptr;
}

bool JobRunner::cancel(const QString& job_id) {
  RunningJob* job = find(job_id);
  if (job == nullptr) {
    queue_.cancel(job_id);
    emit changed();
    return false;
  }
  job->cancel();
  return true;
}

void JobRunner::cancel_jobs_of(const QObject* context) {
  for (RunningJob* job : jobs()) {
    if (job->context() == context) job->cancel();
  }
}

void JobRunner::clear_finished() {
  queue_.clear_finished();
  emit changed();
}

void JobRunner::forget(RunningJob* job) {
  jobs_.removeIf([job](const QPointer<RunningJob>& kept) { return kept.isNull() || kept.data() == job; });
}

bool JobRunner::stop_all(std::chrono::milliseconds timeout) {
  for (RunningJob* job : jobs()) job->cancel();
  const QDeadlineTimer deadline = timeout == std::chrono::milliseconds::max()
                                      ? QDeadlineTimer(QDeadlineTimer::Forever)
                                      : QDeadlineTimer(timeout);
  return pool_.waitForDone(static_cast<int>(std::min<qint64>(deadline.remainingTime(), INT_MAX)));
}

}  // namespace maquetra
