#pragma once

#include <QImage>

namespace maquetra {

// Receives the frames of a video in order, as they are made, so that no video is ever
// held in memory as a whole. Frames are opaque QImage::Format_RGB32 pictures of one size.
class VideoFrameSink {
 public:
  virtual ~VideoFrameSink() = default;
  virtual void write_frame(const QImage& frame) = 0;
  // Completes the file after the last frame. Without it the file is left unfinished.
  virtual void finish() = 0;
};

// Drops every frame: used where frames must be built but cannot be written.
class DiscardingFrameSink final : public VideoFrameSink {
 public:
  void write_frame(const QImage&) override {}
  void finish() override {}
};

}  // namespace maquetra
