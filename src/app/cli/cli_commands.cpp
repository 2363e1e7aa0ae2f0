// The commands library of maquetra-cli (libmaquetra_cli.so): runs one subcommand of
// cli_command.h under the contract written there. The front (cli_main.cpp) has checked the
// name and handled the usage.
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "app/cli/cli_command.h"
#include "app/cli/cli_command_list.h"
#include "document/scratch_folder.h"

namespace {

using maquetra::CliCommand;

#define MAQUETRA_CLI_ENTRY_OF(name, synopsis, run) {name, synopsis, run},
constexpr CliCommand COMMANDS[] = {MAQUETRA_CLI_COMMANDS(MAQUETRA_CLI_ENTRY_OF)};
#undef MAQUETRA_CLI_ENTRY_OF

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

extern "C" __attribute__((visibility("default"))) int maquetra_cli_run(int argc, char** argv) {
  const CliCommand* command = argc >= 2 ? find_command(argv[1]) : nullptr;
  if (command == nullptr) {
    std::fprintf(stderr, "maquetra-cli: unknown command '%s'\n", argc >= 2 ? argv[1] : "");
    return 2;
  }
  // Ended by a signal, a command leaves no temporary folder and no child program behind;
  // those of commands killed outright go now.
  maquetra::install_scratch_cleanup();
  maquetra::remove_abandoned_scratch_folders();
  // A headless tool: it never shows a window, whatever the environment asks for.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(toolkit_message);
  QApplication app(argc, argv);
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
