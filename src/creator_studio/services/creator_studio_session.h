#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "creator_studio/models/creator_studio_project.h"
#include "creator_studio/services/creator_studio_image_to_video_service.h"
#include "creator_studio/services/creator_studio_video_service.h"

namespace maquetra {

class CreatorStudioProjectStore;
class JobControl;

// The rules of a Creator Studio window's commands, kept apart from the window so that
// tests reach them directly.

// Where a project is saved: the current folder when it already holds the project file,
// otherwise the project's default folder as it is named now (so a saved project keeps its
// folder after a rename, an unsaved one follows its name).
QString studio_save_dir(const CreatorStudioProjectStore& store, const CreatorStudioProject& project,
                        const QString& current_dir);

// The slides of the shots whose `include_in_video` is on, in shot order, each with its
// picture in the project's "renders" folder.
QList<SlideshowSlide> included_slides(const CreatorStudioProject& project, const QString& project_dir);

// The size of the first included shot's picture (as it shows, upright), invalid when there
// is none or it cannot be read: the size a slideshow following the first picture takes.
QSize first_slide_size(const CreatorStudioProject& project, const QString& project_dir);

// Swaps the shot at `index` with its neighbour `delta` (-1 or +1) away; false, changing
// nothing, when either is outside the list.
bool move_video_shot(CreatorStudioProject& project, int index, int delta);

// The picture extensions a hand-off accepts (lower case, with the dot).
bool is_handoff_picture(const QString& path);
// Copies every existing, accepted picture of `paths` (blank ones skipped) into
// `renders_dir` as a new 32-hex-digit name with its lower-cased extension, keeping its
// times and permissions; returns the new names in order.
QStringList copy_handoff_pictures(const QStringList& paths, const QString& renders_dir);

// The output formats and transitions of the Video tab, as the slideshow export takes them.
struct SlideshowExportSettings {
  bool gif = false;  // MP4 otherwise
  double seconds_per_image = 2.0;
  double title_card_seconds = 1.0;
  bool motion_enabled = true;
  bool fade = true;  // hard cuts otherwise
  QString output_size = slideshow_output_sizes().first().name;  // one of slideshow_output_sizes()
  QString picture_fit = picture_fit_choices().first().name;     // one of picture_fit_choices()
};

// `videos/slideshow_{32 hex digits}.mp4` (or `.gif`) in the project folder.
QString new_slideshow_path(const QString& project_dir, bool gif);
// `videos/clip_{32 hex digits}.mp4` in the project folder.
QString new_clip_path(const QString& project_dir);

// Writes the slideshow to `output_path` with the settings and returns the path, reporting
// each frame to `control`. A cancel stops it between frames and leaves no file at
// `output_path`, also one that came while the last frames were written.
QString export_slideshow_job(const CreatorStudioVideoService& service, const QList<SlideshowSlide>& slides,
                             const QString& output_path, const SlideshowExportSettings& settings,
                             const JobControl* control);

// The Video tab's runtime line and the Models tab's summary.
QString runtime_status_line(const VideoRuntimeStatus& video, const ImageToVideoRuntimeStatus& clips);
QString models_summary_text(const QString& image_model_dir, const QString& clip_model_dir,
                            const VideoRuntimeStatus& video, const ImageToVideoRuntimeStatus& clips);

// The entries of `paths` that name existing files, in order.
QStringList existing_files(const QStringList& paths);

// The project name a hand-off from an export-history row goes under: the name of the
// row's project folder without ".maquetra", `fallback` when the row names no folder.
QString history_project_name(const QString& project_path, const QString& fallback);

}  // namespace maquetra
