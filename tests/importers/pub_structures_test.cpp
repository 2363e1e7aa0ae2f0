// Publications built here, one structure each: paragraph and character formatting, tables,
// drawn outlines, columns, text wrap, borders, backgrounds and what the report says of them.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "document/document_json.h"
#include "document/path_data.h"
#include "document/shape_catalogue.h"
#include "importers/pub_import.h"
#include "pub_builder.h"
#include "qt_printers.h"
#include "test_support.h"

namespace maquetra {
namespace {

constexpr int32_t kInch = 914400;
constexpr uint32_t kPage = 0x101;
constexpr uint32_t kFirstShape = 0x102;

// A box of the 8.5 x 11 in page, in inches from its top-left corner, as the drawing stores it.
std::array<int32_t, 4> box(double x, double y, double w, double h) {
  const auto emu = [](double inches) { return static_cast<int32_t>(std::lround(inches * kInch)); };
  return {emu(x - 4.25), emu(y - 5.5), emu(x + w - 4.25), emu(y + h - 5.5)};
}

QByteArray block(uint8_t id, uint32_t value, uint8_t type = 0x20) { return test::value_block(id, type, value); }
QByteArray flag_set(uint8_t id) { return QByteArray(1, static_cast<char>(id)) + QByteArray("\x0A", 1); }
QByteArray flag_cleared(uint8_t id) { return QByteArray(1, static_cast<char>(id)) + QByteArray("\x02", 1); }

// A shape of the one page: its record in `Contents` and its drawing. The sequence number
// is given by its place: kFirstShape, kFirstShape + 1, ...
struct Shape {
  QByteArray blocks = {};  // of its `Contents` record
  test::DrawnShape drawn = {1, 0, {0, 0, 0, 0}};
  uint32_t chunk_type = 0x01;
};

// Further `Contents` chunks after the shapes (a table's cells), from kFirstShape + shapes.
using Extra = test::ContentsChunk;

struct Story {
  uint32_t id;
  QString text;
};

// The text stream of the stories, with character and paragraph runs (ends in characters of
// all stories' text) and a style sheet.
struct Text {
  std::vector<Story> stories;
  std::vector<std::pair<uint32_t, QByteArray>> characters = {};
  std::vector<std::pair<uint32_t, QByteArray>> paragraphs = {};
  std::vector<QByteArray> styles = {};
  std::vector<test::RawChunk> more = {};
};

QByteArray quill(const Text& text) {
  QString all;
  std::vector<uint32_t> lengths;
  std::vector<uint32_t> ids;
  for (const Story& story : text.stories) {
    all += story.text;
    lengths.push_back(static_cast<uint32_t>(story.text.size()));
    ids.push_back(story.id);
  }
  std::vector<test::RawChunk> chunks = {{"TEXT", test::utf16(all)},
                                        {"STRS", test::story_table(lengths)},
                                        {"SYID", test::story_ids(ids)},
                                        {"FONT", {}},
                                        {"FDPC", {}},
                                        {"FDPP", {}},
                                        {"STSH", {}},
                                        {"STSH", test::style_sheet(text.styles), 24, 1},
                                        {"PL  ", {}}};
  for (const test::RawChunk& chunk : text.more) chunks.push_back(chunk);
  const qsizetype text_at = test::quill_data_at(static_cast<int>(chunks.size()));
  // Fonts 0 and 1; text colours: palette entry 2 and red.
  QByteArray fonts(28, '\0');
  fonts[4] = 2;
  const QStringList names{"Georgia", "Arial"};
  QByteArray records;
  for (int i = 0; i < 2; ++i) {
    const qsizetype at = 8 + records.size();
    fonts[20 + 4 * i] = static_cast<char>(at);
    QByteArray name(2, '\0');
    name[0] = static_cast<char>(names[i].size());
    records += name + test::utf16(names[i]) + QByteArray(4, '\0');
  }
  chunks[3].data = fonts + records;
  chunks[4].data = test::run_chunk(text_at, text.characters);
  chunks[5].data = test::run_chunk(text_at, text.paragraphs);
  QByteArray colours(12, '\0');
  colours[0] = 2;
  const auto colour = [](uint32_t reference) {
    return test::chunk(block(0x01, reference));
  };
  chunks[8].data = colours + colour(0x08000002) + colour(0x000000FF);
  return test::quill_stream(chunks);
}

PubImportResult import_page(const std::vector<Shape>& shapes, const Text& text, const std::vector<Extra>& extra = {},
                            const QByteArray& page_blocks = {}) {
  QByteArray list;
  std::vector<test::DrawnShape> drawn;
  std::vector<test::ContentsChunk> chunks;
  const QByteArray size = test::variable_block(0x12, 0x88, block(0x01, 17 * kInch / 2) + block(0x02, 11 * kInch));
  const QByteArray order = block(0, kPage, 0x70);
  chunks.push_back({0x44, 0, test::chunk(size + test::variable_block(0x02, 0xA0, order))});
  for (size_t i = 0; i < shapes.size(); ++i) list += block(0, kFirstShape + static_cast<uint32_t>(i), 0x70);
  chunks.push_back({0x43, 0, test::chunk(test::variable_block(0x02, 0xA0, list) + test::string_block(0x0E, "") +
                                         page_blocks)});
  for (size_t i = 0; i < shapes.size(); ++i) {
    chunks.push_back({shapes[i].chunk_type, kPage, test::chunk(shapes[i].blocks)});
    test::DrawnShape shape = shapes[i].drawn;
    shape.sequence = kFirstShape + static_cast<uint32_t>(i);
    drawn.push_back(shape);
  }
  for (const Extra& chunk : extra) chunks.push_back(chunk);
  static int files = 0;
  static test::TempDir dir;
  const QString path = dir.file(QStringLiteral("built-%1.pub").arg(++files));
  // The palette: black, blue, green.
  QByteArray palette;
  for (const uint32_t bgr : {0x000000u, 0xFF0000u, 0x00FF00u})
    palette += test::variable_block(0, 0x88, block(0x01, bgr));
  chunks.push_back({0x5C, 0, test::chunk(test::variable_block(0, 0xA0, palette))});
  test::write_all(path, test::publisher_file({quill(text), test::drawing_stream(drawn), {}, test::contents_2002(chunks)}));
  return import_pub(path);
}

const std::vector<LayerModel>& layers(const PubImportResult& result) { return result.project.pages.at(0).layers; }

template <typename Object>
std::vector<const Object*> objects(const PubImportResult& result) {
  std::vector<const Object*> found;
  for (const LayerModel& layer : layers(result)) {
    if (const auto* object = layer.as<Object>()) found.push_back(object);
  }
  return found;
}

// A text frame showing story `story` at `at`.
Shape frame(uint32_t story, std::array<int32_t, 4> at, QByteArray more = {}) {
  return {block(0x27, story) + more, {202, 0, at, {{0x1FF, 0x80000}, {0x1BF, 0x100000}}}};
}

TEST(PubStructuresTest, ParagraphFormatsAndCharacterStylesArriveInTheTextModel) {
  // Four paragraphs: a centred heading of paragraph style 1 (bold 18 pt) with its second
  // word's bold taken back; a right-aligned, indented, spaced paragraph at 150 %; a
  // justified one with a tab stop; one with raised, lowered, capitals, a double underline,
  // wide spacing and a palette colour.
  const QString text = "Grand Opening\rFresh bread daily\rPrices\tfrom 2\rE=mc2 H2O caps DOUBLE wide blue\r";
  auto end_of = [&](const QString& piece) { return static_cast<uint32_t>(text.indexOf(piece) + piece.size()); };
  Text quill_text{{{1, text}}};
  quill_text.styles = {block(0x0C, 127000, 0x22), QByteArray(),
                       flag_set(0x02) + block(0x0C, 228600, 0x22), block(0x04, 2, 0x12)};
  quill_text.paragraphs = {
      {end_of("Opening\r"), block(0x19, 1, 0x1A)},
      {end_of("daily\r"), block(0x04, 1, 0x12) + block(0x0D, 457200, 0x22) + block(0x0C, static_cast<uint32_t>(-228600), 0x22) +
                              block(0x12, 76200, 0x22) + block(0x13, 152400, 0x22) +
                              block(0x34, 1828800 + 2, 0x22)},
      {end_of("2\r"), block(0x04, 3, 0x12) +
                          test::variable_block(0x32, 0x8A, test::variable_block(0, 0x88, block(0x00, 2 * kInch, 0x22) +
                                                                                         block(0x01, 2, 0x22)))},
      {static_cast<uint32_t>(text.size()), {}}};
  quill_text.characters = {
      {end_of("Grand "), {}},
      {end_of("Opening"), flag_cleared(0x02)},
      {end_of("\r"), {}},
      {end_of("E=mc"), {}},
      {end_of("E=mc2"), block(0x0F, 1, 0x22)},
      {end_of("E=mc2 H"), {}},
      {end_of("E=mc2 H2"), block(0x0F, 2, 0x22)},
      {end_of("H2O "), {}},
      {end_of("caps"), flag_set(0x13)},
      {end_of(" "), {}},
      {end_of("DOUBLE"), block(0x1E, 3, 0x12)},
      {end_of("DOUBLE "), {}},
      {end_of("wide"), block(0x1F, 1125, 0x1A)},
      {end_of("wide "), {}},
      {end_of("blue"), test::variable_block(0x44, 0x8A, block(0, 0, 0x22))},
      {static_cast<uint32_t>(text.size()), {}}};
  const PubImportResult result = import_page({frame(1, box(1, 1, 4, 3))}, quill_text);
  const std::vector<const TextObjectModel*> texts = objects<TextObjectModel>(result);
  ASSERT_EQ(texts.size(), 1u);
  const TextObjectModel& object = *texts.front();
  EXPECT_EQ(object.text, "Grand Opening\nFresh bread daily\nPrices\tfrom 2\nE=mc2 H2O caps DOUBLE wide blue");
  EXPECT_EQ(object.text_align, "center");
  EXPECT_EQ(object.font_size, 18);
  EXPECT_TRUE(object.bold);
  ASSERT_EQ(object.paragraphs.size(), 4u);
  const ParagraphModel& spaced = object.paragraphs[1];
  EXPECT_EQ(spaced.align, "right");
  EXPECT_EQ(spaced.indent_left, 48.0);
  EXPECT_EQ(spaced.first_line_indent, -24.0);
  EXPECT_EQ(spaced.space_before, 8.0);
  EXPECT_EQ(spaced.space_after, 16.0);
  EXPECT_EQ(spaced.line_spacing, 150);
  const ParagraphModel& tabbed = object.paragraphs[2];
  EXPECT_EQ(tabbed.align, "justify");
  ASSERT_GE(tabbed.tabs.size(), 2u);
  EXPECT_EQ(tabbed.tabs[0], (TabStopModel{192, "right"}));
  EXPECT_EQ(tabbed.tabs[1], (TabStopModel{240, "left"}));  // then Publisher's half-inch stops
  EXPECT_EQ(object.paragraphs[3].align, "left");

  // The run at each character, the object's style where the run keeps it.
  const auto run_at = [&](const QString& words, qsizetype offset = 0) -> const TextRunModel& {
    static const TextRunModel kNone;
    qsizetype at = object.text.indexOf(words) + offset;
    for (const TextRunModel& run : object.runs) {
      if (at < run.text.size()) return run;
      at -= run.text.size();
    }
    ADD_FAILURE() << "no run at " << words.toStdString();
    return kNone;
  };
  EXPECT_EQ(run_at("Opening").bold, false);  // cleared: the style's bold taken back
  EXPECT_FALSE(run_at("Grand").bold.has_value());
  EXPECT_EQ(run_at("Fresh").bold, false);  // a paragraph without the heading's style
  EXPECT_EQ(run_at("Fresh").font_size, 10);
  EXPECT_EQ(run_at("E=mc2", 4).baseline, QString(Baseline::Superscript));
  EXPECT_EQ(run_at("E=mc2", 4).text, "2");
  EXPECT_EQ(run_at("H2O", 1).baseline, QString(Baseline::Subscript));
  EXPECT_EQ(run_at("H2O", 2).baseline, std::nullopt);
  EXPECT_EQ(run_at("caps").caps, QString(Caps::Small));
  EXPECT_EQ(run_at("DOUBLE").underline, true);
  EXPECT_EQ(run_at("DOUBLE").underline_style, QString(UnderlineStyle::Double));
  EXPECT_EQ(run_at("wide").letter_spacing, 13);
  EXPECT_EQ(run_at("blue").color, "#00FF00");  // text colour 0: palette entry 2

  // The project file keeps every new field and reads back the same.
  const ProjectModel reread = project_from_json_text(QByteArray::fromStdString(project_to_file_text(result.project)));
  EXPECT_EQ(reread, result.project);
}

TEST(PubStructuresTest, ATableArrivesAsCellsRulesAndFillInOneGroup) {
  // Three columns of 1, 1.5 and 2 in, two rows of 0.5 and 0.75 in; the first row's first
  // two cells are merged. The story: "Name\rPrice\rTea\r2\rCake\r" (five cells).
  const QString cells = "Name\rPrice\rTea\r2\rCake\r";
  const uint32_t cells_chunk = kFirstShape + 1;
  QByteArray grid;
  for (const double size : {1.0, 1.5, 2.0, 0.5, 0.75})
    grid += test::variable_block(0, 0x88, block(0x02, static_cast<uint32_t>(size * kInch)));
  const QByteArray table = block(0x27, 1) + block(0x66, 2) + block(0x67, 3) + block(0x6B, cells_chunk, 0x70) +
                           test::variable_block(0x6D, 0x90, grid);
  QByteArray records;
  for (const std::array<uint32_t, 4>& cell : std::vector<std::array<uint32_t, 4>>{
           {0, 0, 0, 1}, {0, 0, 2, 2}, {1, 1, 0, 0}, {1, 1, 1, 1}, {1, 1, 2, 2}}) {
    records += test::variable_block(
        0, 0x88, block(0x01, cell[0]) + block(0x02, cell[1]) + block(0x03, cell[2]) + block(0x04, cell[3]));
  }
  const Extra cells_record{0x63, kFirstShape, test::chunk(block(0x01, 5, 0x18) + test::variable_block(0x02, 0xA0, records))};
  Text text{{{1, cells}}};
  text.more = {{"TCD ", test::cell_ends({4, 10, 14, 16, 21}), 24, 0}};
  const Shape shape{table,
                    {201, 0, box(1, 2, 4.5, 1.25), {{0x181, 0x00FFFF}, {0x1C0, 0x000000}, {0x1CB, 25400}}},
                    0x10};
  const PubImportResult result = import_page({shape}, text, {cells_record});
  struct Cell {
    QString text;
    double x, y, width, height;  // inches
  };
  const std::vector<Cell> expected = {
      {"Name", 1, 2, 2.5, 0.5}, {"Price", 3.5, 2, 2, 0.5}, {"Tea", 1, 2.5, 1, 0.75}, {"2", 2, 2.5, 1.5, 0.75},
      {"Cake", 3.5, 2.5, 2, 0.75}};
  const std::vector<const TextObjectModel*> texts = objects<TextObjectModel>(result);
  ASSERT_EQ(texts.size(), expected.size());
  std::set<QString> groups;
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].text.toStdString());
    EXPECT_EQ(texts[i]->text, expected[i].text);
    EXPECT_NEAR(texts[i]->x, expected[i].x * 96, 0.5);
    EXPECT_NEAR(texts[i]->y, expected[i].y * 96, 0.5);
    EXPECT_NEAR(texts[i]->width, expected[i].width * 96, 0.5);
    EXPECT_NEAR(texts[i]->height, expected[i].height * 96, 0.5);  // as the file says, not grown
  }
  for (const LayerModel& layer : layers(result)) groups.insert(layer.group_id.value_or("none"));
  EXPECT_EQ(groups.size(), 1u);  // cells, rules and fill: one group
  EXPECT_NE(*groups.begin(), "none");
  // Behind the cells the table's fill; along every cell edge once a 2 pt rule: the merged
  // cell has no edge between its two columns.
  const std::vector<const ShapeObjectModel*> shapes = objects<ShapeObjectModel>(result);
  ASSERT_FALSE(shapes.empty());
  EXPECT_EQ(shapes.front()->fill, "#FFFF00");
  EXPECT_EQ(shapes.front()->shape_type, ShapeType::Rect);
  int rules = 0;
  for (const ShapeObjectModel* shape : shapes) {
    if (shape->shape_type != ShapeType::Line) continue;
    ++rules;
    EXPECT_EQ(shape->stroke_width, 3);
    EXPECT_FALSE(std::abs(shape->x - 2 * 96) < 0.5 && std::abs(shape->y - 2 * 96) < 0.5 && shape->width == 0)
        << "an edge inside the merged cell";
  }
  EXPECT_EQ(rules, 7);  // three across, four down: one rule along each stretch of a grid line
}

