#include "creator_studio/services/gif_writer.h"

#include <QThread>
#include <algorithm>
#include <cstring>

#include "creator_studio/services/ffmpeg_output.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

namespace maquetra {

GifWriter::GifWriter(QString path, int frame_time_ms)
    : path_(std::move(path)),
      frame_time_ms_(frame_time_ms),
      depth_(static_cast<size_t>(std::clamp(QThread::idealThreadCount(), 2, 8))) {}

GifWriter::~GifWriter() { av_frame_free(&indexed_); }

int64_t GifWriter::start_centiseconds(int64_t index) const { return (index * frame_time_ms_ + 5) / 10; }

void GifWriter::open_for(QSize size) {
  size_ = size;
  output_ = std::make_unique<EncodedVideoOutput>(path_, "gif", "gif");
  AVCodecContext* codec = output_->codec();
  codec->width = size.width();
  codec->height = size.height();
  codec->time_base = AVRational{1, 100};
  codec->pix_fmt = AV_PIX_FMT_PAL8;
  // No "offsetting" or "transdiff": every frame is stored whole.
  output_->open({{"gifflags", "0"}}, {{"loop", "0"}});
  indexed_ = av_frame_alloc();
  if (indexed_ == nullptr) throw std::bad_alloc();
  indexed_->format = AV_PIX_FMT_PAL8;
  indexed_->width = size.width();
  indexed_->height = size.height();
  if (av_frame_get_buffer(indexed_, 0) < 0) throw std::bad_alloc();
}

void GifWriter::write_frame(const QImage& frame) {
  if (!output_) open_for(frame.size());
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
  const IndexedFrame& reduced = oldest.get();
  // The encoder may still hold the previous frame's buffer.
  if (av_frame_make_writable(indexed_) < 0) throw std::bad_alloc();
  for (int y = 0; y < size_.height(); ++y) {
    std::memcpy(indexed_->data[0] + static_cast<ptrdiff_t>(y) * indexed_->linesize[0],
                reduced.indices.constData() + static_cast<ptrdiff_t>(y) * size_.width(),
                size_t(size_.width()));
  }
  auto* palette = reinterpret_cast<uint32_t*>(indexed_->data[1]);
  for (int i = 0; i < 256; ++i) palette[i] = i < reduced.palette.size() ? reduced.palette[i] : 0xff000000u;
  indexed_->pts = start_centiseconds(frames_out_++);
  output_->encode(indexed_);
}

void GifWriter::finish() {
  if (!output_) return;
  while (!pending_.empty()) encode_oldest();
  // The muxer takes each delay from the next frame's start; the last one is set here.
  output_->set_muxer_option("final_delay",
                            start_centiseconds(frames_out_) - start_centiseconds(frames_out_ - 1));
  output_->close();
}

}  // namespace maquetra
