#include "ai/image_ops.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "document/errors.h"

extern "C" {
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

namespace maquetra {

namespace {

// How a picture is laid out for resampling: the working QImage format, how many channels
// are resampled and where each sits inside a pixel (in samples, in swscale's planar order
// green, blue, red, alpha; grey uses the first only).
struct PlanarLayout {
  QImage::Format work_format;
  int channels;
  int samples_per_pixel;
  std::array<int, 4> offsets;
  bool sixteen_bit;
};

// RGB888 and RGBA64 keep their channels in memory order on every byte order. Pictures with
// alpha are resampled premultiplied in 16 bits: 8-bit premultiplication would lose colour
// precision wherever alpha is low.
constexpr PlanarLayout kGrey8{QImage::Format_Grayscale8, 1, 1, {0, 0, 0, 0}, false};
constexpr PlanarLayout kRgb8{QImage::Format_RGB888, 3, 3, {1, 2, 0, 0}, false};
constexpr PlanarLayout kGrey16{QImage::Format_Grayscale16, 1, 1, {0, 0, 0, 0}, true};
constexpr PlanarLayout kRgba16{QImage::Format_RGBA64_Premultiplied, 4, 4, {1, 2, 0, 3}, true};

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
  return is_deep_colour(format) || image.hasAlphaChannel() ? kRgba16 : kRgb8;
}

// The format handed back: the source's own when it is one of the common ones, so that
// the mode survives, else the non-premultiplied form of the working format.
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
      if (layout.work_format == QImage::Format_RGBA64_Premultiplied) {
        return is_deep_colour(source) ? QImage::Format_RGBA64 : QImage::Format_ARGB32;
      }
      return layout.work_format;
  }
}

QImage new_image(int width, int height, QImage::Format format) {
  QImage image(width, height, format);
  if (image.isNull()) {
    throw OSError(QStringLiteral("Not enough memory for a %1 x %2 picture.").arg(width).arg(height));
  }
  return image;
}

struct AvFree {
  void operator()(uint8_t* data) const { av_free(data); }
};

// Separate, aligned sample planes as swscale's planar formats want them.
class Planes {
 public:
  Planes(int count, int width, int height, int sample_bytes) : stride_(FFALIGN(width * sample_bytes, 64)) {
    for (int i = 0; i < count; ++i) {
      auto* data = static_cast<uint8_t*>(av_malloc(static_cast<size_t>(stride_) * height));
      if (data == nullptr) {
        throw OSError(QStringLiteral("Not enough memory for a %1 x %2 picture.").arg(width).arg(height));
      }
      planes_.emplace_back(data);
    }
  }

  int stride() const { return stride_; }
  uint8_t* plane(int index) const { return planes_[index].get(); }
  template <typename T>
  T* row(int index, int y) const {
    return reinterpret_cast<T*>(plane(index) + static_cast<size_t>(stride_) * y);
  }

 private:
  std::vector<std::unique_ptr<uint8_t, AvFree>> planes_;
  int stride_;
};

template <typename T>
void split(const QImage& image, const PlanarLayout& layout, Planes& planes) {
  for (int y = 0; y < image.height(); ++y) {
    const T* pixel = reinterpret_cast<const T*>(image.constScanLine(y));
    for (int c = 0; c < layout.channels; ++c) {
      T* out = planes.row<T>(c, y);
      const int offset = layout.offsets[c];
      for (int x = 0; x < image.width(); ++x) out[x] = pixel[x * layout.samples_per_pixel + offset];
    }
  }
}

template <typename T>
void merge(const Planes& planes, const PlanarLayout& layout, QImage& image) {
  const int alpha = layout.channels == 4 ? 3 : -1;
  for (int y = 0; y < image.height(); ++y) {
    T* pixel = reinterpret_cast<T*>(image.scanLine(y));
    for (int c = 0; c < layout.channels; ++c) {
      const T* in = planes.row<T>(c, y);
      const int offset = layout.offsets[c];
      for (int x = 0; x < image.width(); ++x) pixel[x * layout.samples_per_pixel + offset] = in[x];
    }
    if (alpha < 0) continue;
    // Lanczos overshoot can push a premultiplied colour above its alpha; keep it valid.
    const int a = layout.offsets[alpha];
    for (int x = 0; x < image.width(); ++x) {
      T* p = pixel + x * layout.samples_per_pixel;
      for (int c = 0; c < 3; ++c) p[layout.offsets[c]] = std::min(p[layout.offsets[c]], p[a]);
    }
  }
}