TEST(PubStructuresTest, DrawnOutlinesArriveAsTheirKinds) {
  struct Case {
    uint16_t type;
    std::vector<std::pair<uint16_t, uint32_t>> adjust;
    uint32_t flags;
    QString shape_type;
    QString name;  // the built-in outline, empty for an adjusted one
    QString path;  // when no built-in outline: the path data
    double height = 1;  // of the layer's box, inches (a callout's tail reaches below)
  };
  const std::vector<Case> cases = {
      {1, {}, 0xA00, ShapeType::Rect, "", ""},
      {3, {}, 0xA00, ShapeType::Ellipse, "", ""},
      {5, {}, 0xA00, ShapeType::Path, "triangle", ""},
      {5, {{0x147, 0}}, 0xA00, ShapeType::Path, "right_triangle", ""},  // its apex moved to the left
      {6, {}, 0xA00 | 0x40, ShapeType::Path, "", "M1 0 L0 1 L1 1 Z"},   // flipped left to right
      {7, {}, 0xA00, ShapeType::Path, "parallelogram", ""},
      {7, {{0x147, 10800}}, 0xA00, ShapeType::Path, "", "M0.5 0 L1 0 L0.5 1 L0 1 Z"},
      {12, {}, 0xA00, ShapeType::Path, "star5", ""},
      {13, {{0x147, 10800}, {0x148, 0}}, 0xA00, ShapeType::Path, "",
       "M0 0 L0.5 0 L0.5 0 L1 0.5 L0.5 1 L0.5 1 L0 1 Z"},
      {55, {}, 0xA00, ShapeType::Path, "", "M0 0 L0.75 0 L1 0.5 L0.75 1 L0 1 L0.25 0.5 Z"},
      {61, {}, 0xA00, ShapeType::Path, "callout", "", 1.2},
      {63, {}, 0xA00, ShapeType::Path, "callout_oval", "", 1.2},
      {74, {}, 0xA00, ShapeType::Path, "heart", ""},
      {58, {}, 0xA00, ShapeType::Path, "", ""},   // an eight-point seal of the drawing's own proportions
      {2, {{0x147, 5400}}, 0xA00, ShapeType::Rect, "", ""},  // rounded: a quarter of the side
  };
  std::vector<Shape> shapes;
  for (size_t i = 0; i < cases.size(); ++i) {
    test::DrawnShape drawn{cases[i].type, 0, box(0.5 + 0.5 * static_cast<double>(i), 1, 0.4, 1),
                           {{0x181, 0x0000FF}, {0x1FF, 0x80000}}};
    drawn.properties.insert(drawn.properties.end(), cases[i].adjust.begin(), cases[i].adjust.end());
    drawn.flags = cases[i].flags;
    shapes.push_back({{}, drawn});
  }
  // An unknown kind arrives as a box, and the report says so.
  shapes.push_back({{}, {57, 0, box(1, 3, 1, 1), {{0x181, 0x0000FF}, {0x1FF, 0x80000}}}});
  const PubImportResult result = import_page(shapes, Text{{}});
  const std::vector<const ShapeObjectModel*> drawn = objects<ShapeObjectModel>(result);
  ASSERT_EQ(drawn.size(), cases.size() + 1);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(std::to_string(cases[i].type) + " " + std::to_string(i));
    const ShapeObjectModel& shape = *drawn[i];
    EXPECT_EQ(shape.shape_type, cases[i].shape_type);
    EXPECT_EQ(shape.fill, "#FF0000");
    EXPECT_NEAR(shape.height, cases[i].height * 96, 0.5);
    if (!cases[i].name.isEmpty()) {
      EXPECT_EQ(named_path_for_data(shape.path), cases[i].name);
    }
    if (!cases[i].path.isEmpty()) {
      EXPECT_EQ(shape.path, cases[i].path);
    }
    if (shape.shape_type == ShapeType::Path) {
      EXPECT_NO_THROW(parse_path_data(shape.path));
    }
  }
  EXPECT_EQ(drawn.back()->corner_radius, 0);
  EXPECT_EQ(drawn[cases.size() - 1]->corner_radius, 10);  // a quarter of 0.4 in
  EXPECT_TRUE(result.report.limitations.contains("1 drawn shape(s) of kinds this importer does not draw arrive as boxes"));
}

