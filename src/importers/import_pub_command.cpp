#include "importers/import_pub_command.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "document/document_json.h"
#include "document/file_io.h"
#include "importers/pub_import.h"

namespace maquetra {

namespace {

const char* const kUsage =
    "usage: maquetra-cli import-pub FILE --out PROJECT_DIR [--name NAME] [--json] [--dry-run]\n";

struct ImportOptions {
  QString file;
  QString out;
  std::optional<QString> name;
  bool json = false;
  bool dry_run = false;
};

// None when the command line is not a well-formed import-pub call.
std::optional<ImportOptions> parse_options(const QStringList& arguments) {
  if (arguments.value(1) != QLatin1String("import-pub")) return std::nullopt;
  ImportOptions options;
  for (qsizetype i = 2; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    const bool has_value = i + 1 < arguments.size();
    if (argument == QLatin1String("--out") && has_value) {
      options.out = arguments[++i];
    } else if (argument == QLatin1String("--name") && has_value) {
      options.name = arguments[++i];
    } else if (argument == QLatin1String("--json")) {
      options.json = true;
    } else if (argument == QLatin1String("--dry-run")) {
      options.dry_run = true;
    } else if (!argument.startsWith(QLatin1String("--")) && options.file.isEmpty()) {
      options.file = argument;
    } else {
      return std::nullopt;
    }
  }
  if (options.file.isEmpty() || (options.out.isEmpty() && !options.dry_run)) return std::nullopt;
  return options;
}

// The project folder as the persistence layer lays it out: project.json beside the assets,
// previews, cache and exports folders.
void write_project_folder(const QString& folder, const ProjectModel& project) {
  const QDir dir(folder);
  for (const char* sub : {"assets", "previews", "cache", "exports"}) {
    if (!dir.mkpath(QLatin1String(sub))) {
      throw OSError(QStringLiteral("Could not create folder %1").arg(dir.filePath(QLatin1String(sub))));
    }
  }
  write_file_text(dir.filePath(QStringLiteral("project.json")), project_to_file_text(project));
}

int run_import(const ImportOptions& options, QTextStream& out, QTextStream& err) {
  const QDir folder(options.out);
  if (!options.dry_run && QFileInfo::exists(folder.filePath(QStringLiteral("project.json")))) {
    err << options.out << " already holds a project; choose a new folder\n";
    return 1;
  }
  std::optional<QString> asset_dir;
  if (!options.dry_run) asset_dir = folder.filePath(QStringLiteral("assets"));
  const PubImportResult result = import_pub(options.file, asset_dir, options.name);
  if (!options.dry_run) write_project_folder(options.out, result.project);
  if (options.json) {
    out << QString::fromStdString(dump_indented(to_json(result.report), NonAscii::Raw)) << '\n';
  } else {
    out << result.report.detail() << '\n';
  }
  return 0;
}

}  // namespace

int run_import_pub_command(const QStringList& arguments, QTextStream& out, QTextStream& err) {
  const std::optional<ImportOptions> options = parse_options(arguments);
  if (!options) {
    err << kUsage;
    return 2;
  }
  try {
    return run_import(*options, out, err);
  } catch (const PubImportError& error) {
    err << error.message() << '\n';
  } catch (const std::exception& error) {
    err << "Could not read that file:\n\n" << QString::fromUtf8(error.what()) << '\n';
  }
  return 1;
}

}  // namespace maquetra
