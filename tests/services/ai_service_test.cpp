/*
 * Checks what AIService says about each AI feature for a given state of the models folder and of
 * the probes that report on the runtime parts. The service is built on an empty temporary folder,
 * and tests add files and ask again, since it looks at the disk on each call. The feature rows it
 * returns then feed feature_state(), which gives a short label, and first_run_tool_lines(), which
 * sorts the tools into groups for the first start.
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
  // Declared before the service, whose paths are taken from it during construction.
  test::TempDir dir;
  // The first probe answers for ONNX Runtime, the second gives the path of an installed
  // segmentation model and is left out here, and the third answers for the generation backend.
  AIService service{dir.file("models"), dir.file("cache"),
                    AIProbes{[] { return true; }, {}, [] { return true; }}};
};

TEST_F(AIServiceTest, NothingInstalledLeavesOnlyThePlainUpscalerReady) {
  const AIStatus status = service.status();
  EXPECT_EQ(status.text_to_image, "not_loaded");
  EXPECT_EQ(status.background_remove, "not_loaded");
  // This follows the model file of the fourth row, so it stays not_loaded although the plain
  // Upscale 2x is ready.
  EXPECT_EQ(status.upscale, "not_loaded");
  const QList<AIFeatureRow> rows = service.feature_rows();
  // Stops the test on a wrong count, because the loop below indexes four rows.
  ASSERT_EQ(rows.size(), 4);
  const QStringList features{"Generate Image", "Remove Background", "Upscale 2x", "Upscale Model"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rows[i].feature, features[i]);
    // Index 2 is Upscale 2x, the one feature that needs no file.
    EXPECT_EQ(rows[i].available, i == 2) << features[i].toStdString();
  }
  EXPECT_TRUE(rows[0].detail.contains(models() + "/text_to_image"));
  EXPECT_TRUE(rows[1].detail.contains("ONNX Runtime"));
  EXPECT_EQ(rows[3].detail, "Needs ONNX model at " + models() + "/upscale/model.onnx");
  EXPECT_FALSE(QFileInfo::exists(dir.file("cache"))) << "creates nothing";
}

TEST_F(AIServiceTest, LooksAtTheDiskOnEveryCall) {
  // For image generation the folder alone is enough, even empty; the other two need a model.onnx
  // file in theirs.
  QDir().mkpath(models() + "/text_to_image");
  test::write_all(models() + "/upscale/model.onnx", "model");
  test::write_all(models() + "/bg_remove/model.onnx", "model");
  // The service was built before these files existed, so it cannot be answering from what it saw
  // then.
  const AIStatus status = service.status();
  EXPECT_EQ(status.text_to_image, "loaded");
  EXPECT_EQ(status.upscale, "loaded");
  EXPECT_EQ(status.background_remove, "loaded");
  // The segmentation model needs ONNX Runtime as well.
  EXPECT_EQ(AIService(models(), dir.file("cache"), AIProbes{[] { return false; }}).status().background_remove,
            "not_loaded");
  const QList<AIFeatureRow> rows = service.feature_rows();
  for (const AIFeatureRow& row : rows) {
    EXPECT_TRUE(row.available) << row.feature.toStdString();
    // A ready feature never says it still needs something.
    EXPECT_FALSE(row.detail.startsWith("Needs")) << row.detail.toStdString();
  }
  EXPECT_EQ(rows[3].detail, "ONNX model installed at " + models() + "/upscale/model.onnx");
}

TEST_F(AIServiceTest, WithoutAGenerationBackendGenerateImageIsNotOfferedWhateverTheFolder) {
  QDir().mkpath(models() + "/text_to_image");
  // The third probe is left out, which counts as having no generation backend.
  const AIFeatureRow row =
      AIService(models(), dir.file("cache"), AIProbes{[] { return true; }}).feature_rows()[0];
  EXPECT_EQ(row.feature, "Generate Image");
  EXPECT_FALSE(row.available);
  // Kept apart from available: it separates what the user can still set up from what this
  // installation lacks altogether.
  EXPECT_FALSE(row.included);
  EXPECT_EQ(row.detail,
            "Image generation needs a local generation backend, which this installation does not include");
  EXPECT_EQ(feature_state(row), "Not included");
  // With a backend, the second argument says whether the model folder is there: false gives Needs
  // setup, true gives Ready. Without a backend the folder makes no difference.
  EXPECT_EQ(feature_state(generate_image_row(true, false, "/m")), "Needs setup");
  EXPECT_EQ(feature_state(generate_image_row(true, true, "/m")), "Ready");
}

TEST_F(AIServiceTest, TheInstalledSegmentationModelCountsWhenPresent) {
  const QString installed = dir.file("installed/model_medium.onnx");
  // The probe only names a path. The service has to check for the file itself, which is why the
  // first status below is still not_loaded.
  const AIService with_installed(models(), dir.file("cache"),
                                 AIProbes{[] { return true; }, [&] { return installed; }});
  EXPECT_EQ(with_installed.status().background_remove, "not_loaded");  // the file is not there yet
  test::write_all(installed, "model");
  const AIFeatureRow row = with_installed.feature_rows()[1];
  EXPECT_TRUE(row.available);
  EXPECT_EQ(row.detail, "Uses ONNX Runtime and the segmentation model " + installed);
  // A model of the user's own wins.
  test::write_all(models() + "/bg_remove/model.onnx", "model");
  // The installed model is still in place, so this shows which of the two is preferred and not
  // merely a fallback.
  EXPECT_TRUE(with_installed.feature_rows()[1].detail.endsWith(models() + "/bg_remove/model.onnx"));
}

TEST(FirstRunToolLines, FollowWhatIsInstalled) {
  // The model folder is given as present throughout, so the generation flag alone moves Generate
  // Image between ready and not included. Upscale 2x is ready in every case.
  const auto rows = [](bool generation, bool background, bool upscale) {
    return QList<AIFeatureRow>{generate_image_row(generation, true, "/m/text_to_image"),
                               {"Remove Background", background, "detail"},
                               {"Upscale 2x", true, "built in"},
                               {"Upscale Model", upscale, "detail"}};
  };
  const struct {
    const char* installed;
    QList<AIFeatureRow> rows;
    // The groups come in a fixed order with an empty line between them, and a group without tools
    // loses its heading too: with everything installed only the first remains.
    QStringList lines;
  } cases[] = {
      {"as set-up installs it",
       rows(false, true, false),
       {"Works immediately:", "- Remove Background", "- Upscale 2x", "", "Needs extra setup:",
        "- Upscale Model: install an ONNX model in Model Manager", "", "Not included in this installation:",
        "- Generate Image: needs a local generation backend, which this installation does not include"}},
      {"nothing fetched",
       rows(false, false, false),
       {"Works immediately:", "- Upscale 2x", "", "Needs extra setup:",
        "- Remove Background: install the background-removal component (Model Manager shows how)",
        "- Upscale Model: install an ONNX model in Model Manager", "", "Not included in this installation:",
        "- Generate Image: needs a local generation backend, which this installation does not include"}},
      {"everything",
       rows(true, true, true),
       {"Works immediately:", "- Generate Image", "- Remove Background", "- Upscale 2x", "- Upscale Model"}},
  };
  for (const auto& c : cases) EXPECT_EQ(first_run_tool_lines(c.rows), c.lines) << c.installed;
  // A backend without its model folder is something the Model Manager can still add.
  QList<AIFeatureRow> folderless = rows(true, true, true);
  // Backend present, folder missing: the row is included but not available, so the tool gets a
  // set-up hint in place of the line about the missing backend.
  folderless[0] = generate_image_row(true, false, "/m/text_to_image");
  EXPECT_TRUE(first_run_tool_lines(folderless)
                  .contains("- Generate Image: install a local diffusion model folder in Model Manager"));
}

}  // namespace
}  // namespace maquetra
