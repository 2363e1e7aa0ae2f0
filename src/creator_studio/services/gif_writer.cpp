/*
 * Queues frames for palette reduction on worker threads and encodes them in arrival order. The
 * first frame fixes the picture size and opens the output. The queue is cut back to depth_ after
 * each write_frame, and finish drains the rest.
 */
#include "creator_studio/services/gif_writer.h"

#include <QThread>
#include <algorithm>

namespace maquetra {

GifWriter::GifWriter(QString path, int frame_time_ms)
    : path_(std::move(path)),
      frame_time_ms_(frame_time_ms),
      depth_(static_cast<size_t>(std::clamp(QThread::idealThreadCount(), 2, 8))) {}

GifWriter::~GifWriter() = default;

// At 83 ms a frame, frames 0 to 3 start at 0, 8, 17 and 25, so the rounding error does not
// accumulate.
int64_t GifWriter::start_centiseconds(int64_t index) const { return (index * frame_time_ms_ + 5) / 10; }

void GifWriter::open_for(QSize size) {
  size_ = size;
  output_ = video_library().open_gif(path_, size);
}

void GifWriter::write_frame(const QImage& frame) {
  if (!output_) open_for(frame.size());
  // last_key_ means nothing before the first frame, hence the separate test on frames_in_.
  if (frames_in_ == 0 || frame.cacheKey() != last_key_) {
    const QImage sized =
        frame.size() == size_ ? frame : frame.scaled(size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    last_reduction_ = std::async(std::launch::async, [sized] { return quantize_frame(sized); }).share();
    last_key_ = frame.cacheKey();
  }
  pending_.push_back(last_reduction_);
  ++frames_in_;
  while (pending_.size() > depth_) encode_oldest();
}

void GifWriter::encode_oldest() {
  const std::shared_future<IndexedFrame> oldest = std::move(pending_.front());
  pending_.pop_front();
  // The reference points into the state that `oldest` keeps alive; get() waits for the worker.
  const IndexedFrame& reduced = oldest.get();
  output_->write(reinterpret_cast<const uint8_t*>(reduced.indices.constData()), reduced.palette,
                 start_centiseconds(frames_out_++));
}

void GifWriter::finish() {
  if (!output_) return;
  while (!pending_.empty()) encode_oldest();
  // The last frame has no successor, so its own display time is passed when closing.
  output_->close(start_centiseconds(frames_out_) - start_centiseconds(frames_out_ - 1));
}

}  // namespace maquetra
