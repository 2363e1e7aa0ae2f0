#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>

#include "document/document_json.h"
#include "document/file_io.h"
#include "editor_test_support.h"
#include "test_support.h"

namespace maquetra {
namespace {

// Outputs that fail or are interrupted part-way leave the earlier file byte for byte, and no
// partial file beside it.
class SafeOutputTest : public ::testing::Test {
 protected:
  // `pages` pages of 400 × 400, each showing a noise photo, so that every output is far
  // larger than the file-size cap below.
  void write_design(int pages) {
    // Sets the member that the tests pass to the program, so this has to run before the arguments
    // are built.
    folder = dir.file("d.maquetra");
    QDir().mkpath(folder + "/assets");
    QImage noise(400, 400, QImage::Format_RGB32);
    // Random pixels hardly compress, which keeps the outputs large: 400 × 400 pixels at three
    // bytes are about 480 KB. The fixed seed gives the same picture on every run.
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y) {
      for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, random.generate() | 0xff000000u);
    }
    ASSERT_TRUE(noise.save(folder + "/assets/noise.png"));
    ProjectModel project = test::make_project(400, 400, {test::image_layer("photo", "noise.png", 0, 0, 400, 400)});
    project.name = "Safe";
    for (int i = 1; i < pages; ++i) {
      project.add_page().layers = project.pages[0].layers;
    }
    write_file_atomic(folder + "/project.json", project_to_file_text(project));
  }

  // Hidden files are listed too, so that a partial file with a leading dot is noticed. The list
  // comes sorted by name, so two listings can be compared directly.
  QStringList out_files() const { return QDir(dir.file("out")).entryList(QDir::Files | QDir::Hidden); }

  // Starts the command with `work` as its temporary folder and returns once its first stage
  // is being written there; false when it ended before.
  static bool start_writing(QProcess& process, const QStringList& arguments, const QString& work) {
    QDir().mkpath(work);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", work);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MAQUETRA_CLI), arguments);
    if (!process.waitForStarted()) return false;
    while (!process.waitForFinished(1)) {
      QDirIterator files(work, {"*rgb*"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
      if (files.hasNext()) return true;
    }
    return false;
  }

  test::TempDir dir;
  QString folder;
};

TEST_F(SafeOutputTest, AFullDiskKeepsTheEarlierOutput) {
  write_design(1);
  struct Case {
    const char* file;
    QStringList options;
  };
  const Case cases[] = {{"page.png", {}},
                        {"page.jpg", {"--quality", "100"}},
                        {"page.pdf", {}},
                        {"print.pdf", {"--format", "print-pdf"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const QString out = dir.file(QStringLiteral("out/") + c.file);
    const QStringList arguments = QStringList{"render", folder, "--out", out} + c.options;
    ASSERT_EQ(test::run_process(QStringLiteral(MAQUETRA_CLI), arguments).status, 0);
    const QByteArray earlier = test::read_all(out);
    ASSERT_GT(earlier.size(), 64 * 1024);
    const QStringList before = out_files();

    const test::LimitedRun full =
        test::run_limited(QStringLiteral(MAQUETRA_CLI), arguments, {0, 32 * 1024}, 120000);
    ASSERT_FALSE(full.crashed || full.timed_out);
    EXPECT_EQ(full.status, 1);
    // The message names the output and the system's reason, also when a stage in the
    // temporary folder is what failed.
    EXPECT_TRUE(full.err.startsWith("maquetra-cli: Could not write " + out + ": File too large"))
        << full.err.toStdString();
    EXPECT_EQ(test::read_all(out), earlier);
    EXPECT_EQ(out_files(), before);
  }
}

TEST_F(SafeOutputTest, AFullDiskFailsAPackAndKeepsItsEarlierFiles) {
  write_design(1);
  const QStringList arguments = {"pack", folder, "--out", dir.file("out"), "--sizes", "Flyer"};
  ASSERT_EQ(test::run_process(QStringLiteral(MAQUETRA_CLI), arguments).status, 0);
  const QStringList written = out_files();
  ASSERT_EQ(written.size(), 2);  // the picture and the manifest
  std::vector<QByteArray> earlier;
  for (const QString& name : written) earlier.push_back(test::read_all(dir.file("out/" + name)));

  const test::LimitedRun full = test::run_limited(QStringLiteral(MAQUETRA_CLI), arguments, {0, 32 * 1024}, 120000);
  ASSERT_FALSE(full.crashed || full.timed_out);
  EXPECT_EQ(full.status, 1) << full.err.toStdString();
  EXPECT_TRUE(full.err.contains("File too large")) << full.err.toStdString();
  // This has to hold before the loop, which pairs names and earlier bytes by position.
  ASSERT_EQ(out_files(), written);
  for (int i = 0; i < written.size(); ++i) EXPECT_EQ(test::read_all(dir.file("out/" + written[i])), earlier[i]);
}

TEST_F(SafeOutputTest, AKilledPrintExportLeavesTheEarlierFile) {
  write_design(50);
  const QString out = dir.file("out/print.pdf");
  const QStringList arguments = {"render", folder, "--out", out, "--format", "print-pdf"};
  ASSERT_EQ(test::run_process(QStringLiteral(MAQUETRA_CLI), arguments).status, 0);
  const QByteArray earlier = test::read_all(out);

  // A second export killed while it writes its pages: as soon as its working copy exists in
  // the temporary folder it is given.
  const QString work = dir.file("work");
  QProcess process;
  ASSERT_TRUE(start_writing(process, arguments, work)) << "the export ended before it could be interrupted";
  kill(static_cast<pid_t>(process.processId()), SIGKILL);
  process.waitForFinished();
  EXPECT_EQ(test::read_all(out), earlier);

  // Killed outright, it could not remove its working folder: the next command does.
  ASSERT_EQ(QDir(work).entryList({"maquetra-*"}, QDir::Dirs).size(), 1);
  QProcess next;
  next.setProcessEnvironment(process.processEnvironment());
  next.start(QStringLiteral(MAQUETRA_CLI), {"render", folder, "--out", dir.file("out/page.png")});
  ASSERT_TRUE(next.waitForFinished(120000));
  EXPECT_EQ(next.exitCode(), 0);
  EXPECT_TRUE(QDir(work).entryList({"maquetra-*"}, QDir::Dirs).isEmpty());
}

// Ended by SIGTERM or SIGINT part-way, a print export removes its working folder and ends
// by that signal; the earlier file stays.
TEST_F(SafeOutputTest, AnInterruptedPrintExportLeavesNoWorkingFolder) {
  write_design(50);
  const QString out = dir.file("out/print.pdf");
  const QStringList arguments = {"render", folder, "--out", out, "--format", "print-pdf"};
  ASSERT_EQ(test::run_process(QStringLiteral(MAQUETRA_CLI), arguments).status, 0);
  const QByteArray earlier = test::read_all(out);
  for (const int signal_number : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal_number);
    const QString work = dir.file(QStringLiteral("work%1").arg(signal_number));
    QProcess process;
    ASSERT_TRUE(start_writing(process, arguments, work)) << "the export ended before it could be interrupted";
    kill(static_cast<pid_t>(process.processId()), signal_number);
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit) << "ended by the signal";
    EXPECT_TRUE(QDir(work).entryList({"maquetra-*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
    EXPECT_EQ(test::read_all(out), earlier);
  }
}

}  // namespace
}  // namespace maquetra
