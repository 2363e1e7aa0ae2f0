// The video library's implementation on FFmpeg: H.264 MP4 and GIF files through
// EncodedVideoOutput, Lanczos scaling through swscale. Built as a module of its own and
// opened by video_library() on first use.
#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <cstring>
#include <new>

#include "document/errors.h"
#include "video/ffmpeg/ffmpeg_output.h"
#include "video/video_library.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace maquetra {

namespace {

// Full horizontal chroma input makes swscale read the colour of every source pixel instead of
// every second one before it halves the chroma.
constexpr int kRgbToYuvFlags = SWS_LANCZOS | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP;

struct FrameFree {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using OwnedFrame = std::unique_ptr<AVFrame, FrameFree>;

struct SwsContextFree {
  void operator()(SwsContext* context) const { sws_freeContext(context); }
};
using OwnedSwsContext = std::unique_ptr<SwsContext, SwsContextFree>;

// Format and size must be set before the buffer is requested, since they determine its planes.
// Alignment 0 lets FFmpeg choose, so a row's linesize may be larger than its width.
OwnedFrame new_frame(AVPixelFormat format, QSize size) {
  OwnedFrame frame(av_frame_alloc());
  if (!frame) throw std::bad_alloc();
  frame->format = format;
  frame->width = size.width();
  frame->height = size.height();
  if (av_frame_get_buffer(frame.get(), 0) < 0) throw std::bad_alloc();
  return frame;
}

// Converts each picture to YUV 4:2:0 in one reused frame and feeds it to the encoder. Frames are
// numbered from 0 at a constant rate, so callers supply no times.
class FfmpegMp4Stream final : public Mp4Stream {
 public:
  FfmpegMp4Stream(const QString& path, QSize size, int fps, const Mp4WriterSettings& settings)
      : path_(path), output_(path, "mp4", settings.h264_encoder.toUtf8().constData()) {
    AVCodecContext* codec = output_.codec();
    codec->width = size.width();
    codec->height = size.height();
    // One tick is one frame, so a pts is simply the frame's index: at 25 fps, frame 50 is shown at
    // 2 s.
    codec->time_base = AVRational{1, fps};
    codec->framerate = AVRational{fps, 1};
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->color_range = AVCOL_RANGE_MPEG;
    codec->colorspace = AVCOL_SPC_BT709;
    codec->color_primaries = AVCOL_PRI_BT709;
    codec->color_trc = AVCOL_TRC_BT709;
    // The codec fields above must be set by now, as the encoder reads them when it opens. With
    // faststart the muxer moves the index to the front once the file is finished, so playback can
    // begin before the whole file has been read.
    output_.open({{"crf", std::to_string(settings.crf)},
                  {"preset", settings.preset.toStdString()},
                  {"partitions", settings.partitions.toStdString()}},
                 {{"movflags", "+faststart"}});
    yuv_ = new_frame(codec->pix_fmt, size);
  }
  ~FfmpegMp4Stream() override { sws_freeContext(to_yuv_); }

  void write(const QImage& rgb) override {
    // Returns the same context while the picture size stays the same; otherwise it frees the old
    // one and makes another, hence the raw pointer. BGRA is the byte order of a QImage RGB32 pixel
    // on a little-endian machine.
    to_yuv_ = sws_getCachedContext(to_yuv_, rgb.width(), rgb.height(), AV_PIX_FMT_BGRA, yuv_->width,
                                   yuv_->height, AV_PIX_FMT_YUV420P, kRgbToYuvFlags, nullptr, nullptr, nullptr);
    if (to_yuv_ == nullptr)
      throw OSError(
          QCoreApplication::translate("CreatorStudio", "Could not convert a frame for %1").arg(path_));
    // RGB in full range, BT.709 limited-range YUV out, matching the stream's colour tags.
    const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
    // Repeated for each frame because the context may be new. The 1 marks a full-range source and
    // the later 0 a limited-range target, so white 255 becomes luma 235. Brightness is unchanged
    // at 0, and 1 << 16 is 1.0 in fixed point for contrast and saturation.
    sws_setColorspaceDetails(to_yuv_, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
    // The encoder may still refer to the previous frame's buffer; this gives the frame a buffer of
    // its own in that case, so the conversion does not overwrite a picture waiting to be encoded.
    if (av_frame_make_writable(yuv_.get()) < 0) throw std::bad_alloc();
    const uint8_t* source[] = {rgb.constBits()};
    const int source_stride[] = {static_cast<int>(rgb.bytesPerLine())};
    sws_scale(to_yuv_, source, source_stride, 0, rgb.height(), yuv_->data, yuv_->linesize);
    yuv_->pts = next_pts_++;
    output_.encode(yuv_.get());
  }

  void close() override { output_.close(); }

 private:
  QString path_;
  EncodedVideoOutput output_;
  OwnedFrame yuv_;
  SwsContext* to_yuv_ = nullptr;
  int64_t next_pts_ = 0;
};

// Writes frames that are already reduced to a palette: plane 0 of the frame holds the indices,
// plane 1 the 256 colours. Each write replaces both.
class FfmpegGifStream final : public GifStream {
 public:
  FfmpegGifStream(const QString& path, QSize size) : output_(path, "gif", "gif") {
    AVCodecContext* codec = output_.codec();
    codec->width = size.width();
    codec->height = size.height();
    // GIF counts delays in hundredths of a second, so a start time serves as pts unchanged: 150 is
    // 1.5 s.
    codec->time_base = AVRational{1, 100};
    codec->pix_fmt = AV_PIX_FMT_PAL8;
    // No "offsetting" or "transdiff": every frame is stored whole.
    output_.open({{"gifflags", "0"}}, {{"loop", "0"}});
    indexed_ = new_frame(AV_PIX_FMT_PAL8, size);
  }

