// maquetra-cli: the AI tools without a window.
//   maquetra-cli upscale SRC DEST [--model] [--models-dir DIR]
// Plain 2x Lanczos by default; --model runs the installed ONNX upscaling model instead
// (from DIR/upscale/model.onnx with --models-dir, else from the user's models folder).
// Prints the output path; errors go to standard error with exit status 1, usage errors 2.
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <exception>

#include "ai/upscale_service.h"
#include "config/app_paths.h"

namespace {

constexpr char kUsage[] = "usage: maquetra-cli upscale SRC DEST [--model] [--models-dir DIR]\n";

struct UpscaleArguments {
  QString source;
  QString destination;
  bool use_model = false;
  QString models_dir;
};

bool parse(const QStringList& args, UpscaleArguments& parsed) {
  if (args.size() < 2 || args[1] != QLatin1String("upscale")) return false;
  QStringList positional;
  for (qsizetype i = 2; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--model")) {
      parsed.use_model = true;
    } else if (args[i] == QLatin1String("--models-dir") && i + 1 < args.size()) {
      parsed.models_dir = args[++i];
    } else if (args[i].startsWith(QLatin1String("--"))) {
      return false;
    } else {
      positional << args[i];
    }
  }
  if (positional.size() != 2) return false;
  parsed.source = positional[0];
  parsed.destination = positional[1];
  return true;
}

int run(const UpscaleArguments& args) {
  const maquetra::AppPaths paths = maquetra::AppPaths::ensure_default();
  QString output;
  if (args.use_model) {
    maquetra::UpscaleOnnxService service(args.models_dir.isEmpty() ? paths.models_dir : args.models_dir,
                                         paths.cache_dir + QStringLiteral("/upscale_onnx"));
    output = service.upscale(args.source, args.destination);
  } else {
    maquetra::UpscaleService service(paths.cache_dir + QStringLiteral("/upscale"));
    output = service.upscale_2x(args.source, args.destination);
  }
  std::printf("%s\n", qPrintable(output));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  UpscaleArguments args;
  if (!parse(QCoreApplication::arguments(), args)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  try {
    return run(args);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "maquetra-cli: %s\n", error.what());
    return 1;
  }
}
