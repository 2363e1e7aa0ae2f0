/*
 * Reads the words after the command's name, runs the Publisher import and prints its report to
 * standard output. A request for help is answered before any checking; otherwise the words become
 * one ImportOptions value that steers the rest. Parsing happens outside the try block, so a usage
 * error goes straight to the caller, while a failed import is also written as JSON when that was
 * asked for.
 */
#include "importers/import_pub_command.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <optional>
#include <stdexcept>

#include "document/document_json.h"
#include "document/errors.h"
#include "importers/pub_import.h"
#include "services/project_files.h"

namespace maquetra {

namespace {

struct ImportOptions {
  QString file;
  QString out;
  // Stays unset unless --name is given, and is handed to import_pub in that state.
  std::optional<QString> name;
  bool json = false;
  bool dry_run = false;
};

[[noreturn]] void usage_error(const char* reason) { throw std::invalid_argument(reason); }

// Takes options and the file in any order; a repeated --out or --name keeps its last value. Throws
// std::invalid_argument unless exactly one file is named and, outside a dry run, an output folder
// too.
ImportOptions parse_options(const QStringList& arguments) {
  ImportOptions options;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    const bool has_value = i + 1 < arguments.size();
    // As the very last word, --out has no value, fails this test and ends in the unknown-option
    // branch below.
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
    } else if (argument.startsWith(QLatin1String("--"))) {
      usage_error("unknown option or missing value");
    } else {
      // Reached by a second bare word: in "a.pub b.pub" the first fills options.file and the
      // second lands here.
      usage_error("name one Publisher file");
    }
  }
  if (options.file.isEmpty()) usage_error("name the Publisher file to import");
  if (options.out.isEmpty() && !options.dry_run) usage_error("--out PROJECT_DIR is required");
  return options;
}

int run_import(const ImportOptions& options, QTextStream& out) {
  const QDir folder(options.out);
  // Checked before the import starts, so a refused folder gets no assets.
  if (!options.dry_run && QFileInfo::exists(folder.filePath(QStringLiteral("project.json")))) {
    throw ValueError(options.out + QStringLiteral(" already holds a project; choose a new folder"));
  }
  // Left unset in a dry run, so import_pub is given no folder for assets.
  std::optional<QString> asset_dir;
  if (!options.dry_run) asset_dir = folder.filePath(QStringLiteral("assets"));
  PubImportResult result = import_pub(options.file, asset_dir, options.name);
  if (!options.dry_run) write_project_folder(result.project, options.out);
  if (options.json) {
    out << QString::fromStdString(dump_indented(to_json(result.report), NonAscii::Raw)) << '\n';
  } else {
    out << result.report.detail() << '\n';
  }
  return 0;
}

}  // namespace

int run_import_pub_command(const QStringList& arguments) {
  QTextStream out(stdout);
  if (arguments.contains(QStringLiteral("--help"))) {
    out << "usage: maquetra-cli " << IMPORT_PUB_COMMAND_SYNOPSIS << '\n'
        << "Imports a Publisher file into a new project folder and prints what came across.\n"
           "  --out PROJECT_DIR  the new project folder (must not hold a project yet)\n"
           "  --name NAME        the project's name (default: the file's name)\n"
           "  --json             print the import report as JSON (for a file that is refused:\n"
           "                     {\"source_path\", \"error\", \"error_type\"})\n"
           "  --dry-run          report what an import would bring, write nothing\n";
    return 0;
  }
  const ImportOptions options = parse_options(arguments);
  try {
    return run_import(options, out);
  } catch (const std::exception& error) {
    // A script asking for JSON gets JSON for a refusal too; the message also goes to
    // standard error, and the exit status says it failed.
    if (options.json) {
      const Json refusal{{"source_path", to_json(options.file)},
                         {"error", error.what()},
                         {"error_type", error_type_name(error)}};
      out << QString::fromStdString(dump_indented(refusal, NonAscii::Raw)) << '\n';
      out.flush();
    }
    // Rethrows the same exception object, so the caller still sees its original type.
    throw;
  }
}

}  // namespace maquetra
