/*
 * Converts between interleaved 8-bit RGB pictures and planar float tensors, in which the whole red
 * plane comes first, then green, then blue. Both directions walk row by row and channel by channel
 * with the same index formula, so they agree on the layout. Scaling is not symmetrical: the way in
 * applies a caller-chosen divisor, mean and deviation, while the way out expects values already in
 * 0..1.
 */
#include "ai/image_tensor.h"

#include <algorithm>

#include <QCoreApplication>
#include "ai/ai_errors.h"

namespace maquetra {

namespace {

QString shape_text(const std::vector<int64_t>& shape) {
  QStringList dims;
  for (int64_t dim : shape) dims << QString::number(dim);
  return dims.join(QStringLiteral(" x "));
}

}  // namespace

FloatTensor image_to_tensor(const QImage& image, float divisor, const std::array<float, 3>& mean,
                            const std::array<float, 3>& deviation) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  const size_t width = rgb.width();
  const size_t height = rgb.height();
  FloatTensor tensor;
  tensor.shape = {1, 3, static_cast<int64_t>(height), static_cast<int64_t>(width)};
  tensor.values.resize(3 * width * height);
  for (size_t y = 0; y < height; ++y) {
    // Each row is fetched through Qt because QImage pads rows to four bytes: five RGB pixels fill
    // 15 bytes but occupy 16.
    const uchar* pixel = rgb.constScanLine(static_cast<int>(y));
    for (size_t c = 0; c < 3; ++c) {
      // For a picture 4 wide and 2 high, green (c = 1) of row 1 starts at (1 * 2 + 1) * 4 = 12.
      float* out = tensor.values.data() + (c * height + y) * width;
      for (size_t x = 0; x < width; ++x) out[x] = (pixel[x * 3 + c] / divisor - mean[c]) / deviation[c];
    }
  }
  return tensor;
}

QImage tensor_to_rgb_image(const TensorView& tensor) {
  const std::vector<int64_t>& shape = tensor.shape;
  // The count must match too, since the loops below read 3 * height * width floats with no further
  // bounds check.
  if (shape.size() != 4 || shape[0] != 1 || shape[1] != 3 || shape[2] < 1 || shape[3] < 1 ||
      tensor.count != static_cast<size_t>(3 * shape[2] * shape[3])) {
    throw ModelError(
        QCoreApplication::translate(
            "AITools", "The model returned a tensor of shape %1; expected 1 x 3 x height x width.")
            .arg(shape_text(shape)));
  }
  const size_t height = shape[2];
  const size_t width = shape[3];
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB888);
  if (image.isNull()) {
    throw OSError(QCoreApplication::translate("AITools", "Not enough memory for a %1 x %2 picture.")
                      .arg(width)
                      .arg(height));
  }
  for (size_t y = 0; y < height; ++y) {
    uchar* pixel = image.scanLine(static_cast<int>(y));
    for (size_t c = 0; c < 3; ++c) {
      const float* in = tensor.values + (c * height + y) * width;
      for (size_t x = 0; x < width; ++x) {
        // Clipped first (NaN counts as 0), then truncated, not rounded: 0.999 gives 254.
        const float value = in[x] > 0.0f ? std::min(in[x], 1.0f) : 0.0f;
        pixel[x * 3 + c] = static_cast<uchar>(value * 255.0f);
      }
    }
  }
  return image;
}

}  // namespace maquetra
