// Converting many Publisher files: which files a batch takes, where their outputs go, the
// project folders that appear whole or not at all, and the loop that one bad file never stops.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "document/job_control.h"
#include "importers/pub_batch.h"
#include "qt_printers.h"
#include "test_support.h"

namespace maquetra {
namespace {

QString fixture(const char* name) { return test::fixtures_dir() + "/pub/" + name; }

void touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(PubBatchTest, APlanKeepsTheFoldersBelowEachSourceAndNumbersNamesThatClash) {
  test::TempDir dir;
  const QString archive = dir.file("archive");
  const QString more = dir.file("more");
  for (const char* name : {"Menu.pub", "notes.txt", "2019/Flyer.pub", "2019/flyer.PUB", "2019/old/Card.pub"})
    touch(archive + "/" + name);
  touch(more + "/Menu.pub");
  touch(more + "/Poster.pub");
  const QString out = dir.file("out");
  // An earlier run wrote a poster already.
  const auto taken = [&](const QString& output) { return output == out + "/Poster"; };
  // Sources named from the current folder, as a user types them.
  const QString here = QDir::currentPath();
  QDir::setCurrent(dir.path());
  const std::vector<PubBatchFile> files = plan_pub_batch({"archive", more, archive + "/Menu.pub"}, out, taken);
  QDir::setCurrent(here);

  std::vector<std::pair<QString, QString>> planned;
  for (const PubBatchFile& file : files) {
    EXPECT_TRUE(QFileInfo(file.source).isAbsolute());
    planned.emplace_back(file.relative, QDir(out).relativeFilePath(file.output));
  }
  const std::vector<std::pair<QString, QString>> expected{
      {"2019/Flyer.pub", "2019/Flyer"},       {"2019/flyer.PUB", "2019/flyer_2"},  // letter case aside, one name
      {"2019/old/Card.pub", "2019/old/Card"}, {"Menu.pub", "Menu"},
      {"Menu.pub", "Menu_2"},                 {"Poster.pub", "Poster_2"},  // the menu of another source; the poster on disk
  };
  EXPECT_EQ(planned, expected);  // the text file is left out, the menu given twice taken once

  EXPECT_THROW(plan_pub_batch({dir.file("missing")}, out, {}), ValueError);
}

TEST(PubBatchTest, AProjectFolderAppearsWholeOrNotAtAll) {
  MAQUETRA_REQUIRE_FIXTURES();
  test::TempDir dir;
  const QString project = dir.file("Sample.maquetra");
  const PubImportReport report = import_pub_to_project_folder(fixture("poi/Sample.pub"), project);
  EXPECT_EQ(report.pages, 2);
  EXPECT_TRUE(QFileInfo::exists(project + "/project.json"));
  EXPECT_THROW(import_pub_to_project_folder(fixture("poi/Simple.pub"), project), ValueError);

  const QString broken = dir.file("Broken.maquetra");
  EXPECT_THROW(import_pub_to_project_folder(fixture("corrupt/truncated-half.pub"), broken), PubImportError);
  // Neither the folder nor its hidden unfinished copy stays behind.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"Sample.maquetra"});
}

TEST(PubBatchTest, AFileThatFailsIsReportedAndTheOthersGoOnUntilCancelled) {
  const std::vector<PubBatchFile> files{{"/a/One.pub", "One.pub", "/out/One"},
                                        {"/a/Two.pub", "Two.pub", "/out/Two"},
                                        {"/a/Three.pub", "Three.pub", "/out/Three"}};
  const auto convert = [](const PubBatchFile& file) {
    if (file.relative == QLatin1String("Two.pub")) throw PubImportError("Two.pub is not a Publisher file");
    PubImportReport report;
    report.pages = 1;
    if (file.relative == QLatin1String("Three.pub")) report.warnings << "Picture 1 is damaged";
    return pub_file_result(file, report, {file.output + ".pdf"});
  };
  std::vector<PubFileResult> results;
  QStringList steps;
  JobControl control([&](int done, int total, const QString& text) { steps << QString("%1/%2 %3").arg(done).arg(total).arg(text); });
  convert_pub_batch(files, convert, [&](const PubFileResult& result) { results.push_back(result); }, &control);
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].status, PubFileStatus::Converted);
  EXPECT_EQ(results[1].status, PubFileStatus::Failed);
  EXPECT_EQ(results[1].error, "Two.pub is not a Publisher file");
  EXPECT_EQ(results[2].status, PubFileStatus::Limited);
  EXPECT_EQ(steps, (QStringList{"0/3 One.pub", "1/3 Two.pub", "2/3 Three.pub", "3/3 "}));
  PubBatchCounts counts;
  for (const PubFileResult& result : results) counts.add(result);
  EXPECT_EQ(summary_text(counts), "3 file(s): 1 converted, 1 with limitations, 1 failed");
  // A result reads back as it was written.
  EXPECT_EQ(to_json(read_pub_file_result(to_json(results[1]))), to_json(results[1]));

  // A cancel stops before the next file; what was done is kept.
  results.clear();
  JobControl cancelling;
  const auto cancel_after_first = [&](const PubBatchFile& file) {
    cancelling.cancel();
    return convert(file);
  };
  EXPECT_THROW(convert_pub_batch(files, cancel_after_first, [&](const PubFileResult& result) { results.push_back(result); },
                                 &cancelling),
               CancelledError);
  EXPECT_EQ(results.size(), 1u);
}

}  // namespace
}  // namespace maquetra
