/*
 * Checks which AI features the service reports as ready, given the files under a temporary models
 * folder and a callback that answers whether ONNX Runtime is present. Each test reads the same
 * disk state twice, through status() and through feature_rows().
 */
#include "services/ai_service.h"

#include <gtest/gtest.h>

#include <QDir>

#include "test_support.h"

namespace maquetra {
namespace {

class AIServiceTest : public ::testing::Test {
 protected:
  QString models() const { return dir.file("models"); }
  // Must stay declared before service: members are initialised in declaration order, and the
  // service's initialiser calls dir.file().
  test::TempDir dir;
  AIService service{dir.file("models"), dir.file("cache"), [] { return true; }};
};

TEST_F(AIServiceTest, NothingInstalledLeavesOnlyThePlainUpscalerReady) {
  const AIStatus status = service.status();
  EXPECT_EQ(status.text_to_image, "not_loaded");
  EXPECT_EQ(status.background_remove, "not_loaded");
  EXPECT_EQ(status.upscale, "not_loaded");
  const QList<AIFeatureRow> rows = service.feature_rows();
  // Stops the test here on a wrong count, since the loop indexes rows up to 3.
  ASSERT_EQ(rows.size(), 4);
  const QStringList features{"Generate Image", "Remove Background", "Upscale 2x", "Upscale Model"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rows[i].feature, features[i]);
    // Row 2, "Upscale 2x", is ready although status.upscale is "not_loaded"; that status goes with
    // the model in row 3.
    EXPECT_EQ(rows[i].available, i == 2) << features[i].toStdString();
  }
  EXPECT_TRUE(rows[0].detail.contains(models() + "/text_to_image"));
  EXPECT_TRUE(rows[1].detail.contains("ONNX Runtime"));
  EXPECT_EQ(rows[3].detail, "Needs ONNX model at " + models() + "/upscale/model.onnx");
  EXPECT_FALSE(QFileInfo::exists(dir.file("cache"))) << "creates nothing";
}

TEST_F(AIServiceTest, LooksAtTheDiskOnEveryCall) {
  // The fixture has already built the service, so an answer remembered from construction would
  // fail below. The files hold just the word "model", so "loaded" here means found on disk.
  QDir().mkpath(models() + "/text_to_image");  // the folder alone counts, backend or not
  test::write_all(models() + "/upscale/model.onnx", "model");
  test::write_all(models() + "/bg_remove/model.onnx", "model");
  const AIStatus status = service.status();
  EXPECT_EQ(status.text_to_image, "loaded");
  EXPECT_EQ(status.upscale, "loaded");
  EXPECT_EQ(status.background_remove, "loaded");
  // The segmentation model needs ONNX Runtime as well.
  EXPECT_EQ(AIService(models(), dir.file("cache"), [] { return false; }).status().background_remove, "not_loaded");
  const QList<AIFeatureRow> rows = service.feature_rows();
  for (const AIFeatureRow& row : rows) {
    EXPECT_TRUE(row.available) << row.feature.toStdString();
    // A ready feature never says it still needs something.
    EXPECT_FALSE(row.detail.startsWith("Needs")) << row.detail.toStdString();
  }
  EXPECT_EQ(rows[3].detail, "ONNX model installed at " + models() + "/upscale/model.onnx");
}

}  // namespace
}  // namespace maquetra
