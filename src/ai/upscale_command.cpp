#include "ai/upscale_command.h"

#include <cstdio>
#include <stdexcept>

#include "ai/upscale_service.h"
#include "config/app_paths.h"

namespace maquetra {

namespace {

constexpr char UPSCALE_HELP[] = R"(
Upscales a picture to twice its size: plain Lanczos, or the installed ONNX model with --model.

  --model            use the model in the models folder (upscale/model.onnx)
  --models-dir DIR   the models folder to use instead of the user's
)";

struct UpscaleArguments {
  QString source;
  QString destination;
  bool use_model = false;
  QString models_dir;
};

UpscaleArguments parse(const QStringList& args) {
  UpscaleArguments parsed;
  QStringList positional;
  for (qsizetype i = 0; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--model")) {
      parsed.use_model = true;
    } else if (args[i] == QLatin1String("--models-dir") && i + 1 < args.size()) {
      parsed.models_dir = args[++i];
    } else if (args[i].startsWith(QLatin1String("--"))) {
      throw std::invalid_argument("unknown option '" + args[i].toStdString() + "'");
    } else {
      positional << args[i];
    }
  }
  if (positional.size() != 2) throw std::invalid_argument("give SRC and DEST");
  parsed.source = positional[0];
  parsed.destination = positional[1];
  return parsed;
}

}  // namespace

int run_upscale_command(const QStringList& arguments) {
  if (arguments.contains(QLatin1String("--help"))) {
    std::printf("usage: maquetra-cli %s\n%s", UPSCALE_COMMAND_SYNOPSIS, UPSCALE_HELP);
    return 0;
  }
  const UpscaleArguments args = parse(arguments);
  const AppPaths paths = AppPaths::ensure_default();
  QString output;
  if (args.use_model) {
    UpscaleOnnxService service(args.models_dir.isEmpty() ? paths.models_dir : args.models_dir,
                               paths.cache_dir + QStringLiteral("/upscale_onnx"));
    output = service.upscale(args.source, args.destination);
  } else {
    UpscaleService service(paths.cache_dir + QStringLiteral("/upscale"));
    output = service.upscale_2x(args.source, args.destination);
  }
  std::printf("%s\n", qPrintable(output));
  return 0;
}

}  // namespace maquetra
