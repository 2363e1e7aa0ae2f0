#include "ai/image_ops.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "document/errors.h"
#include "document/file_io.h"
#include "document/font_library.h"
#include "document/job_control.h"
#include "document/picture_reading.h"
#include "video/video_library.h"

namespace maquetra {

namespace {

// How a picture is laid out for resampling: the working QImage format, how many channels
// are resampled and where each sits inside a pixel (in samples, in swscale's planar order
// green, blue, red, alpha; grey uses the first only), whether the planes hold 16-bit
// samples, and where an opaque format keeps its always-full alpha byte (-1: none).
// Pictures with alpha are resampled premultiplied, in 16 bits: 8-bit premultiplication
// would lose colour precision wherever alpha is low.
struct PlanarLayout {
  QImage::Format work_format;
  int channels;
  int samples_per_pixel;
  std::array<int, 4> offsets;
  bool sixteen_bit_planes;
  int opaque_offset;
  // 8-bit straight alpha in the picture, premultiplied 16-bit samples in the planes.
  bool premultiplies;
};

// (A)RGB32 pixels are 32-bit words, so their byte order follows the machine's; RGBA64 keeps
// its 16-bit channels in memory order on every machine.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr std::array<int, 4> kArgb32Offsets{1, 0, 2, 3};
constexpr int kArgb32AlphaByte = 3;
#else
constexpr std::array<int, 4> kArgb32Offsets{2, 3, 1, 0};
constexpr int kArgb32AlphaByte = 0;
#endif

constexpr PlanarLayout kGrey8{QImage::Format_Grayscale8, 1, 1, {0, 0, 0, 0}, false, -1, false};
constexpr PlanarLayout kGrey16{QImage::Format_Grayscale16, 1, 1, {0, 0, 0, 0}, true, -1, false};
constexpr PlanarLayout kRgb32{QImage::Format_RGB32, 3, 4, kArgb32Offsets, false, kArgb32AlphaByte, false};
constexpr PlanarLayout kArgb32{QImage::Format_ARGB32, 4, 4, kArgb32Offsets, true, -1, true};
constexpr PlanarLayout kRgba64{QImage::Format_RGBA64_Premultiplied, 4, 4, {1, 2, 0, 3}, true, -1, false};

bool is_palette_or_bitmap(QImage::Format format) {
  return format == QImage::Format_Indexed8 || format == QImage::Format_Mono ||
         format == QImage::Format_MonoLSB;
}

bool is_deep_colour(QImage::Format format) {
  switch (format) {
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
    case QImage::Format_RGBX16FPx4:
    case QImage::Format_RGBA16FPx4:
    case QImage::Format_RGBA16FPx4_Premultiplied:
    case QImage::Format_RGBX32FPx4:
    case QImage::Format_RGBA32FPx4:
    case QImage::Format_RGBA32FPx4_Premultiplied:
      return true;
    default:
      return false;
  }
}

const PlanarLayout& layout_for(const QImage& image) {
  const QImage::Format format = image.format();
  if (format == QImage::Format_Grayscale8) return kGrey8;
  if (format == QImage::Format_Grayscale16) return kGrey16;
  if (is_deep_colour(format)) return kRgba64;
  return image.hasAlphaChannel() ? kArgb32 : kRgb32;
}

// The format handed back: the source's own when it is one of the common ones, so that
// the mode survives, else the straight-alpha form of the working format.
QImage::Format result_format(QImage::Format source, const PlanarLayout& layout) {
  switch (source) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGB888:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
    case QImage::Format_Grayscale8:
    case QImage::Format_Grayscale16:
      return source;
    default:
      return layout.work_format == QImage::Format_RGBA64_Premultiplied ? QImage::Format_RGBA64
                                                                       : layout.work_format;
  }
}

QImage new_image(int width, int height, QImage::Format format) {
  QImage image(width, height, format);
  if (image.isNull()) {
    throw OSError(QCoreApplication::translate("AITools", "Not enough memory for a %1 x %2 picture.")
                      .arg(width)
                      .arg(height));
  }
  return image;
}

// Separate sample planes in the resampler's planar order (green, blue, red, alpha), each
// row and plane aligned for its vector code, with room past the last row for reads that
// run over.
class Planes {
 public:
  Planes(const PlanarLayout& layout, int width, int height) {
    planes_.width = width;
    planes_.height = height;
    planes_.count = layout.channels == 4 ? 4 : 3;
    planes_.sixteen_bit = layout.sixteen_bit_planes;
    const size_t sample = layout.sixteen_bit_planes ? 2 : 1;
    const size_t stride = (static_cast<size_t>(width) * sample + kAlignment - 1) / kAlignment * kAlignment;
    const size_t rows = (static_cast<size_t>(height) + 31) / 32 * 32;
    const size_t plane = stride * rows + kAlignment;
    memory_.reset(static_cast<uint8_t*>(std::aligned_alloc(kAlignment, plane * planes_.count)));
    if (!memory_) {
      throw OSError(QCoreApplication::translate("AITools", "Not enough memory for a %1 x %2 picture.")
                        .arg(width)
                        .arg(height));
    }
    for (int i = 0; i < planes_.count; ++i) {
      planes_.data[i] = memory_.get() + plane * i;
      planes_.stride[i] = static_cast<int>(stride);
    }
  }

