// maquetra-cli convert-pub over a folder as an office's archive holds it: good files beside
// damaged ones, files that are no Publisher files, names that clash, folders within folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>

#include "document/document_json.h"
#include "document/json.h"
#include "test_support.h"

namespace maquetra {
namespace {

// Runs the real command as a separate process, so the tests judge what a caller sees: exit status,
// standard output and standard error.
test::ProcessRun run(const QStringList& arguments) { return test::run_process(QStringLiteral(MAQUETRA_CLI), arguments); }

QString fixture(const QString& name) { return test::fixtures_dir() + "/pub/" + name; }

// Creates the target's folder first, because QFile::copy doesn't. It returns void because
// ASSERT_TRUE can only be used in such a function.
void copy(const QString& from, const QString& to) {
  QDir().mkpath(QFileInfo(to).path());
  ASSERT_TRUE(QFile::copy(from, to)) << to.toStdString();
}

// archive/Sample.pub, archive/2019/Autumn.pub (a newsletter), archive/2019/Broken.pub (cut in half),
// archive/2019/Letter.pub (a Word file), archive/old/Sample.PUB (98, same name) and
// archive/notes.txt; a second source holds another Sample.pub.
class ArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MAQUETRA_REQUIRE_FIXTURES();
    copy(fixture("poi/Sample.pub"), archive() + "/Sample.pub");
    copy(fixture("poi/SampleNewsletter.pub"), archive() + "/2019/Autumn.pub");
    copy(fixture("corrupt/truncated-half.pub"), archive() + "/2019/Broken.pub");
    copy(fixture("non-publisher/simple.doc"), archive() + "/2019/Letter.pub");
    copy(fixture("poi/Sample98.pub"), archive() + "/old/Sample.PUB");
    copy(fixture("poi/Simple.pub"), dir_.file("more/Sample.pub"));
    QFile notes(archive() + "/notes.txt");
    // Opening for writing is enough to create the file, empty. It isn't a .pub file, so it must
    // not appear among the converted files.
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  }
  QString archive() const { return dir_.file("archive"); }
  QString out() const { return dir_.file("out"); }
  Json report() const { return parse_json(test::read_all(dir_.file("report.json"))); }
  // Finds an entry by its path below its source, comparing case. Where two sources hold the same
  // relative path, the first entry wins; null means none matched. The pointer leads into the given
  // report, so callers keep that report in a variable.
  const Json* file_entry(const Json& report, const char* relative) const {
    for (const Json& file : report["files"]) {
      if (file["relative"] == relative) return &file;
    }
    return nullptr;
  }

  test::TempDir dir_;
};

TEST_F(ArchiveTest, PdfsOfAFolderKeepItsStructureAndEveryFailureIsReported) {
  // Two jobs run at once, yet the report is expected in source order, whichever file finishes
  // first.
  const test::ProcessRun result = run({"convert-pub", archive(), dir_.file("more"), "--out", out(), "--to", "pdf",
                                       "--jobs", "2", "--report", dir_.file("report.json")});
  ASSERT_EQ(result.status, 3) << result.err.toStdString();  // some files failed
  // The six are all the files tried, five from the archive and one from the second source; the two
  // failures are among them.
  EXPECT_TRUE(result.err.contains("Converted 6 file(s): ")) << result.err.toStdString();
  EXPECT_TRUE(result.err.contains(", 2 failed"));
  EXPECT_TRUE(result.err.contains("Failed: 2019/Letter.pub: Letter.pub is a compound document but has no Publisher content"));

  const Json r = report();
  EXPECT_EQ(r["to"], "pdf");
  EXPECT_EQ(r["counts"]["failed"], 2);
  // Has to hold before the loop below indexes the entries.
  ASSERT_EQ(r["files"].size(), 6u);
  struct Expected {
    const char* relative;
    const char* status;
    int pages;
    const char* output;  // below out/, "" for none
  };
  // In the order of the sources, within a folder by path; "Sample.pub" of the second source
  // takes a number.
  const Expected expected[] = {{"2019/Autumn.pub", "limitations", 4, "2019/Autumn.pdf"},
                               {"2019/Broken.pub", "failed", 0, ""},
                               {"2019/Letter.pub", "failed", 0, ""},
                               {"Sample.pub", "converted", 2, "Sample.pdf"},
                               {"old/Sample.PUB", "converted", 2, "old/Sample.pdf"},
                               {"Sample.pub", "converted", 1, "Sample_2.pdf"}};
  for (size_t i = 0; i < std::size(expected); ++i) {
    const Json& file = r["files"][i];
    SCOPED_TRACE(expected[i].relative);
    EXPECT_EQ(file["relative"], expected[i].relative);
    EXPECT_EQ(file["status"], expected[i].status);
    EXPECT_EQ(file["pages"], expected[i].pages);
    // A failed file has an error text and no outputs; its page count of 0 has been checked above.
    if (*expected[i].output == '\0') {
      EXPECT_TRUE(file["outputs"].empty());
      EXPECT_FALSE(file["error"].get<std::string>().empty());
      continue;
    }
    const QString pdf = QDir(out()).filePath(expected[i].output);
    // The report names outputs by full path, and standard output lists the same path on a line of
    // its own.
    EXPECT_EQ(file["outputs"], Json::array({pdf.toStdString()}));
    EXPECT_TRUE(file["error"].is_null());
    EXPECT_TRUE(result.out.contains(pdf + "\n"));
    QProcess info;
    // Counts the pages with a separate tool, so the report's figure isn't checked against itself.
    // The line end in the pattern keeps an expected 1 from matching 12.
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(
        QStringLiteral("Pages:\\s+%1\\n").arg(expected[i].pages))));
  }
  const Json& autumn = *file_entry(r, "2019/Autumn.pub");
  EXPECT_GT(autumn["frames_placed"].get<int>(), 20);
  EXPECT_FALSE(autumn["limitations"].empty());
  EXPECT_TRUE(autumn["warnings"].is_array());
  // Nothing but the outputs: no project folder, no picture, no scratch left in DIR.
  QStringList written;
  // Hidden files are listed as well, so a leftover whose name starts with a dot would show up.
  for (QDirIterator walk(out(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); walk.hasNext();)
    written << QDir(out()).relativeFilePath(walk.next());
  // QDirIterator promises no order, so the list is sorted before it is compared.
  written.sort();
  EXPECT_EQ(written, (QStringList{"2019/Autumn.pdf", "Sample.pdf", "Sample_2.pdf", "old/Sample.pdf"}));

  // A second run replaces nothing: its outputs take the next numbers.
  const test::ProcessRun again = run({"convert-pub", archive() + "/Sample.pub", "--out", out(), "--to", "pdf"});
  EXPECT_EQ(again.status, 0) << again.err.toStdString();
  // Sample.pdf and Sample_2.pdf are there from the first run, so the next free number is 3. The
  // comparison is exact: standard output holds this path and nothing else.
  EXPECT_EQ(again.out, QDir(out()).filePath("Sample_3.pdf") + "\n");
}

