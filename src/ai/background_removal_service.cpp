/*
 * Cuts the subject out of a picture with a segmentation model and saves the result as a PNG.
 * remove_background() resolves the model file, decodes the picture, borrows the kept session from
 * session_for() and hands both to cut_out_subject(), which gets a mask from subject_mask() and
 * refines it against the picture. The preprocessing rule read for the model steers both ends of
 * the run: how pixels are scaled going in and how the output becomes a mask. Only loaded_ changes
 * between runs, under mutex_.
 */
#include "ai/background_removal_service.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <algorithm>

#include "ai/ai_errors.h"
#include "ai/background_weights.h"
#include "ai/cutout_refinement.h"
#include "ai/image_ops.h"
#include "ai/image_tensor.h"
#include "ai/onnx_runtime.h"
#include "config/app_paths.h"
#include "config/model_paths.h"
#include "document/job_control.h"

namespace maquetra {

namespace {

// Stages 0 to 3 are reported before their work begins; a step equal to kStages reports the whole
// job done.
constexpr int kStages = 4;

// A model may leave a side free, which shows as a dimension of zero or less: 1024 stays 1024,
// while -1 gives the fallback.
int side_or(int64_t dim, int fallback) { return dim > 0 ? static_cast<int>(dim) : fallback; }

// Scans row by row because QImage pads RGB888 rows to a multiple of four bytes, and padding must
// not count: a row 5 pixels wide has 15 colour bytes in 16. The picture needs at least one column,
// since the result of max_element is dereferenced.
float largest_value(const QImage& rgb) {
  uchar largest = 0;
  for (int y = 0; y < rgb.height(); ++y) {
    const uchar* row = rgb.constScanLine(y);
    largest = std::max(largest, *std::max_element(row, row + rgb.width() * 3));
  }
  // An all-black picture is divided by 1, not by 0.
  return largest > 0 ? largest : 1.0f;
}

// A scaling name other than these two gives a divisor of 1, which leaves the values at 0 to 255.
float divisor_for(const QImage& rgb, const QString& scaling) {
  if (scaling == QLatin1String("largest_value")) return largest_value(rgb);
  return scaling == QLatin1String("unit") ? 255.0f : 1.0f;
}

// The first channel of the model's output as an 8-bit grey mask. A "min_max" output is
// stretched so that its lowest value is 0 and its highest 255; a "probability" output is
// only clipped to 0..1.
QImage mask_from_output(const TensorView& output, const QString& kind) {
  // Height and width are the last two dimensions, so H x W and 1 x 1 x H x W both fit; the first H
  // * W values are then the first channel.
  const std::vector<int64_t>& shape = output.shape;
  if (shape.size() < 2 || shape[shape.size() - 1] < 1 || shape[shape.size() - 2] < 1) {
    throw ModelError(
        QCoreApplication::translate("AITools", "The background-removal model did not return a mask."));
  }
  const int64_t width = shape[shape.size() - 1];
  const int64_t height = shape[shape.size() - 2];
  const size_t count = static_cast<size_t>(width * height);
  if (output.count < count) {
    throw ModelError(
        QCoreApplication::translate("AITools", "The background-removal model returned a truncated mask."));
  }
  // The range stays 0 unless the output is "min_max", which sends the values down the clipping
  // branch below. With values from -2 to 6 the range is 8, so 2 becomes 0.5 and is stored as 128.
  float low = 0.0f;
  float range = 0.0f;
  if (kind == QLatin1String("min_max")) {
    const auto [lowest, highest] = std::minmax_element(output.values, output.values + count);
    low = *lowest;
    range = *highest - *lowest;
  }
  QImage mask(static_cast<int>(width), static_cast<int>(height), QImage::Format_Grayscale8);
  for (int64_t y = 0; y < height; ++y) {
    uchar* row = mask.scanLine(static_cast<int>(y));
    for (int64_t x = 0; x < width; ++x) {
      const float value = output.values[static_cast<size_t>(y * width + x)];
      // A flat or probability mask keeps its own level, clipped to 0..1 (NaN counts as 0).
      const float level = range > 0 ? (value - low) / range : (value > 0.0f ? std::min(value, 1.0f) : 0.0f);
      row[x] = static_cast<uchar>(level * 255.0f + 0.5f);  // rounded: a sure subject stays opaque
    }
  }
  return mask;
}

}  // namespace

BackgroundRemovalService::BackgroundRemovalService(QString models_dir, QString cache_dir,
                                                   QString installed_dir)
    : models_dir_(std::move(models_dir)),
      cache_dir_(std::move(cache_dir)),
      installed_dir_(std::move(installed_dir)) {
  prepare_folder(cache_dir_);
}

struct BackgroundRemovalService::LoadedModel {
  QString path;
  qint64 size = 0;
  QDateTime modified;
  std::unique_ptr<OnnxSession> session;
};

// Defined here, where LoadedModel is complete, as unique_ptr needs the full type to delete it.
BackgroundRemovalService::~BackgroundRemovalService() = default;

// The caller must hold mutex_ for as long as it uses the returned reference: a later call for
// another file destroys the session.
OnnxSession& BackgroundRemovalService::session_for(const QString& model, const JobControl* control) {
  const QFileInfo file(model);
  // Size and modification time catch a model replaced under the same path.
  if (loaded_ && loaded_->path == model && loaded_->size == file.size() &&
      loaded_->modified == file.lastModified()) {
    job_step(control, 1, kStages,
             QCoreApplication::translate("AITools", "Using the loaded segmentation model..."));
    return *loaded_->session;
  }
  job_step(control, 1, kStages, QCoreApplication::translate("AITools", "Loading the segmentation model..."));
  loaded_.reset();  // the old session's memory goes before the new one is built
  auto session = std::make_unique<OnnxSession>(model);
  // Set only once the session exists: if building it throws, loaded_ stays empty and the next run
  // tries afresh.
  loaded_ =
      std::make_unique<LoadedModel>(LoadedModel{model, file.size(), file.lastModified(), std::move(session)});
  return *loaded_->session;
}

QString BackgroundRemovalService::model_path() const { return background_removal_model_path(models_dir_); }

QString BackgroundRemovalService::active_model_path() const {
  return model_in_use(models_dir_, installed_dir_);
}

QString BackgroundRemovalService::model_in_use(const QString& models_dir, const QString& installed_dir) {
  return background_removal_model_in_use(models_dir, installed_background_model(models_dir, installed_dir));
}

bool BackgroundRemovalService::facility_installed(const QString& models_dir, const QString& installed_dir) {
  return onnx_runtime_available() && !model_in_use(models_dir, installed_dir).isEmpty();
}

QString BackgroundRemovalService::install_instructions(const QString& models_dir) {
  const QString model =
      QStringLiteral(
          "Run \"bash scripts/setup.sh\" in the Maquetra source folder to install the IS-Net segmentation "
          "model, or place a salient-object segmentation model of your own (.onnx, U2-Net unless a "
          "model.json beside it describes its preprocessing) at: %1")
          .arg(background_removal_model_path(models_dir));
  if (onnx_runtime_available()) return model;
  return QStringLiteral("%1 Then: %2").arg(onnx_runtime_unavailable_message(), model);
}

QString BackgroundRemovalService::remove_background(const QString& source_image, const QString& output_image,
                                                    const JobControl* control) {
  make_parent_dirs(output_image);
  const QString model = active_model_path();
  if (!onnx_runtime_available() || model.isEmpty()) {
    throw BackendUnavailableError(
        QCoreApplication::translate("AITools", "The background removal backend is not installed. %1")
            .arg(install_instructions(models_dir_)));
  }
  job_step(control, 0, kStages, QCoreApplication::translate("AITools", "Reading the picture..."));
  const QImage picture = open_image(source_image, ImageOrientation::Upright);
  const SegmentationPreprocessing rule = read_segmentation_preprocessing(model);
  // Taken after the picture and the rule are read, so that work can overlap with another run, and
  // held until the return, because the session belongs to loaded_.
  const std::lock_guard lock(mutex_);
  OnnxSession& session = session_for(model, control);
  job_step(control, 2, kStages, QCoreApplication::translate("AITools", "Finding the subject..."));
  const QImage cut_out = cut_out_subject(session, picture, rule, control);
  job_step(control, 3, kStages, QCoreApplication::translate("AITools", "Saving the cut-out..."));
  // A cut-out of a large photo is tens of megabytes of RGBA: zlib's default level would take
  // longer to write it than the model takes to find the subject.
  save_png(cut_out, output_image, PngCompression::Fast);
  job_step(control, kStages, kStages);
  return output_image;
}

QImage subject_mask(OnnxSession& session, const QImage& picture, const SegmentationPreprocessing& rule,
                    const JobControl* control) {
  const std::vector<int64_t> input_shape = session.input_shape();
  if (input_shape.size() != 4) {
    throw ModelError(QCoreApplication::translate(
        "AITools", "The background-removal model does not take a 1 x 3 x H x W picture."));
  }
  // Filled inside the callback with converted copies of the values, so it does not depend on the
  // model's output after the run.
  QImage mask;
  {
    // The model's copy lives only as long as the run needs it.
    const QImage rgb =
        resize_lanczos(picture.convertToFormat(QImage::Format_RGB888),
                       side_or(input_shape[3], rule.input_side), side_or(input_shape[2], rule.input_side));
    // The divisor is measured on the resized copy, the pixels the model gets, not on the full
    // picture.
    session.run(image_to_tensor(rgb, divisor_for(rgb, rule.scaling), rule.mean, rule.deviation),
                [&](const TensorView& output) { mask = mask_from_output(output, rule.output); }, control);
  }
  // Bilinear, not Lanczos: a mask resized with ringing would show halos around the subject.
  return mask.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage cut_out_subject(OnnxSession& session, const QImage& picture, const SegmentationPreprocessing& rule,
                       const JobControl* control) {
  // The mask comes back at exactly the picture's size; refine_cutout() returns the picture uncut
  // when the sizes differ.
  QImage cut = refine_cutout(picture, subject_mask(session, picture, rule, control));
  // Null here means the ARGB32 copy that the refinement works on could not be made.
  if (cut.isNull()) {
    throw OSError(QCoreApplication::translate("AITools", "Not enough memory for a %1 x %2 picture.")
                      .arg(picture.width())
                      .arg(picture.height()));
  }
  return cut;
}

}  // namespace maquetra
