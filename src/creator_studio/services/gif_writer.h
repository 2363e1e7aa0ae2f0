#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>

#include "creator_studio/services/gif_quantizer.h"
#include "creator_studio/services/video_frame_sink.h"
#include "video/video_library.h"

namespace maquetra {

// Writes frames to an animated GIF that loops forever, as they arrive. Each frame gets a
// 256-colour palette of its own (quantize_frame, run on worker threads a few frames
// ahead of the encoder) and is stored whole, without the encoder's inter-frame size
// optimisation. GIF delays are centiseconds: each frame starts
// at its exact time rounded to the nearest centisecond, so the animation keeps its
// length when the frame time is not a whole number of centiseconds.
class GifWriter final : public VideoFrameSink {
 public:
  GifWriter(QString path, int frame_time_ms);
  ~GifWriter() override;

  void write_frame(const QImage& frame) override;
  void finish() override;

 private:
  void open_for(QSize size);
  void encode_oldest();
  int64_t start_centiseconds(int64_t index) const;

  QString path_;
  int frame_time_ms_;
  QSize size_;
  std::unique_ptr<GifStream> output_;
  size_t depth_;
  // Frames given but not yet encoded, in order. A frame repeating the one before (held
  // pictures, title cards) shares its reduction.
  std::deque<std::shared_future<IndexedFrame>> pending_;
  std::shared_future<IndexedFrame> last_reduction_;
  qint64 last_key_ = 0;
  int64_t frames_in_ = 0;
  int64_t frames_out_ = 0;
};

}  // namespace maquetra
