#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "ai/background_weights.h"

namespace maquetra {

// One thing the AI tools need: a model file, a model folder or a runtime dependency.
struct ModelSpec {
  QString kind;  // "file_model", "folder_model" or "dependency"
  QString model_id;
  QString label;
  QString required_for;                    // the feature that needs it
  std::optional<QString> rel_path;         // inside the models folder
  std::optional<QString> install_command;  // how a dependency is installed (see install_instructions)
};

struct ModelStatusRow {
  QString model_id;
  QString kind;
  QString label;
  QString required_for;
  bool installed = false;
  QString path;             // full path of file and folder models, else ""
  QString install_command;  // "" when there is none
};

// Knows the models and backends of the AI tools, where each lives in the user-writable
// models folder, whether each is present, and installs or removes the two the program can
// install itself. Whether a model is installed is decided by its path existing.
class ModelManager {
 public:
  // Creates the models folder. `installed_bg_model_dir` is the folder of the segmentation
  // model installed with the program ("" for none).
  explicit ModelManager(QString models_dir, QString installed_bg_model_dir = {});

  const QString& models_dir() const { return models_dir_; }
  // "upscale_onnx", "bg_remove_backend", "text_to_image_model", "text_to_image_backend".
  const QList<ModelSpec>& registry() const { return registry_; }

  // Throws ValueError "Unknown model id: {model_id}".
  const ModelSpec& get_spec(const QString& model_id) const;
  // Throws ValueError "{model_id} is not a file model." for entries without a path.
  QString model_path(const QString& model_id) const;
  bool is_installed(const QString& model_id) const;
  QList<ModelStatusRow> status() const;

  // Copies a model file into place (replacing an earlier one) and returns the path.
  QString install_from_file(const QString& model_id, const QString& source_file);
  // Replaces the model folder by a copy of `source_dir` and returns the path.
  QString install_from_directory(const QString& model_id, const QString& source_dir);
  // Deletes a file or folder model when present; dependencies are left alone.
  void remove(const QString& model_id);
  QString install_instructions(const QString& model_id) const;

  // The installed background-removal weights to choose between, and the choice
  // (background_weights.h); choosing weights that are not installed throws ValueError.
  QList<BackgroundWeights> background_weights() const;
  QString chosen_background_weights() const;
  void choose_background_weights(const QString& id);

 private:
  // How a dependency is installed ("bg_remove_backend" worked out when asked).
  std::optional<QString> install_command_of(const ModelSpec& spec) const;
  // Both installs: the entry's kind and the source are checked, a source that already is the
  // installed model is left alone, anything else is copied into place.
  QString install(const QString& model_id, const QString& source_path, bool folder);

  QString models_dir_;
  QString installed_bg_model_dir_;
  QList<ModelSpec> registry_;
};

}  // namespace maquetra
