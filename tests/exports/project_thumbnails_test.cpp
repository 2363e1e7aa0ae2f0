/*
 * Saves a one-page story with ProjectStore, asks ProjectThumbnails for its picture and looks at
 * the file that comes back. update() returns the path of an up-to-date picture, drawing it if
 * needed, while cached() only answers whether one exists and gives an empty string otherwise. The
 * link between the two is the modification time of project.json, which the tests move with touch()
 * instead of waiting.
 */
#include "exports/project_thumbnails.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "export_test_support.h"
#include "layer_builders.h"
#include "storage/project_store.h"
#include "test_support.h"

namespace maquetra {
namespace {

// A white 1080 × 1920 story whose bottom right corner is blue: a crop of its top would
// miss the corner, a squeeze would change its shape.
class ProjectThumbnailsTest : public ::testing::Test {
 protected:
  QString save_story() {
    ProjectModel project = test::make_project(1080, 1920, {test::filled_rect("corner", 780, 1620, 300, 300, "#0000FF")});
    const QString folder = dir.file("Story.maquetra");
    ProjectStore().save_project(project, folder);
    return folder;
  }
  // ReadWrite keeps the contents; setFileTime needs the file open. A failed ASSERT here leaves
  // only this helper, and the test goes on.
  static void touch(const QString& path, const QDateTime& when) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
  }
  test::TempDir dir;
  ProjectThumbnails thumbnails{dir.file("cache/thumbnails"), QSize(368, 216)};
};

TEST_F(ProjectThumbnailsTest, ThePageIsDrawnWholeAtItsAspect) {
  const QString folder = save_story();
  EXPECT_EQ(thumbnails.cached(folder), "") << "nothing drawn yet";
  const QString path = thumbnails.update(folder);
  ASSERT_FALSE(path.isEmpty());
  EXPECT_TRUE(path.startsWith(dir.file("cache/thumbnails/")));
  const QImage picture(path);
  // The height is the tighter limit: 216 / 1920 = 0.1125, and 1080 × 0.1125 = 121.5, rounded to
  // 122.
  EXPECT_EQ(picture.size(), QSize(122, 216));  // 1080 × 1920 inside 368 × 216
  EXPECT_EQ(picture.pixelColor(picture.width() - 4, picture.height() - 4), QColor("#0000FF"));
  EXPECT_EQ(picture.pixelColor(4, 4), QColor("#FFFFFF"));
  EXPECT_EQ(thumbnails.cached(folder), path);
}

TEST_F(ProjectThumbnailsTest, APictureIsDrawnAgainOnlyAfterTheProjectWasSaved) {
  const QString folder = save_story();
  const QString project_file = folder + "/project.json";
  const QDateTime saved = QDateTime::currentDateTime().addSecs(-600);
  touch(project_file, saved);
  const QString path = thumbnails.update(folder);
  ASSERT_FALSE(path.isEmpty());
  EXPECT_EQ(QFileInfo(path).lastModified(), saved) << "stamped with the project's time";
  // Writing gives the picture the current time, ten minutes after the project's, so a picture
  // newer than its project must count as up to date.
  test::write_all(path, "kept");
  EXPECT_EQ(thumbnails.update(folder), path);
  EXPECT_EQ(test::read_all(path), "kept") << "up to date: not drawn again";

  // A save later than the picture (even one stamped ahead of this clock) draws it again.
  touch(project_file, QDateTime::currentDateTime().addSecs(3600));
  EXPECT_EQ(thumbnails.cached(folder), "");
  EXPECT_EQ(thumbnails.update(folder), path);
  // The text "kept" is no image, so a picture that loads proves the redraw.
  EXPECT_FALSE(QImage(path).isNull());
  // The project's time is still an hour ahead; only a picture stamped with that time, not with the
  // clock's, can be current.
  EXPECT_EQ(thumbnails.cached(folder), path);
}

TEST_F(ProjectThumbnailsTest, AProjectThatCannotBeReadGetsNoPicture) {
  const QString broken = dir.file("Broken.maquetra");
  test::write_all(broken + "/project.json", "{ damaged");
  EXPECT_EQ(thumbnails.update(broken), "");
  EXPECT_EQ(thumbnails.update(dir.file("Gone.maquetra")), "");
  // Passes when the cache folder was never made as well as when it is there but empty.
  EXPECT_FALSE(QDir(dir.file("cache/thumbnails")).exists() &&
               !QDir(dir.file("cache/thumbnails")).entryList(QDir::Files).isEmpty());
}

}  // namespace
}  // namespace maquetra
