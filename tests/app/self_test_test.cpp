/*
 * Feeds made-up checks to the report builder and compares the whole output line, and tries the
 * switch test on argument lists.
 */
#include <gtest/gtest.h>

#include "app/entry.h"
#include "app/self_test.h"
#include "document/errors.h"

namespace maquetra {
namespace {

TEST(SelfTest, SwitchAnywhereSelectsIt) {
  EXPECT_TRUE(wants_self_test({"maquetra", "--foo", "--self-test"}));
  EXPECT_FALSE(wants_self_test({"maquetra", "--self-test=1"}));
}

TEST(SelfTest, ReportLineAndFailureRules) {
  const std::vector<SelfTestCheck> checks = {
      {"templates_present", [] { return Json{{"total", 0}, {"usable", 0}}; }},
      {"broken", []() -> Json { throw FileNotFoundError("nothing here"); }},
      {"ok", [] { return Json(true); }},
      {"empty", [] { return Json::object(); }},
  };
  const SelfTestReport report = run_checks(checks);
  // A throwing check becomes false plus an error with its key and exception type. An empty object
  // fails without an error. Zero usable templates keep their counts yet still add an error and a
  // failure, listed last although that check ran first.
  EXPECT_EQ(report.line(),
            "SELF_TEST {\"results\": {\"templates_present\": {\"total\": 0, \"usable\": 0}, \"broken\": false, "
            "\"ok\": true, \"empty\": {}}, \"errors\": [\"broken: FileNotFoundError: nothing here\", "
            "\"templates_present: no usable templates in the bundle\"], \"failed\": [\"broken\", \"empty\", "
            "\"templates_present\"]}");
  EXPECT_EQ(report.status(), 1);
  EXPECT_EQ(run_checks({{"ok", [] { return Json(true); }}}).status(), 0);
}

}  // namespace
}  // namespace maquetra
