/*
 * Exercises the job queue by creating jobs, moving them through start, finish, fail and cancel,
 * and clearing settled ones. The cancel mark is kept apart from the status, so the tests check the
 * two separately, and the boolean results tell a worker whether its transition took effect. The
 * last test makes such calls from several threads at once.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "jobs/job_queue.h"

namespace maquetra {
namespace {

// Gives a missing record its own text, so a lost job shows up as a failed comparison instead of an
// access to an empty optional.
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

  // Cancelling moves the queued and the running job to canceled but leaves settled ones as they
  // are. The mark is set even on the done job, whose status does not change.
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
  // Here a is done, c canceled and e failed, so these three go; b is running and d still queued,
  // and they keep their creation order.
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
      // Worker w takes w, w + 4, w + 8 and so on, so no two workers share a job and the races are
      // with the UI calls alone.
      for (int i = w; i < ids.size(); i += 4) {
        // False here means that the job was cancelled or already cleared before its worker reached
        // it.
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
  // After the joins each id has been offered to its worker, so a job still queued or running would
  // be a lost transition. How many records remain depends on timing, so the count is not checked.
  for (std::thread& worker : workers) worker.join();
  for (const Job& job : queue.jobs()) {
    EXPECT_TRUE(job.status == JobStatus::Done || job.status == JobStatus::Failed ||
                job.status == JobStatus::Canceled)
        << job.status_text().toStdString();
    EXPECT_EQ(job.error.has_value(), job.status == JobStatus::Failed);
  }
}

}  // namespace
}  // namespace maquetra
