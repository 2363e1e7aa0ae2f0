/*
 * Checks TextToImageService through a fake diffusion backend that records each request and counts
 * loads, so the fixture's tests need no real model. A test creates the model folder, calls
 * generate and then reads back the recorded request, the load count or the written picture. The
 * folder has to exist before generate, which otherwise throws FileNotFoundError. The last test
 * builds the service without a backend and expects it to refuse either way.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "ai/ai_errors.h"
#include "ai/text_to_image_service.h"
#include "fake_diffusion.h"
#include "test_support.h"

namespace maquetra {
namespace {

TEST(SnapGenerationSize, RaisesToTwoHundredFiftySixAndRoundsDownToEights) {
  // 1007 / 8 is 125.875, so it drops to 125 * 8 = 1000. 1080 and 1920 are already multiples of 8
  // and stay. Whatever lies below 256, zero and negative values included, becomes 256.
  const std::pair<int, int> cases[] = {{1080, 1080}, {1000, 1000}, {1001, 1000}, {1007, 1000}, {1920, 1920},
                                       {100, 256},   {256, 256},   {263, 256},   {0, 256},     {-40, 256}};
  for (const auto& [value, snapped] : cases) EXPECT_EQ(snap_generation_size(value), snapped) << value;
}

class TextToImageServiceTest : public ::testing::Test {
 protected:
  // With the default null array no settings file is written, so the service falls back to its own
  // defaults.
  void make_model_folder(const QByteArray& settings = QByteArray()) {
    QDir().mkpath(dir.file("models/text_to_image"));
    if (!settings.isNull()) test::write_all(dir.file("models/text_to_image/maquetra_model.json"), settings);
  }

  // The blanks around the prompt are deliberate: the first test expects them trimmed from the
  // recorded request.
  TextToImageRequest generate_once(int width, int height) {
    service.generate(QStringLiteral("  a bakery at dawn  "), dir.file("out/picture.png"), width, height);
    return backend.requests().back();
  }

  test::TempDir dir;
  test::FakeDiffusionBackend backend;
  // Declared last because its initialiser uses both dir and backend.
  TextToImageService service{dir.file("models"), dir.file("cache/text_to_image"), backend};
};

TEST_F(TextToImageServiceTest, GeneratesAtTheSnappedCanvasSizeWithDefaultSettings) {
  make_model_folder();
  ASSERT_TRUE(service.is_available());
  const TextToImageRequest request = generate_once(1080, 1920);
  EXPECT_EQ(request.prompt, QStringLiteral("a bakery at dawn"));
  EXPECT_EQ(request.width, 1080);
  EXPECT_EQ(request.height, 1920);
  EXPECT_EQ(request.num_inference_steps, 20);
  EXPECT_DOUBLE_EQ(request.guidance_scale, 7.5);
  EXPECT_EQ(QImage(dir.file("out/picture.png")).size(), QSize(1080, 1920));
  // A side of 100 is raised to 256, and 1001 in the same request drops to 1000.
  EXPECT_EQ(generate_once(100, 1001).width, 256);
  EXPECT_EQ(backend.requests().back().height, 1000);
  EXPECT_EQ(backend.loads, 1) << "the pipeline is loaded once and kept";
}

TEST_F(TextToImageServiceTest, TheSettingsFileOverridesSizeStepsAndGuidance) {
  // The width is a string and still counts as a number. The height is absent, so the canvas's 1080
  // stands, and the unknown key does no harm.
  make_model_folder(R"({"width": "1000", "num_inference_steps": 30, "guidance_scale": 5, "other": true})");
  const TextToImageRequest request = generate_once(1080, 1080);
  EXPECT_EQ(request.width, 1000);
  EXPECT_EQ(request.height, 1080);
  EXPECT_EQ(request.num_inference_steps, 30);
  EXPECT_DOUBLE_EQ(request.guidance_scale, 5.0);
  // Read again on every generation: a broken file now counts as empty.
  test::write_all(dir.file("models/text_to_image/maquetra_model.json"),
                  R"({"width": 1000, "height": "tall"})");
  // One unusable value discards the whole file: the width of 1000 is valid, yet the canvas's 1080
  // comes back.
  EXPECT_EQ(generate_once(1080, 1080).width, 1080);
  test::write_all(dir.file("models/text_to_image/maquetra_model.json"), "{ not json");
  // Text that isn't JSON gives the default 20 steps, not the 30 read earlier.
  EXPECT_EQ(generate_once(1080, 1080).num_inference_steps, 20);
}

TEST_F(TextToImageServiceTest, BlankPromptFailsBeforeLoadingAnything) {
  make_model_folder();
  try {
    service.generate(QStringLiteral(" \t "), dir.file("out.png"), 512, 512);
    FAIL() << "expected a refusal";
  } catch (const ValueError& error) {
    EXPECT_EQ(error.message(), QStringLiteral("Enter a prompt before running Generate Image."));
  }
  // Zero loads show that the prompt is checked before the pipeline is touched.
  EXPECT_EQ(backend.loads, 0);
}

TEST_F(TextToImageServiceTest, MissingModelFolderNamesItsPath) {
  EXPECT_FALSE(service.is_available());
  try {
    service.generate(QStringLiteral("cake"), dir.file("out.png"), 512, 512);
    FAIL() << "expected a missing-model error";
  } catch (const FileNotFoundError& error) {
    EXPECT_TRUE(error.message().contains(dir.file("models/text_to_image"))) << error.what();
  }
  EXPECT_EQ(backend.loads, 0);
}

TEST_F(TextToImageServiceTest, AFailedLoadKeepsNothingSoTheNextCallTriesAgain) {
  make_model_folder();
  backend.failed_loads_left = 1;
  EXPECT_THROW(service.generate(QStringLiteral("cake"), dir.file("out.png"), 512, 512), ModelError);
  service.generate(QStringLiteral("cake"), dir.file("out.png"), 512, 512);
  // The failed attempt counts too: one load that threw and one that succeeded.
  EXPECT_EQ(backend.loads, 2);
  EXPECT_TRUE(QFileInfo::exists(dir.file("out.png")));
}

// With or without a model folder, what is missing is the backend, and no model folder would
// help: that is what the row and the error say.
TEST(TextToImageWithoutBackend, IsHonestlyUnavailableWithOrWithoutAModelFolder) {
  test::TempDir dir;
  TextToImageService service(dir.file("models"), dir.file("cache"));
  EXPECT_FALSE(TextToImageService::backend_installed());
  // The order matters: the folder made in the second pass is never removed, so the pass without it
  // has to come first.
  for (const bool folder : {false, true}) {
    SCOPED_TRACE(folder ? "with a model folder" : "without a model folder");
    if (folder) QDir().mkpath(dir.file("models/text_to_image"));
    EXPECT_FALSE(service.is_available());
    const AIFeatureRow row = service.feature_row();
    EXPECT_FALSE(row.available);
    EXPECT_EQ(row.detail, generation_backend_missing());
    try {
      service.generate(QStringLiteral("cake"), dir.file("out.png"), 512, 512);
      FAIL() << "expected the backend to be reported missing";
    } catch (const BackendUnavailableError& error) {
      EXPECT_TRUE(error.message().startsWith(generation_backend_missing() + ".")) << error.what();
      EXPECT_FALSE(error.message().contains("model folder")) << error.what();
    }
  }
  EXPECT_FALSE(QFileInfo::exists(dir.file("out.png")));
}

}  // namespace
}  // namespace maquetra
