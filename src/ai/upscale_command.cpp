/*
 * Upscales one picture from the command line, with the ONNX service or the plain one as the flags
 * decide. The source is checked for missing data first, because that decides whether to refuse it,
 * or to warn, carry on and return 2. Stdout carries only the output path, and warnings go to
 * stderr.
 */
#include "ai/upscale_command.h"

#include <cstdio>

#include "ai/source_destination_arguments.h"
#include "ai/upscale_service.h"
#include "config/app_paths.h"
#include "document/errors.h"
#include "document/picture_reading.h"

namespace maquetra {

namespace {

constexpr char UPSCALE_HELP[] = R"(
Upscales a picture to twice its size: plain Lanczos, or the installed ONNX model with --model.

  --model            use the model in the models folder (upscale/model.onnx)
  --models-dir DIR   the models folder to use instead of the user's
  --strict           a picture whose file is cut short is an error (nothing is written);
                     without it the picture is named as a warning, the missing part comes
                     out grey and the exit status is 2
)";

}  // namespace

int run_upscale_command(const QStringList& arguments) {
  if (arguments.contains(QLatin1String("--help"))) {
    std::printf("usage: maquetra-cli %s\n%s", UPSCALE_COMMAND_SYNOPSIS, UPSCALE_HELP);
    return 0;
  }
  const SourceDestinationArguments args =
      parse_source_destination(arguments, {QStringLiteral("--model"), QStringLiteral("--strict")},
                               {QStringLiteral("--models-dir")});
  const QStringList damaged = cut_short_pictures({args.source});
  // Thrown before any folder is prepared or service built, so a refused picture leaves DEST
  // untouched.
  if (args.flags.contains(QStringLiteral("--strict")) && !damaged.isEmpty()) throw ValueError(damaged.first());
  for (const QString& text : damaged) std::fprintf(stderr, "maquetra-cli: warning: %s\n", qPrintable(text));
  const AppPaths paths = AppPaths::ensure_default();
  QString output;
  // Each branch gives its service a cache folder of its own.
  if (args.flags.contains(QStringLiteral("--model"))) {
    UpscaleOnnxService service(args.values.value(QStringLiteral("--models-dir"), paths.models_dir),
                               paths.cache_dir + QStringLiteral("/upscale_onnx"));
    output = service.upscale(args.source, args.destination);
  } else {
    UpscaleService service(paths.cache_dir + QStringLiteral("/upscale"));
    output = service.upscale_2x(args.source, args.destination);
  }
  std::printf("%s\n", qPrintable(output));
  if (damaged.isEmpty()) return 0;
  // Stdout may be buffered when it is not a terminal; flushing puts the path ahead of the stderr
  // line when both go to the same place.
  std::fflush(stdout);
  std::fprintf(stderr, "maquetra-cli: upscaled a damaged picture\n");
  // The output has been written by now; 2 tells a script that it came from a damaged source.
  return 2;
}

}  // namespace maquetra
