#include "services/ai_service.h"

#include "config/model_paths.h"

#include <QFileInfo>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace maquetra {

namespace {

QString loaded_when(bool present) {
  return present ? QStringLiteral("loaded") : QStringLiteral("not_loaded");
}

bool is_loaded(const QString& state) { return state == QLatin1String("loaded"); }

}  // namespace

bool onnx_runtime_loaded() {
  // The runtime's one exported entry point; present exactly when the library is in the process.
#if defined(_WIN32)
  HMODULE module = GetModuleHandleW(L"onnxruntime.dll");
  return module != nullptr && GetProcAddress(module, "OrtGetApiBase") != nullptr;
#else
  return dlsym(RTLD_DEFAULT, "OrtGetApiBase") != nullptr;
#endif
}

AIService::AIService(QString models_dir, QString cache_dir)
    : models_dir_(std::move(models_dir)), cache_dir_(std::move(cache_dir)) {}

AIStatus AIService::status() const {
  AIStatus status;
  status.text_to_image = loaded_when(QFileInfo::exists(text_to_image_model_dir(models_dir_)));
  status.background_remove =
      loaded_when(onnx_runtime_loaded() && QFileInfo::exists(background_removal_model_path(models_dir_)));
  status.upscale = loaded_when(QFileInfo::exists(upscale_model_path(models_dir_)));
  return status;
}

QList<AIFeatureRow> AIService::feature_rows() const {
  const AIStatus state = status();
  return {
      {QStringLiteral("Generate Image"), is_loaded(state.text_to_image),
       QStringLiteral("Needs a local diffusion model folder at %1")
           .arg(text_to_image_model_dir(models_dir_))},
      {QStringLiteral("Remove Background"), is_loaded(state.background_remove),
       QStringLiteral("Needs ONNX Runtime and a U2-Net segmentation model at %1")
           .arg(background_removal_model_path(models_dir_))},
      {QStringLiteral("Upscale 2x"), true, QStringLiteral("Built in (Lanczos resampling, no model needed)")},
      {QStringLiteral("Upscale Model"), is_loaded(state.upscale),
       QStringLiteral("Needs ONNX model at %1").arg(upscale_model_path(models_dir_))},
  };
}

}  // namespace maquetra
