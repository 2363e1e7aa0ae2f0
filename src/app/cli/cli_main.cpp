// maquetra-cli: dispatches to the subcommands of cli_command.h.
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "ai/remove_background_command.h"
#include "ai/upscale_command.h"
#include "app/cli/cli_command.h"
#include "document/font_library.h"
#include "creator_studio/commands/slideshow_command.h"
#include "exports/export_commands.h"
#include "importers/import_pub_command.h"

namespace {

using maquetra::CliCommand;

constexpr CliCommand COMMANDS[] = {
    {"render", maquetra::RENDER_COMMAND_SYNOPSIS, maquetra::run_render_command},
    {"pack", maquetra::PACK_COMMAND_SYNOPSIS, maquetra::run_pack_command},
    {"import-pub", maquetra::IMPORT_PUB_COMMAND_SYNOPSIS, maquetra::run_import_pub_command},
    {"slideshow", maquetra::SLIDESHOW_COMMAND_SYNOPSIS, maquetra::run_slideshow_command},
    {"upscale", maquetra::UPSCALE_COMMAND_SYNOPSIS, maquetra::run_upscale_command},
    {"remove-background", maquetra::REMOVE_BACKGROUND_COMMAND_SYNOPSIS,
     maquetra::run_remove_background_command},
};

void print_usage(std::FILE* stream) {
  std::fputs("usage: maquetra-cli COMMAND [ARGUMENTS]\n\nCommands:\n", stream);
  for (const CliCommand& command : COMMANDS) std::fprintf(stream, "  maquetra-cli %s\n", command.synopsis);
  std::fputs(
      "\n'maquetra-cli COMMAND --help' describes a command.\n"
      "Exit status: 0 done, 1 an error in the input (reported on standard error), 2 a usage error.\n",
      stream);
}

// Standard error is for the tool's own messages: the toolkit's notes and warnings (a
// missing runtime folder, a font it substitutes) are not the user's concern.
void toolkit_message(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

const CliCommand* find_command(const char* name) {
  for (const CliCommand& command : COMMANDS) {
    if (std::strcmp(command.name, name) == 0) return &command;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    print_usage(stderr);
    return 2;
  }
  if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0 ||
      std::strcmp(argv[1], "help") == 0) {
    print_usage(stdout);
    return 0;
  }
  const CliCommand* command = find_command(argv[1]);
  if (command == nullptr) {
    std::fprintf(stderr, "maquetra-cli: unknown command '%s'\n", argv[1]);
    print_usage(stderr);
    return 2;
  }
  // A headless tool: it never shows a window, whatever the environment asks for.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(toolkit_message);
  QApplication app(argc, argv);
  maquetra::register_application_fonts();
  const QStringList arguments = QApplication::arguments().mid(2);
  try {
    return command->run(arguments);
  } catch (const std::invalid_argument& error) {
    std::fprintf(stderr, "usage: maquetra-cli %s\nmaquetra-cli %s: %s\n", command->synopsis, command->name,
                 error.what());
    return 2;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "maquetra-cli: %s\n", error.what());
    return 1;
  }
}
