#pragma once

#include <functional>
#include <optional>
#include <string>

namespace maquetra {

// Pixels of a picture as a PDF image holds them: rows of `components` 8-bit samples.
struct Samples {
  int width = 0;
  int height = 0;
  int components = 0;
  std::string data;
};

// The JPEG data of a PDF image (DCTDecode) as 8-bit samples; none when libjpeg cannot read it.
std::optional<Samples> decode_jpeg(const std::string& jpeg);
// Rows of four-component samples as JPEG data a PDF reader shows as DeviceCMYK: coded as
// YCCK (chroma halved, black kept whole), at `quality` (0 to 100). `row(y, cmyk)` fills
// row y into `cmyk`, `width` × 4 bytes, the rows asked for in order: a picture is coded
// without all of it in memory at once. Throws OSError when it fails.
std::string encode_cmyk_jpeg(int width, int height, int quality,
                             const std::function<void(int y, unsigned char* cmyk)>& row);

}  // namespace maquetra
