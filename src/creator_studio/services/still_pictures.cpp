#include "creator_studio/services/still_pictures.h"

#include <QImageReader>

#include "creator_studio/services/ffmpeg_output.h"
#include "creator_studio/services/video_errors.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace maquetra {

namespace {

[[noreturn]] void fail_to_read(const QString& path, const QImageReader& reader) {
  throw ImageReadError(QStringLiteral("Cannot open the image %1: %2").arg(path, reader.errorString()));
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

QImage lanczos_resize(const QImage& source, QSize size, QRect crop) {
  if (crop.isEmpty()) crop = source.rect();
  if (crop.size() == size) return source.copy(crop);
  silence_ffmpeg_log();
  SwsContext* context = sws_getContext(
      crop.width(), crop.height(), AV_PIX_FMT_BGRA, size.width(), size.height(), AV_PIX_FMT_BGRA,
      SWS_LANCZOS | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT | SWS_FULL_CHR_H_INP, nullptr, nullptr, nullptr);
  if (context == nullptr) {
    // swscale refuses some degenerate sizes; Qt's smooth scaling serves for those.
    return source.copy(crop).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  QImage result(size, QImage::Format_RGB32);
  const uint8_t* source_planes[] = {source.constBits() + crop.top() * source.bytesPerLine() +
                                    crop.left() * 4};
  const int source_strides[] = {static_cast<int>(source.bytesPerLine())};
  uint8_t* result_planes[] = {result.bits()};
  const int result_strides[] = {static_cast<int>(result.bytesPerLine())};
  sws_scale(context, source_planes, source_strides, 0, crop.height(), result_planes, result_strides);
  sws_freeContext(context);
  return result;
}

}  // namespace maquetra
