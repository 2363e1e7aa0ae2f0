/*
 * Tests the Creator Studio project as a value and as a folder on disk. The first half builds
 * projects in memory and checks their map form, the filling in of defaults, the refusal of unknown
 * keys, and how the list of shots is kept in step with the list of pictures. The second half
 * passes projects through the store, which derives a folder name, writes creator_studio.json there
 * and reads it back through the same strict reading. Saving also changes the project it is given,
 * by moving its update time.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "creator_studio/models/creator_studio_project.h"
#include "creator_studio/services/creator_studio_project_store.h"
#include "document/record_reader.h"
#include "test_support.h"

namespace maquetra {
namespace {

Json json_of(std::string_view text) { return parse_json(text); }

QStringList image_names(const CreatorStudioProject& project) {
  QStringList names;
  for (const CreatorStudioVideoShot& shot : project.video_shots) names.append(shot.image_name);
  return names;
}

// Sets just the picture and the caption; the other fields keep the defaults of a new shot, such as
// being included in the video.
CreatorStudioVideoShot shot_of(const QString& image_name, const QString& caption = QString()) {
  CreatorStudioVideoShot shot;
  shot.image_name = image_name;
  shot.caption = caption;
  return shot;
}

TEST(CreatorStudioProject, DefaultsAndFieldOrder) {
  const CreatorStudioProject project;
  // 36 characters is the length of a UUID written with its dashes and without braces.
  EXPECT_EQ(project.project_id.size(), 36);
  // A second project made on the spot must get an id of its own.
  EXPECT_NE(project.project_id, CreatorStudioProject().project_id);
  const Json json = project.to_dict();
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  // The order is part of the check: the saved file lists its keys this way, starting with
  // project_id.
  EXPECT_EQ(keys, (std::vector<std::string>{"project_id", "name", "prompt", "active_model", "width", "height",
                                            "created_at", "updated_at", "output_images", "output_videos",
                                            "video_shots", "characters", "shots", "video_output_size",
                                            "video_picture_fit"}));
  EXPECT_EQ(json["name"], "Untitled Project");
  EXPECT_EQ(json["video_output_size"], "Same as first picture");
  EXPECT_EQ(json["video_picture_fit"], "Fit designs, fill photos");
  EXPECT_EQ(json["active_model"], "Local Text-to-Image");
  EXPECT_EQ(json["width"], 512);
  // Times carry the UTC offset in digits, not as a "Z".
  EXPECT_TRUE(QString::fromStdString(json["created_at"]).endsWith("+00:00"));
}

TEST(CreatorStudioProject, RoundTripsThroughItsMap) {
  CreatorStudioProject project;
  project.name = "Spring Menu";
  project.prompt = "croissants on a marble counter";
  project.width = 768;
  project.output_images = {"a.png", "b.png"};
  project.output_videos = {"slideshow_1.mp4"};
  project.video_shots = {shot_of("a.png", "Fresh"), shot_of("b.png")};
  // Values are moved away from their defaults on purpose. A field lost on the way through the map
  // would come back as its default, and the comparison would miss it if the default had been set.
  project.video_shots[1].include_in_video = false;
  project.video_shots[1].title_card = "Opening day";
  project.characters = {"baker"};
  project.shots = {"counter"};
  project.video_output_size = "Story 1080 \u00d7 1920";
  project.video_picture_fit = "Fit";
  EXPECT_EQ(CreatorStudioProject::from_dict(project.to_dict()), project);
}

TEST(CreatorStudioProject, ReadingFillsDefaultsAndRejectsUnknownKeys) {
  const CreatorStudioProject sparse = CreatorStudioProject::from_dict(json_of(R"({"name": "Cafe"})"));
  EXPECT_EQ(sparse.name, "Cafe");
  // A file without an id gets a fresh one when it is read.
  EXPECT_EQ(sparse.project_id.size(), 36);
  EXPECT_EQ(sparse.height, 512);
  EXPECT_TRUE(sparse.video_shots.isEmpty());
  EXPECT_EQ(sparse.video_output_size, "Same as first picture");
  EXPECT_EQ(sparse.video_picture_fit, "Fit designs, fill photos");
  // An explicit null reads like an absent key and gives an empty list.
  EXPECT_TRUE(CreatorStudioProject::from_dict(json_of(R"({"video_shots": null})")).video_shots.isEmpty());

  const CreatorStudioProject shots = CreatorStudioProject::from_dict(
      json_of(R"({"video_shots": [{"image_name": "a.png"}], "width": "640"})"));
  ASSERT_EQ(shots.video_shots.size(), 1);
  EXPECT_TRUE(shots.video_shots[0].include_in_video);
  EXPECT_EQ(shots.video_shots[0].shot_id.size(), 36);
  // The width was given as the text "640" and is converted to a number.
  EXPECT_EQ(shots.width, 640);

  // The message must name the stray key, and for one inside a shot also the shot's index, counted
  // from 0: the second shot's zoom is video_shots[1].zoom.
  const struct {
    const char* text;
    const char* named;
  } unknown[] = {
      {R"({"name": "Cafe", "colour": "red"})", "colour"},
      {R"({"video_shots": [{"image_name": "a.png"}, {"image_name": "b.png", "zoom": 2}]})",
       "video_shots[1].zoom"},
  };
  for (const auto& item : unknown) {
    try {
      CreatorStudioProject::from_dict(json_of(item.text));
      // Reached only if reading succeeded. An exception of another type is not caught here and
      // fails the test as well.
      ADD_FAILURE() << "read " << item.text;
    } catch (const ValidationError& error) {
      EXPECT_TRUE(error.message().contains(item.named)) << error.message().toStdString();
    }
  }
}

TEST(CreatorStudioProject, EnsureShotReusesTheFirstOrAppends) {
  CreatorStudioProject project;
  project.video_shots = {shot_of("a.png", "first"), shot_of("a.png", "second")};
  EXPECT_EQ(project.ensure_video_shot_for_image("a.png").caption, "first");
  EXPECT_EQ(project.video_shots.size(), 2);
  // The reference points into the project's own list, so it holds only until that list changes.
  CreatorStudioVideoShot& added = project.ensure_video_shot_for_image("b.png");
  EXPECT_EQ(added.image_name, "b.png");
  EXPECT_TRUE(added.include_in_video);
  EXPECT_EQ(image_names(project), (QStringList{"a.png", "a.png", "b.png"}));
}

TEST(CreatorStudioProject, SyncKeepsOrderDropsStrangersAndAddsMissingPictures) {
  CreatorStudioProject project;
  project.output_images = {"a", "b", "c"};
  project.video_shots = {shot_of("c", "kept c"), shot_of("x"), shot_of("a", "kept a")};
  project.sync_video_shots();
  // c and a keep their order and captions, x goes because it is no output picture, and b, which
  // had no shot, is added at the end.
  EXPECT_EQ(image_names(project), (QStringList{"c", "a", "b"}));
  EXPECT_EQ(project.video_shots[0].caption, "kept c");
  EXPECT_EQ(project.video_shots[1].caption, "kept a");

  // Two shots of one picture both stay; a picture listed twice gets one new shot.
  project.output_images = {"a", "d", "d"};
  // Neither shot of "a" is a stranger, so both remain; "d" has none yet and, though listed twice,
  // gets just one.
  project.video_shots = {shot_of("a"), shot_of("a")};
  project.sync_video_shots();
  EXPECT_EQ(image_names(project), (QStringList{"a", "a", "d"}));
}

TEST(CreatorStudioProjectStore, FolderNamesAreSafe) {
  test::TempDir temp;
  // Constructing the store creates its root, including the missing parent folder.
  const CreatorStudioProjectStore store(temp.file("nested/creator_studio"));
  EXPECT_TRUE(QFileInfo(temp.file("nested/creator_studio")).isDir());
  CreatorStudioProject project;
  project.project_id = "1234";
  // Both kinds of slash become dashes, outer spaces are trimmed and a blank name falls back to the
  // default one. Other punctuation and accents stay. The id follows after a dot, so projects of
  // the same name get different folders.
  const struct {
    QString name;
    QString folder;
  } cases[] = {
      {"Summer/Winter", "Summer-Winter.1234"},
      {"  a\\b  ", "a-b.1234"},
      {"   ", "Untitled Project.1234"},
      {"Café: 50% off!", "Café: 50% off!.1234"},
  };
  for (const auto& item : cases) {
    project.name = item.name;
    EXPECT_EQ(store.default_project_dir(project), QDir(store.projects_root()).filePath(item.folder));
  }
  // An id edited into a path cannot lead out of the projects folder.
  project.name = "Shop";
  project.project_id = "../../elsewhere";
  // Compares the parent of the returned folder with the root: a separator left over from the id
  // would move that parent somewhere else.
  EXPECT_EQ(QFileInfo(store.default_project_dir(project)).absolutePath(),
            QFileInfo(store.projects_root()).absoluteFilePath());
}

TEST(CreatorStudioProjectStore, SavesEscapedTextWithoutTrailingNewlineAndLoadsItBack) {
  test::TempDir temp;
  const CreatorStudioProjectStore store(temp.file("root"));
  CreatorStudioProject project;
  project.prompt = QString::fromUtf8("caf\u00e9 \U0001F600");
  project.output_images = {"a.png"};
  // Gives a.png its shot, so that the saved file holds a nested record too.
  project.sync_video_shots();
  const QString folder = store.default_project_dir(project);
  const QString path = store.save_project(project, folder);

  EXPECT_EQ(path, QDir(folder).filePath("creator_studio.json"));
  EXPECT_TRUE(QFileInfo(QDir(folder).filePath("renders")).isDir());
  // Saving makes the renders folder but not the one for videos.
  EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath("videos")));
  const QByteArray text = test::read_all(path);
  // In a raw literal the escapes stay as typed, so this looks for the escape sequences themselves
  // in the file. The emoji lies beyond 16 bits and is written as a surrogate pair.
  EXPECT_TRUE(text.contains(R"("prompt": "caf\u00e9 \ud83d\ude00")")) << text.toStdString();
  EXPECT_TRUE(text.startsWith("{\n  \"project_id\": "));
  EXPECT_FALSE(text.endsWith('\n'));
  EXPECT_EQ(store.load_project(folder), project);
}

TEST(CreatorStudioProjectStore, SavingAgainKeepsCreationAndMovesUpdate) {
  test::TempDir temp;
  const CreatorStudioProjectStore store(temp.path());
  CreatorStudioProject project;
  project.created_at = "2026-01-01T00:00:00+00:00";
  project.updated_at = "2026-01-01T00:00:00+00:00";
  const QString folder = temp.file("p");
  store.save_project(project, folder);
  // save_project writes the new time into the caller's project, which is why it can be read from
  // there.
  const QString first_update = project.updated_at;
  EXPECT_NE(first_update, "2026-01-01T00:00:00+00:00");
  // Set back to a known value, so that the second save is seen to move it even if the clock has
  // hardly advanced since the first.
  project.updated_at = "2026-01-02T00:00:00+00:00";
  store.save_project(project, folder);
  const CreatorStudioProject loaded = store.load_project(folder);
  EXPECT_EQ(loaded.created_at, "2026-01-01T00:00:00+00:00");
  EXPECT_NE(loaded.updated_at, "2026-01-02T00:00:00+00:00");
  EXPECT_EQ(loaded.updated_at, project.updated_at);
}

TEST(CreatorStudioProjectStore, LoadFailuresAreErrors) {
  test::TempDir temp;
  const CreatorStudioProjectStore store(temp.path());
  // Three stages of loading fail with three types: no file to open, text that is not JSON, and
  // JSON with an unknown key.
  EXPECT_THROW(store.load_project(temp.file("missing")), FileNotFoundError);
  test::write_all(temp.file("broken/creator_studio.json"), "{\"name\": ");
  EXPECT_THROW(store.load_project(temp.file("broken")), JSONDecodeError);
  test::write_all(temp.file("extra/creator_studio.json"), R"({"name": "x", "stray": 1})");
  EXPECT_THROW(store.load_project(temp.file("extra")), ValidationError);
}

}  // namespace
}  // namespace maquetra
