#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Another program run to its end without a shell, in a process group of its own, so that a
// time limit (or the end of this process by a signal, see scratch_folder.h) stops it together
// with every program it started.
namespace maquetra {

struct ChildRun {
  bool finished = false;  // false: stopped at the time limit
  bool crashed = false;   // ended by a signal
  int exit_code = -1;
  QByteArray output;      // standard output and standard error together
};

// Runs `program` with `arguments`, standard input from /dev/null, for at most `timeout_ms`;
// past it the whole process group is killed. A `temporary_folder` becomes the program's
// TMPDIR, so that its own scratch files go where its caller removes them (a killed program
// cannot). Throws OSError "Could not start {program}: {reason}" when it cannot be started.
ChildRun run_child_program(const QString& program, const QStringList& arguments, int timeout_ms,
                           const QString& temporary_folder = QString());

}  // namespace maquetra