AVPixelFormat planar_format(const PlanarLayout& layout) {
  if (layout.sixteen_bit) return layout.channels == 4 ? AV_PIX_FMT_GBRAP16 : AV_PIX_FMT_GBRP16;
  return layout.channels == 4 ? AV_PIX_FMT_GBRAP : AV_PIX_FMT_GBRP;
}

// Resamples every plane of `source` into `target`. A single grey plane is fed as all three
// planes of a GBR picture: swscale's own grey path is less exact than its planar RGB one.
void scale_planes(const Planes& source, int width, int height, const Planes& target, int target_width,
                  int target_height, const PlanarLayout& layout) {
  const AVPixelFormat format = planar_format(layout);
  SwsContext* context = sws_getContext(
      width, height, format, target_width, target_height, format,
      SWS_LANCZOS | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT | SWS_FULL_CHR_H_INP, nullptr, nullptr, nullptr);
  if (context == nullptr) {
    throw ValueError(QStringLiteral("Cannot resize a %1 x %2 picture to %3 x %4.")
                         .arg(width)
                         .arg(height)
                         .arg(target_width)
                         .arg(target_height));
  }
  const int planes = std::max(layout.channels, 3);
  const uint8_t* in[4] = {};
  uint8_t* out[4] = {};
  int in_stride[4] = {};
  int out_stride[4] = {};
  for (int i = 0; i < planes; ++i) {
    const int from = layout.channels == 1 ? 0 : i;
    in[i] = source.plane(from);
    in_stride[i] = source.stride();
    out[i] = target.plane(i);
    out_stride[i] = target.stride();
  }
  const int rows = sws_scale(context, in, in_stride, 0, height, out, out_stride);
  sws_freeContext(context);
  if (rows <= 0) throw ValueError(QStringLiteral("The picture could not be resized."));
}

template <typename T>
QImage resize_planar(const QImage& source, const PlanarLayout& layout, int width, int height) {
  const QImage work = source.convertToFormat(layout.work_format);
  Planes in(layout.channels, work.width(), work.height(), sizeof(T));
  split<T>(work, layout, in);
  Planes out(std::max(layout.channels, 3), width, height, sizeof(T));
  scale_planes(in, work.width(), work.height(), out, width, height, layout);
  QImage result = new_image(width, height, layout.work_format);
  merge<T>(out, layout, result);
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
    throw ValueError(QStringLiteral("Cannot save pictures in the format \".%1\": %2")
                         .arg(QString::fromLatin1(suffix), path));
  }
  return suffix;
}

void write_image(const QImage& image, const QString& path, const QByteArray& format) {
  make_parent_dirs(path);
  QImageWriter writer(path, format);
  const bool jpeg = format == "jpg" || format == "jpeg";
  if (jpeg) writer.setQuality(75);
  QImage output = image;
  if (jpeg && image.hasAlphaChannel()) {
    // JPEG has no transparency: show what a viewer would, the picture on white.
    output = new_image(image.width(), image.height(), QImage::Format_RGB32);
    output.fill(Qt::white);
    QPainter painter(&output);
    painter.drawImage(0, 0, image);
  }
  if (!writer.write(output)) {
    throw OSError(QStringLiteral("Could not write %1: %2").arg(path, writer.errorString()));
  }
}

}  // namespace

QImage open_image(const QString& path) {
  if (!QFileInfo(path).isFile()) throw FileNotFoundError(QStringLiteral("File not found: %1").arg(path));
  QImageReader reader(path);
  QImage image = reader.read();
  if (image.isNull()) {
    throw ValueError(QStringLiteral("Cannot read the picture %1: %2").arg(path, reader.errorString()));
  }
  return image;
}

void make_parent_dirs(const QString& file_path) {
  const QString folder = QFileInfo(file_path).absolutePath();
  if (!QDir().mkpath(folder)) throw OSError(QStringLiteral("Could not create folder %1").arg(folder));
}

void save_image(const QImage& image, const QString& path) { write_image(image, path, format_for(path)); }

void save_png(const QImage& image, const QString& path) { write_image(image, path, "png"); }

QImage resize_lanczos(const QImage& image, int width, int height) {
  if (image.isNull() || width < 1 || height < 1) {
    throw ValueError(QStringLiteral("Cannot resize an empty picture or to an empty size."));
  }
  if (is_palette_or_bitmap(image.format())) return resize_nearest(image, width, height);
  const PlanarLayout& layout = layout_for(image);
  return layout.sixteen_bit ? resize_planar<uint16_t>(image, layout, width, height)
                            : resize_planar<uint8_t>(image, layout, width, height);
}

QImage upscale_image_2x(const QImage& image) {
  return resize_lanczos(image, image.width() * 2, image.height() * 2);
}

}  // namespace maquetra
