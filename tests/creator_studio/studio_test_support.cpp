/*
 * Turns a media file back into frames and stream facts that tests can check, and makes one-colour
 * pictures to use as input. decode_video runs the demux and decode loop over the best video stream
 * and hands each decoded frame to to_rgb. The picture and its time are appended together, so equal
 * indexes in frames and start_times_ms belong to the same frame. centre_mean then reduces a
 * picture to one average colour.
 */
#include "studio_test_support.h"

#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace maquetra::test {

namespace {

QImage to_rgb(const AVFrame* frame) {
  // Format_RGB32 lies in little-endian memory as blue, green, red, filler, which is the byte order
  // of AV_PIX_FMT_BGRA, so swscale can write straight into the image.
  QImage image(frame->width, frame->height, QImage::Format_RGB32);
  SwsContext* sws =
      sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), frame->width,
                     frame->height, AV_PIX_FMT_BGRA, SWS_POINT | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
  // Without this, swscale would convert with its default BT.601 matrix and saturated colours would
  // shift. The source range follows the frame, the output is full range, and 1 << 16 is 1.0 in
  // fixed point for contrast and saturation.
  if (frame->colorspace == AVCOL_SPC_BT709) {
    const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
    sws_setColorspaceDetails(sws, bt709, frame->color_range == AVCOL_RANGE_JPEG, bt709, 1, 0, 1 << 16,
                             1 << 16);
  }
  uint8_t* planes[] = {image.bits()};
  const int strides[] = {static_cast<int>(image.bytesPerLine())};
  sws_scale(sws, frame->data, frame->linesize, 0, frame->height, planes, strides);
  sws_freeContext(sws);
  // GIF frames arrive as BGRA with real alpha: the frames under test are opaque.
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) row[x] |= 0xff000000u;
  }
  return image;
}

}  // namespace

DecodedVideo decode_video(const QString& path) {
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, path.toUtf8().constData(), nullptr, nullptr) < 0) {
    throw std::runtime_error("cannot open " + path.toStdString());
  }
  avformat_find_stream_info(format, nullptr);
  const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (index < 0) throw std::runtime_error("no video stream");
  AVStream* stream = format->streams[index];
  const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
  AVCodecContext* context = avcodec_alloc_context3(codec);
  avcodec_parameters_to_context(context, stream->codecpar);
  avcodec_open2(context, codec, nullptr);

  DecodedVideo video;
  video.codec = QString::fromLatin1(avcodec_get_name(stream->codecpar->codec_id));
  const char* pixel_format = av_get_pix_fmt_name(static_cast<AVPixelFormat>(stream->codecpar->format));
  video.pixel_format = pixel_format ? QString::fromLatin1(pixel_format) : QString();
  video.width = stream->codecpar->width;
  video.height = stream->codecpar->height;
  video.frame_rate = av_q2d(stream->r_frame_rate);

  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  // One packet may yield no frame or several, so this loops until the decoder has nothing ready.
  auto drain = [&] {
    while (avcodec_receive_frame(context, frame) == 0) {
      // Converts from stream units to milliseconds: timestamp 512 at a time base of 1/12800 gives
      // 40.
      video.start_times_ms.append(
          av_rescale_q(frame->best_effort_timestamp, stream->time_base, AVRational{1, 1000}));
      video.frames.append(to_rgb(frame));
      av_frame_unref(frame);
    }
  };
  while (av_read_frame(format, packet) >= 0) {
    if (packet->stream_index == index) {
      avcodec_send_packet(context, packet);
      drain();
    }
    av_packet_unref(packet);
  }
  // A null packet switches the decoder to flushing. Frames it held back for reordering come out in
  // the second drain and would otherwise be lost.
  avcodec_send_packet(context, nullptr);
  drain();
  av_frame_free(&frame);
  av_packet_free(&packet);
  avcodec_free_context(&context);
  avformat_close_input(&format);
  return video;
}

MeanColor centre_mean(const QImage& frame) {
  // A 100x80 frame gives a 50x40 area starting at (25, 20). QRect's bottom() and right() are the
  // last row and column inside it, hence the <= in the loops.
  const QRect area(frame.width() / 4, frame.height() / 4, frame.width() / 2, frame.height() / 2);
  MeanColor mean;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb pixel = frame.pixel(x, y);
      mean.red += qRed(pixel);
      mean.green += qGreen(pixel);
      mean.blue += qBlue(pixel);
    }
  }
  const double count = static_cast<double>(area.width()) * area.height();
  return {mean.red / count, mean.green / count, mean.blue / count};
}

QImage solid_picture(QSize size, QColor color) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

QString save_solid_picture(const QString& path, QSize size, QColor color) {
  // No format is passed, so QImage picks it from the suffix of the path.
  if (!solid_picture(size, color).save(path)) throw std::runtime_error("cannot write " + path.toStdString());
  return path;
}

}  // namespace maquetra::test