TEST_F(ArchiveTest, ProjectFoldersAndPagePictures) {
  // No --to is given, so this also pins the default, which is a project folder. Sample.PUB lies
  // directly in its source old/, so both projects belong at the top of the output and the second
  // becomes Sample_2.
  ASSERT_EQ(run({"convert-pub", archive() + "/Sample.pub", archive() + "/old", "--out", out(), "--jobs", "1",
                 "--report", dir_.file("report.json")})
                .status,
            0);
  const Json r = report();
  EXPECT_EQ(r["to"], "project");
  const QString folder = QDir(out()).filePath("Sample.maquetra");
  // The lookup tells Sample.pub from Sample.PUB by case, so this is the first source's entry.
  EXPECT_EQ((*file_entry(r, "Sample.pub"))["outputs"], Json::array({folder.toStdString()}));
  const ProjectModel project = project_from_json_text(test::read_all(folder + "/project.json"));
  EXPECT_EQ(project.name, "Sample");
  EXPECT_EQ(project.page_count(), 2);
  EXPECT_TRUE(QFileInfo::exists(QDir(out()).filePath("Sample_2.maquetra/project.json")));  // Sample.PUB

  // The output goes to a fresh folder, so numbering starts again. The two-page file gives one
  // picture per page, with the page in its name. The one-page file gets no page suffix but still
  // takes _2, although no Sample.png exists.
  const test::ProcessRun pictures = run({"convert-pub", archive() + "/Sample.pub", dir_.file("more"), "--out",
                                         dir_.file("png"), "--to", "png"});
  ASSERT_EQ(pictures.status, 0) << pictures.err.toStdString();
  for (const char* name : {"Sample-page-1.png", "Sample-page-2.png", "Sample_2.png"})
    EXPECT_TRUE(QFileInfo(dir_.file("png/") + name).size() > 0) << name;
}

TEST_F(ArchiveTest, AFileBeyondTheSizeLimitIsRefusedWithItsSize) {
  // A sparse file: 600 MB that take no room on the disk, starting as a compound file does.
  const QString huge = archive() + "/Huge.pub";
  QFile file(huge);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(test::read_all(fixture("poi/Simple.pub")).left(512));
  // 600 << 20 is 600 * 1,048,576 = 629,145,600 bytes, which the message gives as 600 MB, above the
  // limit of 512 MB.
  ASSERT_TRUE(file.resize(600LL << 20));
  // Closed before the command starts, so that the buffered first bytes are on disk when it reads
  // the file.
  file.close();
  const test::ProcessRun result =
      run({"convert-pub", huge, archive() + "/Sample.pub", "--out", out(), "--to", "pdf", "--report", dir_.file("report.json")});
  EXPECT_EQ(result.status, 3);
  const Json r = report();
  const Json& entry = *file_entry(r, "Huge.pub");
  EXPECT_EQ(entry["status"], "failed");
  EXPECT_TRUE(QString::fromStdString(entry["error"].get<std::string>()).contains("too large (600 MB; the limit is 512 MB)"))
      << entry["error"];
  // The refusal concerns one file only: the source after it is still converted, hence status 3 for
  // a partial failure.
  EXPECT_EQ((*file_entry(r, "Sample.pub"))["status"], "converted");
}

TEST(ConvertPubCommandTest, UsageAndInputErrors) {
  test::TempDir dir;
  // Status 2 stands for a wrong command line: no source, an unknown format or zero jobs. The
  // folder passed in the next two calls exists, so only the option can be at fault.
  EXPECT_EQ(run({"convert-pub", "--out", dir.file("out")}).status, 2);
  EXPECT_EQ(run({"convert-pub", dir.path(), "--out", dir.file("out"), "--to", "docx"}).status, 2);
  EXPECT_EQ(run({"convert-pub", dir.path(), "--out", dir.file("out"), "--jobs", "0"}).status, 2);
  // The folder exists but holds no Publisher file. The command line is valid, so the status is 1,
  // the same as for a source that doesn't exist.
  const test::ProcessRun empty = run({"convert-pub", dir.path(), "--out", dir.file("out")});
  EXPECT_EQ(empty.status, 1);
  EXPECT_TRUE(empty.err.contains("No Publisher (.pub) files under")) << empty.err.toStdString();
  EXPECT_EQ(run({"convert-pub", dir.file("missing"), "--out", dir.file("out")}).status, 1);
}

}  // namespace
}  // namespace maquetra
