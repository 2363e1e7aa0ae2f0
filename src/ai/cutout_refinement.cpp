#include "ai/cutout_refinement.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace maquetra {

namespace {

// A mask value the model is sure of: the reach of the backdrop stops there.
constexpr int kSure = 242;
// Opacity a cut-out counts as showing (10 %), and as wholly opaque.
constexpr int kVisible = 25;
constexpr int kOpaque = 250;
// A shadow darkens the backdrop's colour down to this share of it.
constexpr double kDeepestShade = 0.4;

double smoothstep(double low, double high, double value) {
  const double t = std::clamp((value - low) / (high - low), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

struct Rgb {
  double r = 0, g = 0, b = 0;
};

Rgb rgb_of(QRgb pixel) { return {double(qRed(pixel)), double(qGreen(pixel)), double(qBlue(pixel))}; }

double distance(const Rgb& a, const Rgb& b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// An 8-bit plane of the picture's size, row after row without padding.
struct Plane {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> values;

  Plane(int w, int h, uint8_t fill = 0) : width(w), height(h), values(static_cast<size_t>(w) * h, fill) {}
  explicit Plane(const QImage& grey) : Plane(grey.width(), grey.height()) {
    const QImage levels = grey.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y)
      std::copy_n(levels.constScanLine(y), width, values.data() + static_cast<size_t>(y) * width);
  }
  uint8_t& operator[](size_t index) { return values[index]; }
  uint8_t operator[](size_t index) const { return values[index]; }
  const uint8_t* row(int y) const { return values.data() + static_cast<size_t>(y) * width; }
  uint8_t* row(int y) { return values.data() + static_cast<size_t>(y) * width; }

  QImage image() const {
    QImage grey(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) std::copy_n(row(y), width, grey.scanLine(y));
    return grey;
  }
};

// The pixels of an ARGB32 picture in one run (its rows are never padded).
const QRgb* pixels_of(const QImage& picture) { return reinterpret_cast<const QRgb*>(picture.constBits()); }

std::array<double, 6> terms(double u, double v) { return {1.0, u, v, u * u, v * v, u * v}; }

double along(int position, int length) { return length > 1 ? 2.0 * position / (length - 1) - 1.0 : 0.0; }

// Solves the 6 x 6 system in place by Gaussian elimination with partial pivoting; false
// when it is singular.
bool solve(std::array<std::array<double, 6>, 6> a, std::array<double, 6>& b) {
  for (int col = 0; col < 6; ++col) {
    int pivot = col;
    for (int row = col + 1; row < 6; ++row) {
      if (std::abs(a[row][col]) > std::abs(a[pivot][col])) pivot = row;
    }
    if (std::abs(a[pivot][col]) < 1e-12) return false;
    std::swap(a[col], a[pivot]);
    std::swap(b[col], b[pivot]);
    for (int row = col + 1; row < 6; ++row) {
      const double factor = a[row][col] / a[col][col];
      for (int k = col; k < 6; ++k) a[row][k] -= factor * a[col][k];
      b[row] -= factor * b[col];
    }
  }
  for (int col = 5; col >= 0; --col) {
    for (int k = col + 1; k < 6; ++k) b[col] -= a[col][k] * b[k];
    b[col] /= a[col][col];
  }
  return true;
}

struct BorderSample {
  std::array<double, 6> terms;
  Rgb colour;
};

// The border band's pixels the model calls background, sampled evenly; `total` counts
// every pixel looked at.
std::vector<BorderSample> border_samples(const QImage& picture, const Plane& mask, int& total) {
  const int width = picture.width();
  const int height = picture.height();
  const int band = std::max(2, std::min(width, height) / 50);
  const int across = std::max(1, band / 8);
  const int step = std::max(1, 2 * (width + height) / 4000);
  const QRgb* colours = pixels_of(picture);
  std::vector<BorderSample> samples;
  total = 0;
  const auto take = [&](int x, int y) {
    ++total;
    const size_t index = static_cast<size_t>(y) * width + x;
    if (qAlpha(colours[index]) < 255 || mask[index] >= 128) return;
    samples.push_back({terms(along(x, width), along(y, height)), rgb_of(colours[index])});
  };
  for (int y = 0; y < band; y += across) {
    for (int x = 0; x < width; x += step) {
      take(x, y);
      take(x, height - 1 - y);
    }
  }
  for (int x = 0; x < band; x += across) {
    for (int y = band; y < height - band; y += step) {
      take(x, y);
      take(width - 1 - x, y);
    }
  }
  return samples;
}

// Fits the three channels to the samples that `inlier` keeps; false when they cannot
// determine a surface.
bool fit_channels(const std::vector<BorderSample>& samples, const std::vector<uint8_t>& inlier,
                  PlainBackdrop& backdrop) {
  std::array<std::array<double, 6>, 6> normal{};
  std::array<std::array<double, 6>, 3> right{};
  for (size_t i = 0; i < samples.size(); ++i) {
    if (!inlier[i]) continue;
    const auto& t = samples[i].terms;
    const double values[3] = {samples[i].colour.r, samples[i].colour.g, samples[i].colour.b};
    for (int j = 0; j < 6; ++j) {
      for (int k = 0; k < 6; ++k) normal[j][k] += t[j] * t[k];
      for (int c = 0; c < 3; ++c) right[c][j] += t[j] * values[c];
    }
  }
  // A touch of ridge on the shape terms keeps a border with one side hidden by the subject
  // from bending the surface wildly.
  for (int j = 1; j < 6; ++j) normal[j][j] += 1e-3 * normal[0][0];
  for (int c = 0; c < 3; ++c) {
    if (!solve(normal, right[c])) return false;
    backdrop.channels[c] = right[c];
  }
  return true;
}

Rgb fitted(const PlainBackdrop& backdrop, const std::array<double, 6>& t) {
  double values[3];
  for (int c = 0; c < 3; ++c) {
    double sum = 0;
    for (int j = 0; j < 6; ++j) sum += backdrop.channels[c][j] * t[j];
    values[c] = std::clamp(sum, 0.0, 255.0);
  }
  return {values[0], values[1], values[2]};
}

Rgb backdrop_rgb(const PlainBackdrop& backdrop, int x, int y) {
  return fitted(backdrop, terms(along(x, backdrop.width), along(y, backdrop.height)));
}

// Colour distances below `low` are the backdrop, above `high` something else.
struct Tolerance {
  double low;
  double high;
};

Tolerance tolerance_of(const PlainBackdrop& backdrop) {
  const double low = std::max(8.0, 3.0 * backdrop.spread);
  return {low, low + 24.0};
}

// How much a colour looks like the backdrop behind it (1) or not (0). The backdrop in shade
// (the same colour, darker) counts as far as `shade_trust` says.
double likeness(const Rgb& colour, const Rgb& behind, const Tolerance& tolerance, double shade_trust) {
  const double dr = colour.r - behind.r;
  const double dg = colour.g - behind.g;
  const double db = colour.b - behind.b;
  const double squared = dr * dr + dg * dg + db * db;
  if (squared <= tolerance.low * tolerance.low) return 1.0;
  const double plain = squared >= tolerance.high * tolerance.high
                           ? 0.0
                           : 1.0 - smoothstep(tolerance.low, tolerance.high, std::sqrt(squared));
  if (shade_trust <= 0) return plain;
  const double norm = behind.r * behind.r + behind.g * behind.g + behind.b * behind.b;
  if (norm <= 0) return plain;
  const double k = (colour.r * behind.r + colour.g * behind.g + colour.b * behind.b) / norm;
  if (k < kDeepestShade || k > 1.0) return plain;
  const double shade = 1.0 - smoothstep(tolerance.low, tolerance.high,
                                        distance(colour, Rgb{k * behind.r, k * behind.g, k * behind.b}));
  return std::max(plain, shade * shade_trust);
}

// Calls `visit(pixels, touches_border)` for each connected group of the pixels (indices
// y * width + x) that `member` accepts: 8-connected with `diagonal`, else 4-connected.
template <typename Member, typename Visit>
void for_each_region(int width, int height, bool diagonal, Member&& member, Visit&& visit) {
  const size_t count = static_cast<size_t>(width) * height;
  std::vector<uint8_t> seen(count, 0);
  std::vector<int> region;
  for (size_t start = 0; start < count; ++start) {
    if (seen[start] || !member(static_cast<int>(start))) continue;
    region.clear();
    region.push_back(static_cast<int>(start));
    seen[start] = 1;
    bool touches_border = false;
    for (size_t head = 0; head < region.size(); ++head) {
      const int index = region[head];
      const int x = index % width;
      const int y = index / width;
      touches_border = touches_border || x == 0 || y == 0 || x == width - 1 || y == height - 1;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if ((dx == 0 && dy == 0) || (!diagonal && dx != 0 && dy != 0)) continue;
          const int nx = x + dx;
          const int ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
          const int next = ny * width + nx;
          if (seen[next] || !member(next)) continue;
          seen[next] = 1;
          region.push_back(next);
        }
      }
    }
    visit(region, touches_border);
  }
}

// The backdrop's colour along row `y`, one entry a column.
void backdrop_row(const PlainBackdrop& backdrop, int y, std::vector<Rgb>& colours) {
  colours.resize(backdrop.width);
  for (int x = 0; x < backdrop.width; ++x) colours[x] = backdrop_rgb(backdrop, x, y);
}

// The share of `pixels` whose colour is the backdrop's.
double backdrop_share(const std::vector<int>& pixels, const QImage& picture, const PlainBackdrop& backdrop) {
  const Tolerance tolerance = tolerance_of(backdrop);
  const QRgb* colours = pixels_of(picture);
  int matching = 0;
  for (const int index : pixels) {
    const Rgb behind = backdrop_rgb(backdrop, index % picture.width(), index / picture.width());
    matching += likeness(rgb_of(colours[index]), behind, tolerance, 1.0) > 0.5;
  }
  return pixels.empty() ? 0.0 : static_cast<double>(matching) / pixels.size();
}

// Colour sums of the opaque and of the transparent pixels in cells of a coarse grid, each
// cell summed with its neighbours, so that an edge pixel finds the subject's and the
// background's colour near it.
class NearbyColours {
 public:
  // `reach`: how many cells around a cell count as near it.
  NearbyColours(const QImage& cut, const Plane& alpha, int reach)
      : width_(cut.width()), height_(cut.height()) {
    cell_ = std::max(4, std::min(width_, height_) / 128);
    columns_ = (width_ + cell_ - 1) / cell_;
    rows_ = (height_ + cell_ - 1) / cell_;
    std::vector<Sum> sums(static_cast<size_t>(columns_) * rows_ * 2);
    for (int y = 0; y < height_; ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(cut.constScanLine(y));
      const uint8_t* level = alpha.row(y);
      for (int x = 0; x < width_; ++x) {
        const int kind = level[x] >= kOpaque ? 0 : level[x] <= 5 ? 1 : -1;
        if (kind < 0 || qAlpha(row[x]) == 0) continue;
        Sum& sum = sums[((y / cell_) * columns_ + x / cell_) * 2 + kind];
        sum.add(rgb_of(row[x]));
      }
    }
    // Each cell with the cells up to `reach` away.
    sums_.assign(sums.size(), Sum{});
    for (int cy = 0; cy < rows_; ++cy) {
      for (int cx = 0; cx < columns_; ++cx) {
        for (int dy = -reach; dy <= reach; ++dy) {
          for (int dx = -reach; dx <= reach; ++dx) {
            const int nx = cx + dx;
            const int ny = cy + dy;
            if (nx < 0 || ny < 0 || nx >= columns_ || ny >= rows_) continue;
            for (int kind = 0; kind < 2; ++kind) {
              sums_[(cy * columns_ + cx) * 2 + kind].add(sums[(ny * columns_ + nx) * 2 + kind]);
            }
          }
        }
      }
    }
  }

