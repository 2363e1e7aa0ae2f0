/*
 * Runs the render and pack commands of the command line. Both go the same way: read the options,
 * load the design, put a brand kit on it if one is given, look for unusable pictures, export, then
 * print the result and return the exit status. The loaded design is the state the steps share:
 * branding changes its project and points its folders at the branded copy, so it has to come
 * before the picture check and the export. Errors travel as exceptions, while picture problems are
 * passed along as a list that feeds both the JSON warnings and the exit status.
 */
#include "exports/export_commands.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>

#include "config/catalogues.h"
#include "document/document_json.h"
#include "document/errors.h"
#include "document/file_io.h"
#include "document/job_control.h"
#include "document/json.h"
#include "document/scratch_folder.h"
#include "editor/text_backdrops.h"
#include "exports/design_source.h"
#include "exports/export_pack.h"
#include "exports/picture_problems.h"
#include "exports/print_readiness.h"
#include "exports/scene_export.h"
#include "services/asset_files.h"
#include "services/brand_application.h"
#include "services/command_line.h"
#include "services/process_pool.h"
#include "storage/project_store.h"
#include "storage/state_file.h"

namespace maquetra {

namespace {

// Plain text that repeats ranges and defaults set in run_render_command, such as quality 0 to 100
// with 92 as default, so a change there needs one here. The bleed default is written out too,
// while the code takes it from DEFAULT_BLEED_MM.
constexpr char RENDER_HELP[] = R"(
Renders a design without a display.
SOURCE is a project folder, its project.json file, or a template folder; pictures and
icons come from the assets folder beside project.json.

  --out FILE        the file to write; missing folders are created
  --format F        png, jpg, pdf (pages at 96 dpi) or print-pdf (300 dpi with bleed
                    and crop marks); default: from the extension of FILE
  --page N          the page to render, 1 for the first. png and jpg: default the page
                    the design was saved on; pdf and print-pdf write every page unless
                    --page is given
  --transparent     png: only the design's objects have pixels, no page background
  --quality Q       jpg quality, 0 to 100 (default 92)
  --bleed MM        print-pdf bleed on every side, 0 to 50 mm (default 3)
  --no-crop-marks   print-pdf without crop marks
  --press-ready     print-pdf on a sheet grown by a 6 mm slug beyond the bleed, with
                    the crop marks in the slug (from the bleed edge outwards)
  --cmyk            print-pdf in CMYK as PDF/X-4 (for the output profile of libgs-common)
  --json            print a JSON result (outputs, sizes, timings, warnings; for print-pdf
                    the print readiness: pictures short of pixels for print) instead of the
                    path; without it, print-pdf names such pictures on standard error
)";

// The quality range and default repeat those in pack_options, and the formats those in
// pack_format_option; keep them in step.
constexpr char PACK_HELP[] = R"(
Writes one page of a design at several channel sizes, then export_manifest.json.
SOURCE is a project folder, its project.json file, or a template folder.

  --out DIR            the pack's root folder; created when missing
  --pack KEY           the sizes of a built-in pack (social_launch, print_promo, ...)
  --sizes "A,B"        size names, comma separated (e.g. "Instagram Post,Flyer");
                       names that are no known size are skipped
  --format F           png (default), jpg or pdf (screen PDFs at 96 dpi)
  --prefix P           put "P_" in front of every file name
  --include-original   also write the design's own canvas size (original_canvas)
  --separate-folders   write each size into a subfolder named after it
  --relayout           re-lay out the design for each size instead of cropping it
  --transparent        png: only the design's objects have pixels
  --quality Q          jpg quality, 0 to 100 (default 92)
  --page N             the page to export, 1 for the first; default: the page the
                       design was saved on
  --json               print a JSON result (outputs, sizes, timings, warnings) instead of
                       the paths

When standard error is a terminal, each size is announced there as it is written.
)";

