#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

#include "document/job_control.h"

class QThread;

namespace maquetra {

class JobQueue;
class TextToImageService;

// The image-to-video clip service as its worker sees it (Creator Studio implements it).
class ClipGenerator {
 public:
  virtual ~ClipGenerator() = default;
  // Blocking for minutes; returns the output path.
  virtual QString generate_clip(const QString& image_path, const QString& output_path, double seconds,
                                int fps) = 0;
};

// Blocking work for a worker thread. It reports progress and sees a cancel through
// `control` (control.step(done, total, text) between units of work, which throws
// CancelledError once cancelled) and returns its result text, for example the output's file
// name.
using BlockingWork = std::function<QString(JobControl& control)>;

// What the UI hears of a run, each called on the thread of the run's context as a queued
// call. Exactly one of finished, failed and cancelled follows a run; progress comes before,
// as often as the work reports it. Any of them may be empty.
struct WorkerCallbacks {
  std::function<void(const QString& result)> on_finished;
  std::function<void(const QString& message)> on_failed;  // the error's message, fit to show
  std::function<void()> on_cancelled;                     // the work stopped at a cancel
  std::function<void(int done, int total, const QString& text)> on_progress;
};

// One piece of blocking work on a thread of its own. `run_ended` follows every run whatever
// its outcome: it ends the thread and deletes the worker.
class BackgroundWorker : public QObject {
  Q_OBJECT

 public:
  // `observer`, when given, hears every progress report on the worker's thread first.
  BackgroundWorker(BlockingWork work, std::shared_ptr<JobControl> control,
                   JobControl::ProgressHandler observer = {});
  const std::shared_ptr<JobControl>& control() const { return control_; }
  void run();

 signals:
  void finished(const QString& result);
  void failed(const QString& message);
  void cancelled();
  void progress(int done, int total, const QString& text);
  void run_ended();

 private:
  BlockingWork work_;
  std::shared_ptr<JobControl> control_;
};

// A started run. `control` stays valid for as long as the caller keeps it, also after the
// run ended (cancelling a finished run does nothing); the thread and worker delete
// themselves when the run ends and must not be used after a callback has run.
struct StartedWorker {
  QThread* thread = nullptr;
  BackgroundWorker* worker = nullptr;
  std::shared_ptr<JobControl> control;
};

// Runs `work` on a new thread. The callbacks run on the thread of `context` (the application
// object when none is given: the UI thread) and are dropped if `context` is destroyed
// first. Call it from the UI thread. When the application quits, running work is cancelled
// and waited for (see stop_background_workers).
StartedWorker run_in_background(BlockingWork work, WorkerCallbacks callbacks, QObject* context = nullptr);

// Runs `work` as the job `job_id` of `queue`: a job cancelled before it starts never runs; a
// running one is cancelled through the queue (JobQueue::cancel reaches its control), its
// progress is recorded in the job, and its result becomes the job's result. A job that ends
// cancelled, also when the work had already returned, leaves no file at `output_path` (when
// given) and reports only on_cancelled, also one no longer listed in the queue (whose record
// is then left alone).
StartedWorker run_job(JobQueue& queue, const QString& job_id, BlockingWork work, const QString& output_path,
                      WorkerCallbacks callbacks, QObject* context = nullptr);

using WorkerCallback = std::function<void(const QString&)>;

// The AI jobs, each a run_job with the service call; `on_finished` receives `asset_name`.
StartedWorker start_text_to_image(JobQueue& queue, const QString& job_id, TextToImageService& service,
                                  const QString& prompt, const QString& destination, const QString& asset_name,
                                  int width, int height, WorkerCallback on_finished, WorkerCallback on_failed,
                                  QObject* context = nullptr);
// Creator Studio's clip run; it has no job record.
StartedWorker start_creator_studio_image_to_video(ClipGenerator& service, const QString& image_path,
                                                  const QString& output_path, const QString& output_name,
                                                  double seconds, int fps, WorkerCallback on_finished,
                                                  WorkerCallback on_failed, QObject* context = nullptr);

// Cancels every run still going and waits for them, `timeout` at most in all; returns
// whether they all ended. Connected to the application's aboutToQuit, so that no service is
// destroyed under a worker that stops within the timeout.
bool stop_background_workers(std::chrono::milliseconds timeout);
inline constexpr std::chrono::milliseconds QUIT_WAIT_FOR_WORKERS{3000};

}  // namespace maquetra
