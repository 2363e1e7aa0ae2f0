/*
 * Runs ProjectService against real stores in a temporary folder: new projects, saving and loading,
 * reading JSON, and the asset audit. Each test makes its own Fixture, so files and recent entries
 * do not carry over to the next test. The audit test writes small files to three places and
 * compares each asset's status with where its file lies.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "document/document_json.h"
#include "services/project_service.h"
#include "test_support.h"

namespace maquetra {
namespace {

// The order of the members matters, as C++ builds them from top to bottom: dir must exist before
// recent_store takes a path in it, and both stores before service. They are destroyed in reverse,
// so the folder goes last.
struct Fixture {
  test::TempDir dir;
  ProjectStore project_store;
  RecentProjectsStore recent_store{dir.file("data/recent_projects.json")};
  ProjectService service{project_store, recent_store};
};

TEST(ProjectService, NewProjectIsOneWhitePageOfTheGivenSize) {
  Fixture f;
  const ProjectModel project = f.service.new_project("Flyer", 1080, 1350);
  EXPECT_EQ(project.name, "Flyer");
  // 36 characters is the length of a UUID written with hyphens and without braces.
  EXPECT_EQ(project.project_id.size(), 36);
  ASSERT_EQ(project.pages.size(), 1u);
  EXPECT_EQ(project.pages[0].name, "Page 1");
  EXPECT_EQ(project.pages[0].canvas, (CanvasModel{1080, 1350, BackgroundModel{"color", "#FFFFFF", {}}}));
  // The name repeats, but the id must not.
  EXPECT_NE(f.service.new_project("Flyer", 10, 10).project_id, project.project_id);
  // Creating a project is not enough to list it as recent; a save or a load does that.
  EXPECT_TRUE(f.recent_store.load().isEmpty());
}

TEST(ProjectService, NewProjectRefusesASizeBelowOne) {
  Fixture f;
  // Width and height are tried one at a time, each next to a valid partner, so a check on only one
  // of them would fail.
  EXPECT_THROW(f.service.new_project("x", 0, 720), ValidationError);
  EXPECT_THROW(f.service.new_project("x", 1280, -5), ValidationError);
}

TEST(ProjectService, SaveAndLoadRecordTheFolderAsRecent) {
  Fixture f;
  ProjectModel first = f.service.new_project("First", 100, 100);
  ProjectModel second = f.service.new_project("Second", 100, 100);
  const QString first_dir = f.dir.file("First.maquetra");
  const QString second_dir = f.dir.file("Second.maquetra");
  f.service.save_project(first, first_dir);
  f.service.save_project(second, second_dir);
  EXPECT_EQ(f.service.load_project(first_dir), first);
  // First was saved and then loaded as well, yet it is listed once.
  EXPECT_EQ(f.recent_store.load(), (QList<RecentProject>{{"First", first_dir}, {"Second", second_dir}}));

  // A failed open records nothing.
  EXPECT_THROW(f.service.load_project(f.dir.file("missing.maquetra")), FileNotFoundError);
  EXPECT_EQ(f.recent_store.load().size(), 2);
}

TEST(ProjectService, ProjectFromJsonGetsAnIdOnlyWhenItHasNone) {
  Fixture f;
  // The JSON is made from a real model, so the cases below differ from a valid document in the id
  // alone.
  Json document = to_json(ProjectModel::make("template-id", "Flash Sale"));
  EXPECT_EQ(f.service.create_project_from_json(QByteArray::fromStdString(document.dump())).project_id,
            "template-id");
  // An empty and a null id both count as none, and so does a missing key, which is tried after the
  // loop.
  for (const Json& id : {Json(""), Json(nullptr)}) {
    document["project_id"] = id;
    const ProjectModel project =
        f.service.create_project_from_json(QByteArray::fromStdString(document.dump()));
    EXPECT_EQ(project.project_id.size(), 36);
    EXPECT_EQ(project.name, "Flash Sale");
  }
  document.erase("project_id");
  EXPECT_EQ(f.service.create_project_from_json(QByteArray::fromStdString(document.dump())).project_id.size(),
            36);
  // The text breaks off after the colon, so the parser itself fails.
  EXPECT_THROW(f.service.create_project_from_json("{\"name\": "), JSONDecodeError);
}

TEST(ProjectService, AuditClassifiesEveryAssetByWhereItsFileIs) {
  Fixture f;
  const QString project_dir = f.dir.file("P.maquetra");
  const QString current = f.dir.file("current");
  const QString templates = f.dir.file("template_assets");
  test::write_all(project_dir + "/assets/in_project.png", "x");
  test::write_all(current + "/in_current.png", "x");
  test::write_all(templates + "/in_template.png", "x");
  // This name exists in the project folder as well. Its status must still be ok, which shows that
  // the project's own copy decides.
  test::write_all(templates + "/in_project.png", "x");
  ProjectModel project = ProjectModel::make("id", "P");
  // The second asset has no id and has spaces around its stored name, so the report has to use the
  // trimmed file name for both.
  project.assets = {{"a1", "a.png", "in_project.png", "image/png", {}, {}},
                    {"", "b.png", " in_template.png ", "image/png", {}, {}},
                    {"a3", "c.png", "in_current.png", "image/png", {}, {}},
                    {"a4", "d.png", "nowhere.png", "image/png", {}, {}},
                    {"a5", "e.png", "  ", "image/png", {}, {}}};

  const AssetAuditReport saved = f.service.audit_project_assets(project, {project_dir, current, templates});
  ASSERT_EQ(saved.assets.size(), 4u);  // the blank stored name is not listed
  const std::vector<std::pair<QString, QString>> expected = {
      {"a1", "ok"}, {"in_template.png", "recoverable"}, {"a3", "recoverable"}, {"a4", "missing"}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(saved.assets[i].asset_id, expected[i].first);
    EXPECT_EQ(saved.assets[i].status, expected[i].second) << saved.assets[i].filename.toStdString();
  }
  EXPECT_EQ(saved.assets[1].filename, "in_template.png");
  // The project path gets an assets folder in between, while the other two folders are used as
  // given. The paths are filled in even where no file exists, as with current_path here.
  EXPECT_EQ(saved.assets[1].project_path, project_dir + "/assets/in_template.png");
  EXPECT_EQ(saved.assets[1].current_path, current + "/in_template.png");
  EXPECT_EQ(saved.assets[1].template_path, templates + "/in_template.png");
  // The three lists split the four entries by status: 1 ok, 2 recoverable and 1 missing.
  EXPECT_EQ(saved.ok_assets.size(), 1u);
  EXPECT_EQ(saved.recoverable_assets.size(), 2u);
  ASSERT_EQ(saved.missing_assets.size(), 1u);
  EXPECT_EQ(saved.missing_assets[0].asset_id, "a4");

  // Unsaved: a file in the template folder is fine; places not given have empty paths.
  const AssetAuditReport unsaved = f.service.audit_project_assets(project, {QString(), QString(), templates});
  QStringList statuses;
  for (const AssetAuditEntry& entry : unsaved.assets) statuses.append(entry.status);
  EXPECT_EQ(statuses, (QStringList{"ok", "ok", "missing", "missing"}));
  EXPECT_EQ(unsaved.assets[0].project_path, "");
  EXPECT_EQ(unsaved.assets[0].current_path, "");
}

}  // namespace
}  // namespace maquetra
