/*
 * Runs blocking work on a thread of its own and brings the outcome back to the thread that asked
 * for it. A run passes from the start functions to a worker, whose signals reach the callbacks;
 * queue jobs wrap the work so that the job's record is settled before the worker reports.
 * Cancelling goes through a control shared by the caller, the worker and the quit handler. Threads
 * are remembered before they start, so the wait at quit can find them.
 */
#include "ai/workers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QPointer>
#include <QThread>
#include <exception>
#include <new>
#include <vector>

#include "ai/job_queue.h"
#include "ai/text_to_image_service.h"
#include "ai/upscale_service.h"

namespace maquetra {

namespace {

// The message of the exception being handled, fit to show.
QString current_error_message() {
  try {
    // Rethrows the exception in flight to sort it by type, so this may only be called from inside
    // a catch block; with no exception in flight the program would terminate.
    throw;
  } catch (const std::bad_alloc&) {
    return QStringLiteral("Not enough memory to finish this job.");
  } catch (const std::exception& error) {
    return QString::fromUtf8(error.what());
  } catch (...) {
    return QStringLiteral("The job failed with an unexpected error.");
  }
}

// The runs started from the UI thread and not yet seen to end, for the wait at quit. Only
// the UI thread touches it.
struct RunningWorker {
  // Turns null once the thread object has deleted itself, so an entry that outlives its run never
  // dangles.
  QPointer<QThread> thread;
  std::weak_ptr<JobControl> control;
};

std::vector<RunningWorker>& running_workers() {
  static std::vector<RunningWorker> workers;
  return workers;
}

void remember_running(QThread* thread, const std::shared_ptr<JobControl>& control) {
  std::vector<RunningWorker>& workers = running_workers();
  // Entries of ended runs are dropped at each start, which keeps the list from growing over a long
  // session.
  std::erase_if(workers, [](const RunningWorker& w) { return w.thread.isNull() || w.thread->isFinished(); });
  workers.push_back({thread, control});
  static QPointer<QCoreApplication> watched;
  QCoreApplication* app = QCoreApplication::instance();
  // The quit handler is connected once for an application object, however many runs start. If that
  // object is destroyed, `watched` turns null and the next application gets its own connection.
  if (app != nullptr && watched != app) {
    watched = app;
    QObject::connect(app, &QCoreApplication::aboutToQuit, app,
                     [] { stop_background_workers(QUIT_WAIT_FOR_WORKERS); });
  }
}

template <typename Signal, typename Callback>
void connect_if_set(BackgroundWorker* worker, Signal signal, QObject* receiver, Callback callback) {
  // An empty callback must not be connected: calling an empty std::function throws
  // std::bad_function_call.
  if (callback) QObject::connect(worker, signal, receiver, std::move(callback));
}

}  // namespace

BackgroundWorker::BackgroundWorker(BlockingWork work, std::shared_ptr<JobControl> control,
                                   JobControl::ProgressHandler observer)
    : work_(std::move(work)), control_(std::move(control)) {
  // Reports arrive on the thread doing the work. The observer is called there directly, before the
  // signal is queued for the receiver, so a job's record is updated ahead of the UI. The handler
  // captures `this`, which is why run() clears it at the end.
  control_->set_progress_handler([this, observer = std::move(observer)](int done, int total, const QString& text) {
    if (observer) observer(done, total, text);
    emit progress(done, total, text);
  });
}

void BackgroundWorker::run() {
  try {
    const QString result = work_(*control_);
    emit finished(result);
  } catch (const CancelledError&) {
    emit cancelled();
  } catch (...) {
    // Work interrupted by a cancel may fail in its own words (a runtime told to stop).
    if (control_->is_cancelled()) {
      emit cancelled();
    } else {
      emit failed(current_error_message());
    }
  }
  // The control may outlive this worker in the caller's hands.
  control_->set_progress_handler({});
  // Comes last because it quits the thread and schedules this worker's deletion; the outcome
  // signal has been emitted by then and is already queued for the receiver.
  emit run_ended();
}

namespace {

StartedWorker start_worker(BlockingWork work, std::shared_ptr<JobControl> control, WorkerCallbacks callbacks,
                           QObject* context, JobControl::ProgressHandler observer = {}) {
  QObject* receiver = context != nullptr ? context : QCoreApplication::instance();
  auto* worker = new BackgroundWorker(std::move(work), control, std::move(observer));
  auto* thread = new QThread;
  // The worker has no parent, which moveToThread requires. Once moved, its run() is called on the
  // new thread when `started` is emitted, not on the thread that set it up.
  worker->moveToThread(thread);
  QObject::connect(thread, &QThread::started, worker, &BackgroundWorker::run);
  // The receiver lives on the UI thread, so these are queued calls made there.
  connect_if_set(worker, &BackgroundWorker::finished, receiver, std::move(callbacks.on_finished));
  connect_if_set(worker, &BackgroundWorker::failed, receiver, std::move(callbacks.on_failed));
  connect_if_set(worker, &BackgroundWorker::cancelled, receiver, std::move(callbacks.on_cancelled));
  connect_if_set(worker, &BackgroundWorker::progress, receiver, std::move(callbacks.on_progress));
  // Ending the thread must not wait for the UI thread (which may itself be waiting for
  // this thread at shutdown): quit is called directly from the worker's thread.
  QObject::connect(worker, &BackgroundWorker::run_ended, thread, &QThread::quit, Qt::DirectConnection);
  // The worker is deleted on its own thread, where deferred deletions are still carried out as the
  // thread finishes. The thread object belongs to the starting thread and is deleted from there
  // afterwards.
  QObject::connect(worker, &BackgroundWorker::run_ended, worker, &QObject::deleteLater);
  QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  // Remembered before the start, and before `control` is moved into the returned value.
  remember_running(thread, control);
  thread->start();
  return {thread, worker, std::move(control)};
}

}  // namespace

StartedWorker run_in_background(BlockingWork work, WorkerCallbacks callbacks, QObject* context) {
  return start_worker(std::move(work), std::make_shared<JobControl>(), std::move(callbacks), context);
}

StartedWorker run_job(JobQueue& queue, const QString& job_id, BlockingWork work, const QString& output_path,
                      WorkerCallbacks callbacks, QObject* context) {
  auto control = std::make_shared<JobControl>();
  const std::weak_ptr<JobControl> weak_control = control;
  BlockingWork job_work = [&queue, job_id, work = std::move(work), output_path,
                           weak_control](JobControl& running) -> QString {
    // Thrown outside the try block below, so a job refused by the queue has neither its record
    // settled nor the output path touched: a file already there was not made by this run.
    if (!queue.start_job(job_id, weak_control.lock())) throw CancelledError();  // it never ran
    const auto drop_output = [&] {
      if (!output_path.isEmpty()) QFile::remove(output_path);
    };
    QString result;
    try {
      result = work(running);
    } catch (const CancelledError&) {
      queue.settle_cancelled(job_id);
      drop_output();
      throw;
    } catch (...) {
      const QString message = current_error_message();
      // An error after a cancel counts as the cancel. Otherwise the queue is asked to record the
      // failure, and a refusal is also treated as a cancel. Only a failure the queue accepted is
      // rethrown as it was, to reach on_failed.
      if (running.is_cancelled() || !queue.fail_job(job_id, message)) {
        queue.settle_cancelled(job_id);
        drop_output();
        throw CancelledError();
      }
      throw;
    }
    // A cancel can still arrive between the work's return and this call. The queue then refuses
    // the result, and the finished output is removed as if the work had stopped early.
    if (!queue.finish_job(job_id, result)) {
      drop_output();
      throw CancelledError();
    }
    return result;
  };
  const auto record_progress = [&queue, job_id](int done, int total, const QString&) {
    queue.report_progress(job_id, done, total);
  };
  return start_worker(std::move(job_work), std::move(control), std::move(callbacks), context, record_progress);
}

namespace {

WorkerCallbacks result_callbacks(WorkerCallback on_finished, WorkerCallback on_failed) {
  // on_cancelled and on_progress stay empty, so runs started this way tell their caller nothing of
  // a cancel or of progress.
  WorkerCallbacks callbacks;
  callbacks.on_finished = std::move(on_finished);
  callbacks.on_failed = std::move(on_failed);
  return callbacks;
}

}  // namespace

StartedWorker start_text_to_image(JobQueue& queue, const QString& job_id, TextToImageService& service,
                                  const QString& prompt, const QString& destination, const QString& asset_name,
                                  int width, int height, WorkerCallback on_finished, WorkerCallback on_failed,
                                  QObject* context) {
  // The texts are copied into the work, but the service and the queue are held by reference and
  // must outlive the run. The destination doubles as the job's output path, so a cancelled job
  // removes the picture it made.
  return run_job(
      queue, job_id,
      [&service, prompt, destination, asset_name, width, height](JobControl& control) {
        service.generate(prompt, destination, width, height, &control);
        return asset_name;
      },
      destination, result_callbacks(std::move(on_finished), std::move(on_failed)), context);
}

StartedWorker start_creator_studio_image_to_video(ClipGenerator& service, const QString& image_path,
                                                  const QString& output_path, const QString& output_name,
                                                  double seconds, int fps, WorkerCallback on_finished,
                                                  WorkerCallback on_failed, QObject* context) {
  // The work takes no notice of its control, as generate_clip has no parameter for one; the run
  // therefore reports no progress.
  return run_in_background(
      [&service, image_path, output_path, output_name, seconds, fps](JobControl&) {
        service.generate_clip(image_path, output_path, seconds, fps);
        return output_name;
      },
      result_callbacks(std::move(on_finished), std::move(on_failed)), context);
}

bool stop_background_workers(std::chrono::milliseconds timeout) {
  std::vector<RunningWorker>& workers = running_workers();
  // All runs are cancelled before the first wait, so they wind down side by side.
  for (const RunningWorker& worker : workers) {
    if (const auto control = worker.control.lock()) control->cancel();
  }
  // One deadline covers all the waits: with 3000 ms, a first thread that takes 2000 ms leaves 1000
  // ms for the rest together. A thread that has already ended still counts as ended after the
  // deadline.
  const QDeadlineTimer deadline(timeout);
  bool all_ended = true;
  for (const RunningWorker& worker : workers) {
    if (worker.thread && !worker.thread->wait(deadline)) all_ended = false;
  }
  // Threads that did not end in time stay listed, so a later call waits for them again.
  std::erase_if(workers, [](const RunningWorker& w) { return w.thread.isNull() || w.thread->isFinished(); });
  return all_ended;
}

}  // namespace maquetra
