/*
 * Checks how models are listed, installed, removed and chosen, by looking at real files in a
 * temporary folder. A typical test writes a source file or folder, hands its path to the manager,
 * then reads the models folder back and compares content, times or permissions. Entries are
 * addressed by string ids and come in three kinds: single files, folders, and dependencies that
 * the manager reports on but neither installs nor removes. The last test pairs a manager with a
 * background removal service on the same folders, to show that a choice made in one is followed by
 * the other.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ai/background_removal_service.h"
#include "ai/model_manager.h"
#include "ai/onnx_runtime.h"
#include "document/errors.h"
#include "test_support.h"

namespace maquetra {
namespace {

class ModelManagerTest : public ::testing::Test {
 protected:
  // Must name the same folder that manager is constructed with below, since the tests build their
  // expected paths from it.
  QString models() const { return dir.file("user/models"); }
  // Returns the path of a freshly written file. A second call with the default name writes to the
  // same path, so a test that needs two sources passes a name of its own.
  QString source_file(const QByteArray& bytes, const QString& name = QStringLiteral("picked/sr.onnx")) {
    test::write_all(dir.file(name), bytes);
    return dir.file(name);
  }
  // Declared before manager, whose initialiser already asks it for a path.
  test::TempDir dir;
  ModelManager manager{dir.file("user/models")};
};

TEST_F(ModelManagerTest, ListsTheFourEntriesWithNothingInstalled) {
  // No test step has created the folder, so the manager's constructor must have done it.
  EXPECT_TRUE(QFileInfo(models()).isDir());
  const QList<ModelStatusRow> rows = manager.status();
  // Stops the test on a wrong count, because the loop and the checks below index the rows
  // directly.
  ASSERT_EQ(rows.size(), 4);
  // These three lists run in parallel with the rows, so the order of the entries is checked along
  // with their content.
  const QStringList ids{"upscale_onnx", "bg_remove_backend", "text_to_image_model", "text_to_image_backend"};
  const QStringList kinds{"file_model", "dependency", "folder_model", "dependency"};
  const QStringList features{"Upscale Model", "Remove Background", "Generate Image", "Generate Image"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rows[i].model_id, ids[i]);
    EXPECT_EQ(rows[i].kind, kinds[i]);
    EXPECT_EQ(rows[i].required_for, features[i]);
    EXPECT_FALSE(rows[i].installed) << ids[i].toStdString();
  }
  EXPECT_EQ(rows[0].label, QStringLiteral("Upscale (ONNX SR Model)"));
  EXPECT_EQ(rows[0].path, models() + "/upscale/model.onnx");
  // A dependency has no single file or folder to point at, so its path stays empty; the install
  // command carries the target path instead.
  EXPECT_EQ(rows[1].path, QString());
  EXPECT_TRUE(rows[1].label.startsWith(QStringLiteral("Background Removal Backend (")));
  EXPECT_TRUE(rows[1].install_command.contains(models() + "/bg_remove/model.onnx"));
  EXPECT_EQ(rows[2].path, models() + "/text_to_image");
  EXPECT_TRUE(rows[3].label.startsWith(QStringLiteral("Text-to-Image Backend (")));
}

TEST_F(ModelManagerTest, LooksUpSpecsAndPaths) {
  EXPECT_EQ(manager.get_spec("text_to_image_model").label,
            QStringLiteral("Text-to-Image Model (local diffusion model folder)"));
  try {
    manager.get_spec("sdxl");
    // Reached just when the call above did not throw, which turns a missing exception into a
    // failure. The try block is there so that the message can be compared too.
    FAIL();
  } catch (const ValueError& error) {
    EXPECT_EQ(error.message(), QStringLiteral("Unknown model id: sdxl"));
  }
  try {
    // The id is a known one, so this refusal concerns the kind of entry, unlike the unknown id
    // above.
    manager.model_path("bg_remove_backend");
    FAIL();
  } catch (const ValueError& error) {
    EXPECT_EQ(error.message(), QStringLiteral("bg_remove_backend is not a file model."));
  }
}

TEST_F(ModelManagerTest, InstallInstructions) {
  EXPECT_EQ(manager.install_instructions("upscale_onnx"),
            "Install by selecting a file and copying to: " + models() + "/upscale/model.onnx");
  EXPECT_EQ(manager.install_instructions("text_to_image_model"),
            "Install by selecting a model folder and copying to: " + models() + "/text_to_image");
  // For a dependency with a command, the instructions are that command, word for word; the next
  // check shows the text used when there is none.
  EXPECT_EQ(manager.install_instructions("bg_remove_backend"), manager.status()[1].install_command);
  EXPECT_EQ(manager.install_instructions("text_to_image_backend"),
            QStringLiteral("No install instructions."));
}

TEST_F(ModelManagerTest, InstallsAFileOverAnEarlierOneKeepingTimeAndPermissions) {
  // Puts an older model in place first, so that the second install has to replace a file instead
  // of creating one.
  manager.install_from_file("upscale_onnx", source_file("old model"));
  const QString source = source_file("new model", "picked/better.onnx");
  // A whole second far in the past: it survives file systems with coarse time stamps and cannot be
  // mistaken for the moment of copying.
  const QDateTime stamp = QDateTime::fromSecsSinceEpoch(1600000000);
  {
    // The file is closed at the end of this block, before its permissions change and the manager
    // copies it.
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
  }
  ASSERT_TRUE(QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));

  const QString installed = manager.install_from_file("upscale_onnx", source);
  EXPECT_EQ(installed, models() + "/upscale/model.onnx");
  EXPECT_EQ(test::read_all(installed), "new model");
  EXPECT_EQ(QFileInfo(installed).lastModified(), stamp);
  // Compared with what the source really has, not with the flags set above, since a platform may
  // not store all of them.
  EXPECT_EQ(QFileInfo(installed).permissions(), QFileInfo(source).permissions());
  EXPECT_TRUE(manager.is_installed("upscale_onnx"));
  // Installing the installed file onto itself keeps it.
  EXPECT_EQ(manager.install_from_file("upscale_onnx", installed), installed);
  // Clearing the target before copying would have destroyed the only copy here, so the content is
  // checked again.
  EXPECT_EQ(test::read_all(installed), "new model");
}

TEST_F(ModelManagerTest, InstallRefusalsChangeNothing) {
  EXPECT_THROW(manager.install_from_file("upscale_onnx", dir.file("nowhere.onnx")), FileNotFoundError);
  try {
    // The source file exists, so the refusal can come just from the entry being a folder model.
    manager.install_from_file("text_to_image_model", source_file("x"));
    FAIL();
  } catch (const ValueError& error) {
    EXPECT_EQ(error.message(), QStringLiteral("This entry is not installed from a file."));
  }
  try {
    // The folder exists, because source_file wrote into it above; again it is the kind of entry
    // that is refused.
    manager.install_from_directory("upscale_onnx", dir.file("picked"));
    FAIL();
  } catch (const ValueError& error) {
    EXPECT_EQ(error.message(), QStringLiteral("This entry is not installed from a directory."));
  }
  EXPECT_THROW(manager.install_from_directory("text_to_image_model", dir.file("nowhere")), FileNotFoundError);
  // None of the refused calls may leave a partly installed entry behind.
  EXPECT_FALSE(manager.is_installed("upscale_onnx"));
  EXPECT_FALSE(manager.is_installed("text_to_image_model"));
}

TEST_F(ModelManagerTest, InstallsAFolderReplacingTheOldOneWhole) {
  test::write_all(dir.file("old/unet/weights.bin"), "old weights");
  // Exists in the first folder alone. Copying the new model over the old one without emptying it
  // would leave this file behind.
  test::write_all(dir.file("old/stale.txt"), "only in the old model");
  manager.install_from_directory("text_to_image_model", dir.file("old"));
  test::write_all(dir.file("new/unet/weights.bin"), "new weights");
  test::write_all(dir.file("new/scheduler/config.json"), "{}");
  // Directory listings in Qt skip dot files unless asked for them, so a copy can easily miss this
  // one.
  test::write_all(dir.file("new/.hidden"), "kept too");

  const QString installed = manager.install_from_directory("text_to_image_model", dir.file("new"));
  EXPECT_EQ(installed, models() + "/text_to_image");
  EXPECT_EQ(test::read_all(installed + "/unet/weights.bin"), "new weights");
  EXPECT_EQ(test::read_all(installed + "/scheduler/config.json"), "{}");
  EXPECT_EQ(test::read_all(installed + "/.hidden"), "kept too");
  EXPECT_FALSE(QFileInfo::exists(installed + "/stale.txt"));
  EXPECT_EQ(QFileInfo(installed + "/unet/weights.bin").lastModified(),
            QFileInfo(dir.file("new/unet/weights.bin")).lastModified());
}

TEST_F(ModelManagerTest, NeverDeletesTheFolderItIsCopyingFrom) {
  // Written straight into the installed place, so the folder is both the installed model and a
  // possible source.
  test::write_all(models() + "/text_to_image/unet/weights.bin", "weights");
  // The installed folder itself: nothing to do.
  EXPECT_EQ(manager.install_from_directory("text_to_image_model", models() + "/text_to_image"),
            models() + "/text_to_image");
  // A folder inside it, or one containing it, would be lost or copied into itself.
  EXPECT_THROW(manager.install_from_directory("text_to_image_model", models() + "/text_to_image/unet"),
               ValueError);
  // Here the source contains the target, so the copy would keep finding its own output.
  EXPECT_THROW(manager.install_from_directory("text_to_image_model", models()), ValueError);
  EXPECT_EQ(test::read_all(models() + "/text_to_image/unet/weights.bin"), "weights");
}

TEST_F(ModelManagerTest, RemovesModelsAndLeavesDependenciesAlone) {
  manager.install_from_file("upscale_onnx", source_file("model"));
  test::write_all(models() + "/text_to_image/model_index.json", "{}");
  // This file belongs to a dependency entry; removing that entry is accepted without an error but
  // must leave the file where it is.
  test::write_all(models() + "/bg_remove/model.onnx", "segmenter");
  manager.remove("upscale_onnx");
  manager.remove("text_to_image_model");
  manager.remove("bg_remove_backend");
  EXPECT_FALSE(QFileInfo::exists(models() + "/upscale/model.onnx"));
  EXPECT_FALSE(QFileInfo::exists(models() + "/text_to_image"));
  EXPECT_TRUE(QFileInfo::exists(models() + "/bg_remove/model.onnx"));
  // Removing what is not there is no error.
  manager.remove("upscale_onnx");
  manager.remove("text_to_image_model");
}

TEST_F(ModelManagerTest, BackgroundRemovalCountsAsInstalledWithTheRuntimeAndTheModelFile) {
  test::write_all(models() + "/bg_remove/model.onnx", "any content counts");
  // Whether the runtime can be used depends on the machine, so the expected value is asked for
  // instead of written down. The file's content plays no part.
  EXPECT_EQ(manager.is_installed("bg_remove_backend"), onnx_runtime_available());
  EXPECT_FALSE(manager.is_installed("text_to_image_backend"));
}

// The installed weights to choose between: the medium ones only once they are installed, the
// choice kept in the models folder and followed by background removal.
TEST_F(ModelManagerTest, ChoosesBetweenTheInstalledBackgroundRemovalWeights) {
  const QString installed = dir.file("app/third_party/bg_remove");
  ModelManager with_installed(models(), installed);
  // Built once and kept for the whole test, so each later change of its path shows that it looks
  // at the disk again on every call.
  const BackgroundRemovalService removal(models(), dir.file("cache"), installed);
  test::write_all(installed + "/model.onnx", "small");
  const QList<BackgroundWeights> weights = with_installed.background_weights();
  ASSERT_EQ(weights.size(), 2);
  EXPECT_EQ(weights[0].id, "small");
  EXPECT_TRUE(weights[0].installed);
  EXPECT_EQ(weights[1].id, "medium");
  EXPECT_FALSE(weights[1].installed);
  EXPECT_EQ(with_installed.chosen_background_weights(), "small");
  // Known weights that are not on disk and an unknown id are refused in the same way, and the
  // earlier choice stays in force.
  EXPECT_THROW(with_installed.choose_background_weights("medium"), ValueError);
  EXPECT_THROW(with_installed.choose_background_weights("large"), ValueError);
  EXPECT_EQ(with_installed.chosen_background_weights(), "small");
  EXPECT_EQ(removal.active_model_path(), installed + "/model.onnx");

  test::write_all(installed + "/model_medium.onnx", "medium");
  with_installed.choose_background_weights("medium");
  // A new manager knows nothing of the call above, so the answer must come from the stored choice.
  EXPECT_EQ(ModelManager(models(), installed).chosen_background_weights(), "medium");
  EXPECT_EQ(removal.active_model_path(), installed + "/model_medium.onnx");
  // Chosen weights that went missing give way to the ones still there.
  QFile::remove(installed + "/model_medium.onnx");
  EXPECT_EQ(removal.active_model_path(), installed + "/model.onnx");
  // A damaged choice reads as the default.
  test::write_all(models() + "/bg_remove/weights.json", "{not json");
  EXPECT_EQ(with_installed.chosen_background_weights(), "small");
  // A model of the user's own wins over any installed weights.
  test::write_all(models() + "/bg_remove/model.onnx", "own");
  // The user's file sits in the models folder, not beside the installed weights, and is preferred
  // whatever the stored choice says.
  EXPECT_EQ(removal.active_model_path(), models() + "/bg_remove/model.onnx");
}

}  // namespace
}  // namespace maquetra
