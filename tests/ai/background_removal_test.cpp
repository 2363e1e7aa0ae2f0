#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include "ai/ai_errors.h"
#include "ai/background_removal_service.h"
#include "ai/background_weights.h"
#include "ai/onnx_runtime.h"
#include "ai/segmentation_preprocessing.h"
#include "config/model_paths.h"
#include "document/job_control.h"
#include "product_shots.h"
#include "services/ai_service.h"
#include "test_support.h"

namespace maquetra {
namespace {

#define REQUIRE_ONNX_RUNTIME() \
  if (!onnx_runtime_available()) GTEST_SKIP() << "built without ONNX Runtime"

// `folder`: the folder of the model the set-up step installs; the test is skipped, saying
// why, when that model or ONNX Runtime is missing.
#define REQUIRE_INSTALLED_MODEL(folder)                                                    \
  const QString folder = installed_background_model_dir(test::test_data_dir() + "/../.."); \
  if (!QFileInfo::exists(folder + "/model.onnx"))                                          \
    GTEST_SKIP() << "no installed model at " << folder.toStdString()                       \
                 << " (bash scripts/setup.sh installs it)";                                \
  REQUIRE_ONNX_RUNTIME()

// The preprocessing file the set-up step writes beside the installed IS-Net model.
constexpr char kIsNetRule[] =
    R"({"input_side": 1024, "mean": [128, 128, 128], "deviation": [256, 256, 256], "scaling": "none",
        "output": "probability"})";

