/*
 * Runs image generation and upscaling through a job runner and checks that the signals a job emits
 * agree with the record the queue keeps for it. Each test starts jobs whose bodies call a service
 * with the job's control, connects slots that collect reports in local variables, and lets
 * finish_jobs wait before it compares. Ids are copied while the job pointer is at hand, because
 * the later checks look records up in the queue by id. Two tests also cancel from the test's own
 * thread while workers may be busy.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QSet>
#include <semaphore>

#include "ai/text_to_image_service.h"
#include "ai/upscale_service.h"
#include "fake_diffusion.h"
#include "job_waiting.h"
#include "jobs/job_queue.h"
#include "jobs/job_runner.h"
#include "test_support.h"

namespace maquetra {
namespace {

// An id the queue no longer lists yields a marker text, so a missing record shows as a readable
// mismatch instead of a dereferenced empty optional.
QString status_of(const JobQueue& queue, const QString& id) {
  const std::optional<Job> job = queue.job(id);
  return job ? job->status_text() : QStringLiteral("<removed>");
}

// The AI services run as jobs of the runner: generation against a fake backend, real 2x
// upscales.
class AiJobTest : public ::testing::Test {
 protected:
  // An empty folder is enough for the service to go on to the fake backend; the test of the
  // failure path deletes it again.
  void SetUp() override { QDir().mkpath(dir.file("models/text_to_image")); }

  RunningJob* generate(const QString& name) {
    // The body runs after this function may have returned, so it holds its own copies of the path
    // and the name. The name it returns becomes the job's result.
    const QString destination = dir.file("assets/" + name);
    return runner.start({"text_to_image", {{"dest", destination}},
                         [this, destination, name](JobControl& control) {
                           service.generate("a loaf", destination, 512, 512, &control);
                           return name;
                         },
                         destination});
  }
  void write_source(QSize size) {
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(qRgba(10, 200, 30, 180));
    // ASSERT_TRUE leaves just this helper, not the calling test, and needs a void return type.
    ASSERT_TRUE(picture.save(dir.file("source.png")));
  }

  // Declaration order matters: the services take paths from dir and a reference to backend, and
  // runner takes queue. Members are destroyed in reverse, so runner goes first, while everything
  // its jobs use still exists.
  test::TempDir dir;
  test::FakeDiffusionBackend backend;
  TextToImageService service{dir.file("models"), dir.file("cache"), backend};
  UpscaleService upscaler{dir.file("cache/upscale")};
  JobQueue queue;
  JobRunner runner{queue, 3};
};

TEST_F(AiJobTest, AGenerationReportsItsStepsAndItsResultIsRecorded) {
  RunningJob* job = generate("picture.png");
  const QString id = job->id();
  QStringList finished;
  int last_step = 0;
  QObject::connect(job, &RunningJob::progress, [&](int done, int total, const QString&) {
    EXPECT_EQ(total, 20);  // the default number of denoising steps
    // Steps may be skipped between reports but may not repeat or go back; the check of last_step
    // after the wait makes sure that the final one, 20 of 20, arrived.
    EXPECT_GT(done, last_step);
    last_step = done;
  });
  QObject::connect(job, &RunningJob::finished, [&](const QString& name) { finished << name; });
  ASSERT_TRUE(test::finish_jobs(runner));
  EXPECT_EQ(finished, QStringList{"picture.png"});
  EXPECT_EQ(last_step, 20);
  const Job record = *queue.job(id);
  EXPECT_EQ(record.status_text(), "done");
  EXPECT_EQ(record.result, QStringLiteral("picture.png"));
  EXPECT_EQ(record.progress_done, 20);
  EXPECT_TRUE(QFileInfo::exists(dir.file("assets/picture.png")));
}

TEST_F(AiJobTest, AServiceErrorBecomesTheJobErrorAndTheFailedMessage) {
  // Undoes SetUp, so the service finds no model folder and throws inside the job body. The same
  // text has to reach both the signal and the queue's record.
  QDir(dir.file("models/text_to_image")).removeRecursively();
  RunningJob* job = generate("a.png");
  const QString id = job->id();
  QStringList failed;
  QObject::connect(job, &RunningJob::failed, [&](const QString& message) { failed << message; });
  ASSERT_TRUE(test::finish_jobs(runner));
  ASSERT_EQ(failed.size(), 1);
  EXPECT_TRUE(failed[0].startsWith("Local image generation model not found.")) << failed[0].toStdString();
  EXPECT_EQ(status_of(queue, id), "failed");
  EXPECT_EQ(queue.job(id)->error, failed[0]);
}

TEST_F(AiJobTest, ACancelledUpscaleStopsAtItsNextBandAndLeavesNoOutput) {
  write_source(QSize(40, 600));
  // The two semaphores fix the order: the body announces that it runs, then waits until the cancel
  // has been requested. The body captures locals by reference, so they must outlive the job.
  std::binary_semaphore entered{0};
  std::binary_semaphore release{0};
  const QString destination = dir.file("assets/up.png");
  int reports = 0;
  RunningJob* job = runner.start({"upscale_2x", {},
                                  [&](JobControl& control) {
                                    entered.release();
                                    release.acquire();
                                    upscaler.upscale_2x(dir.file("source.png"), destination, &control);
                                    return QStringLiteral("up.png");
                                  },
                                  destination});
  const QString id = job->id();
  int cancelled = 0;
  QObject::connect(job, &RunningJob::progress, [&] { ++reports; });
  QObject::connect(job, &RunningJob::cancelled, [&] { ++cancelled; });
  // Without this wait the cancel could hit a job that is still queued, and the upscale would not
  // be exercised at all.
  entered.acquire();
  job->cancel();
  release.release();
  ASSERT_TRUE(test::finish_jobs(runner));
  EXPECT_EQ(cancelled, 1);
  // The 600 source rows double to 1200, which makes five bands, the last of 176 rows. A run that
  // ignored the cancel would report more than once.
  EXPECT_LE(reports, 1) << "1200 output rows in bands of 256: it stopped after the first";
  EXPECT_EQ(status_of(queue, id), "canceled");
  EXPECT_FALSE(QFileInfo::exists(destination));
}

TEST_F(AiJobTest, ManyRealJobsShareTheRunnerWhileTheGuiThreadCancelsAndClears) {
  write_source(QSize(64, 48));
  QStringList finished;
  QStringList failed;
  QStringList ids;
  for (int i = 0; i < 12; ++i) {
    RunningJob* job = nullptr;
    if (i % 2) {
      // A separate output for each job keeps parallel upscales from overwriting one another; they
      // share just the source picture, which they read.
      const QString destination = dir.file(QString("up%1.png").arg(i));
      job = runner.start({"upscale_2x", {},
                          [this, destination](JobControl& control) {
                            upscaler.upscale_2x(dir.file("source.png"), destination, &control);
                            return destination;
                          },
                          destination});
    } else {
      job = generate(QString("gen%1.png").arg(i));
    }
    ids << job->id();
    // The id is copied into the slot, so the slot does not need the job pointer when it runs.
    QObject::connect(job, &RunningJob::finished, [&finished, id = job->id()] { finished << id; });
    QObject::connect(job, &RunningJob::failed, [&failed](const QString& message) { failed << message; });
    // Jobs 0, 3, 6 and 9 are cancelled, two of each kind. A job may finish before its cancel
    // arrives, so the checks below accept either outcome.
    if (i % 3 == 0) job->cancel();
    if (i % 4 == 0) runner.clear_finished();
  }
  ASSERT_TRUE(test::finish_jobs(runner));
  EXPECT_TRUE(failed.isEmpty()) << failed.join("\n").toStdString();
  // The set drops repeated ids, so equal sizes mean that no job reported its result twice.
  EXPECT_EQ(QSet<QString>(finished.begin(), finished.end()).size(), finished.size()) << "one report per job";
  // Whatever the interleaving: a listed job is done exactly when it reported its result.
  for (const Job& job : queue.jobs()) {
    EXPECT_TRUE(job.status == JobStatus::Done || job.status == JobStatus::Canceled) << job.status_text().toStdString();
    // Works in both directions: a done job must have reported, and a cancelled one must not have.
    // Records cleared along the way are not looked at.
    EXPECT_EQ(job.status == JobStatus::Done, finished.contains(job.job_id));
  }
}

}  // namespace
}  // namespace maquetra
