/*
 * Drives an FFmpeg encoder and libavformat to write one video stream into one file. The
 * constructor finds both by name and allocates their contexts; the caller configures the codec
 * before open() starts the encoder, creates the file and writes the header. Each frame then goes
 * through encode(), which hands the packets that are ready to the muxer, and close() drains the
 * rest and writes the trailer. Failures detected in these later steps become an OSError through
 * fail().
 */
#include "video/ffmpeg/ffmpeg_output.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <mutex>

#include "document/errors.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

namespace maquetra {

namespace {

// Builds an FFmpeg dictionary that frees itself.
class Dictionary {
 public:
  explicit Dictionary(const FfmpegOptions& options) {
    for (const auto& [key, value] : options) av_dict_set(&dict_, key.c_str(), value.c_str(), 0);
  }
  ~Dictionary() { av_dict_free(&dict_); }
  Dictionary(const Dictionary&) = delete;
  Dictionary& operator=(const Dictionary&) = delete;
  // FFmpeg takes a pointer to the pointer because it replaces the dictionary with one of the
  // options it did not use; the destructor frees whichever is there.
  AVDictionary** get() { return &dict_; }

 private:
  AVDictionary* dict_ = nullptr;
};

}  // namespace

void silence_ffmpeg_log() {
  static std::once_flag once;
  std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

QString ffmpeg_error_text(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return QString::fromUtf8(text);
}

EncodedVideoOutput::EncodedVideoOutput(QString path, const char* muxer, const char* encoder)
    : path_(std::move(path)) {
  silence_ffmpeg_log();
  const AVCodec* codec = avcodec_find_encoder_by_name(encoder);
  if (codec == nullptr)
    throw DependencyMissingError(
        QCoreApplication::translate("CreatorStudio", "The %1 encoder is not available.").arg(encoder));
  const QByteArray file = path_.toUtf8();
  const int status = avformat_alloc_output_context2(&format_, nullptr, muxer, file.constData());
  if (status < 0 || format_ == nullptr) {
    throw DependencyMissingError(
        QCoreApplication::translate("CreatorStudio", "The %1 file writer is not available.").arg(muxer));
  }
  codec_ = avcodec_alloc_context3(codec);
  packet_ = av_packet_alloc();
  if (codec_ == nullptr || packet_ == nullptr || avformat_new_stream(format_, nullptr) == nullptr) {
    // The destructor does not run when the constructor throws, so what was allocated so far is
    // freed here.
    release();
    throw std::bad_alloc();
  }
  // Must be set before the encoder opens: formats such as MP4 keep the codec headers once in the
  // file header.
  if (format_->oformat->flags & AVFMT_GLOBALHEADER) codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
}

EncodedVideoOutput::~EncodedVideoOutput() { release(); }

void EncodedVideoOutput::release() {
  // Freeing the format context does not close the file, so this comes first; after a completed
  // close() `pb` is already null.
  if (format_ != nullptr && format_->pb != nullptr) avio_closep(&format_->pb);
  avformat_free_context(format_);
  format_ = nullptr;
  avcodec_free_context(&codec_);
  av_packet_free(&packet_);
}

void EncodedVideoOutput::fail(const char* what, int code) const {
  throw OSError(QCoreApplication::translate("CreatorStudio", "Could not write the video file %1 (%2): %3")
                    .arg(path_, QString::fromLatin1(what), ffmpeg_error_text(code)));
}

void EncodedVideoOutput::open(const FfmpegOptions& encoder_options, const FfmpegOptions& muxer_options) {
  Dictionary encoder_dict(encoder_options);
  int status = avcodec_open2(codec_, codec_->codec, encoder_dict.get());
  if (status < 0) fail("opening the encoder", status);
  AVStream* stream = format_->streams[stream_index_];
  // Copied only after the encoder is open, because opening it fills in the codec headers.
  status = avcodec_parameters_from_context(stream->codecpar, codec_);
  if (status < 0) fail("setting up the stream", status);
  // Only a request: writing the header may change it, which is why packets are rescaled later.
  stream->time_base = codec_->time_base;
  stream->avg_frame_rate = codec_->framerate;
  // Always the local file of that name: a path such as "http://host/x" or "pipe:1"
  // must not reach another of FFmpeg's protocols.
  const QByteArray url = "file:" + QFile::encodeName(QFileInfo(path_).absoluteFilePath());
  status = avio_open(&format_->pb, url.constData(), AVIO_FLAG_WRITE);
  if (status < 0) fail("opening the file", status);
  Dictionary muxer_dict(muxer_options);
  status = avformat_write_header(format_, muxer_dict.get());
  if (status < 0) fail("writing the header", status);
  header_written_ = true;
}

void EncodedVideoOutput::encode(AVFrame* frame) {
  const int status = avcodec_send_frame(codec_, frame);
  if (status < 0) fail("encoding a frame", status);
  write_pending_packets();
}

void EncodedVideoOutput::write_pending_packets() {
  AVStream* stream = format_->streams[stream_index_];
  while (true) {
    int status = avcodec_receive_packet(codec_, packet_);
    // EAGAIN means the encoder wants another frame first, EOF that it is fully drained. One frame
    // may yield no packet or several.
    if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) return;
    if (status < 0) fail("encoding a frame", status);
    // With a codec time base of 1/25 and a stream time base of 1/12800, pts 5 becomes 2560; both
    // are 0.2 s.
    av_packet_rescale_ts(packet_, codec_->time_base, stream->time_base);
    packet_->stream_index = stream_index_;
    status = av_interleaved_write_frame(format_, packet_);
    av_packet_unref(packet_);
    if (status < 0) fail("writing a frame", status);
  }
}

void EncodedVideoOutput::set_muxer_option(const char* name, int64_t value) {
  const int status = av_opt_set_int(format_->priv_data, name, value, 0);
  if (status < 0) fail("setting up the file", status);
}

void EncodedVideoOutput::close() {
  // A trailer is valid only after a header, so closing an unopened or already closed output does
  // nothing.
  if (!header_written_) return;
  // A null frame puts the encoder in draining mode, which releases the packets it still holds
  // back.
  encode(nullptr);
  const int status = av_write_trailer(format_);
  if (status < 0) fail("finishing the file", status);
  avio_closep(&format_->pb);
  header_written_ = false;
}

}  // namespace maquetra