// Pictures, warnings and batch rebranding, shared by render and pack.
constexpr char BRAND_HELP[] = R"(
Pictures that cannot be used:
  A picture layer whose file is missing, leads out of the project or is no picture is left
  out, and one whose file is cut short comes out partly grey: each is named (its layer and
  file) as "maquetra-cli: warning: ..." on standard error, the files are written all the
  same, and the command ends with "maquetra-cli: exported with missing pictures" (or
  "... damaged pictures") and exit status 2.
  --strict       any warning (a picture above, a logo that is no picture, a text no colour
                 can make read, a print-pdf picture short of pixels) is an error: nothing
                 is written and the exit status is 1

Rebranding:
  --brand FILE   a brand kit (a JSON object in the settings file's brand_profile form):
                 every page is recoloured by brand role and its brand name, tagline and
                 logo placeholders are filled before it is written; the design on disk
                 stays as it is. Every text then reads over what is behind it (WCAG 4.5:1,
                 3:1 when large); one that no colour can make read is named on stderr
  --save-to DIR  with --brand: also write the branded copy as a project folder, the
                 logo among its assets; a logo that is no picture (PNG, JPEG, WebP or SVG)
                 is skipped with a warning
)";

// The help texts start with a line break of their own, which leaves an empty line after the usage
// line and between the two texts. They are passed as arguments, not as the format, so a percent
// sign in them would print as it is.
void print_help(const char* synopsis, const char* details) {
  std::printf("usage: maquetra-cli %s\n%s%s", synopsis, details, BRAND_HELP);
}

// Problems with single fields are gathered in `issues` while the profile is read, so the profile
// may be returned only after throw_if_any has let it pass. An Error raised by any of these steps
// is thrown again as a ValueError that names the file.
BrandProfile read_brand_file(const QString& path) {
  try {
    FieldIssues issues;
    const BrandProfile profile = read_brand_profile(read_json_file(path, SMALL_JSON_FILE_LIMITS), "brand", issues);
    issues.throw_if_any();
    return profile;
  } catch (const Error& error) {
    throw ValueError(QStringLiteral("Could not read the brand kit %1: %2").arg(path, error.message()));
  }
}

// With --strict a warning ends the command before it writes anything: the warnings as the
// error's message, one a line.
void refuse_if_strict(const CommandLine& line, const QStringList& warnings) {
  // An empty list passes even with --strict, so callers can hand over their warnings without
  // checking first.
  if (line.flag("strict") && !warnings.isEmpty()) throw ValueError(warnings.join(QLatin1Char('\n')));
}

