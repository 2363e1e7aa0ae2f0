/*
 * Runs short shell scripts as child processes through run_process_pool and checks what comes back:
 * one exit status per run, in the order of the runs, and output, messages and progress through
 * callbacks that carry the child's index. The tests also time the pool to see its limit on
 * children at once, and cover a program that does not start and a cancel during the run.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <map>

#include "services/process_pool.h"

namespace maquetra {
namespace {

QStringList shell(const QString& script) { return {QStringLiteral("-c"), script}; }

TEST(ProcessPool, RunsEveryChildPassingItsLinesAndProgressOn) {
  // Progress lines on standard error are read as progress; a last line without a line break
  // still arrives whole.
  const std::vector<QStringList> runs = {
      shell("echo \"@progress 0 2 first\" >&2; echo one; echo \"@progress 1 2 second\" >&2; echo note >&2; printf two"),
      shell("test \"$MAQUETRA_PROGRESS_LINES\" = 1 && echo told; exit 3"),
      shell("echo three; exit 0"),
  };
  std::map<int, QStringList> output;
  std::map<int, QStringList> messages;
  std::vector<int> progress;
  ProcessPoolCallbacks callbacks;
  callbacks.on_output = [&](int child, const QString& line) { output[child] << line; };
  callbacks.on_message = [&](int child, const QString& line) { messages[child] << line; };
  callbacks.on_progress = [&](int child, int done, int total, const QString& text) {
    // Only the first script prints progress lines, so any other index here means children were
    // mixed up.
    EXPECT_EQ(child, 0);
    EXPECT_EQ(total, 2);
    EXPECT_EQ(text, done == 0 ? "first" : "second");
    progress.push_back(done);
  };
  const std::vector<int> statuses = run_process_pool("/bin/sh", runs, 2, callbacks);
  // Statuses follow the order of the runs, not the order in which children finish, and a non-zero
  // exit such as 3 is returned rather than thrown.
  EXPECT_EQ(statuses, std::vector<int>({0, 3, 0}));
  EXPECT_EQ(output[0], QStringList({"one", "two"}));
  EXPECT_EQ(output[1], QStringList({"told"}));
  EXPECT_EQ(output[2], QStringList({"three"}));
  EXPECT_EQ(messages[0], QStringList({"note"}));
  EXPECT_EQ(progress, std::vector<int>({0, 1}));
}

TEST(ProcessPool, RunsAtMostJobsAtOnce) {
  // Four children of 0.3 s each on two places take two rounds.
  QElapsedTimer clock;
  clock.start();
  const std::vector<int> statuses = run_process_pool("/bin/sh", std::vector<QStringList>(4, shell("sleep 0.3")), 2, {});
  EXPECT_EQ(statuses, std::vector<int>(4, 0));
  // Two rounds take about 600 ms and a single round about 300 ms; 550 leaves some slack for the
  // timer yet still tells them apart.
  EXPECT_GE(clock.elapsed(), 550);
}

TEST(ProcessPool, AProgramThatDoesNotStartAndACancelAreReported) {
  QStringList messages;
  ProcessPoolCallbacks callbacks;
  callbacks.on_message = [&](int, const QString& line) { messages << line; };
  EXPECT_EQ(run_process_pool("/nonexistent/maquetra-cli", {{}}, 1, callbacks), std::vector<int>({-1}));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith("Could not start /nonexistent/maquetra-cli"));

  JobControl control;
  // The timer belongs to this thread, so it can fire only if the pool keeps handling events while
  // it waits for its children.
  QTimer::singleShot(200, [&control] { control.cancel(); });
  QElapsedTimer clock;
  clock.start();
  EXPECT_THROW(run_process_pool("/bin/sh", {shell("sleep 30"), shell("sleep 30")}, 2, {}, &control), CancelledError);
  // Far below the 30 s the children would sleep, so the pool cannot have waited for them to end.
  EXPECT_LT(clock.elapsed(), 5000);
}

}  // namespace
}  // namespace maquetra
