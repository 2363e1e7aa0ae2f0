#pragma once

#include <QList>
#include <QString>

namespace maquetra {

// Where the AI tools find their models inside the models folder.
QString upscale_model_path(const QString& models_dir);             // upscale/model.onnx
QString text_to_image_model_dir(const QString& models_dir);        // text_to_image
QString background_removal_model_path(const QString& models_dir);  // bg_remove/model.onnx

// The folder where the set-up step installs the segmentation model shipped with the program:
// "third_party/bg_remove" of the application root, in a source checkout and in an
// installed copy alike.
QString installed_background_model_dir(const QString& app_root);
// The segmentation model background removal runs: the user's bg_remove/model.onnx when
// present (it wins), else "model.onnx" of `installed_dir` when present, else "".
QString background_removal_model_in_use(const QString& models_dir, const QString& installed_dir);

// Whether ONNX Runtime is loaded into this process: a build with ONNX Runtime links it into
// the program, a build without it never has it. Probed without depending on the library.
bool onnx_runtime_loaded();

// Readiness of each model-backed tool: "loaded" or "not_loaded".
struct AIStatus {
  QString text_to_image;      // the text-to-image model folder exists
  QString background_remove;  // ONNX Runtime is loaded and a segmentation model exists
  QString upscale;            // the upscaling model file exists
};

// One line of the AI readiness summary shown by the models panel and the home window.
struct AIFeatureRow {
  QString feature;
  bool available = false;
  QString detail;
};

// Reports per AI feature whether it is ready and what it needs. Holds no state: every call
// looks at the disk again, so models installed meanwhile are seen at once.
class AIService {
 public:
  // `installed_bg_model_dir`: the folder of the installed segmentation model ("" for none).
  AIService(QString models_dir, QString cache_dir, QString installed_bg_model_dir = {});

  const QString& models_dir() const { return models_dir_; }
  const QString& cache_dir() const { return cache_dir_; }

  AIStatus status() const;
  // "Generate Image", "Remove Background", "Upscale 2x", "Upscale Model", in this order.
  QList<AIFeatureRow> feature_rows() const;

 private:
  QString models_dir_;
  QString cache_dir_;
  QString installed_bg_model_dir_;
};

}  // namespace maquetra
