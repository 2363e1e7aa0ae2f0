/*
 * Converts studio projects to and from JSON and keeps the list of video shots in step with the
 * list of pictures. Reading goes from `from_dict` through `read_project` to `read_shot`; each
 * reader gets the path of its value and one shared list of issues, so a problem in a shot is
 * recorded beside those of the project. Writing mirrors this with `to_dict` and `shot_to_json`.
 * The key tables, the readers and the writers have to name the same fields, so a new field needs a
 * change in all three.
 */
#include "creator_studio/models/creator_studio_project.h"

#include <QSet>
#include <array>
#include <string_view>

#include "document/record_reader.h"

namespace maquetra {

namespace {

// A key that `shot_to_json` writes but this table lacks would make the next load of the saved file
// fail.
constexpr std::array<std::string_view, 5> kShotKeys = {"shot_id", "image_name", "include_in_video",
                                                       "title_card", "caption"};
// The size is part of the type: a new name needs a larger number. A number too large would leave
// empty names at the end, and an empty key would then count as known.
constexpr std::array<std::string_view, 15> kProjectKeys = {
    "project_id",  "name",       "prompt",     "active_model",      "width",
    "height",      "created_at", "updated_at", "output_images",     "output_videos",
    "video_shots", "characters", "shots",      "video_output_size", "video_picture_fit"};

// Records every key of `value` that is not one of `known`: the file must not carry
// fields this program would silently drop on the next save.
template <size_t N>
void reject_unknown_keys(const Json& value, const std::string& path,
                         const std::array<std::string_view, N>& known, FieldIssues& issues) {
  // A value of another kind has no keys to compare and adds no issue here.
  if (!value.is_object()) return;
  for (const auto& [key, item] : value.items()) {
    bool found = false;
    for (std::string_view name : known) found = found || name == key;
    if (!found) issues.add(child_path(path, key), "is not a field of this record");
  }
}

Json shot_to_json(const CreatorStudioVideoShot& shot) {
  Json json = Json::object();
  json["shot_id"] = to_json(shot.shot_id);
  json["image_name"] = to_json(shot.image_name);
  json["include_in_video"] = shot.include_in_video;
  json["title_card"] = to_json(shot.title_card);
  json["caption"] = to_json(shot.caption);
  return json;
}

CreatorStudioVideoShot read_shot(const Json& value, const std::string& path, FieldIssues& issues) {
  reject_unknown_keys(value, path, kShotKeys, issues);
  const RecordReader r(value, path, issues);
  CreatorStudioVideoShot shot;
  // The default is the id the new shot was constructed with, so a record without one gets a
  // different id on each read until it is saved.
  shot.shot_id = r.text("shot_id", shot.shot_id);
  shot.image_name = r.text("image_name");
  shot.include_in_video = r.boolean("include_in_video", true);
  shot.title_card = r.text("title_card");
  shot.caption = r.text("caption");
  return shot;
}

CreatorStudioProject read_project(const Json& value, const std::string& path, FieldIssues& issues) {
  reject_unknown_keys(value, path, kProjectKeys, issues);
  const RecordReader r(value, path, issues);
  CreatorStudioProject project;
  project.project_id = r.text("project_id", project.project_id);
  project.name = r.text("name", project.name);
  project.prompt = r.text("prompt");
  project.active_model = r.text("active_model", project.active_model);
  project.width = r.integer("width", project.width);
  project.height = r.integer("height", project.height);
  // Without a stored time this is the moment of the read, because the member was set when
  // `project` was constructed.
  project.created_at = r.text("created_at", project.created_at);
  project.updated_at = r.text("updated_at", project.updated_at);
  project.output_images = r.text_list("output_images");
  project.output_videos = r.text_list("output_videos");
  const Json* shots = r.raw("video_shots");
  // The pointer has to be tested before `is_null`; in both cases the list stays empty as
  // constructed.
  if (shots != nullptr && !shots->is_null()) {
    const auto items = r.list<CreatorStudioVideoShot>("video_shots", read_shot);
    project.video_shots = QList<CreatorStudioVideoShot>(items.begin(), items.end());
  }
  project.characters = r.text_list("characters");
  project.shots = r.text_list("shots");
  project.video_output_size = r.text("video_output_size", project.video_output_size);
  project.video_picture_fit = r.text("video_picture_fit", project.video_picture_fit);
  return project;
}

}  // namespace

Json CreatorStudioProject::to_dict() const {
  Json json = Json::object();
  json["project_id"] = to_json(project_id);
  json["name"] = to_json(name);
  json["prompt"] = to_json(prompt);
  json["active_model"] = to_json(active_model);
  json["width"] = width;
  json["height"] = height;
  json["created_at"] = to_json(created_at);
  json["updated_at"] = to_json(updated_at);
  json["output_images"] = to_json(output_images);
  json["output_videos"] = to_json(output_videos);
  Json shots_json = Json::array();
  // The array order is the slideshow order, so the shots are written as they stand.
  for (const CreatorStudioVideoShot& shot : video_shots) shots_json.push_back(shot_to_json(shot));
  json["video_shots"] = std::move(shots_json);
  json["characters"] = to_json(characters);
  json["shots"] = to_json(shots);
  json["video_output_size"] = to_json(video_output_size);
  json["video_picture_fit"] = to_json(video_picture_fit);
  return json;
}

CreatorStudioProject CreatorStudioProject::from_dict(const Json& map) {
  return read_record(map, read_project);
}

// The reference points into `video_shots`: appending, removing or a call of `sync_video_shots` can
// leave it dangling. The name is not checked against `output_images`, so a shot made for an
// unlisted picture is dropped by the next sync.
CreatorStudioVideoShot& CreatorStudioProject::ensure_video_shot_for_image(const QString& image_name) {
  for (CreatorStudioVideoShot& shot : video_shots) {
    if (shot.image_name == image_name) return shot;
  }
  CreatorStudioVideoShot shot;
  shot.image_name = image_name;
  video_shots.append(shot);
  return video_shots.last();
}

// With pictures a, b, c, c and shots b, x, b the result is b, b, a, c: x is no longer listed, both
// b shots stay in front, and a and c get one new shot each.
void CreatorStudioProject::sync_video_shots() {
  const QSet<QString> pictures(output_images.begin(), output_images.end());
  QList<CreatorStudioVideoShot> kept;
  QSet<QString> covered;
  for (const CreatorStudioVideoShot& shot : video_shots) {
    if (!pictures.contains(shot.image_name)) continue;
    kept.append(shot);
    covered.insert(shot.image_name);
  }
  for (const QString& image_name : output_images) {
    if (covered.contains(image_name)) continue;
    CreatorStudioVideoShot shot;
    shot.image_name = image_name;
    kept.append(shot);
    // Without this a picture listed twice would get two new shots.
    covered.insert(image_name);
  }
  // Replaces the whole list, so references to earlier shots must not be used afterwards.
  video_shots = std::move(kept);
}

}  // namespace maquetra
