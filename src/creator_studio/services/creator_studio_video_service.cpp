#include "creator_studio/services/creator_studio_video_service.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <exception>
#include <memory>
#include <optional>

#include "config/app_paths.h"
#include "creator_studio/services/background_frame_sink.h"
#include "creator_studio/services/gif_writer.h"
#include "creator_studio/services/still_pictures.h"
#include "creator_studio/services/video_errors.h"
#include "document/file_io.h"

namespace maquetra {

namespace {

QList<SlideshowSlide> existing_slides(const QList<SlideshowSlide>& slides) {
  QList<SlideshowSlide> kept;
  for (const SlideshowSlide& slide : slides) {
    if (QFileInfo(slide.image_path).isFile()) kept.append(slide);
  }
  return kept;
}

QString extension_of(const QString& path) {
  const QString suffix = QFileInfo(path).suffix();
  return suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
}

bool is_gif(const QString& path) { return extension_of(path).toLower() == QLatin1String(".gif"); }

SlideshowFraming framing_for(const SlideshowOutputOptions& output, const QString& output_path) {
  SlideshowFraming framing{find_slideshow_output_size(output.size), 0, find_picture_fit(output.picture_fit).fit};
  if (is_gif(output_path)) {
    framing.width_limit =
        output.gif_width > 0 ? output.gif_width : (framing.size.is_chosen() ? DEFAULT_GIF_WIDTH : 0);
  }
  return framing;
}

// The writer the output's extension asks for; throws when there is none.
std::unique_ptr<VideoFrameSink> make_writer(const QString& output_path, int fps,
                                            const Mp4WriterSettings& mp4) {
  const QString extension = extension_of(output_path);
  if (is_gif(output_path)) return std::make_unique<GifWriter>(output_path, gif_frame_time_ms(fps));
  if (extension.toLower() == QLatin1String(".mp4")) {
    return std::make_unique<BackgroundFrameSink>(std::make_unique<Mp4Writer>(output_path, fps, mp4));
  }
  throw ValueError(
      QCoreApplication::translate("CreatorStudio", "Unsupported video format: %1").arg(extension));
}

}  // namespace

CreatorStudioVideoService::CreatorStudioVideoService(Mp4WriterSettings mp4_settings)
    : mp4_settings_(std::move(mp4_settings)) {}

VideoRuntimeStatus CreatorStudioVideoService::runtime_status() const {
  const Mp4WriterStatus mp4 = probe_mp4_writer(mp4_settings_);
  return {true, mp4.available, mp4.missing_component};
}

QString CreatorStudioVideoService::export_slideshow(const QList<SlideshowSlide>& slides,
                                                    const QString& output_path, double seconds_per_image,
                                                    bool motion_enabled, const QString& transition,
                                                    double title_card_seconds,
                                                    const SlideshowOutputOptions& output,
                                                    const JobControl* control) const {
  if (slides.isEmpty())
    throw ValueError(QCoreApplication::translate(
        "CreatorStudio", "Add at least one generated image before exporting a video."));
  const QList<SlideshowSlide> kept = existing_slides(slides);
  if (kept.isEmpty())
    throw FileNotFoundError(
        QCoreApplication::translate("CreatorStudio", "No generated image files were found for export."));
  const SlideshowFraming framing = framing_for(output, output_path);
  make_dirs(QFileInfo(output_path).absolutePath());
  const SlideshowTiming timing =
      slideshow_timing(seconds_per_image, title_card_seconds, transition, static_cast<int>(kept.size()));
  // Every picture is checked before the file is started, so that a bad picture fails the
  // export before anything is written.
  for (const SlideshowSlide& slide : kept) check_picture_readable(slide.image_path);

  // The frames are built even when they cannot be written, so that the errors come in
  // the same order whatever the output: pictures first, then the format and the writer.
  // Written beside the output and renamed over it once finished: a failed or interrupted
  // export leaves an earlier file as it was and no unfinished one.
  std::optional<AtomicOutput> file;
  std::unique_ptr<VideoFrameSink> sink;
  std::exception_ptr unwritable;
  try {
    file.emplace(output_path);
    sink = make_writer(file->temporary_path(), timing.fps, mp4_settings_);
  } catch (const Error&) {
    try {
      if (file) file->rethrow_naming_target();
      throw;
    } catch (const Error&) {
      unwritable = std::current_exception();
    }
  }
  if (!sink) {
    DiscardingFrameSink discard;
    render_slideshow_frames(kept, timing, motion_enabled, framing, discard, control);
    std::rethrow_exception(unwritable);
  }

  try {
    render_slideshow_frames(kept, timing, motion_enabled, framing, *sink, control);
    sink->finish();
    sink.reset();
  } catch (...) {
    file->rethrow_naming_target();
  }
  file->commit();
  return output_path;
}

}  // namespace maquetra
