/*
 * Runs the relayout subcommand from its arguments to a written project folder. The arguments are
 * checked before the design is read, and the folder is written only after the page has been laid
 * out. The project is cut down to the one page, which is re-laid out in place and compared with a
 * copy of its old state. Refusals leave as exceptions, std::invalid_argument for wrong usage and
 * ValueError for values that do not fit the files; success returns 0.
 */
#include "services/relayout_command.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <stdexcept>

#include "config/catalogues.h"
#include "document/errors.h"
#include "document/ids.h"
#include "document/json.h"
#include "services/asset_files.h"
#include "services/project_files.h"
#include "services/relayout.h"

namespace maquetra {

namespace {

// The largest side a canvas may have (as exports allow).
constexpr int kLargestSide = 16384;

// The limit of 16384 is written out here and must change together with kLargestSide.
constexpr char kHelp[] =
    "Re-lays out one page of a design for another size and writes it as a new project.\n"
    "SOURCE is a project folder, its project.json file, or a template folder.\n"
    "\n"
    "  --size S     a size of the catalogue by name (\"Instagram Story\", \"Website Banner\", ...)\n"
    "               or WIDTHxHEIGHT in design units (e.g. 1200x628), each side 1 to 16384\n"
    "  --out DIR    the new project folder (e.g. Story.maquetra); it must not hold a project yet\n"
    "  --page N     the page to re-lay out, 1 for the first; default: the page the design was\n"
    "               saved on. The new project holds that page only\n"
    "  --json       print a JSON line (the project file, the size, the rules the layout could\n"
    "               not keep) instead of the folder\n";

// Being marked as never returning lets target_size end on this call without a return value.
[[noreturn]] void usage_error(const QString& reason) { throw std::invalid_argument(reason.toStdString()); }

// The name goes into the new project's name and the JSON line. For a typed size it is the text
// "1200 × 628".
struct TargetSize {
  QString name;
  int width = 0;
  int height = 0;
};

TargetSize target_size(const QString& text) {
  // The catalogue is asked first; only text that names no preset is read as numbers.
  if (const CanvasPreset* preset = find_canvas_preset(text.trimmed())) {
    return {preset->name, preset->width, preset->height};
  }
  // At most five digits a side keeps toInt from overflowing, yet still lets 99999 or 0 through,
  // hence the range check below. "1200 x 628" with spaces matches too.
  static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,5})\\s*[xX\u00d7]\\s*(\\d{1,5})\\s*$"));
  const QRegularExpressionMatch match = pattern.match(text);
  if (match.hasMatch()) {
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    if (width >= 1 && height >= 1 && width <= kLargestSide && height <= kLargestSide) {
      return {QStringLiteral("%1 \u00d7 %2").arg(width).arg(height), width, height};
    }
  }
  usage_error(QStringLiteral("--size must name a catalogue size (such as \"Instagram Story\") or be "
                             "WIDTHxHEIGHT with sides from 1 to %1, not \"%2\"")
                  .arg(kLargestSide)
                  .arg(text));
}

// Turns the page number counted from 1 into an index from 0. Text that is no number, or one below
// 1, is a usage error; a number past the last page is a ValueError, as it depends on the design.
int page_index(const QCommandLineParser& parser, const ProjectModel& project) {
  if (!parser.isSet(QStringLiteral("page"))) return project.active_page_index;
  bool ok = false;
  const int page = parser.value(QStringLiteral("page")).trimmed().toInt(&ok);
  if (!ok || page < 1) usage_error(QStringLiteral("--page needs a page number from 1, not \"%1\"").arg(parser.value("page")));
  if (page > project.page_count()) {
    throw ValueError(QStringLiteral("Page %1 does not exist: the design has %2 page(s)").arg(page).arg(project.page_count()));
  }
  return page - 1;
}

int run(const QCommandLineParser& parser, QTextStream& out) {
  const QStringList words = parser.positionalArguments();
  if (words.size() != 1) usage_error(words.isEmpty() ? QStringLiteral("name the design to re-lay out")
                                                     : QStringLiteral("unexpected argument \"%1\"").arg(words[1]));
  if (!parser.isSet(QStringLiteral("size"))) usage_error(QStringLiteral("--size NAME|WxH is required"));
  const QString dest = parser.value(QStringLiteral("out"));
  if (dest.isEmpty()) usage_error(QStringLiteral("--out DEST.maquetra is required"));
  const TargetSize size = target_size(parser.value(QStringLiteral("size")));
  const QString folder = QFileInfo(dest).absoluteFilePath();
  // Only a project.json counts as a project, so an existing folder with other files in it is
  // accepted. Testing here refuses the destination before any work is done.
  if (QFileInfo::exists(QDir(folder).filePath(QStringLiteral("project.json")))) {
    throw ValueError(dest + QStringLiteral(" already holds a project; choose a new folder"));
  }

  DesignFiles design = read_design(words.front());
  const int index = page_index(parser, design.project);
  ProjectModel project = design.project;
  // This has to be a copy: the next line replaces the list it comes from, and the rule check needs
  // the page as it was before relayout_page changed it.
  const PageModel original = project.pages[static_cast<size_t>(index)];
  project.pages = {original};
  project.active_page_index = 0;
  // The new project gets its own id instead of sharing the source's.
  project.project_id = new_uuid();
  project.name = design.project.name + QStringLiteral(" - ") + size.name;
  relayout_page(project.active_page(), size.width, size.height, picture_subjects_in({design.asset_dir}));
  // Broken rules do not stop the command. The project is still written and 0 returned, and the
  // breaks are reported only with --json.
  const QStringList breaks = relayout_rule_breaks(original, project.active_page());

  // Pictures placed without an asset record (an imported design) come along too.
  register_unlisted_picture_assets(project);
  // Copying goes by the project's asset list, so the pictures must be registered before this call.
  copy_missing_asset_files(project.assets, {design.asset_dir}, QDir(folder).filePath(QStringLiteral("assets")));
  const QString file = write_project_folder(project, folder);
  if (parser.isSet(QStringLiteral("json"))) {
    const Json result{{"command", "relayout"},
                      {"project", to_json(file)},
                      {"size", Json{{"name", to_json(size.name)}, {"width", size.width}, {"height", size.height}}},
                      {"rule_breaks", to_json(breaks)}};
    out << QString::fromStdString(dump_line(result)) << '\n';
  } else {
    // The plain output is the absolute folder, while the JSON line gives what write_project_folder
    // returned.
    out << folder << '\n';
  }
  return 0;
}

}  // namespace

int run_relayout_command(const QStringList& arguments) {
  QCommandLineParser parser;
  // Lets -size be read as --size; by default the parser would take it as the short options s, i, z
  // and e.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOptions({
      {QStringLiteral("size"), QString(), QStringLiteral("S")},
      {QStringLiteral("out"), QString(), QStringLiteral("DIR")},
      {QStringLiteral("page"), QString(), QStringLiteral("N")},
      {QStringLiteral("json"), QString()},
      {QStringLiteral("help"), QString()},
  });
  // The parser reads the first word as the program's name.
  if (!parser.parse(QStringList{QStringLiteral("relayout")} + arguments)) usage_error(parser.errorText());
  QTextStream out(stdout);
  // Help is answered before run() asks for SOURCE, --size and --out, so it works alone. An unknown
  // option beside it still fails in the parsing above.
  if (parser.isSet(QStringLiteral("help"))) {
    out << "usage: maquetra-cli " << RELAYOUT_COMMAND_SYNOPSIS << '\n' << kHelp;
    return 0;
  }
  return run(parser, out);
}

}  // namespace maquetra
