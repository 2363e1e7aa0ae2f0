/*
 * Lists the installable segmentation weights, keeps the user's choice between them in a small JSON
 * file and resolves that choice to a model file. background_weights() checks the disk on each
 * call, and both choosing and resolving go through it, so nothing is cached here. The stored
 * choice is only a preference: resolving it falls back to other installed weights.
 */
#include "ai/background_weights.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "ai/model_settings_file.h"
#include "config/app_paths.h"
#include "config/model_paths.h"
#include "document/errors.h"

namespace maquetra {

namespace {

const QString kSmall = QStringLiteral("small");

QString choice_file(const QString& models_dir) {
  return QDir(QFileInfo(background_removal_model_path(models_dir)).path())
      .filePath(QStringLiteral("weights.json"));
}

}  // namespace

QList<BackgroundWeights> background_weights(const QString& installed_dir) {
  // The order matters: installed_background_model() falls back to the first installed entry. The
  // third field holds a bare file name until the loop below turns it into a full path.
  QList<BackgroundWeights> weights{
      {kSmall, QStringLiteral("Small (quantised, 44 MB)"), QStringLiteral("model.onnx")},
      {QStringLiteral("medium"),
       QStringLiteral("Medium (full precision, 88 MB, cleaner on plain light backdrops)"),
       QStringLiteral("model_medium.onnx")},
  };
  // With no installed folder the path is left empty, as joining would otherwise give
  // "/model.onnx", a file at the root.
  for (BackgroundWeights& entry : weights) {
    entry.path =
        installed_dir.isEmpty() ? QString() : QDir::cleanPath(installed_dir + QLatin1Char('/') + entry.path);
    entry.installed = !entry.path.isEmpty() && QFileInfo(entry.path).isFile();
  }
  return weights;
}

QString chosen_background_weights(const QString& models_dir) {
  try {
    return read_model_settings_file(choice_file(models_dir),
                                    [](const RecordReader& reader) {
                                      // These ids repeat those in background_weights(); new
                                      // weights have to be added in both places.
                                      return reader.literal("weights", kSmall, {"small", "medium"});
                                    })
        .value_or(kSmall);
  } catch (const std::exception&) {
    return kSmall;  // a damaged choice falls back to the default weights
  }
}

// Both failures throw before anything is written, so the earlier choice stays in force.
void choose_background_weights(const QString& models_dir, const QString& installed_dir, const QString& id) {
  for (const BackgroundWeights& entry : background_weights(installed_dir)) {
    if (entry.id != id) continue;
    if (!entry.installed) {
      throw ValueError(
          QCoreApplication::translate("AITools", "The %1 weights are not installed; expected at %2")
              .arg(id, entry.path));
    }
    make_dirs(QFileInfo(choice_file(models_dir)).path());
    write_file_atomic(choice_file(models_dir),
                      dump_indented(Json{{"weights", id.toStdString()}}, NonAscii::Escaped));
    return;
  }
  throw ValueError(QCoreApplication::translate("AITools", "Unknown background-removal weights: %1").arg(id));
}

// With "medium" chosen but only "small" installed, the first loop finds nothing and the second
// returns model.onnx; the choice file is untouched, so "medium" runs once it is installed.
QString installed_background_model(const QString& models_dir, const QString& installed_dir) {
  const QList<BackgroundWeights> weights = background_weights(installed_dir);
  const QString chosen = chosen_background_weights(models_dir);
  for (const BackgroundWeights& entry : weights) {
    if (entry.id == chosen && entry.installed) return entry.path;
  }
  for (const BackgroundWeights& entry : weights) {
    if (entry.installed) return entry.path;
  }
  return {};
}

}  // namespace maquetra
