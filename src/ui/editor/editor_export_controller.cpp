/*
 * Asks for an export's destination, writes the file in a background job from a copy of the design,
 * then records and reports the result. An export method hands run_single_export its title, suffix,
 * filter and a start callback; once folder and path are settled, the callback builds a
 * SingleExport and passes it to start_single_export. The work uses only values captured when the
 * job was built, while the finished and failed handlers turn back to the live editor. Readiness is
 * judged from the open project, both for the export dialog and again after writing, when its
 * result goes into the recorded run.
 */
#include "ui/editor/editor_export_controller.h"


#include <QCheckBox>
#include <QLocale>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsItem>

#include "document/file_io.h"
#include "document/job_control.h"
#include "editor/design_scene.h"
#include "exports/cmyk_conversion.h"
#include "exports/export_settings.h"
#include "exports/picture_problems.h"
#include "exports/print_pdf_export.h"
#include "exports/print_readiness.h"
#include "exports/scene_export.h"
#include "services/brand_profile_service.h"
#include "services/campaign_state_service.h"
#include "services/text_contrast.h"
#include "storage/settings_store.h"
#include "ui/dialogs/print_options_dialog.h"
#include "ui/editor/editor_brand_controller.h"
#include "ui/editor/editor_file_controller.h"
#include "ui/editor/editor_layer_controller.h"
#include "ui/editor/editor_page_controller.h"
#include "ui/utils/user_interaction.h"
#include "ui/editor/editor_jobs_controller.h"

