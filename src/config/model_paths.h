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

}  // namespace maquetra
