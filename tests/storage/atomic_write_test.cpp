/*
 * Tests that replacing a file is all or nothing: after a failed write, a killed writer or an
 * abandoned output, the old content is still there in full. Failures are made real by a file size
 * limit that cuts a write off part-way, and by a forked child killed in the middle of its output.
 * The tests cover write_file_atomic, then AtomicOutput beneath a temporary path, and last the
 * stores that save through files. Directory listings include hidden files, so leftover temporaries
 * are seen as well.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "document/document_json.h"
#include "document/file_io.h"
#include "storage/project_store.h"
#include "storage/recent_projects_store.h"
#include "storage/settings_store.h"
#include "test_support.h"
#include "write_failure.h"

namespace maquetra {
namespace {

// In bytes. It must stay above the size of the small previous files and below that of the large
// writes, so that a write starts well and then fails.
constexpr rlim_t kLimit = 4096;

// 65,536 bytes, sixteen times kLimit.
QByteArray large_bytes() { return QByteArray(64 * 1024, 'x'); }

// A scratch output skips the syncs only: a failed write is still caught and nothing is
// replaced by a partial file.
TEST(AtomicWrite, FailurePartWayKeepsThePreviousFile) {
  for (const Durability durability : {Durability::Durable, Durability::Scratch}) {
    test::TempDir dir;
    const QString path = dir.file("data.json");
    const QByteArray previous = "{\"kept\": true}";
    test::write_all(path, previous);
    {
      // The limit ends with this block, so the identical write further down succeeds. That shows
      // the limit, and not the data or the path, caused the failure.
      test::FileSizeLimit limit(kLimit);
      EXPECT_THROW(write_file_atomic(path, large_bytes(), durability), OSError);
    }
    EXPECT_EQ(test::read_all(path), previous);
    // The temporary file is gone too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"data.json"});
    write_file_atomic(path, large_bytes(), durability);
    EXPECT_EQ(test::read_all(path), large_bytes());
  }
}

TEST(AtomicWrite, TheErrorNamesTheFileAndTheSystemsReason) {
  test::TempDir dir;
  const QString path = dir.file("data.json");
  test::FileSizeLimit limit(kLimit);
  try {
    write_file_atomic(path, large_bytes());
    FAIL() << "no error";
  } catch (const OSError& error) {
    // The last part is the system's text for EFBIG, the error of a write beyond the file size
    // limit.
    EXPECT_EQ(error.message(), "Could not write " + path + ": File too large");
  }
}

TEST(AtomicWrite, AKilledWriterLeavesThePreviousFile) {
  test::TempDir dir;
  const QString path = dir.file("data.json");
  const QByteArray previous = "{\"kept\": true}";
  test::write_all(path, previous);
  int ready[2];
  // Lets the child say when its output is written. Killing it earlier could hit it before the
  // temporary file exists, and the test would prove nothing.
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    // Still alive when the process is killed, so its destructor never runs and the temporary file
    // stays behind.
    AtomicOutput output(path);
    output.write(large_bytes());
    const char byte = 1;
    (void)!::write(ready[1], &byte, 1);
    pause();  // killed here, part-way through its output
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  // SIGKILL cannot be caught, so the child gets no chance to clean up.
  kill(child, SIGKILL);
  // Waits until the child is really gone before the folder is examined, and leaves no zombie.
  waitpid(child, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  EXPECT_EQ(test::read_all(path), previous);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // and its temporary

  // The next write of the file removes what the killed writer left.
  write_file_atomic(path, QByteArray("next"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"data.json"});
}

TEST(AtomicWrite, AnOutputWrittenThroughItsPathReplacesTheTargetOnlyOnCommit) {
  test::TempDir dir;
  const QString path = dir.file("page.png");
  test::write_all(path, "old");
  // Group may read, others may not: a pattern that can be told from default permissions once the
  // file has been replaced.
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
  {
    AtomicOutput output(path);
    // The suffix is kept for writers that pick a format by file name. The temporary lies in the
    // target's own folder because a rename is atomic only within one file system.
    EXPECT_TRUE(output.temporary_path().endsWith(".png"));
    EXPECT_EQ(QFileInfo(output.temporary_path()).absolutePath(), dir.path());
    // No commit follows, so leaving the block must discard this file.
    test::write_all(output.temporary_path(), "new but abandoned");
  }
  EXPECT_EQ(test::read_all(path), "old");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"page.png"});

  AtomicOutput output(path);
  test::write_all(output.temporary_path(), "new");
  EXPECT_EQ(test::read_all(path), "old");
  output.commit();
  EXPECT_EQ(test::read_all(path), "new");
  // The permissions of the replaced file are kept (a new file would be readable by others).
  EXPECT_TRUE(QFile::permissions(path).testFlag(QFile::ReadGroup));
  EXPECT_FALSE(QFile::permissions(path).testFlag(QFile::ReadOther));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"page.png"});
}

TEST(AtomicWrite, TheInjectedFailureTruncatesAnInPlaceWrite) {
  // The same failure against an in-place write leaves a cut-off file: what the atomic
  // write protects against.
  test::TempDir dir;
  const QString path = dir.file("data.json");
  test::write_all(path, "{\"kept\": true}");
  {
    test::FileSizeLimit limit(kLimit);
    EXPECT_THROW(write_file_bytes(path, large_bytes()), OSError);
  }
  // Exactly the 4,096 bytes that fitted, with the old content gone.
  EXPECT_EQ(test::read_all(path).size(), static_cast<qsizetype>(kLimit));
}

TEST(AtomicWrite, ReplacesTheFileAndCreatesParents) {
  test::TempDir dir;
  const QString path = dir.file("a/b/data.json");
  write_file_atomic(path, QByteArray("first"));
  // Covers the std::string form and the replacing of a file that is already there.
  write_file_atomic(path, std::string("second"));
  EXPECT_EQ(test::read_all(path), "second");
}

// Every store that replaces a file keeps the previous one when its write fails.
TEST(AtomicWrite, StoresKeepTheirPreviousFileOnFailure) {
  // 20,000 characters put into a name or note make every file below larger than kLimit.
  const QString big(20000, QChar('n'));
  struct Case {
    const char* name;
    QString file;  // relative to the temporary folder
    std::function<void(const QString& folder)> write;
  };
  // The file named in a case must be the one its write replaces, otherwise the check of the
  // previous content would pass without testing anything.
  const std::vector<Case> cases = {
      {"settings", "settings.json",
       [&](const QString& folder) {
         SettingsStore(folder + "/settings.json").save(Json{{"note", to_json(big)}});
       }},
      {"recent projects", "recent.json",
       [&](const QString& folder) {
         RecentProjectsStore(folder + "/recent.json").save({{big, "/somewhere"}});
       }},
      {"project", "p.maquetra/project.json",
       [&](const QString& folder) {
         ProjectModel project = ProjectModel::make("id", big);
         ProjectStore().save_project(project, folder + "/p.maquetra");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const QByteArray previous = "previous content";
    test::write_all(dir.file(c.file), previous);
    {
      test::FileSizeLimit limit(kLimit);
      EXPECT_THROW(c.write(dir.path()), OSError);
    }
    EXPECT_EQ(test::read_all(dir.file(c.file)), previous);
  }
}

}  // namespace
}  // namespace maquetra