class BackgroundRemovalTest : public ::testing::Test {
 protected:
  // Copies a test model to `model_file`, with `rule` as its preprocessing file unless empty.
  static void place_model(const QString& name, const QString& model_file, const QByteArray& rule = {}) {
    QDir().mkpath(QFileInfo(model_file).path());
    QFile::remove(model_file);
    ASSERT_TRUE(QFile::copy(test::test_data_dir() + "/ai/" + name, model_file));
    if (!rule.isEmpty()) test::write_all(segmentation_preprocessing_path(model_file), rule);
  }
  void install_model() { place_model("segment_redness.onnx", service.model_path()); }
  // The summary's probes as the container makes them.
  AIProbes probes() const {
    return {onnx_runtime_available,
            [this] { return installed_background_model(dir.file("models"), dir.file("installed")); }};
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
  BackgroundRemovalService service{dir.file("models"), dir.file("cache/bg_remove"), dir.file("installed")};
};

TEST_F(BackgroundRemovalTest, CutsTheSubjectOutAsAPngOfTheSameSize) {
  REQUIRE_ONNX_RUNTIME();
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

TEST_F(BackgroundRemovalTest, KeepsWhatWasAlreadyTransparentAndTheColoursBehindIt) {
  REQUIRE_ONNX_RUNTIME();
  install_model();
  QImage cut(32, 32, QImage::Format_ARGB32);
  cut.fill(qRgba(230, 20, 20, 255));
  for (int x = 0; x < 32; ++x) cut.setPixel(x, 0, qRgba(230, 20, 20, 0));
  for (int x = 0; x < 32; ++x) cut.setPixel(x, 1, qRgba(200, 40, 10, 128));
  for (int y = 16; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) cut.setPixel(x, y, qRgba(20, 20, 230, 255));
  }
  ASSERT_TRUE(cut.save(dir.file("cut.png")));
  service.remove_background(dir.file("cut.png"), dir.file("out.png"));
  const QImage result = QImage(dir.file("out.png")).convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(qAlpha(result.pixel(5, 0)), 0);
  EXPECT_EQ(qAlpha(result.pixel(5, 8)), 255);
  EXPECT_EQ(qAlpha(result.pixel(5, 28)), 0);
  // A half-transparent pixel of the subject keeps its own colour (straight alpha), not one
  // darkened by a premultiplication.
  const QRgb half = result.pixel(5, 1);
  EXPECT_NEAR(qAlpha(half), 128, 2);
  EXPECT_EQ(qRed(half), 200);
  EXPECT_EQ(qGreen(half), 40);
}

TEST_F(BackgroundRemovalTest, TurnsAPhotoUprightByItsOrientationTag) {
  REQUIRE_ONNX_RUNTIME();
  install_model();
  QImage stored(60, 40, QImage::Format_RGB32);  // red on the left, blue on the right as stored
  stored.fill(QColor(20, 30, 230));
  QPainter(&stored).fillRect(0, 0, 30, 40, QColor(230, 25, 20));
  QImageWriter writer(dir.file("tagged.jpg"));
  writer.setTransformation(QImageIOHandler::TransformationRotate90);
  ASSERT_TRUE(writer.write(stored)) << writer.errorString().toStdString();
  QImageReader upright_reader(dir.file("tagged.jpg"));
  upright_reader.setAutoTransform(true);
  ASSERT_EQ(upright_reader.read().size(), QSize(40, 60)) << "the writer did not tag the orientation";

  service.remove_background(dir.file("tagged.jpg"), dir.file("out.png"));
  const QImage result(dir.file("out.png"));
  ASSERT_EQ(result.size(), QSize(40, 60));
  // Turned clockwise, the red half is on top.
  EXPECT_EQ(qAlpha(result.pixel(20, 5)), 255);
  EXPECT_EQ(qAlpha(result.pixel(20, 55)), 0);
}

TEST_F(BackgroundRemovalTest, ReportsItsStagesAndStopsWhenCancelled) {
  REQUIRE_ONNX_RUNTIME();
  install_model();
  QList<int> steps;
  JobControl control([&](int done, int total, const QString&) {
    EXPECT_EQ(total, 4);
    steps << done;
  });
  service.remove_background(save_photo(), dir.file("done.png"), &control);
  EXPECT_EQ(steps, (QList<int>{0, 1, 2, 3, 4}));

  JobControl cancelling([&](int done, int, const QString&) {
    if (done == 2) cancelling.cancel();
  });
  EXPECT_THROW(service.remove_background(save_photo(), dir.file("cancelled.png"), &cancelling),
               CancelledError);
  EXPECT_FALSE(QFileInfo::exists(dir.file("cancelled.png")));
}

TEST_F(BackgroundRemovalTest, KeepsTheSessionUntilAnotherModelFileIsInUse) {
  REQUIRE_ONNX_RUNTIME();
  place_model("segment_echo_red.onnx", dir.file("installed/model.onnx"), kIsNetRule);
  QStringList loads;
  JobControl control([&](int done, int, const QString& text) {
    if (done == 1) loads << text;
  });
  service.remove_background(save_photo(), dir.file("first.png"), &control);
  service.remove_background(save_photo(), dir.file("second.png"), &control);
  // A model placed in the models folder is used at once.
  install_model();
  service.remove_background(save_photo(), dir.file("third.png"), &control);
  EXPECT_EQ(loads, (QStringList{"Loading the segmentation model...", "Using the loaded segmentation model...",
                                "Loading the segmentation model..."}));
  // The echo model with the IS-Net rule keeps nothing of the blue background; the redness
  // model that replaced it cuts the red subject out.
  EXPECT_EQ(qAlpha(QImage(dir.file("third.png")).pixel(10, 20)), 255);
}

TEST_F(BackgroundRemovalTest, AModelInTheModelsFolderWinsOverTheInstalledOne) {
  EXPECT_EQ(service.active_model_path(), QString());
  place_model("segment_echo_red.onnx", dir.file("installed/model.onnx"), kIsNetRule);
  EXPECT_EQ(service.active_model_path(), dir.file("installed/model.onnx"));
  EXPECT_EQ(service.is_available(), onnx_runtime_available());
  EXPECT_EQ(AIService(dir.file("models"), dir.file("cache"), probes()).status().background_remove,
            onnx_runtime_available() ? "loaded" : "not_loaded");
  install_model();
  EXPECT_EQ(service.active_model_path(), service.model_path());
  if (!onnx_runtime_available()) return;
  // The user's model runs, fed as U2-Net (no preprocessing file of its own): the redness
  // model cuts the red subject out, which the echo model with the IS-Net rule would not.
  service.remove_background(save_photo(), dir.file("out.png"));
  EXPECT_EQ(qAlpha(QImage(dir.file("out.png")).pixel(10, 20)), 255);
}

TEST_F(BackgroundRemovalTest, WithoutAModelSaysWhereToPutItAndHowToInstallOne) {
  EXPECT_FALSE(service.is_available());
  try {
    service.remove_background(save_photo(), dir.file("out/photo_nobg.png"));
    FAIL() << "expected the backend to be reported missing";
  } catch (const BackendUnavailableError& error) {
    EXPECT_TRUE(
        error.message().startsWith(QStringLiteral("The background removal backend is not installed.")));
    EXPECT_TRUE(error.message().contains(dir.file("models/bg_remove/model.onnx"))) << error.what();
    EXPECT_TRUE(error.message().contains("bash scripts/setup.sh")) << error.what();
    // A build without ONNX Runtime says that too.
    EXPECT_EQ(error.message().contains(onnx_runtime_unavailable_message()), !onnx_runtime_available());
  }
  EXPECT_TRUE(QFileInfo(dir.file("out")).isDir());
  EXPECT_FALSE(QFileInfo::exists(dir.file("out/photo_nobg.png")));

  const AIFeatureRow row = AIService(dir.file("models"), dir.file("cache"), probes()).feature_rows()[1];
  EXPECT_FALSE(row.available);
  EXPECT_TRUE(row.detail.contains("not installed")) << row.detail.toStdString();
}

TEST_F(BackgroundRemovalTest, TheStatusSummaryAgreesWithTheFacility) {
  // The summary is given the AI tools' answer on ONNX Runtime, as the container does.
  test::write_all(service.model_path(), "any model file");
  EXPECT_EQ(AIService(dir.file("models"), dir.file("cache"), probes()).status().background_remove == "loaded",
            service.is_available());
}

TEST(SegmentationPreprocessing, ReadsTheFileBesideTheModelWithTheU2NetRuleAsDefault) {
  test::TempDir dir;
  const QString model = dir.file("bg_remove/model.onnx");
  EXPECT_EQ(segmentation_preprocessing_path(model), dir.file("bg_remove/model.json"));

  const SegmentationPreprocessing u2net = read_segmentation_preprocessing(model);  // no file
  EXPECT_EQ(u2net.input_side, 320);
  EXPECT_FLOAT_EQ(u2net.mean[1], 0.456f);
  EXPECT_FLOAT_EQ(u2net.deviation[2], 0.225f);
  EXPECT_EQ(u2net.scaling, "largest_value");
  EXPECT_EQ(u2net.output, "min_max");

  test::write_all(segmentation_preprocessing_path(model), kIsNetRule);
  const SegmentationPreprocessing isnet = read_segmentation_preprocessing(model);
  EXPECT_EQ(isnet.input_side, 1024);
  EXPECT_EQ(isnet.mean, (std::array<float, 3>{128, 128, 128}));
  EXPECT_EQ(isnet.deviation, (std::array<float, 3>{256, 256, 256}));
  EXPECT_EQ(isnet.scaling, "none");
  EXPECT_EQ(isnet.output, "probability");

  // Missing keys keep the U2-Net values; numbers may be given as text.
  test::write_all(segmentation_preprocessing_path(model),
                  R"({"input_side": "512", "mean": ["0.5", 0.5, 0.5]})");
  const SegmentationPreprocessing partial = read_segmentation_preprocessing(model);
  EXPECT_EQ(partial.input_side, 512);
  EXPECT_EQ(partial.mean, (std::array<float, 3>{0.5f, 0.5f, 0.5f}));
  EXPECT_FLOAT_EQ(partial.deviation[0], 0.229f);
  EXPECT_EQ(partial.output, "min_max");
}

TEST(SegmentationPreprocessing, AFaultyFileIsAnErrorNamingItAndTheKey) {
  test::TempDir dir;
  const QString model = dir.file("model.onnx");
  const struct {
    const char* json;
    const char* names;
  } cases[] = {
      {"{not json", "model.json"},
      {R"([1024])", "must be an object"},
      {R"({"input_side": 0})", "input_side"},
      {R"({"mean": [1, 2]})", "mean"},
      {R"({"mean": [1, "x", 3]})", "mean[1]"},
      {R"({"deviation": [1, 0, 1]})", "deviation[1]"},
      {R"({"scaling": "max"})", "scaling"},
      {R"({"output": 3})", "output"},
  };
  for (const auto& c : cases) {
    test::write_all(segmentation_preprocessing_path(model), c.json);
    try {
      read_segmentation_preprocessing(model);
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const ModelError& error) {
      EXPECT_TRUE(error.message().contains(dir.file("model.json"))) << error.what();
      EXPECT_TRUE(error.message().contains(c.names)) << c.json << ": " << error.what();
    }
  }
}

// The echo model hands back the normalised red channel as its mask, so the mask shows
// exactly what the preprocessing made of each value.
TEST(SegmentationPreprocessing, IsWhatTheModelIsFed) {
  REQUIRE_ONNX_RUNTIME();
  test::TempDir dir;
  const struct {
    const char* rule;  // "" for none: the U2-Net rule
    int side;          // the picture is made that size, so it reaches the model unresized
    int left_alpha;    // red 192
    int right_alpha;   // red 64
  } cases[] = {
      // (v - 128) / 256, clipped: 0.25 and -0.25.
      {R"({"input_side": 16, "mean": [128, 0, 0], "deviation": [256, 1, 1], "scaling": "none",
           "output": "probability"})",
       16, 64, 0},
      // v / 255 as it is.
      {R"({"input_side": 16, "mean": [0, 0, 0], "deviation": [1, 1, 1], "scaling": "unit",
           "output": "probability"})",
       16, 192, 64},
      // Divided by the largest value, ImageNet statistics, then stretched to 0..1.
      {"", 320, 255, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    const QString model = dir.file(QStringLiteral("echo%1/model.onnx").arg(c.side));
    QDir().mkpath(QFileInfo(model).path());
    QFile::remove(segmentation_preprocessing_path(model));
    if (!QFileInfo::exists(model)) {
      ASSERT_TRUE(QFile::copy(test::test_data_dir() + "/ai/segment_echo_red.onnx", model));
    }
    if (*c.rule != '\0') test::write_all(segmentation_preprocessing_path(model), c.rule);

    QImage picture(c.side, c.side, QImage::Format_RGB32);
    picture.fill(QColor(64, 0, 0));
    QPainter(&picture).fillRect(0, 0, c.side / 2, c.side, QColor(192, 0, 0));
    OnnxSession session(model);
    const QImage mask = subject_mask(session, picture, read_segmentation_preprocessing(model));
    EXPECT_NEAR(mask.pixelColor(c.side / 4, c.side / 2).red(), c.left_alpha, 1);
    EXPECT_NEAR(mask.pixelColor(c.side * 3 / 4, c.side / 2).red(), c.right_alpha, 1);
  }
}