TEST(PubStructuresTest, LinesKeepTheirDirectionHeadsAndDashes) {
  struct Case {
    uint32_t flags;
    uint32_t start, end, dash;
    QString direction, line_start, line_end, stroke_style;
  };
  const std::vector<Case> cases = {
      {0xA00, 0, 1, 0, LineDirection::Down, LineEnd::None, LineEnd::Arrow, StrokeStyle::Solid},
      {0xA00 | 0x40, 5, 0, 1, LineDirection::Up, LineEnd::None, LineEnd::OpenArrow, StrokeStyle::Dash},  // reversed
      {0xA00 | 0x80, 2, 0, 2, LineDirection::Up, LineEnd::Arrow, LineEnd::None, StrokeStyle::Dot},
      {0xA00 | 0xC0, 0, 0, 3, LineDirection::Down, LineEnd::None, LineEnd::None, StrokeStyle::DashDot},
  };
  std::vector<Shape> shapes;
  for (size_t i = 0; i < cases.size(); ++i) {
    test::DrawnShape drawn{20, 0, box(1, 1 + static_cast<double>(i), 2, 0.5),
                           {{0x1C0, 0x0000FF}, {0x1CB, 38100}, {0x1D0, cases[i].start}, {0x1D1, cases[i].end},
                            {0x1CE, cases[i].dash}}};
    drawn.flags = cases[i].flags;
    shapes.push_back({{}, drawn, 0x20});
  }
  shapes.push_back({{}, {20, 0, box(1, 6, 3, 0), {{0x1C0, 0x0000FF}}}, 0x20});  // a horizontal rule
  const PubImportResult result = import_page(shapes, Text{{}});
  const std::vector<const ShapeObjectModel*> lines = objects<ShapeObjectModel>(result);
  ASSERT_EQ(lines.size(), cases.size() + 1);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[i]->shape_type, ShapeType::Line);
    EXPECT_EQ(lines[i]->stroke, "#FF0000");
    EXPECT_EQ(lines[i]->stroke_width, 4);
    EXPECT_EQ(lines[i]->line_direction, cases[i].direction);
    EXPECT_EQ(lines[i]->line_start, cases[i].line_start);
    EXPECT_EQ(lines[i]->line_end, cases[i].line_end);
    EXPECT_EQ(lines[i]->stroke_style, cases[i].stroke_style);
  }
  EXPECT_EQ(lines.back()->height, 0);
  EXPECT_NEAR(lines.back()->width, 288, 0.5);
  EXPECT_EQ(lines.back()->stroke_width, 1);  // the drawing's default 0.75 pt
}