  const SamplePlanes& planes() const { return planes_; }
  template <typename T>
  T* row(int index, int y) const {
    return reinterpret_cast<T*>(planes_.data[index] + static_cast<size_t>(planes_.stride[index]) * y);
  }
  // A grey picture is resampled as a GBR one whose three planes are the same.
  void repeat_first_plane() {
    for (int i : {1, 2}) {
      planes_.data[i] = planes_.data[0];
      planes_.stride[i] = planes_.stride[0];
    }
  }

 private:
  static constexpr size_t kAlignment = 64;
  struct Free {
    void operator()(uint8_t* memory) const { std::free(memory); }
  };
  std::unique_ptr<uint8_t, Free> memory_;
  SamplePlanes planes_;
};

// Picture samples of type S into planes of type P.
template <typename S, typename P>
void split(const QImage& image, const PlanarLayout& layout, Planes& planes) {
  const int width = image.width();
  const int step = layout.samples_per_pixel;
  for (int y = 0; y < image.height(); ++y) {
    const S* row = reinterpret_cast<const S*>(image.constScanLine(y));
    if (layout.premultiplies) {
      // 8-bit straight alpha to 16-bit premultiplied: c * 257 * a * 257 / 65535.
      const S* alpha = row + layout.offsets[3];
      for (int c = 0; c < 3; ++c) {
        const S* in = row + layout.offsets[c];
        P* out = planes.row<P>(c, y);
        for (int x = 0; x < width; ++x)
          out[x] = static_cast<P>((in[x * step] * alpha[x * step] * 257 + 127) / 255);
      }
      P* out = planes.row<P>(3, y);
      for (int x = 0; x < width; ++x) out[x] = static_cast<P>(alpha[x * step] * 257);
      continue;
    }
    for (int c = 0; c < layout.channels; ++c) {
      const S* in = row + layout.offsets[c];
      P* out = planes.row<P>(c, y);
      for (int x = 0; x < width; ++x) out[x] = in[x * step];
    }
  }
}

// Planes of type P back into picture samples of type S. Lanczos overshoot can push a
// premultiplied colour above its alpha: it is kept at most the alpha.
template <typename S, typename P>
void merge(const Planes& planes, const PlanarLayout& layout, QImage& image) {
  const int width = image.width();
  const int step = layout.samples_per_pixel;
  for (int y = 0; y < image.height(); ++y) {
    S* row = reinterpret_cast<S*>(image.scanLine(y));
    if (layout.channels < 4) {
      for (int c = 0; c < layout.channels; ++c) {
        const P* in = planes.row<P>(c, y);
        S* out = row + layout.offsets[c];
        for (int x = 0; x < width; ++x) out[x * step] = in[x];
      }
      if (layout.opaque_offset >= 0) {
        S* out = row + layout.opaque_offset;
        for (int x = 0; x < width; ++x) out[x * step] = static_cast<S>(~S(0));
      }
      continue;
    }
    const P* alpha = planes.row<P>(3, y);
    S* out_alpha = row + layout.offsets[3];
    for (int c = 0; c < 3; ++c) {
      const P* in = planes.row<P>(c, y);
      S* out = row + layout.offsets[c];
      if (layout.premultiplies) {
        // Back to 8-bit straight alpha, rounded, from the full 16-bit precision.
        for (int x = 0; x < width; ++x) {
          const unsigned a = alpha[x];
          out[x * step] = a == 0 ? 0 : static_cast<S>((std::min<unsigned>(in[x], a) * 255 + a / 2) / a);
        }
      } else {
        for (int x = 0; x < width; ++x) out[x * step] = std::min(in[x], alpha[x]);
      }
    }
    for (int x = 0; x < width; ++x) {
      out_alpha[x * step] =
          layout.premultiplies ? static_cast<S>((alpha[x] + 128) / 257) : static_cast<S>(alpha[x]);
    }
  }
}

template <typename S, typename P>
QImage resize_planar(const QImage& source, const PlanarLayout& layout, int width, int height,
                     const JobControl* control) {
  const QImage work = source.convertToFormat(layout.work_format);
  Planes in(layout, work.width(), work.height());
  split<S, P>(work, layout, in);
  if (layout.channels == 1) in.repeat_first_plane();
  Planes out(layout, width, height);
  // Each band of output rows is a unit of work for `control`, so a cancel stops it early.
  video_library().resample(in.planes(), out.planes(), [control, height](int rows) { job_step(control, rows, height); });
  QImage result = new_image(width, height, layout.work_format);
  merge<S, P>(out, layout, result);
  return result.convertToFormat(result_format(source.format(), layout));
}

// Palette and 1-bit pictures: each target pixel takes the index of the source pixel under
// its centre; the palette is kept as it is.
QImage resize_nearest(const QImage& source, int width, int height) {
  QImage result = new_image(width, height, source.format());
  result.setColorTable(source.colorTable());
  std::vector<int> column(width);
  for (int x = 0; x < width; ++x) {
    column[x] = static_cast<int>((static_cast<long long>(x) * 2 + 1) * source.width() / (2LL * width));
  }
  for (int y = 0; y < height; ++y) {
    const int sy = static_cast<int>((static_cast<long long>(y) * 2 + 1) * source.height() / (2LL * height));
    if (source.format() == QImage::Format_Indexed8) {
      const uchar* in = source.constScanLine(sy);
      uchar* out = result.scanLine(y);
      for (int x = 0; x < width; ++x) out[x] = in[column[x]];
    } else {
      for (int x = 0; x < width; ++x) result.setPixel(x, y, source.pixelIndex(column[x], sy));
    }
  }
  return result;
}

QByteArray format_for(const QString& path) {
  const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
  if (suffix.isEmpty() || !QImageWriter::supportedImageFormats().contains(suffix)) {
    throw ValueError(QCoreApplication::translate("AITools", "Cannot save pictures in the format \".%1\": %2")
                         .arg(QString::fromLatin1(suffix), path));
  }
  return suffix;
}

// `quality` is the writer's: for JPEG its quality, for PNG its compression (-1: the default).
void write_image(const QImage& image, const QString& path, const QByteArray& format, int quality = -1) {
  AtomicOutput file(path);
  QImageWriter writer(file.device(), format);
  const bool jpeg = format == "jpg" || format == "jpeg";
  writer.setQuality(jpeg ? 75 : quality);
  QImage output = image;
  if (jpeg && image.hasAlphaChannel()) {
    // JPEG has no transparency: show what a viewer would, the picture on white.
    output = new_image(image.width(), image.height(), QImage::Format_RGB32);
    output.fill(Qt::white);
    QPainter painter(&output);
    painter.drawImage(0, 0, image);
  }
  if (!writer.write(output)) file.fail(writer.errorString());
  file.commit();
}

}  // namespace