// The model the set-up step installs, on a saturated disc on a flat background. (The small
// IS-Net weights are quantised and see texture in large near-white areas; a mid-tone
// background keeps this a test of the cut, not of that weakness.)
TEST(InstalledSegmentationModel, CutsADiscOut) {
  REQUIRE_INSTALLED_MODEL(installed);
  test::TempDir dir;
  const QSize size(800, 600);
  const QPoint centre(430, 280);
  const int radius = 170;
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(QColor(30, 60, 200));
  {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 200, 0));
    painter.drawEllipse(centre, radius, radius);
  }
  ASSERT_TRUE(picture.save(dir.file("disc.jpg"), nullptr, 92));

  BackgroundRemovalService service(dir.file("models"), dir.file("cache"), installed);
  service.remove_background(dir.file("disc.jpg"), dir.file("disc.png"));
  const QImage cut = QImage(dir.file("disc.png")).convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(cut.size(), size);
  qint64 both = 0;
  qint64 either = 0;
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      const QPoint d = QPoint(x, y) - centre;
      const bool in_disc = d.x() * d.x() + d.y() * d.y() <= radius * radius;
      const bool kept = qAlpha(cut.pixel(x, y)) >= 128;
      both += in_disc && kept;
      either += in_disc || kept;
    }
  }
  EXPECT_GE(static_cast<double>(both) / static_cast<double>(either), 0.9);
  for (const QPoint corner : {QPoint(0, 0), QPoint(799, 0), QPoint(0, 599), QPoint(799, 599)}) {
    EXPECT_EQ(qAlpha(cut.pixel(corner)), 0) << corner.x() << "," << corner.y();
  }
  // The subject keeps the photo's own colours at full resolution.
  const QRgb inside = cut.pixel(centre);
  EXPECT_EQ(qAlpha(inside), 255);
  EXPECT_NEAR(qRed(inside), 255, 6);
  EXPECT_NEAR(qGreen(inside), 200, 6);
}

