/*
 * Makes an MP4 clip by giving one resized picture to a local diffusion pipeline and encoding the
 * frames that come back. `generate_clip` holds the mutex from start to end, which also covers
 * `loaded_pipeline`, where the pipeline is created once and then reused. What can be checked
 * cheaply, such as the writer and the frame count, comes before the generation. The frames go to a
 * temporary file that takes the target's place only when the video is complete.
 */
#include "creator_studio/services/creator_studio_image_to_video_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cmath>

#include "config/app_paths.h"
#include "creator_studio/services/still_pictures.h"
#include "creator_studio/services/video_errors.h"
#include "document/file_io.h"
#include "services/ai_service.h"

namespace maquetra {

namespace {

// Ten minutes at 60 fps: far beyond what an image-to-video model makes in one run.
constexpr double kMaxClipFrames = 36000.0;

}  // namespace

// 2 seconds at 8 fps give 16 frames; half a second gives 4, which is raised to `MIN_FRAMES`, 8.
// 600 seconds at 60 fps reach the limit of 36000 exactly and still pass, 601 seconds do not.
int clip_frame_count(double seconds, int fps) {
  const double frames = std::trunc(seconds * fps);
  // Tested as a double, before the cast: NaN and infinity have no int value, and NaN would slip
  // through the comparison with the limit alone.
  if (fps <= 0 || !std::isfinite(frames) || frames > kMaxClipFrames) {
    throw ValueError(QCoreApplication::translate(
                         "CreatorStudio", "A clip of %1 seconds at %2 frames per second is not usable.")
                         .arg(seconds)
                         .arg(fps));
  }
  return std::max(CreatorStudioImageToVideoService::MIN_FRAMES, static_cast<int>(frames));
}

CreatorStudioImageToVideoService::CreatorStudioImageToVideoService(QString models_dir, QString cache_dir,
                                                                   DiffusionBackend& backend,
                                                                   Mp4WriterSettings mp4_settings)
    : models_dir_(std::move(models_dir)),
      cache_dir_(std::move(cache_dir)),
      backend_(backend),
      mp4_settings_(std::move(mp4_settings)) {
  make_dirs(cache_dir_);
}

QString CreatorStudioImageToVideoService::model_dir() const {
  return QFileInfo(QDir(models_dir_).filePath(QStringLiteral("image_to_video"))).absoluteFilePath();
}

bool CreatorStudioImageToVideoService::is_available() const { return QFileInfo(model_dir()).isDir(); }

// Loads nothing: the backend is only asked whether it is installed and the model folder whether it
// exists, so loading can still fail when `ready` is true.
ImageToVideoRuntimeStatus CreatorStudioImageToVideoService::runtime_status() const {
  ImageToVideoRuntimeStatus status;
  status.model_present = is_available();
  status.backend_ready = backend_.installed();
  status.writer_available = probe_mp4_writer(mp4_settings_).available;
  status.ready = status.model_present && status.backend_ready && status.writer_available;
  return status;
}

// Call it with `mutex_` held, since `pipeline_` is tested and set here without a lock. After a
// failed load `pipeline_` stays empty and the next clip tries again.
ImageToVideoPipeline& CreatorStudioImageToVideoService::loaded_pipeline() {
  if (pipeline_) return *pipeline_;
  // Without a backend no model folder would help, so that is what is said first.
  if (!backend_.installed()) {
    throw DependencyMissingError(QCoreApplication::translate("CreatorStudio", "%1. %2")
                                     .arg(clip_backend_missing(), backend_.unavailable_reason())
                                     .trimmed());
  }
  if (!is_available()) {
    throw FileNotFoundError(
        QCoreApplication::translate(
            "CreatorStudio", "Local image-to-video model not found. Install a local model folder at: %1")
            .arg(model_dir()));
  }
  pipeline_ = backend_.load_image_to_video(model_dir());
  if (!pipeline_)
    throw Error(QCoreApplication::translate("CreatorStudio",
                                            "The local image-to-video backend could not load the model."));
  return *pipeline_;
}

QString CreatorStudioImageToVideoService::generate_clip(const QString& image_path, const QString& output_path,
                                                        double seconds, int fps, const JobControl* control) {
  // A second caller waits here for the whole clip before it, and a cancel of its own is noticed
  // only once it has the lock.
  const std::lock_guard lock(mutex_);
  job_check_cancelled(control);
  ImageToVideoPipeline& pipeline = loaded_pipeline();
  // `control` is not handed to the loading, so a cancel made meanwhile is picked up here.
  job_check_cancelled(control);
  // Probed before the generation, so that a missing writer does not show up only after minutes of
  // work.
  const Mp4WriterStatus writer = probe_mp4_writer(mp4_settings_);
  if (!writer.available) {
    throw DependencyMissingError(
        missing_mp4_writer_message(QStringLiteral("Local image-to-video export"), writer.missing_component));
  }
  make_dirs(QFileInfo(output_path).absolutePath());
  const int frame_count = clip_frame_count(seconds, fps);
  const QImage picture =
      lanczos_resize(load_rgb_picture(image_path), QSize(CONDITIONING_WIDTH, CONDITIONING_HEIGHT));
  const QList<QImage> frames = pipeline.generate({picture, frame_count, DECODE_CHUNK_SIZE, control});
  // Without this check the writer would be finished without a single frame.
  if (frames.isEmpty())
    throw Error(QCoreApplication::translate("CreatorStudio",
                                            "The local image-to-video pipeline returned no frames."));
  AtomicOutput output(output_path);
  try {
    // Declared inside the `try` so that the writer is destroyed before the handler runs and before
    // `commit` below.
    Mp4Writer writer_sink(output.temporary_path(), fps, mp4_settings_);
    for (int i = 0; i < frames.size(); ++i) {
      // Counts the frames that were returned, not the number asked for. The step comes before the
      // write, so 16 frames report 0 to 15 of 16.
      job_step(control, i, static_cast<int>(frames.size()));
      writer_sink.write_frame(frames[i]);
    }
    writer_sink.finish();
  } catch (...) {
    output.rethrow_naming_target();
  }
  // Reached only after `finish` has succeeded; every failure above leaves through the `catch`.
  output.commit();
  return output_path;
}

}  // namespace maquetra
