#pragma once

#include <QImage>
#include <array>

#include "ai/onnx_runtime.h"

namespace maquetra {

// A picture as a 1 x 3 x H x W tensor (batch, RGB channels, rows, columns): each 8-bit
// value v becomes (v / divisor - mean[c]) / deviation[c]. The picture is first converted to
// 8-bit RGB (transparency dropped, palettes expanded).
FloatTensor image_to_tensor(const QImage& image, float divisor, const std::array<float, 3>& mean = {0, 0, 0},
                            const std::array<float, 3>& deviation = {1, 1, 1});

// A 1 x 3 x H x W tensor of values meant to lie in 0..1 as an 8-bit RGB picture: each value
// is clipped to 0..1, multiplied by 255 and truncated towards zero. Throws ModelError for
// any other shape.
QImage tensor_to_rgb_image(const TensorView& tensor);

}  // namespace maquetra
