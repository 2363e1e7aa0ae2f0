/*
 * Checks the helper functions around a creator studio session: where a project is saved, which
 * pictures are copied, how video shots are ordered, how an export job ends and what the status
 * texts say. Tests that touch the disk work in a temporary folder of their own, and the others use
 * plain values. No test relies on the result of another.
 */
#include "creator_studio/services/creator_studio_session.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "creator_studio/services/creator_studio_project_store.h"
#include "document/job_control.h"
#include "studio_test_support.h"
#include "test_support.h"

namespace maquetra {
namespace {

TEST(StudioSaveDir, SavedProjectKeepsItsFolderAfterARenameAndAnUnsavedOneFollowsItsName) {
  test::TempDir tmp;
  const CreatorStudioProjectStore store(tmp.file("root"));
  CreatorStudioProject project;
  project.name = "Launch";
  const QString first = store.default_project_dir(project);

  project.name = "Relaunch";
  // Never saved: the folder follows the name as it is now.
  EXPECT_EQ(studio_save_dir(store, project, first), store.default_project_dir(project));

  project.name = "Launch";
  store.save_project(project, first);
  project.name = "Relaunch";
  // The arguments are the same as in the unsaved check above. Only the save in between makes
  // `first` win over the folder named after Relaunch.
  EXPECT_EQ(studio_save_dir(store, project, first), first);
}

TEST(HandoffPictures, CopiesOnlyExistingPicturesOfAcceptedTypes) {
  test::TempDir tmp;
  const QString png = test::save_solid_picture(tmp.file("Flyer.PNG"), {8, 8}, Qt::red);
  const QString gif = tmp.file("anim.gif");
  test::write_all(gif, "GIF89a");
  const QString renders = tmp.file("renders");
  QDir().mkpath(renders);

  // One entry does not exist, one exists but is a GIF, and one is blank, so the PNG alone is left,
  // its capital extension notwithstanding. Rejected entries are dropped without an error.
  const QStringList copied = copy_handoff_pictures({tmp.file("missing.png"), gif, "  ", png}, renders);

  ASSERT_EQ(copied.size(), 1);
  EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}\\.png$").match(copied.first()).hasMatch()) << copied.first().toStdString();
  EXPECT_EQ(test::read_all(QDir(renders).filePath(copied.first())), test::read_all(png));
  EXPECT_EQ(QFileInfo(QDir(renders).filePath(copied.first())).lastModified(), QFileInfo(png).lastModified());
}

TEST(VideoShots, MovingPastEitherEndChangesNothingAndIncludedSlidesSkipShotsSwitchedOff) {
  CreatorStudioProject project;
  project.output_images = {"a.png", "b.png", "c.png"};
  project.sync_video_shots();

  EXPECT_FALSE(move_video_shot(project, 0, -1));
  EXPECT_FALSE(move_video_shot(project, 2, 1));
  EXPECT_TRUE(move_video_shot(project, 0, 1));
  QStringList order;
  for (const CreatorStudioVideoShot& shot : project.video_shots) order << shot.image_name;
  EXPECT_EQ(order, (QStringList{"b.png", "a.png", "c.png"}));

  // Index 1 is a.png by now, because the one successful move made the order b, a, c. Switching it
  // off leaves b and c, and the caption set on index 2 must arrive on slide 1.
  project.video_shots[1].include_in_video = false;
  project.video_shots[2].caption = "Last";
  const QList<SlideshowSlide> slides = included_slides(project, "/p");
  ASSERT_EQ(slides.size(), 2);
  EXPECT_EQ(slides[0].image_path, "/p/renders/b.png");
  EXPECT_EQ(slides[1].image_path, "/p/renders/c.png");
  EXPECT_EQ(slides[1].caption, "Last");
}

TEST(SlideshowJob, ACancelledExportLeavesNoFile) {
  test::TempDir tmp;
  const QString picture = test::save_solid_picture(tmp.file("a.png"), {64, 64}, Qt::blue);
  const QString output = tmp.file("videos/show.gif");
  JobControl control;
  control.cancel();
  const CreatorStudioVideoService service;
  EXPECT_THROW(export_slideshow_job(service, {{picture, {}, {}}}, output, {.gif = true, .seconds_per_image = 0.25},
                                    &control),
               CancelledError);
  EXPECT_FALSE(QFileInfo::exists(output));

  // The second run uses a new control and the same path. The test never creates the videos folder,
  // so the export has to do so.
  JobControl running;
  EXPECT_EQ(export_slideshow_job(service, {{picture, {}, {}}}, output, {.gif = true, .seconds_per_image = 0.25},
                                 &running),
            output);
  EXPECT_TRUE(QFileInfo(output).isFile());
}

TEST(StudioRuntimeTexts, NameWhatIsMissing) {
  VideoRuntimeStatus video;
  ImageToVideoRuntimeStatus clips;
  EXPECT_EQ(runtime_status_line(video, clips),
            "Runtime status: GIF ready | MP4 needs extra runtime setup | "
            "Local image-to-video needs model and backend setup");
  video.missing_dependency = "libx264";
  EXPECT_EQ(runtime_status_line(video, clips),
            "Runtime status: GIF ready | MP4 needs libx264 | Local image-to-video needs model and backend setup");
  // The name libx264 is still set here, but once MP4 is available it must no longer be shown.
  video.mp4_available = true;
  clips = {true, true, true, true};
  EXPECT_EQ(runtime_status_line(video, clips), "Runtime status: GIF ready | MP4 ready | Local image-to-video ready");

  // The second status has a missing model but a ready backend, so the two need separate lines. The
  // name libx264 is given in the video status alone, yet the image-to-video export writer line has
  // to show it too.
  const QStringList lines =
      models_summary_text("/m/t2i", "/m/i2v", {true, false, "libx264"}, {false, true, false, false}).split('\n');
  EXPECT_EQ(lines.mid(0, 2), (QStringList{"Current local image model path:", "/m/t2i"}));
  EXPECT_TRUE(lines.contains("- MP4 export: needs libx264"));
  EXPECT_TRUE(lines.contains("- Image-to-video model: missing"));
  EXPECT_TRUE(lines.contains("- Image-to-video backend: ready"));
  EXPECT_TRUE(lines.contains("- Image-to-video export writer: needs libx264"));
  EXPECT_EQ(lines.last(), "- install/validate/remove flows");
}

TEST(HistoryProjectName, IsTheProjectFolderWithoutItsSuffix) {
  // A trailing slash must not lead to an empty name, and a folder without the suffix keeps its
  // whole name.
  const struct {
    const char* path;
    const char* expected;
  } cases[] = {
      {"/p/Spring Sale.maquetra", "Spring Sale"},
      {"/p/Spring Sale.maquetra/", "Spring Sale"},
      {"/p/plain", "plain"},
      {"  ", "Fallback"},
      {"", "Fallback"},
  };
  for (const auto& c : cases) EXPECT_EQ(history_project_name(c.path, "Fallback"), c.expected) << c.path;
}

}  // namespace
}  // namespace maquetra