TEST(PubStructuresTest, AFrameOfColumnsFlowsItsTextThroughThemSideBySide) {
  QString story;
  for (int i = 1; i <= 60; ++i) story += QStringLiteral("Paragraph %1 of the story fills its column.\r").arg(i);
  Shape columns = frame(1, box(1, 1, 6.2, 2));
  columns.drawn.tertiary = {{0x8C, 3}, {0x8D, static_cast<uint32_t>(0.1 * kInch)}};
  const PubImportResult result = import_page({columns}, Text{{{1, story}}});
  const std::vector<const TextObjectModel*> texts = objects<TextObjectModel>(result);
  ASSERT_EQ(texts.size(), 3u);
  QStringList parts;
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(texts[i]->x, (1 + 2.1 * static_cast<double>(i)) * 96, 0.5);  // 2 in wide, 0.1 in apart
    EXPECT_NEAR(texts[i]->width, 2 * 96, 0.5);
    EXPECT_NEAR(texts[i]->y, 96, 0.5);
    EXPECT_EQ(layers(result)[i].name, QStringLiteral("Linked text 1 (%1 of 3)").arg(i + 1));
    EXPECT_FALSE(texts[i]->text.isEmpty());
    parts << texts[i]->text;
  }
  // Each column takes on where the one before it stopped, and all of the story is there.
  EXPECT_EQ(parts.join('\n'), QString(story).replace('\r', '\n').chopped(1));
  EXPECT_TRUE(texts[1]->text.startsWith("Paragraph "));
}

