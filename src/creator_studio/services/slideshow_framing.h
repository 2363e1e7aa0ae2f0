#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

namespace maquetra {

// A size a slideshow can be written at. The first one of the list, "Same as first
// picture", is the classic rule: the frames take the first picture's size and later
// pictures of another size are stretched to it. Every other size is a chosen size:
// each picture is scaled to cover the frame and cropped at the centre, never stretched.
struct SlideshowOutputSize {
  QString name;          // as lists show it, and as the studio project file keeps it
  QString option;        // the word of `maquetra-cli slideshow --size`
  QSize frame;           // a fixed frame size; empty when it follows the first picture
  int longest_side = 0;  // following the first picture: the most its longer side may be (0: no bound)

  bool is_chosen() const { return !frame.isEmpty() || longest_side > 0; }
  bool operator==(const SlideshowOutputSize&) const = default;
};

// Every output size, in the order lists show them; the first is the default.
const QList<SlideshowOutputSize>& slideshow_output_sizes();
// The size with this name or command-line word; throws ValueError for any other text.
const SlideshowOutputSize& find_slideshow_output_size(const QString& name_or_option);

// The width GIF frames are made at when none is asked for: 540 pixels with a chosen size,
// none (the frame's own width) with the classic rule.
inline constexpr int DEFAULT_GIF_WIDTH = 540;

// The size's name with the frame size of its GIF ("Square 1080 × 1080 — GIF 540 × 540"),
// for the sizes that follow the first picture from `first_picture` when it is known.
QString output_size_label(const SlideshowOutputSize& size, QSize first_picture = QSize());

// How pictures take a frame of a chosen size.
enum class PictureFit {
  DesignsWhole,  // a finished design is shown whole, a photo covers the frame
  Fill,          // every picture covers the frame, cropped at the centre
  Fit,           // every picture is shown whole over a backdrop
};

struct PictureFitChoice {
  PictureFit fit;
  QString name;    // as lists show it and the studio project file keeps it
  QString option;  // the word of `maquetra-cli slideshow --fit`
};

// "Fit designs, fill photos" (the default), "Fill", "Fit", in that order.
const QList<PictureFitChoice>& picture_fit_choices();
// The choice with this name or command-line word; throws ValueError for any other text.
const PictureFitChoice& find_picture_fit(const QString& name_or_option);

// How pictures become frames of one slideshow: the output size and, for a GIF, the width
// its frames are made at (never wider than the output size; 0 keeps the output width).
struct SlideshowFraming {
  SlideshowOutputSize size = slideshow_output_sizes().first();
  int width_limit = 0;
  PictureFit picture_fit = PictureFit::DesignsWhole;

  // The frame size of a slideshow whose first picture has `first_picture`'s size.
  QSize frame_size(QSize first_picture) const;
  // The least size a picture of `picture` size can be decoded at and still be fitted to
  // `frame` without losing detail.
  QSize least_source_size(QSize picture, QSize frame) const;
  // Whether the picture (read from `path`) is shown whole: never with the classic rule,
  // else as the choice says, a design (is_design_picture) whole and a photo not for the
  // default one.
  bool shows_whole(const QString& path, const QImage& picture) const;
  // `picture` made frame-sized: stretched with the classic rule; `whole`, fitted over a
  // backdrop (fitted_on_backdrop); else scaled to cover the frame and cropped at the
  // centre. Lanczos resampling in every case.
  QImage fit(const QImage& picture, QSize frame, bool whole = false) const;
};

// The centred part of a `picture`-sized image that has the aspect ratio of `frame`.
QRect centre_crop(QSize picture, QSize frame);

}  // namespace maquetra
