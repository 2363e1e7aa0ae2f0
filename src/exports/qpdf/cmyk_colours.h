#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace maquetra {

// sRGB colours as the inks of a CMYK output profile. littleCMS converts a grid of colours
// once (relative colorimetric, black point compensation); every colour asked for is then
// interpolated from that grid tetrahedrally, as the colour engine itself interpolates, so
// that a picture of millions of pixels converts in milliseconds.
class CmykColours {
 public:
  // Throws ValueError when `icc_profile` is no CMYK output profile littleCMS can use.
  explicit CmykColours(const std::string& icc_profile);

  // Ink amounts from 0 to 1 for red, green and blue from 0 to 1 (clamped).
  std::array<double, 4> inks(double red, double green, double blue) const;
  // `pixels` 8-bit RGB triples into 8-bit CMYK quadruples.
  void convert(const unsigned char* rgb, unsigned char* cmyk, size_t pixels) const;
  // `rows` rows of `width` 32-bit pixels as the toolkit lays them out in memory (blue, green,
  // red, and a fourth byte that is ignored), each `stride` bytes from the one before, into
  // rows of CMYK quadruples without padding.
  void convert_bgrx_rows(const unsigned char* bgrx, size_t stride, unsigned char* cmyk, size_t width,
                         size_t rows) const;

 private:
  // Pixels of `Bytes` bytes with red, green and blue at the offsets given.
  template <int Bytes, int Red, int Green, int Blue>
  void convert_run(const unsigned char* pixels, unsigned char* cmyk, size_t count) const;
  static constexpr int SIDE = 33;  // grid points along each of the three axes
  std::vector<uint16_t> grid_;     // SIDE³ nodes of four 16-bit inks, red slowest
};

}  // namespace maquetra