  std::optional<Rgb> subject(int x, int y) const { return at(x, y, 0); }
  std::optional<Rgb> background(int x, int y) const { return at(x, y, 1); }

 private:
  struct Sum {
    double r = 0, g = 0, b = 0;
    double count = 0;
    void add(const Rgb& c) {
      r += c.r;
      g += c.g;
      b += c.b;
      count += 1;
    }
    void add(const Sum& other) {
      r += other.r;
      g += other.g;
      b += other.b;
      count += other.count;
    }
  };

  std::optional<Rgb> at(int x, int y, int kind) const {
    const Sum& sum = sums_[((y / cell_) * columns_ + x / cell_) * 2 + kind];
    if (sum.count == 0) return std::nullopt;
    return Rgb{sum.r / sum.count, sum.g / sum.count, sum.b / sum.count};
  }

  int width_;
  int height_;
  int cell_ = 4;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<Sum> sums_;
};

// The mask with what the model is nearly sure of made sure: levels below 5 % become 0 and
// above 95 % become 255, the rest stretched between (half stays half).
Plane firm_mask(const QImage& mask) {
  Plane firm(mask);
  uint8_t levels[256];
  for (int level = 0; level < 256; ++level) {
    levels[level] = static_cast<uint8_t>(std::clamp((level - 13) * 255 / (kSure - 13), 0, 255));
  }
  for (uint8_t& value : firm.values) value = levels[value];
  return firm;
}

// Pixels within `radius` of one that `member` accepts (a square around each).
Plane near_to(const Plane& plane, int radius, bool (*member)(uint8_t)) {
  const int width = plane.width;
  const int height = plane.height;
  Plane rows(width, height);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = plane.row(y);
    int last = -radius - 1;  // the nearest member to the left so far
    for (int x = 0; x < width + radius; ++x) {
      if (x < width && member(row[x])) last = x;
      const int target = x - radius;
      if (target >= 0 && x - last <= 2 * radius) rows[static_cast<size_t>(y) * width + target] = 1;
    }
  }
  Plane near(width, height);
  for (int x = 0; x < width; ++x) {
    int last = -radius - 1;
    for (int y = 0; y < height + radius; ++y) {
      if (y < height && rows[static_cast<size_t>(y) * width + x]) last = y;
      const int target = y - radius;
      if (target >= 0 && y - last <= 2 * radius) near[static_cast<size_t>(target) * width + x] = 1;
    }
  }
  return near;
}