  void write(const uint8_t* indices, const QList<QRgb>& palette, int64_t start_centiseconds) override {
    // The encoder may still hold the previous frame's buffer.
    if (av_frame_make_writable(indexed_.get()) < 0) throw std::bad_alloc();
    const int width = indexed_->width;
    for (int y = 0; y < indexed_->height; ++y) {
      // Copied row by row because the source rows are packed while the frame's may be padded: with
      // a width of 500 and a linesize of 512, row 2 is read from byte 1000 and written at byte
      // 1024.
      std::memcpy(indexed_->data[0] + static_cast<ptrdiff_t>(y) * indexed_->linesize[0],
                  indices + static_cast<ptrdiff_t>(y) * width, size_t(width));
    }
    auto* colours = reinterpret_cast<uint32_t*>(indexed_->data[1]);
    // QRgb and PAL8 entries are both 32-bit ARGB values, so they copy directly. All 256 entries
    // are written, otherwise a shorter palette would leave the previous frame's colours behind it.
    for (int i = 0; i < 256; ++i) colours[i] = i < palette.size() ? palette[i] : 0xff000000u;
    indexed_->pts = start_centiseconds;
    output_.encode(indexed_.get());
  }

  // For frames starting at 0, 150 and 400 the first two delays are 150 and 250; the third has no
  // successor and needs this value. It must be set before the output is closed, as the muxer uses
  // it when finishing the file.
  void close(int64_t last_delay_centiseconds) override {
    // The muxer takes each delay from the next frame's start; the last one is set here.
    output_.set_muxer_option("final_delay", last_delay_centiseconds);
    output_.close();
  }

 private:
  EncodedVideoOutput output_;
  OwnedFrame indexed_;
};

// Treats a plane as a grey picture, so one context serves any 8-bit channel. Although scale() is
// const, swscale works in buffers inside the context, so one scaler must not be used by two
// threads at once.
class SwsPlaneScaler final : public PlaneScaler {
 public:
  SwsPlaneScaler(QSize from, QSize to)
      : height_(from.height()),
        // swscale takes every size from 1 x 1 up.
        context_(sws_getContext(from.width(), from.height(), AV_PIX_FMT_GRAY8, to.width(), to.height(),
                                AV_PIX_FMT_GRAY8, SWS_LANCZOS | SWS_ACCURATE_RND, nullptr, nullptr, nullptr)) {
    if (!context_) throw std::bad_alloc();
  }

  void scale(const uint8_t* source, int source_stride, uint8_t* target, int target_stride) const override {
    const uint8_t* const in[] = {source};
    uint8_t* const out[] = {target};
    sws_scale(context_.get(), in, &source_stride, 0, height_, out, &target_stride);
  }

 private:
  int height_;
  OwnedSwsContext context_;
};

// A count other than 4 is taken as three planes without alpha. The 16-bit formats use the
// machine's own byte order.
AVPixelFormat planar_format(const SamplePlanes& planes) {
  if (planes.sixteen_bit) return planes.count == 4 ? AV_PIX_FMT_GBRAP16 : AV_PIX_FMT_GBRP16;
  return planes.count == 4 ? AV_PIX_FMT_GBRAP : AV_PIX_FMT_GBRP;
}

// Passed as the buffer's free callback. A null callback would make FFmpeg release the memory
// itself, although it belongs to the caller.
void keep_memory(void*, uint8_t*) {}

// A frame that borrows the planes' memory (swscale's planar formats: green, blue, red, alpha).
// It holds a buffer reference that frees nothing, since swscale writes into a frame only
// when it has one (it allocates its own otherwise).
OwnedFrame borrowed_frame(const SamplePlanes& planes) {
  OwnedFrame frame(av_frame_alloc());
  if (!frame) throw std::bad_alloc();
  frame->format = planar_format(planes);
  frame->width = planes.width;
  frame->height = planes.height;
  // Only pointers are stored, so the planes must outlive the frame.
  for (int i = 0; i < planes.count; ++i) {
    frame->data[i] = planes.data[i];
    frame->linesize[i] = planes.stride[i];
  }
  frame->buf[0] = av_buffer_create(planes.data[0], static_cast<size_t>(planes.stride[0]) * planes.height,
                                   keep_memory, nullptr, 0);
  if (frame->buf[0] == nullptr) throw std::bad_alloc();
  return frame;
}

// Output rows resampled between two reports.
constexpr int kRowsPerBand = 256;

class FfmpegVideoLibrary final : public VideoLibrary {
 public:
  FfmpegVideoLibrary() { silence_ffmpeg_log(); }

