#pragma once

#include <QStringList>
#include <QTextStream>

namespace maquetra {

// `maquetra-cli upscale SRC DEST [--model] [--models-dir DIR]`: plain 2x Lanczos by default;
// --model runs the installed ONNX upscaling model (from DIR/upscale/model.onnx with
// --models-dir, else from the user's models folder). Prints the output path. `arguments`
// starts with the program name and the command name. Returns 0, 1 on failure (message on
// `err`), 2 for a malformed command line.
int run_upscale_command(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace maquetra
