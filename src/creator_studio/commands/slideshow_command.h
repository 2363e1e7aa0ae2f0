#pragma once

#include <QStringList>
#include <QTextStream>

namespace maquetra {

// The command-line tool: `maquetra-cli slideshow IMAGE... --out FILE.mp4|.gif [--seconds S]
// [--no-motion] [--transition fade|cut] [--title-seconds S] [--caption TEXT]... [--title TEXT]...`.
// The n-th --caption and --title belong to the n-th picture. `arguments` starts with the
// program name. Prints the written file on success; returns 0, 1 when the export fails
// and 2 for a malformed command line.
int run_slideshow_command(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace maquetra