QImage open_image(const QString& path, ImageOrientation orientation) {
  require_regular_file(path);
  ensure_application_fonts();  // an SVG picture's text is laid out in them
  QImageReader reader(path);
  reader.setAutoTransform(orientation == ImageOrientation::Upright);
  QImage image = reader.read();
  if (image.isNull()) {
    throw ValueError(QCoreApplication::translate("AITools", "Cannot read the picture %1: %2")
                         .arg(path, picture_read_failure(reader)));
  }
  return image;
}

void make_parent_dirs(const QString& file_path) { make_folder(QFileInfo(file_path).absolutePath()); }

void save_image(const QImage& image, const QString& path) { write_image(image, path, format_for(path)); }

void save_png(const QImage& image, const QString& path, PngCompression compression) {
  // Qt maps a PNG quality q to zlib level (100 - q) * 9 / 91: 80 is level 1.
  write_image(image, path, "png", compression == PngCompression::Fast ? 80 : -1);
}

QImage resize_lanczos(const QImage& image, int width, int height, const JobControl* control) {
  if (image.isNull() || width < 1 || height < 1) {
    throw ValueError(
        QCoreApplication::translate("AITools", "Cannot resize an empty picture or to an empty size."));
  }
  if (is_palette_or_bitmap(image.format())) return resize_nearest(image, width, height);
  const PlanarLayout& layout = layout_for(image);
  if (layout.premultiplies) return resize_planar<uint8_t, uint16_t>(image, layout, width, height, control);
  return layout.sixteen_bit_planes ? resize_planar<uint16_t, uint16_t>(image, layout, width, height, control)
                                   : resize_planar<uint8_t, uint8_t>(image, layout, width, height, control);
}

QImage upscale_image_2x(const QImage& image, const JobControl* control) {
  return resize_lanczos(image, image.width() * 2, image.height() * 2, control);
}

}  // namespace maquetra
