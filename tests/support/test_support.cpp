/*
 * Gives the tests their temporary folders, whole-file reading and writing, and three ways to run
 * code in another process. run_process throws unless the program ends normally in time;
 * run_limited and run_in_child report a crash or a timeout in their result, for code that is
 * expected to misbehave. The last functions locate the test data from paths fixed at build time,
 * of which the fixtures path can be overridden by an environment variable.
 */
#include "test_support.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <csignal>
#include <stdexcept>

namespace maquetra::test {

TempDir::TempDir() {
  if (!dir_.isValid()) throw std::runtime_error("could not create a temporary folder");
}

QByteArray read_all(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
  return file.readAll();
}

void write_all(const QString& path, const QByteArray& bytes) {
  // Creates the parent folders first, so a test can write to data/settings.json in a fresh folder.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

ProcessRun run_process(const QString& program, const QStringList& arguments, int timeout_ms) {
  QProcess process;
  process.start(program, arguments);
  // The exit code means something only after a normal exit, so an end by a signal throws as well.
  if (!process.waitForFinished(timeout_ms) || process.exitStatus() != QProcess::NormalExit) {
    throw std::runtime_error("did not finish: " + program.toStdString());
  }
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

LimitedRun run_limited(const QString& program, const QStringList& arguments, const ProcessLimits& limits,
                       int timeout_ms) {
  QProcess process;
  // Runs in the child between fork and exec, so this process keeps its own limits. The limits and
  // the ignored signal both survive the exec. They are captured by value.
  process.setChildProcessModifier([limits] {
    if (limits.memory_bytes > 0) {
      // Setting the soft and the hard limit alike keeps an unprivileged program from raising its
      // own cap.
      const rlimit memory{limits.memory_bytes, limits.memory_bytes};
      setrlimit(RLIMIT_AS, &memory);
    }
    if (limits.file_size_bytes > 0) {
      // Ignored, so that the write itself fails (as on a full disk) instead of the signal
      // ending the process.
      signal(SIGXFSZ, SIG_IGN);
      const rlimit size{limits.file_size_bytes, limits.file_size_bytes};
      setrlimit(RLIMIT_FSIZE, &size);
    }
  });
  process.start(program, arguments);
  LimitedRun run;
  if (!process.waitForFinished(timeout_ms)) {
    run.timed_out = true;
    process.kill();
    process.waitForFinished();
  }
  // The kill above also ends the process by a signal, so a timeout is ruled out before calling it
  // a crash.
  run.crashed = !run.timed_out && process.exitStatus() != QProcess::NormalExit;
  run.status = process.exitCode();
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

LimitedRun run_in_child(const std::function<int()>& body, int timeout_ms) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    int status = 125;
    try {
      status = body();
    } catch (...) {
      status = 124;
    }
    // _exit skips exit handlers and static destructors, which belong to the parent's copy of the
    // program. It passes on only the low 8 bits: a body returning 256 would look like 0.
    _exit(status);
  }
  LimitedRun run;
  int status = 0;
  rusage usage{};
  // Polls every 10 ms and counts the sleeps, not the clock: a timeout of 10000 allows 1000 of
  // them.
  for (int waited = 0;; waited += 10) {
    if (wait4(child, &status, WNOHANG, &usage) == child) break;
    if (waited >= timeout_ms) {
      run.timed_out = true;
      kill(child, SIGKILL);
      // Collects the killed child, which would otherwise remain as a zombie.
      waitpid(child, &status, 0);
      return run;
    }
    usleep(10000);
  }
  run.crashed = WIFSIGNALED(status);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // Linux gives this figure in kilobytes, hence the field's name.
  run.peak_memory_kb = usage.ru_maxrss;
  return run;
}

QString fixtures_dir() {
  const QString override_dir = qEnvironmentVariable("MAQUETRA_FIXTURES_DIR");
  return QDir::cleanPath(override_dir.isEmpty() ? QStringLiteral(MAQUETRA_FIXTURES_DIR) : override_dir);
}

bool fixtures_available() { return QFileInfo(fixtures_dir() + "/pub").isDir(); }

QString test_data_dir() { return QStringLiteral(MAQUETRA_TEST_DATA_DIR); }

}  // namespace maquetra::test
