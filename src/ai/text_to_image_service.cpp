/*
 * Turns a prompt into a saved picture through a diffusion backend. A generation takes the lock,
 * loads the pipeline if none is kept yet, reads the model folder's settings, runs the request and
 * saves the result. The lock guards the kept pipeline and holds until the file is written, so a
 * second caller waits for the whole of the first one's work.
 */
#include "ai/text_to_image_service.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

#include "ai/ai_errors.h"
#include "ai/image_ops.h"
#include "ai/model_settings_file.h"
#include "config/app_paths.h"
#include "config/model_paths.h"
#include "document/file_io.h"
#include "document/json.h"
#include "document/record_reader.h"

namespace maquetra {

// One bad field discards the whole file: a valid width beside a malformed guidance_scale is lost
// too, and all the defaults apply.
TextToImageSettings read_text_to_image_settings(const QString& model_dir) {
  try {
    return read_model_settings_file(model_dir + QStringLiteral("/maquetra_model.json"),
                                    [](const RecordReader& reader) {
                                      TextToImageSettings settings;
                                      settings.width = reader.optional_integer("width");
                                      settings.height = reader.optional_integer("height");
                                      settings.num_inference_steps =
                                          reader.integer("num_inference_steps", 20);
                                      settings.guidance_scale = reader.decimal("guidance_scale", 7.5);
                                      return settings;
                                    })
        .value_or(TextToImageSettings{});
  } catch (const std::exception&) {
    return {};
  }
}

int snap_generation_size(int value) {
  // Raising to 256 comes first, so the remainder is never taken of a negative number. For 770 the
  // remainder is 2, which gives 768.
  const int at_least = std::max(value, 256);
  return std::max(at_least - at_least % 8, 256);
}

// The backend is kept by reference and must outlive the service.
TextToImageService::TextToImageService(QString models_dir, QString cache_dir, DiffusionBackend& backend)
    : models_dir_(std::move(models_dir)), cache_dir_(std::move(cache_dir)), backend_(backend) {
  prepare_folder(cache_dir_);
}

TextToImageService::~TextToImageService() = default;

// Asks the installed backend, whereas is_available asks the one this instance was given; the two
// can differ when another was passed in.
bool TextToImageService::backend_installed() { return installed_diffusion_backend().installed(); }

bool TextToImageService::is_available() const {
  return QFileInfo(model_dir()).isDir() && backend_.installed();
}

AIFeatureRow TextToImageService::feature_row() const {
  return generate_image_row(backend_.installed(), QFileInfo(model_dir()).isDir(), model_dir());
}

QString TextToImageService::model_dir() const { return text_to_image_model_dir(models_dir_); }

// Must be called with mutex_ held, as generate does, since it tests and sets pipeline_ without
// locking. The folder and backend are checked only until a pipeline is kept; later calls return
// that one directly.
TextToImagePipeline& TextToImageService::pipeline() {
  if (!pipeline_) {
    const QString folder = model_dir();
    // Without a backend no model folder would help, so that is what is said first.
    if (!backend_.installed()) {
      // When the backend gives no reason, trimmed() removes the space left after the full stop.
      QString message =
          QStringLiteral("%1. %2").arg(generation_backend_missing(), backend_.unavailable_reason()).trimmed();
      const QString command = backend_.install_command();
      if (!command.isEmpty()) message += QStringLiteral(" Install it with: %1").arg(command);
      throw BackendUnavailableError(message);
    }
    if (!QFileInfo(folder).isDir()) {
      throw FileNotFoundError(
          QCoreApplication::translate(
              "AITools", "Local image generation model not found. Install a diffusion model folder at: %1")
              .arg(folder));
    }
    pipeline_ = backend_.load_text_to_image(folder);
    if (!pipeline_)
      throw ModelError(
          QCoreApplication::translate("AITools", "The image generation pipeline could not be loaded."));
  }
  return *pipeline_;
}

QString TextToImageService::generate(const QString& prompt, const QString& output_image, int width, int height,
                                     const JobControl* control) {
  const QString text = prompt.trimmed();
  // Checked before the lock, so an empty prompt fails at once instead of waiting for a running
  // generation.
  if (text.isEmpty())
    throw ValueError(QCoreApplication::translate("AITools", "Enter a prompt before running Generate Image."));
  std::lock_guard lock(mutex_);
  job_check_cancelled(control);  // it may have waited for another generation
  TextToImagePipeline& loaded = pipeline();
  // Read again for each generation, so an edited settings file counts from the next picture on,
  // without reloading the pipeline.
  const TextToImageSettings settings = read_text_to_image_settings(model_dir());
  make_parent_dirs(output_image);
  TextToImageRequest request;
  request.prompt = text;
  // Snapping comes after the choice, so the file's sizes are adjusted too: a width of 1001 in the
  // file and 512 requested runs at 1000.
  request.width = snap_generation_size(settings.width.value_or(width));
  request.height = snap_generation_size(settings.height.value_or(height));
  request.num_inference_steps = settings.num_inference_steps;
  request.guidance_scale = settings.guidance_scale;
  request.control = control;
  const QImage picture = loaded.generate(request);
  if (picture.isNull())
    throw ModelError(
        QCoreApplication::translate("AITools", "The image generation pipeline returned no picture."));
  // A cancel that arrives as the pipeline finishes still stops here, before anything is written to
  // the output path.
  job_check_cancelled(control);
  save_image(picture, output_image);
  return output_image;
}

}  // namespace maquetra
