#pragma once

#include <QColor>
#include <QString>
#include <vector>

// Colour arithmetic shared by everything that judges or picks colours: WCAG 2.x luminance and
// contrast, the OKLab perceptual space and distances in it, and what a text colour reads at
// over the colours behind it. Pure functions; colours are sRGB.
namespace maquetra {

// WCAG 2.x contrast levels: normal text, and large text (18 points, 24 px at 96 dpi, or more;
// 14 points, 18.66 px, or more when bold).
inline constexpr double kNormalTextContrast = 4.5;
inline constexpr double kLargeTextContrast = 3.0;

// Relative luminance, 0 (black) to 1 (white); alpha is ignored.
double relative_luminance(const QColor& colour);
// (lighter + 0.05) / (darker + 0.05) of two luminances or colours, from 1 to 21.
double contrast_of_luminances(double first, double second);
double contrast_ratio(const QColor& first, const QColor& second);
// The opaque colour that `top` (with its alpha) shows over the opaque `bottom`.
QColor composite_over(const QColor& top, const QColor& bottom);

// Whether text of that size in points counts as large.
bool is_large_text(double point_size, bool bold);
// The contrast text of that size needs: 3 for large text, else 4.5.
double required_text_contrast(double point_size, bool bold);

struct OkLab {
  double L = 0;  // lightness, 0 (black) to 1 (white)
  double a = 0;  // green (-) to red (+)
  double b = 0;  // blue (-) to yellow (+)
  double chroma() const;
};
OkLab to_oklab(const QColor& colour);
// The nearest sRGB colour of the same lightness and hue: chroma is reduced until the colour
// fits the sRGB gamut. Opaque.
QColor from_oklab(const OkLab& lab);
// Perceptual distance (Euclidean in OKLab): about 0.02 is a just-noticeable difference.
double oklab_distance(const QColor& first, const QColor& second);

// A text's backdrop is judged by its worst part, not its worst speck: the contrast a colour
// reaches over all but this share of the backdrop's area that reads least well. A confetti
// corner or a highlight in a photo does not decide; any patch a word could sit on does.
inline constexpr double kBackdropSpeckShare = 0.02;

// The colours behind a text, with what any text colour reads at over them.
class Backdrop {
 public:
  Backdrop() = default;
  // The pixels of the area behind the text (alpha ignored).
  explicit Backdrop(const std::vector<QRgb>& pixels);

  bool empty() const { return total_ == 0; }
  // The distinct colours, darkest first.
  std::vector<QRgb> colours() const;
  // The contrast `text` reaches over the worst part of the backdrop (kBackdropSpeckShare), a
  // translucent text colour composited over each colour first. 21 over an empty backdrop.
  double worst_contrast(const QColor& text) const;

 private:
  struct Entry {
    double log_luminance;  // log(luminance + 0.05): contrast is the exponent of a distance
    QRgb colour;
    qint64 count;
  };
  std::vector<Entry> entries_;  // by luminance, ascending
  qint64 total_ = 0;
  // How many of the least readable pixels are passed over.
  qint64 passed_over() const;
};

// The colours behind one text layer of a page.
struct TextBackdrop {
  QString layer_id;
  Backdrop backdrop;
};

// `colour` (alpha kept) with its OKLab lightness moved up or down, whichever needs the
// smaller move, just far enough that it reads at `needed` over the backdrop (over one both
// darker and lighter than the text that may be a lightness midway). When no lightness
// reads, the one that reads best.
QColor shift_lightness_for_contrast(const QColor& colour, const Backdrop& backdrop, double needed);

}  // namespace maquetra
