#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <map>
#include <memory>
#include <tuple>

#include "video/video_library.h"

namespace maquetra {

// Checks from its header alone that the file holds a picture this program can open;
// throws ImageReadError naming the file otherwise.
void check_picture_readable(const QString& path);
// The picture's size as stored, when it decodes upright at that size (no EXIF orientation
// turns it); an invalid size otherwise, or when the header does not say.
QSize upright_picture_size(const QString& path);
// Decodes a picture as opaque 8-bit RGB (QImage::Format_RGB32): transparency is dropped,
// the colours kept; an EXIF orientation is applied. With `at_least`, an upright JPEG whose
// sides divide evenly is decoded at the smallest of its 1/2, 1/4 and 1/8 scales that keeps
// both sides at least that large, which is several times quicker than a full decode.
// Throws ImageReadError.
QImage load_rgb_picture(const QString& path, QSize at_least = QSize());

// Lanczos scaling contexts for one colour plane, from one size to another, kept for reuse.
// Making a context (its filter tables) costs about as much as scaling with it, and every
// slide of a slideshow zooms through the same sequence of sizes, so a show that keeps one
// set makes each context once.
class PlaneScalers {
 public:
  PlaneScalers() = default;
  PlaneScalers(const PlaneScalers&) = delete;
  PlaneScalers& operator=(const PlaneScalers&) = delete;

  // The scaler of an 8-bit plane of `from` to `to`; owned by this set.
  const PlaneScaler& get(QSize from, QSize to);

 private:
  std::map<std::tuple<int, int, int, int>, std::unique_ptr<PlaneScaler>> contexts_;
};

// An RGB picture held as three colour planes, from which Lanczos-resampled versions are
// made quickly: each channel is filtered on its own, without any colour conversion, so
// that flat colours stay exact.
class PlanarPicture {
 public:
  explicit PlanarPicture(const QImage& picture);
  QSize size() const { return size_; }
  // The `crop` part (the whole picture when empty) stretched to `size`, aspect ratio not
  // kept, as an RGB32 picture: one scaling pass per plane, with a context from `scalers`
  // (or one made for this call only).
  QImage resized(QSize size, QRect crop = QRect(), PlaneScalers* scalers = nullptr) const;

 private:
  QSize size_;
  QByteArray planes_;  // green, blue, red, each width × height bytes
};

// One-off form of PlanarPicture::resized.
QImage lanczos_resize(const QImage& source, QSize size, QRect crop = QRect());

}  // namespace maquetra
