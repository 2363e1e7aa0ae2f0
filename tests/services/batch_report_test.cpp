/*
 * Covers the JSON report of a batch run, from writing through reading back to joining. A writer
 * takes items one at a time and the file appears only once it is finished; the reader compares the
 * items with the run's total to tell how many are missing. Shards split a run by item index, so
 * their reports can be joined into one if they belong to the same run and share no item.
 */
#include <gtest/gtest.h>

#include "document/errors.h"
#include "document/json.h"
#include "services/batch_report.h"
#include "test_support.h"

namespace maquetra {
namespace {

BatchItem item(int index, const char* status, QStringList problems = {}) {
  return BatchItem{index, index + 1, QStringLiteral("row-%1").arg(index), QString::fromLatin1(status),
                   {QStringLiteral("/out/row-%1.png").arg(index)}, std::move(problems)};
}

void write_shard(const QString& path, Shard shard, const std::vector<BatchItem>& items, const char* format = "png") {
  // The total is always 5, whatever the number of items, so a shorter list reads back with items
  // missing.
  BatchReportWriter writer(path, BatchRun{Json{{"command", "merge"}, {"format", format}}, 5, shard});
  for (const BatchItem& i : items) writer.add(i);
  writer.finish();
}

TEST(BatchReport, IsOneJsonObjectWrittenItemByItemThatReadsBack) {
  test::TempDir dir;
  write_shard(dir.file("r.json"), {1, 1}, {item(1, "complete"), item(2, "incomplete", {"Empty cell in column \"Price\""})});
  const Json json = parse_json(test::read_all(dir.file("r.json")));
  EXPECT_EQ(json["command"], "merge");
  EXPECT_EQ(json["total"], 5);
  EXPECT_EQ(json["shard"], "1/1");
  // Compared as parsed JSON, so spacing in the file does not matter.
  EXPECT_EQ(json["items"][1], parse_json(std::string_view(
                                  R"({"index": 2, "line": 3, "name": "row-2", "status": "incomplete",)"
                                  R"( "outputs": ["/out/row-2.png"], "problems": ["Empty cell in column \"Price\""]})")));
  EXPECT_EQ(json["counts"], parse_json(std::string_view(R"({"complete": 1, "incomplete": 1, "skipped": 0, "failed": 0})")));

  const BatchReport report = read_batch_report(dir.file("r.json"));
  EXPECT_EQ(report.items.size(), 2u);
  EXPECT_EQ(report.items[1].problems, QStringList({"Empty cell in column \"Price\""}));
  // 5 in total less the 2 written.
  EXPECT_EQ(report.missing, 3);

  // A writer that never finishes leaves no file (nor a broken one).
  { BatchReportWriter unfinished(dir.file("never.json"), BatchRun{Json::object(), 1, {}}); }
  EXPECT_FALSE(QFileInfo::exists(dir.file("never.json")));
}

TEST(BatchReport, ShardsJoinIntoTheWholeRunAndStrangersAreRefused) {
  test::TempDir dir;
  write_shard(dir.file("a.json"), {1, 2}, {item(1, "complete"), item(3, "skipped", {"x"}), item(5, "complete")});
  write_shard(dir.file("b.json"), {2, 2}, {item(2, "complete"), item(4, "failed", {"disk full"})});
  // Given in reverse on purpose: the items come out sorted by index, while the shards keep the
  // order of the files.
  const BatchReport joined = join_batch_reports({dir.file("b.json"), dir.file("a.json")});
  std::vector<int> order;
  for (const BatchItem& i : joined.items) order.push_back(i.index);
  EXPECT_EQ(order, std::vector<int>({1, 2, 3, 4, 5}));
  // The order is complete, incomplete, skipped, failed: items 1, 2 and 5 are complete, 3 was
  // skipped and 4 failed.
  EXPECT_EQ(joined.counts, (BatchCounts{3, 0, 1, 1}));
  EXPECT_EQ(joined.missing, 0);
  EXPECT_EQ(joined.shards, QStringList({"2/2", "1/2"}));
  write_batch_report(joined, dir.file("joined.json"));
  EXPECT_EQ(read_batch_report(dir.file("joined.json")).items.size(), 5u);
  // One shard alone can be joined too; its 3 items of 5 leave 2 missing.
  EXPECT_EQ(join_batch_reports({dir.file("a.json")}).missing, 2);

  EXPECT_THROW(join_batch_reports({dir.file("a.json"), dir.file("a.json")}), ValueError);  // one row twice
  // Its items would fit beside the first shard, but the format differs, so it belongs to another
  // run.
  write_shard(dir.file("jpg.json"), {2, 2}, {item(2, "complete")}, "jpg");
  EXPECT_THROW(join_batch_reports({dir.file("a.json"), dir.file("jpg.json")}), ValueError);
  test::write_all(dir.file("other.json"), R"({"items": "no"})");
  EXPECT_THROW(read_batch_report(dir.file("other.json")), ValueError);
  test::write_all(dir.file("status.json"), R"({"total": 1, "items": [{"index": 1, "status": "great"}]})");
  EXPECT_THROW(read_batch_report(dir.file("status.json")), ValueError);
}

TEST(Shard, TakesEveryNthItemFromItsIndex) {
  const Shard second = Shard::parse("2/3");
  std::vector<int> taken;
  for (int i = 1; i <= 10; ++i) {
    if (second.takes(i)) taken.push_back(i);
  }
  // Counting starts at 1, so shard 2 of 3 begins at item 2 and goes on in steps of 3.
  EXPECT_EQ(taken, std::vector<int>({2, 5, 8}));
  EXPECT_EQ(second.size_of(10), 3);
  // With a single item the second shard is empty, which is not an error.
  EXPECT_EQ(second.size_of(1), 0);
  // In turn: index below 1, index above the count, no count, no numbers, a count of zero, and one
  // part too many.
  for (const char* bad : {"0/2", "3/2", "1", "a/b", "1/0", "1/2/3"}) {
    EXPECT_THROW(Shard::parse(bad), std::invalid_argument) << bad;
  }
}

}  // namespace
}  // namespace maquetra
