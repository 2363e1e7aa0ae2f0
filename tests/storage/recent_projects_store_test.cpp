/*
 * Checks the recent projects list through its JSON file: each test builds a store on a path in a
 * fresh temporary folder, changes the file through the store or by writing raw bytes, and reads
 * the result back. The rules covered are newest first, one entry per path, a cap on the length,
 * and removal of folders that are gone. Damage notices gather outside the store, so a test that
 * causes them takes them before a later test in the same process expects none.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "storage/recent_projects_store.h"
#include "storage/state_file.h"
#include "test_support.h"

namespace maquetra {
namespace {

QStringList paths_of(const QList<RecentProject>& items) {
  QStringList paths;
  for (const RecentProject& item : items) paths.append(item.path);
  return paths;
}

TEST(RecentProjectsStore, AddMovesToTheFrontAndKeepsTwenty) {
  test::TempDir dir;
  const RecentProjectsStore store(dir.file("recent_projects.json"));
  store.add("A", "/p/A.maquetra");
  store.add("B", "/p/B.maquetra");
  store.add("A renamed", "/p/A.maquetra");
  EXPECT_EQ(store.load(), (QList<RecentProject>{{"A renamed", "/p/A.maquetra"}, {"B", "/p/B.maquetra"}}));
  // Paths are compared as text: another spelling of a folder is another entry.
  store.add("A", "/p/./A.maquetra");
  EXPECT_EQ(store.load().size(), 3);

  // The three entries already there and twenty more make 23, so the three /p entries fall off the
  // end and /q/0 becomes the last.
  for (int i = 0; i < 20; ++i) store.add(QString::number(i), QString("/q/%1").arg(i));
  const QStringList paths = paths_of(store.load());
  EXPECT_EQ(paths.size(), 20);
  EXPECT_EQ(paths.front(), "/q/19");
  EXPECT_EQ(paths.back(), "/q/0");
}

TEST(RecentProjectsStore, ExistingDropsDeletedFoldersFromTheFile) {
  test::TempDir dir;
  const RecentProjectsStore store(dir.file("recent_projects.json"));
  QDir(dir.path()).mkpath("kept.maquetra");
  const QString kept = dir.file("kept.maquetra");
  store.save({{"Gone", dir.file("gone.maquetra")}, {"Kept", kept}, {"No path", ""}});
  // A plain load does not look for the folders, as the made-up /p paths above show, so the load
  // after existing() proves that the file itself was rewritten.
  EXPECT_EQ(store.existing(), (QList<RecentProject>{{"Kept", kept}}));
  EXPECT_EQ(store.load(), (QList<RecentProject>{{"Kept", kept}}));
}

TEST(RecentProjectsStore, MalformedFileReadsAsEmptyAndIsReplaced) {
  test::TempDir dir;
  const RecentProjectsStore store(dir.file("recent_projects.json"));
  for (const QByteArray& content : {QByteArray("[{\"name\": "), QByteArray("{\"name\": \"x\"}")}) {
    test::write_all(store.file_path(), content);
    EXPECT_TRUE(store.load().isEmpty());
  }
  // One copy per malformed text: the first is cut off, the second is valid JSON but an object
  // where a list belongs.
  EXPECT_EQ(QDir(dir.path()).entryList({"recent_projects.json.damaged-*"}, QDir::Files).size(), 2);
  take_state_file_notices();
  // Entries that are not objects are skipped; fields of the wrong kind read as empty.
  test::write_all(store.file_path(), R"([7, {"path": "/p/X.maquetra", "name": 3}])");
  EXPECT_EQ(store.load(), (QList<RecentProject>{{"", "/p/X.maquetra"}}));

  // Adding rewrites the whole file from what could be read: the 7 is gone, and the entry with the
  // empty name follows the new one.
  store.add("Caf\xc3\xa9", "/p/Caf\xc3\xa9.maquetra");
  EXPECT_EQ(test::read_all(store.file_path()),
            "[\n  {\n    \"name\": \"Caf\\u00e9\",\n    \"path\": \"/p/Caf\\u00e9.maquetra\"\n  },\n"
            "  {\n    \"name\": \"\",\n    \"path\": \"/p/X.maquetra\"\n  }\n]");
}

// A list that grew long (by hand, or by an older version) reads as its newest 10,000
// entries; the next use trims the file to 20.
TEST(RecentProjectsStore, AVeryLongListIsTrimmedNotRefused) {
  test::TempDir dir;
  const RecentProjectsStore store(dir.file("recent_projects.json"));
  Json list = Json::array();
  for (int i = 0; i < 12000; ++i) list.push_back({{"name", "P" + std::to_string(i)}, {"path", "/p/" + std::to_string(i)}});
  test::write_all(store.file_path(), QByteArray::fromStdString(list.dump()));
  const QList<RecentProject> read = store.load();
  // Asserted, because front() on an empty list is undefined.
  ASSERT_EQ(read.size(), RecentProjectsStore::kMaxReadEntries);
  EXPECT_EQ(read.front().path, "/p/0");
  store.add("New", "/p/new");
  EXPECT_EQ(store.load().size(), RecentProjectsStore::kMaxEntries);
  // Excess length does not count as damage, so it gives no notice.
  EXPECT_TRUE(take_state_file_notices().isEmpty());
}

}  // namespace
}  // namespace maquetra
