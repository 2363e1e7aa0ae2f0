/*
 * Runs the command line program as a separate process and judges an import by its exit status, its
 * two output streams and the files it leaves behind. Status 0 means success, 1 an import that was
 * refused or failed, and 2 a wrong command line. Each test works in its own temporary folder, so
 * the project one test writes cannot make another test's import be refused.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "document/document_json.h"
#include "qt_printers.h"
#include "test_support.h"

namespace maquetra {
namespace {

// QStringLiteral takes only a literal, so the build has to define MAQUETRA_CLI as a quoted path.
test::ProcessRun run(const QStringList& arguments) { return test::run_process(QStringLiteral(MAQUETRA_CLI), arguments); }

QString fixture(const char* name) { return test::fixtures_dir() + "/pub/" + name; }

TEST(ImportPubCommandTest, ImportsIntoANewProjectFolder) {
  MAQUETRA_REQUIRE_FIXTURES();
  test::TempDir dir;
  const QString folder = dir.file("Gallery.maquetra");
  const test::ProcessRun result =
      run({"import-pub", fixture("poi/SampleBrochure.pub"), "--out", folder, "--name", "Gallery"});
  // Stops the test here on failure, with the program's error text, since the checks below read the
  // project it should have written.
  ASSERT_EQ(result.status, 0) << result.err.toStdString();
  EXPECT_TRUE(result.out.startsWith("Pages: 2\nText blocks: 19"));
  // Everything of this file comes across: the report lists nothing left behind.
  EXPECT_FALSE(result.out.contains("Not carried across:")) << result.out.toStdString();

  const ProjectModel project = project_from_json_text(test::read_all(QDir(folder).filePath("project.json")));
  EXPECT_EQ(project.name, QStringLiteral("Gallery"));
  QStringList assets;
  for (const auto& [page, layer] : project.all_layers()) {
    if (const auto* image = layer->as<ImageObjectModel>()) {
      assets << *image->asset_id;
      EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath("assets/" + *image->asset_id)));
    }
  }
  // Counts image layers, not distinct files: a picture shown in two frames would add two.
  EXPECT_EQ(assets.size(), 8);  // every picture frame, the five metafiles converted
  for (const char* sub : {"previews", "cache", "exports"})
    EXPECT_TRUE(QFileInfo(QDir(folder).filePath(sub)).isDir());

  // The folder now holds a project: a second import into it is refused.
  const test::ProcessRun again = run({"import-pub", fixture("poi/Simple.pub"), "--out", folder});
  EXPECT_EQ(again.status, 1);
  EXPECT_TRUE(again.err.contains("already holds a project"));
}

TEST(ImportPubCommandTest, JsonReportAndDryRun) {
  MAQUETRA_REQUIRE_FIXTURES();
  test::TempDir dir;
  const QString folder = dir.file("preview");
  // --out is passed along with --dry-run so that the check below can show the folder is not
  // created; the last run shows that a dry run also works without it.
  const test::ProcessRun result = run({"import-pub", fixture("poi/51318.pub"), "--dry-run", "--json", "--out", folder});
  ASSERT_EQ(result.status, 0) << result.err.toStdString();
  const Json report = parse_json(result.out.toUtf8());
  EXPECT_EQ(report["text_blocks"], 2);
  EXPECT_EQ(report["images_recovered"], 1);
  EXPECT_EQ(report["pages"], 1);
  EXPECT_EQ(report["frames_placed"], 3);  // two text frames and a picture
  EXPECT_EQ(report["shapes_placed"], 10);  // the logo's and the groups' members among them
  // Holds only while the JSON object keeps its keys in the order written; sorted keys would put
  // "frames_placed" ahead of "source_path".
  EXPECT_EQ(report.begin().key(), "source_path");
  EXPECT_FALSE(QFileInfo::exists(folder));
  EXPECT_EQ(run({"import-pub", fixture("poi/51318.pub"), "--dry-run"}).status, 0);
}

TEST(ImportPubCommandTest, AFullDiskFailsTheImportWithoutACutOffProject) {
  MAQUETRA_REQUIRE_FIXTURES();
  test::TempDir dir;
  const QString folder = dir.file("Full.maquetra");
  const test::LimitedRun full = test::run_limited(
      QStringLiteral(MAQUETRA_CLI), {"import-pub", fixture("poi/SampleBrochure.pub"), "--out", folder}, {0, 4096},
      120000);
  // The exit status means something only if the program ended by itself, so a crash or a timeout
  // is ruled out first.
  ASSERT_FALSE(full.crashed || full.timed_out);
  EXPECT_EQ(full.status, 1);
  // "File too large" is the system's text for a write beyond the file size limit, which stands in
  // for the full disk.
  EXPECT_TRUE(full.err.contains("Could not write " + QDir(folder).filePath("project.json") + ": File too large"))
      << full.err.toStdString();
  // Hidden files are listed too, so a leftover dot file would show up. Folders are not, so an
  // assets folder may remain.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
  // Pictures are whole or absent.
  for (const QString& name : QDir(folder + "/assets").entryList(QDir::Files | QDir::Hidden)) {
    // A dot file here would be a partly written picture left behind. The loop also passes when no
    // picture was written.
    EXPECT_FALSE(name.startsWith('.')) << name.toStdString();
    EXPECT_FALSE(QImage(folder + "/assets/" + name).isNull()) << name.toStdString();
  }
}

TEST(ImportPubCommandTest, RejectionsAndUsage) {
  MAQUETRA_REQUIRE_FIXTURES();
  test::TempDir dir;
  const test::ProcessRun word = run({"import-pub", fixture("non-publisher/simple.doc"), "--out", dir.file("doc")});
  EXPECT_EQ(word.status, 1);
  // Compares the whole error output, final newline included; the message gives the file name
  // without its folder.
  EXPECT_EQ(
      word.err,
      "maquetra-cli: simple.doc is a compound document but has no Publisher content. It may be a Word or Excel "
      "file with the wrong extension.\n");
  EXPECT_FALSE(QFileInfo::exists(dir.file("doc/project.json")));

  // Asked for JSON, a refusal is a JSON object on standard output too.
  for (const QString& refused : {fixture("non-publisher/simple.doc"), dir.file("missing.pub")}) {
    const test::ProcessRun json = run({"import-pub", refused, "--json", "--out", dir.file("doc")});
    EXPECT_EQ(json.status, 1);
    const Json refusal = parse_json(json.out.toUtf8());
    // The path comes back as it was passed in, unlike the bare file name in the message.
    EXPECT_EQ(refusal["source_path"], refused.toStdString());
    EXPECT_EQ(refusal["error_type"], "PubImportError");
    // The same message goes to both streams: the JSON holds it bare, and standard error adds the
    // program name and a newline.
    EXPECT_EQ("maquetra-cli: " + refusal["error"].get<std::string>() + "\n", json.err.toStdString());
  }

  // In order: no arguments, no --out, --out without a value, two input files, an unknown option.
  // No a.pub is created, so status 2 rather than 1 shows that the command line is checked before
  // the file is opened.
  for (const QStringList& arguments :
       {QStringList{"import-pub"}, QStringList{"import-pub", "a.pub"}, QStringList{"import-pub", "a.pub", "--out"},
        QStringList{"import-pub", "a.pub", "b.pub", "--out", "x"},
        QStringList{"import-pub", "a.pub", "--out", "x", "--colour"}}) {
    const test::ProcessRun usage = run(arguments);
    EXPECT_EQ(usage.status, 2) << arguments.join(' ').toStdString();
    EXPECT_TRUE(usage.err.startsWith("usage: maquetra-cli import-pub FILE --out PROJECT_DIR"));
  }
  // Help that was asked for goes to standard output with status 0, while the same usage line after
  // a mistake goes to standard error.
  const test::ProcessRun help = run({"import-pub", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.startsWith("usage: maquetra-cli import-pub FILE"));
}

}  // namespace
}  // namespace maquetra
