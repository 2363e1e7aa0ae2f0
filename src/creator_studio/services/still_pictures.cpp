/*
 * Reads pictures from disk as opaque RGB and resizes them with separate colour planes. Loading may
 * decode a JPEG at a reduced size when the caller says how much detail it needs. For resizing, a
 * picture is split once into three planes, which can then be cropped and scaled repeatedly;
 * scaling contexts are looked up by size pair in a cache that callers may share between calls.
 */
#include "creator_studio/services/still_pictures.h"

#include <QCoreApplication>
#include <QImageReader>
#include <new>

#include "creator_studio/services/video_errors.h"
#include "document/picture_reading.h"

namespace maquetra {

namespace {

[[noreturn]] void fail_to_read(const QString& path, const QImageReader& reader) {
  throw ImageReadError(QCoreApplication::translate("CreatorStudio", "Cannot open the image %1: %2")
                           .arg(path, picture_read_failure(reader)));
}

QImage opaque_rgb(QImage image) {
  if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
  // Colours stored multiplied by alpha are divided out again here, so forcing alpha to 255 does
  // not darken them. Transparency is dropped, not blended: half-transparent pure red becomes full
  // red. RGB32 expects that top byte to be 255, which allows the reinterpretation without a
  // conversion.
  image.convertTo(QImage::Format_ARGB32);  // straight colours, alpha kept apart
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) row[x] |= 0xff000000u;
  }
  image.reinterpretAsFormat(QImage::Format_RGB32);
  return image;
}

// A show holds one context per frame of a slide; far more sizes than that means a run of
// unrelated calls, whose contexts are dropped rather than kept without bound.
constexpr size_t kMostKeptScalers = 256;

// One row of interleaving (the loop vectorises: the rows cannot overlap).
void interleave_row(uint32_t* __restrict row, const uint8_t* __restrict g, const uint8_t* __restrict b,
                    const uint8_t* __restrict r, int width) {
  for (int x = 0; x < width; ++x) {
    row[x] = 0xff000000u | (uint32_t{r[x]} << 16) | (uint32_t{g[x]} << 8) | uint32_t{b[x]};
  }
}

// Interleaves green, blue and red planes of `size` (rows `stride` bytes apart) into an
// opaque RGB32 picture.
QImage interleaved(QSize size, const uint8_t* green, const uint8_t* blue, const uint8_t* red, int stride) {
  QImage result(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    const ptrdiff_t at = static_cast<ptrdiff_t>(y) * stride;
    interleave_row(reinterpret_cast<uint32_t*>(result.scanLine(y)), green + at, blue + at, red + at,
                   size.width());
  }
  return result;
}

}  // namespace

// Asks only for a recognised format and a size, without decoding pixels, so a file damaged further
// on can still fail in load_rgb_picture.
void check_picture_readable(const QString& path) {
  QImageReader reader(path);
  if (!reader.canRead() || !reader.size().isValid()) fail_to_read(path, reader);
}

QSize upright_picture_size(const QString& path) {
  QImageReader reader(path);
  // A rotated picture may decode with its sides swapped, so its stored size is withheld and an
  // invalid size returned.
  if (reader.transformation() != QImageIOHandler::TransformationNone) return {};
  return reader.size();
}

QImage load_rgb_picture(const QString& path, QSize at_least) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  const QSize stored = reader.size();
  if (at_least.isValid() && stored.isValid() && reader.format() == "jpeg" &&
      reader.transformation() == QImageIOHandler::TransformationNone) {
    // Takes the strongest reduction that still leaves enough pixels. For 4000 × 3000 with at least
    // 1440 × 1080 needed, 8 and 4 leave too few and 2 gives 2000 × 1500. Sides that do not divide
    // evenly are skipped, as rounding would shift the aspect ratio.
    for (const int scale : {8, 4, 2}) {
      const bool exact = stored.width() % scale == 0 && stored.height() % scale == 0;
      if (exact && stored.width() / scale >= at_least.width() &&
          stored.height() / scale >= at_least.height()) {
        reader.setScaledSize(stored / scale);
        break;
      }
    }
  }
  const QImage image = reader.read();
  if (image.isNull()) fail_to_read(path, reader);
  return opaque_rgb(image);
}

// The returned reference should be used before the next call, since a full cache is emptied as a
// whole. The map changes without a lock, so one cache must not serve several threads at once.
const PlaneScaler& PlaneScalers::get(QSize from, QSize to) {
  const auto key = std::make_tuple(from.width(), from.height(), to.width(), to.height());
  if (const auto found = contexts_.find(key); found != contexts_.end()) return *found->second;
  if (contexts_.size() >= kMostKeptScalers) contexts_.clear();
  return *contexts_.emplace(key, video_library().plane_scaler(from, to)).first->second;
}

PlanarPicture::PlanarPicture(const QImage& picture) : size_(picture.size()) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  // The planes follow each other as green, blue, red with no padding between rows, an order
  // resized() relies on. The wide type keeps three planes of a very large picture from overflowing
  // an int.
  const qsizetype plane = static_cast<qsizetype>(size_.width()) * size_.height();
  planes_.resize(plane * 3);
  auto* green = reinterpret_cast<uint8_t*>(planes_.data());
  uint8_t* blue = green + plane;
  uint8_t* red = blue + plane;
  for (int y = 0; y < size_.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    const qsizetype at = static_cast<qsizetype>(y) * size_.width();
    for (int x = 0; x < size_.width(); ++x) {
      green[at + x] = static_cast<uint8_t>(qGreen(row[x]));
      blue[at + x] = static_cast<uint8_t>(qBlue(row[x]));
      red[at + x] = static_cast<uint8_t>(qRed(row[x]));
    }
  }
}

QImage PlanarPicture::resized(QSize size, QRect crop, PlaneScalers* scalers) const {
  if (crop.isEmpty()) crop = QRect(QPoint(0, 0), size_);
  const qsizetype plane = static_cast<qsizetype>(size_.width()) * size_.height();
  // A crop is only a shifted start in each plane, with the full picture width still the row step:
  // in a picture 1080 wide, a crop at (116, 116) starts at 116 × 1080 + 116 = 125396. The crop
  // must lie inside the picture, as nothing here checks it.
  const qsizetype offset = static_cast<qsizetype>(crop.top()) * size_.width() + crop.left();
  const auto* base = reinterpret_cast<const uint8_t*>(planes_.constData());
  const uint8_t* const crop_planes[] = {base + offset, base + plane + offset, base + 2 * plane + offset};
  if (crop.size() == size)
    return interleaved(size, crop_planes[0], crop_planes[1], crop_planes[2], size_.width());

  PlaneScalers own;
  const PlaneScaler& scaler = (scalers != nullptr ? *scalers : own).get(crop.size(), size);
  const qsizetype scaled_plane = static_cast<qsizetype>(size.width()) * size.height();
  QByteArray scaled(scaled_plane * 3, Qt::Uninitialized);
  auto* scaled_base = reinterpret_cast<uint8_t*>(scaled.data());
  for (int p = 0; p < 3; ++p) scaler.scale(crop_planes[p], size_.width(), scaled_base + p * scaled_plane, size.width());
  return interleaved(size, scaled_base, scaled_base + scaled_plane, scaled_base + 2 * scaled_plane,
                     size.width());
}

// Splits the picture and makes a scaling context anew on each call, so repeated scaling of one
// picture is cheaper through a kept PlanarPicture and shared scalers.
QImage lanczos_resize(const QImage& source, QSize size, QRect crop) {
  return PlanarPicture(source).resized(size, crop);
}

}  // namespace maquetra
