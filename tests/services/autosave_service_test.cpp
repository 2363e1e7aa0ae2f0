/*
 * Checks the recovery snapshots of a project: how their file names are formed, what is written and
 * which snapshot is read back. The service is bound to one recovery folder and derives a path from
 * the project's name and id. autosave writes to that path and restore looks there first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "write_failure.h"
#include "document/document_json.h"
#include "services/autosave_service.h"
#include "test_support.h"

namespace maquetra {
namespace {

TEST(AutosaveService, SnapshotNamesUseSafeTokens) {
  test::TempDir dir;
  const AutosaveService service(dir.file("data/recovery"));
  EXPECT_TRUE(QFileInfo(dir.file("data/recovery")).isDir());
  // Letters of any script, digits, hyphens and underscores stay; other characters each become an
  // underscore. The emoji is one character although it takes two UTF-16 units, so "Party" gains
  // two underscores, one for the space. Dots inside an id are replaced too.
  const std::vector<std::tuple<QString, QString, QString>> cases = {
      {"Spring Sale / Final", "abc", "Spring_Sale___Final.abc.autosave.json"},
      {"", "abc", "project.abc.autosave.json"},
      {"Menu", "", "Menu.project.autosave.json"},
      {"Caf\u00e9 \u65e5\u672c-2_x", "id.1", "Caf\u00e9_\u65e5\u672c-2_x.id_1.autosave.json"},
      {"Party \U0001F389", "../x", "Party__.___x.autosave.json"},
      // A long name is cut to 120 bytes between characters (60 two-byte letters).
      {QString(500, QChar(0x00E9)), "abc", QString(60, QChar(0x00E9)) + ".abc.autosave.json"},
  };
  for (const auto& [name, id, file] : cases) {
    ProjectModel project = ProjectModel::make(id, name);
    EXPECT_EQ(QFileInfo(service._project_autosave_path(project)).fileName(), file) << name.toStdString();
    // Even the id "../x" gives a path directly inside the recovery folder.
    EXPECT_EQ(QFileInfo(service._project_autosave_path(project)).path(), service.recovery_dir());
  }
}

TEST(AutosaveService, AutosaveWritesTheDocumentAndStampsIt) {
  test::TempDir dir;
  const AutosaveService service(dir.file("recovery"));
  ProjectModel project = ProjectModel::make("abc", "Caf\u00e9");
  project.updated_at = "2020-01-01T00:00:00+00:00";
  const QString path = service.autosave(project);
  EXPECT_NE(project.updated_at, "2020-01-01T00:00:00+00:00");
  // The project is compared after the call, so the file must already hold the new time stamp.
  EXPECT_EQ(test::read_all(path).toStdString(), project_to_file_text(project));
  EXPECT_EQ(service.restore(project), test::read_all(path));
}

TEST(AutosaveService, AProjectWithAVeryLongNameIsSnapshotted) {
  test::TempDir dir;
  const AutosaveService service(dir.file("recovery"));
  // Most file systems allow 255 bytes for a name. With 120 for the project name, 1 for the dot and
  // 14 for ".autosave.json", 120 are left for the id, so it must be cut as well.
  ProjectModel project = ProjectModel::make(QString(300, 'i'), QString(2000, 'n'));
  const QString path = service.autosave(project);
  EXPECT_TRUE(QFileInfo(path).isFile());
  EXPECT_TRUE(service.restore(project).has_value());
}

TEST(AutosaveService, RestorePrefersTheCurrentSnapshotThenTheOlderName) {
  test::TempDir dir;
  const AutosaveService service(dir.file("recovery"));
  const ProjectModel project = ProjectModel::make("abc", "Spring Sale");
  EXPECT_EQ(service.restore(project), std::nullopt);
  // The older name has no id. It is read just when the current file is absent, as the next two
  // steps show.
  test::write_all(dir.file("recovery/Spring_Sale.autosave.json"), "older");
  EXPECT_EQ(service.restore(project), QByteArray("older"));
  test::write_all(dir.file("recovery/Spring_Sale.abc.autosave.json"), "current");
  EXPECT_EQ(service.restore(project), QByteArray("current"));
}

TEST(AutosaveService, AFailedSnapshotKeepsThePreviousOne) {
  test::TempDir dir;
  const AutosaveService service(dir.file("recovery"));
  ProjectModel project = ProjectModel::make("abc", "Big");
  // The long page name pushes the document past the 4096-byte limit set below, while the
  // snapshot's file name stays short.
  project.pages[0].name = QString(20000, QChar('n'));
  const QString path = service._project_autosave_path(project);
  test::write_all(path, "previous snapshot");
  {
    // The limit is confined to this block, so it cannot disturb the rest of the test. Writing
    // straight over the old file would lose it here.
    test::FileSizeLimit limit(4096);
    EXPECT_THROW(service.autosave(project), OSError);
  }
  EXPECT_EQ(test::read_all(path), "previous snapshot");
}

}  // namespace
}  // namespace maquetra
