/*
 * Runs JobRunner on real worker threads and checks that what it signals to the GUI thread agrees
 * with what the JobQueue records. Gates hold the work at a known point, so a test can cancel,
 * clear or close something while a job is certain to be running, and then let it go on. Signals
 * from running work reach the listener through the event loop, which is why it can be connected
 * after the job has started. The usual order is start, listen, wait for the gate to be entered,
 * act, release, and wait for the end.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <semaphore>

#include "document/errors.h"
#include "job_waiting.h"
#include "jobs/job_queue.h"
#include "jobs/job_runner.h"
#include "test_support.h"

namespace maquetra {
namespace {

QString status_of(const JobQueue& queue, const QString& id) {
  const std::optional<Job> job = queue.job(id);
  // A missing entry gets a text of its own, so a comparison fails with a readable message instead
  // of reading an empty optional.
  return job ? job->status_text() : QStringLiteral("<removed>");
}

// What one job told the GUI thread, and on which thread.
struct Heard {
  QStringList finished;
  QStringList failed;
  int cancelled = 0;
  int started = 0;
  std::vector<int> progress;
  // Starts true and is only ever narrowed: one signal on another thread leaves it false for good.
  bool all_on_gui_thread = true;

  // Adds up the three ways a job can end; started and progress do not count. A job that finished
  // once and did nothing else gives 1 + 0 + 0 = 1.
  int outcomes() const { return static_cast<int>(finished.size() + failed.size()) + cancelled; }

  // Must be called on the GUI thread, because the calling thread is the one later signals are
  // compared with. The lambdas keep a pointer to this object, so it has to stay in place while
  // signals can arrive. With a context, the connections end when that object is destroyed; without
  // one they last as long as the job.
  void listen(RunningJob* job, QObject* context = nullptr) {
    QObject* receiver = context != nullptr ? context : job;
    QThread* gui = QThread::currentThread();
    const auto note = [this, gui] {
      all_on_gui_thread = all_on_gui_thread && QThread::currentThread() == gui;
    };
    QObject::connect(job, &RunningJob::started, receiver, [this, note] { ++started, note(); });
    // Only the number of steps done is kept; the total and the text are dropped.
    QObject::connect(job, &RunningJob::progress, receiver, [this, note](int done, int, const QString&) {
      progress.push_back(done);
      note();
    });
    QObject::connect(job, &RunningJob::finished, receiver,
                     [this, note](const QString& r) { finished << r, note(); });
    QObject::connect(job, &RunningJob::failed, receiver,
                     [this, note](const QString& m) { failed << m, note(); });
    QObject::connect(job, &RunningJob::cancelled, receiver, [this, note] { ++cancelled, note(); });
  }
};

// Work that holds at a gate until the test opens it, then steps `steps` times.
struct Gate {
  // Both semaphores start at zero, so whichever side acquires first blocks until the other
  // releases. They hold a single permit, so each gate serves one job.
  std::binary_semaphore entered{0};
  std::binary_semaphore release{0};

  // The returned work refers to this gate, which must therefore outlive the job. With steps = 3 it
  // reports 0, waits, then reports 1, 2 and 3; a cancel made while it waits takes effect at the
  // report of 1, before any result is returned.
  BlockingWork work(int steps = 3, QString result = QStringLiteral("out.png")) {
    return [this, steps, result](JobControl& control) {
      control.step(0, steps);
      entered.release();
      release.acquire();
      for (int i = 1; i <= steps; ++i) control.step(i, steps);
      return result;
    };
  }
};

class JobRunnerTest : public ::testing::Test {
 protected:
  // Declared before the runner that is built on it, so it is also destroyed after the runner.
  JobQueue queue;
  // Two threads: a third job has to wait for one of the first two to end its work.
  JobRunner runner{queue, 2};
  test::TempDir dir;
};

TEST_F(JobRunnerTest, EachJobEndsInExactlyOneOutcomeRecordedInTheQueue) {
  Heard done, broken, stopped;
  Gate gate;
  RunningJob* a = runner.start({"export", {}, [](JobControl& control) {
                                  control.step(1, 2);
                                  control.step(2, 2);
                                  return QStringLiteral("out.mp4");
                                }});
  RunningJob* b =
      runner.start({"export", {}, [](JobControl&) -> QString { throw ValueError("Bad input."); }});
  RunningJob* c = runner.start({"export", {}, gate.work()});
  // The ids are copied now because the queue is asked about these jobs after the runner has let go
  // of them.
  const QString ids[] = {a->id(), b->id(), c->id()};
  done.listen(a);
  broken.listen(b);
  stopped.listen(c);
  // The third job gets a thread only when one of the first two is through. Neither of those needs
  // a gate, so this wait comes to an end without the event loop running.
  gate.entered.acquire();
  c->cancel();
  gate.release.release();
  ASSERT_TRUE(test::finish_jobs(runner));

  EXPECT_EQ(done.finished, QStringList{"out.mp4"});
  // Only the last report is compared, since earlier ones may be merged on the way.
  EXPECT_EQ(done.progress.back(), 2) << "the last report always arrives";
  EXPECT_EQ(broken.failed, QStringList{"Bad input."});
  EXPECT_EQ(stopped.cancelled, 1);
  for (const Heard* heard : {&done, &broken, &stopped}) {
    EXPECT_EQ(heard->outcomes(), 1);
    EXPECT_EQ(heard->started, 1);
    EXPECT_TRUE(heard->all_on_gui_thread);
  }
  EXPECT_EQ(status_of(queue, ids[0]), "done");
  EXPECT_EQ(queue.job(ids[0])->result, QStringLiteral("out.mp4"));
  EXPECT_EQ(status_of(queue, ids[1]), "failed");
  EXPECT_EQ(queue.job(ids[1])->error, QStringLiteral("Bad input."));
  EXPECT_EQ(status_of(queue, ids[2]), "canceled");
  EXPECT_TRUE(runner.jobs().isEmpty());
}

TEST_F(JobRunnerTest, TwoJobsAtOnceOneCancelledTheOtherKeepsItsProgressAndResult) {
  Gate first, second;
  RunningJob* kept = runner.start({"export_pack", {}, first.work(4, "pack")});
  RunningJob* stopped = runner.start({"upscale_2x", {}, second.work(4, "up.png")});
  Heard kept_heard, stopped_heard;
  kept_heard.listen(kept);
  stopped_heard.listen(stopped);
  // Both jobs fit into the pool of two, so both gates are reached and the cancel below hits a job
  // that is really running.
  first.entered.acquire();
  second.entered.acquire();
  stopped->cancel();
  second.release.release();
  ASSERT_TRUE(test::handle_events_until([&] { return stopped_heard.cancelled == 1; }));
  // Its gate is still closed, so the other job's end must not have touched it.
  EXPECT_FALSE(kept->has_ended());
  first.release.release();
  ASSERT_TRUE(test::finish_jobs(runner));
  EXPECT_EQ(kept_heard.finished, QStringList{"pack"});
  EXPECT_EQ(kept_heard.progress.back(), 4);
  EXPECT_EQ(kept_heard.cancelled, 0);
  EXPECT_TRUE(stopped_heard.finished.isEmpty());
}

TEST_F(JobRunnerTest, AJobWaitingForAThreadCanBeCancelledAndNeverRuns) {
  // A runner of its own with one thread, so that the gated job is enough to keep the next one
  // waiting.
  JobRunner single(queue, 1);
  Gate gate;
  single.start({"slideshow", {}, gate.work()});
  // Written on a worker thread if the job should ever run, and read on the test's thread, hence
  // atomic.
  std::atomic<bool> ran{false};
  RunningJob* waiting = single.start({"export", {}, [&](JobControl&) {
                                        ran = true;
                                        return QString();
                                      }});
  gate.entered.acquire();
  EXPECT_TRUE(waiting->is_waiting());
  EXPECT_EQ(status_of(queue, waiting->id()), "queued");
  Heard heard;
  heard.listen(waiting);
  // Read before the cancel, which ends a waiting job on the spot.
  const QString id = waiting->id();
  waiting->cancel();
  // No events are handled between the cancel and this check, so the signal has to come from within
  // cancel() itself.
  EXPECT_EQ(heard.cancelled, 1) << "a job that never started ends at once";
  EXPECT_EQ(status_of(queue, id), "canceled");
  gate.release.release();
  ASSERT_TRUE(test::finish_jobs(single));
  EXPECT_FALSE(ran);
  EXPECT_EQ(heard.started, 0);
}

TEST_F(JobRunnerTest, ACancelStopsTheWorkAtItsNextStepOrThrowsAwayAResultAlreadyMade) {
  // Cancelled while working (the next step stops it) and cancelled after the work returned
  // but before its end was delivered: neither reports a result, and the output is removed.
  for (const bool after_work : {false, true}) {
    SCOPED_TRACE(after_work ? "after the work" : "during the work");
    const QString output = dir.file(QString("out_%1.png").arg(after_work));
    Gate gate;
    std::binary_semaphore returned{0};
    // The output path is passed a second time as the job's fourth field, which is how the runner
    // knows what to remove.
    RunningJob* job = runner.start({"upscale_2x",
                                    {},
                                    [&](JobControl& control) {
                                      control.step(0, 2);
                                      // Written before the gate, so in both rounds there is a file
                                      // to remove when the cancel comes.
                                      test::write_all(output, "pixels");
                                      gate.entered.release();
                                      gate.release.acquire();
                                      returned.release();  // it returns, or stops at the next step
                                      if (!after_work) control.step(1, 2);
                                      return output;
                                    },
                                    output});
    Heard heard;
    heard.listen(job);
    gate.entered.acquire();
    if (!after_work) job->cancel();
    gate.release.release();
    // Released before the next step or the return, so this only proves that the work has passed
    // its gate; the pause below covers the remainder.
    returned.acquire();
    QThread::msleep(20);  // the worker has settled the job by now; its end is not yet handled
    const QString id = job->id();
    if (after_work) job->cancel();
    ASSERT_TRUE(test::finish_jobs(runner));
    EXPECT_EQ(heard.cancelled, 1);
    EXPECT_TRUE(heard.finished.isEmpty());
    EXPECT_FALSE(QFile::exists(output));
    EXPECT_EQ(status_of(queue, id), "canceled");
  }
}

TEST_F(JobRunnerTest, AClosedWindowCancelsItsJobsAndHearsNothing) {
  Gate gate;
  auto* window = new QObject;
  // The fourth field, the output, is left empty so that the window lands in the fifth, the
  // context.
  RunningJob* job = runner.start({"export", {}, gate.work(), {}, window});
  EXPECT_EQ(job->context(), window);
  Heard heard;
  // The window is the receiver of these connections, so they vanish with it and no outcome is
  // heard.
  heard.listen(job, window);
  // The spy does not depend on the window, so it still sees the job end after the window is gone.
  QSignalSpy ended(job, &RunningJob::ended);
  gate.entered.acquire();
  delete window;
  gate.release.release();
  ASSERT_TRUE(ended.wait(10000));
  EXPECT_EQ(heard.outcomes(), 0);
  EXPECT_EQ(queue.jobs().last().status, JobStatus::Canceled);
}

TEST_F(JobRunnerTest, CancellingByIdReachesOnlyThatJob) {
  Gate one, two;
  RunningJob* a = runner.start({"export", {}, one.work()});
  RunningJob* b = runner.start({"export", {}, two.work()});
  one.entered.acquire();
  two.entered.acquire();
  EXPECT_TRUE(runner.cancel(b->id()));
  EXPECT_FALSE(runner.cancel("no-such-job"));
  Heard heard_a, heard_b;
  // Connected after the cancel, yet still in time: the end of running work is delivered only when
  // events are handled.
  heard_a.listen(a);
  heard_b.listen(b);
  one.release.release();
  two.release.release();
  ASSERT_TRUE(test::finish_jobs(runner));
  EXPECT_EQ(heard_a.finished.size(), 1);
  EXPECT_EQ(heard_b.cancelled, 1);
}

TEST_F(JobRunnerTest, AJobClearedWhileItRunsIsNeverWrittenAgain) {
  Gate gate;
  RunningJob* job = runner.start({"text_to_image", {}, gate.work()});
  Heard heard;
  heard.listen(job);
  gate.entered.acquire();
  // Cancelled in the queue, not through the runner, so that clear_finished() finds an ended entry
  // while the work is still held at its gate.
  queue.cancel(job->id());
  runner.clear_finished();
  gate.release.release();
  ASSERT_TRUE(test::finish_jobs(runner));
  EXPECT_TRUE(queue.jobs().isEmpty());
  EXPECT_EQ(heard.cancelled, 1);
}

TEST_F(JobRunnerTest, ProgressOfAFastJobIsCoalescedSoTheGuiThreadIsNotFlooded) {
  constexpr int kSteps = 200000;
  RunningJob* job = runner.start({"slideshow", {}, [](JobControl& control) {
                                    for (int i = 1; i <= kSteps; ++i) control.step(i, kSteps);
                                    return QStringLiteral("show.mp4");
                                  }});
  Heard heard;
  heard.listen(job);
  ASSERT_TRUE(test::finish_jobs(runner));
  ASSERT_FALSE(heard.progress.empty());
  // At most one report in ten may get through: fewer than 200000 / 10 = 20000.
  EXPECT_LT(heard.progress.size(), kSteps / 10u);
  EXPECT_EQ(heard.progress.back(), kSteps);
  // Merging may skip values but must not reorder them; equal neighbours would pass.
  EXPECT_TRUE(std::is_sorted(heard.progress.begin(), heard.progress.end()));
  EXPECT_EQ(queue.jobs().last().progress_done, kSteps);
}

TEST_F(JobRunnerTest, ThePoolIsBoundedAndTheRestWait) {
  Gate a, b;
  std::atomic<bool> third_ran{false};
  runner.start({"export", {}, a.work()});
  runner.start({"export", {}, b.work()});
  RunningJob* third = runner.start({"export", {}, [&](JobControl&) {
                                      third_ran = true;
                                      return QString();
                                    }});
  a.entered.acquire();
  b.entered.acquire();
  // Gives a third job that was wrongly started the time to show itself.
  QThread::msleep(30);
  EXPECT_TRUE(third->is_waiting());
  EXPECT_FALSE(third_ran);
  // Waiting jobs are listed along with running ones: 2 + 1 = 3.
  EXPECT_EQ(runner.jobs().size(), 3);
  a.release.release();
  b.release.release();
  ASSERT_TRUE(test::finish_jobs(runner));
  EXPECT_TRUE(third_ran);
  EXPECT_GE(JobRunner::default_threads(), 2);
  EXPECT_LE(JobRunner::default_threads(), 4);
}

TEST_F(JobRunnerTest, StoppingCancelsRunningAndWaitingJobsAndWaitsForTheirWork) {
  std::atomic<int> running{0};
  std::binary_semaphore entered{0};
  const BlockingWork endless = [&](JobControl& control) -> QString {
    ++running;
    entered.release();
    // The loop has no end of its own. Only step() can leave it, once the job is cancelled, so the
    // lambda needs no return.
    for (int i = 0;; ++i) {
      control.step(i, 0);
      QThread::msleep(2);
    }
  };
  for (int i = 0; i < 4; ++i) runner.start({"clip", {}, endless});
  entered.acquire();
  entered.acquire();
  EXPECT_TRUE(runner.stop_all(std::chrono::seconds(10)));
  EXPECT_LE(running.load(), 2) << "the waiting jobs never started";
  // The work is over when stop_all() returns; handling events once lets the ends still pending
  // reach the runner before its list is read.
  QCoreApplication::processEvents();
  EXPECT_TRUE(runner.jobs().isEmpty());
  for (const Job& job : queue.jobs()) EXPECT_EQ(job.status, JobStatus::Canceled);
}

}  // namespace
}  // namespace maquetra
