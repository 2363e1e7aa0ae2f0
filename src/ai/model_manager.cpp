/*
 * Describes the AI models and backends in a fixed registry built by the constructor, and answers
 * questions about them by id. get_spec is the gate for those lookups and throws on an unknown id.
 * Models map to paths under the models folder, so presence, installing and removing are file
 * operations on model_path; dependencies have no path and are checked through their services.
 * Choosing background weights is passed on to free functions along with the stored folders.
 */
#include "ai/model_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "ai/background_removal_service.h"
#include "ai/diffusion_backend.h"
#include "ai/file_copy.h"
#include "ai/text_to_image_service.h"
#include "config/app_paths.h"
#include "config/model_paths.h"
#include "document/errors.h"

namespace maquetra {

namespace {

const char* const kFileModel = "file_model";
const char* const kFolderModel = "folder_model";
const char* const kDependency = "dependency";

// An empty command becomes no command, which lets install_instructions fall through to its general
// answer.
std::optional<QString> command_or_none(const QString& command) {
  return command.isEmpty() ? std::nullopt : std::optional<QString>(command);
}

// Works for a path that does not exist yet, where canonicalFilePath would return an empty string.
QString absolute(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// The added slash stops sibling names from matching: /m/sd2 is not within /m/sd, but /m/sd/unet
// is. Both paths must be clean, without a trailing slash.
bool is_within(const QString& path, const QString& folder) {
  return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

}  // namespace

ModelManager::ModelManager(QString models_dir, QString installed_bg_model_dir)
    : models_dir_(std::move(models_dir)), installed_bg_model_dir_(std::move(installed_bg_model_dir)) {
  // The parameter models_dir has been moved from by now, so the body must use the member.
  prepare_folder(models_dir_);
  const DiffusionBackend& diffusion = installed_diffusion_backend();
  // Labels stay as source text here; status() translates them when rows are built. The dependency
  // ids are also compared as literals in is_installed and install_command_of, so renaming one
  // means changing it there too.
  registry_ = {
      {kFileModel, "upscale_onnx", QT_TRANSLATE_NOOP("ModelManager", "Upscale (ONNX SR Model)"),
       "Upscale Model", UPSCALE_MODEL_FILE, std::nullopt},
      // Its instructions depend on whether ONNX Runtime loads, which is found out when they are
      // asked for (install_command_of), not while the program starts.
      {kDependency, "bg_remove_backend",
       QT_TRANSLATE_NOOP("ModelManager", "Background Removal Backend (IS-Net segmentation on ONNX Runtime)"),
       "Remove Background", std::nullopt, std::nullopt},
      {kFolderModel, "text_to_image_model",
       QT_TRANSLATE_NOOP("ModelManager", "Text-to-Image Model (local diffusion model folder)"),
       "Generate Image", TEXT_TO_IMAGE_MODEL_FOLDER, std::nullopt},
      {kDependency, "text_to_image_backend",
       QStringLiteral("Text-to-Image Backend (%1)").arg(diffusion.name()), "Generate Image", std::nullopt,
       command_or_none(diffusion.install_command())},
  };
}

// The reference points into registry_, which no method changes after the constructor, so callers
// may keep it while they work.
const ModelSpec& ModelManager::get_spec(const QString& model_id) const {
  for (const ModelSpec& spec : registry_) {
    if (spec.model_id == model_id) return spec;
  }
  throw ValueError(QCoreApplication::translate("AITools", "Unknown model id: %1").arg(model_id));
}

QString ModelManager::model_path(const QString& model_id) const {
  const ModelSpec& spec = get_spec(model_id);
  if ((spec.kind != kFileModel && spec.kind != kFolderModel) || !spec.rel_path) {
    throw ValueError(QCoreApplication::translate("AITools", "%1 is not a file model.").arg(model_id));
  }
  return QDir::cleanPath(models_dir_ + QLatin1Char('/') + *spec.rel_path);
}

bool ModelManager::is_installed(const QString& model_id) const {
  const ModelSpec& spec = get_spec(model_id);
  if (spec.kind == kFileModel || spec.kind == kFolderModel) return QFileInfo::exists(model_path(model_id));
  if (model_id == QLatin1String("bg_remove_backend")) {
    return BackgroundRemovalService::facility_installed(models_dir_, installed_bg_model_dir_);
  }
  if (model_id == QLatin1String("text_to_image_backend")) return TextToImageService::backend_installed();
  return false;
}

std::optional<QString> ModelManager::install_command_of(const ModelSpec& spec) const {
  if (spec.model_id == QLatin1String("bg_remove_backend")) {
    return BackgroundRemovalService::install_instructions(models_dir_);
  }
  return spec.install_command;
}

QList<ModelStatusRow> ModelManager::status() const {
  QList<ModelStatusRow> rows;
  for (const ModelSpec& spec : registry_) {
    // model_path throws for a dependency, so the row asks for it only when there is a path.
    const bool has_path = spec.kind != kDependency && spec.rel_path;
    // The rows are shown: their names are looked up in the interface's language.
    rows.append({spec.model_id, spec.kind,
                 QCoreApplication::translate("ModelManager", spec.label.toUtf8().constData()),
                 QCoreApplication::translate("AIService", spec.required_for.toUtf8().constData()),
                 is_installed(spec.model_id), has_path ? model_path(spec.model_id) : QString(),
                 install_command_of(spec).value_or(QString())});
  }
  return rows;
}

QString ModelManager::install_from_file(const QString& model_id, const QString& source_file) {
  return install(model_id, source_file, false);
}

QString ModelManager::install_from_directory(const QString& model_id, const QString& source_dir) {
  return install(model_id, source_dir, true);
}

QString ModelManager::install(const QString& model_id, const QString& source_path, bool folder) {
  if (get_spec(model_id).kind != (folder ? kFolderModel : kFileModel)) {
    throw ValueError(
        folder ? QCoreApplication::translate("AITools", "This entry is not installed from a directory.")
               : QCoreApplication::translate("AITools", "This entry is not installed from a file."));
  }
  const QFileInfo source_info(source_path);
  // A missing source fails these tests too, as does a file given where a folder is wanted.
  if (folder ? !source_info.isDir() : !source_info.isFile()) {
    throw FileNotFoundError((folder ? QCoreApplication::translate("AITools", "Folder not found: %1")
                                    : QCoreApplication::translate("AITools", "File not found: %1"))
                                .arg(source_path));
  }
  const QString target = model_path(model_id);
  // Symbolic links are resolved on both sides, so a link to the installed model is recognised as
  // the model itself. A target that does not exist has no canonical path and is compared by its
  // absolute one.
  const QString source = source_info.canonicalFilePath();
  const QString installed =
      QFileInfo::exists(target) ? QFileInfo(target).canonicalFilePath() : absolute(target);
  // Must come before the folder check, since is_within also holds for equal paths and would throw
  // here.
  if (source == installed) return target;  // already in place
  if (!folder) {
    make_folder(QFileInfo(target).absolutePath());
    copy_file_with_metadata(source, target);
    return target;
  }
  // Replacing the model folder deletes it first, and copying a folder into itself never ends:
  // refuse both instead of losing the user's files.
  if (is_within(source, installed) || is_within(installed, source)) {
    throw ValueError(
        QCoreApplication::translate("AITools", "Choose a model folder outside %1 and not containing it.")
            .arg(target));
  }
  // Removed first so that files of the old model which the new one lacks do not remain beside the
  // copy.
  remove_path(target);
  copy_tree(source, target);
  return target;
}

void ModelManager::remove(const QString& model_id) {
  const ModelSpec& spec = get_spec(model_id);
  // Leaves before model_path, which would throw for an entry without a path.
  if (spec.kind == kDependency) return;
  remove_path(model_path(model_id));
}

QString ModelManager::install_instructions(const QString& model_id) const {
  const ModelSpec& spec = get_spec(model_id);
  // A dependency without a command matches none of the branches and gets the text of the last
  // return.
  if (const std::optional<QString> command = install_command_of(spec); spec.kind == kDependency && command) {
    return *command;
  }
  if (spec.kind == kFileModel) {
    return QCoreApplication::translate("ModelManager", "Install by selecting a file and copying to: %1")
        .arg(model_path(model_id));
  }
  if (spec.kind == kFolderModel) {
    return QCoreApplication::translate("ModelManager",
                                       "Install by selecting a model folder and copying to: %1")
        .arg(model_path(model_id));
  }
  return QCoreApplication::translate("ModelManager", "No install instructions.");
}

QList<BackgroundWeights> ModelManager::background_weights() const {
  // The namespace must be spelled out: inside the class the bare name finds this member, which
  // hides the free function.
  return maquetra::background_weights(installed_bg_model_dir_);
}

QString ModelManager::chosen_background_weights() const {
  return maquetra::chosen_background_weights(models_dir_);
}

void ModelManager::choose_background_weights(const QString& id) {
  maquetra::choose_background_weights(models_dir_, installed_bg_model_dir_, id);
}

}  // namespace maquetra
