#include "creator_studio/services/gif_writer.h"

#include <cstring>

#include "creator_studio/services/ffmpeg_output.h"
#include "creator_studio/services/video_errors.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
}

namespace maquetra {

namespace {

// One palette per frame, computed from that frame alone (so frames stream through
// without being collected), all 256 entries usable since the frames are opaque.
constexpr char kPaletteGraph[] =
    "split[a][b];"
    "[a]palettegen=max_colors=256:reserve_transparent=0:stats_mode=single[p];"
    "[b][p]paletteuse=new=1:dither=sierra2_4a";

}  // namespace

GifWriter::GifWriter(QString path, int frame_time_ms)
    : path_(std::move(path)), frame_time_ms_(frame_time_ms) {}

GifWriter::~GifWriter() {
  avfilter_graph_free(&graph_);
  av_frame_free(&input_);
  av_frame_free(&filtered_);
}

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

  graph_ = avfilter_graph_alloc();
  input_ = av_frame_alloc();
  filtered_ = av_frame_alloc();
  if (graph_ == nullptr || input_ == nullptr || filtered_ == nullptr) throw std::bad_alloc();
  const QByteArray source_args =
      QStringLiteral("video_size=%1x%2:pix_fmt=%3:time_base=1/100:pixel_aspect=1/1")
          .arg(size.width())
          .arg(size.height())
          .arg(static_cast<int>(AV_PIX_FMT_BGRA))
          .toLatin1();
  int status = avfilter_graph_create_filter(&source_, avfilter_get_by_name("buffer"), "in",
                                            source_args.constData(), nullptr, graph_);
  if (status >= 0) {
    status = avfilter_graph_create_filter(&sink_, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr,
                                          graph_);
  }
  if (status >= 0) {
    const AVPixelFormat formats[] = {AV_PIX_FMT_PAL8, AV_PIX_FMT_NONE};
    status = av_opt_set_int_list(sink_, "pix_fmts", formats, AV_PIX_FMT_NONE, AV_OPT_SEARCH_CHILDREN);
  }
  if (status >= 0) {
    AVFilterInOut* outputs = avfilter_inout_alloc();
    AVFilterInOut* inputs = avfilter_inout_alloc();
    if (outputs == nullptr || inputs == nullptr) {
      avfilter_inout_free(&outputs);
      avfilter_inout_free(&inputs);
      throw std::bad_alloc();
    }
    outputs->name = av_strdup("in");
    outputs->filter_ctx = source_;
    inputs->name = av_strdup("out");
    inputs->filter_ctx = sink_;
    status = avfilter_graph_parse_ptr(graph_, kPaletteGraph, &inputs, &outputs, nullptr);
    avfilter_inout_free(&outputs);
    avfilter_inout_free(&inputs);
  }
  if (status >= 0) status = avfilter_graph_config(graph_, nullptr);
  if (status < 0) {
    throw DependencyMissingError(QStringLiteral("GIF export could not set up FFmpeg's palette filters: %1")
                                     .arg(ffmpeg_error_text(status)));
  }
  input_->format = AV_PIX_FMT_BGRA;
  input_->width = size.width();
  input_->height = size.height();
  if (av_frame_get_buffer(input_, 0) < 0) throw std::bad_alloc();
}

void GifWriter::write_frame(const QImage& frame) {
  if (!output_) open_for(frame.size());
  QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
  if (rgb.size() != size_) rgb = rgb.scaled(size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // The filter graph may still hold the previous frame's buffer.
  if (av_frame_make_writable(input_) < 0) throw std::bad_alloc();
  const size_t row_bytes = static_cast<size_t>(size_.width()) * 4;
  for (int y = 0; y < size_.height(); ++y) {
    std::memcpy(input_->data[0] + static_cast<ptrdiff_t>(y) * input_->linesize[0], rgb.constScanLine(y),
                row_bytes);
  }
  input_->pts = start_centiseconds(frames_in_++);
  const int status = av_buffersrc_add_frame_flags(source_, input_, AV_BUFFERSRC_FLAG_KEEP_REF);
  if (status < 0)
    throw OSError(QStringLiteral("Could not prepare a GIF frame: %1").arg(ffmpeg_error_text(status)));
  encode_filtered_frames();
}

void GifWriter::encode_filtered_frames() {
  while (true) {
    const int status = av_buffersink_get_frame(sink_, filtered_);
    if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) return;
    if (status < 0)
      throw OSError(QStringLiteral("Could not prepare a GIF frame: %1").arg(ffmpeg_error_text(status)));
    filtered_->pts = start_centiseconds(frames_out_++);
    filtered_->pict_type = AV_PICTURE_TYPE_NONE;
    output_->encode(filtered_);
    av_frame_unref(filtered_);
  }
}

void GifWriter::finish() {
  if (!output_) return;
  const int status = av_buffersrc_add_frame_flags(source_, nullptr, 0);
  if (status < 0)
    throw OSError(QStringLiteral("Could not prepare a GIF frame: %1").arg(ffmpeg_error_text(status)));
  encode_filtered_frames();
  // The muxer takes each delay from the next frame's start; the last one is set here.
  output_->set_muxer_option("final_delay",
                            start_centiseconds(frames_out_) - start_centiseconds(frames_out_ - 1));
  output_->close();
}

}  // namespace maquetra
