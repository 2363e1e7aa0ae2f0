/*
 * Supports a studio session around a project: it picks the folder to save in, turns shots into
 * slides, copies pictures in, names and exports videos and words the runtime status. The functions
 * keep no project state; the caller passes the project and its folder each time. Shots hold bare
 * picture names, which `included_slides` resolves against the renders folder for both the export
 * and the size lookup. The path builders only compose names, and writing happens in the copy and
 * export functions.
 */
#include "creator_studio/services/creator_studio_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "creator_studio/services/creator_studio_project_store.h"
#include "document/file_io.h"
#include "document/ids.h"
#include "document/job_control.h"

namespace maquetra {

namespace {

// Has to match the folder name that `CreatorStudioProjectStore::save_project` creates.
const QString kRenders = QStringLiteral("renders");
const QString kVideos = QStringLiteral("videos");

QString ready_or_needs(bool ready, const QString& component) {
  return ready ? QCoreApplication::translate("CreatorStudio", "ready")
               : QCoreApplication::translate("CreatorStudio", "needs %1").arg(component);
}

}  // namespace

QString studio_save_dir(const CreatorStudioProjectStore& store, const CreatorStudioProject& project,
                        const QString& current_dir) {
  // A folder that already holds a project file is kept, so a renamed project is saved where it was
  // and not in a second folder. An empty path, or a folder without that file, leads to the
  // default.
  if (!current_dir.isEmpty() && QFileInfo(QDir(current_dir).filePath(CreatorStudioProjectStore::FILE_NAME)).isFile()) {
    return current_dir;
  }
  return store.default_project_dir(project);
}

// Keeps the order of the shots and does not look at the disk: a picture that has been deleted
// still gives a slide.
QList<SlideshowSlide> included_slides(const CreatorStudioProject& project, const QString& project_dir) {
  const QDir renders(QDir(project_dir).filePath(kRenders));
  QList<SlideshowSlide> slides;
  for (const CreatorStudioVideoShot& shot : project.video_shots) {
    if (!shot.include_in_video) continue;
    // The caption comes before the title card. Both are strings, so swapping them would still
    // compile and put the texts in the wrong places.
    slides.append({renders.filePath(shot.image_name), shot.caption, shot.title_card});
  }
  return slides;
}

// Skips slides whose file is missing, but the first file that exists decides: if its size cannot
// be read, the result is an invalid size and later slides are not tried. Without any existing file
// the result is invalid too.
QSize first_slide_size(const CreatorStudioProject& project, const QString& project_dir) {
  for (const SlideshowSlide& slide : included_slides(project, project_dir)) {
    if (!QFileInfo(slide.image_path).isFile()) continue;
    QImageReader reader(slide.image_path);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    // `size` reports the stored size, before the orientation is applied. The flag is also part of
    // the 270 degree turn and of the mirrored quarter turns, so a 4000 × 3000 photo with any of
    // these counts as 3000 × 4000.
    if (size.isValid() && reader.transformation().testFlag(QImageIOHandler::TransformationRotate90)) size.transpose();
    return size;
  }
  return {};
}

// Swaps two shots and does not shift those between: in A, B, C index 0 with delta 2 gives C, B, A.
// A move past either end, such as index 2 with delta 1 there, changes nothing and returns false.
bool move_video_shot(CreatorStudioProject& project, int index, int delta) {
  const int other = index + delta;
  const int count = static_cast<int>(project.video_shots.size());
  if (index < 0 || index >= count || other < 0 || other >= count) return false;
  project.video_shots.swapItemsAt(index, other);
  return true;
}

// Goes by the last suffix alone, in any letter case; the content is not looked at.
bool is_handoff_picture(const QString& path) {
  static const QStringList kSuffixes{"jpg", "jpeg", "webp", "png"};
  return kSuffixes.contains(QFileInfo(path).suffix().toLower());
}

// Paths that are blank, not a file or of another type are skipped silently, so the result can be
// shorter than `paths` and must not be matched to it by index. The names are relative to
// `renders_dir`, as the shots expect them.
QStringList copy_handoff_pictures(const QStringList& paths, const QString& renders_dir) {
  QStringList names;
  for (const QString& path : paths) {
    if (path.trimmed().isEmpty() || !QFileInfo(path).isFile() || !is_handoff_picture(path)) continue;
    // A new name for each copy keeps pictures of the same name from different folders from
    // overwriting each other.
    const QString name = new_hex_name(QStringLiteral(".") + QFileInfo(path).suffix().toLower());
    copy_file_with_metadata(path, QDir(renders_dir).filePath(name));
    names.append(name);
  }
  return names;
}

// Only composes the path; the videos folder is not created here.
QString new_slideshow_path(const QString& project_dir, bool gif) {
  return QDir(QDir(project_dir).filePath(kVideos))
      .filePath(QStringLiteral("slideshow_") + new_hex_name(gif ? QStringLiteral(".gif") : QStringLiteral(".mp4")));
}

QString new_clip_path(const QString& project_dir) {
  return QDir(QDir(project_dir).filePath(kVideos)).filePath(QStringLiteral("clip_") + new_hex_name(QStringLiteral(".mp4")));
}

// A cancelled export leaves no file at `output_path`, so the path should be a new one: a file
// already there would be removed as well. Other errors pass through without any removal.
QString export_slideshow_job(const CreatorStudioVideoService& service, const QList<SlideshowSlide>& slides,
                             const QString& output_path, const SlideshowExportSettings& settings,
                             const JobControl* control) {
  try {
    const QString written = service.export_slideshow(
        slides, output_path, settings.seconds_per_image, settings.motion_enabled,
        settings.fade ? QStringLiteral("fade") : QStringLiteral("cut"), settings.title_card_seconds,
        SlideshowOutputOptions{settings.output_size, 0, settings.picture_fit}, control);
    // Catches a cancel that arrives after the export's own last check, when the video is already
    // written; the handler then removes it.
    job_check_cancelled(control);
    return written;
  } catch (const CancelledError&) {
    QFile::remove(output_path);
    throw;
  }
}

QString runtime_status_line(const VideoRuntimeStatus& video, const ImageToVideoRuntimeStatus& clips) {
  QString mp4 = QCoreApplication::translate("CreatorStudio", "MP4 ready");
  if (!video.mp4_available) {
    // Names the missing part when it is known and falls back to a general text when it is not.
    mp4 = video.missing_dependency.isEmpty()
              ? QCoreApplication::translate("CreatorStudio", "MP4 needs extra runtime setup")
              : QCoreApplication::translate("CreatorStudio", "MP4 needs %1").arg(video.missing_dependency);
  }
  const QString clip = clips.ready
                           ? QCoreApplication::translate("CreatorStudio", "Local image-to-video ready")
                           : QCoreApplication::translate(
                                 "CreatorStudio", "Local image-to-video needs model and backend setup");
  // Both texts are put in by one call of `arg`, so a "%2" inside the first would not be taken for
  // a place marker.
  return QCoreApplication::translate("CreatorStudio", "Runtime status: GIF ready | %1 | %2").arg(mp4, clip);
}

QString models_summary_text(const QString& image_model_dir, const QString& clip_model_dir,
                            const VideoRuntimeStatus& video, const ImageToVideoRuntimeStatus& clips) {
  // The empty strings become blank lines between the sections when the list is joined. The writer
  // line for clips takes its component from `video`, because the clip status holds only a flag for
  // it.
  const QStringList lines{
      QCoreApplication::translate("CreatorStudio", "Current local image model path:"),
      image_model_dir,
      QString(),
      QCoreApplication::translate("CreatorStudio", "Current local image-to-video model path:"),
      clip_model_dir,
      QString(),
      QCoreApplication::translate("CreatorStudio", "Runtime validation:"),
      QCoreApplication::translate("CreatorStudio", "- GIF export: %1")
          .arg(video.gif_available ? QCoreApplication::translate("CreatorStudio", "ready")
                                   : QCoreApplication::translate("CreatorStudio", "not ready")),
      QCoreApplication::translate("CreatorStudio", "- MP4 export: %1")
          .arg(ready_or_needs(video.mp4_available, video.missing_dependency)),
      QCoreApplication::translate("CreatorStudio", "- Image-to-video model: %1")
          .arg(clips.model_present ? QCoreApplication::translate("CreatorStudio", "found")
                                   : QCoreApplication::translate("CreatorStudio", "missing")),
      QCoreApplication::translate("CreatorStudio", "- Image-to-video backend: %1")
          .arg(clips.backend_ready ? QCoreApplication::translate("CreatorStudio", "ready")
                                   : QCoreApplication::translate("CreatorStudio", "missing")),
      QCoreApplication::translate("CreatorStudio", "- Image-to-video export writer: %1")
          .arg(ready_or_needs(clips.writer_available, video.missing_dependency)),
      QString(),
      QCoreApplication::translate("CreatorStudio", "Planned model management:"),
      QCoreApplication::translate("CreatorStudio", "- text-to-image models"),
      QCoreApplication::translate("CreatorStudio", "- image-to-video models"),
      QCoreApplication::translate("CreatorStudio", "- LoRAs and adapters"),
      QCoreApplication::translate("CreatorStudio", "- hardware-aware recommendations"),
      QCoreApplication::translate("CreatorStudio", "- install/validate/remove flows"),
  };
  return lines.join(QLatin1Char('\n'));
}

// Keeps the order and any duplicates; folders are dropped along with missing paths.
QStringList existing_files(const QStringList& paths) {
  QStringList existing;
  for (const QString& path : paths) {
    if (!path.trimmed().isEmpty() && QFileInfo(path).isFile()) existing.append(path);
  }
  return existing;
}

QString history_project_name(const QString& project_path, const QString& fallback) {
  if (project_path.trimmed().isEmpty()) return fallback;
  // Cleaning removes a trailing slash, after which `fileName` would be empty:
  // "/work/Poster.maquetra/" gives "Poster.maquetra" and then "Poster".
  QString name = QFileInfo(QDir::cleanPath(project_path)).fileName();
  if (name.endsWith(QStringLiteral(".maquetra"))) name.chop(QStringLiteral(".maquetra").size());
  // A folder called just ".maquetra" has nothing left after the cut and takes the fallback.
  return name.isEmpty() ? fallback : name;
}

}  // namespace maquetra