// --brand FILE: the kit put onto every page of the design in memory, its logo imported into
// the assets of the branded copy; --save-to DIR: that copy written as a project folder.
// The copy's assets folder (DIR's, or a temporary one) then serves the rendering. Texts no
// colour can make read are named on standard error (with --strict they end the command).
void brand_design(DesignSource& design, const CommandLine& line) {
  const std::optional<QString> brand_file = line.value("brand");
  const std::optional<QString> save_to = line.value("save-to");
  if (!brand_file) {
    // Options that do not fit together are thrown as std::invalid_argument here and further down,
    // while a value or input that cannot be used is a ValueError.
    if (save_to) throw std::invalid_argument("--save-to needs --brand FILE");
    return;
  }
  const BrandProfile profile = read_brand_file(*brand_file);
  const BrandLogo kit_logo = brand_logo(profile);
  // Checked before the copy's folder is chosen, so a refused logo ends the command before pictures
  // are copied. Without --strict the command goes on, and the logo is imported only if the kit
  // gave a path for it.
  if (!kit_logo.warning.isEmpty()) {
    if (line.flag("strict")) throw ValueError(kit_logo.warning);
    std::fprintf(stderr, "maquetra-cli: warning: %s\n", kit_logo.warning.toUtf8().constData());
  }
  QString copy_dir;
  if (save_to) {
    copy_dir = QFileInfo(*save_to).absoluteFilePath();
  } else {
    // The design owns the scratch folder because the export reads pictures from it long after this
    // function has returned.
    design.scratch = std::make_unique<ScratchFolder>();
    copy_dir = design.scratch->path();
  }
  const QString assets_dir = QDir(copy_dir).filePath(QStringLiteral("assets"));
  // Every picture a layer shows comes along, also one the asset list forgot.
  register_unlisted_picture_assets(design.project);
  // Runs after the registration above because it copies by the asset list, and before
  // design.asset_dir is changed below, since that still names the folder the pictures come from.
  copy_missing_asset_files(design.project.assets, {design.asset_dir}, assets_dir);
  std::optional<QString> logo;
  if (!kit_logo.path.isEmpty()) {
    // The import puts the logo into the copy's assets itself, so its entry joins the list after
    // the copying. Branding gets the stored file name, not the kit's path.
    const AssetModel asset = import_asset_file(kit_logo.path, assets_dir);
    design.project.assets.push_back(asset);
    logo = asset.stored_filename;
  }
  // Both folders must point at the copy before branding starts: the sampler below holds the design
  // by reference and reads them each time it is called.
  design.project_dir = copy_dir;
  design.asset_dir = assets_dir;
  const BackdropSampler sample = [&design](const PageModel& page) {
    return sample_text_backdrops(page, design.project_dir, design.asset_dir);
  };
  // Without a usable logo, `logo` is still empty here and the pages are branded without one.
  brand_every_page(design.project, profile, BrandRoleService(), logo, sample);
  // A text over a ground both light and dark where no colour reads is the layout's fault:
  // it is said, not hidden.
  QStringList unreadable;
  for (int page = 0; page < design.project.page_count(); ++page) {
    // Pages are counted from 0 in the project and from 1 in messages, hence page + 1. The same
    // sampler serves the branding and this check, so both judge a text against the same kind of
    // backdrop.
    for (const QString& blocker : contrast_blockers(design.project.pages[static_cast<size_t>(page)], page + 1, sample)) {
      unreadable << blocker + QStringLiteral(" (no colour reads over all of what is behind it)");
    }
  }
  refuse_if_strict(line, unreadable);
  for (const QString& text : unreadable) std::fprintf(stderr, "Warning: %s\n", text.toUtf8().constData());
  // Saved last, so that the project on disk holds the new colours, the filled placeholders and the
  // logo's asset entry, and so that unreadable texts under --strict stop the command before the
  // project is saved.
  if (save_to) ProjectStore().save_project(design.project, copy_dir);
}

// Page N (1 for the first), checked against the design.
int page_index(const ProjectModel& project, int page) {
  if (page > project.page_count()) {
    throw ValueError(QStringLiteral("Page %1 does not exist: the design has %2 page(s)")
                         .arg(page)
                         .arg(project.page_count()));
  }
  return page - 1;
}

// The pictures of the listed pages (none: every page) that the files will lack or show
// partly grey: refused with --strict, else named on standard error before anything is
// written.
std::vector<PictureProblem> check_pictures(const DesignSource& design, const CommandLine& line,
                                           const std::optional<std::vector<int>>& pages) {
  const std::vector<PictureProblem> problems =
      picture_problems(design.project, design.project_dir, design.asset_dir, pages);
  QStringList texts;
  for (const PictureProblem& problem : problems) texts << problem.text();
  // Refusing comes before the printing, so under --strict the texts appear once, in the error, and
  // not also as warnings.
  refuse_if_strict(line, texts);
  for (const QString& text : texts) std::fprintf(stderr, "maquetra-cli: warning: %s\n", text.toUtf8().constData());
  return problems;
}

// The exit status of a run that wrote its files: 2 after the closing line when a picture
// could not be used, else 0.
int exit_status_after(const std::vector<PictureProblem>& problems) {
  if (problems.empty()) return 0;
  std::fprintf(stderr, "maquetra-cli: %s\n",
               any_picture_missing(problems) ? "exported with missing pictures" : "exported with damaged pictures");
  return 2;
}

