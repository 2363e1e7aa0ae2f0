#include "ai/background_removal_service.h"

#include <QFileInfo>
#include <algorithm>

#include "ai/ai_errors.h"
#include "ai/image_ops.h"
#include "ai/image_tensor.h"
#include "ai/onnx_runtime.h"
#include "config/app_paths.h"
#include "config/model_paths.h"
#include "document/job_control.h"

namespace maquetra {

namespace {

// U2-Net's input: values divided by the picture's largest value, then ImageNet statistics.
constexpr std::array<float, 3> kMean{0.485f, 0.456f, 0.406f};
constexpr std::array<float, 3> kDeviation{0.229f, 0.224f, 0.225f};
constexpr int64_t kDefaultInputSide = 320;

int64_t side_or_default(int64_t dim) { return dim > 0 ? dim : kDefaultInputSide; }

float largest_value(const QImage& rgb) {
  uchar largest = 0;
  for (int y = 0; y < rgb.height(); ++y) {
    const uchar* row = rgb.constScanLine(y);
    largest = std::max(largest, *std::max_element(row, row + rgb.width() * 3));
  }
  return largest > 0 ? largest : 1.0f;
}

// The first channel of the model's output as an 8-bit grey mask, stretched so that its
// lowest value is 0 and its highest 255.
QImage mask_from_output(const TensorView& output) {
  const std::vector<int64_t>& shape = output.shape;
  if (shape.size() < 2 || shape[shape.size() - 1] < 1 || shape[shape.size() - 2] < 1) {
    throw ModelError(QStringLiteral("The background-removal model did not return a mask."));
  }
  const int64_t width = shape[shape.size() - 1];
  const int64_t height = shape[shape.size() - 2];
  const size_t count = static_cast<size_t>(width * height);
  if (output.count < count) {
    throw ModelError(QStringLiteral("The background-removal model returned a truncated mask."));
  }
  const auto [low, high] = std::minmax_element(output.values, output.values + count);
  const float range = *high - *low;
  QImage mask(static_cast<int>(width), static_cast<int>(height), QImage::Format_Grayscale8);
  for (int64_t y = 0; y < height; ++y) {
    uchar* row = mask.scanLine(static_cast<int>(y));
    for (int64_t x = 0; x < width; ++x) {
      const float value = output.values[static_cast<size_t>(y * width + x)];
      // A flat mask carries no contrast: keep its own level, clipped to 0..1.
      const float level = range > 0 ? (value - *low) / range : std::clamp(value, 0.0f, 1.0f);
      row[x] = static_cast<uchar>(level * 255.0f + 0.5f);  // rounded: a sure subject stays opaque
    }
  }
  return mask;
}

}  // namespace

BackgroundRemovalService::BackgroundRemovalService(QString models_dir, QString cache_dir)
    : models_dir_(std::move(models_dir)), cache_dir_(std::move(cache_dir)) {
  make_dirs(cache_dir_);
}

QString BackgroundRemovalService::model_path() const { return background_removal_model_path(models_dir_); }

bool BackgroundRemovalService::facility_installed(const QString& models_dir) {
  return onnx_runtime_available() && QFileInfo::exists(background_removal_model_path(models_dir));
}

QString BackgroundRemovalService::install_instructions(const QString& models_dir) {
  const QString model = QStringLiteral(
                            "a U2-Net salient-object segmentation model (.onnx, for example u2net or "
                            "u2netp) at: %1")
                            .arg(background_removal_model_path(models_dir));
  if (onnx_runtime_available()) return QStringLiteral("Place %1").arg(model);
  return QStringLiteral("%1 Then place %2").arg(onnx_runtime_unavailable_message(), model);
}

QString BackgroundRemovalService::remove_background(const QString& source_image, const QString& output_image,
                                                    const JobControl* control) const {
  make_parent_dirs(output_image);
  if (!is_available()) {
    throw BackendUnavailableError(QStringLiteral("The background removal backend is not installed. %1")
                                      .arg(install_instructions(models_dir_)));
  }
  const QImage picture = open_image(source_image);
  OnnxSession session(model_path());
  const QImage result = cut_out_subject(session, picture, control);
  job_check_cancelled(control);
  save_png(result, output_image);
  return output_image;
}

QImage cut_out_subject(OnnxSession& session, const QImage& picture, const JobControl* control) {
  const std::vector<int64_t> input_shape = session.input_shape();
  if (input_shape.size() != 4) {
    throw ModelError(QStringLiteral("The background-removal model does not take a 1 x 3 x H x W picture."));
  }
  const QImage rgb = resize_lanczos(picture.convertToFormat(QImage::Format_RGB888),
                                    static_cast<int>(side_or_default(input_shape[3])),
                                    static_cast<int>(side_or_default(input_shape[2])));
  QImage mask;
  session.run(image_to_tensor(rgb, largest_value(rgb), kMean, kDeviation),
              [&](const TensorView& output) { mask = mask_from_output(output); }, control);
  mask = resize_lanczos(mask, picture.width(), picture.height());

  QImage result = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < result.height(); ++y) {
    QRgb* pixel = reinterpret_cast<QRgb*>(result.scanLine(y));
    const uchar* level = mask.constScanLine(y);
    for (int x = 0; x < result.width(); ++x) {
      const int alpha = (qAlpha(pixel[x]) * level[x] + 127) / 255;
      pixel[x] = qRgba(qRed(pixel[x]), qGreen(pixel[x]), qBlue(pixel[x]), alpha);
    }
  }
  return result;
}

}  // namespace maquetra