// A model's mask reaches a little past the subject's outline, so the outline's pixels that
// are half backdrop count as wholly subject: near the transparent backdrop, each pixel's
// opacity is at most the share of the subject's nearby colour in its own (its colour seen
// as a mix of that colour and the backdrop's).
void tighten_outline(Plane& alpha, const QImage& picture, const PlainBackdrop& backdrop,
                     const NearbyColours& nearby) {
  const Tolerance tolerance = tolerance_of(backdrop);
  const Plane outline = near_to(alpha, 3, [](uint8_t level) { return level <= 5; });
  for (int y = 0; y < alpha.height; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    uint8_t* level = alpha.row(y);
    const uint8_t* near = outline.row(y);
    for (int x = 0; x < alpha.width; ++x) {
      if (level[x] <= 5 || !near[x]) continue;
      const std::optional<Rgb> subject = nearby.subject(x, y);
      if (!subject) continue;
      const Rgb behind = backdrop_rgb(backdrop, x, y);
      if (distance(*subject, behind) < tolerance.high) continue;  // a subject of the backdrop's colour
      const Rgb span{subject->r - behind.r, subject->g - behind.g, subject->b - behind.b};
      const double length = span.r * span.r + span.g * span.g + span.b * span.b;
      const Rgb seen = rgb_of(row[x]);
      const double share =
          ((seen.r - behind.r) * span.r + (seen.g - behind.g) * span.g + (seen.b - behind.b) * span.b) /
          length;
      level[x] = static_cast<uint8_t>(std::min<double>(level[x], 255.0 * std::clamp(share, 0.0, 1.0) + 0.5));
    }
  }
}

