#include "creator_studio/services/still_pictures.h"

#include <QImageReader>
#include <new>

#include "creator_studio/services/ffmpeg_output.h"
#include "creator_studio/services/video_errors.h"
#include "document/picture_reading.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace maquetra {

namespace {

[[noreturn]] void fail_to_read(const QString& path, const QImageReader& reader) {
  throw ImageReadError(QStringLiteral("Cannot open the image %1: %2").arg(path, picture_read_failure(reader)));
}

QImage opaque_rgb(QImage image) {
  if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
  image.convertTo(QImage::Format_ARGB32);  // straight colours, alpha kept apart
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) row[x] |= 0xff000000u;
  }
  image.reinterpretAsFormat(QImage::Format_RGB32);
  return image;
}

// Runs one swscale conversion (swscale takes every size from 1 × 1 up).
void convert(QSize from, AVPixelFormat from_format, const uint8_t* const from_planes[],
             const int from_strides[], QSize to, AVPixelFormat to_format, uint8_t* const to_planes[],
             const int to_strides[], int flags) {
  SwsContext* context = sws_getContext(from.width(), from.height(), from_format, to.width(), to.height(),
                                       to_format, flags, nullptr, nullptr, nullptr);
  if (context == nullptr) throw std::bad_alloc();
  sws_scale(context, from_planes, from_strides, 0, from.height(), to_planes, to_strides);
  sws_freeContext(context);
}

}  // namespace

void check_picture_readable(const QString& path) {
  QImageReader reader(path);
  if (!reader.canRead() || !reader.size().isValid()) fail_to_read(path, reader);
}

QImage load_rgb_picture(const QString& path) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  const QImage image = reader.read();
  if (image.isNull()) fail_to_read(path, reader);
  return opaque_rgb(image);
}

PlanarPicture::PlanarPicture(const QImage& picture) : size_(picture.size()) {
  silence_ffmpeg_log();
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  const int plane = size_.width() * size_.height();
  planes_.resize(static_cast<qsizetype>(plane) * 3);
  auto* base = reinterpret_cast<uint8_t*>(planes_.data());
  uint8_t* const to_planes[] = {base, base + plane, base + 2 * plane};
  const int to_strides[] = {size_.width(), size_.width(), size_.width()};
  const uint8_t* const from_planes[] = {rgb.constBits()};
  const int from_strides[] = {static_cast<int>(rgb.bytesPerLine())};
  convert(size_, AV_PIX_FMT_BGRA, from_planes, from_strides, size_, AV_PIX_FMT_GBRP, to_planes, to_strides,
          SWS_POINT);
}

QImage PlanarPicture::resized(QSize size, QRect crop) const {
  if (crop.isEmpty()) crop = QRect(QPoint(0, 0), size_);
  const int plane = size_.width() * size_.height();
  const int offset = crop.top() * size_.width() + crop.left();
  const auto* base = reinterpret_cast<const uint8_t*>(planes_.constData());
  const uint8_t* const crop_planes[] = {base + offset, base + plane + offset, base + 2 * plane + offset};
  const int strides[] = {size_.width(), size_.width(), size_.width()};

  QImage result(size, QImage::Format_RGB32);
  uint8_t* const result_planes[] = {result.bits()};
  const int result_strides[] = {static_cast<int>(result.bytesPerLine())};
  if (crop.size() == size) {
    convert(size, AV_PIX_FMT_GBRP, crop_planes, strides, size, AV_PIX_FMT_BGRA, result_planes, result_strides,
            SWS_POINT);
    return result;
  }
  QByteArray scaled(static_cast<qsizetype>(size.width()) * size.height() * 3, Qt::Uninitialized);
  const int scaled_plane = size.width() * size.height();
  auto* scaled_base = reinterpret_cast<uint8_t*>(scaled.data());
  uint8_t* const scaled_planes[] = {scaled_base, scaled_base + scaled_plane, scaled_base + 2 * scaled_plane};
  const int scaled_strides[] = {size.width(), size.width(), size.width()};
  convert(crop.size(), AV_PIX_FMT_GBRP, crop_planes, strides, size, AV_PIX_FMT_GBRP, scaled_planes,
          scaled_strides, SWS_LANCZOS | SWS_ACCURATE_RND);
  convert(size, AV_PIX_FMT_GBRP, scaled_planes, scaled_strides, size, AV_PIX_FMT_BGRA, result_planes,
          result_strides, SWS_POINT);
  return result;
}

QImage lanczos_resize(const QImage& source, QSize size, QRect crop) {
  return PlanarPicture(source).resized(size, crop);
}

}  // namespace maquetra
