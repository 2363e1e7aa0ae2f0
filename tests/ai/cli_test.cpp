#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include "ai/onnx_runtime.h"
#include "test_support.h"

namespace maquetra {
namespace {

test::ProcessRun cli(const QStringList& arguments) {
  return test::run_process(QStringLiteral(MAQUETRA_CLI), arguments);
}

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(QColor(90, 20, 200));
    ASSERT_TRUE(picture.save(dir.file("in.png")));
  }
  test::TempDir dir;
};

TEST_F(CliTest, UpscalesTwiceByDefault) {
  const test::ProcessRun run = cli({"upscale", dir.file("in.png"), dir.file("out/in_up2x.png")});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out.trimmed(), dir.file("out/in_up2x.png"));
  EXPECT_EQ(QImage(dir.file("out/in_up2x.png")).size(), QSize(6, 4));
}

TEST_F(CliTest, RunsTheInstalledModelWithModel) {
  const test::ProcessRun missing = cli(
      {"upscale", dir.file("in.png"), dir.file("out.png"), "--model", "--models-dir", dir.file("models")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(missing.err.contains("Upscale model not found.")) << missing.err.toStdString();
  if (!onnx_runtime_available()) GTEST_SKIP() << "built without ONNX Runtime";
  QDir().mkpath(dir.file("models/upscale"));
  ASSERT_TRUE(QFile::copy(test::test_data_dir() + "/ai/upscale_nearest2x.onnx",
                          dir.file("models/upscale/model.onnx")));
  const test::ProcessRun run = cli(
      {"upscale", dir.file("in.png"), dir.file("out.jpg"), "--model", "--models-dir", dir.file("models")});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(QImage(dir.file("out.jpg")).size(), QSize(6, 4));
}

TEST_F(CliTest, RemovesTheBackgroundWithTheModelsFolderGiven) {
  if (!onnx_runtime_available()) GTEST_SKIP() << "built without ONNX Runtime";
  QDir().mkpath(dir.file("models/bg_remove"));
  ASSERT_TRUE(QFile::copy(test::test_data_dir() + "/ai/segment_redness.onnx",
                          dir.file("models/bg_remove/model.onnx")));
  QImage picture(8, 4, QImage::Format_RGB32);
  picture.fill(QColor(20, 30, 230));
  for (int y = 0; y < 4; ++y) picture.setPixelColor(1, y, QColor(230, 20, 20));
  ASSERT_TRUE(picture.save(dir.file("in.png")));
  const test::ProcessRun run = cli(
      {"remove-background", dir.file("in.png"), dir.file("out/cut.jpg"), "--models-dir", dir.file("models")});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out.trimmed(), dir.file("out/cut.jpg"));
  const QImage cut(dir.file("out/cut.jpg"));  // a PNG whatever the name says
  ASSERT_EQ(cut.size(), QSize(8, 4));
  EXPECT_EQ(qAlpha(cut.pixel(1, 2)), 255);
  EXPECT_EQ(qAlpha(cut.pixel(6, 2)), 0);

  const test::ProcessRun missing =
      cli({"remove-background", dir.file("none.png"), dir.file("x.png"), "--models-dir", dir.file("models")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(missing.err.startsWith("maquetra-cli: File not found")) << missing.err.toStdString();
  for (const QStringList& arguments : {QStringList{"remove-background", "only-one"},
                                       QStringList{"remove-background", "a", "b", "--models-dir"}}) {
    const test::ProcessRun usage = cli(arguments);
    EXPECT_EQ(usage.status, 2) << arguments.join(' ').toStdString();
    EXPECT_TRUE(usage.err.contains("maquetra-cli remove-background SRC DEST")) << usage.err.toStdString();
  }
}

TEST_F(CliTest, RejectsBadUsage) {
  for (const QStringList& arguments :
       {QStringList{}, QStringList{"upscale", "only-one"}, QStringList{"resize", "a.png", "b.png"},
        QStringList{"upscale", "a", "b", "--fast"}}) {
    const test::ProcessRun run = cli(arguments);
    EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
    EXPECT_TRUE(run.err.contains("maquetra-cli upscale SRC DEST")) << run.err.toStdString();
  }
}

}  // namespace
}  // namespace maquetra