TEST(PubStructuresTest, TextKeepsClearOfTheShapesItsFrameWrapsAround) {
  // A picture-like box over the frame's top right; the frame names it in its wrap list.
  Shape body = frame(1, box(1, 1, 4, 3),
                     test::variable_block(0x47, 0xA0, block(0, kFirstShape + 1, 0x68)) + block(0x46, 1));
  const Shape cover{{}, {1, 0, box(3, 1.5, 2.5, 1), {{0x181, 0x0000FF}, {0x384, 0}, {0x385, static_cast<uint32_t>(kInch / 8)}}}};
  const Shape elsewhere{{}, {1, 0, box(6, 6, 1, 1), {{0x181, 0x00FF00}}}};
  const PubImportResult result =
      import_page({body, cover, elsewhere}, Text{{{1, "Words that flow around the picture.\r"}}});
  const std::vector<const TextObjectModel*> texts = objects<TextObjectModel>(result);
  ASSERT_EQ(texts.size(), 1u);
  // The box as far as it lies over the frame, its wrap distance around it (0.125 in above,
  // 0.04 in by default below and right), in the frame's own units.
  ASSERT_EQ(texts[0]->wrap_around.size(), 1u);
  const WrapAreaModel& area = texts[0]->wrap_around[0];
  EXPECT_NEAR(area.x, 2 * 96, 0.5);
  EXPECT_NEAR(area.y, (0.5 - 0.125) * 96, 0.5);
  EXPECT_NEAR(area.width, 2 * 96, 0.5);  // cut at the frame's right edge
  EXPECT_NEAR(area.height, (1 + 0.125 + 0.04) * 96, 0.5);
}

