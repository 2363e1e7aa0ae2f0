/*
 * Checks what a user meets first: the icon as rendered pixels, the command line by starting the
 * built executable, and the sorting of paths by calling classify_open_path on a temporary folder
 * tree. The printed help and version are compared with the texts the test gets from help_text()
 * and version_text(), so the process and the functions must agree, while the openings of both
 * texts are also fixed literally.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "app/entry.h"
#include "test_support.h"

namespace maquetra {
namespace {

TEST(ApplicationIcon, IsDrawnFromItsArtworkAtEverySize) {
  const QIcon icon = application_icon();
  ASSERT_FALSE(icon.isNull());
  for (const int size : {16, 32, 256}) {
    const QImage image = icon.pixmap(size, size).toImage();
    ASSERT_EQ(image.size(), QSize(size, size));
    // Transparent outside the rounded tile, opaque artwork in the middle.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;
  }
}

TEST(CommandLine, HelpAndVersionPrintAndExitWithoutAWindow) {
  for (const char* option : {"--help", "--version"}) {
    // No display platform is given: a window would fail to start.
    const test::ProcessRun run = test::run_process(MAQUETRA_EXECUTABLE, {option, "/no/such/file.pub"});
    EXPECT_EQ(run.status, 0) << option << run.err.toStdString();
    EXPECT_EQ(run.out, QString(option) == "--help" ? help_text() : version_text());
  }
  EXPECT_TRUE(version_text().startsWith("Maquetra "));
  EXPECT_TRUE(help_text().startsWith("Usage: maquetra [PATH...]\n"));
}

TEST(CommandLine, PathsOpenProjectFoldersOfAnyNameAndPublisherFilesOnly) {
  test::TempDir dir;
  const QString project = dir.file("Sale.maquetra");
  QDir().mkpath(project);
  test::write_all(project + "/project.json", "{}");
  QDir().mkpath(dir.file("loose"));
  test::write_all(dir.file("loose/project.json"), "{}");
  // The upper-case ending is deliberate: Publisher files are recognised whatever the case of their
  // extension.
  test::write_all(dir.file("Brochure.PUB"), "x");
  test::write_all(dir.file("photo.png"), "x");
  // This folder has the project suffix but no project.json, while "loose" has the file without the
  // suffix. Together they show that the file decides and the folder's name does not.
  QDir().mkpath(dir.file("Empty.maquetra"));

  struct Case {
    QString path;
    OpenKind kind;
    QString opened;
  };
  // A path to project.json opens the folder around it, so two of the cases expect a path other
  // than the one passed in.
  for (const Case& c : {Case{project, OpenKind::Project, project},
                        Case{project + "/project.json", OpenKind::Project, project},
                        Case{dir.file("Brochure.PUB"), OpenKind::Publisher, dir.file("Brochure.PUB")},
                        Case{dir.file("photo.png"), OpenKind::Unsupported, {}},
                        Case{dir.file("loose"), OpenKind::Project, dir.file("loose")},
                        Case{dir.file("loose/project.json"), OpenKind::Project, dir.file("loose")},
                        Case{dir.file("Empty.maquetra"), OpenKind::Unsupported, {}},
                        Case{dir.path(), OpenKind::Unsupported, {}},
                        Case{dir.file("missing.pub"), OpenKind::Unsupported, {}}}) {
    const OpenTarget target = classify_open_path(c.path);
    EXPECT_EQ(target.kind, c.kind) << c.path.toStdString();
    // A refused path has no target to compare; its message must open with the path as it was
    // given.
    if (c.kind != OpenKind::Unsupported) EXPECT_EQ(target.path, c.opened);
    else EXPECT_TRUE(target.message.startsWith(c.path + " ")) << target.message.toStdString();
  }
  EXPECT_EQ(classify_open_path(dir.file("missing.pub")).message, dir.file("missing.pub") + " was not found.");
}

}  // namespace
}  // namespace maquetra
