/*
 * Runs the command-line program on projects built to exhaust or mislead it, and checks how each
 * run ends. A table of cases covers deep nesting, huge counts and sizes, special files and extreme
 * numbers: each entry fills a fresh project folder, the program renders it under a memory and a
 * time cap, and its exit status, error text and output file are compared with the entry. A fixture
 * then covers assets that refer to files outside the project, and there the rendered pixels show
 * what was drawn.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <functional>

#include "document/document_json.h"
#include "document/file_io.h"
#include "document/json.h"
#include "editor_test_support.h"
#include "export_test_support.h"
#include "test_support.h"

namespace maquetra {
namespace {

// Each run may use this much address space and time; a crash, a cap exceeded or a
// success where a refusal is due fails the case.
constexpr quint64 kMemoryCap = 3ULL << 30;
// Applies to each run of the program, not to the table as a whole.
constexpr int kTimeCapMs = 60000;

QString hostile_fixture(const QString& name) { return test::test_data_dir() + "/hostile/" + name; }

// The layer and its object get related ids: "icon" gives the object "o-icon". `object` is taken by
// value, so the caller's JSON stays as it was.
Json layer_json(const QString& id, Json object) {
  object["id"] = ("o-" + id).toStdString();
  object["name"] = id.toStdString();
  return Json{{"id", id.toStdString()}, {"name", id.toStdString()}, {"object", object}};
}

// Puts all the layers on a single page, which is why the expected messages point into pages[0].
Json project_json(Json layers, int width = 200, int height = 100) {
  return Json{{"project_id", "hostile"},
              {"name", "Hostile"},
              {"pages", Json::array({Json{{"canvas", {{"width", width}, {"height", height}}}, {"layers", layers}}})}};
}

Json text_layer(const std::string& text) {
  return layer_json("text", {{"type", "text"}, {"width", 200}, {"height", 100}, {"text", text}});
}

// Adds whole phrases of 27 characters until the size is reached, so the result can run over:
// words(100) gives 108.
std::string words(size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += "lorem ipsum dolor sit amet ";
  return text;
}

// One row of the table. `status` is the program's exit status, and 0 also means that the output
// file must exist afterwards. `output` names that file in the case's temporary folder, beside the
// project.
struct HostileCase {
  const char* name;
  // Fills the project folder; returns the arguments after "render FOLDER --out OUT" (if any).
  std::function<QStringList(const QString& folder)> make;
  int status;
  const char* message;  // part of the error text; empty when the render succeeds
  const char* output = "page.png";
};

void write_project(const QString& folder, const Json& project) {
  write_file_atomic(folder + "/project.json", dump_compact(project));
}

// A case whose project.json is one of the small fixtures.
std::function<QStringList(const QString&)> from_fixture(const QString& name, const QStringList& extra = {}) {
  // Captures copies: the function runs in the loop below, long after the arguments given to
  // from_fixture are gone.
  return [name, extra](const QString& folder) {
    write_file_atomic(folder + "/project.json", test::read_all(hostile_fixture(name)));
    return extra;
  };
}

// Each case goes through the same steps: make writes the project, the program renders it, then the
// outcome is checked. A case that cannot be set up throws, which fails the test instead of letting
// it pass on a missing project.
TEST(HostileRender, EveryHostileProjectEndsInAClearResult) {
  const std::vector<HostileCase> cases = {
      {"values nested 100,000 levels deep",
       [](const QString& folder) {
         // The brackets balance, so the text is well-formed JSON and depth alone is the reason to
         // refuse it.
         const std::string deep = std::string(100000, '[') + std::string(100000, ']');
         write_file_atomic(folder + "/project.json",
                           R"({"project_id": "h", "name": "n", "pages": [{"name": )" + deep + "}]}");
         return QStringList();
       },
       1, "project.json nests values too deeply at pages[0].name"},
      {"100,000 layers",
       [](const QString& folder) {
         Json layers = Json::array();
         // Twenty times the limit of 5000 named in the expected message.
         for (int i = 0; i < 100000; ++i) layers.push_back(layer_json(QString::number(i), {{"type", "shape"}}));
         write_project(folder, project_json(layers));
         return QStringList();
       },
       1, "pages[0].layers: holds 100000 layers; the limit is 5000 a page"},
      {"3,000,000 empty assets",
       [](const QString& folder) {
         std::string assets = "{}";
         // The text starts with one "{}" and the loop adds 2,999,999 more. At about 9 MB the file
         // stays below the 64 MB limit, so the count of objects is what has to stop it.
         for (int i = 1; i < 3000000; ++i) assets += ",{}";
         write_file_atomic(folder + "/project.json", R"({"project_id": "h", "name": "n", "assets": [)" + assets + "]}");
         return QStringList();
       },
       1, "project.json holds too many lists and objects at assets (more than 1000000)"},
      {"2,000 shapes with blur-200 shadows",
       [](const QString& folder) {
         Json layers = Json::array();
         const Json shadow = {{"enabled", true}, {"blur", 200}, {"opacity", 50}};
         // 2,000 layers are within the limit of 5000, so the shadows are what gets refused. The
         // expected 500 million units come to 250,000 a shape, the area of a 500 x 500 square.
         for (int i = 0; i < 2000; ++i) {
           layers.push_back(layer_json(QString::number(i), {{"type", "shape"}, {"shadow", shadow}}));
         }
         write_project(folder, project_json(layers, 2000, 2000));
         return QStringList();
       },
       1, "pages[0].layers: shadows cover 500 million square units; the limit is 20 million a page"},
      {"a 190 MB project file",
       [](const QString& folder) {
         QFile file(folder + "/project.json");
         // Sets the length without writing 190 MB from the test. The content is not JSON, so the
         // expected message can come only from a check of the size made before parsing.
         if (!file.open(QIODevice::WriteOnly) || !file.resize(190LL << 20)) throw std::runtime_error("resize");
         return QStringList();
       },
       1, "the file is too large (190 MB; the limit is 64 MB)"},
      {"1 MB of words in one text layer",
       [](const QString& folder) {
         // Whole phrases carry the text past 1,048,576 characters to 1,048,599, and the expected
         // message leaves the number out.
         write_project(folder, project_json(Json::array({text_layer(words(1 << 20))})));
         return QStringList();
       },
       1, "characters; the limit is 50000 a text layer"},
      {"100,000 characters without a space in one text layer",
       [](const QString& folder) {
         // Twice the limit, with no place to break a line.
         write_project(folder, project_json(Json::array({text_layer(std::string(100000, 'x'))})));
         return QStringList();
       },
       1, "pages[0].layers[0].object.text: holds 100000 characters; the limit is 50000 a text layer"},
      {"a number beyond the range of a double",
       from_fixture("huge_number.json"),
       1, "project.json: the number 1e999 at pages[0].canvas.width is out of range"},
      {"a PDF of a canvas 2147483647 wide",
       from_fixture("huge_canvas.json"),
       1, "Canvas size is too large to export (2147483647 x 100)", "page.pdf"},
      {"a print PDF of a canvas 2147483647 wide",
       from_fixture("huge_canvas.json", {"--format", "print-pdf"}),
       1, "Canvas size is too large to export (2147483647 x 100)", "page.pdf"},
      {"a FIFO as project.json",
       [](const QString& folder) {
         // Opening a FIFO for reading normally blocks until something writes to it, and nothing
         // does here. A program that simply opened it would run into the time cap.
         if (mkfifo(QFile::encodeName(folder + "/project.json").constData(), 0600) != 0) {
           throw std::runtime_error("mkfifo");
         }
         return QStringList();
       },
       1, "No project.json"},
      {"a project.json linked to a file outside the project",
       [](const QString& folder) {
         // Lands in the temporary folder, next to the project. The loop checks that the marker in
         // this text does not turn up in the error output, as it could if a parser quoted the
         // linked file.
         test::write_all(folder + "/../outside.txt", "127.0.0.1 localhost secret-host-name");
         if (!QFile::link(folder + "/../outside.txt", folder + "/project.json")) throw std::runtime_error("link");
         return QStringList();
       },
       1, "project.json: it is a link leading out of the project folder"},
      {"letter spacing 2147483647",
       from_fixture("letter_spacing_overflow.json"),
       0, ""},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so no project or output is left over from the one before.
    test::TempDir dir;
    const QString folder = dir.file("p.maquetra");
    QDir().mkpath(folder);
    const QString out = dir.file(c.output);
    // Has to come before the run, since this call writes the project as well as returning the
    // extra arguments.
    const QStringList extra = c.make(folder);
    const test::LimitedRun run = test::run_limited(QStringLiteral(MAQUETRA_CLI),
                                                   QStringList{"render", folder, "--out", out} + extra,
                                                   {kMemoryCap, 0}, kTimeCapMs);
    // A run that was stopped or crashed has no meaningful exit status. These two checks therefore
    // end the whole test, while the ones below let the remaining cases go on.
    ASSERT_FALSE(run.timed_out) << "over the time cap";
    ASSERT_FALSE(run.crashed) << "crashed: " << run.err.toStdString();
    EXPECT_EQ(run.status, c.status) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("secret-host-name")) << run.err.toStdString();
    // Works both ways: a success must leave the file, and a refusal must not leave even a partial
    // one.
    EXPECT_EQ(QFileInfo::exists(out), c.status == 0);
  }
}

// An SVG asset may embed pictures but never draw a file from elsewhere; an asset (or the
// asset folder) that is a link leading out of the project is missing.
class OutsideFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = dir.file("p.maquetra");
    QDir().mkpath(folder + "/assets");
    // Red: what must never appear in the output.
    test::write_band_picture(dir.file("outside.png"), 20, 20, {QColor(255, 0, 0)});
    QByteArray svg = test::read_all(hostile_fixture("external_image.svg"));
    // The temporary folder differs from run to run, so the fixture holds a placeholder that is
    // replaced by the picture's real path.
    svg.replace("OUTSIDE_ABSOLUTE", QFile::encodeName(dir.file("outside.png")));
    test::write_all(folder + "/assets/external.svg", svg);
  }

  // A 200 × 100 page: the asset as an icon on the left half, as a picture on the right.
  // `refused`: the asset counts as missing, so the render names both layers and ends with 2.
  QImage render(const QString& asset_id, bool refused = false) {
    const Json project = project_json(Json::array(
        {layer_json("icon", {{"type", "icon"}, {"width", 100}, {"height", 100}, {"asset_id", asset_id.toStdString()}}),
         layer_json("image", {{"type", "image"},
                              {"x", 100},
                              {"width", 100},
                              {"height", 100},
                              {"asset_id", asset_id.toStdString()}})}));
    write_project(folder, project);
    const test::LimitedRun run = test::run_limited(
        QStringLiteral(MAQUETRA_CLI), {"render", folder, "--out", dir.file("page.png")}, {kMemoryCap, 0}, kTimeCapMs);
    EXPECT_FALSE(run.crashed || run.timed_out);
    // Status 2 differs from the 1 of the refusals above: the project itself is accepted, but a
    // picture in it could not be loaded.
    EXPECT_EQ(run.status, refused ? 2 : 0) << run.err.toStdString();
    if (refused) {
      EXPECT_TRUE(run.err.contains("No picture can be loaded for 'image': " + asset_id + " lies outside the project."))
          << run.err.toStdString();
    }
    return QImage(dir.file("page.png"));
  }

  // With near's default tolerance of 8, (250, 5, 0) counts as red and (240, 0, 0) does not.
  static bool red(const QColor& color) { return test::near(color, QColor(255, 0, 0)); }

  // Holds the project folder and, beside it, outside.png, the file that must not be drawn.
  test::TempDir dir;
  QString folder;
};

TEST_F(OutsideFilesTest, SvgAssetsDrawEmbeddedPicturesOnly) {
  const QImage page = render("external.svg");
  ASSERT_EQ(page.size(), QSize(200, 100));
  // The layers start at 0 and 100. In each, the embedded picture is sampled 25 units in and the
  // place of the outside one at 75, giving the pairs 25 and 75, 125 and 175.
  for (const int x : {25, 125}) {
    EXPECT_TRUE(test::near(page.pixelColor(x, 50), QColor(0, 200, 0))) << x;  // embedded: drawn
    EXPECT_FALSE(red(page.pixelColor(x + 50, 50))) << x + 50;                 // outside: not drawn
  }
}

TEST_F(OutsideFilesTest, LinksLeadingOutOfTheProjectAreMissing) {
  // A link that stays inside the project is followed.
  QDir().mkpath(folder + "/photos");
  // Blue, so that it cannot be confused with the red picture outside.
  test::write_band_picture(folder + "/photos/inside.png", 20, 20, {QColor(0, 0, 255)});
  ASSERT_TRUE(QFile::link(folder + "/photos/inside.png", folder + "/assets/inside.png"));
  QImage page = render("inside.png");
  // x = 150 is the middle of the picture layer, which covers 100 to 200.
  EXPECT_TRUE(test::near(page.pixelColor(150, 50), QColor(0, 0, 255)));

  ASSERT_TRUE(QFile::link(dir.file("outside.png"), folder + "/assets/linked.png"));
  page = render("linked.png", true);
  ASSERT_FALSE(page.isNull());
  EXPECT_FALSE(red(page.pixelColor(150, 50)));

  // The whole asset folder as a link out of the project.
  QDir(folder + "/assets").removeRecursively();
  QDir().mkpath(dir.file("elsewhere"));
  // photo.png is an ordinary file; only the folder above it is a link. Looking at the file alone
  // would not reveal that it lies outside.
  QFile::copy(dir.file("outside.png"), dir.file("elsewhere/photo.png"));
  ASSERT_TRUE(QFile::link(dir.file("elsewhere"), folder + "/assets"));
  page = render("photo.png", true);
  ASSERT_FALSE(page.isNull());
  EXPECT_FALSE(red(page.pixelColor(150, 50)));
}

}  // namespace
}  // namespace maquetra
