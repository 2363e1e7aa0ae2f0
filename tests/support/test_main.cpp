// GoogleTest entry for every test binary: an offscreen QApplication exists for the whole
// run (widgets and graphics scenes need one; test discovery runs without the test's
// environment, hence the default platform here). The bundled fonts load on first use, as in the command-line tool.
#include <gtest/gtest.h>

#include <QApplication>


int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
