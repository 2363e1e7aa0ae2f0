/*
 * Exports one design in several preset sizes and checks what comes back: the files, their names
 * and pixel sizes, the manifest and the settings payload. The fixture keeps a project, a copy of
 * it and a scene showing it, so that a test can run a pack and then compare all three. Other tests
 * cover re-laid-out templates, failure and cancelling part way through, and the helpers that build
 * names and read or write options. Sizes are looked up by name in the preset catalogue, and names
 * it does not know are left out of the pack.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QImage>

#include "config/catalogues.h"
#include "document/document_json.h"
#include "document/errors.h"
#include "document/job_control.h"
#include "document/record_reader.h"
#include "editor/design_scene.h"
#include "editor_test_support.h"
#include "export_test_support.h"
#include "exports/export_pack.h"
#include "exports/export_settings.h"
#include "services/relayout.h"
#include "test_support.h"

namespace maquetra {
namespace {

// An unknown name gives QSize(), which is -1 by -1. A null QImage reports 0 by 0, so a missing
// preset and a missing file cannot pass as equal.
QSize preset_size(const char* name) {
  const CanvasPreset* preset = find_canvas_preset(name);
  return preset != nullptr ? QSize(preset->width, preset->height) : QSize();
}

// "Spring Sale": a blue 1080 × 1080 page with a red square at the top-left corner.
class ExportPackTest : public ::testing::Test {
 protected:
  // The name and background are set before the scene is built and the copy is taken, so all three
  // start out alike. The root is only a path at this point; the tests leave it to the pack to
  // create the folder, apart from the one that plants a file in it first.
  ExportPackTest()
      : project(test::make_project(1080, 1080, {test::filled_rect("red", 0, 0, 100, 100, "#FF0000")})) {
    project.name = "Spring Sale";
    project.canvas().background.value = "#336699";
    scene = std::make_unique<DesignScene>(project);
    original = project;
    root = dir.file("exports");
  }
  // The third argument is the assets folder, left empty here because the fixture's designs hold
  // shapes and no pictures.
  ExportPackResult pack(const ExportPackOptions& options, const QString& folder, const JobControl* control = nullptr) {
    return export_pack(project, QString(), QString(), options, folder, control);
  }
  // The pack works on its own copy: the document and a scene showing it never change.
  void expect_canvas_restored() {
    // Compares with the copy, so a test that changes the project on purpose must refresh
    // `original` before it calls this. The square's expected position comes from that copy too,
    // which means the scene must have been rebuilt after a change of layers.
    EXPECT_EQ(project, original);
    EXPECT_EQ(scene->page_item()->rect(), QRectF(0, 0, 1080, 1080));
    const BaseObjectModel& red = original.layers()[0].base();
    EXPECT_EQ(scene->get_item_by_layer_id("red")->pos(), QPointF(red.x, red.y));
  }
  test::TempDir dir;
  ProjectModel project;
  ProjectModel original;
  // Declared after the project, so it is destroyed before the project it was built from.
  std::unique_ptr<DesignScene> scene;
  QString root;
};

TEST_F(ExportPackTest, CustomBatchWritesKnownSizesAndTheManifest) {
  ExportPackOptions options;
  options.export_pack = CUSTOM_BATCH_PACK;
  // The list is split at commas, trimmed and rid of empty parts, but "Unknown" stays in it.
  // Leaving out unknown sizes is up to the pack itself, as the two outputs below show.
  options.pack_sizes = pack_sizes_for(CUSTOM_BATCH_PACK, "Flyer,, Poster ,Unknown");
  EXPECT_EQ(options.pack_sizes, QStringList({"Flyer", "Poster", "Unknown"}));
  const ExportPackResult result = pack(options, root);

  const QString flyer = QDir(root).filePath("Spring Sale_flyer.png");
  const QString poster = QDir(root).filePath("Spring Sale_poster.png");
  EXPECT_EQ(result.outputs, QStringList({flyer, poster}));
  EXPECT_EQ(QImage(flyer).size(), preset_size("Flyer"));
  EXPECT_EQ(QImage(poster).size(), preset_size("Poster"));
  expect_canvas_restored();

  EXPECT_EQ(result.manifest_path, QDir(root).filePath("export_manifest.json"));
  // The manifest lists the files written, so "Unknown" has no entry. The paths are spliced into
  // the JSON text as they are, which needs a temporary path without quotes or backslashes.
  const Json expected = Json::parse(R"({
    "project_name": "Spring Sale", "format": "PNG", "export_pack": "custom_batch", "filename_prefix": "",
    "include_original_size": false, "separate_folders": false, "relayout": false,
    "exports": [
      {"preset_name": "Flyer", "width": 1200, "height": 1800, "output": ")" +
                                    flyer.toStdString() + R"("},
      {"preset_name": "Poster", "width": 1200, "height": 1800, "output": ")" +
                                    poster.toStdString() + R"("}]})");
  // Both sides are parsed and dumped the same way, so the line breaks and spacing of the file on
  // disk do not matter.
  EXPECT_EQ(dump_line(parse_json(test::read_all(result.manifest_path))), dump_line(expected));

  // Unlike the manifest, the settings repeat what was asked for, "Unknown" included.
  const Json settings = Json::parse(R"({"format": "PNG", "transparent": false, "quality": 92,
    "output_dir": ")" + root.toStdString() +
                                    R"(", "export_pack": "custom_batch",
    "pack_sizes": ["Flyer", "Poster", "Unknown"], "filename_prefix": "", "include_original_size": false,
    "separate_folders": false, "relayout": false})");
  EXPECT_EQ(dump_line(result.export_settings), dump_line(settings));
}

TEST_F(ExportPackTest, NamesFoldersAndFormatsFollowTheOptions) {
  struct Case {
    const char* what;
    ExportPackOptions options;
    QStringList files;  // relative to the root
  };
  // Hides the fixture's member of the same name within this test; expect_canvas_restored() still
  // compares with the member.
  ExportPackOptions original;
  // An empty list gives no sizes, so the original canvas is the only file of this case.
  original.pack_sizes = pack_sizes_for(CUSTOM_BATCH_PACK, "");
  original.include_original_size = true;
  ExportPackOptions twice;
  // A size given twice is not merged: the result holds two entries, both naming the same file.
  twice.pack_sizes = {"Instagram Post", "Instagram Post"};
  ExportPackOptions social;
  social.export_pack = "social_launch";
  // This pack brings its own three sizes, and the text of the custom list has no effect on it.
  social.pack_sizes = pack_sizes_for("social_launch", "ignored");
  // The spaces must be gone from the file names and from the manifest, which is why the check
  // below trims the option before comparing.
  social.filename_prefix = " promo ";
  social.separate_folders = true;
  ExportPackOptions jpeg = twice;
  jpeg.format = "JPG";
  jpeg.pack_sizes = {"Email Header"};
  ExportPackOptions pdf = jpeg;
  pdf.format = "PDF";
  const Case cases[] = {
      {"original only", original, {"Spring Sale_original_canvas.png"}},
      {"twice", twice, {"Spring Sale_instagram_post.png", "Spring Sale_instagram_post.png"}},
      {"prefix and folders",
       social,
       {"instagram_post/promo_Spring Sale_instagram_post.png",
        "instagram_story/promo_Spring Sale_instagram_story.png",
        "facebook_link/promo_Spring Sale_facebook_link.png"}},
      {"jpeg", jpeg, {"Spring Sale_email_header.jpg"}},
      {"pdf", pdf, {"Spring Sale_email_header.pdf"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString folder = dir.file(c.what);
    const ExportPackResult result = pack(c.options, folder);
    QStringList expected;
    for (const QString& file : c.files) expected << QDir(folder).filePath(file);
    EXPECT_EQ(result.outputs, expected);
    ASSERT_EQ(result.entries.size(), static_cast<size_t>(expected.size()));
    const Json manifest = parse_json(test::read_all(QDir(folder).filePath("export_manifest.json")));
    EXPECT_EQ(manifest["exports"].size(), result.entries.size());
    EXPECT_EQ(manifest["filename_prefix"], c.options.filename_prefix.trimmed().toStdString());
    for (const ExportPackEntry& entry : result.entries) {
      if (entry.output.endsWith(".pdf")) {
        // A PDF is measured in millimetres at 96 units to the inch: a width of 1200 units would be
        // 317.5 mm.
        const std::vector<QSizeF> pages = test::pdf_page_sizes_mm(entry.output);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_NEAR(pages[0].width(), entry.width * 25.4 / 96, 0.2);
      } else {
        EXPECT_EQ(QImage(entry.output).size(), QSize(entry.width, entry.height))
            << entry.output.toStdString();
      }
    }
    expect_canvas_restored();
  }
}

TEST_F(ExportPackTest, NewSizesShowThePageBackgroundAndTheDocumentAsItIs) {
  // The document is what is exported; a scene showing it is not read (the editor writes
  // its canvas back before it copies the design).
  project.active_page().layers[0].base().x = 300;
  // Below the 1080 high design but within the 1920 high story, so the square shows only if the
  // page really grows downwards. It then covers x 300 to 400 and y 1500 to 1600, where the probe
  // at 350, 1550 finds it unmoved and unscaled.
  project.active_page().layers[0].base().y = 1500;
  original = project;
  // The scene now disagrees with the document on purpose. A pack that read the scene would paint
  // the probe at 50, 50 red. For the same reason this test compares only the project at its end,
  // not the scene.
  scene->get_item_by_layer_id("red")->setPos(0, 0);
  ExportPackOptions options;
  options.pack_sizes = {"Instagram Story"};  // 1080 × 1920: taller than the design
  const ExportPackResult result = pack(options, root);
  // value(0) yields an empty path when there is no output, so the size check fails instead of an
  // index running out of range.
  const QImage story(result.outputs.value(0));
  ASSERT_EQ(story.size(), QSize(1080, 1920));
  EXPECT_TRUE(test::near(story.pixelColor(500, 1800), QColor("#336699")));
  EXPECT_TRUE(test::near(story.pixelColor(350, 1550), QColor(255, 0, 0)));
  EXPECT_TRUE(test::near(story.pixelColor(50, 50), QColor("#336699")));
  EXPECT_EQ(project, original);
}

TEST_F(ExportPackTest, RelayoutFitsTheDesignIntoEachSizeAndRecordsTheChoice) {
  // A red square off the edges is the whole content: re-laid out it fills the safe area of
  // each size along its tighter axis, where cropping leaves it where it was.
  project.set_layers({test::filled_rect("red", 200, 200, 100, 100, "#FF0000")});
  // The scene is rebuilt and the copy renewed because the layers were replaced; otherwise the
  // comparison at the end would look for the square at 0, 0.
  scene = std::make_unique<DesignScene>(project);
  original = project;
  ExportPackOptions options;
  options.pack_sizes = {"Instagram Story", "LinkedIn Banner", "Instagram Story"};
  options.relayout = true;
  const ExportPackResult result = pack(options, root);
  ASSERT_EQ(result.outputs.size(), 3);
  const QImage story(result.outputs[0]);
  ASSERT_EQ(story.size(), QSize(1080, 1920));
  // The square can grow to 1080 at most on the story, so it sits around the middle and leaves y
  // 200 to the background. Only cropped, it would still cover 200 to 300 and miss this probe.
  EXPECT_TRUE(test::near(story.pixelColor(540, 960), QColor(255, 0, 0)));
  EXPECT_TRUE(test::near(story.pixelColor(540, 200), QColor("#336699")));
  EXPECT_TRUE(test::near(story.pixelColor(20, 960), QColor("#336699")));
  const QImage banner(result.outputs[1]);
  ASSERT_EQ(banner.size(), QSize(1584, 396));
  // On the banner it fills the height, on the side it stood on (the left).
  EXPECT_TRUE(test::near(banner.pixelColor(200, 198), QColor(255, 0, 0)));
  // At most 396 wide on this banner, a square standing on the left cannot reach the middle at 792.
  EXPECT_TRUE(test::near(banner.pixelColor(792, 198), QColor("#336699")));
  EXPECT_TRUE(test::near(banner.pixelColor(8, 8), QColor("#336699")));
  // Every size starts from the design itself, not from the size before it.
  EXPECT_EQ(QImage(result.outputs[2]), story);

  expect_canvas_restored();
  EXPECT_TRUE(scene->snap_guides().empty()) << "no guide of a pack size reaches the canvas";
  EXPECT_EQ(parse_json(test::read_all(result.manifest_path))["relayout"], true);
  EXPECT_EQ(result.export_settings["relayout"], true);
  // The settings can be fed back to the reader, so the choice survives being stored and read
  // again.
  EXPECT_TRUE(read_export_pack_options(result.export_settings).relayout);
}

// A full template re-laid out for two sizes, with the template's pictures.
TEST(ExportPack, ARelaidOutTemplateLeavesItsDocumentAsItWas) {
  test::TempDir dir;
  const QString folder = QDir(test::test_data_dir()).filePath("../../templates/daily_special_table_tent");
  const ProjectModel project = project_from_json_text(test::read_all(QDir(folder).filePath("project.json")));
  ExportPackOptions options;
  options.pack_sizes = {"Instagram Post", "Facebook Link"};
  options.relayout = true;
  const ExportPackResult result =
      export_pack(project, QString(), QDir(folder).filePath("assets"), options, dir.file("exports"));
  ASSERT_EQ(result.outputs.size(), 2);
  EXPECT_EQ(QImage(result.outputs[1]).size(), preset_size("Facebook Link"));
  // The file is parsed afresh for the comparison, which would show a change made to the project in
  // memory.
  EXPECT_EQ(project, project_from_json_text(test::read_all(QDir(folder).filePath("project.json"))));
}

// The re-layout measures texts as the canvas sets them: on the canvas every re-laid-out
// text stays within its box, so none is cut or runs into what follows it.
TEST(ExportPack, ReLaidOutTextsStayWithinTheirBoxesOnTheCanvas) {
  const QString templates = QDir(test::test_data_dir()).filePath("../../templates");
  for (const char* name : {"menu_special_highlight", "salon_booking_promo", "cafe_menu_a4"}) {
    const ProjectModel source =
        project_from_json_text(test::read_all(QDir(templates).filePath(QString(name) + "/project.json")));
    for (const char* size : {"Email Header", "Instagram Story", "LinkedIn Banner"}) {
      SCOPED_TRACE(std::string(name) + " -> " + size);
      // relayout_page() changes the page in place, so a fresh copy is needed for each size;
      // otherwise the second size would start from the result of the first.
      ProjectModel project = source;
      const CanvasPreset* preset = find_canvas_preset(size);
      // The preset is used without a null check, so the sizes listed above must be names the
      // catalogue holds.
      relayout_page(project.active_page(), preset->width, preset->height);
      // Built after the re-layout, so that the text items are set in their new boxes and sizes.
      DesignScene scene(project);
      for (const LayerModel& layer : project.layers()) {
        if (layer.as<TextObjectModel>() == nullptr) continue;
        // boundingRect() is in the item's own coordinates, so only the size counts and not where
        // the text stands. The one unit added below leaves room for rounding.
        const QRectF drawn = scene.get_item_by_layer_id(layer.id)->boundingRect();
        EXPECT_LE(drawn.height(), layer.base().height + 1) << layer.name.toStdString();
        EXPECT_LE(drawn.width(), layer.base().width + 1) << layer.name.toStdString();
      }
    }
  }
}

TEST_F(ExportPackTest, AFailingFileStopsThePackAndLeavesNoManifest) {
  QDir().mkpath(root);
  // With separate folders the second size needs a folder called "flyer", and a file of that name
  // makes creating it fail after the first size has been written.
  test::write_all(QDir(root).filePath("flyer"), "a file where the folder should go");
  for (const bool relayout : {false, true}) {
    SCOPED_TRACE(relayout ? "re-laid out" : "cropped");
    ExportPackOptions options;
    options.pack_sizes = {"Instagram Post", "Flyer"};
    options.separate_folders = true;
    options.relayout = relayout;
    EXPECT_ANY_THROW(pack(options, root));
    // A failure keeps the files already written, where a cancel removes them. In both cases the
    // manifest is missing, so its presence marks a pack that was completed.
    EXPECT_TRUE(QFileInfo::exists(QDir(root).filePath("instagram_post/Spring Sale_instagram_post.png")));
    EXPECT_FALSE(QFileInfo::exists(QDir(root).filePath("export_manifest.json")));
    expect_canvas_restored();
  }
}

TEST_F(ExportPackTest, ACancelStopsAfterTheCurrentSizeAndLeavesNoPackBehind) {
  ExportPackOptions options;
  options.pack_sizes = {"Instagram Post", "Flyer", "Poster"};
  std::vector<std::pair<int, QString>> steps;
  JobControl control;
  // Called before a size starts, with the number of sizes already done: 0 for the first, 1 for the
  // second. Cancelling at 1 therefore ends the pack with one file written, and the third size is
  // not reported.
  control.set_progress_handler([&](int done, int total, const QString& name) {
    steps.emplace_back(done, name);
    EXPECT_EQ(total, 3);
    if (done == 1) control.cancel();  // while the second size is about to start
  });
  EXPECT_THROW(pack(options, root, &control), CancelledError);
  EXPECT_EQ(steps, (std::vector<std::pair<int, QString>>{{0, "Instagram Post"}, {1, "Flyer"}}));
  // isEmpty() is also true for a folder that does not exist, so this holds whether or not the root
  // itself was created.
  EXPECT_TRUE(QDir(root).isEmpty()) << "the first size's file is removed, no manifest is written";
  expect_canvas_restored();
}

TEST_F(ExportPackTest, NoKnownSizeWritesNothing) {
  ExportPackOptions options;
  options.pack_sizes = {"Unknown", "instagram post"};  // names match exactly or not at all
  // Having no size to write is not an error: the call returns normally, with an empty manifest
  // path to tell that no manifest was written.
  const ExportPackResult result = pack(options, root);
  EXPECT_TRUE(result.outputs.isEmpty());
  EXPECT_TRUE(result.manifest_path.isEmpty());
  EXPECT_TRUE(QDir(root).isEmpty());
  expect_canvas_restored();
}

TEST(PackNames, UnknownSizesAreTheOnesThePackLeavesOut) {
  // The names keep their order and a repeated one is reported once. The original canvas counts as
  // known although it is no preset.
  EXPECT_EQ(unknown_pack_sizes({"Flyer", "instagram post", ORIGINAL_CANVAS, "Flyr", "instagram post", "Poster"}),
            (QStringList{"instagram post", "Flyr"}));
  EXPECT_TRUE(unknown_pack_sizes({}).isEmpty());
}

TEST(PackNames, SlugsAndFileNames) {
  EXPECT_EQ(pack_slug("Instagram Post"), "instagram_post");
  EXPECT_EQ(pack_slug(ORIGINAL_CANVAS), "original_canvas");
  struct Case {
    const char* prefix;
    const char* name;
    const char* format;
    const char* file;
  };
  // Slashes, backslashes and line breaks become underscores, so a name cannot lead out of the
  // folder. Dots at the very start of the file name become dashes, as "../x" shows, while those
  // after a prefix stay. An empty project name falls back to "Untitled".
  for (const Case& c : {Case{"", "Spring Sale", "PNG", "Spring Sale_flyer.png"},
                        Case{"promo", "Spring Sale", "JPG", "promo_Spring Sale_flyer.jpg"},
                        Case{"", "Café Ünïcode", "PDF", "Café Ünïcode_flyer.pdf"},
                        Case{"a/..", "../up\\and\naway", "PNG", "a_.._.._up_and_away_flyer.png"},
                        Case{"../x", "N", "PNG", "--_x_N_flyer.png"},
                        Case{"", "", "PNG", "Untitled_flyer.png"}}) {
    EXPECT_EQ(pack_file_name(c.prefix, c.name, "flyer", c.format), QString(c.file));
  }
  // The name part is cut to 120 bytes; the size and the extension stay.
  EXPECT_EQ(pack_file_name("p", QString(300, 'n'), "flyer", "PNG"), "p_" + QString(118, 'n') + "_flyer.png");
}

TEST(PackOptions, ReadFromADialogResultOrAPayload) {
  // A number given as text is accepted, unknown keys are ignored and missing ones keep their
  // defaults. Text that is no number throws instead of falling back to a default.
  const ExportPackOptions options = read_export_pack_options(Json::parse(
      R"({"format": "JPG", "quality": "80", "pack_sizes": ["Flyer"], "separate_folders": true, "other": 1})"));
  EXPECT_EQ(options.format, "JPG");
  EXPECT_EQ(options.quality, 80);
  EXPECT_EQ(options.pack_sizes, QStringList({"Flyer"}));
  EXPECT_TRUE(options.separate_folders);
  EXPECT_FALSE(options.include_original_size);
  EXPECT_EQ(options.export_pack, "");
  EXPECT_FALSE(options.relayout) << "payloads written before the option crop as they did";
  EXPECT_THROW(read_export_pack_options(Json::parse(R"({"quality": "high"})")), ValidationError);
}

TEST(ExportSettings, SingleAndPrintPayloads) {
  struct Case {
    Json payload;
    const char* expected;
  };
  // Only JPG keeps the quality it is given: PNG is recorded with 92 and PDF with 100. Transparency
  // is kept for PNG and dropped for JPG. The output folder is taken from the path of the file.
  const Case cases[] = {
      {single_export_settings("PNG", true, 40, "/tmp/out/x.png"),
       R"({"format": "PNG", "transparent": true, "quality": 92, "output_dir": "/tmp/out"})"},
      {single_export_settings("JPG", true, 75, "/tmp/out/x.jpg"),
       R"({"format": "JPG", "transparent": false, "quality": 75, "output_dir": "/tmp/out"})"},
      {single_export_settings("PDF", false, 92, "/tmp/out/x.pdf"),
       R"({"format": "PDF", "transparent": false, "quality": 100, "output_dir": "/tmp/out"})"},
      {print_export_settings("/tmp/out/x-print.pdf", 3),
       R"({"format": "Print PDF", "transparent": false, "quality": 100, "output_dir": "/tmp/out", "dpi": 300,)"
       R"( "bleed_mm": 3.0, "crop_marks": true, "press_ready": false, "cmyk": false, "pages": 3})"},
  };
  // The expected side is plain text and is not parsed, so the order of the keys, the spacing and
  // the form of numbers, such as 3.0 for the bleed, are part of the check.
  for (const Case& c : cases) EXPECT_EQ(dump_line(c.payload), c.expected);
}

}  // namespace
}  // namespace maquetra
