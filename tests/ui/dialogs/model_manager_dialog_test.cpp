/*
 * Runs the model manager dialog on a real ModelManager over a temporary directory, with a subclass
 * standing in for file choosers and message boxes. A click therefore goes through the whole path:
 * the chosen file or folder, the manager's change on disk, the message, and the rebuilt table. The
 * tests compare the recorded messages, the files and the table cells.
 */
#include "ui/dialogs/model_manager_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>

#include "ai/model_manager.h"
#include "test_support.h"

namespace maquetra {
namespace {

// The dialog with its file choosers and message boxes answered by the test.
class ScriptedDialog final : public ModelManagerDialog {
 public:
  using ModelManagerDialog::ModelManagerDialog;

  QString next_file;
  QString next_folder;
  QStringList boxes;  // "title: text" in order, critical ones marked "!"

 protected:
  // The overrides return at once, so a click finishes before the next line of the test and no
  // modal window waits for input.
  QString choose_model_file() override { return next_file; }
  QString choose_model_folder() override { return next_folder; }
  void show_information(const QString& title, const QString& text) override { boxes << title + ": " + text; }
  void show_critical(const QString& title, const QString& text) override {
    boxes << "!" + title + ": " + text;
  }
};

// The members are declared in the order they depend on each other: the directory gives the manager
// its path and the manager is passed to the dialog. Destruction runs the other way, so the dialog
// goes first and the directory last.
class ModelManagerDialogTest : public ::testing::Test {
 protected:
  // Clicks the first button with exactly this text. FAIL() returns from the function, which is why
  // it must be void and why it ends only this call and not the calling test.
  void click(const QString& text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (button->text() == text) return button->click();
    }
    FAIL() << "no button " << text.toStdString();
  }
  // The item is read from the table on each call, so the text is current even after the table was
  // rebuilt.
  QString cell(int row, int column) const {
    return dialog.findChild<QTableWidget*>()->item(row, column)->text();
  }
  QString models() const { return dir.file("models"); }

