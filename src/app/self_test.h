#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/app_paths.h"
#include "document/json.h"

namespace maquetra {

// One built-in capability check: its key and the operation that yields its value.
struct SelfTestCheck {
  std::string key;
  std::function<Json()> run;
};

struct SelfTestReport {
  Json results = Json::object();
  std::vector<std::string> errors;
  std::vector<std::string> failed;

  // "SELF_TEST " followed by {"results": …, "errors": […], "failed": […]} on one line.
  std::string line() const;
  int status() const { return failed.empty() ? 0 : 1; }
};

// A value passes when it is true or a non-empty record.
bool counts_as_passed(const Json& value);

// The checks in run order, on the program's folders.
std::vector<SelfTestCheck> self_test_checks(const AppPaths& paths);
// Runs checks in order; an error inside a check fails it with
// "{key}: {error type name}: {error message}".
SelfTestReport run_checks(const std::vector<SelfTestCheck>& checks);

// The --self-test mode: prints the report line and returns the exit status.
int run_self_test();

}  // namespace maquetra