TEST(PubStructuresTest, BordersBorderArtAndThePageBackground) {
  Shape bordered = frame(1, box(1, 1, 3, 1));
  bordered.drawn.properties = {{0x1C0, 0x000080}, {0x1CB, 50800}, {0x1BF, 0x100000}};
  Shape art = frame(2, box(1, 3, 3, 1), block(0x09, 7));
  art.drawn.properties = {{0x1C0, 0x008000}, {0x1FF, 0x80008}, {0x1BF, 0x100000}};
  const Shape background{{}, {1, 0, box(0, 0, 8.5, 11), {{0x181, 0x08000001}}}};
  const QByteArray page = block(0x0A, kFirstShape + 2);
  const PubImportResult result =
      import_page({bordered, art, background}, Text{{{1, "Framed\r"}, {2, "Art\r"}}}, {}, page);
  EXPECT_EQ(result.project.pages[0].canvas.background.value, "#0000FF");  // palette entry 1
  const std::vector<const ShapeObjectModel*> shapes = objects<ShapeObjectModel>(result);
  ASSERT_EQ(shapes.size(), 2u);  // the background is the page's, no layer
  EXPECT_EQ(shapes[0]->stroke, "#800000");
  EXPECT_EQ(shapes[0]->stroke_width, 5);  // 4 pt
  EXPECT_EQ(shapes[0]->fill, "transparent");
  EXPECT_EQ(shapes[1]->stroke, "#008000");
  EXPECT_EQ(shapes[1]->stroke_width, 8);  // border art: at least 6 pt
  EXPECT_TRUE(result.report.limitations.contains(
      "Border art of 1 frame(s) - drawn as a plain border in the art's colour"));
}

