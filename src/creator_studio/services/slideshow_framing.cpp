/*
 * Decides how large a slideshow's frames are and how each picture is made to fill them. Two fixed
 * lists hold the choices, looked up by display name or command-line word. A framing built from
 * them first turns the first picture's size into the frame size, then tells how small a picture
 * may be decoded, whether it is shown whole, and finally fits it. The classic rule, where no size
 * is chosen, is tested early in these steps and bypasses the fit choice.
 */
#include "creator_studio/services/slideshow_framing.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include "creator_studio/services/slideshow_backdrop.h"
#include "creator_studio/services/still_pictures.h"
#include "document/errors.h"

namespace maquetra {

namespace {

// The picture's size scaled down (aspect kept) until its longer side is at most
// `longest_side`. H.264 in 4:2:0 needs even sides: they are rounded down to even ones,
// so that the bound holds and the writer never has to stretch the frame by a pixel.
QSize bounded(QSize picture, int longest_side) {
  const qint64 longer = std::max(picture.width(), picture.height());
  // For a bound of 1920, 4000 × 3000 becomes 1920 × 1440, while 1000 × 667 is within the bound and
  // only loses its odd row to give 1000 × 666. The 64-bit product cannot overflow, and a side
  // never drops below 2.
  const auto side = [&](int length) {
    const qint64 scaled = longer > longest_side ? length * qint64{longest_side} / longer : length;
    return std::max(2, static_cast<int>(scaled / 2 * 2));
  };
  return {side(picture.width()), side(picture.height())};
}

}  // namespace

// The lookup below compares these texts exactly and project files keep the names, so rewording an
// entry stops older files from finding it. The list is built once, so references into it stay
// valid.
const QList<SlideshowOutputSize>& slideshow_output_sizes() {
  static const QList<SlideshowOutputSize> sizes = {
      {QStringLiteral("Same as first picture"), QStringLiteral("first"), QSize(), 0},
      {QStringLiteral("Square 1080 \u00d7 1080"), QStringLiteral("square"), QSize(1080, 1080), 0},
      {QStringLiteral("Story 1080 \u00d7 1920"), QStringLiteral("story"), QSize(1080, 1920), 0},
      {QStringLiteral("Landscape 1920 \u00d7 1080"), QStringLiteral("landscape"), QSize(1920, 1080), 0},
      {QStringLiteral("Same as first picture, at most 1920 on the longer side"), QStringLiteral("first-1920"),
       QSize(), 1920},
  };
  return sizes;
}

const SlideshowOutputSize& find_slideshow_output_size(const QString& name_or_option) {
  for (const SlideshowOutputSize& size : slideshow_output_sizes()) {
    if (size.name == name_or_option || size.option == name_or_option) return size;
  }
  throw ValueError(
      QCoreApplication::translate("CreatorStudio", "Unknown slideshow size: %1").arg(name_or_option));
}

QString output_size_label(const SlideshowOutputSize& size, QSize first_picture) {
  // Goes through frame_size so that the label shows the size a GIF really gets: Landscape becomes
  // 540 × 304, from 303.75 rounded. A fixed size ignores the picture passed in, so its own frame
  // can stand in for an unknown one.
  const SlideshowFraming gif{size, size.is_chosen() ? DEFAULT_GIF_WIDTH : 0};
  if (!size.frame.isEmpty() || first_picture.isValid()) {
    const QSize frame = gif.frame_size(first_picture.isValid() ? first_picture : size.frame);
    return QStringLiteral("%1 \u2014 GIF %2 \u00d7 %3").arg(size.name).arg(frame.width()).arg(frame.height());
  }
  return size.is_chosen() ? QStringLiteral("%1 \u2014 GIF %2 wide").arg(size.name).arg(DEFAULT_GIF_WIDTH)
                          : QStringLiteral("%1 \u2014 GIF at the first picture's size").arg(size.name);
}

const QList<PictureFitChoice>& picture_fit_choices() {
  static const QList<PictureFitChoice> choices = {
      {PictureFit::DesignsWhole, QStringLiteral("Fit designs, fill photos"), QStringLiteral("auto")},
      {PictureFit::Fill, QStringLiteral("Fill"), QStringLiteral("fill")},
      {PictureFit::Fit, QStringLiteral("Fit"), QStringLiteral("fit")},
  };
  return choices;
}

const PictureFitChoice& find_picture_fit(const QString& name_or_option) {
  for (const PictureFitChoice& choice : picture_fit_choices()) {
    if (choice.name == name_or_option || choice.option == name_or_option) return choice;
  }
  throw ValueError(
      QCoreApplication::translate("CreatorStudio", "Unknown picture fit: %1").arg(name_or_option));
}

QSize SlideshowFraming::frame_size(QSize first_picture) const {
  QSize frame = first_picture;
  if (!size.frame.isEmpty()) {
    frame = size.frame;
  } else if (size.longest_side > 0) {
    frame = bounded(first_picture, size.longest_side);
  }
  // Applied last, so it narrows fixed and bounded sizes alike and never widens. The height follows
  // the aspect ratio and may turn odd: 1920 × 1440 limited to 540 gives 540 × 405.
  if (width_limit > 0 && width_limit < frame.width()) {
    const double height = static_cast<double>(frame.height()) * width_limit / frame.width();
    frame = QSize(width_limit, std::max(1, static_cast<int>(std::lround(height))));
  }
  return frame;
}

QSize SlideshowFraming::least_source_size(QSize picture, QSize frame) const {
  if (!size.is_chosen() || picture.isEmpty()) return frame;
  // The larger ratio makes the picture cover the frame: 4000 × 2160 for 1080 × 1080 has ratios
  // 0.27 and 0.5, so 2000 × 1080 is needed. This is also enough for showing it whole, which is
  // decided only after decoding.
  const double scale = std::max(static_cast<double>(frame.width()) / picture.width(),
                                static_cast<double>(frame.height()) / picture.height());
  return {static_cast<int>(std::ceil(picture.width() * scale)),
          static_cast<int>(std::ceil(picture.height() * scale))};
}

bool SlideshowFraming::shows_whole(const QString& path, const QImage& picture) const {
  if (!size.is_chosen()) return false;
  switch (picture_fit) {
    case PictureFit::Fill:
      return false;
    case PictureFit::Fit:
      return true;
    case PictureFit::DesignsWhole:
      return is_design_picture(path, picture);
  }
  return false;
}

QImage SlideshowFraming::fit(const QImage& picture, QSize frame, bool whole) const {
  if (picture.size() == frame) return picture;
  if (!size.is_chosen()) return lanczos_resize(picture, frame);
  if (whole) return fitted_on_backdrop(picture, frame);
  const QRect crop = centre_crop(picture.size(), frame);
  // A crop already at frame size is copied without resampling, as when 1920 × 1080 fills 1080 ×
  // 1080 with its middle columns.
  if (crop.size() == frame) return picture.copy(crop);
  return lanczos_resize(picture, frame, crop);
}

QRect centre_crop(QSize picture, QSize frame) {
  const qint64 pw = picture.width(), ph = picture.height();
  const qint64 fw = frame.width(), fh = frame.height();
  int width = picture.width();
  int height = picture.height();
  // Compares the aspect ratios by cross-multiplying, so no rounding can pick the wrong side to
  // cut. For 1920 × 1080 in a 1080 × 1920 frame the width becomes 607.5, rounded to 608, starting
  // at 656. The frame's sides must be positive.
  if (pw * fh > fw * ph) {
    width = static_cast<int>(std::clamp<qint64>((ph * fw + fh / 2) / fh, 1, pw));
  } else {
    height = static_cast<int>(std::clamp<qint64>((pw * fh + fw / 2) / fw, 1, ph));
  }
  return {(picture.width() - width) / 2, (picture.height() - height) / 2, width, height};
}

}  // namespace maquetra
