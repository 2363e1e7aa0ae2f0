/*
 * Runs a set of child processes and turns their output into callbacks on the calling thread,
 * inside a local event loop. One index ties a run to its Child slot, its status and every callback
 * about it. Each ending passes through finish(), which calls start_more() to fill the free place
 * or, once nothing is left, to stop the loop. A timer polls the cancel flag meanwhile.
 * command_progress() is the other end of the pipe: in a child it writes the lines that
 * error_line() parses.
 */
#include "services/process_pool.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace maquetra {

namespace {

constexpr char PROGRESS_PREFIX[] = "@progress ";

// One child: its process, and the start of a line it has not finished writing yet.
struct Child {
  std::unique_ptr<QProcess> process;
  // Kept as bytes, since a read may stop inside a UTF-8 character.
  QByteArray output_rest;
  QByteArray error_rest;
  // Set by the first finish(), so that a child is counted as ended once.
  bool done = false;
};

// The whole lines that arrived, the unfinished rest kept for the next read.
QStringList complete_lines(QByteArray& rest, const QByteArray& arrived) {
  rest += arrived;
  QStringList lines;
  // With "ab" kept and "c\nde" arriving, the line is "abc" and "de" stays.
  qsizetype start = 0;
  for (qsizetype end = rest.indexOf('\n'); end >= 0; end = rest.indexOf('\n', start)) {
    lines << QString::fromUtf8(rest.mid(start, end - start));
    start = end + 1;
  }
  rest.remove(0, start);
  return lines;
}

void error_line(int child, const QString& line, const ProcessPoolCallbacks& callbacks) {
  if (line.startsWith(QLatin1String(PROGRESS_PREFIX))) {
    // "@progress 3 10 Page one" gives 3, 10 and "Page one"; a line whose numbers do not parse
    // falls through to on_message.
    const QStringList parts = line.mid(static_cast<qsizetype>(sizeof PROGRESS_PREFIX - 1)).split(QLatin1Char(' '));
    bool done_ok = false;
    bool total_ok = false;
    const int done = parts.value(0).toInt(&done_ok);
    const int total = parts.value(1).toInt(&total_ok);
    if (done_ok && total_ok) {
      if (callbacks.on_progress) callbacks.on_progress(child, done, total, parts.mid(2).join(QLatin1Char(' ')));
      return;
    }
  }
  if (callbacks.on_message) callbacks.on_message(child, line);
}

}  // namespace

std::vector<int> run_process_pool(const QString& program, const std::vector<QStringList>& runs, int jobs,
                                  const ProcessPoolCallbacks& callbacks, const JobControl* control) {
  std::vector<int> statuses(runs.size(), -1);
  std::vector<Child> children(runs.size());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QLatin1String(PROGRESS_LINES_VARIABLE), QStringLiteral("1"));
  // The context of every connection below; declared after `children`, it is destroyed first, so no
  // handler runs while the processes are destroyed.
  QEventLoop loop;
  size_t next = 0;
  size_t finished = 0;
  int running = 0;
  bool cancelled = false;

  // Declared ahead of its body because finish() and start_more() call each other.
  std::function<void()> start_more;
  const auto finish = [&](int index, int status) {
    Child& child = children[static_cast<size_t>(index)];
    if (child.done) return;
    child.done = true;
    // The added line break closes a last line the child left unfinished; where there was none, it
    // yields an empty line, which is skipped.
    for (const QString& line : complete_lines(child.output_rest, child.process->readAllStandardOutput() + "\n")) {
      if (!line.isEmpty() && callbacks.on_output) callbacks.on_output(index, line);
    }
    for (const QString& line : complete_lines(child.error_rest, child.process->readAllStandardError() + "\n")) {
      if (!line.isEmpty()) error_line(index, line, callbacks);
    }
    statuses[static_cast<size_t>(index)] = status;
    --running;
    ++finished;
    start_more();
  };
  start_more = [&] {
    while (!cancelled && running < std::max(1, jobs) && next < runs.size()) {
      const int index = static_cast<int>(next++);
      Child& child = children[static_cast<size_t>(index)];
      child.process = std::make_unique<QProcess>();
      QProcess* process = child.process.get();
      process->setProcessEnvironment(environment);
      process->setProgram(program);
      process->setArguments(runs[static_cast<size_t>(index)]);
      QObject::connect(process, &QProcess::readyReadStandardOutput, &loop, [&, index, process] {
        for (const QString& line : complete_lines(children[static_cast<size_t>(index)].output_rest, process->readAllStandardOutput())) {
          if (callbacks.on_output) callbacks.on_output(index, line);
        }
      });
      QObject::connect(process, &QProcess::readyReadStandardError, &loop, [&, index, process] {
        for (const QString& line : complete_lines(children[static_cast<size_t>(index)].error_rest, process->readAllStandardError())) {
          error_line(index, line, callbacks);
        }
      });
      QObject::connect(process, &QProcess::finished, &loop, [&, index](int code, QProcess::ExitStatus status) {
        finish(index, status == QProcess::NormalExit ? code : -1);
      });
      // A failed start sends no finished(), so its slot is closed here.
      QObject::connect(process, &QProcess::errorOccurred, &loop, [&, index, process](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;  // a crash ends in finished()
        if (callbacks.on_message)
          callbacks.on_message(index, QCoreApplication::translate("Storage", "Could not start %1: %2")
                                          .arg(program, process->errorString()));
        finish(index, -1);
      });
      // Counted before start(), so that a failure reported from within it lowers a count that
      // includes this child.
      ++running;
      process->start();
    }
    if (finished == runs.size() || (cancelled && running == 0)) loop.quit();
  };

  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
    if (cancelled || control == nullptr || !control->is_cancelled()) return;
    cancelled = true;
    // Each killed child still ends through finished(); the last one to do so stops the loop.
    for (Child& child : children) {
      if (child.process && !child.done) child.process->kill();
    }
    if (running == 0) loop.quit();
  });
  watch.start(100);
  if (runs.empty()) return statuses;
  // Deferred into the loop, because a quit() before exec() would be lost.
  QTimer::singleShot(0, &loop, [&] { start_more(); });
  loop.exec();
  if (cancelled) throw CancelledError();
  return statuses;
}

JobControl::ProgressHandler command_progress(const QString& verb) {
  if (qEnvironmentVariableIsSet(PROGRESS_LINES_VARIABLE)) {
    return [](int done, int total, const QString& text) {
      std::fprintf(stderr, "%s%d %d %s\n", PROGRESS_PREFIX, done, total, text.toUtf8().constData());
      std::fflush(stderr);
    };
  }
  if (isatty(STDERR_FILENO) == 0) return {};
  return [verb](int done, int total, const QString& text) {
    // `done` counts finished units: 0 of 5 prints "1 of 5", and 5 of 5 prints nothing.
    if (done >= total) return;
    std::fprintf(stderr, "%s %d of %d: %s\n", verb.toUtf8().constData(), done + 1, total, text.toUtf8().constData());
    std::fflush(stderr);
  };
}

}  // namespace maquetra
