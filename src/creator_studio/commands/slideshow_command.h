#pragma once

#include <QStringList>

// The slideshow command of maquetra-cli, following the subcommand contract of
// app/cli/cli_command.h: `arguments` are the words after the command's name, usage errors
// are thrown as std::invalid_argument, failures as errors with a message fit to show.
namespace maquetra {

inline constexpr char SLIDESHOW_COMMAND_SYNOPSIS[] =
    "slideshow IMAGE... --out FILE.mp4|FILE.gif [--seconds S] [--no-motion] [--transition fade|cut] "
    "[--title-seconds S] [--caption TEXT]... [--title TEXT]... [--size SIZE] [--gif-width W] [--fit auto|fill|fit] "
    "[--strict]";

// The n-th --caption and --title belong to the n-th picture. Prints the written file.
int run_slideshow_command(const QStringList& arguments);

}  // namespace maquetra
