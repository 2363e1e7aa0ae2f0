#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <atomic>
#include <numeric>
#include <semaphore>
#include <thread>

#include "ai/job_queue.h"
#include "ai/text_to_image_service.h"
#include "ai/upscale_service.h"
#include "ai/workers.h"
#include "fake_diffusion.h"
#include "test_support.h"

namespace maquetra {
namespace {

QString status_of(const JobQueue& queue, const QString& id) {
  const std::optional<Job> job = queue.job(id);
  return job ? job->status_text() : QStringLiteral("<removed>");
}

TEST(JobQueue, CreatesQueuedJobsWithFreshIds) {
  JobQueue queue;
  const Job first = queue.create("upscale_2x", {{"src", "a.png"}, {"dest", "b.png"}});
  const Job second = queue.create("text_to_image");
  EXPECT_EQ(first.status_text(), QStringLiteral("queued"));
  EXPECT_EQ(first.job_id.size(), 36);
  EXPECT_NE(first.job_id, second.job_id);
  EXPECT_FALSE(first.error.has_value());
  ASSERT_EQ(queue.jobs().size(), 2);
  EXPECT_EQ(queue.jobs()[0].payload.value("dest").toString(), QStringLiteral("b.png"));
}

TEST(JobQueue, StatusMachine) {
  JobQueue queue;
  const QString queued = queue.create("upscale_2x").job_id;
  const QString running = queue.create("upscale_2x").job_id;
  const QString done = queue.create("upscale_2x").job_id;
  const QString failed = queue.create("upscale_2x").job_id;
  ASSERT_TRUE(queue.start_job(running));
  ASSERT_TRUE(queue.start_job(done) && queue.finish_job(done));
  ASSERT_TRUE(queue.start_job(failed) && queue.fail_job(failed, "disk full"));

  for (const QString& id : {queued, running, done, failed}) queue.cancel(id);
  EXPECT_EQ(status_of(queue, queued), "canceled");
  EXPECT_EQ(status_of(queue, running), "canceled");
  EXPECT_EQ(status_of(queue, done), "done");
  EXPECT_EQ(status_of(queue, failed), "failed");
  EXPECT_EQ(queue.job(failed)->error, QStringLiteral("disk full"));
  EXPECT_TRUE(queue.is_cancelled(done));

  // A worker that sees the mark afterwards settles on "canceled" and reports nothing.
  EXPECT_FALSE(queue.start_job(queued));
  EXPECT_FALSE(queue.finish_job(running));
  EXPECT_FALSE(queue.fail_job(running, "late"));
  EXPECT_EQ(status_of(queue, running), "canceled");
  EXPECT_FALSE(queue.job(running)->error.has_value());

  // Unknown ids are marked but change no record.
  queue.cancel("no-such-job");
  EXPECT_TRUE(queue.is_cancelled("no-such-job"));
  EXPECT_EQ(queue.jobs().size(), 4);
}

TEST(JobQueue, ClearFinishedKeepsQueuedAndRunningJobsInOrder) {
  JobQueue queue;
  const QString a = queue.create("upscale_2x").job_id;
  const QString b = queue.create("upscale_model").job_id;
  const QString c = queue.create("text_to_image").job_id;
  const QString d = queue.create("upscale_2x").job_id;
  const QString e = queue.create("upscale_2x").job_id;
  queue.start_job(a);
  queue.finish_job(a);
  queue.start_job(b);
  queue.cancel(c);
  queue.start_job(e);
  queue.fail_job(e, "broken");
  queue.clear_finished();
  const QList<Job> left = queue.jobs();
  ASSERT_EQ(left.size(), 2);
  EXPECT_EQ(left[0].job_id, b);
  EXPECT_EQ(left[1].job_id, d);
  EXPECT_FALSE(queue.is_cancelled(c)) << "the cancel mark goes with the record";
  // A cleared job counts as cancelled for its worker.
  EXPECT_FALSE(queue.finish_job(a));
  EXPECT_EQ(queue.jobs().size(), 2);
}

TEST(JobQueue, StaysConsistentUnderConcurrentWorkersAndUiCalls) {
  // Plain threads play the workers while this thread plays the UI: every access goes
  // through the queue's lock (run under ThreadSanitizer to check the discipline).
  JobQueue queue;
  QStringList ids;
  for (int i = 0; i < 200; ++i) ids << queue.create("upscale_2x").job_id;
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w) {
    workers.emplace_back([&queue, &ids, w] {
      for (int i = w; i < ids.size(); i += 4) {
        if (!queue.start_job(ids[i])) continue;
        if (i % 5 == 0) {
          queue.fail_job(ids[i], "failed");
        } else {
          queue.finish_job(ids[i]);
        }
      }
    });
  }
  for (int i = 0; i < ids.size(); i += 3) {
    queue.cancel(ids[i]);
    if (i % 30 == 0) queue.clear_finished();
    queue.jobs();
  }
  for (std::thread& worker : workers) worker.join();
  for (const Job& job : queue.jobs()) {
    EXPECT_TRUE(job.status == JobStatus::Done || job.status == JobStatus::Failed ||
                job.status == JobStatus::Canceled)
        << job.status_text().toStdString();
    EXPECT_EQ(job.error.has_value(), job.status == JobStatus::Failed);
  }
}

// A 2x upscale run as the editor runs one: the service call as the job's work.
StartedWorker run_upscale(JobQueue& queue, const QString& job_id, UpscaleService& service, const QString& source,
                          const QString& destination, WorkerCallbacks callbacks) {
  return run_job(
      queue, job_id,
      [&service, source, destination](JobControl& control) { return service.upscale_2x(source, destination, &control); },
      destination, std::move(callbacks));
}

// Runs workers against a fake text-to-image backend and records what reaches the UI thread.
class WorkerTest : public ::testing::Test {
 protected:
  void SetUp() override { QDir().mkpath(dir.file("models/text_to_image")); }

