#pragma once

#include <QStringList>

// The exports' commands of maquetra-cli, following the subcommand contract of
// app/cli/cli_command.h: `arguments` are the words after the command's name; the result
// goes to standard output; 0 on success, 2 after printing the usage for a usage error and
// 2 when the files were written with pictures that could not be used (each named on
// standard error); errors in the input (a missing folder, an unreadable project, an
// unknown format or pack) are thrown with a message fit to show.
namespace maquetra {

inline constexpr char RENDER_COMMAND_SYNOPSIS[] =
    "render SOURCE --out FILE [--format png|jpg|pdf|print-pdf] [--page N] [--transparent] "
    "[--quality Q] [--bleed MM] [--no-crop-marks] [--press-ready] [--cmyk] "
    "[--brand FILE [--save-to DIR]] [--strict] [--json]";
inline constexpr char PACK_COMMAND_SYNOPSIS[] =
    "pack SOURCE --out DIR (--pack KEY | --sizes \"Name,Name\") [--format png|jpg|pdf] [--prefix P] "
    "[--include-original] [--separate-folders] [--relayout] [--transparent] [--quality Q] [--page N] "
    "[--brand FILE [--save-to DIR]] [--strict] [--json]";

// One page as PNG, JPEG or screen PDF, or a print PDF of every page (or of --page N).
int run_render_command(const QStringList& arguments);
// An export pack of one page: the sizes of a pack key or a list of size names.
int run_pack_command(const QStringList& arguments);

}  // namespace maquetra
