#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "document/document_json.h"
#include "importers/import_pub_command.h"
#include "qt_printers.h"
#include "test_support.h"

namespace maquetra {
namespace {

struct CliRun {
  int status;
  QString out;
  QString err;
};

CliRun run(const QStringList& arguments) {
  QString out;
  QString err;
  QTextStream out_stream(&out);
  QTextStream err_stream(&err);
  const int status = run_import_pub_command(QStringList{"maquetra-cli"} + arguments, out_stream, err_stream);
  out_stream.flush();
  err_stream.flush();
  return {status, out, err};
}

QString fixture(const char* name) { return test::fixtures_dir() + "/pub/" + name; }

TEST(ImportPubCommandTest, ImportsIntoANewProjectFolder) {
  test::TempDir dir;
  const QString folder = dir.file("Gallery.maquetra");
  const CliRun result =
      run({"import-pub", fixture("poi/SampleBrochure.pub"), "--out", folder, "--name", "Gallery"});
  ASSERT_EQ(result.status, 0) << result.err.toStdString();
  EXPECT_TRUE(result.out.startsWith("Pages: 1 (the file does not record a page count)\nText blocks: 19"));
  EXPECT_TRUE(result.out.contains("Not carried across:"));

  const ProjectModel project = project_from_json_text(test::read_all(QDir(folder).filePath("project.json")));
  EXPECT_EQ(project.name, QStringLiteral("Gallery"));
  QStringList assets;
  for (const auto& [page, layer] : project.all_layers()) {
    if (const auto* image = layer->as<ImageObjectModel>()) {
      assets << *image->asset_id;
      EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath("assets/" + *image->asset_id)));
    }
  }
  EXPECT_EQ(assets.size(), 3);
  for (const char* sub : {"previews", "cache", "exports"})
    EXPECT_TRUE(QFileInfo(QDir(folder).filePath(sub)).isDir());

  // The folder now holds a project: a second import into it is refused.
  const CliRun again = run({"import-pub", fixture("poi/Simple.pub"), "--out", folder});
  EXPECT_EQ(again.status, 1);
  EXPECT_TRUE(again.err.contains("already holds a project"));
}

TEST(ImportPubCommandTest, JsonReportAndDryRun) {
  test::TempDir dir;
  const QString folder = dir.file("preview");
  const CliRun result = run({"import-pub", fixture("poi/51318.pub"), "--dry-run", "--json", "--out", folder});
  ASSERT_EQ(result.status, 0) << result.err.toStdString();
  const Json report = parse_json(result.out.toUtf8());
  EXPECT_EQ(report["text_blocks"], 2);
  EXPECT_EQ(report["images_recovered"], 1);
  EXPECT_EQ(report.begin().key(), "source_path");
  EXPECT_FALSE(QFileInfo::exists(folder));
  EXPECT_EQ(run({"import-pub", fixture("poi/51318.pub"), "--dry-run"}).status, 0);
}

TEST(ImportPubCommandTest, RejectionsAndUsage) {
  test::TempDir dir;
  const CliRun word = run({"import-pub", fixture("non-publisher/simple.doc"), "--out", dir.file("doc")});
  EXPECT_EQ(word.status, 1);
  EXPECT_EQ(
      word.err,
      "simple.doc is a compound document but has no Publisher content. It may be a Word or Excel file with "
      "the wrong extension.\n");
  EXPECT_FALSE(QFileInfo::exists(dir.file("doc/project.json")));

  for (const QStringList& arguments :
       {QStringList{}, QStringList{"import-pub"}, QStringList{"export", "x.pub"},
        QStringList{"import-pub", "a.pub"}, QStringList{"import-pub", "a.pub", "--out"},
        QStringList{"import-pub", "a.pub", "b.pub", "--out", "x"},
        QStringList{"import-pub", "a.pub", "--out", "x", "--colour"}}) {
    const CliRun usage = run(arguments);
    EXPECT_EQ(usage.status, 2) << arguments.join(' ').toStdString();
    EXPECT_TRUE(usage.err.startsWith("usage: maquetra-cli import-pub FILE --out PROJECT_DIR"));
  }
}

}  // namespace
}  // namespace maquetra
