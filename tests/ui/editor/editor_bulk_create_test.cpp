/*
 * Drives the bulk create dialog from a real editor window, with a design whose text and picture
 * layers carry {{column}} placeholders and a table that fills them. Each test queues an answer
 * that works the dialog while it is open, then triggers the menu command that opens it. One test
 * checks that previewing rows changes only what the canvas shows, one runs the whole table and
 * reads the exported pictures, and one gives tables that cannot be used. The answers return
 * Rejected, so whatever a test finds afterwards came from the dialog's own controls and not from
 * accepting it.
 */
#include <QGraphicsTextItem>
#include <QImage>
#include <QLineEdit>
#include <QTreeWidget>
#include <QSignalSpy>
#include <QTest>

#include "document/document_json.h"
#include "editor_test_support.h"
#include "ui/dialogs/bulk_create_dialog.h"

namespace maquetra {
namespace {

// Reads the text as drawn, which during a preview differs from the text in the model. A layer
// without a text item gives an empty string.
QString canvas_text(EditorWindow& window, const QString& layer_id) {
  auto* item = dynamic_cast<QGraphicsTextItem*>(window.scene().get_item_by_layer_id(layer_id));
  return item != nullptr ? item->toPlainText() : QString();
}

class BulkCreateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LayerModel name = test::shape("name", "Name");
    TextObjectModel text;
    text.id = "obj-name";
    text.text = "Today at {{Branch}}";
    text.width = 600;
    text.height = 80;
    name.object = text;
    // Here the placeholder is the layer's name, while the text layer carries its own inside the
    // content.
    LayerModel photo = test::shape("photo", "{{Photo}}");
    ImageObjectModel image;
    image.id = "obj-photo";
    image.width = 200;
    image.height = 200;
    photo.object = image;
    window = h.open(test::project_with({name, photo}));
    QDir().mkpath(h.tmp.file("table/photos"));
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(h.tmp.file("table/photos/red.png"));
    // Picture paths are relative to the table's folder. The third row names a file that is never
    // written, so Faro is the row with a problem.
    test::write_all(h.tmp.file("table/branches.csv"),
                    "Branch;Photo\nLisbon;photos/red.png\nPorto;photos/red.png\nFaro;photos/none.png\n");
  }
  // Declared before the window so that it is destroyed after it: members go in reverse order, and
  // the window was opened from the harness.
  test::EditorHarness h;
  std::unique_ptr<EditorWindow> window;
};

TEST_F(BulkCreateTest, APreviewedRowShowsOnTheCanvasAndLeavesTheDesignAndItsHistoryAlone) {
  // Syncing first puts anything the sync itself writes into the baseline, so a later difference
  // can only come from the preview.
  window->scene().sync_back_to_project();
  const std::string design_before = project_to_file_text(window->project());
  const size_t undo_before = window->history().undo_depth();
  const bool redo_before = window->history().can_redo();
  bool checked = false;
  h.interaction.dialog_answers.push_back([&](QDialog& dialog) {
    auto& bulk = dynamic_cast<BulkCreateDialog&>(dialog);
    bulk.set_table(h.tmp.file("table/branches.csv"));
    EXPECT_EQ(canvas_text(*window, "name"), "Today at {{Branch}}");  // nothing shown until asked
    bulk.set_previewing(true);
    // Rows count from 1 without the header line: 1 is Lisbon, 2 Porto, 3 Faro.
    bulk.preview_row(2);
    EXPECT_EQ(canvas_text(*window, "name"), "Today at Porto");
    bulk.preview_row(3);
    EXPECT_EQ(canvas_text(*window, "name"), "Today at Faro");
    EXPECT_TRUE(dialog.findChild<QLabel*>("bulkRowProblems")->text().contains("Picture not found: photos/none.png"));
    window->scene().sync_back_to_project();  // what autosave or a save would write back
    EXPECT_EQ(project_to_file_text(window->project()), design_before);
    checked = true;
    return int(QDialog::Rejected);
  });
  window->command_action(EditorCommand::BulkCreate)->trigger();
  // The expectations inside the answer prove nothing if the dialog never opened, so this makes
  // sure they ran.
  ASSERT_TRUE(checked);
  EXPECT_EQ(canvas_text(*window, "name"), "Today at {{Branch}}");
  window->scene().sync_back_to_project();
  EXPECT_EQ(project_to_file_text(window->project()), design_before);
  EXPECT_EQ(window->history().undo_depth(), undo_before);
  EXPECT_EQ(window->history().can_redo(), redo_before);
  EXPECT_FALSE(window->has_unsaved_changes());
}

