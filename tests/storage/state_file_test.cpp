/*
 * Checks how state files are read and written under limits on size and on the number of lists and
 * objects. A damaged state file reads as null, is renamed with a .damaged- suffix and leaves a
 * notice in a list shared by the process, which take_state_file_notices hands over and empties.
 * read_json_file is the stricter counterpart: it throws and leaves the file in place. Inputs that
 * could block or crash the reader run in a child process, and the parent then inspects the folder
 * they share.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "document/errors.h"
#include "storage/state_file.h"
#include "test_support.h"

namespace maquetra {
namespace {

// The size limit, then the limit on lists and objects, both low enough for tiny files to exceed
// them.
constexpr JsonFileLimits kSmall{8192, 1000};

// Lists the names set aside for a file, sorted by name. QDir::System is needed because Qt
// otherwise leaves out FIFOs and devices, and some cases set aside exactly those.
QStringList damaged_copies(const QString& folder, const QString& name) {
  QStringList copies;
  for (const QString& entry : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden, QDir::Name)) {
    if (entry.startsWith(name + ".damaged-")) copies.append(entry);
  }
  return copies;
}

// For example, nested(2) gives [[]].
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// One kind of damage: make puts it at the path, and reason is the text the notice must contain.
struct DamagedCase {
  const char* name;
  std::function<void(const QString& path)> make;
  const char* reason;  // part of the notice
};

// Each damaged file reads as nothing, is moved aside whole and is named in a notice. The
// reading runs in a child process: a FIFO or a device must neither block it nor end it.
TEST(StateFile, ADamagedFileIsMovedAsideWithANotice) {
  const DamagedCase cases[] = {
      {"a FIFO", [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
       "it is not a regular file"},
      {"a link to /dev/zero", [](const QString& path) { ASSERT_TRUE(QFile::link("/dev/zero", path)); },
       "it is not a regular file"},
      {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }, "it is not a regular file"},
      {"text that is no JSON", [](const QString& path) { test::write_all(path, "{\"brand\": {broken"); },
       "Invalid JSON"},
      {"a list where an object belongs", [](const QString& path) { test::write_all(path, "[1, 2]"); },
       "does not hold a JSON object"},
      {"values nested 300 deep",
       [](const QString& path) { test::write_all(path, QByteArray::fromStdString("{\"a\": " + nested(300) + "}")); },
       "nests values too deeply"},
      {"more lists than its kind holds",
       [](const QString& path) {
         std::string text = "{\"a\": [";
         // The thousand inner lists, the list around them and the outer object make 1002, over the
         // limit of 1000. The text stays near 3,000 bytes, so the size limit of 8192 is not what
         // refuses it.
         for (int i = 0; i < 1000; ++i) text += i ? ",[]" : "[]";
         test::write_all(path, QByteArray::fromStdString(text + "]}"));
       },
       "holds too many lists and objects"},
      {"a file beyond its size limit",
       [](const QString& path) { test::write_all(path, "{\"a\": \"" + QByteArray(16384, 'x') + "\"}"); },
       "the file is too large"},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const QString path = dir.file("state.json");
    c.make(path);
    const test::LimitedRun run = test::run_in_child(
        [&] {
          // The notices must be taken inside the child: it has its own copy of the memory, so the
          // parent would find none. The parent sees just the exit status and the changes on disk.
          const Json value = read_state_file(path, kSmall, JsonShape::Object);
          const QStringList notices = take_state_file_notices();
          // Leaving here with status 1 also keeps front() below from running on an empty list;
          // status 2 means that the notice was worded differently.
          if (!value.is_null() || notices.size() != 1) return 1;
          const QString& notice = notices.front();
          const bool says = notice.contains(path) && notice.contains(QString::fromLatin1(c.reason)) &&
                            notice.contains("It was moved aside as state.json.damaged-") &&
                            notice.endsWith("the defaults are used instead.");
          return says ? 0 : 2;
        },
        10000);
    // Checked first, because a run that timed out carries no exit status of its own.
    ASSERT_FALSE(run.timed_out) << "the read blocked";
    ASSERT_FALSE(run.crashed);
    EXPECT_EQ(run.status, 0);
    // exists() follows links and reports a dangling one as absent, so isSymLink() is needed to
    // notice a link left behind.
    EXPECT_FALSE(QFileInfo::exists(path) || QFileInfo(path).isSymLink());
    EXPECT_EQ(damaged_copies(dir.path(), "state.json").size(), 1);
  }
}

TEST(StateFile, TheCopySetAsideKeepsEveryByte) {
  test::TempDir dir;
  const QString path = dir.file("settings.json");
  // The text breaks off inside a list, like a file that was only partly written.
  const QByteArray damaged = "{\"brand_profile\": {\"business_name\": \"Sunrise Bakery\"}, \"history\": [1, 2";
  test::write_all(path, damaged);
  EXPECT_TRUE(read_state_file(path, SETTINGS_FILE_LIMITS, JsonShape::Object).is_null());
  const QStringList copies = damaged_copies(dir.path(), "settings.json");
  ASSERT_EQ(copies.size(), 1);
  EXPECT_EQ(test::read_all(dir.file(copies.front())), damaged);
  take_state_file_notices();
}

TEST(StateFile, OnlyTheThreeNewestCopiesAreKept) {
  test::TempDir dir;
  const QString path = dir.file("recent_projects.json");
  for (int i = 0; i < 5; ++i) {
    test::write_all(path, "broken " + QByteArray::number(i));
    // Each read moves the file away, so the next round writes a new one at the same path.
    read_state_file(path, RECENT_LIST_LIMITS, JsonShape::List);
  }
  const QStringList copies = damaged_copies(dir.path(), "recent_projects.json");
  ASSERT_EQ(copies.size(), 3);
  // Of the texts 0 to 4 the copies hold 2, 3 and 4. Sorting by name puts the oldest first, so
  // copies[0] is "broken 2".
  for (int i = 0; i < 3; ++i) EXPECT_EQ(test::read_all(dir.file(copies[i])), "broken " + QByteArray::number(i + 2));
  // Every damaged read gives its notice, also those whose copies have since been removed.
  EXPECT_EQ(take_state_file_notices().size(), 5);
}

TEST(StateFile, MissingEmptyAndGoodFilesAreNotSetAside) {
  test::TempDir dir;
  const QString path = dir.file("settings.json");
  EXPECT_TRUE(read_state_file(path, kSmall, JsonShape::Object).is_null());
  test::write_all(path, "");
  // An empty file is treated like an absent one: null, with no copy and no notice.
  EXPECT_TRUE(read_state_file(path, kSmall, JsonShape::Object).is_null());
  test::write_all(path, "{\"a\": [1]}");
  EXPECT_EQ(read_state_file(path, kSmall, JsonShape::Object), (Json{{"a", {1}}}));
  EXPECT_TRUE(damaged_copies(dir.path(), "settings.json").isEmpty());
  EXPECT_TRUE(take_state_file_notices().isEmpty());
}

TEST(StateFile, ReadJsonFileNamesTheFileAndNeverItsContent) {
  test::TempDir dir;
  const QString path = dir.file("manifest.json");
  test::write_all(path, "password=hunter2");
  // A try block and not EXPECT_THROW, because the message has to be examined: it may say where the
  // file is but must not repeat its text.
  try {
    read_json_file(path, SMALL_JSON_FILE_LIMITS);
    FAIL() << "read succeeded";
  } catch (const JSONDecodeError& error) {
    EXPECT_TRUE(error.message().startsWith(path + ": Invalid JSON")) << error.what();
    EXPECT_FALSE(error.message().contains("hunter2")) << error.what();
  }
  // Here an absent file is an error, whereas read_state_file gives null for it.
  EXPECT_THROW(read_json_file(dir.file("missing.json"), SMALL_JSON_FILE_LIMITS), FileNotFoundError);
  // What was refused stays where it is: only the state files the program rewrites move.
  EXPECT_TRUE(QFileInfo::exists(path));
}

TEST(StateFile, ATextBeyondTheLimitIsNeverWritten) {
  test::TempDir dir;
  const QString path = dir.file("settings.json");
  test::write_all(path, "{}");
  const JsonFileLimits limits{1 << 20, 1000};
  // The value alone is 2 MiB against a limit of 1 MiB. The refusal must leave the old file as it
  // was, which the next line checks.
  EXPECT_THROW(write_state_file(path, Json{{"a", std::string(2 << 20, 'x')}}, limits), OSError);
  EXPECT_EQ(test::read_all(path), "{}");
  write_state_file(path, Json{{"a", "\xc3\xa9"}}, limits);
  EXPECT_EQ(test::read_all(path), "{\n  \"a\": \"\\u00e9\"\n}");
}

}  // namespace
}  // namespace maquetra