// Starts from an explicit array so that a run without problems gives an empty list in the JSON,
// not null.
Json warnings_json(const std::vector<PictureProblem>& problems) {
  Json warnings = Json::array();
  for (const PictureProblem& problem : problems) warnings.push_back(to_json(problem.text()));
  return warnings;
}

// Without --json only the paths are printed, one a line, so every result passed in needs an
// "outputs" array of strings.
void print_result(bool json, const Json& result) {
  if (json) {
    std::printf("%s\n", dump_line(result).c_str());
    return;
  }
  for (const Json& output : result["outputs"]) std::printf("%s\n", output.get<std::string>().c_str());
}

// The clock is read once, so that load and render add up to the total exactly: loaded at 400 ms
// and finished at 1500 ms gives a render time of 1100 ms.
Json timings(const QElapsedTimer& clock, qint64 loaded_at) {
  const qint64 total = clock.elapsed();
  return Json{{"load", loaded_at}, {"render", total - loaded_at}, {"total", total}};
}

QString render_format(const std::optional<QString>& given, const QString& out_path) {
  static const QStringList known = {"png", "jpg", "pdf", "print-pdf"};
  if (given) {
    const QString format = given->toLower();
    if (known.contains(format)) return format;
    throw ValueError(QStringLiteral("Unknown format '%1': use png, jpg, pdf or print-pdf").arg(*given));
  }
  const QString suffix = QFileInfo(out_path).suffix().toLower();
  if (suffix == QLatin1String("jpeg")) return QStringLiteral("jpg");
  if (suffix == QLatin1String("png") || suffix == QLatin1String("jpg") || suffix == QLatin1String("pdf"))
    return suffix;
  throw ValueError(
      QStringLiteral("Unknown format for %1: give --format png, jpg, pdf or print-pdf").arg(out_path));
}

// The pack options take the format in capitals, and jpeg is accepted as another word for jpg.
QString pack_format_option(const QString& given) {
  const QString format = given.toLower();
  if (format == QLatin1String("png")) return QStringLiteral("PNG");
  if (format == QLatin1String("jpg") || format == QLatin1String("jpeg")) return QStringLiteral("JPG");
  if (format == QLatin1String("pdf")) return QStringLiteral("PDF");
  throw ValueError(QStringLiteral("Unknown pack format '%1': use png, jpg or pdf").arg(given));
}

ExportPackOptions pack_options(const CommandLine& line) {
  const bool by_key = line.flag("pack");
  // Equal means both or neither were given, and exactly one is needed.
  if (by_key == line.flag("sizes"))
    throw std::invalid_argument("give either --pack KEY or --sizes \"Name,Name\"");
  ExportPackOptions options;
  options.format = pack_format_option(line.value("format").value_or(QStringLiteral("png")));
  if (by_key) {
    options.export_pack = *line.value("pack");
    const ExportPackPreset* pack = find_export_pack(options.export_pack);
    // The error lists the keys of the built-in packs, so the user can pick one without opening the
    // help.
    if (pack == nullptr) {
      QStringList keys;
      for (const ExportPackPreset& preset : EXPORT_PACK_PRESETS) keys << preset.key;
      throw ValueError(QStringLiteral("Unknown pack '%1'; the packs are: %2")
                           .arg(options.export_pack, keys.join(QStringLiteral(", "))));
    }
    options.pack_sizes = pack->sizes;
  } else {
    options.export_pack = CUSTOM_BATCH_PACK;
    // Size names are resolved here under the custom pack's key, which then also stands as the
    // pack's name in the JSON result.
    options.pack_sizes = pack_sizes_for(CUSTOM_BATCH_PACK, *line.value("sizes"));
  }
  options.filename_prefix = line.value("prefix").value_or(QString());
  options.include_original_size = line.flag("include-original");
  options.separate_folders = line.flag("separate-folders");
  options.relayout = line.flag("relayout");
  options.transparent = line.flag("transparent");
  // A number outside 0 to 100 is left to the parser to refuse; 92 applies only when the option is
  // absent.
  options.quality = line.whole_number("quality", 0, 100).value_or(92);
  return options;
}

}  // namespace

