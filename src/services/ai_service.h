#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace maquetra {

// Readiness of each model-backed tool: "loaded" or "not_loaded".
struct AIStatus {
  QString text_to_image;      // the text-to-image model folder exists
  QString background_remove;  // ONNX Runtime is present and a segmentation model exists
  QString upscale;            // the upscaling model file exists
};

// One line of the AI readiness summary shown by the models panel and the home window.
struct AIFeatureRow {
  QString feature;
  bool available = false;
  QString detail;
};

// Reports per AI feature whether it is ready and what it needs. Every call looks at the disk
// again, so models installed meanwhile are seen at once. Whether ONNX Runtime can be used is
// the AI tools' answer (onnx_runtime_available), handed in by whoever builds the service and
// asked only when a status is wanted: finding out opens the runtime, which start-up need not.
class AIService {
 public:
  // `installed_bg_model_dir`: the folder of the segmentation model installed with the
  // program ("" for none); a model in the models folder wins over it.
  AIService(QString models_dir, QString cache_dir, std::function<bool()> onnx_runtime_present,
            QString installed_bg_model_dir = {});

  const QString& models_dir() const { return models_dir_; }
  const QString& cache_dir() const { return cache_dir_; }

  AIStatus status() const;
  // "Generate Image", "Remove Background", "Upscale 2x", "Upscale Model", in this order.
  QList<AIFeatureRow> feature_rows() const;

 private:
  QString models_dir_;
  QString cache_dir_;
  std::function<bool()> onnx_runtime_present_;
  QString installed_bg_model_dir_;
};

}  // namespace maquetra