  QString missing_mp4_component(const Mp4WriterSettings& settings) const override {
    // The encoder is checked before the muxer, so when both are missing the encoder is the one
    // named.
    if (avcodec_find_encoder_by_name(settings.h264_encoder.toUtf8().constData()) == nullptr) {
      return settings.h264_encoder;
    }
    if (av_guess_format("mp4", nullptr, nullptr) == nullptr) return QStringLiteral("FFmpeg MP4 muxer");
    return {};
  }

  std::unique_ptr<Mp4Stream> open_mp4(const QString& path, QSize size, int fps,
                                      const Mp4WriterSettings& settings) const override {
    return std::make_unique<FfmpegMp4Stream>(path, size, fps, settings);
  }

  std::unique_ptr<GifStream> open_gif(const QString& path, QSize size) const override {
    return std::make_unique<FfmpegGifStream>(path, size);
  }

  std::unique_ptr<PlaneScaler> plane_scaler(QSize from, QSize to) const override {
    return std::make_unique<SwsPlaneScaler>(from, to);
  }

  // On a few slice threads (large pictures are worth it; more threads gain little). The
  // result is the same as in one pass, since the whole source is available to every band.
  void resample(const SamplePlanes& source, const SamplePlanes& target,
                const std::function<void(int rows)>& band_done) const override {
    const OwnedFrame in = borrowed_frame(source);
    const OwnedFrame out = borrowed_frame(target);
    // Allocated empty and set up through options, because the thread count has to be known before
    // the context is initialised.
    const OwnedSwsContext owned(sws_alloc_context());
    SwsContext* context = owned.get();
    // The chain stops at the first step that fails, and the order matters: options,
    // initialisation, attaching the frames, then handing over the whole source. The thread count
    // is held between 1 and 4, so a 16-core machine uses 4.
    bool scaled =
        context != nullptr && av_opt_set_int(context, "srcw", in->width, 0) >= 0 &&
        av_opt_set_int(context, "srch", in->height, 0) >= 0 &&
        av_opt_set_int(context, "dstw", out->width, 0) >= 0 &&
        av_opt_set_int(context, "dsth", out->height, 0) >= 0 &&
        av_opt_set_int(context, "src_format", in->format, 0) >= 0 &&
        av_opt_set_int(context, "dst_format", out->format, 0) >= 0 &&
        av_opt_set_int(context, "sws_flags",
                       SWS_LANCZOS | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT | SWS_FULL_CHR_H_INP, 0) >= 0 &&
        av_opt_set_int(context, "threads", std::clamp(QThread::idealThreadCount(), 1, 4), 0) >= 0 &&
        sws_init_context(context, nullptr, nullptr) >= 0 && sws_frame_start(context, out.get(), in.get()) >= 0 &&
        sws_send_slice(context, 0, in->height) >= 0;
    if (scaled) {
      const int alignment = std::max(1, static_cast<int>(sws_receive_slice_alignment(context)));
      // Rounds the band up to a multiple of the alignment swscale asks for: 256 stays 256 for an
      // alignment of 2 and becomes 288 for one of 48.
      const int band = (kRowsPerBand + alignment - 1) / alignment * alignment;
      for (int y = 0; scaled && y < out->height; y += band) {
        // The last band may be shorter: 600 rows in bands of 256 are made as 256, 256 and 88, and
        // the totals reported are 256, 512 and 600.
        const int rows = std::min(band, out->height - y);
        scaled = sws_receive_slice(context, y, rows) >= 0;
        if (band_done) band_done(y + rows);
      }
      // Makes the context drop its references to both frames.
      sws_frame_end(context);
    }
    if (!scaled) {
      throw ValueError(
          QCoreApplication::translate("CreatorStudio", "Cannot resize a %1 x %2 picture to %3 x %4.")
              .arg(in->width)
              .arg(in->height)
              .arg(out->width)
              .arg(out->height));
    }
  }
};

}  // namespace

}  // namespace maquetra

// C linkage keeps the name unmangled so that it can be looked up as VIDEO_LIBRARY_ENTRY, and
// default visibility exports it even when the module is built with hidden symbols.
extern "C" __attribute__((visibility("default"))) const void* maquetra_video_library() {
  static const maquetra::FfmpegVideoLibrary library;
  // Cast to the interface first: the receiver turns the void pointer back into a VideoLibrary
  // pointer, which is valid only if it was made from one.
  return static_cast<const maquetra::VideoLibrary*>(&library);
}
