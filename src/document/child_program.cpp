/*
 * Starts a program in a process group of its own with its output merged and its input empty, waits
 * up to the limit, kills the whole group when time runs out, and then reports how it ended.
 */
#include "document/child_program.h"

#include <signal.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QProcess>

#include "document/errors.h"
#include "document/scratch_folder.h"

namespace maquetra {

ChildRun run_child_program(const QString& program, const QStringList& arguments, int timeout_ms,
                           const QString& temporary_folder) {
  QProcess process;
  if (!temporary_folder.isEmpty()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary_folder);
    process.setProcessEnvironment(environment);
  }
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.setStandardInputFile(QProcess::nullDevice());
  // The child leads a group of its own (the group id is its process id).
  process.setChildProcessModifier([] { ::setpgid(0, 0); });
  process.start(program, arguments);
  if (!process.waitForStarted()) {
    throw OSError(
        QCoreApplication::translate("Storage", "Could not start %1: %2").arg(program, process.errorString()));
  }
  const auto group = static_cast<pid_t>(process.processId());
  ChildRun run;
  {
    const ChildGroupGuard guard(group);
    run.finished = process.waitForFinished(timeout_ms);
    if (!run.finished) {
      ::kill(-group, SIGKILL);
      // Waits for the killed child itself, so that its exit status and last output are in before
      // they are read below.
      process.waitForFinished();
    }
  }
  // A child killed at the limit also ends abnormally, so a timeout is kept from counting as a
  // crash.
  run.crashed = run.finished && process.exitStatus() != QProcess::NormalExit;
  run.exit_code = process.exitCode();
  run.output = process.readAll();
  return run;
}

}  // namespace maquetra
