// GoogleTest entry for every test binary: an offscreen QApplication exists for the whole
// run (widgets and graphics scenes need one; test discovery runs without the test's
// environment, hence the default platform here). The bundled fonts load as in the program.
#include <gtest/gtest.h>

#include <QApplication>

#include "document/font_library.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  maquetra::register_application_fonts();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
