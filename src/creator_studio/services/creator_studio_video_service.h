#pragma once

#include <QList>
#include <QString>

#include "creator_studio/services/mp4_writer.h"
#include "creator_studio/services/slideshow_frames.h"
#include "creator_studio/services/slideshow_framing.h"
#include "document/job_control.h"

namespace maquetra {

// What the slideshow export can write in this installation.
struct VideoRuntimeStatus {
  bool gif_available = true;
  bool mp4_available = false;
  QString missing_dependency;  // the missing MP4 writer component, empty when present
};

// The size a slideshow is written at.
struct SlideshowOutputOptions {
  // One of slideshow_output_sizes(), by name or command-line word.
  QString size = slideshow_output_sizes().first().name;
  // Width of GIF frames (height in proportion, never wider than the size gives); 0 for
  // the default: DEFAULT_GIF_WIDTH with a chosen size, the size's own width otherwise.
  int gif_width = 0;
  // How pictures take a frame of a chosen size: one of picture_fit_choices(), by name or
  // command-line word.
  QString picture_fit = picture_fit_choices().first().name;
};

// Turns an ordered list of pictures into an MP4 or animated GIF slideshow: each picture
// held for a time with an optional push-in, title cards, captions, and cross-fades or
// hard cuts. Frames are streamed to the encoder as they are made.
class CreatorStudioVideoService {
 public:
  explicit CreatorStudioVideoService(Mp4WriterSettings mp4_settings = {});

  // Writes the slideshow to `output_path` (".mp4" or ".gif" in any case) and returns
  // the path. Slides whose picture file does not exist are skipped. Blocking; reports
  // each frame to `control`, and a cancel stops it within a frame, leaving no file.
  QString export_slideshow(const QList<SlideshowSlide>& slides, const QString& output_path,
                           double seconds_per_image, bool motion_enabled = true,
                           const QString& transition = QStringLiteral("fade"),
                           double title_card_seconds = 1.0, const SlideshowOutputOptions& output = {},
                           const JobControl* control = nullptr) const;
  VideoRuntimeStatus runtime_status() const;

 private:
  Mp4WriterSettings mp4_settings_;
};

}  // namespace maquetra