std::optional<PlainBackdrop> plain_backdrop(const QImage& picture, const Plane& mask) {
  if (picture.width() < 16 || picture.height() < 16) return std::nullopt;
  int total = 0;
  const std::vector<BorderSample> samples = border_samples(picture, mask, total);
  // Most of the border must be background by the model's own reckoning.
  if (samples.size() < 32 || samples.size() < 0.6 * total) return std::nullopt;

  PlainBackdrop backdrop;
  backdrop.width = picture.width();
  backdrop.height = picture.height();
  std::vector<uint8_t> inlier(samples.size(), 1);
  std::vector<double> residuals(samples.size());
  size_t kept = samples.size();
  // Fitted again without the pixels that stray (a stray object, a label at the edge).
  for (int round = 0; round < 4; ++round) {
    if (!fit_channels(samples, inlier, backdrop)) return std::nullopt;
    for (size_t i = 0; i < samples.size(); ++i) {
      residuals[i] = distance(samples[i].colour, fitted(backdrop, samples[i].terms));
    }
    std::vector<double> sorted = residuals;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    backdrop.spread = sorted[sorted.size() / 2];
    const double limit = std::max(6.0, 3.0 * backdrop.spread);
    kept = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
      inlier[i] = residuals[i] <= limit;
      kept += inlier[i];
    }
    if (kept < 16) return std::nullopt;
  }
  // Plain: the fit explains nearly all of the border, closely.
  if (kept < 0.9 * samples.size() || backdrop.spread > 5.0) return std::nullopt;
  return backdrop;
}

