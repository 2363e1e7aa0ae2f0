#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

namespace maquetra::test {

// A fresh folder removed when the test ends.
class TempDir {
 public:
  TempDir();
  QString path() const { return dir_.path(); }
  QString file(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
};

QByteArray read_all(const QString& path);
void write_all(const QString& path, const QByteArray& bytes);

// A program run to its end: exit status and what it printed. Throws when it cannot be
// started or does not finish in time.
struct ProcessRun {
  int status = -1;
  QString out;
  QString err;
};
ProcessRun run_process(const QString& program, const QStringList& arguments, int timeout_ms = 120000);

// Caps set in a child process before it starts; 0 leaves one unset.
struct ProcessLimits {
  quint64 memory_bytes = 0;     // its address space
  quint64 file_size_bytes = 0;  // the largest file it may write: a longer write fails part-way
};
// A run within caps: a crash (a signal, including running out of memory) or a run past
// the timeout is reported instead of thrown.
struct LimitedRun : ProcessRun {
  bool crashed = false;
  bool timed_out = false;
  long peak_memory_kb = 0;  // the most memory it held (resident set), for run_in_child
};
LimitedRun run_limited(const QString& program, const QStringList& arguments, const ProcessLimits& limits,
                       int timeout_ms);

// `body` run in a forked copy of this process, whose exit status is what it returns: for
// code that might block or abort. A copy still running after `timeout_ms` is killed and
// reported as timed out.
LimitedRun run_in_child(const std::function<int()>& body, int timeout_ms);

// The fixtures folder (real-world test data nobody here wrote, kept in this repository
// under tests/data/fixtures), and whether it is present: a test that reads it fails, saying
// where it looked, when it is missing.
QString fixtures_dir();
bool fixtures_available();

#define MAQUETRA_REQUIRE_FIXTURES()                                                          \
  if (!::maquetra::test::fixtures_available())                                             \
  GTEST_FAIL() << "fixtures not found at " << ::maquetra::test::fixtures_dir().toStdString()
// This repository's own test data.
QString test_data_dir();

}  // namespace maquetra::test
