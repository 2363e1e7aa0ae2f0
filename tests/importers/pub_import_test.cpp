/*
 * Builds small publications in memory, writes them to a temporary folder and checks what
 * import_pub makes of them. text_stream() and drawings() make the streams, write() wraps them in a
 * compound file, and the import returns a project and a report that are checked side by side.
 * These publications state no positions, so the tests see the fallback layout, with text stacked
 * down the page and pictures below it. Pictures are written and placed when an assets folder is
 * given; without one they are just counted. The text height functions and the report's wording are
 * tested without any file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include "cfb_writer.h"
#include "document/document_json.h"
#include "importers/escher.h"
#include "importers/pub_import.h"
#include "pub_builder.h"
#include "qt_printers.h"
#include "test_support.h"

namespace maquetra {
namespace {

using test::blip;
using test::encoded_image;
using test::escher_container;
using test::PubParts;
using test::quill_stream;
using test::utf16;

// Each block becomes a TEXT chunk of its own, and the importer turns each into one text layer, in
// chunk order.
QByteArray text_stream(const QStringList& blocks, const QStringList& fonts = {}) {
  std::vector<test::RawChunk> chunks;
  for (const QString& block : blocks) chunks.push_back({"TEXT", utf16(block)});
  if (!fonts.isEmpty()) chunks.push_back({"FONT", test::font_table(fonts)});
  return quill_stream(chunks);
}

// Empty drawing containers, one after the other. The importer takes their number as the page
// count, so drawings(4) states four pages, while an empty stream leaves the count unknown.
QByteArray drawings(int pages) {
  QByteArray stream;
  for (int i = 0; i < pages; ++i) stream += escher_container(escher::DG_CONTAINER, QByteArray());
  return stream;
}

// Numbered from 1, so a test can tell from the text which block landed where.
QStringList numbered_blocks(int count) {
  QStringList blocks;
  for (int i = 1; i <= count; ++i) blocks << QStringLiteral("Paragraph number %1 of the story.").arg(i);
  return blocks;
}

// GoogleTest makes a new object for each test, so every test has its own folder and no files carry
// over from one to the next.
class PubImportTest : public testing::Test {
 protected:
  // The file name matters: without its suffix it becomes the project's name unless the caller
  // gives another, and error messages start with it.
  QString write(const PubParts& parts, const QString& name = QStringLiteral("Spring Sale.pub")) {
    const QString path = dir_.file(name);
    test::write_all(path, test::publisher_file(parts));
    return path;
  }
  // Just a path; nothing creates the folder here. One test relies on this to show that a preview
  // writes nothing.
  QString assets() const { return dir_.file("project/assets"); }
  test::TempDir dir_;
};

// Empty pages are kept as 0, so the result shows the page count as well as the spread of the
// layers.
std::vector<int> layers_per_page(const ProjectModel& project) {
  std::vector<int> counts;
  for (const PageModel& page : project.pages) counts.push_back(static_cast<int>(page.layers.size()));
  return counts;
}

// Returns "imported" when nothing is thrown, so a file accepted by mistake shows up as a readable
// mismatch. Exceptions of other types pass through and fail the test.
std::string import_error(const QString& path) {
  try {
    import_pub(path);
  } catch (const PubImportError& error) {
    return error.what();
  }
  return "imported";
}

TEST_F(PubImportTest, RejectsFilesThatAreNotPublisherFiles) {
  MAQUETRA_REQUIRE_FIXTURES();
  const QString text = dir_.file("notes.pub");
  test::write_all(text, "definitely not a compound document");
  EXPECT_EQ(import_error(text), "notes.pub is not a Publisher file (no compound document header).");
  // The constructor checks the header itself, so no PubDocument exists for such a file.
  EXPECT_THROW(PubDocument{text}, PubImportError);
  // A file that does not exist gives the same message as one with a wrong header.
  EXPECT_EQ(import_error(dir_.file("missing.pub")),
            "missing.pub is not a Publisher file (no compound document header).");

  const QString word = test::fixtures_dir() + "/pub/non-publisher/simple.doc";
  EXPECT_EQ(
      import_error(word),
      "simple.doc is a compound document but has no Publisher content. It may be a Word or Excel file with "
      "the wrong extension.");

  // A malformed container is the importer's error; a cut allocation table is not.
  QByteArray broken = test::publisher_file({text_stream({"x"})});
  const QString bad = dir_.file("bad.pub");
  // Overwrites the four bytes at offset 48 of the header, where a compound file keeps the first
  // sector of its directory. A0 0F 00 00 is 0x0FA0 in little-endian order, the 4000 of the message
  // below. The length is given because the bytes contain NULs, which would end a plain C string
  // early.
  test::write_all(bad, broken.left(48) + QByteArray("\xA0\x0F\0\0", 4) + broken.mid(52));
  EXPECT_EQ(import_error(bad), "bad.pub could not be read: sector 4000 is outside the allocation table");
  const QString cut = dir_.file("cut.pub");
  // Keeps the 512-byte header and 88 bytes of the first sector.
  test::write_all(cut, broken.left(600));
  EXPECT_THROW(import_pub(cut), ValueError);
}

// A file is never read whole: a 500 MB publication (its own streams, then a hole) imports
// in a fraction of that; one beyond 512 MB is refused with its size.
TEST_F(PubImportTest, ImportMemoryDoesNotGrowWithTheFileAndHugeFilesAreRefused) {
  const QString path = write({text_stream(numbered_blocks(3)), drawings(1)});
  QFile file(path);
  // Lengthens the file without writing data: 500 << 20 is 524,288,000 bytes, just under the 512 MB
  // limit, so the import has to go ahead.
  ASSERT_TRUE(file.resize(500LL << 20));
  // Runs in a child process, so the peak memory measured is not raised by tests that ran earlier
  // in this one. The result comes back as an exit status, 0 for the one expected page.
  const test::LimitedRun run = test::run_in_child(
      [&] {
        const PubImportResult result = import_pub(path, assets());
        return result.project.page_count() == 1 ? 0 : 1;
      },
      60000);
  // The status and the memory figure say something about the import only if the child ended by
  // itself.
  ASSERT_FALSE(run.timed_out || run.crashed);
  EXPECT_EQ(run.status, 0);
  // 300 * 1024 kB is 300 MB, so reading the 500 MB file whole could not stay below it.
  EXPECT_LT(run.peak_memory_kb, 300 * 1024) << "resident memory in kB";

  // The LL suffix is needed, as 3 << 30 does not fit a 32-bit int.
  ASSERT_TRUE(file.resize(3LL << 30));
  EXPECT_EQ(import_error(path),
            "Spring Sale.pub could not be read: the file is too large (3.0 GB; the limit is 512 MB)");
}

TEST_F(PubImportTest, LaysOutBlocksPageByPage) {
  // Blocks are shared out by the rounded-up quotient: 10 blocks on 4 pages give 3 per page, which
  // leaves 1 for the last.
  const auto [project, report] = import_pub(write({text_stream(numbered_blocks(10)), drawings(4)}));
  EXPECT_EQ(report.pages, 4);
  EXPECT_TRUE(report.pages_known);
  EXPECT_EQ(layers_per_page(project), (std::vector<int>{3, 3, 3, 1}));
  EXPECT_EQ(project.name, QStringLiteral("Spring Sale"));
  // The length of a UUID written with its dashes.
  EXPECT_EQ(project.project_id.size(), 36);
  EXPECT_TRUE(project.assets.empty());

  const PageModel& page = project.pages[1];
  EXPECT_EQ(page.name, QStringLiteral("Page 2"));
  EXPECT_EQ(page.canvas.width, 816);
  EXPECT_EQ(page.canvas.background.type, QStringLiteral("color"));
  EXPECT_EQ(page.canvas.background.value, QStringLiteral("#FFFFFF"));
  // Follows the stacking rule: the first block starts 60 below the top, and each next one starts
  // 24 below the end of the block before. With 60 free on both sides, the 816 wide page leaves the
  // 696 expected as width.
  double cursor = 60;
  for (size_t k = 0; k < page.layers.size(); ++k) {
    const LayerModel& layer = page.layers[k];
    const TextObjectModel* text = layer.as<TextObjectModel>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(layer.name, QStringLiteral("Text %1").arg(k + 1));
    EXPECT_EQ(layer.section_name, QStringLiteral("Imported text"));
    EXPECT_EQ(text->name, layer.name);
    // The layer and the object inside it share a name but must not share an id.
    EXPECT_NE(text->id, layer.id);
    // Page 1 took blocks 1 to 3, so index 0 here is block 4.
    EXPECT_EQ(text->text, QStringLiteral("Paragraph number %1 of the story.").arg(k + 4));
    EXPECT_EQ(text->x, 60);
    EXPECT_DOUBLE_EQ(text->y, cursor);
    EXPECT_EQ(text->width, 696);
    EXPECT_GE(text->height, 48);
    EXPECT_EQ(text->z_order, static_cast<int>(k));
    EXPECT_EQ(text->font_family, QStringLiteral("Arial"));
    EXPECT_EQ(text->color, QStringLiteral("#111111"));
    EXPECT_EQ(text->line_height, 130);
    cursor += text->height + 24;
  }
  // Three short blocks do not fill the page, so it keeps its least height.
  EXPECT_EQ(page.canvas.height, 1056);
  EXPECT_EQ(report.limitations.size(), 2);  // no page-break limitation: the count was stated
}

TEST_F(PubImportTest, WithoutDrawingContainersEverythingLandsOnOnePage) {
  // Without a drawing stream the page count is unknown: all blocks go on one page, and the third
  // limitation explains why.
  const auto [project, report] = import_pub(write({text_stream(numbered_blocks(5))}));
  EXPECT_EQ(layers_per_page(project), std::vector<int>{5});
  EXPECT_FALSE(report.pages_known);
  EXPECT_EQ(
      report.limitations,
      (QStringList{
          "Original positions, sizes and colours - text arrives stacked in reading order, ready to move",
          "Tables, WordArt and mail-merge fields",
          "Page breaks - this file keeps its page layout in a part of the format that cannot be "
          "read, so everything arrives on one page in reading order"}));
  // More stated pages than blocks: trailing pages stay empty and keep the least height.
  const auto [sparse, sparse_report] = import_pub(write({text_stream(numbered_blocks(5)), drawings(4)}));
  // 5 blocks on 4 pages round up to 2 per page: 2, 2, 1, and nothing for the fourth, which is
  // still created because the file states it.
  EXPECT_EQ(layers_per_page(sparse), (std::vector<int>{2, 2, 1, 0}));
  EXPECT_EQ(sparse.pages[3].canvas.height, 1056);
}

TEST_F(PubImportTest, AStatedPageCountBeyondTenThousandIsCut) {
  // One container more than the limit. The count still passes as known, and the warning gives the
  // stated number.
  const auto [project, report] = import_pub(write({text_stream({"Menu"}), drawings(10001)}));
  EXPECT_EQ(project.page_count(), 10000);
  EXPECT_EQ(report.pages, 10000);
  EXPECT_TRUE(report.pages_known);
  EXPECT_EQ(report.warnings, QStringList{"The file states 10001 pages; only the first 10000 were created"});
}

TEST_F(PubImportTest, HeadingsAreShortUnpunctuatedLines) {
  struct Case {
    QString block;
    bool heading;
  };
  // Each case breaks one rule or sits on its edge: 45 characters still make a heading and 46 do
  // not, and a full stop inside the line, a colon at the end or a line break rules it out.
  const std::vector<Case> cases = {
      {"Call us today on (425) 555-0187.", false},
      {"Grand Opening", true},
      {QString(46, QLatin1Char('w')), false},
      {QString(45, QLatin1Char('w')), true},
      {"Open daily. Free entry", false},
      {"Opening hours:", false},
      {"Two\nlines", false},
  };
  QStringList blocks;
  for (const Case& c : cases) blocks << c.block;
  const auto [project, report] = import_pub(write({text_stream(blocks)}));
  // With no drawings all blocks land on one page in order, so layer i belongs to case i. The size
  // is checked first because the loop indexes the layers.
  ASSERT_EQ(project.pages[0].layers.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    const TextObjectModel* text = project.pages[0].layers[i].as<TextObjectModel>();
    EXPECT_EQ(text->font_size, cases[i].heading ? 32 : 18) << cases[i].block.toStdString();
    EXPECT_EQ(text->bold, cases[i].heading) << cases[i].block.toStdString();
  }
}

TEST_F(PubImportTest, PagesGrowToFitTheirText) {
  // Twelve blocks of 900 characters each; "words " is as long as the six letters it replaces, so
  // the length stays and the lines can wrap.
  QStringList blocks;
  for (int i = 0; i < 12; ++i)
    blocks << QString(900, QLatin1Char('x')).replace(QLatin1String("xxxxxx"), "words ");
  const auto [project, report] = import_pub(write({text_stream(blocks)}));
  const PageModel& page = project.pages[0];
  const BaseObjectModel& last = page.layers.back().base();
  // The gap of 24 that follows each block also counts after the last one, and the bottom margin of
  // 60 is added to that. The fraction is cut off before the margin is added.
  const double final_y = last.y + last.height + 24;
  // If the text fitted on the page, the least height would hide the formula checked next.
  ASSERT_GT(final_y, 1056);
  EXPECT_EQ(page.canvas.height, static_cast<int>(final_y) + 60);
}

TEST(TextHeightTest, MeasuresWithQtAndEstimatesWithoutIt) {
  // 3 lines * 18 * 1.45 is 78.3. Three lines for 150 characters means that the estimate puts
  // between 50 and 74 characters on a line.
  EXPECT_DOUBLE_EQ(estimate_text_height(QString(150, QLatin1Char('a')), 696, 18), 3 * 18 * 1.45);
  EXPECT_DOUBLE_EQ(estimate_text_height("short\n\nlines", 696, 18), 3 * 18 * 1.45);  // an empty line counts
  // One line would come to 26.1, so the least height of 48 applies.
  EXPECT_DOUBLE_EQ(estimate_text_height("x", 696, 18), 48);
  EXPECT_DOUBLE_EQ(estimate_text_height("x", 0.5, 2), 48);  // one character per line at least
  // Measured heights depend on the fonts installed, so the tests give bounds for them and exact
  // values where the least height or the estimate takes over.
  const double one_line = measure_text_height("Grand Opening", 696, 32, true);
  const double wrapped =
      measure_text_height(QString(400, QLatin1Char('w')).replace("wwww", "www "), 696, 18, false);
  EXPECT_GE(one_line, 48);
  EXPECT_GT(wrapped, 3 * 18);
  EXPECT_DOUBLE_EQ(measure_text_height("", 696, 18, false), 48);
  // Qt's layout of one very long unbroken line takes quadratic time: such blocks are estimated.
  const QString unbroken(30000, QLatin1Char('x'));
  // Equality shows that the estimate was used, since a real layout would hardly give the very same
  // number.
  EXPECT_DOUBLE_EQ(measure_text_height(unbroken, 696, 18, false), estimate_text_height(unbroken, 696, 18));
}

TEST_F(PubImportTest, PicturesAreWrittenNumberedAndPlaced) {
  QByteArray delay;
  const QList<QColor> colors = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow};
  for (const QColor& color : colors) delay += blip(0xF01E, encoded_image("PNG", color));
  const QStringList blocks = {"First page text", "Second page text", "Third page text"};
  const auto [project, report] = import_pub(write({text_stream(blocks), drawings(3), delay}), assets());
  EXPECT_EQ(report.images_recovered, 6);
  // The first pages take one picture each and the last takes all that remain: 1 text and 1
  // picture, the same again, then 1 text and pictures 3 to 6.
  EXPECT_EQ(layers_per_page(project), (std::vector<int>{2, 2, 5}));
  for (int n = 1; n <= 6; ++n) {
    // Pads the number with zeros to three digits, as in pub-image-001.png.
    const QString file = QStringLiteral("pub-image-%1.png").arg(n, 3, 10, QLatin1Char('0'));
    EXPECT_TRUE(QFileInfo::exists(QDir(assets()).filePath(file))) << file.toStdString();
  }
  const PageModel& last_page = project.pages[2];
  // Pictures continue from the end of the page's text, each 20 below what comes before, which is
  // less than the 24 between text blocks.
  double bottom = last_page.layers[0].base().y + last_page.layers[0].base().height;
  for (size_t i = 1; i < last_page.layers.size(); ++i) {
    const LayerModel& layer = last_page.layers[i];
    const ImageObjectModel* image = layer.as<ImageObjectModel>();
    ASSERT_NE(image, nullptr);
    // Layer 0 is the text and pictures 1 and 2 are on the earlier pages, so layer i holds picture
    // i + 2.
    EXPECT_EQ(layer.name, QStringLiteral("Picture %1").arg(i + 2));
    EXPECT_EQ(layer.section_name, QStringLiteral("Imported pictures"));
    EXPECT_EQ(image->asset_id, QStringLiteral("pub-image-%1.png").arg(i + 2, 3, 10, QLatin1Char('0')));
    EXPECT_DOUBLE_EQ(image->y, bottom + 20);
    EXPECT_EQ(image->x, 60);
    EXPECT_EQ(image->width, 320);
    EXPECT_EQ(image->height, 240);
    EXPECT_EQ(image->z_order, static_cast<int>(i));
    bottom = image->y + image->height;
  }
  EXPECT_EQ(last_page.canvas.height, static_cast<int>(bottom + 60));
  // Four pictures of 240 with gaps of 20 take 1040. On top of text that ends at 108 or lower, and
  // with the margin of 60, that makes at least 1208.
  EXPECT_GT(last_page.canvas.height, 1056);
  EXPECT_EQ(project.pages[0].layers[1].as<ImageObjectModel>()->asset_id, QStringLiteral("pub-image-001.png"));
}

TEST_F(PubImportTest, MetafilesAndDamagedPicturesAreCountedNotWritten) {
  const QByteArray png = encoded_image("PNG", Qt::red);
  // A correct PNG signature followed by letters, so the picture is recognised by its start but
  // cannot be decoded.
  const QByteArray broken_png = QByteArray("\x89PNG\r\n\x1a\n") + test::filler(120, 3);
  // The order sets the numbers in the results below: 1 is a good PNG, 2 a metafile, 3 a good JPEG
  // and 4 the broken PNG.
  const QByteArray delay = blip(0xF01E, png) + test::escher_record(0xF01A, test::filler(200, 1)) +
                           blip(0xF01D, encoded_image("JPEG", Qt::blue)) + blip(0xF01E, broken_png);
  const QString path = write({text_stream({"Menu"}), QByteArray(), delay});

  // Without an assets folder the pictures are still found and checked, so the counts and warnings
  // match those of the full import, but no file is written and no picture layer is made.
  const auto [preview_project, preview] = import_pub(path);
  EXPECT_EQ(preview.images_recovered, 2);
  EXPECT_EQ(preview.images_failed, 2);
  EXPECT_EQ(preview.limitations.size(), 3);
  EXPECT_FALSE(QFileInfo::exists(assets()));
  EXPECT_EQ(preview_project.pages[0].layers.size(), 1u);

  const auto [project, report] = import_pub(path, assets());
  EXPECT_EQ(report.images_recovered, 2);
  EXPECT_EQ(report.images_failed, 2);
  // Files are numbered by their place among the stored pictures, so the metafile leaves a gap at
  // 002.
  EXPECT_EQ(QDir(assets()).entryList(QDir::Files), (QStringList{"pub-image-001.png", "pub-image-003.jpg"}));
  // The file holds the stored bytes themselves, not a picture encoded again.
  EXPECT_EQ(test::read_all(QDir(assets()).filePath("pub-image-001.png")), png);
  EXPECT_EQ(report.limitations.first(),
            QStringLiteral("1 picture(s) are Windows metafiles (EMF/WMF), which cannot be converted"));
  // The metafile counts as failed too, but it is named in the limitations and not among the
  // warnings.
  EXPECT_EQ(report.warnings, QStringList{"Picture 4 (PNG) is damaged and could not be opened"});
  EXPECT_EQ(preview.warnings, report.warnings);
}

TEST_F(PubImportTest, AFailedWriteIsAWarningNotAFailure) {
  // A file cannot be opened for writing under the name of an existing folder, so the first write
  // fails and the second goes through.
  QDir().mkpath(QDir(assets()).filePath("pub-image-001.png"));  // a folder where the file should go
  const QByteArray delay =
      blip(0xF01E, encoded_image("PNG", Qt::red)) + blip(0xF01E, encoded_image("PNG", Qt::blue));
  const auto [project, report] = import_pub(write({text_stream({"Menu"}), QByteArray(), delay}), assets());
  EXPECT_EQ(report.images_recovered, 1);
  EXPECT_EQ(report.images_failed, 1);
  ASSERT_EQ(report.warnings.size(), 1);
  EXPECT_TRUE(report.warnings[0].startsWith("Could not write pub-image-001.png: "))
      << report.warnings[0].toStdString();
  // Layer names count the pictures placed and file names the pictures stored, so after the failed
  // write "Picture 1" shows pub-image-002.png.
  EXPECT_EQ(project.pages[0].layers[1].name, QStringLiteral("Picture 1"));
  EXPECT_EQ(project.pages[0].layers[1].as<ImageObjectModel>()->asset_id, QStringLiteral("pub-image-002.png"));
}

TEST_F(PubImportTest, AnEmptyPublicationStillImports) {
  const auto [project, report] =
      import_pub(write({QByteArray(), QByteArray()}), assets(), QStringLiteral("Given"));
  EXPECT_EQ(project.name, QStringLiteral("Given"));
  // Even with nothing to show, the project gets one page of the least height.
  EXPECT_EQ(layers_per_page(project), std::vector<int>{0});
  EXPECT_EQ(project.pages[0].canvas.height, 1056);
  EXPECT_FALSE(report.recovered_anything());
  EXPECT_EQ(report.warnings,
            QStringList{"No text or pictures were found. The file may be empty, or written by a "
                        "Publisher version this importer does not understand."});
  // An empty name counts as no name, so the file name is used. It loses just its last suffix:
  // "a.b.pub" becomes "a.b".
  const auto [unnamed, unnamed_report] =
      import_pub(write({QByteArray()}, "a.b.pub"), std::nullopt, QString());
  EXPECT_EQ(unnamed.name, QStringLiteral("a.b"));
}

// A picture store entry whose use count is a little-endian number at offset 24 of its 36-byte
// body. The importer leaves entries with 0 uses out of the number of pictures it expects.
QByteArray picture_store_entry(uint32_t uses) {
  QByteArray body(36, '\0');
  qToLittleEndian(uses, body.data() + 24);
  return test::escher_record(escher::BSE, body, 2);
}

TEST_F(PubImportTest, ReportsWhatTheDamagedFileLost) {
  // The picture store lists three pictures in use (and one unused entry); one is there.
  const QByteArray store = escher_container(
      escher::DGG_CONTAINER,
      escher_container(escher::BSTORE_CONTAINER, picture_store_entry(1) + picture_store_entry(2) +
                                                     picture_store_entry(0) + picture_store_entry(1)));
  const QByteArray delay = blip(0xF01E, encoded_image("PNG", Qt::red));
  const auto [project, report] = import_pub(write({text_stream({"Menu"}), store, delay}));
  // Entries are counted, not their uses: 1, 2, 0 and 1 uses make three pictures, of which the
  // delay stream holds one.
  EXPECT_EQ(report.warnings,
            QStringList{
                "The file lists 3 picture(s), but only 1 could be found; the others are damaged or missing"});

  // A stream whose sector chain loops is read as empty and named in a warning; the text
  // of the other streams still arrives.
  test::CfbWriter writer;
  writer.add_stream("Contents", QByteArray(10, 'c'));
  const uint32_t escher = writer.add_storage("Escher");
  // The 5000 zero bytes lift the stream over 4096 bytes, below which a compound file keeps streams
  // in the mini stream. Above that it has ordinary sectors, at least ten of 512 bytes, whose chain
  // can be bent in the allocation table.
  const uint32_t broken = writer.add_stream("EscherDelayStm", delay + QByteArray(5000, '\0'), escher);
  const uint32_t quill = writer.add_storage("Quill");
  writer.add_stream("CONTENTS", text_stream({"Still here"}), writer.add_storage("QuillSub", quill));
  test::CfbFile file = writer.build();
  // Points the fourth sector of the stream back at its first, so following the chain would go
  // round for ever.
  file.set_fat(file.start_sectors[broken] + 3, file.start_sectors[broken]);
  const QString path = dir_.file("looping.pub");
  test::write_all(path, file.bytes);
  const auto [kept, kept_report] = import_pub(path);
  EXPECT_EQ(kept_report.text_blocks, 1);
  // The picture lies whole at the start of the stream, but a stream that cannot be read to its end
  // counts as empty.
  EXPECT_EQ(kept_report.images_recovered, 0);
  EXPECT_EQ(
      kept_report.warnings,
      QStringList{"Part of the file could not be read (Escher/EscherDelayStm: sector chain loops); whatever "
                  "it holds is missing"});
}

TEST_F(PubImportTest, EachStreamIsReadOnce) {
  PubDocument document(write({text_stream({"Menu"})}));
  const QByteArray first = document.stream("Quill/QuillSub/CONTENTS");
  EXPECT_FALSE(first.isEmpty());
  // Equal data pointers mean that both calls share one buffer. `first` has to stay alive for this,
  // or a second read could happen to get the same address.
  EXPECT_EQ(document.stream("Quill/QuillSub/CONTENTS").constData(), first.constData());
  EXPECT_TRUE(document.stream("Nothing/Here").isEmpty());
  // The missing stream asked for above gives empty bytes but is not listed as unreadable.
  EXPECT_TRUE(document.unreadable_streams().empty());
}

TEST(PubImportReportTest, SummaryAndDetailTexts) {
  PubImportReport report;
  report.pages = 2;
  report.text_blocks = 3;
  report.characters = 1234567;
  report.images_recovered = 4;
  EXPECT_EQ(report.summary(), QStringLiteral("Pages: 2 (the file does not record a page count)\n"
                                             "Text blocks: 3 (1,234,567 characters)\n"
                                             "Pictures recovered: 4"));
  // With no limitations and no warnings the detail adds nothing, not even headings.
  EXPECT_EQ(report.detail(), report.summary());
  report.pages_known = true;
  report.characters = 999;
  report.images_failed = 1;
  report.shapes_seen = 12;
  // Seven names, one more than the six that are listed, so the last is replaced by "(+1 more)".
  report.fonts = QStringList{"A1", "B2", "C3", "D4", "E5", "F6", "G7"};
  report.limitations = QStringList{"Tables"};
  report.warnings = QStringList{"Odd", "Odder"};
  EXPECT_EQ(report.detail(), QStringLiteral("Pages: 2\n"
                                            "Text blocks: 3 (999 characters)\n"
                                            "Pictures recovered: 4\n"
                                            "Pictures that could not be converted: 1\n"
                                            "Drawing shapes in the original: 12\n"
                                            "Fonts used: A1, B2, C3, D4, E5, F6 (+1 more)\n"
                                            "\n"
                                            "Not carried across:\n"
                                            "  - Tables\n"
                                            "\n"
                                            "Warnings:\n"
                                            "  - Odd\n"
                                            "  - Odder"));
  // Exactly six names fit, and no suffix may follow.
  report.fonts.removeLast();
  EXPECT_TRUE(report.summary().endsWith("Fonts used: A1, B2, C3, D4, E5, F6"));
  // The line about placed frames and shapes appears once positions are kept, between the shape
  // count and the fonts.
  report.positions_kept = true;
  report.frames_placed = 7;
  report.shapes_placed = 5;
  EXPECT_TRUE(report.summary().contains("Drawing shapes in the original: 12\n"
                                        "Placed at their positions: 7 frame(s) and 5 shape(s)\n"
                                        "Fonts used:"));
  report.source_path = QStringLiteral("/x/y.pub");
  // Compared as text, so the order of the keys is checked along with their names and values.
  EXPECT_EQ(
      dump_compact(to_json(report)),
      R"({"source_path":"/x/y.pub","pages":2,"pages_known":true,"text_blocks":3,"characters":999,)"
      R"("images_recovered":4,"images_failed":1,"shapes_seen":12,"positions_kept":true,"frames_placed":7,)"
      R"("shapes_placed":5,"fonts":["A1","B2","C3","D4","E5","F6"],)"
      R"("limitations":["Tables"],"warnings":["Odd","Odder"]})");
}

}  // namespace
}  // namespace maquetra
