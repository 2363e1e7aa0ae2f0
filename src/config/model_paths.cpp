#include "config/model_paths.h"

#include <QDir>

namespace maquetra {

namespace {

QString join(const QString& base, const QString& relative) {
  return QDir::cleanPath(base + QLatin1Char('/') + relative);
}

}  // namespace

QString upscale_model_path(const QString& models_dir) { return join(models_dir, UPSCALE_MODEL_FILE); }

QString text_to_image_model_dir(const QString& models_dir) { return join(models_dir, TEXT_TO_IMAGE_MODEL_FOLDER); }

QString background_removal_model_path(const QString& models_dir) {
  return join(models_dir, BACKGROUND_REMOVAL_MODEL_FILE);
}

}  // namespace maquetra
