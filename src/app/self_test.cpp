/*
 * Runs a fixed list of named checks on the installed program and prints the outcome as one JSON
 * line. A check reports through its return value: true or a non-empty object passes, while false
 * or an exception fails. run_self_test prepares the application object, scratch folders and fonts
 * that the checks rely on, then run_checks turns their values and exceptions into the report that
 * gives the line and the exit status.
 */
#include "app/self_test.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSvgRenderer>
#include <cstdio>

#include "ai/headline_backdrop_service.h"
#include "ai/text_to_image_service.h"
#include "config/app_paths.h"
#include "document/errors.h"
#include "document/project_model.h"
#include "document/document_json.h"
#include "document/file_io.h"
#include "document/font_library.h"
#include "document/limits.h"
#include "document/scratch_folder.h"
#include "editor/design_scene.h"
#include "exports/print_pdf_export.h"
#include "exports/scene_export.h"
#include "document/rich_text.h"
#include "importers/ole_file.h"
#include "importers/pub_import.h"
#include "services/template_service.h"

namespace maquetra {

namespace {

bool holds(const QString& folder, const char* name) {
  return QFileInfo(QDir(folder).filePath(QString::fromLatin1(name))).isFile();
}

// Usable templates are those the library lists; one it has to leave out fails the check.
Json check_templates_present(const QString& templates_dir) {
  // This object is not empty, so counts_as_passed accepts it; the extra rule at the end of
  // run_checks turns the zero `usable` into a failure.
  if (!QDir(templates_dir).exists()) return Json{{"total", 0}, {"usable", 0}};
  const TemplateLibrary library = read_template_library(templates_dir);
  if (!library.unreadable.isEmpty()) {
    throw ValueError(QStringLiteral("%1 template(s) cannot be read: %2")
                         .arg(library.unreadable.size())
                         .arg(library.unreadable.join(QStringLiteral("; "))));
  }
  return Json{{"total", template_folder_names(templates_dir).size()}, {"usable", library.templates.size()}};
}

// Measures how many templates with a manifest also have a preview; folders without a manifest do
// not count. At least 95% is required: 19 of 20 passes, 18 of 20 (0.90) fails.
Json check_template_previews(const QString& templates_dir) {
  const QDir dir(templates_dir);
  int with_manifest = 0;
  int with_preview = 0;
  for (const QString& name : template_folder_names(templates_dir)) {
    const QString folder = dir.filePath(name);
    if (!holds(folder, "manifest.json")) continue;
    ++with_manifest;
    if (holds(folder, "preview.png")) ++with_preview;
  }
  // The max avoids a division by zero: with no manifest at all, coverage is 0 / 1 = 0 and the
  // check fails.
  const double coverage = static_cast<double>(with_preview) / std::max(1, with_manifest);
  if (coverage < 0.95) return false;
  return Json{{"templates", with_manifest}, {"with_preview", with_preview}};
}

// The first template folder holding a project renders through a real scene to a PNG.
Json check_template_renders(const QString& templates_dir) {
  const QDir dir(templates_dir);
  for (const QString& name : template_folder_names(templates_dir)) {
    const QString folder = dir.filePath(name);
    if (!holds(folder, "project.json")) continue;
    Json document = parse_json(read_file_bytes(QDir(folder).filePath("project.json"), MAX_PROJECT_FILE_BYTES));
    // Changes the parsed copy in memory; the template's own project.json stays as it is.
    document["project_id"] = "self-test";
    ProjectModel project = project_from_json(document);
    DesignScene scene(project, folder, QDir(folder).filePath("assets"));
    const ScratchFolder out;
    const QString png = out.file_path("render.png");
    const CanvasModel& canvas = project.canvas();
    export_scene_to_png(scene, canvas.width, canvas.height, png);
    return Json{{"template", name.toStdString()}, {"bytes", QFileInfo(png).size()}};
  }
  // Reached when no listed folder holds a project.json; run_checks records the exception as this
  // check's error.
  throw FileNotFoundError(QString());
}

Json check_rich_text() {
  TextObjectModel text;
  text.id = "t";
  text.name = "t";
  text.text = "Save 50%";
  TextRunModel plain;
  plain.text = "Save ";
  TextRunModel bold;
  bold.text = "50%";
  bold.bold = true;
  // The runs together spell the same string as `text`, "Save " plus "50%", and the bold one must
  // show up as weight 700 in the HTML.
  text.runs = {plain, bold};
  return runs_to_html(text).contains(QStringLiteral("font-weight:700"));
}

// A new project is expected to start with one page, so a single add_page must give two.
Json check_multipage() {
  ProjectModel project = ProjectModel::make("p", "n");
  project.add_page("Back");
  project.set_active_page(0);
  return project.page_count() == 2 && project.canvas().width > 0;
}

Json check_print_export() {
  ProjectModel project = ProjectModel::make("p", "n");
  project.add_page("Back");
  const ScratchFolder out;
  const QString pdf = out.file_path("print.pdf");
  ProjectPdfOptions options;
  options.bleed_mm = 3.0;
  options.crop_marks = true;
  export_project_to_pdf(project, pdf, options);
  // The size is read while `out` still exists; the report keeps just the number.
  return Json{{"pages", project.page_count()}, {"bytes", QFileInfo(pdf).size()}};
}

// A file that is not a compound document must be turned away by the signature test and
// by the Publisher reader's own error.
Json check_pub_importer() {
  const ScratchFolder dir;
  const QString path = dir.file_path("not.pub");
  write_file_bytes(path, QByteArrayLiteral("definitely not a compound document"));
  if (is_ole_file(path)) return false;
  try {
    PubDocument document(path);
    // Getting here means the reader accepted plain text. An exception of another type than
    // PubImportError leaves this function and is recorded by run_checks as an error.
    return false;
  } catch (const PubImportError&) {
    return true;
  }
}

// Constructing the renderer is the whole check: it exercises the Qt SVG library without drawing an
// icon.
Json check_svg_icons() {
  [[maybe_unused]] const QSvgRenderer renderer;
  return true;
}

// Generation may only be claimed when a backend is really installed.
Json check_optional_ai_honest(const AppPaths& paths) {
  TextToImageService text_to_image(paths.models_dir, paths.cache_dir);
  const HeadlineBackdropService backdrops(&text_to_image, paths.cache_dir);
  const bool claims_available = backdrops.is_available();
  const bool backend_installed = TextToImageService::backend_installed();
  // The test goes one way: a claim without a backend fails, while an installed backend that is not
  // claimed still passes, with both values in the report.
  if (claims_available && !backend_installed) return false;
  return Json{{"claims_available", claims_available}, {"backend_installed", backend_installed}};
}

}  // namespace

// Null, numbers, strings and arrays count as failed. The values inside an object are not looked
// at, so {"usable": 0} passes here.
bool counts_as_passed(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_object()) return !value.empty();
  return false;
}

