#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <deque>
#include <memory>
#include <optional>

#include "creator_studio/services/slideshow_framing.h"
#include "creator_studio/services/still_pictures.h"
#include "creator_studio/services/video_frame_sink.h"
#include "creator_studio/services/video_text.h"
#include "document/job_control.h"

namespace maquetra {

// One picture of a slideshow, already checked to exist, with its texts trimmed or not.
struct SlideshowSlide {
  QString image_path;
  QString caption;
  QString title_card;
};

// Frame counts of a slideshow.
struct SlideshowTiming {
  int fps = 0;
  int hold_frames = 0;       // frames per picture
  int title_frames = 0;      // frames per title card
  int crossfade_frames = 0;  // 0 for hard cuts
};

// 12 fps up to 1 s per picture, 10 up to 2 s, 8 above.
int slideshow_fps(double seconds_per_image);
// seconds × fps rounded to the nearest whole frame (halves to even), at least 1.
// Throws ValueError when the time is not a number or too long for a video.
int frame_count_for(double seconds, int fps);
SlideshowTiming slideshow_timing(double seconds_per_image, double title_card_seconds,
                                 const QString& transition, int picture_count);
// How long a GIF shows each frame: 1000 / fps milliseconds (whole part), at least 80.
int gif_frame_time_ms(int fps);

// The number of frames `render_slideshow_frames` makes of these slides.
int slideshow_frame_total(const QList<SlideshowSlide>& slides, const SlideshowTiming& timing);

// A frame-sized "#111111" card with the title's lines centred in white, set at the title
// size of the frame and wrapped to its text width.
QImage title_card_frame(QSize size, const QString& title);

// A caption laid out for frames of one size: a black rounded box in the lower left
// corner with the caption in white, set at the caption size of the frame and wrapped to
// its text width. Nothing is drawn for an empty caption or on frames under 80 × 80.
class CaptionOverlay {
 public:
  CaptionOverlay(QSize frame, const QString& caption);
  void draw_on(QImage& frame) const;

 private:
  std::optional<VideoTextBlock> block_;
  QRect box_;
};
// One-off form of CaptionOverlay.
void draw_caption(QImage& frame, const QString& caption);
// The k-th of `overlap` cross-fade frames: per channel, (1 − a) × from + a × to with
// a = k / (overlap + 1), cut towards zero (computed exactly in integers).
QImage blend_frames(const QImage& from, const QImage& to, int k, int overlap);

// The frames of one picture: held still, or slowly pushed in from the whole picture to
// its lower right part magnified 1.12 times, with the caption drawn on each frame. The
// push-in scales with contexts from `scalers`, which a show shares between its slides.
class PictureFrames {
 public:
  PictureFrames(QImage picture, int count, bool motion, const QString& caption,
                std::shared_ptr<PlaneScalers> scalers = std::make_shared<PlaneScalers>());
  int count() const { return count_; }
  QImage frame(int index) const;

 private:
  QImage still_;                         // the picture with its caption
  std::optional<PlanarPicture> moving_;  // the picture to push into, with motion
  std::shared_ptr<PlaneScalers> scalers_;
  int count_;
  bool motion_;
  CaptionOverlay caption_;
};

// The slideshow's frame list, streamed: frames go to the sink as soon as no cross-fade
// can reach them any more, so only the last `crossfade` frames are ever held. Each new
// frame is reported to `control` as one step of `expected_total`, which is also where a
// cancel stops the stream.
class SlideshowFrameStream {
 public:
  SlideshowFrameStream(VideoFrameSink& sink, int crossfade, const JobControl* control = nullptr,
                       int expected_total = 0);
  void append_repeated(const QImage& frame, int count);
  // Appends a picture's frames; with `cross_fade` its first frames are blended into the
  // last frames so far instead of following them.
  void append_picture(const PictureFrames& frames, bool cross_fade);
  // Hands the held frames to the sink.
  void flush();
  long long frame_count() const { return total_; }

 private:
  void push(QImage frame);

  VideoFrameSink& sink_;
  int crossfade_;
  const JobControl* control_;
  int expected_total_;
  std::deque<QImage> tail_;
  long long total_ = 0;
};

// Builds every frame of a slideshow into `sink` (not finishing it), opening each picture
// once, when its turn comes. `framing` gives the frame size from the first picture and
// fits every picture to it; a picture it shows whole holds still (no push-in, which would
// crop it). Throws CancelledError within one frame of a cancel.
void render_slideshow_frames(const QList<SlideshowSlide>& slides, const SlideshowTiming& timing,
                             bool motion_enabled, const SlideshowFraming& framing, VideoFrameSink& sink,
                             const JobControl* control = nullptr);

}  // namespace maquetra
