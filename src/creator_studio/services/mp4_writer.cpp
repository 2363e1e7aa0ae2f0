#include "creator_studio/services/mp4_writer.h"

#include "creator_studio/services/ffmpeg_output.h"
#include "creator_studio/services/video_errors.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace maquetra {

namespace {

constexpr int kScaleFlags = SWS_LANCZOS | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP;

}  // namespace

int round_up_to_even(int side) { return (side + 1) / 2 * 2; }

Mp4WriterStatus probe_mp4_writer(const Mp4WriterSettings& settings) {
  if (avcodec_find_encoder_by_name(settings.h264_encoder.toUtf8().constData()) == nullptr) {
    return {false, settings.h264_encoder};
  }
  if (av_guess_format("mp4", nullptr, nullptr) == nullptr) return {false, QStringLiteral("FFmpeg MP4 muxer")};
  return {true, QString()};
}

QString missing_mp4_writer_message(const QString& feature, const QString& component) {
  return QStringLiteral(
             "%1 needs the video writer component %2, which the installed FFmpeg libraries do not "
             "provide. Install FFmpeg's libraries with H.264 (libx264) support, for example with "
             "\"sudo apt-get install libavcodec-extra\" on Debian or Ubuntu, and start "
             "Maquetra again.")
      .arg(feature, component);
}

Mp4Writer::Mp4Writer(QString path, int fps, Mp4WriterSettings settings)
    : path_(std::move(path)), fps_(fps), settings_(std::move(settings)) {
  const Mp4WriterStatus status = probe_mp4_writer(settings_);
  if (!status.available) {
    throw DependencyMissingError(
        missing_mp4_writer_message(QStringLiteral("MP4 export"), status.missing_component));
  }
}

Mp4Writer::~Mp4Writer() {
  sws_freeContext(to_yuv_);
  av_frame_free(&yuv_);
}

void Mp4Writer::open_for(QSize size) {
  output_ = std::make_unique<EncodedVideoOutput>(path_, "mp4", settings_.h264_encoder.toUtf8().constData());
  AVCodecContext* codec = output_->codec();
  codec->width = round_up_to_even(size.width());
  codec->height = round_up_to_even(size.height());
  codec->time_base = AVRational{1, fps_};
  codec->framerate = AVRational{fps_, 1};
  codec->pix_fmt = AV_PIX_FMT_YUV420P;
  codec->color_range = AVCOL_RANGE_MPEG;
  codec->colorspace = AVCOL_SPC_BT709;
  codec->color_primaries = AVCOL_PRI_BT709;
  codec->color_trc = AVCOL_TRC_BT709;
  output_->open({{"crf", std::to_string(settings_.crf)},
                 {"preset", settings_.preset.toStdString()},
                 {"partitions", settings_.partitions.toStdString()}},
                {{"movflags", "+faststart"}});

  yuv_ = av_frame_alloc();
  if (yuv_ == nullptr) throw std::bad_alloc();
  yuv_->format = codec->pix_fmt;
  yuv_->width = codec->width;
  yuv_->height = codec->height;
  if (av_frame_get_buffer(yuv_, 0) < 0) throw std::bad_alloc();
}

void Mp4Writer::write_frame(const QImage& frame) {
  const QImage rgb =
      frame.format() == QImage::Format_RGB32 ? frame : frame.convertToFormat(QImage::Format_RGB32);
  if (!output_) open_for(rgb.size());
  to_yuv_ = sws_getCachedContext(to_yuv_, rgb.width(), rgb.height(), AV_PIX_FMT_BGRA, yuv_->width,
                                 yuv_->height, AV_PIX_FMT_YUV420P, kScaleFlags, nullptr, nullptr, nullptr);
  if (to_yuv_ == nullptr) throw OSError(QStringLiteral("Could not convert a frame for %1").arg(path_));
  // RGB in full range, BT.709 limited-range YUV out, matching the stream's colour tags.
  const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
  sws_setColorspaceDetails(to_yuv_, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
  if (av_frame_make_writable(yuv_) < 0) throw std::bad_alloc();
  const uint8_t* source[] = {rgb.constBits()};
  const int source_stride[] = {static_cast<int>(rgb.bytesPerLine())};
  sws_scale(to_yuv_, source, source_stride, 0, rgb.height(), yuv_->data, yuv_->linesize);
  yuv_->pts = next_pts_++;
  output_->encode(yuv_);
}

void Mp4Writer::finish() {
  if (output_) output_->close();
}

}  // namespace maquetra
