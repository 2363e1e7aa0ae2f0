// Every real file of the shared Publisher fixtures, imported and checked against what the
// independent readers found in it (oracle.json).
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <set>

#include "document/document_json.h"
#include "importers/pub_import.h"
#include "qt_printers.h"
#include "story_layers.h"
#include "test_support.h"

namespace maquetra {
namespace {

// Built on the first call and kept for the rest of the run. The trailing slash matters, because
// callers append the oracle's relative names, such as "poi/...", straight to it.
const QString& pub_fixtures() {
  static const QString folder = test::fixtures_dir() + "/pub/";
  return folder;
}

// Parses oracle.json once and returns a reference to a static, so the references to single entries
// that the tests hold stay valid. Keys are file paths relative to the fixtures folder and start
// with their category folder.
const Json& oracle_files() {
  static const Json files = parse_json(test::read_all(pub_fixtures() + "oracle.json"))["files"];
  return files;
}

// Keeps the order and the duplicates of the JSON array. An element that is not a string makes
// get() throw, which fails the calling test.
QStringList text_list(const Json& values) {
  QStringList list;
  for (const Json& value : values) list << QString::fromStdString(value.get<std::string>());
  return list;
}

// Texts compared by their words: line breaks and runs of spaces or tabs are layout.
QString words(const QString& text) {
  // Leaves out 09 to 0D, the tab and the line breaks, so that simplified() can turn them into a
  // single space; removing them here would join the words on either side. For example "a", 01,
  // "b", CR, LF, "c" becomes "ab c".
  static const QRegularExpression controls(QStringLiteral("[\\x00-\\x08\\x0E-\\x1F]"));
  return QString(text).remove(controls).simplified();
}

QString sha256(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// The PNG and JPEG pictures the oracle found stored in the file, by content hash, and the
// number of metafiles.
struct StoredPictures {
  // One entry per stored picture, so a picture stored twice is listed twice.
  QStringList hashes;
  int metafiles = 0;
};

// Gathers from both drawing streams, since a file may keep pictures in either one. A stream that
// the oracle does not list is skipped first, because operator[] on a const Json must not be given
// a missing key.
StoredPictures stored_pictures(const Json& facts) {
  StoredPictures pictures;
  for (const char* stream : {"escher_delay_stm", "escher_stm"}) {
    if (!facts["escher"].contains(stream)) continue;
    for (const Json& blip : facts["escher"][stream]["blips"]) {
      const std::string type = blip["type"];
      if (type == "PNG" || type == "JPEG") {
        pictures.hashes << QString::fromStdString(blip["payload"]["sha256"].get<std::string>());
      } else {
        // Every type other than PNG and JPEG lands here, so a new bitmap type in the oracle would
        // be counted as a metafile until it is added to the condition above.
        ++pictures.metafiles;
      }
    }
  }
  pictures.hashes.sort();
  return pictures;
}

// Selects by the start of the name: rfind(category, 0) can match at position 0 and nowhere else.
// Callers pass the closing slash too, so that a folder whose name merely begins alike is not taken
// in.
std::vector<std::string> files_in(const char* category) {
  std::vector<std::string> names;
  for (const auto& [name, facts] : oracle_files().items()) {
    if (name.rfind(category, 0) == 0) names.push_back(name);
  }
  return names;
}

// Compares each import with the oracle in four steps: stories against text layers, fonts, written
// picture files, and at last the report's own totals and a round trip through the file format.
TEST(PubFixturesTest, EveryPublisherFileImportsWithItsTextPicturesAndFonts) {
  MAQUETRA_REQUIRE_FIXTURES();
  int imported = 0;
  for (const std::string& name : files_in("poi/")) {
    // This file sits among the good ones but is damaged; the test of damaged files below expects
    // its error.
    if (name.find("clusterfuzz") != std::string::npos) continue;
    SCOPED_TRACE(name);
    const Json& facts = oracle_files()[name];
    test::TempDir dir;
    const QString assets = dir.file("assets");
    PubImportResult result;
    ASSERT_NO_THROW(result = import_pub(pub_fixtures() + QString::fromStdString(name), assets));
    const PubImportReport& report = result.report;

    // Every text layer holds one story that has any text; the stories no frame shows are
    // counted in the report.
    std::multiset<QString> stories;
    // A multiset, because two stories may have the same words and then need two layers. Stories of
    // nothing but white space and control characters are left out, as they give no text block.
    for (const QString& story : text_list(facts["quill"]["stories"])) {
      if (!words(story).isEmpty()) stories.insert(words(story));
    }
    EXPECT_EQ(report.text_blocks, stories.size());
    for (const QString& text : test::story_texts(result.project)) {
      // The check must end the test before erase(), which may not be given end(). Erasing by
      // iterator takes out one copy, where erasing by value would drop all equal stories and hide
      // a layer that is missing.
      const auto story = stories.find(words(text));
      ASSERT_NE(story, stories.end()) << text.toStdString();
      stories.erase(story);
    }
    int frames = 0;
    for (const auto& [page, layer] : result.project.all_layers())
      frames += layer->as<TextObjectModel>() != nullptr || layer->as<ImageObjectModel>() != nullptr;
    // Stays 0 when the report has no such line, and then every story must have been matched by a
    // layer.
    int unshown = 0;
    for (const QString& line : report.limitations) {
      static const QRegularExpression count(QStringLiteral("^(\\d+) stories that no frame on a page shows$"));
      if (const QRegularExpressionMatch match = count.match(line); match.hasMatch()) unshown = match.captured(1).toInt();
    }
    // What is left in the set are the stories without a layer, and the report must state exactly
    // that number.
    EXPECT_EQ(static_cast<int>(stories.size()), unshown);
    EXPECT_EQ(report.frames_placed, frames);

    // "Fonts used" names the fonts of the imported text: the reference tool's span fonts
    // where it reads the fonts (files of 2002 and later), and always fonts of the table.
    QStringList fonts = report.fonts;
    // Collected in order of first appearance: layer by layer, the text's own font and then the
    // fonts of its runs. A run without a font of its own adds nothing. The report must list them
    // in this same order, so the comparison comes before the sorting below.
    QStringList in_layers;
    for (const auto& [page, layer] : result.project.all_layers()) {
      const auto* text = layer->as<TextObjectModel>();
      if (text == nullptr) continue;
      if (!in_layers.contains(text->font_family)) in_layers << text->font_family;
      for (const TextRunModel& run : text->runs) {
        if (run.font_family && !in_layers.contains(*run.font_family)) in_layers << *run.font_family;
      }
    }
    EXPECT_EQ(fonts, in_layers);
    if (facts["libmspub_pub2raw"]["produced_document"].get<bool>() &&
        facts["ole"]["contents_magic_hex"].get<std::string>() == "e8ac2c00") {
      QStringList spans = text_list(facts["libmspub_pub2raw"]["fonts"]);
      // The tool's order need not be that of the layers, so both lists are sorted and just the
      // names are compared.
      fonts.sort();
      spans.sort();
      EXPECT_EQ(fonts, spans);
    }

    // Bitmaps are written as stored; metafiles become SVG documents.
    const StoredPictures stored = stored_pictures(facts);
    int metafiles = 0;
    for (const QString& file : QDir(assets).entryList(QDir::Files)) {
      if (file.endsWith(".svg")) {
        ++metafiles;
      } else {
        // Comparing hashes proves that the bytes were copied unchanged; a picture that was decoded
        // and saved again would fail here. It does not prove that every stored picture was
        // written.
        EXPECT_TRUE(stored.hashes.contains(sha256(test::read_all(QDir(assets).filePath(file))))) << file.toStdString();
      }
    }
    // An upper bound, so a stored metafile may go without an SVG, but no SVG may come from
    // anywhere else.
    EXPECT_LE(metafiles, stored.metafiles);
    EXPECT_EQ(report.images_recovered, QDir(assets).entryList(QDir::Files).size());
    EXPECT_EQ(report.images_failed, 0);

    EXPECT_TRUE(report.pages_known);
    EXPECT_TRUE(report.positions_kept);
    EXPECT_EQ(report.pages, result.project.page_count());
    EXPECT_TRUE(report.warnings.isEmpty()) << report.warnings.join("; ").toStdString();
    // Saving the project and loading it again must give an equal project, so nothing the importer
    // sets may be lost in the file format.
    EXPECT_EQ(project_from_json_text(QByteArray::fromStdString(project_to_file_text(result.project))),
              result.project);
    ++imported;
  }
  // Guards against a loop that passes because it ran on too few files. Adding a good file under
  // poi/ means raising this number.
  EXPECT_EQ(imported, 21);
}

TEST(PubFixturesTest, NonPublisherCompoundFilesAreRejected) {
  MAQUETRA_REQUIRE_FIXTURES();
  const std::vector<std::string> names = files_in("non-publisher/");
  // Without this check an empty list would let the loop below pass with nothing tested.
  ASSERT_EQ(names.size(), 3u);
  for (const std::string& name : names) {
    try {
      import_pub(pub_fixtures() + QString::fromStdString(name));
      // Records the failure and goes on, so one run shows every file that was wrongly accepted.
      ADD_FAILURE() << name << " imported";
    } catch (const PubImportError& error) {
      EXPECT_TRUE(
          error.message().endsWith("is a compound document but has no Publisher content. It may be a Word "
                                   "or Excel file with the wrong extension."))
          << error.what();
    }
  }
}

// What happens to each damaged file: rejected with the importer's own message, or imported
// as far as it goes with what was lost said in a warning.
TEST(PubFixturesTest, DamagedFilesAreRejectedClearlyOrImportedAsFarAsTheyGo) {
  MAQUETRA_REQUIRE_FIXTURES();
  struct Outcome {
    std::string file;
    // The message after the file name and one space, as put together in the catch block below.
    std::string error = {};  // empty: the file imports
    int text_blocks = 0;
    int pictures = 0;
    // All warnings in report order, joined by line breaks; empty means that there must be none.
    std::string warning = {};
  };
  const std::string not_publisher = "is not a Publisher file (no compound document header).";
  const std::vector<Outcome> outcomes = {
      {"corrupt/bad-signature.pub", not_publisher},
      {"corrupt/empty.pub", not_publisher},
      {"corrupt/not-ole-text.pub", not_publisher},
      {"corrupt/zeroed-header.pub", not_publisher},
      {"corrupt/truncated-header-only.pub", "could not be read: sector 0 is outside the file"},
      {"corrupt/truncated-half.pub", "could not be read: sector 239 is outside the file"},
      {"corrupt/fat-self-loop.pub", "could not be read: sector chain loops"},
      {"poi/clusterfuzz-testcase-minimized-POIHPBFFuzzer-4701121678278656.pub",
       "could not be read: sector 14305312 is outside the allocation table"},
      {"corrupt/contents-garbage.pub", "", 19, 3, ""},
      {"corrupt/escher-delay-zeroed.pub", "", 19, 0,
       // in the order their frames come, page by page
       "Picture 5 is damaged or missing from the file\nPicture 6 is damaged or missing from the file\n"
       "Picture 8 is damaged or missing from the file\nPicture 1 is damaged or missing from the file\n"
       "Picture 2 is damaged or missing from the file\nPicture 3 is damaged or missing from the file\n"
       "Picture 4 is damaged or missing from the file\nPicture 7 is damaged or missing from the file\n"
       "The file lists 8 picture(s), but none could be found; they are damaged or missing"},
      {"corrupt/quill-garbage.pub", "", 0, 8,
       "The text part of the file is damaged (it does not begin as a text stream should), "
       "so no text could be recovered"},
  };
  size_t covered = 0;
  for (const Outcome& outcome : outcomes) {
    SCOPED_TRACE(outcome.file);
    // Adds 1 for a file under corrupt/ and 0 for the one from poi/, which is not part of the count
    // compared at the end.
    covered += outcome.file.rfind("corrupt/", 0) == 0;
    test::TempDir dir;
    const QString path = pub_fixtures() + QString::fromStdString(outcome.file);
    try {
      const auto [project, report] = import_pub(path, dir.file("assets"));
      // Fails when an error was expected but the file came through.
      EXPECT_EQ(outcome.error, "") << "imported";
      EXPECT_EQ(report.text_blocks, outcome.text_blocks);
      EXPECT_EQ(report.images_recovered, outcome.pictures);
      EXPECT_EQ(report.warnings.join("\n").toStdString(), outcome.warning);
    } catch (const PubImportError& error) {
      const std::string expected = QFileInfo(path).fileName().toStdString() + " " + outcome.error;
      // When the file should have imported, the message is compared with an empty text, so the
      // failure prints what was thrown.
      EXPECT_EQ(error.what(), outcome.error.empty() ? "" : expected);
    }
  }
  // A file added to corrupt/ in the oracle fails here until it gets an outcome in the table.
  EXPECT_EQ(covered, files_in("corrupt/").size());
}

}  // namespace
}  // namespace maquetra
