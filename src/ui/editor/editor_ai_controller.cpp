/*
 * Runs three edits of the selected picture (two upscalers and background removal) and
 * text-to-image generation as background jobs. A picture command first checks the project folder
 * and the selection, then copies the ids, paths and sizes it needs into a PictureJob, so that its
 * work touches a service and files but not the project. When the job finishes, `run_picture_job`
 * calls the job's `apply` in an edit scope, and that is where the new asset enters the project.
 * Because the user may edit the design in the meantime, the layer is remembered by id and looked
 * up again at the end.
 */
#include "ui/editor/editor_ai_controller.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QVariantMap>

#include "ai/background_removal_service.h"
#include "ai/text_to_image_service.h"
#include "ai/upscale_service.h"
#include "document/errors.h"
#include "document/ids.h"
#include "document/picture_reading.h"
#include "editor/design_scene.h"
#include "ui/editor/editor_edit_scope.h"
#include "ui/editor/editor_file_controller.h"
#include "ui/editor/editor_jobs_controller.h"
#include "ui/utils/user_interaction.h"
#include "ui/widgets/progress_dialog.h"

namespace maquetra {

namespace {

// The texts of one picture command.
struct PictureCommandTexts {
  QString check_title;    // the boxes of the selection checks
  QString job_type;
  // Ends the base name of the output: "_up2x" with a source "photo.JPG" gives a new name ending in
  // "_up2x.jpg".
  QString file_suffix;    // before the extension
  // Serves twice: as the title of the progress dialog and as the name of the edit scope in which
  // the result is applied.
  QString progress_title;
  QString progress_message;
  QString done_title;
  QString done_text;
  QString failure_title;
};

// Jobs keep a pointer to these texts and read them when they end, long after the command has
// returned. The texts therefore need static storage; a local object would leave the pointer
// dangling.
const PictureCommandTexts kUpscale2x{"Upscale",     "upscale_2x", "_up2x",     "Upscale", "Upscaling image 2x locally...",
                                     "Upscale",     "Done. (2x)", "Upscale Failed"};
const PictureCommandTexts kUpscaleModel{"Upscale",
                                        "upscale_model",
                                        "_up_model",
                                        "Upscale (Model)",
                                        "Upscaling with ONNX model locally...",
                                        "Upscale (Model)",
                                        "Done.",
                                        "Upscale (Model) Failed"};
const PictureCommandTexts kRemoveBackground{"Remove BG",
                                            "remove_background",
                                            "_nobg",
                                            "Remove Background",
                                            "Removing background locally...",
                                            "Remove BG",
                                            "Done.",
                                            "Remove BG Failed"};
QString generate_title() { return EditorAiController::tr("Generate Image"); }

// One background job of a picture command. `apply` runs on the UI thread inside the edit
// scope of the result, with the output's file name.
struct PictureJob {
  const PictureCommandTexts* texts;
  // A description of the job's input and output for the queue. The work does not read it back: it
  // captures its own copies of the same values.
  QVariantMap payload;
  QString output_path;
  // Gets the job's control and returns the output's file name. It must not touch the editor or the
  // project, which belong to the UI thread.
  BlockingWork work;
  std::function<void(const QString& file_name)> apply;
  QStringList warnings = {};  // said with the result: a source cut short
};

// The job's own dialog shows its progress; its Cancel stops this job only. The result is
// applied when it arrives, whatever else runs meanwhile.
void run_picture_job(EditorContext& editor, PictureJob job) {
  // The handlers below run after this function has returned and `job` is gone, so they capture
  // copies of this pointer, of `apply` and of the warnings.
  const PictureCommandTexts* texts = job.texts;
  RunningJob* running = start_editor_job(
      editor, {texts->job_type, job.payload, std::move(job.work), job.output_path},
      {texts->progress_title, texts->progress_message, {}, {}, true});
  QWidget* window = editor.window();
  // With the window as context object, Qt runs the handler in the window's thread and drops the
  // connection when the window is destroyed.
  QObject::connect(running, &RunningJob::finished, window,
                   [&editor, texts, apply = job.apply, warnings = job.warnings](const QString& file_name) {
                     // `apply` may throw, for instance when the layer was deleted while the job
                     // ran. Going through `attempt` gives that case the same failure title as a
                     // job that failed by itself.
                     editor.attempt(texts->failure_title, [&] {
                       {
                         // The inner braces destroy the scope before the message box opens, so the
                         // edit is complete while the user reads the box.
                         const EditScope scope(editor, texts->progress_title, EditorRefresh::ReloadPage);
                         apply(file_name);
                       }
                       // The parts are separated by blank lines: with one warning "x" the box
                       // reads "Done.", an empty line, then "Warning: x."
                       QStringList lines{texts->done_text};
                       for (const QString& warning : warnings) lines << EditorAiController::tr("Warning: %1.").arg(warning);
                       user_interaction().inform(editor.window(), texts->done_title, lines.join(QStringLiteral("\n\n")));
                     });
                   });
  // A failed job opens no edit scope and does not call `apply`, so the project keeps its assets
  // and layers as they were.
  QObject::connect(running, &RunningJob::failed, window, [&editor, texts](const QString& message) {
    user_interaction().critical(editor.window(), texts->failure_title, message);
  });
}

// Searches the layers of the whole project, not just the active page, because the user may have
// changed pages while a job ran. Gives null when the layer has been deleted since.
LayerModel* find_layer_anywhere(ProjectModel& project, const QString& layer_id) {
  for (const auto& [page, layer] : project.all_layers()) {
    if (layer->id == layer_id) return layer;
  }
  return nullptr;
}

// The picture of the selected layer, checked as every picture command checks it; empty
// (after the box) when the command cannot run.
struct SelectedPicture {
  // Both members are copies, so they stay valid when the layer they came from is changed or
  // removed.
  QString layer_id;
  QString source_path;
};

std::optional<SelectedPicture> selected_picture(EditorContext& editor, const QString& title) {
  // Returns `std::nullopt`, which converts to the optional of the outer function, so a check can
  // show its box and leave in one statement.
  const auto refuse = [&](const char* text) {
    user_interaction().inform(editor.window(), title, QString::fromUtf8(text));
    return std::nullopt;
  };
  const LayerModel* layer = editor.selected_image_layer();
  if (layer == nullptr) return refuse("Select an image layer first.");
  // The result of `as` is dereferenced without a test: this relies on `selected_image_layer`
  // giving either null or a layer that holds an image.
  const std::optional<QString>& asset_id = layer->as<ImageObjectModel>()->asset_id;
  if (!asset_id || asset_id->isEmpty()) return refuse("Selected image layer has no asset.");
  // Asset ids are used as file names below the project's "assets" folder: id "a1.png" is looked up
  // as "assets/a1.png". A folder of that name fails the file test below as well.
  const QString source = QDir(editor.folders().project_dir).filePath(QStringLiteral("assets/") + *asset_id);
  if (!QFileInfo(source).isFile()) return refuse("Source asset file was not found.");
  return SelectedPicture{layer->id, source};
}

// Runs a command that turns the selected picture into a new file with `process(source,
// destination, control)`; the new file replaces the layer's picture. `extension` is the
// output's, with its dot (empty: the source's, in lower case).
void run_picture_command(EditorContext& editor, const PictureCommandTexts& texts,
                         std::function<QString(const QString&, const QString&, JobControl&)> process,
                         const QString& extension = QString()) {
  // The folder comes first because the source and destination paths are both built from it. Up to
  // the end of the selection check, leaving early has started no job and created no asset.
  if (!ensure_project_folder(editor)) return;
  const std::optional<SelectedPicture> picture = selected_picture(editor, texts.check_title);
  if (!picture) return;
  editor.scene().sync_back_to_project();

  // A given extension loses its dot (".png" becomes "png"); otherwise the source decides, so
  // "photo.JPG" gives "jpg". The same text then ends the file name and the MIME type.
  const QString suffix = extension.isEmpty() ? QFileInfo(picture->source_path).suffix().toLower()
                                             : extension.mid(1);
  // The output gets a new name instead of overwriting the source, which other layers or an undo
  // step may still refer to.
  const QString file_name = new_hex_name(texts.file_suffix + '.' + suffix);
  const QString assets_dir = QDir(editor.folders().project_dir).filePath(QStringLiteral("assets"));
  const QString destination = QDir(assets_dir).filePath(file_name);
  const QString source = picture->source_path;
  // Prepared here but added to the project in `apply`, so a job that fails leaves no asset entry
  // without a picture. The second value keeps the source's file name, while the entry is stored
  // under the new one.
  const AssetModel asset{file_name, QFileInfo(source).fileName(), file_name, QStringLiteral("image/") + suffix,
                         std::nullopt, std::nullopt};

  // The warnings about the source are collected right here, before the job starts, and shown once
  // it has succeeded.
  PictureJob job{&texts,
                 {{"src", source}, {"dest", destination}},
                 destination,
                 [process = std::move(process), source, destination](JobControl& control) {
                   // The path that `process` returns is ignored and the name is taken from
                   // `destination`, so a service used here must write to exactly that path.
                   process(source, destination, control);
                   return QFileInfo(destination).fileName();
                 },
                 [&editor, layer_id = picture->layer_id, asset](const QString&) {
                   // Looked up again by id, since a pointer taken at the start could dangle by
                   // now.
                   LayerModel* layer = find_layer_anywhere(editor.project(), layer_id);
                   ImageObjectModel* image = layer != nullptr ? layer->as<ImageObjectModel>() : nullptr;
                   // Thrown before the first change, so the project is left without an unused
                   // asset entry.
                   if (image == nullptr) throw Error("The picture's layer is no longer in the design.");
                   // The asset is registered before the layer refers to it, and both changes fall
                   // into the one edit scope opened by `run_picture_job`.
                   editor.project().assets.push_back(asset);
                   image->asset_id = asset.stored_filename;
                   editor.sync_scene_paths();
                 },
                 cut_short_pictures({source})};
  run_picture_job(editor, std::move(job));
}

}  // namespace

void EditorAiController::register_commands(EditorCommandTable& commands) {
  commands.bind(EditorCommand::SimpleUpscale, [this] { upscale_2x(); });
  commands.bind(EditorCommand::ModelUpscale, [this] { upscale_model(); });
  commands.bind(EditorCommand::RemoveBackground, [this] { remove_background(); });
}

// The job captures the service pointer and not `this`, so its work does not reach the editor from
// another thread. The service has to outlive the job.
void EditorAiController::upscale_2x() {
  const UpscaleService* service = &editor_.services().upscale_service;
  run_picture_command(editor_, kUpscale2x, [service](const QString& source, const QString& out, JobControl& control) {
    return service->upscale_2x(source, out, &control);
  });
}

void EditorAiController::upscale_model() {
  UpscaleOnnxService* service = &editor_.services().upscale_onnx_service;
  run_picture_command(editor_, kUpscaleModel,
                      [service](const QString& source, const QString& out, JobControl& control) {
                        return service->upscale(source, out, &control);
                      });
}

// The model takes seconds on a large photo, so it runs as a job like the upscalers rather
// than blocking the window.
void EditorAiController::remove_background() {
  BackgroundRemovalService* service = &editor_.services().bg_remove_service;
  // The output is PNG whatever the source was, because a format such as JPEG cannot store
  // transparency: "photo.jpg" gives a name ending in "_nobg.png".
  run_picture_command(
      editor_, kRemoveBackground,
      [service](const QString& source, const QString& out, JobControl& control) {
        return service->remove_background(source, out, &control);
      },
      QStringLiteral(".png"));
}

void generate_image(EditorContext& editor, const QString& prompt) {
  if (!ensure_project_folder(editor)) return;
  // A prompt of nothing but spaces becomes empty here and is refused like a missing one.
  const QString text = prompt.trimmed();
  if (text.isEmpty()) {
    user_interaction().inform(editor.window(), generate_title(), EditorAiController::tr("Enter a prompt first."));
    return;
  }
  editor.scene().sync_back_to_project();
  const QString assets_dir = QDir(editor.folders().project_dir).filePath(QStringLiteral("assets"));
  // The picture commands read their source from this folder, so there it exists already.
  // Generation may be the first thing to put a file into the project, so the folder is created if
  // needed.
  QDir().mkpath(assets_dir);
  const QString file_name = new_hex_name(QStringLiteral(".png"));
  const QString destination = QDir(assets_dir).filePath(file_name);
  // Read now and captured by value: changing the page or its size during the job does not alter
  // the picture being made.
  const int width = editor.project().canvas().width;
  const int height = editor.project().canvas().height;

  // Static because the job keeps a pointer to it past the end of this function. The check title
  // and file suffix are empty since this path skips `run_picture_command`, which is where they are
  // read.
  static const PictureCommandTexts texts{"",
                                         "text_to_image",
                                         "",
                                         generate_title(),
                                         "Generating image locally from installed model...",
                                         generate_title(),
                                         "Image generated and added to the canvas.",
                                         "Generate Image Failed"};
  TextToImageService* service = &editor.services().text_to_image_service;
  PictureJob job{&texts,
                 {{"prompt", text}, {"dest", destination}, {"width", width}, {"height", height}},
                 destination,
                 [service, text, destination, file_name, width, height](JobControl& control) {
                   service->generate(text, destination, width, height, &control);
                   return file_name;
                 },
                 [&editor](const QString& name) {
                   // `add_image_asset` is given just a name, so the asset entry and the scene's
                   // paths are put in place before it is called.
                   editor.project().assets.push_back(
                       AssetModel{name, name, name, QStringLiteral("image/png"), std::nullopt, std::nullopt});
                   editor.sync_scene_paths();
                   editor.scene().add_image_asset(name);
                 }};
  run_picture_job(editor, std::move(job));
}

}  // namespace maquetra