TEST_F(BulkCreateTest, CreatesEveryRowWithProgressAndListsWhatBecameOfEach) {
  std::vector<BatchItem> results;
  QString create_label;
  h.interaction.dialog_answers.push_back([&](QDialog& dialog) {
    auto& bulk = dynamic_cast<BulkCreateDialog&>(dialog);
    bulk.set_table(h.tmp.file("table/branches.csv"));
    dialog.findChild<QLineEdit*>("bulkOutDir")->setText(h.tmp.file("out"));
    dialog.findChild<QLineEdit*>("bulkNames")->setText("{{Branch}}");
    // setText does not emit editingFinished, so the signal a user would cause by leaving the field
    // is sent by hand.
    emit dialog.findChild<QLineEdit*>("bulkNames")->editingFinished();
    auto* create = dialog.findChild<QPushButton*>("bulkCreate");
    create_label = create->text();
    // The spy must exist before the click, or an early end of the run could be missed. The run
    // goes on after click() returns, and wait() keeps the event loop turning for at most 60
    // seconds.
    QSignalSpy ended(&bulk, &BulkCreateDialog::run_ended);
    create->click();
    EXPECT_TRUE(bulk.running());
    EXPECT_FALSE(create->isEnabled());
    EXPECT_TRUE(ended.wait(60000));
    // Copied out because the dialog is not used again after this answer returns.
    results = bulk.results();
    EXPECT_TRUE(dialog.findChild<QLabel*>("bulkProgressLabel")->text().startsWith(
        "Created 3 designs: 2 complete, 1 with problems"));
    EXPECT_EQ(dialog.findChild<QTreeWidget*>("bulkResults")->topLevelItemCount(), 3);
    return int(QDialog::Rejected);
  });
  window->command_action(EditorCommand::BulkCreate)->trigger();
  EXPECT_EQ(create_label, "Create 3 Designs");
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[2].status, "incomplete");
  const QImage lisbon(h.tmp.file("out/Lisbon.png"));
  ASSERT_EQ(lisbon.size(), QSize(1080, 1080));
  // This point lies inside the 200 by 200 picture layer, which red.png fills.
  EXPECT_EQ(lisbon.pixelColor(100, 100), QColor(Qt::red));
}

TEST_F(BulkCreateTest, ATableTheDesignDoesNotFitSaysWhyAndCreatesNothing) {
  // Neither heading matches a placeholder, so both are listed as blockers. The missing.csv used
  // further down is never written.
  test::write_all(h.tmp.file("table/other.csv"), "Shop,Picture\nA,b\n");
  h.interaction.dialog_answers.push_back([&](QDialog& dialog) {
    auto& bulk = dynamic_cast<BulkCreateDialog&>(dialog);
    bulk.set_table(h.tmp.file("table/other.csv"));
    EXPECT_FALSE(dialog.findChild<QPushButton*>("bulkCreate")->isEnabled());
    EXPECT_TRUE(dialog.findChild<QLabel*>("bulkBlockers")->text().contains("{{Branch}}, {{Photo}}"));
    bulk.set_table(h.tmp.file("table/missing.csv"));
    EXPECT_FALSE(dialog.findChild<QPushButton*>("bulkCreate")->isEnabled());
    return int(QDialog::Rejected);
  });
  window->command_action(EditorCommand::BulkCreate)->trigger();
  // The queue is empty only if the dialog opened and took the answer.
  EXPECT_TRUE(h.interaction.dialog_answers.empty());
}

}  // namespace
}  // namespace maquetra
