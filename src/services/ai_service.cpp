/*
 * Works out from the disk and a runtime check which AI features can be used, and phrases the
 * answer for display. status() turns the readiness tests into state words; feature_rows() starts
 * from one such status and picks the wording of each row. Model paths are derived from the stored
 * folders at each call, and no result is kept between calls.
 */
#include "services/ai_service.h"

#include <QFileInfo>

#include "config/model_paths.h"

namespace maquetra {

namespace {

// These words are also what is_loaded() compares against, so both functions must change together;
// a mismatch would show model-backed features as unavailable.
QString loaded_when(bool present) {
  return present ? QStringLiteral("loaded") : QStringLiteral("not_loaded");
}

bool is_loaded(const QString& state) { return state == QLatin1String("loaded"); }

// Names the model in use, or says honestly that none is installed and how to get one.
QString remove_background_detail(bool ready, const QString& model_in_use, const QString& own_model_path) {
  // The two paths serve different cases: the model found when ready, and the place to put one when
  // not. With a model on disk but no runtime, the second text is shown.
  if (ready) return QStringLiteral("Uses ONNX Runtime and the segmentation model %1").arg(model_in_use);
  return QStringLiteral(
             "Needs ONNX Runtime and a segmentation model, not installed: run \"bash scripts/setup.sh\" "
             "to install both, or place a model at %1")
      .arg(own_model_path);
}

}  // namespace

AIService::AIService(QString models_dir, QString cache_dir, std::function<bool()> onnx_runtime_present,
                     QString installed_bg_model_dir)
    : models_dir_(std::move(models_dir)),
      cache_dir_(std::move(cache_dir)),
      onnx_runtime_present_(std::move(onnx_runtime_present)),
      installed_bg_model_dir_(std::move(installed_bg_model_dir)) {}

AIStatus AIService::status() const {
  AIStatus status;
  status.text_to_image = loaded_when(QFileInfo::exists(text_to_image_model_dir(models_dir_)));
  // The runtime is asked first, so the model lookup is skipped when it is absent. The stored
  // function must hold a callable, because calling an empty std::function throws
  // std::bad_function_call.
  status.background_remove =
      loaded_when(onnx_runtime_present_() &&
                  !background_removal_model_in_use(models_dir_, installed_bg_model_dir_).isEmpty());
  status.upscale = loaded_when(QFileInfo::exists(upscale_model_path(models_dir_)));
  return status;
}

QList<AIFeatureRow> AIService::feature_rows() const {
  // Taken once, so the flag and the wording of a row rest on the same answer and the runtime check
  // runs once per call.
  const AIStatus state = status();
  // A ready feature says what it uses; only a missing one says what it needs.
  const auto row = [](const QString& feature, bool available, const QString& found, const QString& needed) {
    return AIFeatureRow{feature, available, available ? found : needed};
  };
  const QString diffusion = text_to_image_model_dir(models_dir_);
  const QString upscale = upscale_model_path(models_dir_);
  // The rows keep the order promised in the header. "Upscale 2x" has no field in AIStatus and is
  // fixed as available, while the background row looks its model up again because the status
  // carries a state word, not a path.
  return {
      row(QStringLiteral("Generate Image"), is_loaded(state.text_to_image),
          QStringLiteral("Local diffusion model folder at %1").arg(diffusion),
          QStringLiteral("Needs a local diffusion model folder at %1").arg(diffusion)),
      {QStringLiteral("Remove Background"), is_loaded(state.background_remove),
       remove_background_detail(is_loaded(state.background_remove),
                                background_removal_model_in_use(models_dir_, installed_bg_model_dir_),
                                background_removal_model_path(models_dir_))},
      {QStringLiteral("Upscale 2x"), true, QStringLiteral("Built in (Lanczos resampling, no model needed)")},
      row(QStringLiteral("Upscale Model"), is_loaded(state.upscale),
          QStringLiteral("ONNX model installed at %1").arg(upscale),
          QStringLiteral("Needs ONNX model at %1").arg(upscale)),
  };
}

}  // namespace maquetra
