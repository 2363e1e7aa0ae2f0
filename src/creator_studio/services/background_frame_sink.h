#pragma once

#include <QImage>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "creator_studio/services/video_frame_sink.h"

namespace maquetra {

// Hands frames to another sink on a thread of its own, so that making the next frames
// and encoding the last ones overlap. At most `capacity` frames wait in between; a
// failure of the other sink comes back from the next write_frame or from finish.
class BackgroundFrameSink final : public VideoFrameSink {
 public:
  explicit BackgroundFrameSink(std::unique_ptr<VideoFrameSink> inner, size_t capacity = 3);
  ~BackgroundFrameSink() override;
  BackgroundFrameSink(const BackgroundFrameSink&) = delete;
  BackgroundFrameSink& operator=(const BackgroundFrameSink&) = delete;

  void write_frame(const QImage& frame) override;
  void finish() override;

 private:
  void run();
  void stop();
  void rethrow_failure();

  std::unique_ptr<VideoFrameSink> inner_;
  size_t capacity_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<QImage> queue_;
  bool closing_ = false;
  std::exception_ptr failure_;
  std::thread worker_;
};

}  // namespace maquetra
