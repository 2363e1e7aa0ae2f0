// GoogleTest entry for every test binary: an offscreen QApplication exists for the whole
// run (widgets and graphics scenes need one; test discovery runs without the test's
// environment, hence the default platform here). The offscreen screen is a desktop-sized
// 1920 x 1080 (the platform's own default is 800 x 800, smaller than the windows' preferred
// sizes). The bundled fonts load on first use, as in the command-line tool.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>


int main(int argc, char** argv) {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen") {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" MAQUETRA_TEST_DATA_DIR "/offscreen_screen.json");
  }
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
