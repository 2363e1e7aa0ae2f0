#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace maquetra {

// Readiness of each model-backed tool: "loaded" or "not_loaded".
struct AIStatus {
  QString text_to_image;      // the text-to-image model folder exists (backend or not)
  QString background_remove;  // ONNX Runtime is present and a segmentation model exists
  QString upscale;            // the upscaling model file exists
};

// One line of the AI readiness summary shown by the models panel and the home window.
struct AIFeatureRow {
  QString feature;
  bool available = false;
  QString detail;
  // Whether this installation can provide the feature at all: a generation backend is not
  // part of it, and no setup step brings one.
  bool included = true;
};

// What image generation says when this installation has no generation backend.
QString generation_backend_missing();

// What image-to-video clips say when this installation has no generation backend.
QString clip_backend_missing();

// The "Generate Image" row: ready when the backend is there and its model folder too.
AIFeatureRow generate_image_row(bool backend_present, bool model_folder_present, const QString& model_dir);

// What only the AI tools themselves can find out, asked when a status is shown: finding out
// opens ONNX Runtime, which start-up need not. A probe left empty answers no (or "").
struct AIProbes {
  std::function<bool()> onnx_runtime_present;
  // The installed segmentation model file in use ("" for none); a model in the models folder
  // wins over it.
  std::function<QString()> installed_background_model;
  std::function<bool()> generation_backend_present;
};

// Reports per AI feature whether it is ready and what it needs. Every call looks at the disk
// and asks the probes again, so models installed meanwhile are seen at once.
class AIService {
 public:
  AIService(QString models_dir, QString cache_dir, AIProbes probes);

  const QString& models_dir() const { return models_dir_; }
  const QString& cache_dir() const { return cache_dir_; }

  AIStatus status() const;
  // "Generate Image", "Remove Background", "Upscale 2x", "Upscale Model", in this order.
  QList<AIFeatureRow> feature_rows() const;

 private:
  QString background_model() const;

  QString models_dir_;
  QString cache_dir_;
  AIProbes probes_;
};

// The state an AI status line gives a feature: "Ready", "Needs setup" (a setup step or the
// Model Manager can add what it lacks) or "Not included" (this installation cannot provide it).
QString feature_state(const AIFeatureRow& row);

// The first-run note's lines about the AI tools, following what is installed: "Works
// immediately:" with the ready tools, then "Needs extra setup:" with what a setup step or the
// Model Manager can still add, then "Not included in this installation:"; a group with
// nothing to list is left out.
QStringList first_run_tool_lines(const QList<AIFeatureRow>& rows);

}  // namespace maquetra
