#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>
#include <QVariantMap>
#include <chrono>
#include <functional>
#include <memory>

#include "document/job_control.h"

namespace maquetra {

class JobQueue;
class JobRunner;
class JobTask;
struct ProgressMailbox;

// Blocking work for a worker thread. It reports progress and sees a cancel through
// `control` (control.step(done, total, text) between units of work, which throws
// CancelledError once the job is cancelled) and returns its result text, for example the
// output's file name. It gets copies of what it needs (a copy of the document, paths,
// shared services) and never touches a window, a scene shown on screen or an open document.
using BlockingWork = std::function<QString(JobControl& control)>;

// What to run: the job's record in the queue (type and inputs), its work and what to
// clean up when it is cancelled.
struct JobRequest {
  QString job_type;     // "export_pack", "print_pdf", "upscale_2x", "slideshow", ...
  QVariantMap payload;  // its inputs, for display and record only
  BlockingWork work;
  QString output_path;  // a file the work writes, removed when the job ends cancelled
  // The window the job works for: the job is cancelled when it is destroyed. Callers
  // connect the job's signals with the same object as context, so that a closed window
  // hears nothing.
  QObject* context = nullptr;
};

// One job as the GUI thread sees it, from its start until it ended. Its signals arrive on
// the GUI thread: progress as often as the work reports it (coalesced, the latest values
// win), then exactly one of finished, failed and cancelled, then ended. The object deletes
// itself after ended: keep it in a QPointer.
class RunningJob final : public QObject {
  Q_OBJECT

 public:
  ~RunningJob() override;

  const QString& id() const { return id_; }
  const QString& job_type() const { return job_type_; }
  // The window it works for, while that exists.
  QObject* context() const { return context_; }
  // Stops the job: one still waiting never runs, a running one stops at its next step, and
  // the result of one that already returned is thrown away (its output removed).
  void cancel();
  bool has_ended() const { return ended_; }
  // Whether it waits for a free worker thread.
  bool is_waiting() const;
  // The last progress delivered; total 0 before any.
  int done() const { return done_; }
  int total() const { return total_; }
  const QString& progress_text() const { return progress_text_; }

 signals:
  void started();  // it left the wait for a worker thread and runs
  void progress(int done, int total, const QString& text);
  void finished(const QString& result);
  void failed(const QString& message);  // the error's message, fit to show
  void cancelled();
  void ended();

 private:
  friend class JobRunner;
  friend class JobTask;
  enum class Outcome { Finished, Failed, Cancelled };

  RunningJob(JobRunner& runner, QString id, QString job_type, QString output_path,
             std::shared_ptr<JobControl> control, std::shared_ptr<ProgressMailbox> mailbox);
  void deliver_started();
  void deliver_progress();
  void settle(Outcome outcome, const QString& text);

  JobRunner& runner_;
  QString id_;
  QString job_type_;
  QString output_path_;
  std::shared_ptr<JobControl> control_;
  std::shared_ptr<ProgressMailbox> mailbox_;
  QPointer<QObject> context_;
  JobTask* task_ = nullptr;  // until it started (compared only, never used once it runs)
  bool cancel_requested_ = false;
  bool ended_ = false;
  int done_ = 0;
  int total_ = 0;
  QString progress_text_;
};

// The one runner of the application's long work: AI tools, exports, packs, print PDFs,
// imports, slideshows and clips. Jobs run on a bounded pool of worker threads (a job
// started while all are busy waits, "queued"); each is recorded in the queue. Call it
// from the GUI thread only.
class JobRunner final : public QObject {
  Q_OBJECT

 public:
  explicit JobRunner(JobQueue& queue, int max_threads = default_threads());
  // Cancels every job and waits for them all.
  ~JobRunner() override;

  // Worker threads for a machine: half its cores, at least 2 and at most 4 (jobs decode
  // pictures and encode files; the heavy runtimes they call spread over cores themselves).
  static int default_threads();

  JobQueue& queue() const { return queue_; }
  int max_threads() const { return pool_.maxThreadCount(); }

  // Records and starts a job; the object stays until its ended signal has been handled.
  RunningJob* start(JobRequest request);
  // The jobs that have not ended, in start order.
  QList<RunningJob*> jobs() const;
  RunningJob* find(const QString& job_id) const;
  // Cancels the job of that id (a record without a running job is marked in the queue);
  // false when no unended job has it.
  bool cancel(const QString& job_id);
  // Cancels every job started for `context` (a window that closes).
  void cancel_jobs_of(const QObject* context);
  // Drops the finished records of the queue (Clear Finished).
  void clear_finished();
  // Cancels every job and waits for the worker threads, `timeout` at most; true when every
  // job's work has ended. Quitting calls it before any service is destroyed.
  bool stop_all(std::chrono::milliseconds timeout);

 signals:
  // A job started, reported progress or ended, or the records were cleared.
  void changed();

 private:
  friend class RunningJob;
  void forget(RunningJob* job);

  JobQueue& queue_;
  QThreadPool pool_;
  QList<QPointer<RunningJob>> jobs_;
};

inline constexpr std::chrono::milliseconds QUIT_WAIT_FOR_JOBS{10000};

}  // namespace maquetra
