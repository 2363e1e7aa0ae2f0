#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "document/ids.h"
#include "document/json.h"

namespace maquetra {

// One shot of a studio slideshow: a picture of the project's "renders" folder with the
// switch and texts the slideshow uses for it.
struct CreatorStudioVideoShot {
  QString shot_id = new_uuid();
  QString image_name;
  bool include_in_video = true;
  QString title_card;
  QString caption;

  bool operator==(const CreatorStudioVideoShot&) const = default;
};

// A Creator Studio project: generation settings, the pictures and videos made for it and
// the slideshow order. Fields are in file order.
struct CreatorStudioProject {
  QString project_id = new_uuid();
  QString name = QStringLiteral("Untitled Project");
  QString prompt;
  QString active_model = QStringLiteral("Local Text-to-Image");
  int width = 512;
  int height = 512;
  QString created_at = utc_now_iso();
  QString updated_at = utc_now_iso();
  QStringList output_images;
  QStringList output_videos;
  QList<CreatorStudioVideoShot> video_shots;
  // Kept and saved as they are; nothing reads them yet.
  QStringList characters;
  QStringList shots;
  // The output size last chosen for the slideshow, by its listed name. Files written
  // before the choice existed do not have it and read as the default.
  QString video_output_size = QStringLiteral("Same as first picture");
  // How pictures take a frame of a chosen size, by its listed name; files written before
  // the choice existed read as the default.
  QString video_picture_fit = QStringLiteral("Fit designs, fill photos");

  bool operator==(const CreatorStudioProject&) const = default;

  // The record as a JSON object, every field in declaration order.
  Json to_dict() const;
  // Reads a record: missing keys take their defaults (a missing id gets a new one), a
  // missing or null `video_shots` is empty, and any key the record or a shot does not
  // have fails the whole read with a ValidationError naming it.
  static CreatorStudioProject from_dict(const Json& map);

  // The first shot of `image_name`, appended with defaults when there is none.
  CreatorStudioVideoShot& ensure_video_shot_for_image(const QString& image_name);
  // Keeps the shots whose picture is still listed (in their order, duplicates too) and
  // appends a new shot for every listed picture without one, in picture order.
  void sync_video_shots();
};

}  // namespace maquetra
