#pragma once

#include <QStringList>

// Background removal as a command of maquetra-cli, following the subcommand contract of
// app/cli/cli_command.h.
namespace maquetra {

inline constexpr char REMOVE_BACKGROUND_COMMAND_SYNOPSIS[] = "remove-background SRC DEST [--models-dir DIR]";

// Cuts the subject of SRC out onto a transparent background and writes it to DEST as an RGBA
// PNG, with the same service as the editor: the user's model in DIR/bg_remove (with
// --models-dir, else in the user's models folder) when placed there, else the installed one.
// Prints the output path.
int run_remove_background_command(const QStringList& arguments);

}  // namespace maquetra