Plane matte(const QImage& picture, const Plane& mask, const PlainBackdrop& backdrop) {
  const int width = picture.width();
  const int height = picture.height();
  const Tolerance tolerance = tolerance_of(backdrop);
  // How much each pixel looks like the backdrop behind it. The backdrop in shade (a soft
  // shadow) counts only where the model too calls it background: a grey product is the
  // backdrop's colour in shade as well.
  Plane like(width, height);
  std::vector<Rgb> behind;
  for (int y = 0; y < height; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    const uint8_t* level = mask.row(y);
    uint8_t* out = like.row(y);
    backdrop_row(backdrop, y, behind);
    for (int x = 0; x < width; ++x) {
      const double shade_trust = std::clamp((235.0 - level[x]) / 60.0, 0.0, 1.0);
      out[x] =
          static_cast<uint8_t>(255.0 * likeness(rgb_of(row[x]), behind[x], tolerance, shade_trust) + 0.5);
    }
  }
  // What the model is sure of stops the reach of the backdrop, unless it is a speck: a
  // quantised model is sure of odd specks of a plain backdrop too.
  Plane barrier(width, height);
  const size_t least_solid = static_cast<size_t>(width) * height / 200;
  for_each_region(
      width, height, true, [&](int index) { return mask[index] >= kSure; },
      [&](const std::vector<int>& pixels, bool) {
        if (pixels.size() < least_solid) return;
        for (const int index : pixels) barrier[index] = 1;
      });
  // Right at the outline of a subject of the backdrop's colour (a white label) the model's own
  // soft edge stays: colour cannot tell where such a subject ends. The subject's colour is
  // taken right beside each pixel (a label's, not the bottle's around it).
  const NearbyColours nearby(picture, mask, 1);
  const Plane at_outline = near_to(barrier, 2, [](uint8_t level) { return level != 0; });
  const auto pale_subject_near = [&](int index) {
    const int x = index % width;
    const int y = index / width;
    const std::optional<Rgb> subject = nearby.subject(x, y);
    return subject && distance(*subject, backdrop_rgb(backdrop, x, y)) < tolerance.high;
  };
  Plane alpha = mask;
  for_each_region(
      width, height, false, [&](int index) { return like[index] > 0 && barrier[index] == 0; },
      [&](const std::vector<int>& pixels, bool touches_border) {
        if (!touches_border) return;  // enclosed by the subject: the model knows best there
        for (const int index : pixels) {
          if (at_outline[index] && pale_subject_near(index)) continue;
          alpha[index] = static_cast<uint8_t>((alpha[index] * (255 - like[index]) + 127) / 255);
        }
      });
  tighten_outline(alpha, picture, backdrop, nearby);
  return alpha;
}

void clean(Plane& alpha, const QImage& picture, const std::optional<PlainBackdrop>& backdrop) {
  const int width = alpha.width;
  const int height = alpha.height;
  const size_t area = static_cast<size_t>(width) * height;
  // Islands: what shows, apart from the rest.
  for_each_region(
      width, height, true, [&](int index) { return alpha[index] > kVisible; },
      [&](const std::vector<int>& pixels, bool) {
        int peak = 0;
        for (const int index : pixels) peak = std::max<int>(peak, alpha[index]);
        const bool small = pixels.size() <= area / 100;
        const bool faint = peak < 128 && small;
        const bool backdrop_coloured =
            backdrop && (small || peak < kSure) && backdrop_share(pixels, picture, *backdrop) >= 0.9;
        if (!faint && !backdrop_coloured) return;
        for (const int index : pixels) alpha[index] = 0;
      });
  // Pinholes: small dips of opacity enclosed by the opaque subject, which do not see through
  // to the backdrop.
  for_each_region(
      width, height, false, [&](int index) { return alpha[index] < kOpaque; },
      [&](const std::vector<int>& pixels, bool touches_border) {
        if (touches_border || pixels.size() > std::max<size_t>(16, area / 1000)) return;
        int lowest = 255;
        for (const int index : pixels) lowest = std::min<int>(lowest, alpha[index]);
        // A see-through hole showing the backdrop, or perhaps a real one in a busy picture.
        if (lowest < 128 && (!backdrop || backdrop_share(pixels, picture, *backdrop) >= 0.5)) return;
        for (const int index : pixels) alpha[index] = 255;
      });
}

