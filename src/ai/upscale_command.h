#pragma once

#include <QStringList>

// The AI tools' command of maquetra-cli, following the subcommand contract of
// app/cli/cli_command.h.
namespace maquetra {

inline constexpr char UPSCALE_COMMAND_SYNOPSIS[] = "upscale SRC DEST [--model] [--models-dir DIR] [--strict]";

// Plain 2x Lanczos by default; --model runs the installed ONNX upscaling model instead
// (from DIR/upscale/model.onnx with --models-dir, else from the user's models folder).
// Prints the output path.
int run_upscale_command(const QStringList& arguments);

}  // namespace maquetra
