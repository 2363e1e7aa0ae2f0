#pragma once

#include <QStringList>

// The re-layout command of maquetra-cli, following the subcommand contract of
// app/cli/cli_command.h.
namespace maquetra {

inline constexpr char RELAYOUT_COMMAND_SYNOPSIS[] =
    "relayout SOURCE --size NAME|WxH --out DEST.maquetra [--page N] [--json]";

// Re-lays out one page of a design (a project folder, its project.json or a template
// folder) for a catalogue size or a width and height, and writes it as a new project
// folder with the pictures it uses, ready to open and edit. Prints the folder (or, with
// --json, a JSON line with the size and the rules the layout could not keep). A folder
// that already holds a project is refused.
int run_relayout_command(const QStringList& arguments);

}  // namespace maquetra
