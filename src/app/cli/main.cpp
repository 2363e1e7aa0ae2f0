// maquetra-cli: the program's tools without a window, for scripts and agencies.
//
// Every subcommand is a function living with its module, of the form
//   int run_X_command(const QStringList& arguments, QTextStream& out, QTextStream& err)
// where `arguments` starts with the program name and the subcommand name. It prints its
// result on `out` and its errors on `err`, and returns 0 on success, 1 when the work fails
// (bad input, unreadable files) and 2 for a malformed command line. A new tool is one more
// row in the table below.
#include <QApplication>
#include <QTextStream>
#include <cstring>

#include "ai/upscale_command.h"
#include "creator_studio/commands/slideshow_command.h"
#include "importers/import_pub_command.h"

namespace {

using Command = int (*)(const QStringList&, QTextStream&, QTextStream&);

struct Subcommand {
  const char* name;
  Command run;
  const char* summary;
};

constexpr Subcommand kCommands[] = {
    {"import-pub", maquetra::run_import_pub_command, "import a Publisher file into a new project folder"},
    {"slideshow", maquetra::run_slideshow_command, "turn pictures into an MP4 or GIF slideshow"},
    {"upscale", maquetra::run_upscale_command, "enlarge a picture 2x (Lanczos, or the installed model)"},
};

void print_usage(QTextStream& stream) {
  stream << "usage: maquetra-cli COMMAND [OPTIONS]\n\ncommands:\n";
  for (const Subcommand& command : kCommands) {
    stream << "  " << QString::fromLatin1(command.name).leftJustified(12) << command.summary << '\n';
  }
  stream << "\nRun 'maquetra-cli COMMAND --help' for a command's options.\n";
}

const Subcommand* find_command(const char* name) {
  for (const Subcommand& command : kCommands) {
    if (std::strcmp(command.name, name) == 0) return &command;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  QTextStream out(stdout);
  QTextStream err(stderr);
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    print_usage(argc < 2 ? err : out);
    return argc < 2 ? 2 : 0;
  }
  const Subcommand* command = find_command(argv[1]);
  if (command == nullptr) {
    err << "maquetra-cli: unknown command '" << argv[1] << "'\n";
    print_usage(err);
    return 2;
  }
  // Rendering, text layout and the graphics scene need an application object; the
  // offscreen platform gives one without a display.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The commands report their own errors; the toolkit's notices (a missing runtime folder,
  // decoder chatter about damaged pictures) would only clutter a script's error stream.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) QTextStream(stderr) << message << '\n';
  });
  QApplication app(argc, argv);
  return command->run(QApplication::arguments(), out, err);
}
