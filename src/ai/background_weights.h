#pragma once

#include <QList>
#include <QString>

namespace maquetra {

// The weights of the installed segmentation model a user can choose between: the set-up
// step's quantised "small" weights (model.onnx of the installed folder) and, when
// scripts/fetch-bg-model.sh has installed them beside those, the full-precision "medium"
// weights (model_medium.onnx), cleaner on large plain light backdrops. The choice is kept in
// the models folder, so the program and maquetra-cli follow it alike.
struct BackgroundWeights {
  QString id;  // "small" or "medium"
  QString label;
  QString path;  // the model file
  bool installed = false;
};

// Both weights, "small" first, each with whether its file is in `installed_dir`.
QList<BackgroundWeights> background_weights(const QString& installed_dir);

// The weights chosen ("small" when none was chosen or the choice cannot be read).
QString chosen_background_weights(const QString& models_dir);
// Keeps `id` as the choice ("{models}/bg_remove/weights.json", replaced as a whole). Throws
// ValueError for weights that are unknown or not installed.
void choose_background_weights(const QString& models_dir, const QString& installed_dir, const QString& id);

// The installed model file that runs: the chosen weights when installed, else whichever is
// installed ("" for none).
QString installed_background_model(const QString& models_dir, const QString& installed_dir);

}  // namespace maquetra
