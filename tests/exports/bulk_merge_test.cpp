/*
 * Merges a small table into a two-page design with run_bulk_merge and reads the results back from
 * disk: pixels, PDF pages, project folders, and the status reported for each row. Each test fills
 * in a BulkMergeSettings and hands it to the fixture's run(), which returns the reported rows and
 * leaves the totals in counts. The design, the table and the output folder sit in the MergeFixture
 * member, and gtest builds a new fixture object for each test, so a test may overwrite the table
 * freely. Several runs within one test share the same output folder.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "document/errors.h"
#include "document/job_control.h"
#include "exports/bulk_merge.h"
#include "merge_fixture.h"
#include "storage/project_store.h"

namespace maquetra {
namespace {

class BulkMergeTest : public ::testing::Test {
 protected:
  // The settings come by value, so the paths filled in here don't reach the caller, who can change
  // the format and run again. table_path is overwritten even if set: a test that needs another
  // table rewrites the file itself.
  std::vector<BatchItem> run(BulkMergeSettings settings, const JobControl* control = nullptr) {
    const ProjectModel project = read_project_file(fixture.design + "/project.json");
    settings.table_path = fixture.table;
    if (settings.out_dir.isEmpty()) settings.out_dir = fixture.dir.file("out");
    std::vector<BatchItem> items;
    // If the merge throws, the collected items are lost and counts keeps its earlier values, so
    // the cancel test follows progress through its JobControl instead.
    counts = run_bulk_merge({&project, fixture.design, fixture.design + "/assets"}, settings,
                            [&items](const BatchItem& item) { items.push_back(item); }, control);
    return items;
  }
  test::MergeFixture fixture;
  BatchCounts counts;
};

TEST_F(BulkMergeTest, EachRowBecomesAPictureWithItsCellsPictureAndColours) {
  BulkMergeSettings settings;
  settings.merge.name_pattern = "{{Branch}}";
  const std::vector<BatchItem> items = run(settings);
  ASSERT_EQ(items.size(), 3u);
  // Lisbon and Porto are complete, and Faro, without a photo, is the one incomplete row.
  EXPECT_EQ(counts, (BatchCounts{2, 1, 0, 0}));
  EXPECT_EQ(items[0].outputs, QStringList({fixture.dir.file("out/Lisbon.png")}));
  EXPECT_EQ(items[0].line, 2);

  const QImage lisbon(fixture.dir.file("out/Lisbon.png"));
  ASSERT_EQ(lisbon.size(), QSize(400, 300));
  EXPECT_TRUE(test::near(lisbon.pixelColor(50, 150), QColor(255, 0, 0)));  // the table's picture
  EXPECT_TRUE(test::near(lisbon.pixelColor(225, 125), QColor(0, 0, 255)));
  EXPECT_TRUE(test::near(lisbon.pixelColor(390, 290), QColor(255, 255, 255)));
  const QImage porto(fixture.dir.file("out/Porto.png"));
  EXPECT_TRUE(test::near(porto.pixelColor(50, 150), QColor(0, 200, 0), 12));
  EXPECT_TRUE(test::near(porto.pixelColor(225, 125), QColor(255, 0, 0)));
  EXPECT_TRUE(test::near(porto.pixelColor(390, 290), QColor(0xEE, 0xEE, 0xEE)));
  // No photo: the design's own picture, and the row is reported.
  const QImage faro(fixture.dir.file("out/Faro.png"));
  EXPECT_TRUE(test::near(faro.pixelColor(50, 150), QColor(128, 128, 128)));
  EXPECT_EQ(items[2].status, "incomplete");
  EXPECT_EQ(items[2].problems, QStringList({"Empty cell in column \"Photo\""}));
}

TEST_F(BulkMergeTest, PdfsHoldEveryPageAndProjectsAreFoldersOfTheirOwn) {
  BulkMergeSettings settings;
  settings.format = MergeFormat::Pdf;
  run(settings);
  const QString pdf = fixture.dir.file("out/Shop-1.pdf");
  const std::vector<QSizeF> pages = test::pdf_page_sizes_mm(pdf);
  ASSERT_EQ(pages.size(), 2u);
  // A design unit is 1/96 inch: 400 / 96 × 25.4 = 105.83 mm.
  EXPECT_NEAR(pages[0].width(), 400 / 96.0 * 25.4, 0.2);
  const QString words = test::pdf_text(pdf);
  EXPECT_TRUE(words.contains("Lisbon") && words.contains("Augusta")) << words.toStdString();
  EXPECT_TRUE(test::near(test::pdf_page_image(pdf, 1, 96).pixelColor(50, 150), QColor(255, 0, 0), 12));

  // The print PDFs take the same names in the same folder, so Shop-2.pdf below is the print file
  // only because the second run replaces the first one's.
  settings.format = MergeFormat::PrintPdf;
  run(settings);
  // The second page is 200 units wide, 52.92 mm, and 3 mm of bleed on either side make it 58.92
  // mm.
  EXPECT_NEAR(test::pdf_page_sizes_mm(fixture.dir.file("out/Shop-2.pdf"))[1].width(), 200 / 96.0 * 25.4 + 6, 0.2);
  EXPECT_EQ(test::pdf_info(fixture.dir.file("out/Shop-2.pdf"), "Title"), "Shop-2");  // the variant's name

  settings.format = MergeFormat::Project;
  const std::vector<BatchItem> items = run(settings);
  const QString folder = fixture.dir.file("out/Shop-2.maquetra");
  EXPECT_EQ(items[1].outputs, QStringList({folder}));
  const ProjectModel variant = ProjectStore().load_project(folder);
  EXPECT_EQ(variant.name, "Shop-2");
  EXPECT_EQ(variant.pages[1].layers[0].as<TextObjectModel>()->text, "Rua das Flores 2");
  const QString asset = *variant.pages[0].layers[1].as<ImageObjectModel>()->asset_id;
  EXPECT_EQ(QImage(folder + "/assets/" + asset).size(), QSize(60, 60));  // the row's photo, imported
  // Without a photo in its row, a variant keeps the design's own picture.
  EXPECT_FALSE(QFileInfo::exists(folder + "/assets/grey.png"));
  EXPECT_TRUE(QFileInfo::exists(fixture.dir.file("out/Shop-3.maquetra/assets/grey.png")));
  EXPECT_NE(variant.project_id, read_project_file(fixture.design + "/project.json").project_id);
}

TEST_F(BulkMergeTest, IncompleteRowsCanBeSkippedAndARowThatCannotBeWrittenFailsAlone) {
  BulkMergeSettings settings;
  settings.skip_incomplete = true;
  QDir().mkpath(fixture.dir.file("out/Shop-1.png"));  // a folder where the file should go
  const std::vector<BatchItem> items = run(settings);
  EXPECT_EQ(counts, (BatchCounts{1, 0, 1, 1}));
  EXPECT_EQ(items[0].status, "failed");
  EXPECT_EQ(items[0].problems.size(), 1);
  EXPECT_EQ(items[1].status, "complete");
  EXPECT_EQ(items[2].status, "skipped");
  EXPECT_TRUE(items[2].outputs.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(fixture.dir.file("out/Shop-3.png")));
}

TEST_F(BulkMergeTest, AShardTakesItsRowsAndACancelStopsBetweenRows) {
  BulkMergeSettings settings;
  // Shard 2 of 2 gets row 2 alone out of three. Its index stays its place in the table, 2, not its
  // place in the shard.
  settings.shard = {2, 2};
  std::vector<BatchItem> items = run(settings);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].index, 2);

  std::vector<int> steps;
  JobControl control([&](int done, int total, const QString&) {
    steps.push_back(done);
    EXPECT_EQ(total, 3);
    // Cancelling from inside the callback, once one row is done, must end the run before a step 2
    // is reported.
    if (done == 1) control.cancel();
  });
  EXPECT_THROW(run(BulkMergeSettings{}, &control), CancelledError);
  EXPECT_EQ(steps, std::vector<int>({0, 1}));
}

TEST_F(BulkMergeTest, APlanWithBlockersWritesNothing) {
  test::write_all(fixture.table, "Branch,Adress\nLisbon,x\n");
  try {
    run(BulkMergeSettings{});
    // Without this line a merge that ran through without throwing would pass the test.
    ADD_FAILURE() << "merged";
  } catch (const ValueError& error) {
    EXPECT_TRUE(error.message().contains("{{Photo}}")) << error.message().toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(fixture.dir.file("out")));
}

}  // namespace
}  // namespace maquetra
