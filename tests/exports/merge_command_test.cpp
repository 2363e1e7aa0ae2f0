/*
 * Runs the built command-line program as a separate process on a three-row table and checks what a
 * script would see: exit status, output streams, JSON reports and the written files. Status 0
 * means complete, 3 that a row was reported, 1 an input error and 2 a usage error. Faro's empty
 * photo cell is the one flaw in the fixture table, so the statuses and counts below follow from
 * where that row ends up. A plain single run serves as the reference that sharded and pooled runs
 * must match byte for byte.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <map>

#include "document/json.h"
#include "merge_fixture.h"

namespace maquetra {
namespace {

test::ProcessRun cli(const QStringList& arguments) { return test::run_process(QStringLiteral(MAQUETRA_CLI), arguments); }

// Every file of a folder with its bytes.
std::map<QString, QByteArray> files_of(const QString& folder) {
  // Keyed by bare file name, so two folders compare equal when names and bytes match, wherever the
  // folders lie. Subfolders are not entered.
  std::map<QString, QByteArray> files;
  for (const QString& name : QDir(folder).entryList(QDir::Files)) files[name] = test::read_all(folder + "/" + name);
  return files;
}

class MergeCommandTest : public ::testing::Test {
 protected:
  QStringList merge(const QString& out, const QStringList& more = {}) {
    // The name pattern makes each file tell its row: the first row gives Lisbon-1. Options in more
    // come after the shared ones, so a test adds just what it varies.
    return QStringList{"merge", fixture.design, fixture.table, "--out", fixture.dir.file(out), "--name", "{{Branch}}-{{row}}"} +
           more;
  }
  test::MergeFixture fixture;
};

TEST_F(MergeCommandTest, ExitStatusesTellCompleteReportedAndWrongRuns) {
  const test::ProcessRun reported = cli(merge("out", {"--report", fixture.dir.file("r.json")}));
  // An incomplete row is still rendered: Faro-3.png is among the printed paths although the status
  // is 3.
  EXPECT_EQ(reported.status, 3) << reported.err.toStdString();
  EXPECT_EQ(reported.out.split('\n', Qt::SkipEmptyParts),
            QStringList({fixture.dir.file("out/Lisbon-1.png"), fixture.dir.file("out/Porto-2.png"),
                         fixture.dir.file("out/Faro-3.png")}));
  EXPECT_TRUE(reported.err.contains("Row 3 (line 4): Empty cell in column \"Photo\"")) << reported.err.toStdString();
  const Json report = parse_json(test::read_all(fixture.dir.file("r.json")));
  EXPECT_EQ(report["counts"]["incomplete"], 1);
  EXPECT_EQ(report["items"][2]["problems"][0], "Empty cell in column \"Photo\"");

  // Skipping drops the file but not the report, so the status stays 3. With --json the counts are
  // read from standard output.
  const test::ProcessRun skipped = cli(merge("skip", {"--skip-incomplete", "--json"}));
  EXPECT_EQ(skipped.status, 3);
  EXPECT_EQ(parse_json(skipped.out.toUtf8())["counts"]["skipped"], 1);
  EXPECT_FALSE(QFileInfo::exists(fixture.dir.file("skip/Faro-3.png")));

  test::write_all(fixture.dir.file("two.csv"), "Branch,Address,Photo,Accent,Ground\nLisbon,R,photos/red.png,#0000FF,#FFFFFF\n");
  // Pages count from 1 here: 200 × 100 is the size of the fixture's second page, while the first
  // is 400 × 300. Without --name the file is called Shop-1.
  const test::ProcessRun complete = cli({"merge", fixture.design, fixture.dir.file("two.csv"), "--out", fixture.dir.file("c"),
                                         "--format", "jpg", "--page", "2"});
  EXPECT_EQ(complete.status, 0) << complete.err.toStdString();
  EXPECT_EQ(QImage(fixture.dir.file("c/Shop-1.jpg")).size(), QSize(200, 100));

  // Input errors exit 1 with their message, usage errors 2.
  test::write_all(fixture.dir.file("bad.csv"), "Branch,Adress\nLisbon,x\n");
  // This table has no Photo column, and the message must name the placeholder left without one.
  const test::ProcessRun unknown = cli({"merge", fixture.design, fixture.dir.file("bad.csv"), "--out", fixture.dir.file("x")});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_TRUE(unknown.err.contains("{{Photo}}")) << unknown.err.toStdString();
  EXPECT_EQ(cli({"merge", fixture.design, fixture.dir.file("none.csv"), "--out", fixture.dir.file("x")}).status, 1);
  // A well-formed link to an unknown name is an input error, while "=Photo" below, with nothing
  // before the sign, is a usage error.
  EXPECT_EQ(cli(merge("x", {"--link", "Nope=Photo"})).status, 1);
  // In turn: a shard number above the shard count, no workers at all, a missing table and a
  // missing --out.
  for (const QStringList& wrong : {merge("x", {"--shard", "3/2"}), merge("x", {"--jobs", "0"}), merge("x", {"--link", "=Photo"}),
                                   QStringList{"merge", fixture.design, "--out", "x"}, QStringList{"merge", fixture.design, fixture.table}}) {
    const test::ProcessRun usage = cli(wrong);
    EXPECT_EQ(usage.status, 2) << wrong.join(' ').toStdString() << usage.err.toStdString();
    EXPECT_TRUE(usage.err.startsWith("usage: maquetra-cli merge")) << usage.err.toStdString();
  }
}

TEST_F(MergeCommandTest, ShardsAndJobsWriteExactlyTheFilesOfOneRun) {
  ASSERT_EQ(cli(merge("one", {"--report", fixture.dir.file("one.json")})).status, 3);
  // Status 3 and two files show that shard 1 holds Faro and one other row. The remaining row is
  // complete, so shard 2 exits 0.
  ASSERT_EQ(cli(merge("shards", {"--shard", "1/2", "--report", fixture.dir.file("a.json")})).status, 3);
  EXPECT_EQ(files_of(fixture.dir.file("shards")).size(), 2u);
  // Both shards write into the same folder, so the second must leave the files of the first in
  // place.
  ASSERT_EQ(cli(merge("shards", {"--shard", "2/2", "--report", fixture.dir.file("b.json")})).status, 0);
  EXPECT_EQ(files_of(fixture.dir.file("shards")), files_of(fixture.dir.file("one")));

  const test::ProcessRun joined = cli({"merge-report", fixture.dir.file("a.json"), fixture.dir.file("b.json"), "--out",
                                       fixture.dir.file("joined.json")});
  EXPECT_EQ(joined.status, 3);  // a row was reported
  EXPECT_TRUE(joined.out.startsWith("3 row(s) in the table: 2 complete, 1 incomplete, 0 skipped, 0 failed, 0 missing"))
      << joined.out.toStdString();
  const Json whole = parse_json(test::read_all(fixture.dir.file("joined.json")));
  const Json single = parse_json(test::read_all(fixture.dir.file("one.json")));
  // Joined items must stand in the order of the single run, although the rows came from two
  // reports.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(whole["items"][i]["name"], single["items"][i]["name"]);
  // The second report alone covers one of three rows. The other two count as missing, which is
  // enough for status 3.
  const test::ProcessRun partial = cli({"merge-report", fixture.dir.file("b.json"), "--json"});
  EXPECT_EQ(partial.status, 3);
  EXPECT_EQ(parse_json(partial.out.toUtf8())["missing"], 2);
  // Giving the same shard twice is refused with status 1 and not counted double.
  EXPECT_EQ(cli({"merge-report", fixture.dir.file("a.json"), fixture.dir.file("a.json")}).status, 1);

  const test::ProcessRun jobs = cli(merge("jobs", {"--jobs", "2", "--report", fixture.dir.file("jobs.json")}));
  EXPECT_EQ(jobs.status, 3) << jobs.err.toStdString();
  EXPECT_EQ(jobs.out.split('\n', Qt::SkipEmptyParts).size(), 3);
  EXPECT_EQ(files_of(fixture.dir.file("jobs")), files_of(fixture.dir.file("one")));
  const Json pooled = parse_json(test::read_all(fixture.dir.file("jobs.json")));
  // Two workers inside one run are not shards: the report reads like that of a single process,
  // with its items in the same order.
  EXPECT_EQ(pooled["shard"], "1/1");
  ASSERT_EQ(pooled["items"].size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(pooled["items"][i]["name"], single["items"][i]["name"]);
    EXPECT_EQ(pooled["items"][i]["status"], single["items"][i]["status"]);
  }
}

// The README's example of shards on several machines, run over local processes: GNU
// parallel's ":" login is this machine.
TEST_F(MergeCommandTest, GnuParallelRunsTheShardsOfTheReadmeExample) {
  const QString parallel = QStandardPaths::findExecutable("parallel");
  if (parallel.isEmpty()) GTEST_SKIP() << "GNU parallel is not installed (scripts/setup.sh installs it)";
  // Parallel puts the shard number in place of each {}, so every shard also gets a report file of
  // its own. The single quotes keep the name pattern one literal word for the shell.
  const QString command = QStringLiteral(MAQUETRA_CLI) + " merge " + fixture.design + " " + fixture.table + " --out " +
                          fixture.dir.file("spread") + " --name '{{Branch}}-{{row}}' --shard {}/3 --report " +
                          fixture.dir.file("shard-{}.json");
  // "2/:" allows two jobs at a time on this machine, so the third shard waits for a free place.
  const test::ProcessRun run = test::run_process(parallel, {"--will-cite", "--sshlogin", "2/:", command, ":::", "1", "2", "3"});
  EXPECT_EQ(run.status, 1) << run.err.toStdString();  // GNU parallel's count of failed jobs: shard 3 holds Faro
  ASSERT_EQ(cli(merge("one")).status, 3);
  EXPECT_EQ(files_of(fixture.dir.file("spread")), files_of(fixture.dir.file("one")));
  const test::ProcessRun joined = cli({"merge-report", fixture.dir.file("shard-1.json"), fixture.dir.file("shard-2.json"),
                                       fixture.dir.file("shard-3.json"), "--json"});
  // Nothing missing means the three shards together covered the whole table.
  EXPECT_EQ(parse_json(joined.out.toUtf8())["missing"], 0);
}

}  // namespace
}  // namespace maquetra