  StartedWorker start(const QString& job_id) {
    return start_text_to_image(
        queue, job_id, service, "a loaf", dir.file("assets/" + job_id + ".png"), job_id, 512, 512,
        [this](const QString& name) { finished << name; },
        [this](const QString& message) { failed << message; });
  }

  // Each generation then signals `entered` and waits for `release`, so that the test can act
  // while the service works.
  void hold_generations() {
    backend.during_generate = [this] {
      entered.release();
      release.acquire();
    };
  }

  // Waits, in the event loop, until the thread has ended and deleted itself.
  static void wait_for_end(QThread* thread) {
    QSignalSpy ended(thread, &QObject::destroyed);
    ASSERT_TRUE(ended.wait(10000));
  }

  test::TempDir dir;
  test::FakeDiffusionBackend backend;
  TextToImageService service{dir.file("models"), dir.file("cache"), backend};
  JobQueue queue;
  QStringList finished;
  QStringList failed;
  std::binary_semaphore entered{0};
  std::binary_semaphore release{0};
};

TEST_F(WorkerTest, FinishedJobReportsItsAssetNameOnTheUiThread) {
  const QString id = queue.create("text_to_image").job_id;
  QThread* ui = QThread::currentThread();
  QThread* callback_thread = nullptr;
  auto [thread, worker, control] = start_text_to_image(
      queue, id, service, "a loaf", dir.file("assets/new.png"), "new.png", 512, 512,
      [&](const QString& name) {
        finished << name;
        callback_thread = QThread::currentThread();
      },
      [&](const QString& message) { failed << message; });
  EXPECT_NE(worker, nullptr);
  wait_for_end(thread);
  EXPECT_EQ(finished, QStringList{"new.png"});
  EXPECT_EQ(callback_thread, ui);
  EXPECT_TRUE(failed.isEmpty());
  EXPECT_EQ(status_of(queue, id), "done");
  EXPECT_TRUE(QFileInfo::exists(dir.file("assets/new.png")));
  queue.cancel(id);
  EXPECT_EQ(status_of(queue, id), "done");
}

TEST_F(WorkerTest, CancelledBeforeStartNeverRuns) {
  const QString id = queue.create("text_to_image").job_id;
  queue.cancel(id);
  wait_for_end(start(id).thread);
  EXPECT_EQ(status_of(queue, id), "canceled");
  EXPECT_TRUE(backend.requests().empty());
  EXPECT_TRUE(finished.isEmpty());
  EXPECT_TRUE(failed.isEmpty());
}

TEST_F(WorkerTest, CancelledDuringTheWorkStopsAtTheNextStepAndWritesNothing) {
  hold_generations();
  const QString id = queue.create("text_to_image").job_id;
  QThread* thread = start(id).thread;
  entered.acquire();
  EXPECT_EQ(status_of(queue, id), "running");
  queue.cancel(id);
  release.release();
  wait_for_end(thread);
  EXPECT_EQ(status_of(queue, id), "canceled");
  EXPECT_TRUE(finished.isEmpty());
  EXPECT_TRUE(failed.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(dir.file("assets/" + id + ".png")));
}

TEST_F(WorkerTest, ProgressReachesTheUiThreadInOrderAndIsRecordedInTheJob) {
  const QString id = queue.create("text_to_image").job_id;
  QThread* ui = QThread::currentThread();
  std::vector<int> steps;
  bool all_on_ui = true;
  WorkerCallbacks callbacks;
  callbacks.on_progress = [&](int done, int total, const QString&) {
    EXPECT_EQ(total, 20);  // the default number of denoising steps
    steps.push_back(done);
    all_on_ui = all_on_ui && QThread::currentThread() == ui;
  };
  callbacks.on_finished = [this](const QString& name) { finished << name; };
  const QString destination = dir.file("assets/picture.png");
  wait_for_end(run_job(
                   queue, id,
                   [&](JobControl& control) {
                     service.generate("a loaf", destination, 512, 512, &control);
                     return QStringLiteral("picture.png");
                   },
                   destination, callbacks)
                   .thread);
  std::vector<int> expected(20);
  std::iota(expected.begin(), expected.end(), 1);
  EXPECT_EQ(steps, expected);
  EXPECT_TRUE(all_on_ui);
  EXPECT_EQ(finished, QStringList{"picture.png"});
  const Job job = *queue.job(id);
  EXPECT_EQ(job.result, QStringLiteral("picture.png"));
  EXPECT_EQ(job.progress_done, 20);
  EXPECT_EQ(job.progress_total, 20);
}

TEST_F(WorkerTest, JobClearedWhileRunningIsNeverWrittenAgain) {
  hold_generations();
  const QString id = queue.create("text_to_image").job_id;
  QThread* thread = start(id).thread;
  entered.acquire();
  queue.cancel(id);
  queue.clear_finished();
  release.release();
  wait_for_end(thread);
  EXPECT_TRUE(queue.jobs().isEmpty());
  EXPECT_TRUE(finished.isEmpty());
  EXPECT_TRUE(failed.isEmpty());
}

TEST_F(WorkerTest, ServiceErrorBecomesTheJobErrorAndTheFailedMessage) {
  QDir(dir.file("models/text_to_image")).removeRecursively();
  const QString id = queue.create("text_to_image").job_id;
  wait_for_end(start(id).thread);
  ASSERT_EQ(failed.size(), 1);
  EXPECT_TRUE(failed[0].startsWith("Local image generation model not found.")) << failed[0].toStdString();
  EXPECT_EQ(status_of(queue, id), "failed");
  EXPECT_EQ(queue.job(id)->error, failed[0]);
  EXPECT_TRUE(finished.isEmpty());
}

TEST_F(WorkerTest, CallbacksAreDroppedWhenTheirContextIsGone) {
  hold_generations();
  const QString id = queue.create("text_to_image").job_id;
  auto* context = new QObject;
  QThread* thread = start_text_to_image(
                        queue, id, service, "a loaf", dir.file("a.png"), "a.png", 512, 512,
                        [this](const QString& name) { finished << name; }, nullptr, context)
                        .thread;
  entered.acquire();
  delete context;  // the window that started the job has closed
  release.release();
  wait_for_end(thread);
  EXPECT_EQ(status_of(queue, id), "done");
  EXPECT_TRUE(finished.isEmpty());
}

TEST_F(WorkerTest, ManyConcurrentWorkersShareTheQueueSafely) {
  // Real 2x upscales and generations run at once while the UI thread cancels and clears.
  QImage picture(64, 48, QImage::Format_ARGB32);
  picture.fill(qRgba(10, 200, 30, 180));
  ASSERT_TRUE(picture.save(dir.file("source.png")));
  UpscaleService upscaler(dir.file("cache/upscale"));
  std::vector<QPointer<QThread>> threads;
  QStringList ids;
  for (int i = 0; i < 12; ++i) {
    const QString id = queue.create(i % 2 ? "upscale_2x" : "text_to_image").job_id;
    ids << id;
    if (i % 2) {
      WorkerCallbacks callbacks;
      callbacks.on_finished = [this, id](const QString&) { finished << id; };
      callbacks.on_failed = [this](const QString& message) { failed << message; };
      threads.emplace_back(run_upscale(queue, id, upscaler, dir.file("source.png"),
                                       dir.file(QString("up%1.png").arg(i)), std::move(callbacks))
                               .thread);
    } else {
      threads.emplace_back(start(id).thread);
    }
    if (i % 3 == 0) queue.cancel(id);
    queue.jobs();
    if (i % 4 == 0) queue.clear_finished();
  }
  for (const QPointer<QThread>& thread : threads) {
    if (thread) wait_for_end(thread);
  }
  EXPECT_TRUE(failed.isEmpty()) << failed.join("\n").toStdString();
  EXPECT_EQ(QSet<QString>(finished.begin(), finished.end()).size(), finished.size()) << "one report per job";
  // Whatever the interleaving: a listed job is done exactly when it reported its result.
  for (const Job& job : queue.jobs()) {
    EXPECT_TRUE(job.status == JobStatus::Done || job.status == JobStatus::Canceled)
        << job.status_text().toStdString();
    EXPECT_EQ(job.status == JobStatus::Done, finished.contains(job.job_id));
  }
}

// What a run told the UI thread.
struct Outcome {
  QStringList finished;
  QStringList failed;
  int cancelled = 0;
  std::vector<int> progress;

