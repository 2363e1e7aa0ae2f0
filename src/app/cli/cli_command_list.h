#pragma once

#include "ai/remove_background_command.h"
#include "app/cli/convert_pub_command.h"
#include "ai/upscale_command.h"
#include "creator_studio/commands/slideshow_command.h"
#include "exports/export_commands.h"
#include "exports/merge_command.h"
#include "importers/import_pub_command.h"
#include "services/relayout_command.h"

// The subcommands of maquetra-cli, in the order the usage lists them: X(name, synopsis, run).
// The front (cli_main.cpp) expands only names and synopses, so that it links none of the
// modules; the commands library (cli_commands.cpp) expands all three.
#define MAQUETRA_CLI_COMMANDS(X)                                                            \
  X("render", maquetra::RENDER_COMMAND_SYNOPSIS, maquetra::run_render_command)               \
  X("pack", maquetra::PACK_COMMAND_SYNOPSIS, maquetra::run_pack_command)                     \
  X("relayout", maquetra::RELAYOUT_COMMAND_SYNOPSIS, maquetra::run_relayout_command)         \
  X("merge", maquetra::MERGE_COMMAND_SYNOPSIS, maquetra::run_merge_command)                  \
  X("merge-report", maquetra::MERGE_REPORT_COMMAND_SYNOPSIS, maquetra::run_merge_report_command) \
  X("import-pub", maquetra::IMPORT_PUB_COMMAND_SYNOPSIS, maquetra::run_import_pub_command)   \
  X("convert-pub", maquetra::CONVERT_PUB_COMMAND_SYNOPSIS, maquetra::run_convert_pub_command) \
  X("slideshow", maquetra::SLIDESHOW_COMMAND_SYNOPSIS, maquetra::run_slideshow_command)      \
  X("upscale", maquetra::UPSCALE_COMMAND_SYNOPSIS, maquetra::run_upscale_command)            \
  X("remove-background", maquetra::REMOVE_BACKGROUND_COMMAND_SYNOPSIS,                       \
    maquetra::run_remove_background_command)

// The entry point of the commands library, libmaquetra_cli.so: runs the subcommand argv[1]
// (one of the list) with the words after it and returns the exit status.
#define MAQUETRA_CLI_ENTRY "maquetra_cli_run"
