/*
 * Turns a list of slides into equally sized frames and hands them to a sink one at a time. Seconds
 * first become whole frame counts, which give the progress total before a picture is opened. Each
 * slide is then decoded, fitted, captioned and passed to a stream that holds back its newest
 * frames, so that the next picture can still be blended into them. The first slide settles the
 * frame size for the rest, and the stream has to be flushed at the end.
 */
#include "creator_studio/services/slideshow_frames.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <new>

#include "creator_studio/services/video_errors.h"
#include "creator_studio/services/video_text.h"
#include "document/errors.h"

namespace maquetra {

namespace {

constexpr double kPushInZoom = 0.12;
constexpr int kMaxCrossfade = 6;
constexpr int kCaptionPadding = 18;
constexpr int kCaptionRadius = 14;
constexpr int kCaptionLineSpacing = 4;
constexpr int kTitleLineSpacing = 6;
constexpr int kLeastCaptionFrameSide = 80;
// A day of video at the highest rate: anything longer is a mistake, not a slideshow.
constexpr double kMaxFrames = 24.0 * 3600.0 * 12.0;

// Ties go to the even neighbour: 1.5 gives 2, and 2.5 also gives 2 because its lower whole number
// is even. The value must fit an int, which frame_count_for checks beforehand.
int round_half_even(double value) {
  const double lower = std::floor(value);
  const double rest = value - lower;
  double rounded = lower;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(lower, 2.0) != 0.0)) rounded = lower + 1.0;
  return static_cast<int>(rounded);
}

QImage blend_by_division(const QImage& from, const QImage& to, int k, int overlap) {
  const int total = overlap + 1;
  QImage result(from.size(), QImage::Format_RGB32);
  for (int y = 0; y < from.height(); ++y) {
    const uchar* a = from.constScanLine(y);
    const uchar* b = to.constScanLine(y);
    uchar* out = result.scanLine(y);
    for (int i = 0; i < from.width() * 4; ++i)
      out[i] = static_cast<uchar>(((total - k) * a[i] + k * b[i]) / total);
  }
  return result;
}

// One row of a cross-fade in exact integers (the loop vectorises: the rows cannot overlap).
void blend_row(uchar* __restrict out, const uchar* __restrict a, const uchar* __restrict b, int bytes,
               uint32_t from_weight, uint32_t to_weight, uint32_t reciprocal) {
  for (int i = 0; i < bytes; ++i) {
    // With a total of 7 the reciprocal is 9363, and the largest sum, 1785, gives 16712955 >> 16 =
    // 255, so white stays white.
    out[i] = static_cast<uchar>(((from_weight * a[i] + to_weight * b[i]) * reciprocal) >> 16);
  }
}

// Halves towards minus infinity: plain division would cut -3 / 2 to -1, this gives -2. Margins
// turn negative when the text is larger than the card.
int floor_half(int value) { return value >= 0 ? value / 2 : -((1 - value) / 2); }

}  // namespace

int slideshow_fps(double seconds_per_image) {
  if (seconds_per_image <= 1.0) return 12;
  if (seconds_per_image <= 2.0) return 10;
  return 8;
}

int frame_count_for(double seconds, int fps) {
  const double frames = seconds * fps;
  // Checked before the cast to int, which is undefined for values out of range. Zero and small
  // negative times pass and become one frame below.
  if (!std::isfinite(frames) || std::fabs(frames) > kMaxFrames) {
    throw ValueError(
        QCoreApplication::translate("CreatorStudio", "A slideshow time of %1 seconds is not usable.")
            .arg(seconds));
  }
  return std::max(1, round_half_even(frames));
}

SlideshowTiming slideshow_timing(double seconds_per_image, double title_card_seconds,
                                 const QString& transition, int picture_count) {
  SlideshowTiming timing;
  timing.fps = slideshow_fps(seconds_per_image);
  timing.hold_frames = frame_count_for(seconds_per_image, timing.fps);
  timing.title_frames = frame_count_for(title_card_seconds, timing.fps);
  if (transition == QLatin1String("fade") && picture_count > 1) {
    // Three seconds at 8 fps hold 24 frames, whose third, 8, is cut to 6; one second at 12 fps
    // gives 4. A hold of one or two frames would give 0, meaning hard cuts, so it is raised to 1.
    timing.crossfade_frames = std::clamp(timing.hold_frames / 3, 1, kMaxCrossfade);
  }
  return timing;
}

int gif_frame_time_ms(int fps) { return std::max(80, 1000 / fps); }

