/*
 * Computes WCAG luminance and contrast, converts between sRGB and OKLab, and finds a lightness at
 * which a text colour reads over its backdrop. A Backdrop reduces raw pixels to counted colours
 * sorted by log luminance, so the contrast of an opaque text can be found by walking outwards from
 * its own luminance. shift_lightness_for_contrast ties the parts together: it takes the text to
 * OKLab, tries lightnesses through from_oklab and judges each with worst_contrast.
 */
#include "document/colour_science.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace maquetra {

namespace {

// The WCAG 2.x channel linearisation.
double linear_channel(double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// The same for 8-bit channels, looked up.
const std::array<double, 256>& linear_table() {
  // Filled on first use and then shared; building a Backdrop looks up three channels for each
  // distinct colour, which would otherwise cost three calls of std::pow.
  static const std::array<double, 256> table = [] {
    std::array<double, 256> values{};
    for (int i = 0; i < 256; ++i) values[static_cast<size_t>(i)] = linear_channel(i / 255.0);
    return values;
  }();
  return table;
}

double luminance_of(QRgb pixel) {
  const auto& linear = linear_table();
  return 0.2126 * linear[static_cast<size_t>(qRed(pixel))] + 0.7152 * linear[static_cast<size_t>(qGreen(pixel))] +
         0.0722 * linear[static_cast<size_t>(qBlue(pixel))];
}

// sRGB encoding of a linear channel (the inverse of the standard linearisation).
double encoded_channel(double c) { return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055; }
// The threshold differs from linear_channel's, but no 8-bit channel lies between the two: 10/255
// is about 0.0392 and 11/255 about 0.0431.
double decoded_channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

struct LinearRgb {
  double r, g, b;
  bool in_gamut() const {
    // Leaves room for rounding in the matrices, so that white or a pure primary taken through
    // OKLab and back is not treated as out of gamut and stripped of chroma.
    constexpr double e = 1e-7;
    return r >= -e && r <= 1 + e && g >= -e && g <= 1 + e && b >= -e && b <= 1 + e;
  }
};

// Runs to_oklab backwards: the first matrix recovers the cube roots, cubing undoes them, and the
// second matrix returns linear sRGB. Channels may fall outside 0 to 1, which in_gamut tests.
LinearRgb linear_of(const OkLab& lab) {
  const double l_ = lab.L + 0.3963377774 * lab.a + 0.2158037573 * lab.b;
  const double m_ = lab.L - 0.1055613458 * lab.a - 0.0638541728 * lab.b;
  const double s_ = lab.L - 0.0894841775 * lab.a - 1.2914855480 * lab.b;
  const double l = l_ * l_ * l_;
  const double m = m_ * m_ * m_;
  const double s = s_ * s_ * s_;
  return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
          -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
          -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

// The inner clamp removes the small overshoot that in_gamut tolerates before the power is taken.
// Linear 0.5 encodes to about 0.735 and so gives 188.
int to_byte(double linear) {
  return static_cast<int>(std::lround(std::clamp(encoded_channel(std::clamp(linear, 0.0, 1.0)), 0.0, 1.0) * 255));
}

// The colour at OKLab lightness `L` with the hue and chroma of `lab` (chroma reduced to fit),
// carrying `alpha`.
QColor at_lightness(const OkLab& lab, double L, int alpha) {
  QColor colour = from_oklab({L, lab.a, lab.b});
  colour.setAlpha(alpha);
  return colour;
}

}  // namespace

double relative_luminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * linear_channel(rgb.redF()) + 0.7152 * linear_channel(rgb.greenF()) +
         0.0722 * linear_channel(rgb.blueF());
}

double contrast_of_luminances(double first, double second) {
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

double contrast_ratio(const QColor& first, const QColor& second) {
  return contrast_of_luminances(relative_luminance(first), relative_luminance(second));
}

QColor composite_over(const QColor& top, const QColor& bottom) {
  const QColor a = top.toRgb();
  const QColor b = bottom.toRgb();
  const double alpha = a.alphaF();
  // Mixes the encoded channel values, not linear light: black at alpha 128 over white gives 127 in
  // each channel.
  const auto mix = [alpha](int over, int under) {
    return static_cast<int>(std::lround(over * alpha + under * (1 - alpha)));
  };
  return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

bool is_large_text(double point_size, bool bold) { return point_size >= 18 || (bold && point_size >= 14); }

double required_text_contrast(double point_size, bool bold) {
  return is_large_text(point_size, bold) ? kLargeTextContrast : kNormalTextContrast;
}

double OkLab::chroma() const { return std::hypot(a, b); }

OkLab to_oklab(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  const double r = decoded_channel(rgb.redF());
  const double g = decoded_channel(rgb.greenF());
  const double b = decoded_channel(rgb.blueF());
  const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
          1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
          0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

QColor from_oklab(const OkLab& lab) {
  const double L = std::clamp(lab.L, 0.0, 1.0);
  LinearRgb rgb = linear_of({L, lab.a, lab.b});
  // Halves the interval of chroma shares 24 times. Share 0 is a grey, which fits at any lightness
  // from 0 to 1, so `low` starts at a share that fits and moves only to others that do; the final
  // colour is therefore taken from `low`, not `high`.
  if (!rgb.in_gamut()) {
    // The largest share of the chroma that still fits.
    double low = 0;
    double high = 1;
    for (int i = 0; i < 24; ++i) {
      const double mid = (low + high) / 2;
      (linear_of({L, lab.a * mid, lab.b * mid}).in_gamut() ? low : high) = mid;
    }
    rgb = linear_of({L, lab.a * low, lab.b * low});
  }
  return QColor(to_byte(rgb.r), to_byte(rgb.g), to_byte(rgb.b));
}

double oklab_distance(const QColor& first, const QColor& second) {
  const OkLab a = to_oklab(first);
  const OkLab b = to_oklab(second);
  return std::sqrt((a.L - b.L) * (a.L - b.L) + (a.a - b.a) * (a.a - b.a) + (a.b - b.b) * (a.b - b.b));
}

Backdrop::Backdrop(const std::vector<QRgb>& pixels) {
  QHash<QRgb, qint64> counts;
  // Forcing alpha to 255 makes pixels that differ only in alpha count as one colour.
  for (const QRgb pixel : pixels) ++counts[pixel | 0xFF000000u];
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    entries_.push_back({std::log(luminance_of(it.key()) + 0.05), it.key(), it.value()});
    total_ += it.value();
  }
  // Both the binary search and the outward walk in worst_contrast need this order. The hash yields
  // its keys in no fixed order, so equal luminances are settled by colour to keep the result
  // repeatable.
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    return a.log_luminance < b.log_luminance || (a.log_luminance == b.log_luminance && a.colour < b.colour);
  });
}

std::vector<QRgb> Backdrop::colours() const {
  std::vector<QRgb> colours;
  for (const Entry& entry : entries_) colours.push_back(entry.colour);
  return colours;
}

qint64 Backdrop::passed_over() const {
  // Rounded down, so 1000 pixels pass over 20, while a backdrop of fewer than 50 passes over none.
  return static_cast<qint64>(std::floor(static_cast<double>(total_) * kBackdropSpeckShare));
}

double Backdrop::worst_contrast(const QColor& text) const {
  // 21 is the contrast of black on white, the highest there is, so a text with nothing behind it
  // meets any WCAG level and is left as it is.
  if (empty()) return 21.0;
  qint64 passing = passed_over();
  // A translucent text looks different over each colour, so it has no single luminance to walk
  // from; every ratio is worked out and sorted instead.
  if (text.alpha() < 255) {
    std::vector<std::pair<double, qint64>> ratios;
    for (const Entry& entry : entries_) {
      const QColor under = QColor::fromRgb(entry.colour);
      ratios.emplace_back(contrast_ratio(composite_over(text, under), under), entry.count);
    }
    std::sort(ratios.begin(), ratios.end());
    // With 20 pixels to pass over and counts of 5 and 30 in order of ratio, the first is skipped,
    // leaving 15, and the second decides because 30 is more than 15.
    for (const auto& [ratio, count] : ratios) {
      if (count > passing) return ratio;
      passing -= count;
    }
    return ratios.back().first;
  }
  // An opaque colour reads least well over the luminances nearest its own: walk outwards
  // from it, nearest first, past the share passed over.
  const double own = std::log(relative_luminance(text) + 0.05);
  auto above = std::lower_bound(entries_.begin(), entries_.end(), own,
                                [](const Entry& entry, double value) { return entry.log_luminance < value; });
  // `below` marks the end of the darker entries still to visit, so the next one is
  // std::prev(below); `above` points straight at the next lighter one.
  auto below = above;
  // The entries hold more pixels than are passed over, so the walk ends inside them.
  while (true) {
    // The order of the tests keeps both iterators in range: `above` is read only before the end,
    // and std::prev(below) only when a darker entry is left. Equal distances go to the lighter
    // side.
    const bool take_above = above != entries_.end() &&
                            (below == entries_.begin() || above->log_luminance - own <= own - std::prev(below)->log_luminance);
    const Entry& entry = take_above ? *above : *std::prev(below);
    // The distance between two logs is the log of the ratio. Black text over white is log(1.05) -
    // log(0.05), whose exponent is 21.
    if (entry.count > passing) return std::exp(std::fabs(entry.log_luminance - own));
    passing -= entry.count;
    if (take_above) {
      ++above;
    } else {
      --below;
    }
  }
}

QColor shift_lightness_for_contrast(const QColor& colour, const Backdrop& backdrop, double needed) {
  if (backdrop.worst_contrast(colour) >= needed) return colour;
  const OkLab lab = to_oklab(colour);
  const int alpha = colour.alpha();
  // Judges the colour after gamut fitting and rounding to 8 bits, which is the same colour that is
  // returned in the end.
  const auto reads = [&](double L) { return backdrop.worst_contrast(at_lightness(lab, L, alpha)) >= needed; };
  std::optional<double> best;
  for (const double end : {0.0, 1.0}) {
    // Walk towards the end in small steps (over a backdrop both darker and lighter than the
    // text, what reads may lie midway), then narrow the first step that reads.
    constexpr int kSteps = 100;
    // Signed: from lightness 0.6 the step is -0.006 towards black and 0.004 towards white.
    const double step = (end - lab.L) / kSteps;
    double failing = lab.L;
    std::optional<double> passing;
    for (int i = 1; i <= kSteps && !passing; ++i) {
      const double L = lab.L + step * i;
      if (reads(L)) {
        passing = L;
      } else {
        failing = L;
      }
    }
    if (!passing) continue;
    // `passing` holds only lightnesses that were tested and read, so the result reads even if
    // contrast does not change steadily between the two ends. Sixteen halvings shrink a step of at
    // most 0.01 to below a millionth.
    for (int i = 0; i < 16; ++i) {
      const double mid = (failing + *passing) / 2;
      if (reads(mid)) {
        passing = mid;
      } else {
        failing = mid;
      }
    }
    // Black is tried first and replaced only by a strictly smaller move, so a tie goes to the
    // darker colour.
    if (!best || std::fabs(*passing - lab.L) < std::fabs(*best - lab.L)) best = passing;
  }
  if (best) return at_lightness(lab, *best, alpha);
  // Nothing reads: the lightness that reads best.
  double best_L = 0;
  double best_ratio = 0;
  for (int i = 0; i <= 100; ++i) {
    const double ratio = backdrop.worst_contrast(at_lightness(lab, i / 100.0, alpha));
    if (ratio > best_ratio) {
      best_ratio = ratio;
      best_L = i / 100.0;
    }
  }
  return at_lightness(lab, best_L, alpha);
}

}  // namespace maquetra
