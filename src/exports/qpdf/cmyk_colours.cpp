#include "exports/qpdf/cmyk_colours.h"

#include <lcms2.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <thread>

#include <QCoreApplication>
#include "document/errors.h"

namespace maquetra {

namespace {

constexpr int CHANNELS = 4;

struct ProfileCloser {
  void operator()(void* profile) const { cmsCloseProfile(profile); }
};
struct TransformDeleter {
  void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;
using Transform = std::unique_ptr<void, TransformDeleter>;

// Where a pixel lies in the grid: the node below it along one axis (as an offset into the
// grid) and how far past it, in 255ths of a cell.
struct AxisStep {
  int offset[256];
  int rest[256];
};

AxisStep axis_step(int side, int stride) {
  AxisStep step{};
  for (int value = 0; value < 256; ++value) {
    const int scaled = value * (side - 1);
    int node = scaled / 255;
    int rest = scaled - node * 255;
    if (node == side - 1) {
      --node;
      rest = 255;
    }
    step.offset[value] = node * stride;
    step.rest[value] = rest;
  }
  return step;
}

// The tetrahedron of a cell a point lies in, by the order of its three distances: the
// offsets of its second, third and fourth corner, and which distance weighs each edge.
struct Tetrahedron {
  int corner[3];
  int axis[3];
};

}  // namespace

CmykColours::CmykColours(const std::string& icc_profile) {
  const Profile srgb(cmsCreate_sRGBProfile());
  const Profile output(
      cmsOpenProfileFromMem(icc_profile.data(), static_cast<cmsUInt32Number>(icc_profile.size())));
  if (!output || cmsGetColorSpace(output.get()) != cmsSigCmykData) {
    throw ValueError(QCoreApplication::translate("Exports", "The output profile is not a CMYK profile"));
  }
  const Transform transform(cmsCreateTransform(srgb.get(), TYPE_RGB_16, output.get(), TYPE_CMYK_16,
                                               INTENT_RELATIVE_COLORIMETRIC,
                                               cmsFLAGS_BLACKPOINTCOMPENSATION | cmsFLAGS_NOOPTIMIZE));
  if (!transform)
    throw ValueError(
        QCoreApplication::translate("Exports", "The output profile cannot convert colours to CMYK"));
  constexpr int nodes = SIDE * SIDE * SIDE;
  std::vector<uint16_t> rgb(static_cast<size_t>(nodes) * 3);
  size_t at = 0;
  for (int r = 0; r < SIDE; ++r) {
    for (int g = 0; g < SIDE; ++g) {
      for (int b = 0; b < SIDE; ++b) {
        rgb[at++] = static_cast<uint16_t>(r * 65535 / (SIDE - 1));
        rgb[at++] = static_cast<uint16_t>(g * 65535 / (SIDE - 1));
        rgb[at++] = static_cast<uint16_t>(b * 65535 / (SIDE - 1));
      }
    }
  }
  grid_.resize(static_cast<size_t>(nodes) * CHANNELS);
  cmsDoTransform(transform.get(), rgb.data(), grid_.data(), nodes);
}

std::array<double, 4> CmykColours::inks(double red, double green, double blue) const {
  const double position[3] = {std::clamp(red, 0.0, 1.0) * (SIDE - 1),
                              std::clamp(green, 0.0, 1.0) * (SIDE - 1),
                              std::clamp(blue, 0.0, 1.0) * (SIDE - 1)};
  constexpr int stride[3] = {SIDE * SIDE * CHANNELS, SIDE * CHANNELS, CHANNELS};
  int base = 0;
  double rest[3];
  for (int axis = 0; axis < 3; ++axis) {
    const int node = std::min(static_cast<int>(position[axis]), SIDE - 2);
    base += node * stride[axis];
    rest[axis] = position[axis] - node;
  }
  // Walk from the lower corner along the axes in the order of their distances.
  int order[3] = {0, 1, 2};
  std::sort(order, order + 3, [&](int a, int b) { return rest[a] > rest[b]; });
  std::array<double, 4> result{};
  for (int k = 0; k < CHANNELS; ++k) {
    int corner = base;
    double value = grid_[static_cast<size_t>(corner + k)];
    for (int step = 0; step < 3; ++step) {
      const int next = corner + stride[order[step]];
      value += (static_cast<double>(grid_[static_cast<size_t>(next + k)]) -
                grid_[static_cast<size_t>(corner + k)]) *
               rest[order[step]];
      corner = next;
    }
    result[static_cast<size_t>(k)] = std::clamp(value / 65535.0, 0.0, 1.0);
  }
  return result;
}

namespace {

// Runs `work(first, last)` over `count` units of `unit_pixels` pixels each: large pictures
// split between two threads, small ones not worth starting one.
template <class Work>
void split(size_t count, size_t unit_pixels, const Work& work) {
  constexpr size_t SPLIT_FROM = 1u << 18;
  if (count < 2 || count * unit_pixels < SPLIT_FROM || std::thread::hardware_concurrency() < 2) {
    work(0, count);
    return;
  }
  const size_t half = count / 2;
  std::thread other([&] { work(half, count); });
  work(0, half);
  other.join();
}

}  // namespace

void CmykColours::convert(const unsigned char* rgb, unsigned char* cmyk, size_t pixels) const {
  split(pixels, 1, [&](size_t first, size_t last) {
    convert_run<3, 0, 1, 2>(rgb + first * 3, cmyk + first * CHANNELS, last - first);
  });
}

void CmykColours::convert_bgrx_rows(const unsigned char* bgrx, size_t stride, unsigned char* cmyk,
                                    size_t width, size_t rows) const {
  split(rows, width, [&](size_t first, size_t last) {
    for (size_t row = first; row < last; ++row)
      convert_run<4, 2, 1, 0>(bgrx + row * stride, cmyk + row * width * CHANNELS, width);
  });
}

template <int Bytes, int Red, int Green, int Blue>
void CmykColours::convert_run(const unsigned char* pixels, unsigned char* cmyk, size_t count) const {
  static const AxisStep red = axis_step(SIDE, SIDE * SIDE * CHANNELS);
  static const AxisStep green = axis_step(SIDE, SIDE * CHANNELS);
  static const AxisStep blue = axis_step(SIDE, CHANNELS);
  constexpr int R = SIDE * SIDE * CHANNELS;
  constexpr int G = SIDE * CHANNELS;
  constexpr int B = CHANNELS;
  // By (red ≥ green) · 4 + (green ≥ blue) · 2 + (red ≥ blue); two keys cannot occur.
  static constexpr Tetrahedron tetrahedra[8] = {
      {{B, G + B, R + G + B}, {2, 1, 0}},  // blue > green > red
      {{B, G + B, R + G + B}, {2, 1, 0}},  // (cannot occur)
      {{G, G + B, R + G + B}, {1, 2, 0}},  // green ≥ blue > red
      {{G, R + G, R + G + B}, {1, 0, 2}},  // green > red ≥ blue
      {{B, R + B, R + G + B}, {2, 0, 1}},  // blue > red ≥ green
      {{R, R + B, R + G + B}, {0, 2, 1}},  // red ≥ blue > green
      {{R, R + G, R + G + B}, {0, 1, 2}},  // (cannot occur)
      {{R, R + G, R + G + B}, {0, 1, 2}},  // red ≥ green ≥ blue
  };
  const uint16_t* grid = grid_.data();
  const unsigned char* in = pixels;
  unsigned char* out = cmyk;
  for (size_t i = 0; i < count; ++i, in += Bytes, out += CHANNELS) {
    // Flat areas (a shadow's colour, a filled picture) repeat the pixel before.
    if (i > 0 && in[Red] == in[Red - Bytes] && in[Green] == in[Green - Bytes] &&
        in[Blue] == in[Blue - Bytes]) {
      std::memcpy(out, out - CHANNELS, CHANNELS);
      continue;
    }
    const int rest[3] = {red.rest[in[Red]], green.rest[in[Green]], blue.rest[in[Blue]]};
    const uint16_t* c0 = grid + red.offset[in[Red]] + green.offset[in[Green]] + blue.offset[in[Blue]];
    const Tetrahedron& t =
        tetrahedra[((rest[0] >= rest[1]) << 2) | ((rest[1] >= rest[2]) << 1) | (rest[0] >= rest[2])];
    const unsigned w1 = static_cast<unsigned>(rest[t.axis[0]]);
    const unsigned w2 = static_cast<unsigned>(rest[t.axis[1]]);
    const unsigned w3 = static_cast<unsigned>(rest[t.axis[2]]);
    const uint16_t* c1 = c0 + t.corner[0];
    const uint16_t* c2 = c0 + t.corner[1];
    const uint16_t* c3 = c0 + t.corner[2];
    for (int k = 0; k < CHANNELS; ++k) {
      const unsigned value = c0[k] * (255 - w1) + c1[k] * (w1 - w2) + c2[k] * (w2 - w3) + c3[k] * w3;
      out[k] = static_cast<unsigned char>((value + 32767u) / 65535u);
    }
  }
}

}  // namespace maquetra