TEST(PubStructuresTest, RotatedFramesTurnAboutTheirCentre) {
  // A frame of 2 x 1 in turned a quarter: the drawing stores the box it covers, 1 x 2 in.
  Shape turned = frame(1, box(2, 2, 1, 2));
  turned.drawn.properties.push_back({0x0004, 90u << 16});
  const PubImportResult result = import_page({turned}, Text{{{1, "Up the side\r"}}});
  const std::vector<const TextObjectModel*> texts = objects<TextObjectModel>(result);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->rotation, 90);
  EXPECT_NEAR(texts[0]->x, 1.5 * 96, 0.5);
  EXPECT_NEAR(texts[0]->y, 2.5 * 96, 0.5);
  EXPECT_NEAR(texts[0]->width, 2 * 96, 0.5);
  EXPECT_NEAR(texts[0]->height, 96, 0.5);
  const QRectF covered = rotated_bounds(*texts[0]);
  EXPECT_NEAR(covered.width(), 96, 0.5);
  EXPECT_NEAR(covered.height(), 2 * 96, 0.5);
}

TEST(PubStructuresTest, TheReportCountsShapesNamesTheTextsFontsAndListsOnlyWhatIsMissing) {
  test::DrawnShape wordart{136, 0, box(1, 5, 4, 1), {{0x181, 0x0000FF}}};
  wordart.complex = {{0xC0, test::utf16("Sale") + QByteArray(2, '\0')},
                     {0xC5, test::utf16("Impact") + QByteArray(2, '\0')}};
  Text text{{{1, "Plain\r"}}};
  text.characters = {{6, test::variable_block(0x24, 0x8A, test::variable_block(0, 0x88, block(0, 1, 0x18)))}};
  const PubImportResult result =
      import_page({frame(1, box(1, 1, 3, 1)), {{}, {1, 0, box(1, 3, 1, 1), {{0x181, 0x0000FF}}}}, {{}, wordart}}, text);
  const PubImportReport& report = result.report;
  EXPECT_EQ(report.shapes_seen, 3);
  EXPECT_EQ(report.fonts, (QStringList{"Arial", "Impact"}));  // not Georgia, which no text uses
  EXPECT_TRUE(report.limitations.isEmpty()) << report.limitations.join("; ").toStdString();
  EXPECT_TRUE(report.detail().contains("Drawing shapes in the original: 3"));
  EXPECT_FALSE(report.detail().contains("Not carried across"));
  // The WordArt: its text, centred, in its font and fill colour, as large as its box holds it.
  const std::vector<const TextObjectModel*> texts = objects<TextObjectModel>(result);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1]->text, "Sale");
  EXPECT_EQ(texts[1]->font_family, "Impact");
  EXPECT_EQ(texts[1]->text_align, "center");
  EXPECT_EQ(texts[1]->color, "#FF0000");
  EXPECT_EQ(texts[1]->font_size, 60);  // 1 in tall, one line
}

}  // namespace
}  // namespace maquetra