// The issue a user met: a product on a plain light backdrop. With the installed model the
// backdrop goes, the object stays, and a textured photo keeps the model's own cut.
TEST(InstalledSegmentationModel, CutsStudioShotsCleanAndLeavesTexturedOnesToTheModel) {
  REQUIRE_INSTALLED_MODEL(installed);
  test::TempDir dir;
  BackgroundRemovalService service(dir.file("models"), dir.file("cache"), installed);
  const test::ProductShot studio = test::make_product_shot(test::studio_shots()[0]);
  ASSERT_TRUE(studio.picture.save(dir.file("studio.jpg"), nullptr, 95));
  service.remove_background(dir.file("studio.jpg"), dir.file("studio.png"));
  const test::CutoutFigures figures = test::measure_cutout(QImage(dir.file("studio.png")), studio.coverage);
  EXPECT_LT(figures.backdrop_residue, 0.01);
  EXPECT_GE(figures.object_opaque, 0.98);

  const test::ProductShot textured = test::make_product_shot(test::textured_shots()[0]);
  ASSERT_TRUE(textured.picture.save(dir.file("textured.png")));
  service.remove_background(dir.file("textured.png"), dir.file("textured_cut.png"));
  OnnxSession session(service.active_model_path());
  const QImage alone =
      subject_mask(session, textured.picture, read_segmentation_preprocessing(service.active_model_path()));
  EXPECT_GE(test::opaque_iou(QImage(dir.file("textured_cut.png")), alone), 0.98);
}

}  // namespace
}  // namespace maquetra
