#include "ai/upscale_command.h"

#include <exception>

#include "ai/upscale_service.h"
#include "config/app_paths.h"

namespace maquetra {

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

QString run(const UpscaleArguments& args) {
  const AppPaths paths = AppPaths::ensure_default();
  if (args.use_model) {
    UpscaleOnnxService service(args.models_dir.isEmpty() ? paths.models_dir : args.models_dir,
                               paths.cache_dir + QStringLiteral("/upscale_onnx"));
    return service.upscale(args.source, args.destination);
  }
  UpscaleService service(paths.cache_dir + QStringLiteral("/upscale"));
  return service.upscale_2x(args.source, args.destination);
}

}  // namespace

int run_upscale_command(const QStringList& arguments, QTextStream& out, QTextStream& err) {
  UpscaleArguments args;
  if (!parse(arguments, args)) {
    err << kUsage;
    return 2;
  }
  try {
    out << run(args) << '\n';
    return 0;
  } catch (const std::exception& error) {
    err << "maquetra-cli: " << QString::fromUtf8(error.what()) << '\n';
    return 1;
  }
}

}  // namespace maquetra