namespace maquetra {

namespace {

QString pdf_filter() { return EditorExportController::tr("PDF Files (*.pdf)"); }


// A file name made of the project's name; path separators cannot steer it out of the folder
// it is proposed in, and it is neither hidden nor too long.
QString file_stem(const QString& project_name) {
  return name_part(without_path_separators(project_name.trimmed()), QStringLiteral("project"));
}

}  // namespace

// The handlers keep a pointer to this controller, so it must live as long as the table can call
// them. The returned jobs are dropped here, and JPG runs at its declared default quality of 92.
void EditorExportController::register_commands(EditorCommandTable& commands) {
  commands.bind(EditorCommand::ExportPng, [this] { export_png(); });
  commands.bind(EditorCommand::ExportJpg, [this] { export_jpg(); });
  commands.bind(EditorCommand::ExportPdf, [this] { export_pdf(); });
  commands.bind(EditorCommand::ExportPrintPdf, [this] { export_print_pdf(); });
}

DesignCopy copy_of_design(EditorContext& editor) {
  // The write-back must come before the return below copies the project, or the copy would lack
  // whatever the canvas holds that the project does not yet.
  editor.scene().sync_back_to_project();
  const EditorFolders& folders = editor.folders();
  return {editor.project(), folders.project_dir, folders.asset_dir};
}

BlockingWork page_file_work(EditorContext& editor, const PageFileFormat& format, const QString& path) {
  // The copy is taken while this closure is built, on the caller's side, not when the job runs, so
  // later edits do not reach the file. The JobControl is left unnamed: this work reports no steps
  // and does not look at a cancel.
  return [design = copy_of_design(editor), format, path](JobControl&) {
    export_page_file(design.project, design.project_dir, design.asset_dir, format, path);
    return path;
  };
}

RunningJob* start_single_export(EditorContext& editor, SingleExport exported) {
  // Only the work is moved out of the struct. Title, path, settings and after are read again
  // below, so they have to stay intact.
  RunningJob* job = start_editor_job(
      editor, {QStringLiteral("export"), {{"dest", exported.path}}, std::move(exported.work), exported.path},
      {exported.title, EditorExportController::tr("Exporting %1…").arg(QFileInfo(exported.path).fileName()),
       [](int done, int total, const QString&) { return exporting_text(done, total); }, exported.dialog_delay});
  // The window is the context object of both connections: Qt drops them when it is destroyed. The
  // editor is captured by reference and must live as long as they can fire.
  QObject::connect(job, &RunningJob::finished, editor.window(),
                   [&editor, path = exported.path, settings = exported.settings, after = exported.after] {
                     // Recording and the follow-up share one attempt, so an exception from the
                     // success step skips after.
                     editor.attempt(EditorExportController::tr("Export Failed"), [&] {
                       _show_export_success(editor, {path}, settings);
                       if (after) after();
                     });
                   });
  QObject::connect(job, &RunningJob::failed, editor.window(), [&editor, title = exported.title](const QString& message) {
    user_interaction().critical(editor.window(), title + QStringLiteral(" Failed"), message);
  });
  return job;
}

// Calls start before returning, which is why the callbacks may capture their caller's locals by
// reference. The result stays null when the folder or the file choice is declined, or when an
// exception ends the attempt before a job is assigned.
RunningJob* EditorExportController::run_single_export(const QString& title, const QString& suffix,
                                                      const QString& filter,
                                                      const std::function<RunningJob*(const QString& path)>& start) {
  RunningJob* job = nullptr;
  editor_.attempt(title + QStringLiteral(" Failed"), [&] {
    // Has to come first, since the proposal below is built from project_dir, which is empty for a
    // project not saved yet.
    if (!ensure_project_folder(editor_)) return;
    // Only builds a path and creates nothing. For the stem Menu the plain PDF is proposed as
    // exports/Menu.pdf and the print PDF as exports/Menu-print.pdf, so the two do not collide.
    const QString proposed = QDir(editor_.folders().project_dir)
                                 .filePath(QStringLiteral("exports/") + file_stem(editor_.project().name) + suffix);
    const QString path = user_interaction().save_file(editor_.window(), title, proposed, filter);
    if (path.isEmpty()) return;
    job = start(path);
  });
  return job;
}

RunningJob* EditorExportController::export_png() {
  const QString title = tr("Export PNG");
  return run_single_export(title, QStringLiteral(".png"), tr("PNG Files (*.png)"), [&](const QString& path) {
    // Read once, so the file and its recorded settings agree. The export dialog sets this flag on
    // the editor before it calls export_png.
    const bool transparent = editor_.transparent_png();
    // The job must not keep a pointer to this controller: the export dialog runs the page exports
    // on a temporary one that is gone before the job ends.
    return start_single_export(editor_, {title, path, page_file_work(editor_, {QStringLiteral("png"), transparent, 92}, path),
                                         single_export_settings(QStringLiteral("PNG"), transparent, 92, path)});
  });
}

RunningJob* EditorExportController::export_jpg(int quality) {
  const QString title = tr("Export JPG");
  return run_single_export(
      title, QStringLiteral(".jpg"), tr("JPG Files (*.jpg *.jpeg)"), [&](const QString& path) {
        // JPG has no alpha channel, so transparency is fixed to false. The same quality goes to
        // the writer and to the record.
        return start_single_export(editor_, {title, path, page_file_work(editor_, {QStringLiteral("jpg"), false, quality}, path),
                                             single_export_settings(QStringLiteral("JPG"), false, quality, path)});
      });
}

RunningJob* EditorExportController::export_pdf() {
  const QString title = tr("Export PDF");
  return run_single_export(title, QStringLiteral(".pdf"), pdf_filter(), [&](const QString& path) {
    // The format names only pdf and leaves its other members at their defaults; false and 100 go
    // into the record alone.
    return start_single_export(editor_, {title, path, page_file_work(editor_, {QStringLiteral("pdf")}, path),
                                         single_export_settings(QStringLiteral("PDF"), false, 100, path)});
  });
}

namespace {

// Used for both loading and storing; changing it would lose the options users have saved.
constexpr char kPrintOptionsKey[] = "print_pdf_options";

// The "Print PDF Ready" text for what was written.
QString print_ready_text(int pages, const PrintPdfOptions& options) {
  const QString dpi = QLocale().toString(options.dpi);
  // One decimal in the user's locale: 3 mm reads 3.0 in English and 3,0 in German.
  const QString bleed = QLocale().toString(options.bleed_mm, 'f', 1);
  // One whole sentence per case, so that each language can order it as it needs.
  QString first;
  // The case with both flags must be tested first, as the next two branches look at one flag each
  // and would leave out the other half of the sentence. tr fills %n from pages, arg fills %1 and
  // %2.
  if (options.crop_marks && options.press_ready) {
    first = EditorExportController::tr("Exported %n page(s) at %1dpi with %2mm bleed and crop marks, on a press-ready sheet with a "
                  "6mm slug.", nullptr, pages).arg(dpi, bleed);
  } else if (options.crop_marks) {
    first = EditorExportController::tr("Exported %n page(s) at %1dpi with %2mm bleed and crop marks.", nullptr, pages).arg(dpi, bleed);
  } else if (options.press_ready) {
    first = EditorExportController::tr("Exported %n page(s) at %1dpi with %2mm bleed, on a press-ready sheet with a 6mm slug.", nullptr,
                  pages).arg(dpi, bleed);
  } else {
    first = EditorExportController::tr("Exported %n page(s) at %1dpi with %2mm bleed.", nullptr, pages).arg(dpi, bleed);
  }
  const QString colours =
      options.cmyk ? EditorExportController::tr("Colours are CMYK (PDF/X-4) with the press profile embedded as output intent, "
                                    "ready for an offset press.")
                   : EditorExportController::tr("Colours are RGB. Digital and short-run printers accept this; an offset press "
                                    "asking for CMYK plates will convert on their side.");
  return first + QStringLiteral("\n\n") + colours;
}

// The print options of the open project: its pages with the chosen options.
ProjectPdfOptions project_print_options(EditorContext& editor, const PrintPdfOptions& chosen) {
  // Serves the readiness check and the export alike, so both work with the same choices. The
  // folders are read at the time of the call.
  ProjectPdfOptions options{chosen};
  options.project_dir = editor.folders().project_dir;
  options.asset_dir = editor.folders().asset_dir;
  return options;
}

}  // namespace

RunningJob* EditorExportController::export_print_pdf() {
  const SettingsStore& settings = editor_.services().settings_store;
  // The readiness callback below reads the project directly, so the canvas has to be written back
  // before the dialog opens.
  editor_.scene().sync_back_to_project();
  PrintOptionsDialog dialog(
      print_pdf_options_from_settings(settings.load_preference(kPrintOptionsKey)), cmyk_availability(),
      [this](const PrintPdfOptions& chosen) {
        return print_readiness(editor_.project(), project_print_options(editor_, chosen));
      },
      editor_.window());
  const int answer = user_interaction().exec(dialog);
  // Tested before the answer, so a request to upscale a picture counts however the dialog was
  // closed. The export ends here and the chosen options are not stored.
  if (dialog.upscale_request()) {
    upscale_picture(*dialog.upscale_request());
    return nullptr;
  }
  if (answer != QDialog::Accepted) return nullptr;
  const PrintPdfOptions chosen = dialog.values();
  // Stored before a file is chosen, so the choices are kept even if the file dialog is then
  // cancelled. The keys have to match what print_pdf_options_from_settings reads.
  settings.store_preference(kPrintOptionsKey, Json{{"dpi", chosen.dpi},
                                                    {"bleed_mm", chosen.bleed_mm},
                                                    {"crop_marks", chosen.crop_marks},
                                                    {"press_ready", chosen.press_ready},
                                                    {"cmyk", chosen.cmyk}});
  const QString title = tr("Export Print PDF");
  // The options are built again inside the callback because run_single_export may just have saved
  // a new project, which changes the editor's folders.
  return run_single_export(title, QStringLiteral("-print.pdf"), pdf_filter(), [&](const QString& path) {
    // Every page from the copy, each a scene of its own, one page after the other.
    const ProjectPdfOptions options = project_print_options(editor_, chosen);
    // Counted at the start, so the closing message still gives this number if pages are added or
    // removed while the job runs.
    const int pages = editor_.project().page_count();
    SingleExport exported{title, path,
                          [project = copy_of_design(editor_).project, options, path](JobControl& control) {
                            export_project_to_pdf(project, path, options, &control);
                            return path;
                          },
                          print_export_settings(path, pages, chosen),
                          [this, pages, chosen] {
                            // Follows the Export Complete box. It holds this controller, which
                            // therefore has to live until the job has finished, unlike in the page
                            // exports.
                            user_interaction().inform(editor_.window(), tr("Print PDF Ready"),
                                                      print_ready_text(pages, chosen));
                          },
                          std::chrono::milliseconds(0)};
    return start_single_export(editor_, std::move(exported));
  });
}

void EditorExportController::upscale_picture(const PrintReadinessItem& picture) {
  // The page is switched before the lookup, since the item is searched for in the scene. If the
  // layer is not found there, nothing is selected or run.
  show_page(editor_, picture.page);
  QGraphicsItem* item = editor_.scene().get_item_by_layer_id(picture.layer_id);
  if (item == nullptr) return;
  // Clearing first leaves this picture as the only selected item when the command runs.
  editor_.scene().clearSelection();
  item->setSelected(true);
  editor_.run_command(EditorCommand::SimpleUpscale);
}

ExportReadiness _export_readiness_summary(EditorContext& editor, const ExportPackOptions& options) {
  const BrandProfileService& brand = editor.services().brand_profile_service;
  const BrandFacts facts{brand.load_profile().business_name, brand.completeness_score()};
  ExportReadinessOptions readiness_options = ExportReadinessOptions::of(options);
  // Campaign packs are made in the export dialog.
  readiness_options.campaign_pack_offered = editor.command_bound(EditorCommand::ExportDialog);
  ExportReadiness readiness = export_readiness_summary(editor.project().layers(), facts, readiness_options);
  // Text that cannot be read blocks the export as a placeholder does, and so does a picture
  // the files would lack; one cut short (partly grey) is a warning.
  readiness.blockers << contrast_blockers(editor.project().active_page(), editor.project().active_page_index + 1,
                                          editor_backdrop_sampler(editor));
  // Page positions are counted differently here: picture_problems takes the index from 0,
  // contrast_blockers above a number from 1. The first page is 0 here and 1 there.
  for (const PictureProblem& problem :
       picture_problems(editor.project().active_page(), editor.project().active_page_index,
                        editor.folders().project_dir, editor.folders().asset_dir)) {
    (problem.cut_short ? readiness.warnings : readiness.blockers) << problem.text();
  }
  return readiness;
}

bool run_readiness_fix(EditorContext& editor, ReadinessFix fix, const QString& item_text) {
  switch (fix) {
    case ReadinessFix::AddLayer:
      editor.run_command(EditorCommand::AddText);
      return false;
    case ReadinessFix::ApplyBrandAssets:
      editor.run_command(EditorCommand::ApplyBrandAssets);
      return false;
    case ReadinessFix::BrandProfile:
      editor.run_command(EditorCommand::ReviewBrandSetup);
      return false;
    case ReadinessFix::SelectLayer:
      // The caller has only the item's text, so it is wrapped in a readiness of its own and
      // matched against the current layers to get a layer id back. The first item with an id is
      // selected; without one the result is false.
      for (const ReadinessItem& item : readiness_items({{item_text}, {}, {}}, editor.project().layers())) {
        if (item.layer_id.isEmpty()) continue;
        reselect(editor, {item.layer_id});
        return true;
      }
      return false;
    case ReadinessFix::None:
      break;
  }
  return false;
}

void _show_export_success(EditorContext& editor, const QStringList& outputs, const Json& export_settings) {
  // A pack's box speaks of its sizes, not of a single file and a pack still to make.
  ExportPackOptions options;
  if (export_settings.is_object() && export_settings.contains("pack_sizes")) {
    // Just the sizes pass through the reader; the other recorded settings have no effect on this
    // check.
    options.pack_sizes = read_export_pack_options(Json{{"pack_sizes", export_settings["pack_sizes"]}}).pack_sizes;
  }
  options.format = format_of_outputs(outputs);
  // Judges the open project as it is now, including edits made while the job ran, and must come
  // before the recording, which stores its open items.
  const ExportReadiness readiness = _export_readiness_summary(editor, options);
  // Recorded before the box opens, so the run is kept whatever the user answers; the refreshes
  // after it can then find it.
  record_export_run(editor.services().campaign_state_service, editor.project().name, outputs,
                    editor.folders().project_dir, with_open_items(export_settings, readiness));
  editor.refresh_status_line(StatusLine::FirstProjectHint);
  editor.announce_records_changed();
  // A summary line and the files in a folded list: a pack of many sizes keeps the box on
  // the screen.
  // The files are named from the folder the summary names.
  const bool pack = export_settings.is_object() && export_settings.contains("pack_sizes");
  const QString folder = outputs_folder(outputs);
  QStringList files;
  // With the folder /p/exports, the file /p/exports/story/a.png is listed as story/a.png.
  for (const QString& output : outputs) files << QDir(folder).relativeFilePath(output);
  const int answer = user_interaction().choose_with_list(
      editor.window(), EditorExportController::tr("Export Complete"),
      export_success_text(written_summary(outputs, pack), readiness, editor.command_bound(EditorCommand::FirstExportPack)),
      files, {EditorExportController::tr("Open Export Folder"), EditorExportController::tr("OK")});
  // The answer is the position in the button list above, so 0 is Open Export Folder; reordering
  // the buttons means changing this test.
  if (answer == 0 && !outputs.isEmpty()) open_in_file_explorer(folder);
}

}  // namespace maquetra
