/*
 * Works out which AI tools can be used right now and puts the answer into words. status() turns
 * file checks and probe answers into two fixed state words, and feature_rows() turns those into
 * rows with an explanation. feature_state() and first_run_tool_lines() work from such rows alone
 * and touch neither the disk nor the probes. Nothing is cached, so rows describe the moment they
 * were made and must be fetched again after an installation.
 */
#include "services/ai_service.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "config/model_paths.h"

namespace maquetra {

QString generation_backend_missing() {
  return QCoreApplication::translate(
      "AIService", "Image generation needs a local generation backend, which this installation does not include");
}

QString clip_backend_missing() {
  return QCoreApplication::translate(
      "AIService", "Image-to-video clips need a local generation backend, which this installation does not include");
}

namespace {

QString loaded_when(bool present) {
  return present ? QStringLiteral("loaded") : QStringLiteral("not_loaded");
}

// Must compare with the same word that loaded_when() writes; anything else counts as not loaded.
bool is_loaded(const QString& state) { return state == QLatin1String("loaded"); }

// Names the model in use, or says honestly that none is installed and how to get one.
QString remove_background_detail(bool ready, const QString& model_in_use, const QString& own_model_path) {
  // The path shown differs by case: the model actually in use when ready, otherwise the place
  // where the user can put one.
  if (ready)
    return QCoreApplication::translate("AIService", "Uses ONNX Runtime and the segmentation model %1")
        .arg(model_in_use);
  return QStringLiteral(
             "Needs ONNX Runtime and a segmentation model, not installed: run \"bash scripts/setup.sh\" "
             "to install both, or place a model at %1")
      .arg(own_model_path);
}

}  // namespace

// The backend is tested first because a model folder is of no use without it. Only that case sets
// included to false: with no backend the row reads "Not included" even if the folder exists, while
// a backend without a folder reads "Needs setup".
AIFeatureRow generate_image_row(bool backend_present, bool model_folder_present, const QString& model_dir) {
  if (!backend_present) return {QStringLiteral("Generate Image"), false, generation_backend_missing(), false};
  if (!model_folder_present) {
    return {QStringLiteral("Generate Image"), false,
            QCoreApplication::translate("AIService", "Needs a local diffusion model folder at %1")
                .arg(model_dir)};
  }
  return {QStringLiteral("Generate Image"), true,
          QCoreApplication::translate("AIService", "Local diffusion model folder at %1").arg(model_dir)};
}

AIService::AIService(QString models_dir, QString cache_dir, AIProbes probes)
    : models_dir_(std::move(models_dir)), cache_dir_(std::move(cache_dir)), probes_(std::move(probes)) {}

// Calling an empty std::function throws, so a probe that was not supplied is replaced by an empty
// path. The probe runs before the models folder is considered, since its answer is passed in as an
// argument.
QString AIService::background_model() const {
  return background_removal_model_in_use(
      models_dir_, probes_.installed_background_model ? probes_.installed_background_model() : QString());
}

AIStatus AIService::status() const {
  AIStatus status;
  // Tests only that the path exists. Whether a backend can use the folder is left to
  // generate_image_row().
  status.text_to_image = loaded_when(QFileInfo::exists(text_to_image_model_dir(models_dir_)));
  const bool runtime = probes_.onnx_runtime_present && probes_.onnx_runtime_present();
  // The && keeps background_model(), and with it the probe for an installed model, from running
  // here when the runtime is absent.
  status.background_remove = loaded_when(runtime && !background_model().isEmpty());
  status.upscale = loaded_when(QFileInfo::exists(upscale_model_path(models_dir_)));
  return status;
}

QList<AIFeatureRow> AIService::feature_rows() const {
  // Taken once, so the readiness flags of all rows come from the same look at the disk and the
  // probes.
  const AIStatus state = status();
  const QString upscale = upscale_model_path(models_dir_);
  const bool upscale_ready = is_loaded(state.upscale);
  const bool background_ready = is_loaded(state.background_remove);
  // The feature names stay in English here because they also serve as keys: first_run_tool_lines()
  // compares them to pick a hint, and feature_title() translates them for display. Renaming one
  // means changing those places too.
  return {
      generate_image_row(probes_.generation_backend_present && probes_.generation_backend_present(),
                         is_loaded(state.text_to_image), text_to_image_model_dir(models_dir_)),
      {QStringLiteral("Remove Background"), background_ready,
       remove_background_detail(background_ready, background_model(),
                                background_removal_model_path(models_dir_))},
      {QStringLiteral("Upscale 2x"), true,
       QCoreApplication::translate("AIService", "Built in (Lanczos resampling, no model needed)")},
      {QStringLiteral("Upscale Model"), upscale_ready,
       upscale_ready ? QStringLiteral("ONNX model installed at %1").arg(upscale)
                     : QCoreApplication::translate("AIService", "Needs ONNX model at %1").arg(upscale)},
  };
}

// Being available wins over included, which matters only for a row that is not ready.
QString feature_state(const AIFeatureRow& row) {
  if (row.available) return QStringLiteral("Ready");
  return row.included ? QCoreApplication::translate("AIService", "Needs setup")
                      : QCoreApplication::translate("AIService", "Not included");
}

namespace {

// A feature's name as the user reads it.
QString feature_title(const QString& feature) {
  // The names the feature rows carry, for the translation files.
  [[maybe_unused]] static const char* const names[] = {
      QT_TRANSLATE_NOOP("AIService", "Remove Background"), QT_TRANSLATE_NOOP("AIService", "Upscale 2x"),
      QT_TRANSLATE_NOOP("AIService", "Upscale Model"), QT_TRANSLATE_NOOP("AIService", "Generate Image")};
  // The lookup uses a run-time string, which the translation tools cannot collect from the source,
  // so a new feature needs its name in the list above. Without a translation the English name
  // comes back unchanged.
  return QCoreApplication::translate("AIService", feature.toUtf8().constData());
}

}  // namespace

QStringList first_run_tool_lines(const QList<AIFeatureRow>& rows) {
  // What a user who has not set anything up yet is told to do, per feature.
  const auto setup_hint = [](const AIFeatureRow& row) {
    // Must come before the name checks: a "Generate Image" row without a backend would otherwise
    // tell the user to install a model folder, which would not make it work.
    if (!row.included) {
      return QCoreApplication::translate("AIService",
                                         "needs a local generation backend, which this installation does not include");
    }
    if (row.feature == QLatin1String("Remove Background")) {
      return QCoreApplication::translate("AIService", "install the background-removal component (Model Manager shows how)");
    }
    if (row.feature == QLatin1String("Upscale Model")) {
      return QCoreApplication::translate("AIService", "install an ONNX model in Model Manager");
    }
    if (row.feature == QLatin1String("Generate Image")) {
      return QCoreApplication::translate("AIService", "install a local diffusion model folder in Model Manager");
    }
    // A feature without a hint of its own falls back on the explanation in its row.
    return row.detail;
  };
  // Rows keep their given order within each group, and ready ones are listed by title alone,
  // without a hint.
  QStringList ready, setup, missing;
  for (const AIFeatureRow& row : rows) {
    if (row.available) {
      ready << QStringLiteral("- ") + feature_title(row.feature);
    } else {
      (row.included ? setup : missing) << QStringLiteral("- %1: %2").arg(feature_title(row.feature), setup_hint(row));
    }
  }
  QStringList lines;
  for (const auto& [heading, group] :
       {std::pair{QCoreApplication::translate("AIService", "Works immediately:"), ready},
        std::pair{QCoreApplication::translate("AIService", "Needs extra setup:"), setup},
        std::pair{QCoreApplication::translate("AIService", "Not included in this installation:"), missing}}) {
    if (group.isEmpty()) continue;
    // The blank line goes before a group, and only when another was written, so the text neither
    // starts nor ends with one. With one ready tool, two needing setup and one not included, the
    // result is 2 + 1 + 3 + 1 + 2 = 9 lines.
    if (!lines.isEmpty()) lines << QString();
    lines << heading << group;
  }
  return lines;
}

}  // namespace maquetra