  test::TempDir dir;
  ModelManager manager{dir.file("models")};
  ScriptedDialog dialog{manager};
};

TEST_F(ModelManagerDialogTest, ShowsTheSummaryAndOneRowPerEntry) {
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Model Manager"));
  EXPECT_EQ(dialog.size(), QSize(820, 460));
  const QLabel* summary = dialog.findChild<QLabel*>();
  EXPECT_EQ(summary->text(),
            "Add AI models to Maquetra so that its AI tools run right on this computer.\n\n"
            "Your models folder:\n" +
                models());
  const QTableWidget* table = dialog.findChild<QTableWidget*>();
  // The rows have a fixed order on which the other tests rely: 0 is the upscale model, 1
  // background removal and 2 the text-to-image model.
  ASSERT_EQ(table->rowCount(), 4);
  ASSERT_EQ(table->columnCount(), 5);
  const QStringList headers{"Type", "Model", "Required For", "Installed", "Path / Install"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(table->horizontalHeaderItem(i)->text(), headers[i]);
  EXPECT_TRUE(table->horizontalHeader()->stretchLastSection());
  EXPECT_EQ(cell(0, 0), QStringLiteral("File Model"));
  EXPECT_EQ(cell(0, 3), QStringLiteral("No"));
  EXPECT_EQ(cell(0, 4), models() + "/upscale/model.onnx");
  EXPECT_EQ(cell(1, 0), QStringLiteral("Dependency"));
  // A dependency has no path of its own, so the last column gives the manager's install
  // instructions.
  EXPECT_EQ(cell(1, 4), manager.install_instructions("bg_remove_backend"));
  EXPECT_EQ(cell(2, 4), models() + "/text_to_image");
}

TEST_F(ModelManagerDialogTest, InstallsAndRemovesTheUpscaleModel) {
  test::write_all(dir.file("picked/first.onnx"), "first");
  test::write_all(dir.file("picked/second.onnx"), "second");
  dialog.next_file = dir.file("picked/first.onnx");
  click("Install Upscale Model (ONNX)...");
  // The second install goes over the first at the same target, and the content read below must be
  // "second".
  dialog.next_file = dir.file("picked/second.onnx");
  click("Install Upscale Model (ONNX)...");
  const QString installed = models() + "/upscale/model.onnx";
  // QStringList(2, text) is the same message twice, once for each install.
  EXPECT_EQ(dialog.boxes, QStringList(2, "Installed: Installed to:\n" + installed));
  EXPECT_EQ(test::read_all(installed), "second");
  EXPECT_EQ(cell(0, 3), QStringLiteral("Yes"));

  click("Remove Upscale Model");
  click("Remove Upscale Model");  // not installed any more: still "Removed"
  EXPECT_EQ(dialog.boxes.mid(2), QStringList(2, "Removed: Upscale model removed."));
  EXPECT_EQ(cell(0, 3), QStringLiteral("No"));

  dialog.next_file.clear();  // the file dialog was cancelled
  click("Install Upscale Model (ONNX)...");
  // Two installs and two removals made four messages; a cancelled chooser adds none.
  EXPECT_EQ(dialog.boxes.size(), 4);
}

TEST_F(ModelManagerDialogTest, FailuresAreShownAndTheTableIsRebuiltAnyway) {
  // The folder is never created, which makes the install fail.
  dialog.next_folder = dir.file("no such folder");
  // Meanwhile a model appeared on disk: the failed attempt still refreshes the table.
  test::write_all(models() + "/upscale/model.onnx", "model");
  click("Install Image Model Folder...");
  ASSERT_EQ(dialog.boxes.size(), 1);
  EXPECT_TRUE(dialog.boxes[0].startsWith("!Install Failed: Folder not found: "))
      << dialog.boxes[0].toStdString();
  // Row 0 belongs to the upscale model, while the failed attempt was for the image model. "Yes"
  // can only come from rereading the disk.
  EXPECT_EQ(cell(0, 3), QStringLiteral("Yes"));

  // An empty JSON object in model_index.json is enough for the folder to be accepted.
  test::write_all(dir.file("diffusion/model_index.json"), "{}");
  dialog.next_folder = dir.file("diffusion");
  click("Install Image Model Folder...");
  EXPECT_EQ(dialog.boxes.last(), "Installed: Installed to:\n" + models() + "/text_to_image");
  EXPECT_EQ(cell(2, 3), QStringLiteral("Yes"));
  click("Remove Image Model");
  EXPECT_EQ(dialog.boxes.last(), QStringLiteral("Removed: Text-to-image model removed."));
  EXPECT_EQ(cell(2, 3), QStringLiteral("No"));
}

TEST_F(ModelManagerDialogTest, BackgroundRemovalHelpGivesTheInstructions) {
  click("Background Removal Install Help");
  ASSERT_EQ(dialog.boxes.size(), 1);
  EXPECT_TRUE(
      dialog.boxes[0].startsWith("Background Removal: Background removal runs a cut-out model on this computer"));
  // The help ends with the same instructions that the table shows in row 1.
  EXPECT_TRUE(dialog.boxes[0].endsWith("\n\n" + manager.install_instructions("bg_remove_backend")));
}


TEST(ModelManagerDialogWeights, OffersTheInstalledWeightsOnly) {
  test::TempDir dir;
  // The weights are looked up in this second directory, apart from the models folder. There,
  // model.onnx stands for "small" and model_medium.onnx for "medium".
  const QString installed = dir.file("third_party/bg_remove");
  test::write_all(installed + "/model.onnx", "small");
  ModelManager manager(dir.file("models"), installed);
  ScriptedDialog dialog(manager);
  auto* box = dialog.findChild<QComboBox*>("backgroundWeights");
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->count(), 2);
  EXPECT_EQ(box->currentData().toString(), "small");
  // Whether an entry can be chosen is a property of the model's item, not of the box. The pointer
  // is used again after refresh(), so refresh() has to keep this model object.
  const auto* items = qobject_cast<QStandardItemModel*>(box->model());
  EXPECT_FALSE(items->item(1)->isEnabled()) << "the medium weights are not installed";
  EXPECT_TRUE(items->item(1)->toolTip().contains("fetch-bg-model.sh third_party/bg_remove medium"));

  test::write_all(installed + "/model_medium.onnx", "medium");
  dialog.refresh();
  EXPECT_TRUE(items->item(1)->isEnabled());
  box->setCurrentIndex(1);
  // Setting the index in code does not emit activated, which Qt sends for a choice by the user, so
  // the test emits it to make the dialog store the weights.
  emit box->activated(1);
  EXPECT_EQ(manager.chosen_background_weights(), "medium");
  EXPECT_TRUE(dialog.boxes.isEmpty()) << dialog.boxes.join("\n").toStdString();
  EXPECT_EQ(box->currentData().toString(), "medium");
}

}  // namespace
}  // namespace maquetra
