#pragma once

#include <QImage>
#include <QList>
#include <QRgb>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

// The video codecs and Lanczos resampling, behind an interface: they live in a library of
// their own (ffmpeg/), opened when a command first uses them, because the codecs link about a
// hundred further libraries that every other command would otherwise load at start.
namespace maquetra {

// How MP4 files are encoded: H.264 in yuv420p at a constant rate factor.
struct Mp4WriterSettings {
  QString h264_encoder = QStringLiteral("libx264");
  int crf = 25;
  QString preset = QStringLiteral("veryfast");
  // The macroblock partitions the encoder tries. The intra 4 × 4 and 8 × 8 ones carry the
  // detail of photographs; the inter sub-partitions of the preset (p8x8, b8x8) cost about
  // a tenth of the encoding time of a slideshow and change neither its fidelity nor its
  // size measurably, because a push-in moves every block of a frame alike.
  QString partitions = QStringLiteral("i4x4,i8x8");
};

// The colour planes of one picture, each `width` × `height` samples of 8 or 16 bits, rows
// `stride` bytes apart: green, blue, red and, when `count` is 4, alpha.
struct SamplePlanes {
  int width = 0;
  int height = 0;
  int count = 3;
  bool sixteen_bit = false;
  std::array<uint8_t*, 4> data{};
  std::array<int, 4> stride{};
};

// Lanczos scaling of 8-bit planes from one fixed size to another (its filter tables made once).
class PlaneScaler {
 public:
  virtual ~PlaneScaler() = default;
  virtual void scale(const uint8_t* source, int source_stride, uint8_t* target, int target_stride) const = 0;
};

// An H.264 MP4 file being written, frame by frame, at the size it was opened with.
class Mp4Stream {
 public:
  virtual ~Mp4Stream() = default;
  // Encodes an opaque RGB32 frame, scaled to the stream's size when it has another.
  virtual void write(const QImage& frame) = 0;
  // Drains the encoder and completes the file.
  virtual void close() = 0;
};

// An animated GIF that loops forever, being written frame by frame.
class GifStream {
 public:
  virtual ~GifStream() = default;
  // One frame of palette indices (a byte a pixel, rows without padding), shown from
  // `start_centiseconds` on; colours beyond the palette's length are black.
  virtual void write(const uint8_t* indices, const QList<QRgb>& palette, int64_t start_centiseconds) = 0;
  // Completes the file; the last frame is shown for `last_delay_centiseconds`.
  virtual void close(int64_t last_delay_centiseconds) = 0;
};

class VideoLibrary {
 public:
  virtual ~VideoLibrary() = default;
  // The component missing for writing MP4 files with these settings; empty when none is.
  virtual QString missing_mp4_component(const Mp4WriterSettings& settings) const = 0;
  // Throw DependencyMissingError when the format cannot be written, OSError when the file
  // cannot be.
  virtual std::unique_ptr<Mp4Stream> open_mp4(const QString& path, QSize size, int fps,
                                               const Mp4WriterSettings& settings) const = 0;
  virtual std::unique_ptr<GifStream> open_gif(const QString& path, QSize size) const = 0;
  virtual std::unique_ptr<PlaneScaler> plane_scaler(QSize from, QSize to) const = 0;
  // Resamples every plane of `source` into `target` (same count and depth) with a Lanczos
  // filter on a few threads, making the output rows in bands: `band_done(rows)` follows each
  // band with the rows made so far. Throws ValueError when the sizes cannot be scaled.
  virtual void resample(const SamplePlanes& source, const SamplePlanes& target,
                        const std::function<void(int rows)>& band_done) const = 0;
};

// The name of the entry point the library exports, a `const void* ()` returning its VideoLibrary.
inline constexpr const char* VIDEO_LIBRARY_ENTRY = "maquetra_video_library";
// The file the library is built as (next to the other libraries of an installation).
inline constexpr const char* VIDEO_LIBRARY_FILE = "libmaquetra_video.so";

// The library, opened on the first call. Throws DependencyMissingError, naming the file and
// the reason, when it cannot be opened.
const VideoLibrary& video_library();
// Why the library cannot be opened; empty when it can (it is opened to find out).
QString video_library_failure();

}  // namespace maquetra