void decontaminate(QImage& cut, const Plane& alpha, const std::optional<PlainBackdrop>& backdrop) {
  const NearbyColours nearby(cut, alpha, 2);
  for (int y = 0; y < cut.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(cut.scanLine(y));
    const uint8_t* level = alpha.row(y);
    for (int x = 0; x < cut.width(); ++x) {
      if (level[x] <= 5 || level[x] >= kOpaque || qAlpha(row[x]) == 0) continue;
      const std::optional<Rgb> behind = backdrop ? backdrop_rgb(*backdrop, x, y) : nearby.background(x, y);
      const std::optional<Rgb> subject = nearby.subject(x, y);
      if (!behind && !subject) continue;
      const double a = level[x] / 255.0;
      const Rgb seen = rgb_of(row[x]);
      Rgb own = subject.value_or(seen);
      if (behind) {
        // The colour that, laid over the background at this alpha, gives the pixel's colour;
        // trusted the more, the more of the pixel the subject covers.
        const auto unmix = [a](double mixed, double back) {
          return std::clamp((mixed - (1 - a) * back) / a, 0.0, 255.0);
        };
        const Rgb unmixed{unmix(seen.r, behind->r), unmix(seen.g, behind->g), unmix(seen.b, behind->b)};
        const double trust = subject ? smoothstep(0.1, 0.6, a) : 1.0;
        own = {trust * unmixed.r + (1 - trust) * own.r, trust * unmixed.g + (1 - trust) * own.g,
               trust * unmixed.b + (1 - trust) * own.b};
      }
      row[x] = qRgba(int(own.r + 0.5), int(own.g + 0.5), int(own.b + 0.5), qAlpha(row[x]));
    }
  }
}

}  // namespace

QRgb PlainBackdrop::colour_at(int x, int y) const {
  const Rgb c = backdrop_rgb(*this, x, y);
  return qRgb(int(c.r + 0.5), int(c.g + 0.5), int(c.b + 0.5));
}

std::optional<PlainBackdrop> find_plain_backdrop(const QImage& picture, const QImage& mask) {
  if (mask.size() != picture.size()) return std::nullopt;
  return plain_backdrop(picture.convertToFormat(QImage::Format_ARGB32), Plane(mask));
}

void clean_islands(QImage& alpha, const QImage& picture, const std::optional<PlainBackdrop>& backdrop) {
  Plane levels(alpha);
  clean(levels, picture.convertToFormat(QImage::Format_ARGB32), backdrop);
  alpha = levels.image();
}

void decontaminate_edges(QImage& cut, const QImage& alpha, const std::optional<PlainBackdrop>& backdrop) {
  decontaminate(cut, Plane(alpha), backdrop);
}

QImage refine_cutout(const QImage& picture, const QImage& mask) {
  QImage cut = picture.convertToFormat(QImage::Format_ARGB32);
  if (cut.isNull() || mask.size() != cut.size()) return cut;
  const Plane firm = firm_mask(mask);
  const std::optional<PlainBackdrop> backdrop = plain_backdrop(cut, firm);
  Plane alpha = backdrop ? matte(cut, firm, *backdrop) : firm;
  clean(alpha, cut, backdrop);
  for (int y = 0; y < cut.height(); ++y) {
    QRgb* pixel = reinterpret_cast<QRgb*>(cut.scanLine(y));
    const uint8_t* level = alpha.row(y);
    for (int x = 0; x < cut.width(); ++x) {
      pixel[x] =
          qRgba(qRed(pixel[x]), qGreen(pixel[x]), qBlue(pixel[x]), (qAlpha(pixel[x]) * level[x] + 127) / 255);
    }
  }
  decontaminate(cut, alpha, backdrop);
  return cut;
}

}  // namespace maquetra