// Has to mirror render_slideshow_frames and append_picture, or the progress total drifts from the
// frames really pushed. Three untitled pictures held for 24 frames with a fade of 6 make 24 + 18 +
// 18 = 60.
int slideshow_frame_total(const QList<SlideshowSlide>& slides, const SlideshowTiming& timing) {
  int total = 0;
  for (const SlideshowSlide& slide : slides) {
    const bool titled = !slide.title_card.trimmed().isEmpty();
    if (titled) total += timing.title_frames;
    // A titled slide starts with a hard cut. Otherwise the overlap is limited by the frames made
    // so far, so the first slide has none.
    const int overlap = titled ? 0 : std::min({timing.crossfade_frames, total, timing.hold_frames});
    total += timing.hold_frames - overlap;
  }
  return total;
}

QImage title_card_frame(QSize size, const QString& title) {
  QImage card(size, QImage::Format_RGB32);
  card.fill(QColor(0x11, 0x11, 0x11));
  const VideoTextBlock block(title, kTitleLineSpacing, title_pixel_size(size), text_wrap_width(size));
  const QSize text = block.measure();
  QPainter painter(&card);
  block.draw(painter,
             QPoint(floor_half(size.width() - text.width()), floor_half(size.height() - text.height())),
             Qt::white, true);
  return card;
}

CaptionOverlay::CaptionOverlay(QSize frame, const QString& caption) {
  if (caption.isEmpty() || frame.width() < kLeastCaptionFrameSide || frame.height() < kLeastCaptionFrameSide)
    return;
  VideoTextBlock block(caption, kCaptionLineSpacing, caption_pixel_size(frame), text_wrap_width(frame));
  const QSize text = block.measure();
  const int box_width = std::min(frame.width() - 40, text.width() + 2 * kCaptionPadding);
  const int box_height = text.height() + 2 * kCaptionPadding;
  if (box_width <= 0 || box_height <= 0) return;
  const int left = std::max(10, std::min(20, frame.width() - box_width - 10));
  // The box height has no cap, so a tall caption is pinned 10 pixels from the top: in a frame 100
  // high, a box of 90 would otherwise start at -10.
  const int top = std::max(10, frame.height() - box_height - 20);
  box_ = QRect(left, top, box_width, box_height);
  block_.emplace(std::move(block));
}

void CaptionOverlay::draw_on(QImage& frame) const {
  if (!block_) return;
  QPainter painter(&frame);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawRoundedRect(QRectF(box_), kCaptionRadius, kCaptionRadius);
  block_->draw(painter, box_.topLeft() + QPoint(kCaptionPadding, kCaptionPadding), Qt::white, false);
}

void draw_caption(QImage& frame, const QString& caption) {
  CaptionOverlay(frame.size(), caption).draw_on(frame);
}

// Both pictures need the same size and 32-bit pixels. With k from 1 to overlap neither appears
// unmixed: for overlap 3 and k 1, channels of 100 and 200 give (3 × 100 + 200) / 4 = 125.
QImage blend_frames(const QImage& from, const QImage& to, int k, int overlap) {
  const uint32_t total = static_cast<uint32_t>(overlap) + 1;
  const uint32_t from_weight = total - static_cast<uint32_t>(k);
  const uint32_t to_weight = static_cast<uint32_t>(k);
  // sum / total as (sum × reciprocal) >> 16: for sums up to 255 × total and totals up
  // to 15 the rounding error of the reciprocal stays under 1 / total, so the quotient is
  // exact (and the loop vectorises, which a division does not).
  if (total > 15) return blend_by_division(from, to, k, overlap);
  // Rounded up, because a reciprocal cut down loses exact multiples: for a total of 7, 7 × 9362 >>
  // 16 is 0 instead of 1.
  const uint32_t reciprocal = (65536 + total - 1) / total;
  QImage result(from.size(), QImage::Format_RGB32);
  const int row_bytes = from.width() * 4;
  for (int y = 0; y < from.height(); ++y) {
    blend_row(result.scanLine(y), from.constScanLine(y), to.constScanLine(y), row_bytes, from_weight,
              to_weight, reciprocal);
  }
  return result;
}

// The planes for the push-in are taken from the picture before its caption is drawn, so the text
// does not grow with the zoom. A single frame gets no motion, as frame() divides by count_ - 1.
PictureFrames::PictureFrames(QImage picture, int count, bool motion, const QString& caption,
                             std::shared_ptr<PlaneScalers> scalers)
    : still_(picture),
      scalers_(std::move(scalers)),
      count_(count),
      motion_(motion && count > 1),
      caption_(picture.size(), caption) {
  if (motion_) moving_.emplace(picture);
  caption_.draw_on(still_);
}

QImage PictureFrames::frame(int index) const {
  if (!motion_ || index == 0) return still_;
  const int width = moving_->size().width();
  const int height = moving_->size().height();
  // Runs from 0 to 1 while index stays below count_; beyond that the crop would leave the picture.
  // On the last frame a side of 1080 is cropped to 964 pixels starting at 116, which ends exactly
  // at the edge; halfway it is 1018 pixels starting at 31.
  const double t = static_cast<double>(index) / (count_ - 1);
  const double zoom = 1.0 + kPushInZoom * t;
  const int crop_width = std::max(1, static_cast<int>(width / zoom));
  const int crop_height = std::max(1, static_cast<int>(height / zoom));
  const int left = static_cast<int>((width - crop_width) * t);
  const int top = static_cast<int>((height - crop_height) * t);
  QImage frame = moving_->resized(moving_->size(), QRect(left, top, crop_width, crop_height), scalers_.get());
  caption_.draw_on(frame);
  return frame;
}