std::string SelfTestReport::line() const {
  Json report = Json::object();
  report["results"] = results;
  report["errors"] = errors;
  report["failed"] = failed;
  return "SELF_TEST " + dump_line(report);
}

// The lambdas capture by copy, so the list may outlive `paths`. The keys name the entries in the
// report, and run_checks looks up "templates_present" by that exact name.
std::vector<SelfTestCheck> self_test_checks(const AppPaths& paths) {
  const QString templates_dir = paths.templates_dir;
  return {
      {"templates_present", [=] { return check_templates_present(templates_dir); }},
      {"template_previews", [=] { return check_template_previews(templates_dir); }},
      {"template_renders", [=] { return check_template_renders(templates_dir); }},
      {"rich_text", check_rich_text},
      {"multipage", check_multipage},
      {"print_export", check_print_export},
      {"pub_importer", check_pub_importer},
      {"svg_icons", check_svg_icons},
      {"optional_ai_honest", [=] { return check_optional_ai_honest(paths); }},
  };
}

SelfTestReport run_checks(const std::vector<SelfTestCheck>& checks) {
  SelfTestReport report;
  for (const SelfTestCheck& check : checks) {
    // Starts as false so that a check that throws still gets a result entry and lands in `failed`;
    // the remaining checks run regardless.
    Json value = false;
    try {
      value = check.run();
    } catch (const std::exception& error) {
      report.errors.push_back(check.key + ": " + error_type_name(error) + ": " + error.what());
    }
    report.results[check.key] = value;
    if (!counts_as_passed(value)) report.failed.push_back(check.key);
  }
  // Having no usable template is a failure although the check returned an object. If the check
  // threw, its value is false rather than an object, so the key is not added to `failed` a second
  // time.
  const auto present = report.results.find("templates_present");
  if (present != report.results.end() && present->is_object() && present->value("usable", 0) < 1) {
    report.failed.push_back("templates_present");
    report.errors.push_back("templates_present: no usable templates in the bundle");
  }
  return report;
}

int run_self_test() {
  // Has to be set before the QApplication is constructed, which reads it to choose the platform; a
  // value already in the environment is kept.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The result line is the mode's only output: the toolkit's diagnostics stay quiet.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  std::unique_ptr<QApplication> app;
  if (QCoreApplication::instance() == nullptr) {
    // QApplication keeps referring to argc and argv for its whole life, which extends beyond this
    // block, hence the static storage.
    static int argc = 1;
    static char name[] = "maquetra";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QApplication>(argc, argv);
  }
  install_scratch_cleanup();
  remove_abandoned_scratch_folders();
  // Needs the application object made above, and comes before the checks that lay out text.
  ensure_application_fonts();
  const AppPaths paths = AppPaths::ensure_default();
  const SelfTestReport report = run_checks(self_test_checks(paths));
  std::printf("%s\n", report.line().c_str());
  std::fflush(stdout);
  return report.status();
}

}  // namespace maquetra
