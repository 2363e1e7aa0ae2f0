/*
 * Merges table rows into a design. A MergePlan is built from a project, the column names and the
 * table's folder; its blockers are read first, then merge() turns one row into a MergedRow holding
 * a changed project, the picture paths and the problems. A cell that cannot be used leaves the
 * design's own value in place and adds a problem, so the tests check both sides. The last test
 * covers the file names given to rows.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QImage>

#include "document/errors.h"
#include "document/limits.h"
#include "layer_fixtures.h"
#include "services/merge_plan.h"
#include "test_support.h"

namespace maquetra {
namespace {

// The second number is one above the first. {{row}} prints the first: row_of(cells, 7) gives
// TableRow{7, 8, ...} and the title ends in #7.
TableRow row_of(QStringList cells, int number = 1) { return TableRow{number, number + 1, std::move(cells)}; }

// Searches the first page only and returns a reference into merged, so the MergedRow must outlive
// it. A missing id throws, which fails the test at once; a layer of another type must not be asked
// for.
const TextObjectModel& text_of(const MergedRow& merged, const QString& id) {
  for (const LayerModel& layer : merged.project.pages[0].layers) {
    if (layer.id == id) return *layer.as<TextObjectModel>();
  }
  throw std::runtime_error("no layer " + id.toStdString());
}

// The same lookup for other layer types; Object must match what the layer holds, since the result
// of as() is dereferenced unchecked.
template <class Object>
const Object& object_of(const MergedRow& merged, const QString& id) {
  for (const LayerModel& layer : merged.project.pages[0].layers) {
    if (layer.id == id) return *layer.as<Object>();
  }
  throw std::runtime_error("no layer " + id.toStdString());
}

TEST(MergePlan, TextPlaceholdersTakeTheirCellsInsideRunsAndAcrossThem) {
  LayerModel title = test::text("title", "Visit {{ branch  name }} at {{Address}} #{{row}}");
  LayerModel styled = test::text("styled", "");
  auto& runs = styled.as<TextObjectModel>()->runs;
  // The second placeholder is split over two runs, "{{Bra" and "nch name}}!", so it can only be
  // recognised in the joined text. The run texts joined must equal the text set below.
  runs = {test::run("Now "), test::run("{{Price}}", true), test::run(" only, {{Bra"), test::run("nch name}}!", true)};
  styled.as<TextObjectModel>()->text = "Now {{Price}} only, {{Branch name}}!";
  const ProjectModel design = test::make_project(400, 300, {title, styled});
  // Names match without regard to case or repeated spaces, so "branch  name" finds "Branch Name".
  // {{row}} needs no column.
  const MergePlan plan(design, {"Branch Name", "Address", "Price"}, "/tables");
  ASSERT_TRUE(plan.blockers().isEmpty()) << plan.blockers().join("; ").toStdString();

  const MergedRow merged = plan.merge(row_of({"Baixa", "Rua Augusta 1", "4.50 €"}, 7));
  EXPECT_TRUE(merged.problems.isEmpty());
  EXPECT_EQ(text_of(merged, "title").text, "Visit Baixa at Rua Augusta 1 #7");
  const TextObjectModel& result = text_of(merged, "styled");
  EXPECT_EQ(result.text, "Now 4.50 € only, Baixa!");
  ASSERT_EQ(result.runs.size(), 4u);
  EXPECT_EQ(result.runs[1].text, "4.50 €");  // the value takes the run's bold
  EXPECT_EQ(result.runs[1].bold, true);
  EXPECT_EQ(result.runs[2].text, " only, Baixa");  // where the crossing placeholder starts
  EXPECT_EQ(result.runs[3].text, "!");
  // The design itself is untouched.
  EXPECT_EQ(design.pages[0].layers[0].as<TextObjectModel>()->text, "Visit {{ branch  name }} at {{Address}} #{{row}}");
}

TEST(MergePlan, AnEmptyCellKeepsItsPlaceholderAndIsReported) {
  const ProjectModel design = test::make_project(400, 300, {test::text("t", "{{Name}} – {{Price}}")});
  const MergePlan plan(design, {"Name", "Price"}, "/tables");
  // A cell of spaces counts as empty: the placeholder stays in the text instead of vanishing.
  const MergedRow merged = plan.merge(row_of({"Tea", "  "}));
  EXPECT_EQ(text_of(merged, "t").text, "Tea – {{Price}}");
  EXPECT_EQ(merged.problems, QStringList({"Empty cell in column \"Price\""}));
  // A short row is the same as empty cells; a long one with text beyond the columns is reported.
  EXPECT_EQ(plan.merge(row_of({"Tea"})).problems, QStringList({"Empty cell in column \"Price\""}));
  // Surplus cells are ignored while they are empty; in the next row the "x" in the third cell
  // makes the row's length a problem.
  EXPECT_EQ(plan.merge(row_of({"Tea", "1", "", ""})).problems, QStringList());
  EXPECT_EQ(plan.merge(row_of({"Tea", "1", "x"})).problems,
            QStringList({"The row has 3 cells; the table has 2 columns"}));
}

TEST(MergePlan, ImageLayersNamedAfterAColumnTakeTheCellsPicture) {
  test::TempDir dir;
  QDir().mkpath(dir.file("table/photos"));
  QImage(8, 8, QImage::Format_RGB32).save(dir.file("table/photos/a.png"));
  QImage(8, 8, QImage::Format_RGB32).save(dir.file("outside.jpg"));
  test::write_all(dir.file("table/notes.png"), "not a picture");
  // A plain open of a FIFO for reading waits for a writer, so a merge that read this one before
  // checking its file type could hang.
  ASSERT_EQ(mkfifo(dir.file("table/pipe.png").toUtf8().constData(), 0600), 0);

  LayerModel photo = test::layer_of("photo", ImageObjectModel{}, 0, 0, 100, 100);
  photo.name = "{{Photo}}";
  photo.as<ImageObjectModel>()->asset_id = "design.png";
  LayerModel by_object_name = test::layer_of("logo", ImageObjectModel{}, 0, 0, 10, 10);
  // This name is set through base() and not on the layer itself; either place can name the
  // picture's column.
  by_object_name.base().name = "{{Logo}}";
  const ProjectModel design = test::make_project(400, 300, {photo, by_object_name});
  const MergePlan plan(design, {"Photo", "Logo"}, dir.file("table"));
  ASSERT_TRUE(plan.blockers().isEmpty());
  ASSERT_EQ(plan.fields().size(), 2u);
  EXPECT_EQ(plan.fields()[0].kind, MergeFieldKind::Picture);

  // The relative path is resolved against the table's folder, the absolute one is used as it
  // stands.
  const MergedRow merged = plan.merge(row_of({"photos/a.png", dir.file("outside.jpg")}));
  EXPECT_TRUE(merged.problems.isEmpty()) << merged.problems.join("; ").toStdString();
  const QString id = *object_of<ImageObjectModel>(merged, "photo").asset_id;
  // The layer gets a new asset id that keeps the file's ending, and pictures maps that id to the
  // source path.
  EXPECT_TRUE(id.endsWith(".png") && id != "design.png");
  EXPECT_EQ(merged.pictures.value(id), dir.file("table/photos/a.png"));
  EXPECT_EQ(merged.pictures.value(*object_of<ImageObjectModel>(merged, "logo").asset_id), dir.file("outside.jpg"));
  // A path leading out of the table's folder is the user's own choice.
  EXPECT_TRUE(plan.merge(row_of({"../outside.jpg", "photos/a.png"})).problems.isEmpty());

  struct Bad {
    const char* cell;
    const char* problem_start;
  };
  // The cases are a missing file, a FIFO, a folder and a file whose ending says PNG but whose
  // content is text. The logo cell stays valid, so the single problem comes from the photo.
  for (const Bad& bad : std::vector<Bad>{{"photos/missing.png", "Picture not found: photos/missing.png"},
                                         {"pipe.png", "Not a picture file: pipe.png"},
                                         {"photos", "Not a picture file: photos"},
                                         {"notes.png", "Not a picture: notes.png (column \"Photo\")"}}) {
    const MergedRow failed = plan.merge(row_of({bad.cell, "photos/a.png"}));
    ASSERT_EQ(failed.problems.size(), 1) << bad.cell;
    EXPECT_TRUE(failed.problems[0].startsWith(bad.problem_start)) << failed.problems[0].toStdString();
    EXPECT_EQ(object_of<ImageObjectModel>(failed, "photo").asset_id, "design.png");  // the design's picture stays
  }
}

TEST(MergePlan, ColourCellsFillNamedShapesIconsLinkedLayersAndColourFields) {
  LayerModel accent = test::box("accent", 0, 0, 10, 10);
  accent.name = "{{Accent}}";
  LayerModel outlined = test::box("outlined", 0, 0, 10, 10);
  outlined.as<ShapeObjectModel>()->stroke = "{{ Accent }}";
  LayerModel icon = test::layer_of("icon", IconObjectModel{}, 0, 0, 10, 10);
  icon.name = "{{Ink}}";
  LayerModel headline = test::text("headline", "Hi", 24, "#111111");
  ProjectModel design = test::make_project(400, 300, {accent, outlined, icon, headline});
  design.pages[0].canvas.background.value = "{{Ground}}";
  // The headline has no placeholder; the options tie its layer id to the column "Text colour"
  // instead.
  const MergePlan plan(design, {"Accent", "Ink", "Ground", "Text colour"}, "/tables",
                       MergeOptions{{}, {{"headline", "Text colour"}}, std::nullopt});
  ASSERT_TRUE(plan.blockers().isEmpty()) << plan.blockers().join("; ").toStdString();

  // Colours come out as upper-case hex with a leading #, so "00aa00" becomes "#00AA00". Eight
  // digits are accepted too.
  const MergedRow merged = plan.merge(row_of({"#ff8800", "00aa00", "#12345680", "#abcdef"}));
  EXPECT_TRUE(merged.problems.isEmpty());
  EXPECT_EQ(object_of<ShapeObjectModel>(merged, "accent").fill, "#FF8800");
  EXPECT_EQ(object_of<ShapeObjectModel>(merged, "outlined").stroke, "#FF8800");
  EXPECT_EQ(object_of<IconObjectModel>(merged, "icon").color, "#00AA00");
  EXPECT_EQ(merged.project.pages[0].canvas.background.value, "#12345680");
  EXPECT_EQ(text_of(merged, "headline").color, "#ABCDEF");

  // Two layers use the Accent column, yet the bad cell is reported once.
  const MergedRow bad = plan.merge(row_of({"orange", "#00AA00", "#FFFFFF", "#000000"}));
  EXPECT_EQ(bad.problems, QStringList({"Not a colour: \"orange\" (column \"Accent\"; write #RRGGBB)"}));
  EXPECT_EQ(object_of<ShapeObjectModel>(bad, "accent").fill, "#DDDDDD");  // the design's own fill
}

TEST(MergePlan, BlockersNameWhatKeepsTheMergeFromRunning) {
  // {{Row}} stands for the row number in any case, so only {{Prise}} here and {{Shop}} in the name
  // pattern block the merge.
  const ProjectModel design = test::make_project(400, 300, {test::text("t", "{{Name}} {{Prise}} {{Row}}")});
  const MergePlan unknown(design, {"Name", "Price"}, "/tables", MergeOptions{"{{Shop}}", {}, std::nullopt});
  ASSERT_EQ(unknown.blockers().size(), 2);
  EXPECT_EQ(unknown.blockers()[0],
            "No column of the table is named as the design's {{Prise}} (the table's columns: Name, Price)");
  EXPECT_TRUE(unknown.blockers()[1].startsWith("No column of the table is named as the name pattern's {{Shop}}"));
  EXPECT_THROW(unknown.check(), ValueError);

  // Two columns of one name block only a merge that uses it.
  const MergePlan twice(design, {"Name", "name ", "Prise", ""}, "/tables");
  // "Name" and "name " count as the same name once case and outer spaces are ignored. Notes count
  // columns from 1 and use the first spelling; they do not stop a merge by themselves.
  EXPECT_EQ(twice.columns().notes(), QStringList({"Column 4 has no name: its cells are not used",
                                                  "2 columns are named \"Name\" (columns 1, 2)"}));
  EXPECT_EQ(twice.blockers(), QStringList({"The table has 2 columns named \"Name\": rename all but one of them"}));
  const MergePlan unused(test::make_project(400, 300, {test::text("t", "{{Prise}}")}), {"Name", "name", "Prise"}, "/t");
  EXPECT_TRUE(unused.blockers().isEmpty());

  // Empty braces are plain text, not a placeholder.
  const MergePlan plain(test::make_project(400, 300, {test::text("t", "No placeholders {{}}")}), {"Name"}, "/t");
  ASSERT_EQ(plain.blockers().size(), 1);
  EXPECT_TRUE(plain.blockers()[0].startsWith("The design has no placeholders"));
}

TEST(MergePlan, AValueTooLongForATextIsReportedAndLeftOut) {
  const MergePlan plan(test::make_project(400, 300, {test::text("t", "{{Note}}")}), {"Note"}, "/t");
  // One character over the limit: the whole replacement is dropped, not cut to fit.
  const MergedRow merged = plan.merge(row_of({QString(MAX_TEXT_CHARACTERS + 1, 'x')}));
  EXPECT_EQ(text_of(merged, "t").text, "{{Note}}");
  ASSERT_EQ(merged.problems.size(), 1);
  EXPECT_TRUE(merged.problems[0].startsWith("The text of layer \"t\" would be longer than"));
}

TEST(MergePlan, OutputNamesAreSafeFileNamesAndUniqueAcrossRows) {
  ProjectModel design = test::make_project(400, 300, {test::text("t", "{{Branch}}")});
  design.name = "Spring/Sale";
  struct Case {
    QString pattern;
    QString cell;
    QString name;
  };
  // With no pattern the name is the design's plus the row number. A slash or line break becomes
  // "_", each leading dot becomes "-", a blank result falls back to "row-3", and 300 characters
  // are cut to 120.
  for (const Case& c : std::vector<Case>{{"", "x", "Spring_Sale-3"},
                                        {"{{Branch}}-{{row}}", "Lisbon/Baixa\nNorth", "Lisbon_Baixa_North-3"},
                                        {"{{Branch}}", "..hidden", "--hidden"},
                                        {"{{Branch}}", "  ", "row-3"},
                                        {"{{Branch}}", QString(300, 'a'), QString(120, 'a')}}) {
    const MergePlan plan(design, {"Branch"}, "/t", MergeOptions{c.pattern, {}, std::nullopt});
    EXPECT_EQ(plan.output_name(row_of({c.cell}, 3)), c.name) << c.pattern.toStdString();
  }
  OutputNames names;
  EXPECT_EQ(names.claim("Lisbon", 1), "Lisbon");
  EXPECT_EQ(names.claim("Porto", 2), "Porto");
  // A name already taken gets its row number appended.
  EXPECT_EQ(names.claim("LISBON", 3), "LISBON-3");  // one file on a case-blind file system
  // The names made by claim() are taken as well: "Lisbon-3" meets the earlier "LISBON-3", so row 4
  // adds its own number.
  EXPECT_EQ(names.claim("Lisbon-3", 4), "Lisbon-3-4");
}

}  // namespace
}  // namespace maquetra