SlideshowFrameStream::SlideshowFrameStream(VideoFrameSink& sink, int crossfade, const JobControl* control,
                                           int expected_total)
    : sink_(sink), crossfade_(crossfade), control_(control), expected_total_(expected_total) {}

// Each frame is counted here once. Afterwards tail_ holds min(crossfade_, total_) frames; with a
// crossfade_ of 0 they go straight to the sink.
void SlideshowFrameStream::push(QImage frame) {
  tail_.push_back(std::move(frame));
  ++total_;
  job_step(control_, static_cast<int>(total_), expected_total_);
  while (tail_.size() > static_cast<size_t>(crossfade_)) {
    sink_.write_frame(tail_.front());
    tail_.pop_front();
  }
}

void SlideshowFrameStream::append_repeated(const QImage& frame, int count) {
  for (int i = 0; i < count; ++i) push(frame);
}

void SlideshowFrameStream::append_picture(const PictureFrames& frames, bool cross_fade) {
  int start = 0;
  if (cross_fade && crossfade_ > 0 && total_ > 0) {
    // The held tail is exactly the last min(crossfade, frames so far) frames.
    const int overlap = std::min({crossfade_, static_cast<int>(tail_.size()), frames.count()});
    const size_t first = tail_.size() - static_cast<size_t>(overlap);
    // Held frames are overwritten in place and not counted again, so a picture adds only its count
    // minus the overlap to total_. They bypass push, hence the separate cancel check. An overlap
    // of 3 gives the new picture 1/4, 2/4 and 3/4.
    for (int k = 1; k <= overlap; ++k) {
      job_check_cancelled(control_);
      QImage& removed = tail_[first + static_cast<size_t>(k - 1)];
      removed = blend_frames(removed, frames.frame(k - 1), k, overlap);
    }
    start = overlap;
  }
  for (int i = start; i < frames.count(); ++i) push(frames.frame(i));
}

// Needed after the last picture: without it up to crossfade_ frames would never reach the sink.
void SlideshowFrameStream::flush() {
  while (!tail_.empty()) {
    sink_.write_frame(tail_.front());
    tail_.pop_front();
  }
}

void render_slideshow_frames(const QList<SlideshowSlide>& slides, const SlideshowTiming& timing,
                             bool motion_enabled, const SlideshowFraming& framing, VideoFrameSink& sink,
                             const JobControl* control) {
  SlideshowFrameStream stream(sink, timing.crossfade_frames, control, slideshow_frame_total(slides, timing));
  const auto scalers = std::make_shared<PlaneScalers>();
  QSize frame_size;
  for (const SlideshowSlide& slide : slides) {
    job_check_cancelled(control);
    // Large photographs are decoded no larger than the frame needs, when their stored
    // size is known to be the size they decode to.
    const QSize upright = upright_picture_size(slide.image_path);
    if (!frame_size.isValid() && upright.isValid()) frame_size = framing.frame_size(upright);
    const QSize least =
        frame_size.isValid() && upright.isValid() ? framing.least_source_size(upright, frame_size) : QSize();
    QImage picture = load_rgb_picture(slide.image_path, least);
    // With no upright size known, no reduced decoding was asked for, so the picture's own size can
    // set the frame.
    if (!frame_size.isValid()) frame_size = framing.frame_size(picture.size());
    // A design shown whole holds still: a push-in would crop it after all.
    const bool whole = framing.shows_whole(slide.image_path, picture);
    // When memory runs out the assignment has not happened, so picture still reports its decoded
    // size for the message.
    try {
      picture = framing.fit(picture, frame_size, whole);
    } catch (const std::bad_alloc&) {
      throw ImageReadError(
          QCoreApplication::translate("CreatorStudio",
                                      "Cannot scale the image %1 (%2 x %3) to the slideshow's %4 x %5")
              .arg(slide.image_path)
              .arg(picture.width())
              .arg(picture.height())
              .arg(frame_size.width())
              .arg(frame_size.height()));
    }
    const QString title = slide.title_card.trimmed();
    if (!title.isEmpty()) stream.append_repeated(title_card_frame(frame_size, title), timing.title_frames);
    stream.append_picture(PictureFrames(std::move(picture), timing.hold_frames, motion_enabled && !whole,
                                        slide.caption.trimmed(), scalers),
                          title.isEmpty());
  }
  stream.flush();
}

}  // namespace maquetra
