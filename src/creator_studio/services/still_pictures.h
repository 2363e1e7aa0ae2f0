#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace maquetra {

// Checks from its header alone that the file holds a picture this program can open;
// throws ImageReadError naming the file otherwise.
void check_picture_readable(const QString& path);
// Decodes a picture as opaque 8-bit RGB (QImage::Format_RGB32): transparency is dropped,
// the colours kept; an EXIF orientation is applied. Throws ImageReadError.
QImage load_rgb_picture(const QString& path);

// An RGB picture held as three colour planes, from which Lanczos-resampled versions are
// made quickly: each channel is filtered on its own, without any colour conversion, so
// that flat colours stay exact.
class PlanarPicture {
 public:
  explicit PlanarPicture(const QImage& picture);
  QSize size() const { return size_; }
  // The `crop` part (the whole picture when empty) stretched to `size`, aspect ratio not
  // kept, as an RGB32 picture.
  QImage resized(QSize size, QRect crop = QRect()) const;

 private:
  QSize size_;
  QByteArray planes_;  // green, blue, red, each width × height bytes
};

// One-off form of PlanarPicture::resized.
QImage lanczos_resize(const QImage& source, QSize size, QRect crop = QRect());

}  // namespace maquetra
