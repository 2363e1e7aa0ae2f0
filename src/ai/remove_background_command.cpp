/*
 * Runs one background removal from the command line: the words are parsed into two paths and an
 * optional models folder, a service is built from them and the program's own folders, and the path
 * it returns is printed. Failures are not caught here but pass to the caller as exceptions.
 */
#include "ai/remove_background_command.h"

#include <cstdio>

#include "ai/background_removal_service.h"
#include "ai/source_destination_arguments.h"
#include "config/app_paths.h"
#include "config/model_paths.h"

namespace maquetra {

namespace {

constexpr char REMOVE_BACKGROUND_HELP[] = R"(
Cuts the subject of a picture out onto a transparent background with the local segmentation
model (in the weights chosen in the Model Manager) and writes the result as an RGBA PNG
(whatever DEST's extension). On a plain backdrop the backdrop goes fully transparent.

  --models-dir DIR   the models folder to use instead of the user's (its bg_remove/model.onnx
                     wins over the model installed with the program)
)";

}  // namespace

int run_remove_background_command(const QStringList& arguments) {
  // Looked for before parsing, because parse_source_destination throws unless exactly two paths
  // are given; a lone --help would fail there.
  if (arguments.contains(QLatin1String("--help"))) {
    std::printf("usage: maquetra-cli %s\n%s", REMOVE_BACKGROUND_COMMAND_SYNOPSIS, REMOVE_BACKGROUND_HELP);
    return 0;
  }
  const SourceDestinationArguments args =
      parse_source_destination(arguments, {}, {QStringLiteral("--models-dir")});
  const AppPaths paths = AppPaths::ensure_default();
  BackgroundRemovalService service(args.values.value(QStringLiteral("--models-dir"), paths.models_dir),
                                   paths.cache_dir + QStringLiteral("/bg_remove"),
                                   installed_background_model_dir(paths.root_dir));
  // The path is printed only once the service has returned, so a removal that throws leaves stdout
  // empty.
  std::printf("%s\n", qPrintable(service.remove_background(args.source, args.destination)));
  return 0;
}

}  // namespace maquetra
