/*
 * Enlarges a picture file and writes the result to another, either by plain resampling or through
 * an ONNX model. Both ways open the source, enlarge it in memory, check for a cancel and only then
 * save, so a cancel seen by then leaves no picture written. The model way also shares one session
 * between its calls, built when first needed and guarded by a mutex.
 */
#include "ai/upscale_service.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "ai/image_ops.h"
#include "ai/image_tensor.h"
#include "ai/onnx_runtime.h"
#include "config/app_paths.h"
#include "config/model_paths.h"
#include "document/errors.h"
#include "document/job_control.h"

namespace maquetra {

UpscaleService::UpscaleService(QString cache_dir) : cache_dir_(std::move(cache_dir)) {
  prepare_folder(cache_dir_);
}

QString UpscaleService::upscale_2x(const QString& source_image, const QString& output_image,
                                  const JobControl* control) const {
  make_parent_dirs(output_image);
  const QImage result = upscale_image_2x(open_image(source_image), control);
  job_check_cancelled(control);
  save_image(result, output_image);
  return output_image;
}

UpscaleOnnxService::UpscaleOnnxService(QString models_dir, QString cache_dir)
    : models_dir_(std::move(models_dir)), cache_dir_(std::move(cache_dir)) {
  prepare_folder(cache_dir_);
}

UpscaleOnnxService::~UpscaleOnnxService() = default;

QString UpscaleOnnxService::model_path() const { return upscale_model_path(models_dir_); }

OnnxSession& UpscaleOnnxService::session() {
  if (!session_) {
    const QString path = model_path();
    if (!QFileInfo::exists(path)) {
      throw FileNotFoundError(
          QCoreApplication::translate(
              "AITools", "Upscale model not found. Install it via Model Manager, or place it at: %1")
              .arg(path));
    }
    session_ = std::make_unique<OnnxSession>(path);
  }
  return *session_;
}

QString UpscaleOnnxService::upscale(const QString& source_image, const QString& output_image,
                                    const JobControl* control) {
  {
    // Building the session first makes a missing model fail before a folder is made or the picture
    // is read. The lock is let go afterwards, so decoding a large picture does not hold up another
    // job.
    std::lock_guard lock(mutex_);
    session();
  }
  make_parent_dirs(output_image);
  const FloatTensor input = image_to_tensor(open_image(source_image), 255.0f);
  QImage result;
  {
    // The session exists from here on and is never replaced.
    std::lock_guard lock(mutex_);
    session_->run(input, [&](const TensorView& output) { result = tensor_to_rgb_image(output); }, control);
  }
  job_check_cancelled(control);
  save_image(result, output_image);
  return output_image;
}

}  // namespace maquetra
