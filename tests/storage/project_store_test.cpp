/*
 * Tests how ProjectStore saves a project into a folder, loads it back and derives folder names
 * from project names. Saving changes the project it is given, by stamping its update time, so the
 * tests compare the file with the model after the call. Folder names are derived by static
 * functions: project_folder_name cleans and shortens a name, and unused_project_dir adds a counter
 * where that folder exists.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "document/document_json.h"
#include "storage/project_store.h"
#include "test_support.h"

namespace maquetra {
namespace {

TEST(ProjectStore, SaveCreatesTheFolderLayoutAndStampsTheUpdateTime) {
  test::TempDir dir;
  const QString project_dir = dir.file("parent/Spring Sale.maquetra");
  ProjectModel project = ProjectModel::make("id-1", "Spring Sale");
  project.created_at = "2020-01-01T00:00:00+00:00";
  // A time far in the past, so that a new stamp is sure to differ however quickly the test runs.
  project.updated_at = "2020-01-01T00:00:00+00:00";
  const ProjectStore store;

  const QString path = store.save_project(project, project_dir);
  EXPECT_EQ(path, project_dir + "/project.json");
  for (const char* sub : {"assets", "previews", "cache", "exports"}) {
    EXPECT_TRUE(QFileInfo(project_dir + "/" + sub).isDir()) << sub;
  }
  EXPECT_EQ(project.created_at, "2020-01-01T00:00:00+00:00");
  EXPECT_NE(project.updated_at, "2020-01-01T00:00:00+00:00");
  // The stamp is set before the text is written, so file and model agree.
  EXPECT_EQ(test::read_all(path).toStdString(), project_to_file_text(project));
  EXPECT_EQ(store.load_project(project_dir), project);

  // Saving again keeps the creation time and moves the update time on.
  project.updated_at = "2020-01-02T00:00:00+00:00";
  store.save_project(project, project_dir);
  const ProjectModel reread = store.load_project(project_dir);
  EXPECT_EQ(reread.created_at, "2020-01-01T00:00:00+00:00");
  EXPECT_NE(reread.updated_at, "2020-01-02T00:00:00+00:00");
  // The caller's model carries the same new stamp as the file.
  EXPECT_EQ(reread.updated_at, project.updated_at);
}

TEST(ProjectStore, LoadReportsMissingAndBrokenFiles) {
  test::TempDir dir;
  const ProjectStore store;
  EXPECT_THROW(store.load_project(dir.file("none.maquetra")), FileNotFoundError);
  test::write_all(dir.file("broken.maquetra/project.json"), "{\"project_id\": ");
  EXPECT_THROW(store.load_project(dir.file("broken.maquetra")), JSONDecodeError);
  // Valid JSON that lacks fields a project needs, so it passes the parser and fails in the model.
  // Callers can tell the two apart by the error type.
  test::write_all(dir.file("invalid.maquetra/project.json"), "{\"name\": \"x\"}");
  EXPECT_THROW(store.load_project(dir.file("invalid.maquetra")), ValidationError);
}

TEST(ProjectStore, FolderNamesStayInsideTheirParent) {
  // Slashes and backslashes become "-", and so does each leading dot; later dots stay. "../../etc"
  // gives "--" for its first dots, then "-", "..", "-" and "etc". In the euro case 1 + 39 * 3 is
  // 118 bytes, and one more sign would make 121; thirty faces fill the 120 exactly. The suffix is
  // not counted.
  const std::vector<std::pair<QString, QString>> cases = {
      {"Spring Sale", "Spring Sale.maquetra"},
      {"Caf\u00e9 Menu", "Caf\u00e9 Menu.maquetra"},
      {"Sale 1/2", "Sale 1-2.maquetra"},
      {"../../etc", "---..-etc.maquetra"},
      {"a\\b", "a-b.maquetra"},
      {".", "-.maquetra"},
      {"..", "--.maquetra"},
      {"...", "---.maquetra"},
      {".hidden", "-hidden.maquetra"},
      {"", "Untitled.maquetra"},
      // Cut to 120 bytes of UTF-8 between characters: "a" and 39 three-byte euro signs.
      {"a" + QString(50, QChar(0x20AC)), "a" + QString(39, QChar(0x20AC)) + ".maquetra"},
      // Characters beyond the basic plane stay whole: 30 four-byte faces.
      {QString("\U0001F600").repeated(40), QString("\U0001F600").repeated(30) + ".maquetra"},
  };
  for (const auto& [name, folder] : cases) {
    EXPECT_EQ(ProjectStore::project_folder_name(name), folder) << name.toStdString();
  }
}

TEST(ProjectStore, AProjectFileThatIsNoRegularFileIsRefused) {
  // A FIFO would block the read forever.
  test::TempDir dir;
  QDir().mkpath(dir.file("p.maquetra"));
  // The folder has to exist first, as mkfifo creates no parents.
  ASSERT_EQ(mkfifo(QFile::encodeName(dir.file("p.maquetra/project.json")).constData(), 0600), 0);
  try {
    ProjectStore().load_project(dir.file("p.maquetra"));
    FAIL() << "read succeeded";
  } catch (const OSError& error) {
    EXPECT_TRUE(error.message().endsWith("project.json: it is not a regular file")) << error.what();
  }
}

TEST(ProjectStore, AProjectWithAVeryLongNameCanBeSavedAndKeepsItsName) {
  test::TempDir dir;
  // 2,000 bytes in UTF-8, too long for a file name on common file systems. Only the folder name is
  // cut; project.json holds the full name.
  ProjectModel project = ProjectModel::make("id", QString(1000, QChar(0x00E9)));
  const ProjectStore store;
  const QString folder = ProjectStore::unused_project_dir(dir.path(), project.name);
  store.save_project(project, folder);
  EXPECT_EQ(store.load_project(folder).name, project.name);
}

TEST(ProjectStore, UnusedProjectDirCountsPastExistingFolders) {
  test::TempDir dir;
  EXPECT_EQ(ProjectStore::unused_project_dir(dir.path(), "N"), dir.file("N.maquetra"));
  QDir(dir.path()).mkpath("N.maquetra");
  QDir(dir.path()).mkpath("N_2.maquetra");
  // A free name gets no number, and counting starts at 2, so with N and N_2 taken the next is N_3.
  EXPECT_EQ(ProjectStore::unused_project_dir(dir.path(), "N"), dir.file("N_3.maquetra"));
  EXPECT_EQ(ProjectStore::unused_project_dir(dir.path(), "a/b"), dir.file("a-b.maquetra"));
}

}  // namespace
}  // namespace maquetra
