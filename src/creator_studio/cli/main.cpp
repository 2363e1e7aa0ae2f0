// maquetra-cli: the program's tools without a window (slideshow export).
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "creator_studio/cli/slideshow_command.h"

int main(int argc, char** argv) {
  // Text is drawn into frames without any screen: no display is needed.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTextStream out(stdout);
  QTextStream err(stderr);
  return maquetra::run_maquetra_cli(QGuiApplication::arguments(), out, err);
}
