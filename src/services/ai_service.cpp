#include "services/ai_service.h"

#include <QDir>
#include <QFileInfo>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace maquetra {

namespace {

QString join(const QString& base, const QString& relative) {
  return QDir::cleanPath(base + QLatin1Char('/') + relative);
}

QString loaded_when(bool present) {
  return present ? QStringLiteral("loaded") : QStringLiteral("not_loaded");
}

bool is_loaded(const QString& state) { return state == QLatin1String("loaded"); }

// Names the model in use, or says honestly that none is installed and how to get one.
QString remove_background_detail(const QString& model_in_use, const QString& own_model_path) {
  if (!model_in_use.isEmpty() && onnx_runtime_loaded()) {
    return QStringLiteral("Needs ONNX Runtime and a segmentation model: uses %1").arg(model_in_use);
  }
  return QStringLiteral(
             "Needs ONNX Runtime and a segmentation model, not installed: run \"bash scripts/setup.sh\" "
             "to install both, or place a model at %1")
      .arg(own_model_path);
}

}  // namespace

QString upscale_model_path(const QString& models_dir) { return join(models_dir, "upscale/model.onnx"); }

QString text_to_image_model_dir(const QString& models_dir) { return join(models_dir, "text_to_image"); }

QString background_removal_model_path(const QString& models_dir) {
  return join(models_dir, "bg_remove/model.onnx");
}

QString installed_background_model_dir(const QString& app_root) {
  return join(app_root, "third_party/bg_remove");
}

QString background_removal_model_in_use(const QString& models_dir, const QString& installed_dir) {
  const QString own = background_removal_model_path(models_dir);
  if (QFileInfo::exists(own)) return own;
  const QString installed = installed_dir.isEmpty() ? QString() : join(installed_dir, "model.onnx");
  return !installed.isEmpty() && QFileInfo::exists(installed) ? installed : QString();
}

bool onnx_runtime_loaded() {
  // The runtime's one exported entry point; present exactly when the library is in the process.
#if defined(_WIN32)
  HMODULE module = GetModuleHandleW(L"onnxruntime.dll");
  return module != nullptr && GetProcAddress(module, "OrtGetApiBase") != nullptr;
#else
  return dlsym(RTLD_DEFAULT, "OrtGetApiBase") != nullptr;
#endif
}

AIService::AIService(QString models_dir, QString cache_dir, QString installed_bg_model_dir)
    : models_dir_(std::move(models_dir)),
      cache_dir_(std::move(cache_dir)),
      installed_bg_model_dir_(std::move(installed_bg_model_dir)) {}

AIStatus AIService::status() const {
  AIStatus status;
  status.text_to_image = loaded_when(QFileInfo::exists(text_to_image_model_dir(models_dir_)));
  status.background_remove =
      loaded_when(onnx_runtime_loaded() &&
                  !background_removal_model_in_use(models_dir_, installed_bg_model_dir_).isEmpty());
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
       remove_background_detail(background_removal_model_in_use(models_dir_, installed_bg_model_dir_),
                                background_removal_model_path(models_dir_))},
      {QStringLiteral("Upscale 2x"), true, QStringLiteral("Built in (Lanczos resampling, no model needed)")},
      {QStringLiteral("Upscale Model"), is_loaded(state.upscale),
       QStringLiteral("Needs ONNX model at %1").arg(upscale_model_path(models_dir_))},
  };
}

}  // namespace maquetra
