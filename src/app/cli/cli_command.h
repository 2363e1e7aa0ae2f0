#pragma once

#include <QStringList>

// maquetra-cli: the program's headless tools, one subcommand each.
//
// A subcommand is one function in its module's library, declared with its synopsis in a
// header of that module (exports/export_commands.h, services/relayout_command.h, ai/upscale_command.h,
// ai/remove_background_command.h, importers/import_pub_command.h,
// creator_studio/commands/slideshow_command.h):
//
//   inline constexpr char NAME_COMMAND_SYNOPSIS[] = "name ARGS [--option VALUE] ...";
//   int run_name_command(const QStringList& arguments);
//
// and listed in the table of cli_main.cpp. The contract:
// - `arguments` are the words after the subcommand's name.
// - Before the function runs, a QApplication exists on the offscreen platform (no
//   display is needed or used), so scenes, fonts, images and PDFs all work.
// - "--help" prints "usage: maquetra-cli {synopsis}" and a description to standard output
//   and returns 0.
// - The result goes to standard output (the written paths, one a line, or with "--json"
//   one line of JSON); the function returns 0. A result made with warnings (a picture that
//   could not be used) names each on standard error as "maquetra-cli: warning: ...", ends
//   with a line saying what the result lacks and returns 2; with "--strict" every warning
//   is an error instead (nothing is written).
// - A usage error (an unknown option, a missing argument, an option value that does not
//   parse) is thrown as std::invalid_argument with a short reason: the dispatcher prints
//   the synopsis and the reason on standard error and exits with 2.
// - Any other error (bad input: a missing file, an unreadable project, an unknown format)
//   is thrown as an exception with a message fit to show: the dispatcher prints
//   "maquetra-cli: {message}" on standard error and exits with 1.
// - Nothing heavy is built before the arguments are parsed.
namespace maquetra {

struct CliCommand {
  const char* name;
  const char* synopsis;
  int (*run)(const QStringList& arguments);
};

}  // namespace maquetra
