/*
 * Runs the model-based upscaler on small pictures with tiny ONNX test models whose output can be
 * worked out by hand. A test copies a model to the path the service expects, saves a source
 * picture, calls upscale and compares the written file pixel by pixel. The fixture's tests are
 * skipped in builds without ONNX Runtime, while the last test runs in just those builds.
 * Cancelling, late installation, parallel jobs and a damaged model are covered as well.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <thread>
#include <vector>

#include "ai/ai_errors.h"
#include "ai/onnx_runtime.h"
#include "ai/upscale_service.h"
#include "document/job_control.h"
#include "test_support.h"

namespace maquetra {
namespace {

QString test_model(const QString& name) { return test::test_data_dir() + QStringLiteral("/ai/") + name; }

class UpscaleOnnxServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip inside SetUp also keeps the test body from running, so the tests need no check of
    // their own.
    if (!onnx_runtime_available()) GTEST_SKIP() << "built without ONNX Runtime";
  }

  void install(const QString& model) {
    QDir().mkpath(dir.file("models/upscale"));
    // QFile::copy does not overwrite, so a model left from an earlier call has to go first. The
    // result of remove is ignored because usually there is nothing to delete.
    QFile::remove(service.model_path());
    ASSERT_TRUE(QFile::copy(test_model(model), service.model_path()));
  }

  // Uses EXPECT because ASSERT returns without a value and so cannot be used in a function that
  // returns a string.
  QString save_source(const QImage& image, const QString& name = QStringLiteral("source.png")) {
    EXPECT_TRUE(image.save(dir.file(name)));
    return dir.file(name);
  }

  test::TempDir dir;
  UpscaleOnnxService service{dir.file("models"), dir.file("cache/upscale_onnx")};
};

TEST_F(UpscaleOnnxServiceTest, FeedsTheWholePictureChannelFirstAndReadsItBack) {
  install(QStringLiteral("upscale_nearest2x.onnx"));
  // Every value distinct, so a swapped axis or channel cannot go unnoticed.
  QImage source(3, 2, QImage::Format_RGB888);
  // Red runs 10, 50, 90 across, green is 100 or 170 by row, and blue runs from 5 to 155 over both.
  // The 3 x 2 shape also exposes swapped width and height.
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x)
      source.setPixelColor(x, y, QColor(10 + 40 * x, 100 + 70 * y, 5 + 30 * x + 90 * y));
  }
  const QString out = dir.file("out/result.png");
  EXPECT_EQ(service.upscale(save_source(source), out), out);
  const QImage result(out);
  ASSERT_EQ(result.size(), QSize(6, 4));
  for (int y = 0; y < 4; ++y) {
    // Integer halving maps each 2 x 2 block back to its source pixel: (5, 3) comes from (2, 1).
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(result.pixelColor(x, y), source.pixelColor(x / 2, y / 2)) << x << "," << y;
  }
}

TEST_F(UpscaleOnnxServiceTest, ACancelledRunWritesNothingAndLeavesTheSessionUsable) {
  install(QStringLiteral("upscale_nearest2x.onnx"));
  QImage source(4, 4, QImage::Format_RGB888);
  source.fill(Qt::darkCyan);
  const QString input = save_source(source);
  const QString out = dir.file("out/result.png");
  JobControl control;
  // Cancelled before the call starts, so the outcome does not depend on timing.
  control.cancel();
  EXPECT_THROW(service.upscale(input, out, &control), CancelledError);
  EXPECT_FALSE(QFileInfo::exists(out));
  // The second run gets its own control but the same service, which shows that the cancelled run
  // did not spoil it.
  JobControl running;
  EXPECT_EQ(service.upscale(input, out, &running), out);
  EXPECT_EQ(QImage(out).size(), QSize(8, 8));
}

TEST_F(UpscaleOnnxServiceTest, DropsTransparency) {
  install(QStringLiteral("upscale_nearest2x.onnx"));
  QImage source(2, 2, QImage::Format_ARGB32);
  // Fully transparent, but with a colour that PNG keeps. The result must show that raw colour, not
  // a blend with some background.
  source.fill(qRgba(40, 80, 120, 0));
  service.upscale(save_source(source), dir.file("out.png"));
  const QImage result(dir.file("out.png"));
  EXPECT_FALSE(result.hasAlphaChannel());
  EXPECT_EQ(result.pixelColor(3, 3), QColor(40, 80, 120));
}

TEST_F(UpscaleOnnxServiceTest, ClipsThenTruncatesAndUsesTheFirstOutput) {
  // The model multiplies red by 0.999 and maps green to 2.5 g - 0.75 (blue unchanged); its
  // second output is the input at its own size.
  install(QStringLiteral("upscale_affine2x.onnx"));
  struct Case {
    int green_in;
    int green_out;
  };
  // On the 0 to 255 scale green becomes 2.5 g - 191.25: 0 gives -191.25 and clips to 0, while 200
  // gives 308.75 and clips to 255. Clipping has to come first, since neither value fits a byte.
  const Case cases[] = {{0, 0}, {100, 58}, {200, 255}, {255, 255}};  // 100: 58.75 truncated
  QImage source(4, 1, QImage::Format_RGB888);
  for (int x = 0; x < 4; ++x) source.setPixelColor(x, 0, QColor(255, cases[x].green_in, 77));
  service.upscale(save_source(source), dir.file("out.png"));
  const QImage result(dir.file("out.png"));
  // Twice the source size proves that the first output was used; the second would give 4 x 1.
  ASSERT_EQ(result.size(), QSize(8, 2));
  for (int x = 0; x < 4; ++x) {
    const QColor pixel = result.pixelColor(2 * x, 1);
    // 0.999 * 255 is 254.745, which rounding would turn into 255.
    EXPECT_EQ(pixel.red(), 254) << "0.999 must truncate to 254";
    EXPECT_EQ(pixel.green(), cases[x].green_out) << "green in " << cases[x].green_in;
    EXPECT_EQ(pixel.blue(), 77);
  }
}

TEST_F(UpscaleOnnxServiceTest, MissingModelNamesThePathAndIsPickedUpOnceInstalled) {
  QImage source(2, 2, QImage::Format_RGB32);
  source.fill(Qt::blue);
  const QString src = save_source(source);
  try {
    service.upscale(src, dir.file("out.png"));
    FAIL() << "expected a missing-model error";
  } catch (const FileNotFoundError& error) {
    EXPECT_EQ(error.message(),
              QStringLiteral("Upscale model not found. Install it via Model Manager, or place it at: %1")
                  .arg(dir.file("models/upscale/model.onnx")));
  }
  EXPECT_FALSE(QFileInfo::exists(dir.file("out.png")));
  // The same service object is used again, so the earlier failure must not be remembered.
  install(QStringLiteral("upscale_nearest2x.onnx"));
  service.upscale(src, dir.file("out.png"));
  EXPECT_EQ(QImage(dir.file("out.png")).size(), QSize(4, 4));
}

TEST_F(UpscaleOnnxServiceTest, JobsStartingTogetherShareTheSession) {
  install(QStringLiteral("upscale_nearest2x.onnx"));
  QImage source(5, 3, QImage::Format_RGB32);
  source.fill(QColor(1, 2, 3));
  const QString src = save_source(source);
  std::vector<std::thread> jobs;
  // Sized up front so that each thread writes its own element: no lock is needed and nothing
  // reallocates while they run.
  std::vector<QString> errors(6);
  for (int i = 0; i < 6; ++i) {
    // The index is captured by value because the loop goes on changing it; the rest is captured by
    // reference and outlives the threads through the joins below. An exception leaving a thread
    // would end the whole process, so it is turned into text.
    jobs.emplace_back([&, i] {
      try {
        service.upscale(src, dir.file(QStringLiteral("out%1.png").arg(i)));
      } catch (const std::exception& error) {
        errors[i] = QString::fromUtf8(error.what());
      }
    });
  }
  for (std::thread& job : jobs) job.join();
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(errors[i].isEmpty()) << errors[i].toStdString();
    // (9, 5) is the last pixel of the 10 x 6 result.
    EXPECT_EQ(QImage(dir.file(QStringLiteral("out%1.png").arg(i))).pixelColor(9, 5), QColor(1, 2, 3));
  }
}

TEST_F(UpscaleOnnxServiceTest, DamagedModelFileIsAModelError) {
  QDir().mkpath(dir.file("models/upscale"));
  // The file exists, so the check for a missing model passes and the failure has to come from
  // loading it.
  test::write_all(service.model_path(), "not an onnx model");
  QImage source(2, 2, QImage::Format_RGB32);
  source.fill(Qt::blue);
  try {
    service.upscale(save_source(source), dir.file("out.png"));
    FAIL() << "expected a model error";
  } catch (const ModelError& error) {
    EXPECT_TRUE(error.message().contains(QStringLiteral("could not be loaded"))) << error.what();
  }
}

// Does not use the fixture, whose SetUp would skip exactly the builds this test is for.
TEST(OnnxRuntimeMissing, ModelUpscaleSaysHowToInstallTheRuntime) {
  if (onnx_runtime_available()) GTEST_SKIP() << "built with ONNX Runtime";
  test::TempDir dir;
  QDir().mkpath(dir.file("models/upscale"));
  ASSERT_TRUE(QFile::copy(test_model(QStringLiteral("upscale_nearest2x.onnx")),
                          dir.file("models/upscale/model.onnx")));
  UpscaleOnnxService service(dir.file("models"), dir.file("cache"));
  try {
    // The source any.png is never created, so the missing runtime has to be reported before the
    // source is missed.
    service.upscale(dir.file("any.png"), dir.file("out.png"));
    FAIL() << "expected the runtime to be reported missing";
  } catch (const BackendUnavailableError& error) {
    EXPECT_TRUE(error.message().contains(QStringLiteral("ONNX Runtime"))) << error.what();
    EXPECT_TRUE(error.message().contains(QStringLiteral("scripts/setup.sh"))) << error.what();
  }
}

}  // namespace
}  // namespace maquetra
