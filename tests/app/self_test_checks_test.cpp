/*
 * Tests the self-test from two sides. The library cases build small template folders on disk,
 * point AppPaths at them, pick one check by its key and compare the counts, or the false, that it
 * returns; the process case starts the real executable and parses its single line of output. A
 * failing check shows itself here as a false result, as an exception, or as an entry in the report
 * of run_checks.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include "app/self_test.h"
#include "services/template_service.h"
#include "test_support.h"

namespace maquetra {
namespace {

// A template library of `folders` folders, each with a manifest and a project, of which
// the first `previews` also hold a preview.
QString make_library(const test::TempDir& tmp, int folders, int previews) {
  const QString root = tmp.file("templates");
  // Made even for zero folders, so that an empty library exists on disk and differs from a missing
  // one.
  QDir().mkpath(root);
  for (int i = 0; i < folders; ++i) {
    // Two digits with a leading zero (t00, t01) keep the order by name equal to the order by
    // number for up to 100 folders.
    const QString folder = root + QStringLiteral("/t%1").arg(i, 2, 10, QLatin1Char('0'));
    test::write_all(folder + "/manifest.json", "{}");
    test::write_all(folder + "/project.json", "{}");
    if (i < previews) test::write_all(folder + "/preview.png", "png");
  }
  return root;
}

Json run_check(const QString& key, const QString& templates_dir) {
  AppPaths paths;
  paths.templates_dir = templates_dir;
  for (const SelfTestCheck& check : self_test_checks(paths)) {
    if (check.key == key.toStdString()) return check.run();
  }
  // An unknown key throws, so a renamed check fails its tests instead of yielding some default
  // result.
  throw std::runtime_error("no such check");
}

TEST(SelfTestChecks, PreviewCoverageThreshold) {
  test::TempDir tmp19;
  // 19 of 20 is 95 % and passes with its counts; 18 of 20 is 90 % and gives false. The limit
  // therefore lies above 90 % and no higher than 95 %.
  EXPECT_EQ(run_check("template_previews", make_library(tmp19, 20, 19)),
            (Json{{"templates", 20}, {"with_preview", 19}}));
  test::TempDir tmp18;
  EXPECT_EQ(run_check("template_previews", make_library(tmp18, 20, 18)), Json(false));
}

TEST(SelfTestChecks, EmptyAndMissingLibraries) {
  test::TempDir tmp;
  const QString empty = make_library(tmp, 0, 0);
  EXPECT_EQ(run_check("templates_present", empty), (Json{{"total", 0}, {"usable", 0}}));
  // No templates means no coverage: the check fails and does not count zero of zero as complete.
  EXPECT_EQ(run_check("template_previews", empty), Json(false));

  const QString missing = tmp.file("nowhere");
  EXPECT_EQ(run_check("templates_present", missing), (Json{{"total", 0}, {"usable", 0}}));
  // The two checks differ on a missing folder: one counts it as empty, the other throws.
  EXPECT_THROW(run_check("template_previews", missing), FileNotFoundError);
}

TEST(SelfTestChecks, CountsTheFoldersTheLibraryLists) {
  test::TempDir tmp;
  const QString root = make_library(tmp, 2, 2);
  // The hidden folder holds no files, so it raises the total to 3 and leaves 2 usable.
  QDir().mkpath(root + "/.hidden");
  const QStringList listed = template_folder_names(root);
  EXPECT_EQ(listed, (QStringList{".hidden", "t00", "t01"}));
  EXPECT_EQ(run_check("templates_present", root), (Json{{"total", listed.size()}, {"usable", 2}}));
}

TEST(SelfTestChecks, UsableNeedsBothFiles) {
  test::TempDir tmp;
  const QString root = make_library(tmp, 2, 2);
  test::write_all(root + "/only_manifest/manifest.json", "{}");
  test::write_all(root + "/only_project/project.json", "{}");
  EXPECT_EQ(run_check("templates_present", root), (Json{{"total", 4}, {"usable", 2}}));
}

TEST(SelfTestChecks, AnUnreadableTemplateFailsTheTemplateCheck) {
  test::TempDir tmp;
  const QString root = make_library(tmp, 2, 2);
  // The explicit length keeps the bytes after the embedded NUL, where a plain C string would end.
  // Four escaped bytes, eight of text and the literal's own terminator make 13.
  test::write_all(root + "/t01/manifest.json", QByteArray("\x89\x03\xff\x00 garbage", 13));
  AppPaths paths;
  paths.templates_dir = root;
  std::vector<SelfTestCheck> checks;
  for (const SelfTestCheck& check : self_test_checks(paths)) {
    if (check.key == "templates_present") checks.push_back(check);
  }
  // Just the one check is run, so the report can be compared with exactly one failed key and one
  // error.
  const SelfTestReport report = run_checks(checks);
  EXPECT_EQ(report.failed, std::vector<std::string>{"templates_present"});
  ASSERT_EQ(report.errors.size(), 1u);
  const std::string error = report.errors[0];
  EXPECT_NE(error.find("1 template(s) cannot be read: " + (root + "/t01/manifest.json").toStdString()),
            std::string::npos)
      << error;
}

TEST(SelfTestProcess, SwitchAfterOtherArgumentsRunsTheSelfTest) {
  QProcess process;
  process.start(QStringLiteral(MAQUETRA_EXECUTABLE), {"--some-option", "--self-test"});
  ASSERT_TRUE(process.waitForFinished(120000));
  const QString output = QString::fromUtf8(process.readAllStandardOutput());
  ASSERT_EQ(output.count('\n'), 1) << output.toStdString();
  ASSERT_TRUE(output.startsWith("SELF_TEST {\"results\": {\"templates_present\": ")) << output.toStdString();
  // Drops the ten characters of "SELF_TEST " so that the rest of the line parses as JSON.
  const Json report = parse_json(output.mid(10).trimmed().toUtf8());
  std::vector<std::string> keys;
  for (const auto& [key, value] : report["results"].items()) keys.push_back(key);
  // This order is not alphabetical, so the comparison also needs Json to keep the keys as they
  // stand in the text.
  EXPECT_EQ(keys, (std::vector<std::string>{"templates_present", "template_previews", "template_renders",
                                            "rich_text", "multipage", "print_export", "pub_importer",
                                            "svg_icons", "optional_ai_honest"}));
  // The built-in library and every module pass: the line ends with no errors and no failures.
  EXPECT_TRUE(output.trimmed().endsWith("\"errors\": [], \"failed\": []}")) << output.toStdString();
  EXPECT_EQ(report["results"]["template_renders"]["template"], "accounting_linkedin_banner") << "the first in the library";
  EXPECT_EQ(report["results"]["print_export"]["pages"], 2);
  EXPECT_EQ(process.exitCode(), 0);
  EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).isEmpty());
}

}  // namespace
}  // namespace maquetra
