#pragma once

#include <QString>

namespace maquetra {

// Where the AI tools find their models inside the models folder, relative to it.
inline const QString UPSCALE_MODEL_FILE = QStringLiteral("upscale/model.onnx");
inline const QString TEXT_TO_IMAGE_MODEL_FOLDER = QStringLiteral("text_to_image");
inline const QString BACKGROUND_REMOVAL_MODEL_FILE = QStringLiteral("bg_remove/model.onnx");

// The same, joined to a models folder.
QString upscale_model_path(const QString& models_dir);
QString text_to_image_model_dir(const QString& models_dir);
QString background_removal_model_path(const QString& models_dir);

// The folder where the set-up step installs the segmentation model shipped with the program:
// "third_party/bg_remove" of the application root, in a source checkout and in an installed
// copy alike.
QString installed_background_model_dir(const QString& app_root);
// The segmentation model background removal runs: the user's bg_remove/model.onnx when
// present (it wins), else `installed_model` (the installed weights in use) when present,
// else "".
QString background_removal_model_in_use(const QString& models_dir, const QString& installed_model);

}  // namespace maquetra
