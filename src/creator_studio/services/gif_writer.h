#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>

#include "creator_studio/services/video_frame_sink.h"

extern "C" {
struct AVFilterGraph;
struct AVFilterContext;
struct AVFrame;
}

namespace maquetra {

class EncodedVideoOutput;

// Writes frames to an animated GIF that loops forever, as they arrive. Each frame gets
// its own 256-colour palette (FFmpeg's palettegen/paletteuse quantiser, streaming one
// frame at a time) and is stored whole, without inter-frame size optimisation. GIF
// delays are centiseconds: each frame starts at its exact time rounded to the nearest
// centisecond, so the animation keeps its length when the frame time is not a whole
// number of centiseconds.
class GifWriter final : public VideoFrameSink {
 public:
  GifWriter(QString path, int frame_time_ms);
  ~GifWriter() override;

  void write_frame(const QImage& frame) override;
  void finish() override;

 private:
  void open_for(QSize size);
  void encode_filtered_frames();
  int64_t start_centiseconds(int64_t index) const;

  QString path_;
  int frame_time_ms_;
  QSize size_;
  std::unique_ptr<EncodedVideoOutput> output_;
  AVFilterGraph* graph_ = nullptr;
  AVFilterContext* source_ = nullptr;
  AVFilterContext* sink_ = nullptr;
  AVFrame* input_ = nullptr;
  AVFrame* filtered_ = nullptr;
  int64_t frames_in_ = 0;
  int64_t frames_out_ = 0;
};

}  // namespace maquetra
