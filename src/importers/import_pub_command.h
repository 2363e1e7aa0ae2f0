#pragma once

#include <QStringList>
#include <QTextStream>

// The command line of the import tools:
//   maquetra-cli import-pub FILE --out PROJECT_DIR [--name NAME] [--json] [--dry-run]
// Imports a Publisher file into a new project folder (project.json and assets/) and prints
// the import report (or, with --json, the report record). --dry-run prints the preview's
// report and writes nothing. Exit status 0 on success, 1 when the file is rejected or the
// import fails (the message goes to `err`), 2 for a wrong command line.
namespace maquetra {

// `arguments` starts with the program name and the command name.
int run_import_pub_command(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace maquetra
