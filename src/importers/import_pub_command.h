#pragma once

#include <QStringList>

// The Publisher import command of maquetra-cli, following the subcommand contract of
// app/cli/cli_command.h: `arguments` are the words after the command's name, usage errors
// are thrown as std::invalid_argument, failures as errors with a message fit to show.
namespace maquetra {

inline constexpr char IMPORT_PUB_COMMAND_SYNOPSIS[] =
    "import-pub FILE --out PROJECT_DIR [--name NAME] [--json] [--dry-run]";

// Imports a Publisher file into a new project folder (project.json and assets/) and prints
// the import report (or, with --json, the report record). --dry-run prints the preview's
// report and writes nothing; a folder that already holds a project is refused.
int run_import_pub_command(const QStringList& arguments);

}  // namespace maquetra
