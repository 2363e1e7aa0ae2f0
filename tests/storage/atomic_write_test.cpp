#include <gtest/gtest.h>

#include <QDir>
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

constexpr rlim_t kLimit = 4096;

QByteArray large_bytes() { return QByteArray(64 * 1024, 'x'); }

TEST(AtomicWrite, FailurePartWayKeepsThePreviousFile) {
  test::TempDir dir;
  const QString path = dir.file("data.json");
  const QByteArray previous = "{\"kept\": true}";
  test::write_all(path, previous);
  {
    test::FileSizeLimit limit(kLimit);
    EXPECT_THROW(write_file_atomic(path, large_bytes()), OSError);
  }
  EXPECT_EQ(test::read_all(path), previous);
  // The temporary file is gone too.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"data.json"});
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
  EXPECT_EQ(test::read_all(path).size(), static_cast<qsizetype>(kLimit));
}

TEST(AtomicWrite, ReplacesTheFileAndCreatesParents) {
  test::TempDir dir;
  const QString path = dir.file("a/b/data.json");
  write_file_atomic(path, QByteArray("first"));
  write_file_atomic(path, std::string("second"));
  EXPECT_EQ(test::read_all(path), "second");
}

// Every store that replaces a file keeps the previous one when its write fails.
TEST(AtomicWrite, StoresKeepTheirPreviousFileOnFailure) {
  const QString big(20000, QChar('n'));
  struct Case {
    const char* name;
    QString file;  // relative to the temporary folder
    std::function<void(const QString& folder)> write;
  };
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
