#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include "ai/ai_errors.h"
#include "ai/background_removal_service.h"
#include "ai/onnx_runtime.h"
#include "services/ai_service.h"
#include "test_support.h"

namespace maquetra {
namespace {

class BackgroundRemovalTest : public ::testing::Test {
 protected:
  void install_model() {
    QDir().mkpath(dir.file("models/bg_remove"));
    ASSERT_TRUE(QFile::copy(test::test_data_dir() + "/ai/segment_redness.onnx", service.model_path()));
  }

  // A red subject on the left two thirds of a blue background, as a JPEG (no alpha).
  QString save_photo() {
    QImage photo(60, 40, QImage::Format_RGB32);
    photo.fill(QColor(20, 30, 230));
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) photo.setPixelColor(x, y, QColor(230, 25, 20));
    }
    EXPECT_TRUE(photo.save(dir.file("photo.jpg"), nullptr, 95));
    return dir.file("photo.jpg");
  }

  test::TempDir dir;
  BackgroundRemovalService service{dir.file("models"), dir.file("cache/bg_remove")};
};

TEST_F(BackgroundRemovalTest, CutsTheSubjectOutAsAPngOfTheSameSize) {
  if (!onnx_runtime_available()) GTEST_SKIP() << "built without ONNX Runtime";
  install_model();
  ASSERT_TRUE(service.is_available());
  // The output is a PNG whatever its extension says.
  const QString out = dir.file("assets/photo_nobg.jpg");
  EXPECT_EQ(service.remove_background(save_photo(), out), out);
  EXPECT_TRUE(test::read_all(out).startsWith("\x89PNG"));
  const QImage result(out);
  ASSERT_EQ(result.size(), QSize(60, 40));
  ASSERT_TRUE(result.hasAlphaChannel());
  const QRgb subject = result.pixel(10, 20);
  EXPECT_EQ(qAlpha(subject), 255);
  EXPECT_GT(qRed(subject), 200);
  EXPECT_EQ(qAlpha(result.pixel(55, 20)), 0);
  EXPECT_EQ(qAlpha(result.pixel(59, 0)), 0);
}

TEST_F(BackgroundRemovalTest, KeepsWhatWasAlreadyTransparent) {
  if (!onnx_runtime_available()) GTEST_SKIP() << "built without ONNX Runtime";
  install_model();
  QImage cut(32, 32, QImage::Format_ARGB32);
  cut.fill(qRgba(230, 20, 20, 255));
  for (int x = 0; x < 32; ++x) cut.setPixel(x, 0, qRgba(230, 20, 20, 0));
  for (int y = 16; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) cut.setPixel(x, y, qRgba(20, 20, 230, 255));
  }
  ASSERT_TRUE(cut.save(dir.file("cut.png")));
  service.remove_background(dir.file("cut.png"), dir.file("out.png"));
  const QImage result(dir.file("out.png"));
  EXPECT_EQ(qAlpha(result.pixel(5, 0)), 0);
  EXPECT_EQ(qAlpha(result.pixel(5, 8)), 255);
  EXPECT_EQ(qAlpha(result.pixel(5, 28)), 0);
}

TEST_F(BackgroundRemovalTest, WithoutTheModelSaysWhereToPutIt) {
  EXPECT_FALSE(service.is_available());
  try {
    service.remove_background(save_photo(), dir.file("out/photo_nobg.png"));
    FAIL() << "expected the backend to be reported missing";
  } catch (const BackendUnavailableError& error) {
    EXPECT_TRUE(
        error.message().startsWith(QStringLiteral("The background removal backend is not installed.")));
    EXPECT_TRUE(error.message().contains(dir.file("models/bg_remove/model.onnx"))) << error.what();
  }
  EXPECT_TRUE(QFileInfo(dir.file("out")).isDir());
  EXPECT_FALSE(QFileInfo::exists(dir.file("out/photo_nobg.png")));
}

TEST_F(BackgroundRemovalTest, TheStatusSummaryAgreesWithTheFacility) {
  // The summary is given the AI tools' answer on ONNX Runtime, as the container does.
  test::write_all(service.model_path(), "any model file");
  EXPECT_EQ(AIService(dir.file("models"), dir.file("cache"), onnx_runtime_available()).status().background_remove ==
                "loaded",
            service.is_available());
}

}  // namespace
}  // namespace maquetra
