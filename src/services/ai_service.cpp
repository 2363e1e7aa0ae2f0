#include "services/ai_service.h"

#include <QFileInfo>

#include "config/model_paths.h"

namespace maquetra {

namespace {

QString loaded_when(bool present) {
  return present ? QStringLiteral("loaded") : QStringLiteral("not_loaded");
}

bool is_loaded(const QString& state) { return state == QLatin1String("loaded"); }

}  // namespace

AIService::AIService(QString models_dir, QString cache_dir, bool onnx_runtime_present)
    : models_dir_(std::move(models_dir)),
      cache_dir_(std::move(cache_dir)),
      onnx_runtime_present_(onnx_runtime_present) {}

AIStatus AIService::status() const {
  AIStatus status;
  status.text_to_image = loaded_when(QFileInfo::exists(text_to_image_model_dir(models_dir_)));
  status.background_remove =
      loaded_when(onnx_runtime_present_ && QFileInfo::exists(background_removal_model_path(models_dir_)));
  status.upscale = loaded_when(QFileInfo::exists(upscale_model_path(models_dir_)));
  return status;
}

QList<AIFeatureRow> AIService::feature_rows() const {
  const AIStatus state = status();
  // A ready feature says what it uses; only a missing one says what it needs.
  const auto row = [](const QString& feature, bool available, const QString& found, const QString& needed) {
    return AIFeatureRow{feature, available, available ? found : needed};
  };
  const QString diffusion = text_to_image_model_dir(models_dir_);
  const QString segmentation = background_removal_model_path(models_dir_);
  const QString upscale = upscale_model_path(models_dir_);
  return {
      row(QStringLiteral("Generate Image"), is_loaded(state.text_to_image),
          QStringLiteral("Local diffusion model folder at %1").arg(diffusion),
          QStringLiteral("Needs a local diffusion model folder at %1").arg(diffusion)),
      row(QStringLiteral("Remove Background"), is_loaded(state.background_remove),
          QStringLiteral("Segmentation model at %1").arg(segmentation),
          QStringLiteral("Needs ONNX Runtime and a U2-Net segmentation model at %1").arg(segmentation)),
      {QStringLiteral("Upscale 2x"), true, QStringLiteral("Built in (Lanczos resampling, no model needed)")},
      row(QStringLiteral("Upscale Model"), is_loaded(state.upscale),
          QStringLiteral("ONNX model installed at %1").arg(upscale),
          QStringLiteral("Needs ONNX model at %1").arg(upscale)),
  };
}

}  // namespace maquetra
