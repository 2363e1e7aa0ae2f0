// maquetra-cli: command-line tools that need no window (Publisher import).
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "importers/import_pub_command.h"

int main(int argc, char** argv) {
  // Text blocks are measured with Qt's text layout, which needs a GUI application; the
  // offscreen platform gives one without a display.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTextStream out(stdout);
  QTextStream err(stderr);
  QStringList arguments = QCoreApplication::arguments();
  arguments.removeFirst();
  return maquetra::run_import_cli(arguments, out, err);
}
