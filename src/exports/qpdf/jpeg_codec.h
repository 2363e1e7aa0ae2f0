#pragma once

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
// Four-component samples as JPEG data a PDF reader shows as DeviceCMYK: coded as YCCK
// (chroma halved, black kept whole), at `quality` (0 to 100). Throws OSError when it fails.
std::string encode_cmyk_jpeg(const Samples& cmyk, int quality);

}  // namespace maquetra
