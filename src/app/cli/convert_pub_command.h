#pragma once

#include <QStringList>

// The archive conversion of maquetra-cli, following the subcommand contract of
// app/cli/cli_command.h. It lives with the commands library because it joins two modules:
// the Publisher import (importers) and the PDF and picture writers (exports).
namespace maquetra {

inline constexpr char CONVERT_PUB_COMMAND_SYNOPSIS[] =
    "convert-pub SRC... --out DIR [--to project|pdf|print-pdf|png] [--jobs N] [--report FILE]";

// Converts every Publisher file under the given files and folders: one output per file in
// DIR, the folders below each source kept. Exit status 0 when every file converted, 3 when
// some failed (each named on standard error and in the report), 1 for input that cannot be
// used at all (no Publisher file, a source that does not exist).
int run_convert_pub_command(const QStringList& arguments);

}  // namespace maquetra
