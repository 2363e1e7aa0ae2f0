#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

extern "C" {
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
}

namespace maquetra {

using FfmpegOptions = std::map<std::string, std::string>;

// Silences FFmpeg's own console output: this program prints nothing, it reports
// failures through its errors.
void silence_ffmpeg_log();
// FFmpeg's text for an error code ("No space left on device").
QString ffmpeg_error_text(int code);

// One video file with a single stream fed by a single encoder through libavformat.
// Configure `codec()` (size, time base, pixel format), then `open`, `encode` each frame
// and `close`. Destroying it without `close` leaves the file as far as it was written.
class EncodedVideoOutput {
 public:
  // Throws DependencyMissingError when the muxer or the encoder is not available.
  EncodedVideoOutput(QString path, const char* muxer, const char* encoder);
  ~EncodedVideoOutput();
  EncodedVideoOutput(const EncodedVideoOutput&) = delete;
  EncodedVideoOutput& operator=(const EncodedVideoOutput&) = delete;

  AVCodecContext* codec() const { return codec_; }
  // Opens the encoder with its private options, then the file, and writes the header.
  void open(const FfmpegOptions& encoder_options, const FfmpegOptions& muxer_options);
  // Encodes one frame (its pts in the codec's time base) and writes what comes out.
  void encode(AVFrame* frame);
  // Sets an option of the muxer after `open` (options read when the file is finished).
  void set_muxer_option(const char* name, int64_t value);
  // Drains the encoder, writes the trailer and closes the file.
  void close();

 private:
  void write_pending_packets();
  void release();
  [[noreturn]] void fail(const char* what, int code) const;

  QString path_;
  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVPacket* packet_ = nullptr;
  int stream_index_ = 0;
  bool header_written_ = false;
};

}  // namespace maquetra