  WorkerCallbacks callbacks() {
    return {[this](const QString& result) { finished << result; },
            [this](const QString& message) { failed << message; }, [this] { ++cancelled; },
            [this](int done, int, const QString&) { progress.push_back(done); }};
  }
};

void wait_for_end(QThread* thread) {
  QSignalSpy ended(thread, &QObject::destroyed);
  ASSERT_TRUE(ended.wait(10000));
}

TEST(RunInBackground, EachRunEndsInExactlyOneOutcome) {
  std::binary_semaphore entered{0};
  std::binary_semaphore release{0};
  Outcome done, broken, stopped;
  wait_for_end(run_in_background(
                   [](JobControl& control) {
                     control.step(1, 2);
                     control.step(2, 2);
                     return QStringLiteral("out.mp4");
                   },
                   done.callbacks())
                   .thread);
  wait_for_end(run_in_background([](JobControl&) -> QString { throw ValueError("Bad input."); },
                                 broken.callbacks())
                   .thread);
  const StartedWorker held = run_in_background(
      [&](JobControl& control) {
        control.step(1, 3);
        entered.release();
        release.acquire();
        control.step(2, 3);  // cancelled meanwhile: stops here
        control.step(3, 3);
        return QStringLiteral("never");
      },
      stopped.callbacks());
  entered.acquire();
  held.control->cancel();
  release.release();
  wait_for_end(held.thread);

  EXPECT_EQ(done.finished, QStringList{"out.mp4"});
  EXPECT_EQ(done.progress, (std::vector<int>{1, 2}));
  EXPECT_EQ(broken.failed, QStringList{"Bad input."});
  EXPECT_EQ(stopped.cancelled, 1);
  EXPECT_EQ(stopped.progress, (std::vector<int>{1, 2}));
  for (const Outcome* o : {&done, &broken, &stopped}) {
    EXPECT_EQ(o->finished.size() + o->failed.size() + o->cancelled, 1);
  }
  held.control->cancel();  // the control outlives its run: a late cancel is harmless
}

TEST(RunInBackground, StoppingCancelsRunningWorkAndWaitsForIt) {
  std::binary_semaphore entered{0};
  Outcome outcome;
  const StartedWorker started = run_in_background(
      [&](JobControl& control) -> QString {
        entered.release();
        for (int i = 0;; ++i) {
          control.step(i, 0);
          QThread::msleep(5);
        }
      },
      outcome.callbacks());
  const QPointer<QThread> thread = started.thread;
  entered.acquire();
  EXPECT_TRUE(stop_background_workers(std::chrono::seconds(5)));
  EXPECT_TRUE(thread.isNull() || thread->isFinished());
  QCoreApplication::processEvents();
  EXPECT_EQ(outcome.cancelled, 1);
}

TEST(UpscaleJob, ACancelledJobEndsCanceledAndLeavesNoOutput) {
  // Cancelled while the enlargement works (it stops at its first band of rows) and cancelled
  // once the file was written but before the job settled: neither leaves the file.
  test::TempDir dir;
  QImage picture(40, 600, QImage::Format_RGB32);
  picture.fill(qRgb(200, 40, 40));
  ASSERT_TRUE(picture.save(dir.file("source.png")));
  UpscaleService upscaler(dir.file("cache/upscale"));
  for (const bool after_writing : {false, true}) {
    SCOPED_TRACE(after_writing ? "after writing" : "while working");
    JobQueue queue;
    const QString id = queue.create("upscale_2x").job_id;
    const QString destination = dir.file(QString("assets/up_%1.png").arg(after_writing));
    Outcome outcome;
    wait_for_end(run_job(
                     queue, id,
                     [&](JobControl& control) {
                       if (!after_writing) queue.cancel(id);
                       upscaler.upscale_2x(dir.file("source.png"), destination, &control);
                       if (after_writing) queue.cancel(id);
                       return QStringLiteral("up.png");
                     },
                     destination, outcome.callbacks())
                     .thread);
    EXPECT_EQ(status_of(queue, id), "canceled");
    EXPECT_FALSE(QFileInfo::exists(destination));
    EXPECT_EQ(outcome.cancelled, 1);
    EXPECT_TRUE(outcome.finished.isEmpty());
    EXPECT_TRUE(outcome.failed.isEmpty());
    EXPECT_FALSE(queue.job(id)->result.has_value());
    // 1200 output rows in bands of 256: the run that was cancelled first stopped after one.
    EXPECT_EQ(outcome.progress.size(), after_writing ? 5u : 1u);
  }
}

TEST(UpscaleJob, AnUpscaleCancelledRightAwayNeverReportsAResult) {
  // Whether the cancel lands before the thread starts or during the work, the outcome is
  // the same for the caller.
  test::TempDir dir;
  QImage picture(64, 64, QImage::Format_ARGB32);
  picture.fill(qRgba(10, 200, 30, 180));
  ASSERT_TRUE(picture.save(dir.file("source.png")));
  UpscaleService upscaler(dir.file("cache/upscale"));
  JobQueue queue;
  const QString id = queue.create("upscale_2x").job_id;
  QStringList reports;
  const auto report = [&](const QString& text) { reports << text; };
  WorkerCallbacks callbacks;
  callbacks.on_finished = report;
  callbacks.on_failed = report;
  const StartedWorker started =
      run_upscale(queue, id, upscaler, dir.file("source.png"), dir.file("up.png"), std::move(callbacks));
  queue.cancel(id);
  wait_for_end(started.thread);
  EXPECT_EQ(status_of(queue, id), "canceled");
  EXPECT_TRUE(reports.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(dir.file("up.png")));
}

class FakeClips final : public ClipGenerator {
 public:
  QString generate_clip(const QString& image_path, const QString& output_path, double seconds,
                        int fps) override {
    if (seconds <= 0) throw ValueError("no frames");
    calls << QString("%1 -> %2 (%3 s at %4)").arg(image_path, output_path).arg(seconds).arg(fps);
    return output_path;
  }
  QStringList calls;
};

TEST(ImageToVideoWorker, ReportsTheOutputNameOrTheError) {
  FakeClips clips;
  QStringList finished, failed;
  auto [thread, worker, control] = start_creator_studio_image_to_video(
      clips, "shot.png", "videos/clip.mp4", "clip.mp4", 2.0, 8,
      [&](const QString& name) { finished << name; }, [&](const QString& message) { failed << message; });
  QSignalSpy ended(thread, &QObject::destroyed);
  ASSERT_TRUE(ended.wait(10000));
  EXPECT_EQ(finished, QStringList{"clip.mp4"});
  EXPECT_EQ(clips.calls, QStringList{"shot.png -> videos/clip.mp4 (2 s at 8)"});

  QThread* second =
      start_creator_studio_image_to_video(
          clips, "shot.png", "videos/clip.mp4", "clip.mp4", 0.0, 8,
          [&](const QString& name) { finished << name; }, [&](const QString& m) { failed << m; })
          .thread;
  QSignalSpy second_ended(second, &QObject::destroyed);
  ASSERT_TRUE(second_ended.wait(10000));
  EXPECT_EQ(failed, QStringList{"no frames"});
  EXPECT_EQ(finished.size(), 1);
}

}  // namespace
}  // namespace maquetra