// The options are read and checked before the design is loaded, so a wrong format or combination
// ends the command without touching the design. The result is printed after the export, even when
// unusable pictures make the exit status 2.
int run_render_command(const QStringList& arguments) {
  QElapsedTimer clock;
  clock.start();
  const CommandLine line(QStringLiteral("render"), arguments,
                         options_with_values({"out", "format", "page", "quality", "bleed", "brand", "save-to"}) +
                             flags({"transparent", "no-crop-marks", "press-ready", "cmyk", "strict"}));
  // Help is answered before SOURCE and --out are asked for, so it works without them.
  if (line.wants_help()) {
    print_help(RENDER_COMMAND_SYNOPSIS, RENDER_HELP);
    return 0;
  }
  const QString source = line.single_positional("SOURCE");
  const QString out_path = QFileInfo(line.required("out")).absoluteFilePath();
  // The upper limit only bounds the number; whether the page exists is checked by page_index once
  // the design is loaded.
  const std::optional<int> page = line.whole_number("page", 1, 1 << 20);
  const int quality = line.whole_number("quality", 0, 100).value_or(92);
  const double bleed = line.number("bleed", 0, 50).value_or(DEFAULT_BLEED_MM);
  const QString format = render_format(line.value("format"), out_path);
  if ((line.flag("press-ready") || line.flag("cmyk")) && format != QLatin1String("print-pdf"))
    throw std::invalid_argument("--press-ready and --cmyk apply to --format print-pdf only");

  DesignSource design = load_design(source);
  // Done before loaded_at is taken, so the time spent on branding counts as loading.
  brand_design(design, line);
  ProjectModel& project = design.project;
  const qint64 loaded_at = clock.elapsed();
  Json sizes = Json::array();
  // Widths and heights are the canvas's own, in design units, not the pixels or paper size of the
  // written file.
  const auto add_size = [&](int index) {
    const CanvasModel& canvas = project.pages[static_cast<size_t>(index)].canvas;
    sizes.push_back(Json{{"page", index + 1}, {"width", canvas.width}, {"height", canvas.height}});
  };
  // PDFs hold every page unless one is asked for; pictures show one page.
  std::optional<std::vector<int>> pages;
  // From here on an unset `pages` means every page, for the picture check as well as the PDF
  // exporters.
  if (page) pages = std::vector<int>{page_index(project, *page)};
  const bool picture = format == QLatin1String("png") || format == QLatin1String("jpg");
  if (picture) {
    // export_page_file takes no page number, so the active page is how it learns which one to
    // draw. Without --page that is the page the design was saved on, and `pages` is narrowed to it
    // so that problems on other pages are not reported.
    if (page) project.set_active_page(pages->front());
    pages = std::vector<int>{project.active_page_index};
  }
  const std::vector<PictureProblem> problems = check_pictures(design, line, pages);
  std::optional<PrintReadiness> readiness;
  if (format == QLatin1String("print-pdf")) {
    ProjectPdfOptions options;
    options.project_dir = design.project_dir;
    options.asset_dir = design.asset_dir;
    options.bleed_mm = bleed;
    options.crop_marks = !line.flag("no-crop-marks");
    options.press_ready = line.flag("press-ready");
    options.cmyk = line.flag("cmyk");
    options.page_indexes = pages;
    // Judged with the same options as the export that follows, so the answer fits the pages and
    // bleed actually written. Under --strict blockers and warnings alike stop the command before
    // the PDF is made.
    readiness = print_readiness(project, options);
    refuse_if_strict(line, readiness->blockers() + readiness->warnings());
    export_project_to_pdf(project, out_path, options);
  } else if (format == QLatin1String("pdf")) {
    export_project_to_screen_pdf(project, out_path, design.project_dir, design.asset_dir, pages);
  } else {
    export_page_file(project, design.project_dir, design.asset_dir, {format, line.flag("transparent"), quality},
                     out_path);
  }
  // Filled in only now, because the exporters above take an unset list as every page, while the
  // sizes need each index.
  if (!pages) {
    pages.emplace();
    for (int i = 0; i < project.page_count(); ++i) pages->push_back(i);
  }
  for (const int index : *pages) add_size(index);
  Json result{{"command", "render"},
              {"format", to_json(format)},
              {"outputs", Json::array({to_json(out_path)})},
              {"sizes", sizes},
              {"warnings", warnings_json(problems)}};
  if (readiness) {
    result["print_readiness"] = readiness->to_json();
    // Without --json a person reads the result: what may print badly goes to standard error.
    if (!line.flag("json")) {
      for (const QString& text : readiness->blockers()) std::fprintf(stderr, "Blocker: %s\n", text.toUtf8().constData());
      for (const QString& text : readiness->warnings()) std::fprintf(stderr, "Warning: %s\n", text.toUtf8().constData());
    }
  }
  // Added last, so that the total covers the export and the building of the result.
  result["timings_ms"] = timings(clock, loaded_at);
  print_result(line.flag("json"), result);
  return exit_status_after(problems);
}

