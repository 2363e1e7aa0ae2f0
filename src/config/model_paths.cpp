/*
 * Builds the model locations by joining fixed relative names to a given folder; only the choice of
 * the segmentation model looks at the disk.
 */
#include "config/model_paths.h"

#include <QDir>
#include <QFileInfo>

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

QString installed_background_model_dir(const QString& app_root) { return join(app_root, "third_party/bg_remove"); }

QString background_removal_model_in_use(const QString& models_dir, const QString& installed_model) {
  const QString own = background_removal_model_path(models_dir);
  // Checked on each call, so a model the user adds or removes counts from the next call.
  if (QFileInfo::exists(own)) return own;
  // An empty path means no installed weights; a path whose file is gone gives the same empty
  // result.
  return !installed_model.isEmpty() && QFileInfo::exists(installed_model) ? installed_model : QString();
}

}  // namespace maquetra
