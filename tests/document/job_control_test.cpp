/*
 * Checks how a job reports progress and learns that it was cancelled, including when no control is
 * given.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "document/job_control.h"

namespace maquetra {
namespace {

TEST(JobControl, StepReportsProgressThenStopsOnceCancelled) {
  std::vector<std::pair<int, int>> seen;
  JobControl control([&](int done, int total, const QString&) { seen.emplace_back(done, total); });
  EXPECT_NO_THROW(control.step(1, 3));
  control.cancel();
  EXPECT_THROW(control.step(2, 3), CancelledError);
  // The cancelled step is in the list too: step reports progress first and throws afterwards.
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}}));
  try {
    control.check_cancelled();
    FAIL() << "no CancelledError";
  } catch (const CancelledError& error) {
    EXPECT_EQ(error.message(), "Cancelled");
    EXPECT_STREQ(error.type_name(), "CancelledError");
  }
}

TEST(JobControl, NoControlMeansRunToTheEnd) {
  EXPECT_NO_THROW(job_step(nullptr, 1, 2));
  EXPECT_NO_THROW(job_check_cancelled(nullptr));
}

TEST(JobControl, CancelFromAnotherThreadIsSeen) {
  JobControl control;
  std::thread other([&] { control.cancel(); });
  // Joining before the checks makes the cancel visible here without depending on timing.
  other.join();
  EXPECT_TRUE(control.is_cancelled());
  EXPECT_THROW(job_check_cancelled(&control), CancelledError);
}

}  // namespace
}  // namespace maquetra
