#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "document/job_control.h"

// Long command-line work spread over child processes of maquetra-cli (a bulk merge's
// `--jobs`), each taking its own share of the input. A child tells its progress in lines
// of its standard error: "@progress DONE TOTAL TEXT", written by command_progress() when
// the pool started it; every other line of its output is passed on whole.
namespace maquetra {

// The variable the pool sets for its children, so that they report progress in lines.
inline constexpr char PROGRESS_LINES_VARIABLE[] = "MAQUETRA_PROGRESS_LINES";

struct ProcessPoolCallbacks {
  // A line of a child's standard output (without its line break).
  std::function<void(int child, const QString& line)> on_output;
  // A child's own progress: `done` of its `total` units.
  std::function<void(int child, int done, int total, const QString& text)> on_progress;
  // A line of a child's standard error that is no progress line.
  std::function<void(int child, const QString& line)> on_message;
};

// Runs `program` once per argument list, at most `jobs` at a time, and waits for all of
// them; returns each child's exit status in the order of `runs` (-1 for one that could not
// start or crashed; its reason went to on_message). Callbacks run on the calling thread. A
// cancel of `control` ends every child still running and throws CancelledError.
std::vector<int> run_process_pool(const QString& program, const std::vector<QStringList>& runs, int jobs,
                                  const ProcessPoolCallbacks& callbacks, const JobControl* control = nullptr);

// Progress of a command-line run on standard error: progress lines for the pool that
// started this process, else "{verb} N of TOTAL: TEXT" lines when standard error is a
// terminal (for a person watching), else nothing, so that scripts read clean output.
JobControl::ProgressHandler command_progress(const QString& verb);

}  // namespace maquetra
