/*
 * Runs the built maquetra-cli as a separate process and checks its exit status, both output
 * streams and the files it leaves. SetUp writes a small project folder for each test; a test may
 * then replace its project.json or pictures before it calls cli(). Since nothing is shared in
 * memory with the tool, results are read back from JSON, images, PDFs or saved projects. Results
 * go to standard output and complaints to standard error. Status 0 means success, 1 that the input
 * or a requested value could not be used, and 2 a usage error or an export whose pictures are
 * missing or damaged.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <functional>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include "document/document_json.h"
#include "document/file_io.h"
#include "document/json.h"
#include "editor/text_backdrops.h"
#include "services/text_contrast.h"
#include "editor_test_support.h"
#include "export_test_support.h"
#include "test_support.h"

namespace maquetra {
namespace {

// The build has to define MAQUETRA_CLI as a string literal, since QStringLiteral accepts nothing
// else.
test::ProcessRun cli(const QStringList& arguments) {
  return test::run_process(QStringLiteral(MAQUETRA_CLI), arguments);
}

// A project folder with two pages (600 × 300 and 300 × 300) and a picture in its assets.
class CliTest : public ::testing::Test {
 protected:
  // The green photo covers (0, 0) to (100, 100) and the blue box (200, 100) to (250, 150); the
  // pixel checks in the tests rely on these places. Tests that need other layers overwrite
  // project.json but keep the folder and its photo.png.
  void SetUp() override {
    ProjectModel project = test::make_project(600, 300,
                                              {test::image_layer("photo", "photo.png", 0, 0, 100, 100),
                                               test::filled_rect("box", 200, 100, 50, 50, "#0000FF")});
    project.name = "Cli Design";
    project.add_page("Back").canvas.width = 300;
    project.pages[1].canvas.height = 300;
    // Page 1 is made active again after the second page was added, so the file is saved with its
    // first page in front.
    project.set_active_page(0);
    folder = dir.file("Cli Design.maquetra");
    QDir().mkpath(folder + "/assets");
    // The project lists no assets of its own here: the layer names photo.png and the tool finds it
    // in the assets folder.
    test::write_band_picture(folder + "/assets/photo.png", 100, 100, {QColor(0, 200, 0)});
    write_file_text(folder + "/project.json", project_to_file_text(project));
  }
  test::TempDir dir;
  QString folder;
};

TEST_F(CliTest, RendersEveryFormatFromAProjectFolderOrItsFile) {
  // The format follows from the suffix of --out as long as --format is not given. The folder out
  // does not exist yet, so the tool has to create it.
  const test::ProcessRun png = cli({"render", folder, "--out", dir.file("out/page.png")});
  ASSERT_EQ(png.status, 0) << png.err.toStdString();
  EXPECT_EQ(png.out.trimmed(), dir.file("out/page.png"));
  const QImage image(dir.file("out/page.png"));
  ASSERT_EQ(image.size(), QSize(600, 300));
  EXPECT_TRUE(test::near(image.pixelColor(50, 50), QColor(0, 200, 0)));  // the picture from assets
  EXPECT_TRUE(test::near(image.pixelColor(220, 120), QColor(0, 0, 255)));

  // The source may also be the project.json itself. Pages count from 1, so page 2 is the 300 × 300
  // one.
  const test::ProcessRun jpg = cli(
      {"render", folder + "/project.json", "--out", dir.file("page.jpeg"), "--page", "2", "--quality", "70"});
  ASSERT_EQ(jpg.status, 0) << jpg.err.toStdString();
  EXPECT_EQ(QImage(dir.file("page.jpeg")).size(), QSize(300, 300));

  // A screen PDF holds every page at its own size, or the one asked for.
  const test::ProcessRun screen = cli({"render", folder, "--out", dir.file("screen.pdf"), "--json"});
  ASSERT_EQ(screen.status, 0) << screen.err.toStdString();
  EXPECT_EQ(parse_json(screen.out.toUtf8())["sizes"].size(), 2u);
  const std::vector<QSizeF> screen_sizes = test::pdf_page_sizes_mm(dir.file("screen.pdf"));
  ASSERT_EQ(screen_sizes.size(), 2u);
  // At 96 units to the inch, 600 units are 600 / 96 × 25.4 = 158.75 mm and 300 units are 79.375
  // mm.
  EXPECT_NEAR(screen_sizes[0].width(), 158.75, 0.2);
  EXPECT_NEAR(screen_sizes[1].width(), 79.375, 0.2);
  // Drawn at 96 dpi, one pixel is one design unit, so the point inside the box is the same as in
  // the PNG above.
  EXPECT_TRUE(test::near(test::pdf_page_image(dir.file("screen.pdf"), 1, 96).pixelColor(220, 120), QColor(0, 0, 255)));
  ASSERT_EQ(cli({"render", folder, "--out", dir.file("second.pdf"), "--page", "2"}).status, 0);
  EXPECT_EQ(test::pdf_info(dir.file("second.pdf"), "Pages"), "1");
  EXPECT_NEAR(test::pdf_page_sizes_mm(dir.file("second.pdf")).at(0).width(), 79.375, 0.2);

  // The suffix .bin names no format, so --format alone decides here.
  const test::ProcessRun print =
      cli({"render", folder, "--out", dir.file("print.bin"), "--format", "print-pdf", "--json"});
  ASSERT_EQ(print.status, 0) << print.err.toStdString();
  // The figures in the blocker below: 100 pixels over 100 units are 96 ppi, and enlarged by 62 /
  // 50 = 1.24 they drop to 96 / 1.24 = 77 ppi. The picture then covers 124 units, 1.29 inches,
  // which at 300 ppi takes 387.5 pixels, rounded up to 388.
  const Json result = parse_json(print.out.toUtf8());
  EXPECT_EQ(result["outputs"], Json::array({dir.file("print.bin").toStdString()}));
  EXPECT_EQ(result["sizes"].size(), 2u);
  EXPECT_TRUE(result["timings_ms"].contains("total"));
  // The picture in the corner, 100 pixels over 100 units, is carried into the bleed: enlarged
  // by (50 + 12) / 50 about its middle it prints at 77 ppi.
  EXPECT_EQ(result["print_readiness"]["blockers"][0]["text"],
            "'photo' prints at 77 ppi; 300 ppi needs 388 × 388 pixels");
  EXPECT_EQ(result["print_readiness"]["blockers"][0]["page"], 1);
  EXPECT_EQ(result["print_readiness"]["warnings"].size(), 1u);
  EXPECT_EQ(test::pdf_info(dir.file("print.bin"), "Pages"), "2");
  // The title is the project's name, not the name of the output file.
  EXPECT_EQ(test::pdf_info(dir.file("print.bin"), "Title"), "Cli Design");

  // With neither bleed nor marks the sheet is the bare page, so its width is again 79.375 mm. The
  // suffix .pdf alone would give a screen PDF, hence the explicit --format.
  const test::ProcessRun one = cli({"render", folder, "--out", dir.file("one.pdf"), "--format", "print-pdf",
                                    "--page", "2", "--bleed", "0", "--no-crop-marks"});
  ASSERT_EQ(one.status, 0) << one.err.toStdString();
  const std::vector<QSizeF> sizes = test::pdf_page_sizes_mm(dir.file("one.pdf"));
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_NEAR(sizes[0].width(), 79.375, 0.2);

  // Press-ready: the sheet grows by 6 mm on every side, the trim stays where it was.
  const test::ProcessRun press = cli({"render", folder, "--out", dir.file("press.pdf"), "--format", "print-pdf",
                                      "--page", "2", "--press-ready"});
  ASSERT_EQ(press.status, 0) << press.err.toStdString();
  // PDF boxes are in points, 72 to the inch. The trim starts after 3 mm of bleed and the 6 mm
  // added for press, 9 mm = 25.51 pt; 300 units are 225 pt; and the whole sheet is 225 + 2 × 25.51
  // = 276.02 pt wide.
  const QRectF trim = test::pdf_page_box(dir.file("press.pdf"), 1, "TrimBox");
  EXPECT_NEAR(trim.left(), 25.51, 0.006);
  EXPECT_NEAR(trim.width(), 225.0, 0.011);
  EXPECT_NEAR(test::pdf_page_box(dir.file("press.pdf"), 1, "MediaBox").width(), 276.02, 0.011);
}

TEST_F(CliTest, RendersATemplateWithItsAssets) {
  // The templates are found from the test data folder, two levels up, so moving either folder
  // breaks this path.
  const QString templates = test::test_data_dir() + "/../../templates/flash_sale_square";
  const test::ProcessRun run = cli({"render", templates, "--out", dir.file("t.pdf")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(test::pdf_info(dir.file("t.pdf"), "Pages"), "1");
}

TEST_F(CliTest, PacksByKeyOrBySizes) {
  // With --separate-folders each size gets a folder named after its preset. The file name joins
  // the prefix, the project name and the preset: p, Cli Design and instagram_post give p_Cli
  // Design_instagram_post.jpg.
  const test::ProcessRun run = cli({"pack", folder, "--out", dir.file("pack"), "--pack", "social_launch",
                                    "--format", "jpg", "--prefix", "p", "--separate-folders", "--json"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const Json result = parse_json(run.out.toUtf8());
  ASSERT_EQ(result["outputs"].size(), 3u);
  EXPECT_EQ(result["outputs"][0],
            dir.file("pack/instagram_post/p_Cli Design_instagram_post.jpg").toStdString());
  EXPECT_EQ(result["sizes"][1]["preset_name"], "Instagram Story");
  EXPECT_EQ(QImage(dir.file("pack/facebook_link/p_Cli Design_facebook_link.jpg")).size(), QSize(1200, 630));
  EXPECT_TRUE(QFileInfo::exists(dir.file("pack/export_manifest.json")));

  // An unknown size is passed over as long as another one yields a file, so this run succeeds. In
  // the table of failures further down, Nope stands alone and the same option ends with status 1.
  const test::ProcessRun sizes = cli(
      {"pack", folder, "--out", dir.file("batch"), "--sizes", "Email Header, Nope", "--include-original"});
  ASSERT_EQ(sizes.status, 0) << sizes.err.toStdString();
  // Standard output lists the pictures only; the manifest is written beside them but not listed.
  // The original canvas comes after the named sizes.
  EXPECT_EQ(sizes.out.split('\n', Qt::SkipEmptyParts),
            QStringList({dir.file("batch/Cli Design_email_header.png"),
                         dir.file("batch/Cli Design_original_canvas.png")}));
  EXPECT_EQ(parse_json(test::read_all(dir.file("batch/export_manifest.json")))["relayout"], false);

  // The last check of this test compares this picture with the cropped one from the batch run
  // above, so that run has to come first and keep its file names.
  const test::ProcessRun relaid = cli(
      {"pack", folder, "--out", dir.file("relaid"), "--sizes", "Email Header", "--relayout", "--json"});
  ASSERT_EQ(relaid.status, 0) << relaid.err.toStdString();
  EXPECT_EQ(parse_json(relaid.out.toUtf8())["relayout"], true);
  EXPECT_EQ(parse_json(test::read_all(dir.file("relaid/export_manifest.json")))["relayout"], true);
  // The design's own size comes back as it is.
  EXPECT_EQ(QImage(dir.file("relaid/Cli Design_email_header.png")), QImage(dir.file("batch/Cli Design_email_header.png")));
}

TEST_F(CliTest, ExitStatusTellsUsageErrorsFromBadInput) {
  // This folder has a project.json that is not valid JSON, which has to be told apart from a
  // folder without one.
  test::write_all(dir.file("broken/project.json"), "{ not json");
  // One failing command line, the status it must end with and a fragment that standard error must
  // contain. Status 1 is for a line that was understood but asks for something that cannot be had,
  // such as page 3 of two; status 2 is for a line that is wrong in itself, such as a quality of
  // 101. An unknown format counts as the first kind, not the second.
  struct Case {
    QStringList arguments;
    int status;
    const char* message;
  };
  const QString out = dir.file("x.png");
  // dir.path() is the parent of the project folder: it exists but has no project.json of its own,
  // unlike the missing folder in the first row.
  const Case cases[] = {
      {{"render", dir.file("missing"), "--out", out}, 1, "Design not found"},
      {{"render", dir.file("broken"), "--out", out}, 1, "Could not read the design"},
      {{"render", dir.path(), "--out", out}, 1, "No project.json"},
      {{"render", folder, "--out", dir.file("x.gif")}, 1, "Unknown format"},
      {{"render", folder, "--out", out, "--format", "tiff"}, 1, "Unknown format"},
      {{"render", folder, "--out", out, "--page", "3"}, 1, "Page 3 does not exist"},
      {{"pack", folder, "--out", dir.file("p"), "--pack", "no_such_pack"}, 1, "Unknown pack 'no_such_pack'"},
      {{"pack", folder, "--out", dir.file("p"), "--sizes", "Nope"}, 1, "No outputs were created"},
      {{"pack", folder, "--out", dir.file("p"), "--sizes", "Flyer", "--format", "print-pdf"},
       1,
       "Unknown pack format"},
      {{"render", folder}, 2, "missing --out"},
      {{"render", "--out", out}, 2, "missing SOURCE"},
      {{"render", folder, "--out", out, "--fast"}, 2, "fast"},
      {{"render", folder, "--out", out, "--quality", "101"}, 2, "--quality"},
      {{"render", folder, "--out", out, "--bleed", "-1"}, 2, "--bleed"},
      {{"render", folder, "--out", out, "--cmyk"}, 2, "--format print-pdf only"},
      {{"pack", folder, "--out", dir.file("p")}, 2, "--pack KEY or --sizes"},
      {{"pack", folder, "--out", dir.file("p"), "--pack", "print_promo", "--sizes", "Flyer"},
       2,
       "--pack KEY or --sizes"},
      {{"render", folder, "--out", out, "--brand", dir.file("none.json")}, 1, "Could not read the brand kit"},
      {{"render", folder, "--out", out, "--save-to", dir.file("copy")}, 2, "--save-to needs --brand FILE"},
      {{}, 2, "usage: maquetra-cli COMMAND"},
      {{"draw"}, 2, "unknown command 'draw'"},
  };
  for (const Case& c : cases) {
    const test::ProcessRun run = cli(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString() << "\n" << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    // A script that reads file names from standard output must get none from a failed run.
    EXPECT_TRUE(run.out.isEmpty());
  }
  // One check after the loop is enough for the render cases that share this path, because no case
  // may create it.
  EXPECT_FALSE(QFileInfo::exists(out));
}

// The re-laid-out page comes out as a project of its own, pictures included, ready to
// open; a folder that holds a project already is refused, and a size that is neither a
// catalogue name nor WxH is a usage error.
TEST_F(CliTest, RelayoutWritesTheReLaidOutPageAsAProject) {
  // For relayout, --out names a project folder, not a file. The JSON result gives the path of the
  // project.json inside it, while the plain output further down prints the folder.
  const QString story = dir.file("Story.maquetra");
  const test::ProcessRun run = cli({"relayout", folder, "--size", "Instagram Story", "--out", story, "--json"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const Json result = parse_json(run.out.toUtf8());
  EXPECT_EQ(result["project"], (story + "/project.json").toStdString());
  EXPECT_EQ(result["size"], Json::parse(R"({"name": "Instagram Story", "width": 1080, "height": 1920})"));
  EXPECT_EQ(result["rule_breaks"], Json::array());
  const ProjectModel saved = project_from_json_text(test::read_all(story + "/project.json"));
  // An ASSERT, because the checks below read pages[0]. The source has two pages, so a count of 1
  // also shows that the other page was left behind.
  ASSERT_EQ(saved.page_count(), 1) << "the page re-laid out, alone";
  EXPECT_EQ(saved.name, "Cli Design - Instagram Story");
  EXPECT_EQ(saved.pages[0].canvas.width, 1080);
  EXPECT_EQ(saved.pages[0].canvas.height, 1920);
  EXPECT_TRUE(QFileInfo(story + "/assets/photo.png").isFile());
  const ProjectModel source = project_from_json_text(test::read_all(folder + "/project.json"));
  // The new project needs an id of its own, or it and its source would pass for the same project.
  EXPECT_NE(saved.project_id, source.project_id);
  // Layer 1 is the blue box. A changed x shows that the layers were laid out again and not merely
  // put on a larger canvas.
  EXPECT_NE(saved.pages[0].layers[1].base().x, source.pages[0].layers[1].base().x) << "the box moved";

  // A size may be given as WxH instead of a catalogue name. The name Back in the result shows that
  // --page 2 picked the second page.
  const test::ProcessRun sized = cli({"relayout", folder, "--size", "300x900", "--page", "2", "--out", dir.file("Tall")});
  ASSERT_EQ(sized.status, 0) << sized.err.toStdString();
  EXPECT_EQ(sized.out.trimmed(), dir.file("Tall"));
  EXPECT_EQ(project_from_json_text(test::read_all(dir.file("Tall/project.json"))).pages[0].name, "Back");

  // The first row counts on the story folder written at the top of this test, so it has to stay
  // after that run. All rows must deduce the same tuple type, here QStringList, int and const
  // char*, or the braced list does not compile. 0x100 has the form of a size but no width, and is
  // refused like an unknown name.
  for (const auto& [arguments, status, message] :
       {std::tuple{QStringList{"relayout", folder, "--size", "Instagram Story", "--out", story}, 1, "already holds a project"},
        std::tuple{QStringList{"relayout", folder, "--size", "Huge", "--out", dir.file("x")}, 2, "--size must name"},
        std::tuple{QStringList{"relayout", folder, "--size", "0x100", "--out", dir.file("x")}, 2, "--size must name"},
        std::tuple{QStringList{"relayout", folder, "--out", dir.file("x")}, 2, "--size NAME|WxH is required"},
        std::tuple{QStringList{"relayout", folder, "--size", "Flyer", "--out", dir.file("x"), "--page", "3"}, 1,
                   "Page 3 does not exist"}}) {
    const test::ProcessRun bad = cli(arguments);
    EXPECT_EQ(bad.status, status) << arguments.join(' ').toStdString();
    EXPECT_TRUE(bad.err.contains(message)) << bad.err.toStdString();
  }
}

TEST_F(CliTest, BrandsEveryPageWithoutTouchingTheDesignOnDisk) {
  // Page 1: a logo placeholder over an unnamed blue box; page 2: a brand name text.
  ProjectModel project = test::make_project(600, 300,
                                            {test::filled_rect("box", 0, 0, 600, 300, "#0000FF"),
                                             test::image_layer("brand-logo", "photo.png", 400, 100, 100, 100)});
  project.add_page("Back").layers = {test::text_layer("brand name", "Your Business Name")};
  project.set_active_page(0);
  // Listing the design's own picture makes the saved copy hold two assets: this one at index 0 and
  // the imported logo at index 1.
  project.assets.push_back(AssetModel{"photo", "photo.png", "photo.png", "image/png", 100, 100});
  write_file_text(folder + "/project.json", project_to_file_text(project));
  // The bytes are taken after the design is written and before the tool runs, so that even a mere
  // rewrite with other formatting would show up.
  const QByteArray on_disk = test::read_all(folder + "/project.json");
  test::write_band_picture(dir.file("logo.png"), 40, 40, {QColor(255, 0, 0)});
  // The accent is invalid on purpose: the kit must still be applied, with a fallback in place of
  // that one colour.
  const Json kit = {{"business_name", "Harbor Realty"},       {"logo_path", dir.file("logo.png").toStdString()},
                    {"primary_color", "#0F172A"},             {"secondary_color", "#0F766E"},
                    {"accent_color", "not a colour"}};
  test::write_all(dir.file("brand.json"), QByteArray::fromStdString(kit.dump()));

  const test::ProcessRun render =
      cli({"render", folder, "--out", dir.file("branded.png"), "--brand", dir.file("brand.json")});
  ASSERT_EQ(render.status, 0) << render.err.toStdString();
  const QImage image(dir.file("branded.png"));
  // (100, 50) lies on the box and clear of the logo, which spans x 400 to 500 and y 100 to 200;
  // (450, 150) is the logo's centre.
  EXPECT_TRUE(test::near(image.pixelColor(100, 50), QColor("#121B32"))) << "the dark box takes the surface role";
  EXPECT_TRUE(test::near(image.pixelColor(450, 150), QColor(255, 0, 0))) << "the logo";
  EXPECT_EQ(test::read_all(folder + "/project.json"), on_disk);
  // Nor may the logo be copied into the design's own folder when it is only rendered with a brand.
  EXPECT_EQ(QDir(folder + "/assets").entryList(QDir::Files), QStringList{"photo.png"});

  // With --save-to the branded project is also written to a folder of its own, from which the
  // remaining checks read.
  const QString copy = dir.file("Branded.maquetra");
  const test::ProcessRun pack = cli({"pack", folder, "--out", dir.file("pack"), "--sizes", "Instagram Post",
                                     "--brand", dir.file("brand.json"), "--save-to", copy});
  ASSERT_EQ(pack.status, 0) << pack.err.toStdString();
  EXPECT_EQ(test::read_all(folder + "/project.json"), on_disk);
  const ProjectModel saved = project_from_json_text(test::read_all(copy + "/project.json"));
  // An ASSERT, because assets[1] is read on the next line.
  ASSERT_EQ(saved.assets.size(), 2u);
  const QString logo = saved.assets[1].stored_filename;
  EXPECT_TRUE(QFileInfo(copy + "/assets/" + logo).isFile());
  EXPECT_TRUE(QFileInfo(copy + "/assets/photo.png").isFile()) << "the design's own pictures come along";
  // The placeholder layer must point to the stored name of the imported logo, or the copy would
  // open with the old picture.
  EXPECT_EQ(saved.pages[0].layers[1].as<ImageObjectModel>()->asset_id, logo);
  EXPECT_EQ(saved.pages[0].canvas.background.value, "#F8FAFC") << "an invalid accent falls back";
  EXPECT_EQ(saved.pages[1].layers[0].as<TextObjectModel>()->text, "Harbor Realty") << "every page";
}

// A kit's logo that is no picture is never copied: a warning on standard error and exit 0,
// or with --strict an error.
TEST_F(CliTest, ABrandLogoThatIsNoPictureIsSkipped) {
  ProjectModel project = test::make_project(200, 100, {test::image_layer("brand-logo", "photo.png", 0, 0, 50, 50)});
  write_file_text(folder + "/project.json", project_to_file_text(project));
  // The path names a text file that exists on Unix systems, so the complaint is about its content
  // and not about a missing file.
  const Json kit = {{"business_name", "Harbor Realty"}, {"logo_path", "/etc/passwd"}};
  test::write_all(dir.file("brand.json"), QByteArray::fromStdString(kit.dump()));
  const QString copy = dir.file("Branded.maquetra");
  // The same arguments serve both runs; the strict one only appends its flag.
  const QStringList arguments = {"render", folder, "--out", dir.file("branded.png"), "--brand", dir.file("brand.json"),
                                 "--save-to", copy};
  const test::ProcessRun lenient = cli(arguments);
  EXPECT_EQ(lenient.status, 0) << lenient.err.toStdString();
  // The whole of standard error is compared, so a second message would fail the test as well.
  EXPECT_EQ(lenient.err.trimmed(),
            "maquetra-cli: warning: The brand logo /etc/passwd was skipped: it is not a PNG, JPEG, WebP or SVG picture.");
  EXPECT_EQ(QDir(copy + "/assets").entryList(QDir::Files), QStringList{"photo.png"}) << "the design's own picture only";
  const std::vector<AssetModel> assets = project_from_json_text(test::read_all(copy + "/project.json")).assets;
  ASSERT_EQ(assets.size(), 1u);
  EXPECT_EQ(assets[0].stored_filename, "photo.png");

  // The first run left an assets folder in the copy. Unless it is removed, the last check would
  // find that one and could not tell whether the strict run had written anything.
  QDir(copy).removeRecursively();
  const test::ProcessRun strict = cli(arguments + QStringList{"--strict"});
  EXPECT_EQ(strict.status, 1);
  EXPECT_EQ(strict.err.trimmed(),
            "maquetra-cli: The brand logo /etc/passwd was skipped: it is not a PNG, JPEG, WebP or SVG picture.");
  EXPECT_FALSE(QFileInfo::exists(copy + "/assets"));
}

// A kit whose primary is a logo's white background would set the headline in light grey on
// the cream page and leave the caption over the photo unreadable: the branded copy, whether
// rendered or packed, reads over what is really behind each text. A note half on the cream,
// half on the slate photo, which no colour can make read, is named on stderr.
TEST_F(CliTest, BatchRebrandingNeverWritesUnreadableText) {
  // Both bands are dark, so a dark text over the photo is unreadable whichever band it falls on.
  test::write_band_picture(folder + "/assets/dark.png", 100, 100, {QColor("#1E293B"), QColor("#334155")});
  LayerModel headline = test::text_layer("headline", "Summer Sale", 40, 40);
  headline.as<TextObjectModel>()->font_size = 40;
  headline.as<TextObjectModel>()->bold = true;
  headline.base().width = 520;
  LayerModel body = test::text_layer("body copy", "Fresh picks every morning", 40, 130);
  body.as<TextObjectModel>()->font_size = 14;
  // The photo takes the lower right of the page, x 300 to 600 and y 200 to 300. The caption at
  // (330, 220) starts on it, while the note at (200, 260) starts on the page and runs across the
  // photo's left edge at x 300.
  LayerModel photo = test::image_layer("photo", "dark.png", 300, 200, 300, 100);
  // The picture is square and its frame is 300 × 100. It has to cover the whole frame, or the page
  // would show behind part of the caption.
  photo.as<ImageObjectModel>()->scale_mode = "fill";
  LayerModel caption = test::text_layer("caption", "Open late", 330, 220);
  caption.as<TextObjectModel>()->color = "#0F172A";
  LayerModel note = test::text_layer("straddling note", "Half here, half there", 200, 260);
  note.as<TextObjectModel>()->font_size = 12;
  ProjectModel project = test::make_project(600, 300, {headline, body, photo, caption, note});
  project.assets.push_back(AssetModel{"dark", "dark.png", "dark.png", "image/png", 100, 100});
  write_file_text(folder + "/project.json", project_to_file_text(project));
  const Json kit = {{"primary_color", "#FEFEFE"}, {"secondary_color", "#1F3A93"}, {"accent_color", "#FFE19A"}};
  test::write_all(dir.file("brand.json"), QByteArray::fromStdString(kit.dump()));

  // Both commands apply the brand, so both have to leave a readable copy; each saves to a folder
  // of its own.
  for (const QString& command : {QStringLiteral("render"), QStringLiteral("pack")}) {
    SCOPED_TRACE(command.toStdString());
    const QString copy = dir.file(command + ".maquetra");
    QStringList arguments{command, folder, "--out", dir.file(command + "-out"), "--brand", dir.file("brand.json"),
                          "--save-to", copy};
    // Index 3 is the value after --out, so the order of the list above matters. render takes a
    // file there and needs the suffix for its format, while pack takes a folder.
    if (command == "render") arguments[3] += ".png";
    if (command == "pack") arguments << "--sizes" << "Instagram Post";
    const test::ProcessRun run = cli(arguments);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const ProjectModel saved = project_from_json_text(test::read_all(copy + "/project.json"));
    const PageModel& page = saved.pages[0];
    EXPECT_EQ(page.canvas.background.value, "#FFE19A");
    EXPECT_NE(page.layers[0].as<TextObjectModel>()->color, "#BCBCBC") << "the headline role reads at 1.4:1 there";
    // The saved copy is measured again here, with its pictures taken from the copy's folder, so
    // the check doesn't depend on what the tool says about itself.
    const std::vector<ContrastShortfall> shortfalls =
        contrast_shortfalls(page, sample_text_backdrops(page, copy, QString()));
    // Exactly one text may fall short. None would mean that the note no longer straddles the edge,
    // and more that a text which could have been mended was left.
    ASSERT_EQ(shortfalls.size(), 1u);
    EXPECT_EQ(shortfalls[0].layer_name, "straddling note");
    EXPECT_TRUE(run.err.contains("Warning: 'straddling note' on page 1 reads at ")) << run.err.toStdString();
    // The count is case-sensitive: it takes in these contrast warnings with a capital W, but not
    // the lower-case ones that the tool prints for pictures.
    EXPECT_EQ(run.err.count("Warning:"), 1);
  }
}

// Half a photo's bytes: the decoder fills the rest with grey and says nothing.
void write_cut_short_jpeg(const QString& path) {
  // The pixels vary in both directions, so the compressed data is spread over the file and cutting
  // off half of it loses a real part of the picture. The red value stays in range: 119 × 2 = 238.
  QImage photo(120, 120, QImage::Format_RGB32);
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 120; ++x) photo.setPixel(x, y, qRgb(x * 2, (x ^ y) & 255, 200));
  }
  // An ASSERT needs a function that returns void, and a failure leaves only this helper; the
  // calling test goes on.
  ASSERT_TRUE(photo.save(path, "JPEG", 95));
  const QByteArray bytes = test::read_all(path);
  // The first half keeps the file's header, so it is still recognised as a JPEG and counts as
  // damaged, not as no picture.
  test::write_all(path, bytes.left(bytes.size() / 2));
}

// A picture the files cannot show as it is: named (layer and file) as a warning, the files
// written all the same, exit status 2; with --strict nothing is written and the status is 1.
TEST_F(CliTest, PicturesThatCannotBeUsedAreWarningsAndStrictMakesThemFailures) {
  ProjectModel project = test::make_project(600, 300,
                                            {test::image_layer("photo", "photo.png", 0, 0, 100, 100),
                                             test::image_layer("snapshot", "snapshot.jpg", 300, 0, 120, 120)});
  project.name = "Cli Design";
  write_file_text(folder + "/project.json", project_to_file_text(project));
  // The snapshot is damaged in every case below, so its warning is always expected; the cases vary
  // only the photo.
  write_cut_short_jpeg(folder + "/assets/snapshot.jpg");
  // This picture lies beside the project folder, not in it. It is a good picture, so the only
  // thing wrong with a link to it is where it leads.
  const QString outside = dir.file("outside.png");
  test::write_band_picture(outside, 10, 10, {QColor(200, 0, 0)});
  // One state of photo.png: arrange brings it about, photo_warning is the line it causes and
  // closing is the last line on standard error.
  struct Case {
    const char* what;
    std::function<void()> arrange;
    QString photo_warning;  // empty: the photo is fine
    QString closing;
  };
  const QString damaged = "maquetra-cli: warning: The picture of 'snapshot' is damaged: only part of snapshot.jpg can be read.";
  // With one picture missing and another damaged, the closing line speaks of the missing one; it
  // says damaged only when nothing is missing. The order of the cases matters too: the last leaves
  // a good photo behind for the JSON run after the loop.
  const Case cases[] = {
      {"missing", [&] { QFile::remove(folder + "/assets/photo.png"); },
       "maquetra-cli: warning: No picture can be loaded for 'photo': photo.png is missing.",
       "maquetra-cli: exported with missing pictures"},
      {"a link out of the project", [&] { QFile::link(outside, folder + "/assets/photo.png"); },
       "maquetra-cli: warning: No picture can be loaded for 'photo': photo.png lies outside the project.",
       "maquetra-cli: exported with missing pictures"},
      {"no picture", [&] { test::write_all(folder + "/assets/photo.png", "plain words"); },
       "maquetra-cli: warning: No picture can be loaded for 'photo': photo.png is not a picture this program can open.",
       "maquetra-cli: exported with missing pictures"},
      {"only cut short", [&] { test::write_band_picture(folder + "/assets/photo.png", 100, 100, {QColor(0, 200, 0)}); },
       QString(), "maquetra-cli: exported with damaged pictures"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts without a photo.png. QFile::link does not replace an existing file, and
    // after the link case, writing to this name would go through the link and change outside.png.
    QFile::remove(folder + "/assets/photo.png");
    c.arrange();
    for (const QString& command : {QStringLiteral("render"), QStringLiteral("pack")}) {
      SCOPED_TRACE(command.toStdString());
      // The case and the command are both part of the name, so a file left by one run is never
      // taken for the output of another.
      const QString out = dir.file(QString("%1 %2").arg(c.what, command));
      QStringList arguments{command, folder, "--out", command == "render" ? out + ".png" : out};
      if (command == "pack") arguments << "--sizes" << "Instagram Post";
      const test::ProcessRun run = cli(arguments);
      EXPECT_EQ(run.status, 2) << run.err.toStdString();
      QStringList expected;
      // The warnings follow the order of the layers, photo before snapshot, with the closing line
      // last. Since the whole of standard error is compared, an extra or swapped line fails.
      if (!c.photo_warning.isEmpty()) expected << c.photo_warning;
      expected << damaged << c.closing;
      EXPECT_EQ(run.err.trimmed().split('\n'), expected);
      EXPECT_FALSE(run.out.trimmed().isEmpty()) << "the files are written and listed";
      EXPECT_TRUE(QFileInfo::exists(command == "render" ? out + ".png" : out + "/Cli Design_instagram_post.png"));

      // The file named by the first --out exists already from the run above, so its absence would
      // prove nothing. The strict run therefore gets a second --out with a name that has not been
      // used yet.
      const test::ProcessRun strict = cli(arguments + QStringList{"--strict"} +
                                          QStringList{"--out", out + " strict" + (command == "render" ? ".png" : "")});
      EXPECT_EQ(strict.status, 1) << strict.err.toStdString();
      // A strict run may stop at either picture, so both openings are accepted when the two are
      // bad.
      EXPECT_TRUE(strict.err.startsWith("maquetra-cli: No picture can be loaded for 'photo'") || strict.err.startsWith("maquetra-cli: The picture of 'snapshot'")) << strict.err.toStdString();
      EXPECT_TRUE(strict.out.isEmpty());
      EXPECT_FALSE(QFileInfo::exists(out + " strict" + (command == "render" ? ".png" : "")));
    }
  }
  // This runs on what the last case left: the photo is good and the snapshot cut short, hence a
  // single warning. In JSON it comes without the program's name in front, and the status is still
  // 2.
  const test::ProcessRun json = cli({"render", folder, "--out", dir.file("j.png"), "--json"});
  EXPECT_EQ(json.status, 2);
  EXPECT_EQ(parse_json(json.out.toUtf8())["warnings"],
            Json::array({"The picture of 'snapshot' is damaged: only part of snapshot.jpg can be read."}));
}

TEST_F(CliTest, HelpGoesToStandardOutput) {
  // Help that was asked for is a result: it goes to standard output with status 0. A call without
  // any arguments prints its usage on standard error and ends with status 2, as the table of
  // failures above checks.
  const test::ProcessRun top = cli({"--help"});
  EXPECT_EQ(top.status, 0);
  for (const char* command :
       {"maquetra-cli render SOURCE", "maquetra-cli pack SOURCE", "maquetra-cli relayout SOURCE", "maquetra-cli upscale SRC"})
    EXPECT_TRUE(top.out.contains(command)) << command;
  const test::ProcessRun render = cli({"render", "--help"});
  EXPECT_EQ(render.status, 0);
  EXPECT_TRUE(render.out.startsWith("usage: maquetra-cli render SOURCE --out FILE"));
  // simplified() turns line breaks and runs of spaces into single spaces, so the sentence is found
  // wherever the help text wraps.
  EXPECT_TRUE(render.out.simplified().contains("pdf and print-pdf write every page unless --page is given"));
  EXPECT_TRUE(render.err.isEmpty()) << render.err.toStdString();
}

// The shared libraries a run of the tool initialises, as the dynamic loader reports them.
QStringList libraries_loaded_by(const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // With LD_DEBUG=libs the glibc loader reports on standard error each library it searches for and
  // initialises, including those opened later while the program runs. That ties this check to
  // systems with this loader.
  environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(MAQUETRA_CLI), arguments);
  // These are EXPECTs because an ASSERT does not compile in a function that returns a value. After
  // a failure the list is still built from whatever was printed. The limit is two minutes, as the
  // default of 30 seconds may be short for a run with the loader's trace on.
  EXPECT_TRUE(process.waitForFinished(120000));
  EXPECT_EQ(process.exitCode(), 0);
  QStringList libraries;
  // Only the lines about initialising count, since the trace also names paths that were merely
  // tried. The capture is the library's full path, of which the file name is kept below.
  static const QRegularExpression init(QStringLiteral("calling init: (\\S+)"));
  for (const QRegularExpressionMatch& match : init.globalMatch(QString::fromUtf8(process.readAllStandardError())))
    libraries << QFileInfo(match.captured(1)).fileName();
  return libraries;
}

// A prefix leaves the version out of the comparison: libQt6 matches libQt6Core.so.6 as well as
// libQt6Gui.so.6.
bool loads(const QStringList& libraries, const QString& prefix) {
  return std::any_of(libraries.begin(), libraries.end(), [&](const QString& file) { return file.startsWith(prefix); });
}

// Each command loads only what it uses: the toolkit not for the usage, the video codecs,
// qpdf and ONNX Runtime only for the commands that need them.
TEST_F(CliTest, ACommandLoadsOnlyTheLibrariesItUses) {
  const QStringList help = libraries_loaded_by({"--help"});
  // An empty list would satisfy all the checks that a library is not loaded, so it has to be ruled
  // out first.
  ASSERT_FALSE(help.isEmpty()) << "the loader reported nothing";
  EXPECT_FALSE(loads(help, "libQt6")) << help.join(' ').toStdString();

  const QStringList png = libraries_loaded_by({"render", folder, "--out", dir.file("page.png")});
  // This also shows that the prefixes work on a real trace; the list of unused libraries below
  // would pass just as well if nothing ever matched.
  EXPECT_TRUE(loads(png, "libQt6Gui")) << png.join(' ').toStdString();
  for (const char* unused : {"libavcodec", "libswscale", "libqpdf", "libonnxruntime", "libmaquetra_video",
                             "libmaquetra_pdf_finishing"})
    EXPECT_FALSE(loads(png, unused)) << unused;

  // The counterpart to the PNG run: the finishing library and qpdf, absent there, must appear
  // here, while the video codecs stay out of both.
  const QStringList print =
      libraries_loaded_by({"render", folder, "--out", dir.file("print.pdf"), "--format", "print-pdf"});
  EXPECT_TRUE(loads(print, "libmaquetra_pdf_finishing")) << print.join(' ').toStdString();
  EXPECT_TRUE(loads(print, "libqpdf"));
  EXPECT_FALSE(loads(print, "libavcodec"));
}

}  // namespace
}  // namespace maquetra