// Follows the same steps as run_render_command, but for one page at several sizes. The page is
// chosen by making it the active one, since export_pack is given no page number.
int run_pack_command(const QStringList& arguments) {
  QElapsedTimer clock;
  clock.start();
  const CommandLine line(
      QStringLiteral("pack"), arguments,
      options_with_values({"out", "pack", "sizes", "format", "prefix", "quality", "page", "brand", "save-to"}) +
          flags({"include-original", "separate-folders", "relayout", "transparent", "strict"}));
  if (line.wants_help()) {
    print_help(PACK_COMMAND_SYNOPSIS, PACK_HELP);
    return 0;
  }
  const QString source = line.single_positional("SOURCE");
  const QString root = line.required("out");
  const std::optional<int> page = line.whole_number("page", 1, 1 << 20);
  // Built before loading, so an unknown pack or format is reported without reading the design.
  const ExportPackOptions options = pack_options(line);

  DesignSource design = load_design(source);
  brand_design(design, line);
  if (page) design.project.set_active_page(page_index(design.project, *page));
  // Only the active page is checked, as it is the only page exported; this has to follow
  // set_active_page above.
  const std::vector<PictureProblem> problems =
      check_pictures(design, line, std::vector<int>{design.project.active_page_index});
  // Taken after the picture check, so in this command the check counts as loading time; in
  // run_render_command it counts as rendering.
  const qint64 loaded_at = clock.elapsed();
  // Each size is announced on standard error when that is a terminal.
  const JobControl progress(command_progress(QStringLiteral("Exporting")));
  const ExportPackResult result =
      export_pack(design.project, design.project_dir, design.asset_dir, options, root, &progress);
  // An empty list is an error, not a quiet success: it can come about when none of the names given
  // to --sizes is known.
  if (result.outputs.isEmpty()) {
    throw ValueError("No outputs were created. Check that the selected pack has valid size presets.");
  }
  Json sizes = Json::array();
  // One entry for each size in the pack's result, where render lists one for each page.
  for (const ExportPackEntry& entry : result.entries) sizes.push_back(to_json(entry));
  print_result(line.flag("json"), Json{{"command", "pack"},
                                       {"format", to_json(options.format)},
                                       {"export_pack", to_json(options.export_pack)},
                                       {"relayout", options.relayout},
                                       {"outputs", to_json(result.outputs)},
                                       {"sizes", sizes},
                                       {"manifest", to_json(result.manifest_path)},
                                       {"warnings", warnings_json(problems)},
                                       {"timings_ms", timings(clock, loaded_at)}});
  // The same rule as for render: 2 when a picture could not be used, although the files were
  // written.
  return exit_status_after(problems);
}

}  // namespace maquetra
