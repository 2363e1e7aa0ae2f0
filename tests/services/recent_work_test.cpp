/*
 * Checks how recently opened projects are presented: the wording of a save's age, the summary read
 * from a project folder, and the reuse of summaries between calls. The age test is pure date
 * arithmetic against a fixed clock. The others write project folders into a temporary directory
 * through the fixture, then pass a name and folder path to the summarising code and compare what
 * comes back.
 */
#include "services/recent_work.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSize>

#include "test_support.h"

namespace maquetra {
namespace {

TEST(RecentWork, SavedAgoSpeaksAsPeopleDo) {
  const QDateTime now(QDate(2026, 6, 15), QTime(12, 0));
  // Pairs sit on both sides of each change of wording: 59 seconds is still "Just now" and 60 is
  // the first minute. Spare seconds are dropped, so 2 hours and 59 seconds reads "2 hours ago".
  // From seven days on a date is shown (15 June less 7 is 8 June), with the year added when it
  // differs from that of now.
  const struct {
    QDateTime saved;
    const char* text;
  } cases[] = {
      {now.addSecs(30), "Just now"},  // a clock a little ahead
      {now.addSecs(-59), "Just now"},
      {now.addSecs(-60), "1 minute ago"},
      {now.addSecs(-45 * 60), "45 minutes ago"},
      {now.addSecs(-3600), "1 hour ago"},
      {now.addSecs(-2 * 3600 - 59), "2 hours ago"},
      {now.addSecs(-23 * 3600), "23 hours ago"},
      {now.addDays(-1), "Yesterday"},
      {now.addDays(-6), "6 days ago"},
      {now.addDays(-7), "8 Jun"},
      {QDateTime(QDate(2025, 12, 24), QTime(9, 0)), "24 Dec 2025"},
  };
  for (const auto& c : cases) EXPECT_EQ(saved_ago_text(c.saved, now), c.text) << c.text;
  // A null time, as a project without a known save has, gives no text at all.
  EXPECT_EQ(saved_ago_text(QDateTime(), now), "");
}

class RecentWorkFolders : public ::testing::Test {
 protected:
  // Returns the folder, not the JSON file inside it, because the summaries take the folder's path.
  QString project(const QString& name, const QByteArray& json) const {
    const QString folder = dir.file(name + ".maquetra");
    test::write_all(folder + "/project.json", json);
    return folder;
  }
  // GoogleTest builds a new fixture for each test, so no folder is carried over from one test to
  // the next.
  test::TempDir dir;
};

TEST_F(RecentWorkFolders, ASummaryReadsTheOpenPage) {
  // The index counts from zero, so 1 picks the second page. The pages differ only in height, and a
  // reader that took the first would report 1080 instead of 1920.
  const QString story = project("Story",
                                R"({"name": "Story", "active_page_index": 1, "pages": [
                                     {"canvas": {"width": 1080, "height": 1080}},
                                     {"canvas": {"width": 1080, "height": 1920}}]})");
  const RecentProjectSummary summary = summarise_recent_project({"Story", story});
  EXPECT_EQ(summary.title, "Story");
  EXPECT_EQ(QSize(summary.width, summary.height), QSize(1080, 1920));
  EXPECT_EQ(summary.page_count, 2);
  EXPECT_TRUE(summary.saved.isValid());

  // The single-page form keeps its canvas at the top; an unnamed record reads "Untitled".
  const QString flat = project("Flat", R"({"canvas": {"width": 600, "height": 300}})");
  // The name is a single space, so a blank name counts as no name.
  const RecentProjectSummary untitled = summarise_recent_project({" ", flat});
  EXPECT_EQ(untitled.title, "Untitled");
  EXPECT_EQ(QSize(untitled.width, untitled.height), QSize(600, 300));
}

TEST_F(RecentWorkFolders, ADamagedOrMissingProjectShowsWithoutASize) {
  // One unusable side discards both: the last two cases have a valid height of 5 and still report
  // 0 by 0. The title comes from the record, so it survives unreadable JSON.
  const struct {
    const char* name;
    QByteArray json;
  } cases[] = {
      {"Broken", "{ damaged"},
      {"NotAnObject", "[1, 2]"},
      {"TextSize", R"({"pages": [{"canvas": {"width": "wide", "height": 5}}]})"},
      {"Negative", R"({"pages": [{"canvas": {"width": -10, "height": 5}}]})"},
  };
  for (const auto& c : cases) {
    const RecentProjectSummary summary = summarise_recent_project({c.name, project(c.name, c.json)});
    EXPECT_EQ(QSize(summary.width, summary.height), QSize(0, 0)) << c.name;
    EXPECT_EQ(summary.title, c.name);
  }
  const RecentProjectSummary gone = summarise_recent_project({"Gone", dir.file("Gone.maquetra")});
  EXPECT_FALSE(gone.saved.isValid());
  EXPECT_EQ(gone.width, 0);
}

TEST_F(RecentWorkFolders, SummariesAreReadAgainOnlyAfterAChange) {
  const QString folder = project("Menu", R"({"pages": [{"canvas": {"width": 800, "height": 600}}]})");
  // One object serves all the calls below, since what it remembers from the earlier read is under
  // test.
  RecentProjectSummaries summaries;
  EXPECT_EQ(summaries.summarise({{"Menu", folder}}).first().width, 800);

  // A rename without a save shows at once; the size comes from the file as last read.
  QList<RecentProjectSummary> again = summaries.summarise({{"Lunch Menu", folder}});
  EXPECT_EQ(again.first().title, "Lunch Menu");
  EXPECT_EQ(again.first().width, 800);

  // A save (a new size and time) is read again.
  test::write_all(folder + "/project.json", R"({"pages": [{"canvas": {"width": 1200, "height": 600}}]})");
  QFile file(folder + "/project.json");
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  // Moves the modification time five seconds ahead, so the second write differs in time even where
  // the file system's clock is too coarse to separate two quick writes.
  ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
  file.close();
  EXPECT_EQ(summaries.summarise({{"Lunch Menu", folder}}).first().width, 1200);
}

}  // namespace
}  // namespace maquetra
