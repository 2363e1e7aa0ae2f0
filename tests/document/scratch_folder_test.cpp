/*
 * Checks that scratch folders disappear in three ways: when their owner goes out of scope, when a
 * signal ends the process, and at a later start if the process left them behind. The folder name
 * carries the process id, which is how the last way tells an abandoned folder from one in use. The
 * ChildProgram case runs shell commands and checks the time limit, the exit code, the output and
 * the environment.
 */
#include "document/scratch_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "document/child_program.h"
#include "document/errors.h"
#include "test_support.h"

namespace maquetra {
namespace {

// The nested folders make sure that removal works down through several levels and not only on
// files at the top.
void fill(const ScratchFolder& folder) {
  test::write_all(folder.file_path("page.pdf"), "pdf");
  test::write_all(folder.file_path("assets/logo.png"), "png");
  test::write_all(folder.file_path("assets/deeper/still/more.txt"), "text");
}

// Whether the process is gone (or only waits to be reaped by whoever adopted it).
bool gone(pid_t pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return true;
  const QByteArray fields = stat.readAll();
  // The program name stands in parentheses and may itself hold blanks or ")", so the search is for
  // the last ")". The state letter follows one blank later: "71 (sleep) Z 1" gives "Z", a process
  // that has ended but is not yet reaped.
  return fields.mid(fields.lastIndexOf(')') + 2, 1) == "Z";
}

TEST(ScratchFolder, GoesWithItsOwnerWithEverythingInIt) {
  QString path;
  {
    const ScratchFolder folder;
    path = folder.path();
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("maquetra-%1-").arg(getpid())));
    fill(folder);
  }
  EXPECT_FALSE(QFileInfo::exists(path));
}

// Ended by SIGTERM or SIGINT, a process removes its scratch folders first and still ends by
// that signal.
TEST(ScratchFolder, ASignalRemovesTheFoldersAndEndsTheProcess) {
  for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal_number);
    test::TempDir dir;
    const QString note = dir.file("folders.txt");
    // The signal must end a process, so this runs in a child. Its memory is gone afterwards, and
    // the folder paths therefore come back through a file written before the signal is raised.
    const test::LimitedRun run = test::run_in_child(
        [&] {
          install_scratch_cleanup();
          const ScratchFolder first;
          const ScratchFolder second;
          fill(first);
          fill(second);
          test::write_all(note, (first.path() + "\n" + second.path()).toUtf8());
          ::raise(signal_number);
          // Reached only if the signal does not end the process, and then the check on run.crashed
          // fails.
          return 0;
        },
        10000);
    ASSERT_FALSE(run.timed_out);
    EXPECT_TRUE(run.crashed) << "the signal ends the process";
    const QStringList folders = QString::fromUtf8(test::read_all(note)).split('\n');
    ASSERT_EQ(folders.size(), 2);
    for (const QString& folder : folders) EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString();
  }
}

TEST(ScratchFolder, FoldersOfProcessesThatNoLongerRunAreRemovedAtTheNextStart) {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  // Until it is waited for, an ended child keeps its process id and would still seem to exist;
  // after this the id belongs to no running child.
  waitpid(child, nullptr, 0);
  const QDir base(QDir::tempPath());
  const QString dead = base.filePath(QStringLiteral("maquetra-%1-abc123").arg(child));
  const QString alive = base.filePath(QStringLiteral("maquetra-%1-def456").arg(getpid()));
  const QString other = base.filePath(QStringLiteral("maquetra-cli-x%1").arg(child));
  for (const QString& folder : {dead, alive, other}) test::write_all(folder + "/page.pdf", "pdf");
  // The temporary folder is shared, so leftovers of other processes may be removed and counted as
  // well.
  EXPECT_GE(remove_abandoned_scratch_folders(), 1);
  EXPECT_FALSE(QFileInfo::exists(dead));
  EXPECT_TRUE(QFileInfo::exists(alive));
  EXPECT_TRUE(QFileInfo::exists(other)) << "not one of this program's scratch folders";
  QDir(alive).removeRecursively();
  QDir(other).removeRecursively();
}

// A program past its time limit is stopped together with what it started.
TEST(ChildProgram, TheTimeLimitStopsTheWholeProcessGroup) {
  test::TempDir dir;
  const QString pid_file = dir.file("sleeper.pid");
  // The shell starts a sleeper in the background, notes its process id and waits for it. Stopping
  // only the shell would leave the sleeper running for its 60 seconds.
  const ChildRun run = run_child_program(
      "/bin/sh", {"-c", QStringLiteral("sleep 60 & echo $! > %1; wait").arg(pid_file)}, 1000);
  EXPECT_FALSE(run.finished);
  const pid_t sleeper = QString::fromUtf8(test::read_all(pid_file)).trimmed().toInt();
  ASSERT_GT(sleeper, 0);
  // The end of a stopped process may show a little later, so this looks every 20 ms for up to 2
  // seconds.
  for (int waited = 0; !gone(sleeper) && waited < 2000; waited += 20) usleep(20000);
  EXPECT_TRUE(gone(sleeper)) << "the program the child started still runs";

  const ChildRun done = run_child_program("/bin/sh", {"-c", "echo out; echo err >&2; exit 3"}, 10000);
  EXPECT_TRUE(done.finished);
  EXPECT_FALSE(done.crashed);
  EXPECT_EQ(done.exit_code, 3);
  // Both output streams arrive in the one text, in the order in which they were written.
  EXPECT_EQ(done.output, "out\nerr\n");
  // The optional last argument becomes TMPDIR for the child.
  EXPECT_EQ(run_child_program("/bin/sh", {"-c", "echo $TMPDIR"}, 10000, dir.path()).output, dir.path() + "\n");
  // A program that cannot be started is an exception, not a ChildRun with a failure code.
  EXPECT_THROW(run_child_program(dir.file("no-such-program"), {}, 1000), OSError);
}

}  // namespace
}  // namespace maquetra
