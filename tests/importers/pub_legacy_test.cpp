// Publisher 2.0, 3.0 and 97 files against the reference reader's traces: pages, text frame
// and picture boxes (within 0.03 in), their text, and the character runs the traces show.
#include <gtest/gtest.h>

#include <QRectF>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "importers/pub_import.h"
#include "importers/pub_legacy.h"
#include "qt_printers.h"
#include "test_support.h"

namespace maquetra {
namespace {

QString legacy(const QString& name) { return test::fixtures_dir() + "/pub/legacy/" + name; }

struct Box {
  double x, y, width, height;
  QString text;      // text frames: the words of their spans
  qsizetype bytes{};  // pictures: the size of the picture's data
};
using TracePage = std::vector<Box>;

double number(const QString& line, const QString& key) {
  const QRegularExpressionMatch match = QRegularExpression(key + ": (-?[0-9.]+)in").match(line);
  return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

// The text objects and pictures of each traced page that holds any, in drawing order.
std::vector<TracePage> read_trace(const QString& name) {
  std::vector<TracePage> pages;
  bool picture = false;
  qsizetype picture_bytes = 0;
  Box* text = nullptr;
  for (const QString& line : QString::fromUtf8(test::read_all(legacy("traces/" + name + ".raw.txt"))).split('\n')) {
    if (line.contains("startPage(")) {
      pages.emplace_back();
    } else if (line.contains("startTextObject")) {
      pages.back().push_back({number(line, "svg:x"), number(line, "svg:y"), number(line, "svg:width"),
                              number(line, "svg:height"), {}});
      text = &pages.back().back();
    } else if (line.contains("endTextObject")) {
      text = nullptr;
    } else if (text != nullptr && line.contains("insertText (")) {
      text->text += line.section("insertText (", 1).chopped(1) + ' ';
    } else if (line.contains("draw:fill: bitmap")) {
      picture = true;
      picture_bytes = QRegularExpression("fill-image: <([0-9]+) bytes").match(line).captured(1).toLongLong();
    } else if (picture && line.contains("drawPolygon")) {
      std::vector<double> xs, ys;
      for (const QRegularExpressionMatch& m : QRegularExpression("svg:x: (-?[0-9.]+)in, svg:y: (-?[0-9.]+)in").globalMatch(line)) {
        xs.push_back(m.captured(1).toDouble());
        ys.push_back(m.captured(2).toDouble());
      }
      const auto [x0, x1] = std::minmax_element(xs.begin(), xs.end());
      const auto [y0, y1] = std::minmax_element(ys.begin(), ys.end());
      pages.back().push_back({*x0, *y0, *x1 - *x0, *y1 - *y0, {}, picture_bytes});
      picture = false;
    }
  }
  std::erase_if(pages, [](const TracePage& page) { return page.empty(); });
  return pages;
}

QString words(QString text) { return text.replace('\r', ' ').simplified(); }
// Spans and paragraphs are joined differently by the two readers: letters alone are compared.
QString letters(QString text) { return text.remove(QRegularExpression("[\\x00-\\x20]")); }

// The background page is drawn on every page; the reference reader shows it as a page of its
// own, and orders pages by their numbers.
std::vector<const pub::LayoutPage*> traced_order(const pub::PubLayout& layout) {
  std::vector<const pub::LayoutPage*> pages;
  for (const pub::LayoutPage& page : layout.pages) pages.push_back(&page);
  for (const auto& [id, master] : layout.masters) pages.push_back(&master);
  std::sort(pages.begin(), pages.end(), [](auto* a, auto* b) { return a->id < b->id; });
  return pages;
}

TEST(PubLegacyTest, FramesAndPicturesSitWhereTheReferenceTracesPutThem) {
  MAQUETRA_REQUIRE_FIXTURES();
  int boxes = 0;
  for (const QString name : {"pub8.0-test97.pub", "pub3.0-essaiv3.PUB"}) {
    SCOPED_TRACE(name.toStdString());
    PubDocument document(legacy(name));
    ASSERT_TRUE(document.is_legacy());
    const std::optional<pub::PubLayout> layout = document.layout();
    ASSERT_TRUE(layout.has_value());
    EXPECT_NEAR(layout->width, 8.5, 0.01);
    EXPECT_NEAR(layout->height, 11, 0.01);
    const quill::StoryTable stories = document.stories();
    std::vector<TracePage> traced = read_trace(name);
    // The reference shows no embedded object: the pictures compared are those it shows.
    std::set<qsizetype> traced_pictures;
    for (const TracePage& page : traced) {
      for (const Box& box : page) traced_pictures.insert(box.bytes);
    }
    std::vector<std::vector<const pub::LayoutShape*>> ours;
    for (const pub::LayoutPage* page : traced_order(*layout)) {
      std::vector<const pub::LayoutShape*> frames;
      for (const pub::LayoutShape& shape : page->shapes) {
        if (shape.kind == pub::ShapeKind::TextFrame ||
            (shape.stored_picture && traced_pictures.count(shape.stored_picture->size) != 0))
          frames.push_back(&shape);
      }
      if (!frames.empty()) ours.push_back(frames);
    }
    // The reference shows the background of one file as a page and leaves out that of the
    // other: a page of ours that the next traced page does not begin with is passed over.
    const auto begins_with = [](const std::vector<const pub::LayoutShape*>& page, const TracePage& trace) {
      return page.size() == trace.size() && std::abs(page.front()->x - trace.front().x) < 0.03 &&
             std::abs(page.front()->y - trace.front().y) < 0.03;
    };
    std::vector<std::vector<const pub::LayoutShape*>> matched;
    for (size_t p = 0, q = 0; p < traced.size() && q < ours.size(); ++q) {
      if (begins_with(ours[q], traced[p])) {
        matched.push_back(ours[q]);
        ++p;
      }
    }
    ours = matched;
    ASSERT_EQ(ours.size(), traced.size());
    for (size_t p = 0; p < traced.size(); ++p) {
      ASSERT_EQ(ours[p].size(), traced[p].size()) << "page " << p;
      for (size_t f = 0; f < traced[p].size(); ++f) {
        const pub::LayoutShape& shape = *ours[p][f];
        const Box& box = traced[p][f];
        EXPECT_NEAR(shape.x, box.x, 0.03) << "page " << p << " frame " << f;
        EXPECT_NEAR(shape.y, box.y, 0.03) << "page " << p << " frame " << f;
        EXPECT_NEAR(shape.width, box.width, 0.03) << "page " << p << " frame " << f;
        EXPECT_NEAR(shape.height, box.height, 0.03) << "page " << p << " frame " << f;
        if (shape.stored_picture) {
          EXPECT_EQ(shape.stored_picture->size, box.bytes) << "page " << p << " frame " << f;
        }
        // The reference repeats a linked story in each frame; it is compared where unlinked.
        if (shape.story && !shape.next_frame && !shape.previous_frame) {
          EXPECT_EQ(letters(stories.find(*shape.story)->text()), letters(box.text))
              << "page " << p << " frame " << f;
        }
        ++boxes;
      }
    }
  }
  EXPECT_EQ(boxes, 10);
}

TEST(PubLegacyTest, PagesOfEveryVersion) {
  MAQUETRA_REQUIRE_FIXTURES();
  struct Case {
    const char* name;
    int pages;
    int text_frames;  // on the pages and the background
    int pictures;
  };
  // Pictures include the embedded objects (WordArt, a painting).
  for (const Case& c : {Case{"pub8.0-test97.pub", 3, 6, 2}, Case{"pub3.0-essaiv3.PUB", 4, 3, 2},
                        Case{"pub3.0-tablev3.PUB", 2, 0, 0}, Case{"pub2.0-essai3.pub", 3, 2, 1},
                        Case{"pub2.0-origami.pub", 2, 0, 3}, Case{"pub2.0-reg-txt1.pub", 1, 1, 0}}) {
    SCOPED_TRACE(c.name);
    PubDocument document(legacy(c.name));
    const std::optional<pub::PubLayout> layout = document.layout();
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(static_cast<int>(layout->pages.size()), c.pages);
    int frames = 0;
    int pictures = 0;
    const auto count = [&](const pub::LayoutPage& page) {
      for (const pub::LayoutShape& shape : page.shapes) {
        frames += shape.kind == pub::ShapeKind::TextFrame;
        pictures += shape.stored_picture.has_value();
      }
    };
    for (const pub::LayoutPage& page : layout->pages) count(page);
    for (const auto& [id, master] : layout->masters) count(master);
    EXPECT_EQ(frames, c.text_frames);
    EXPECT_EQ(pictures, c.pictures);
  }
}

const pub::LayoutShape* shape_at(const pub::PubLayout& layout, double x, double y) {
  std::vector<const pub::LayoutPage*> pages;
  for (const pub::LayoutPage& page : layout.pages) pages.push_back(&page);
  for (const auto& [id, master] : layout.masters) pages.push_back(&master);
  for (const pub::LayoutPage* page : pages) {
    for (const pub::LayoutShape& shape : page->shapes) {
      if (std::abs(shape.x - x) < 0.01 && std::abs(shape.y - y) < 0.01) return &shape;
    }
  }
  return nullptr;
}

// Embedded objects show the picture their program stored: a painting its own bitmap, WordArt
// the metafile of its presentation stream; on the background page too.
TEST(PubLegacyTest, EmbeddedObjectsArePicturesInTheirBoxes) {
  MAQUETRA_REQUIRE_FIXTURES();
  struct Case {
    const char* name;
    double x, y, width, height;
    const char* extension;
    qsizetype bytes;
  };
  for (const Case& c : {Case{"pub8.0-test97.pub", 1.0, 2.4375, 3.25, 0.375, "wmf", 6096},
                        Case{"pub3.0-essaiv3.PUB", 1.75, 2.0, 2.25, 1.75, "bmp", 107424},
                        Case{"pub2.0-essai3.pub", 2.4376, 1.172, 1.5311, 0.8748, "wmf", 2324}}) {
    SCOPED_TRACE(c.name);
    PubDocument document(legacy(c.name));
    const std::optional<pub::PubLayout> layout = document.layout();
    ASSERT_TRUE(layout.has_value());
    const pub::LayoutShape* object = shape_at(*layout, c.x, c.y);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->kind, pub::ShapeKind::PictureFrame);
    EXPECT_NEAR(object->width, c.width, 0.01);
    EXPECT_NEAR(object->height, c.height, 0.01);
    ASSERT_TRUE(object->stored_picture.has_value());
    EXPECT_EQ(object->stored_picture->extension, c.extension);
    EXPECT_EQ(object->stored_picture->size, c.bytes);
  }
}

// A colour of the fixed table mixed with white or black: the byte after the mark holds the
// share of the colour in per cent, its top bit the shade.
TEST(PubLegacyTest, MixedColoursKeepTheirShareOfTheBaseColour) {
  MAQUETRA_REQUIRE_FIXTURES();
  PubDocument document(legacy("pub3.0-essaiv3.PUB"));
  const std::optional<pub::PubLayout> layout = document.layout();
  ASSERT_TRUE(layout.has_value());
  struct Case {
    double x, y;
    uint32_t fill;
  };
  for (const Case& c : {Case{1.75, 5.0, 0xCC0000u},    // red, shade, 80 %
                        Case{4.0, 1.375, 0x0000B3u},   // blue, shade, 70 %
                        Case{5.5, 1.375, 0xB3B3FFu},   // blue, tint, 30 %
                        Case{4.0, 2.0, 0x008080u},     // cyan, shade, 50 %
                        Case{5.625, 2.125, 0xCCFFFFu},  // cyan, tint, 20 %
                        Case{3.875, 2.875, 0x103560u}}) {  // a colour of its own
    const pub::LayoutShape* box = shape_at(*layout, c.x, c.y);
    ASSERT_NE(box, nullptr) << c.x << ", " << c.y;
    ASSERT_TRUE(box->fill.has_value());
    EXPECT_EQ(*box->fill, c.fill) << c.x << ", " << c.y;
  }
}

TEST(PubLegacyTest, CharacterRunsKeepBoldItalicSizeFontAndColour) {
  MAQUETRA_REQUIRE_FIXTURES();
  PubDocument document(legacy("pub3.0-essaiv3.PUB"));
  const quill::StoryTable stories = document.stories();
  ASSERT_FALSE(stories.stories.empty());
  std::map<QString, quill::CharacterStyle> styles;
  for (const quill::StoryRun& run : stories.stories.front().runs) styles[words(run.text)] = run.style;
  EXPECT_TRUE(*styles["bold"].bold);
  EXPECT_FALSE(*styles["bold"].italic);
  EXPECT_TRUE(*styles["italic"].italic);
  EXPECT_EQ(*styles["13pt"].size_pt, 13);
  EXPECT_EQ(*styles["small text"].size_pt, 10);
  EXPECT_EQ(*styles["undALL"].underline, 1);
  EXPECT_EQ(*styles["undword"].underline, 1);  // words alone: underlined as a whole here
  EXPECT_EQ(*styles["und2"].underline, 3);     // double
  EXPECT_EQ(*styles["small text"].underline, 0);
  EXPECT_TRUE(*styles["allcaps"].all_caps);
  EXPECT_TRUE(*styles["smallcaps"].small_caps);
  EXPECT_FALSE(*styles["smallcaps"].all_caps);
  EXPECT_EQ(styles["sup"].baseline, 1);
  EXPECT_EQ(styles["sub"].baseline, 2);
  EXPECT_FALSE(styles["red"].baseline.has_value());
  EXPECT_EQ(stories.fonts.value(static_cast<qsizetype>(*styles["verdena"].font)), "Verdana");
  const auto colour = [&](const char* text) { return pub::colour_2000(stories.colours.at(*styles[text].colour), {}); };
  EXPECT_EQ(colour("red"), 0xFF0000u);
  EXPECT_EQ(colour("green"), 0x00FF00u);

  // In the project: the runs as styled text, on the page the frame is on.
  const PubImportResult result = import_pub(legacy("pub3.0-essaiv3.PUB"));
  EXPECT_TRUE(result.report.positions_kept);
  EXPECT_EQ(result.report.pages, 4);
  // Its drawn shapes are of kinds these records do not name: they arrive as boxes, and say so.
  EXPECT_TRUE(result.report.limitations.contains("5 drawn shape(s) of kinds this importer does not draw arrive as boxes"))
      << result.report.limitations.join('\n').toStdString();
  bool found = false;
  for (const auto& [page, layer] : result.project.all_layers()) {
    const auto* text = layer->as<TextObjectModel>();
    if (text == nullptr || !text->text.startsWith("small textbold")) continue;
    found = true;
    EXPECT_NEAR(text->x, 5.0 * 96, 3);
    EXPECT_NEAR(text->y, 1.5625 * 96, 3);
    const auto red = std::find_if(text->runs.begin(), text->runs.end(), [](const TextRunModel& run) { return run.text == "red"; });
    ASSERT_NE(red, text->runs.end());
    EXPECT_EQ(red->color.value_or(text->color), "#FF0000");
    const auto run_of = [&](const char* words) {
      return std::find_if(text->runs.begin(), text->runs.end(), [&](const TextRunModel& run) { return run.text == words; });
    };
    ASSERT_NE(run_of("sup"), text->runs.end());
    EXPECT_EQ(run_of("sup")->baseline.value_or(""), "superscript");
    ASSERT_NE(run_of("und2"), text->runs.end());
    EXPECT_EQ(run_of("und2")->underline_style.value_or(""), "double");
  }
  EXPECT_TRUE(found);
}

// A table of a Publisher 3.0 file: its grid fills the table's box, and each cell's text
// (the story cut at the cells' end marks) sits in its cell, row by row.
TEST(PubLegacyTest, TablesArriveAsCellsOfTheirGrid) {
  MAQUETRA_REQUIRE_FIXTURES();
  PubDocument document(legacy("pub3.0-essaiv3.PUB"));
  const std::optional<pub::PubLayout> layout = document.layout();
  ASSERT_TRUE(layout.has_value());
  const pub::LayoutShape* table = shape_at(*layout, 3.875, 4.5);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->kind, pub::ShapeKind::Table);
  ASSERT_TRUE(table->table.has_value());
  EXPECT_EQ(table->table->column_widths.size(), 2u);
  EXPECT_EQ(table->table->row_heights.size(), 8u);
  double width = 0;
  double height = 0;
  for (const double column : table->table->column_widths) width += column;
  for (const double row : table->table->row_heights) height += row;
  EXPECT_NEAR(width, table->width, 0.001);
  EXPECT_NEAR(height, table->height, 0.001);

  const PubImportResult result = import_pub(legacy("pub3.0-essaiv3.PUB"));
  std::map<QString, QRectF> cells;
  for (const auto& [page, layer] : result.project.all_layers()) {
    if (const auto* text = layer->as<TextObjectModel>(); text != nullptr && layer->name.startsWith("Table"))
      cells[text->text] = QRectF(text->x / 96, text->y / 96, text->width / 96, text->height / 96);
  }
  ASSERT_EQ(cells.count("col1"), 1u);
  ASSERT_EQ(cells.count("col3"), 1u);  // the eighth cell: the second of the fourth row
  EXPECT_NEAR(cells["col1"].x(), 3.875, 0.01);
  EXPECT_NEAR(cells["col1"].y(), 4.5, 0.01);
  EXPECT_NEAR(cells["col1"].width(), 1.4375, 0.01);
  EXPECT_NEAR(cells["col3"].x(), 3.875 + 1.4375, 0.01);
  EXPECT_NEAR(cells["col3"].y(), 4.5 + 3 * 0.25, 0.01);
}

// The paragraph test of a Publisher 2.0 file: each paragraph names what it was set to.
TEST(PubLegacyTest, ParagraphsKeepAlignmentIndentsAndSpacing) {
  MAQUETRA_REQUIRE_FIXTURES();
  PubDocument document(legacy("pub2.0-essai3.pub"));
  const quill::StoryTable stories = document.stories();
  const quill::Story* story = nullptr;
  for (const quill::Story& candidate : stories.stories) {
    if (candidate.text().startsWith("texte 2")) story = &candidate;
  }
  ASSERT_NE(story, nullptr);
  std::map<QString, quill::ParagraphStyle> by_text;
  qsizetype start = 0;
  for (const quill::StoryParagraph& paragraph : story->paragraphs) {
    by_text.emplace(story->text().mid(start, paragraph.end - start).trimmed(), paragraph.style);
    start = paragraph.end;
  }
  EXPECT_EQ(story->paragraphs.back().end, story->text().size());
  struct Case {
    const char* text;
    int align;  // 0 left, 1 right, 2 centre, 3 justified
    double left, first, right, before, after;
    std::optional<double> percent, exact;
  };
  for (const Case& c : {Case{"texte 2", 0, 0, 0, 0, 0, 0, {}, {}},
                        Case{"center", 2, 0, 0, 0, 0, 0, {}, {}},
                        Case{"right", 1, 0, 0, 0, 0, 0, {}, {}},  // the first "right": aligned right
                        Case{"justify", 3, 0, 0, 0, 0, 0, {}, {}},
                        Case{"first 0.2, left", 3, 13.5, -4.5, 0, 0, 0, {}, {}},
                        Case{"1.2 spacing", 3, 0, 0, 0, 0, 0, 120.0, {}},
                        Case{"2 spacing", 3, 0, 0, 0, 0, 0, 200.0, {}},
                        Case{"12 pt spacing", 3, 0, 0, 0, 0, 0, {}, 12.0},
                        Case{"2 befo 3after", 3, 0, 0, 0, 2, 3, {}, {}},
                        Case{"bullet", 3, 18, -18, 0, 1, 1, {}, {}}}) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(by_text.count(c.text), 1u);
    const quill::ParagraphStyle& style = by_text[c.text];
    EXPECT_EQ(style.align, c.align);
    EXPECT_DOUBLE_EQ(*style.left_indent_pt, c.left);
    EXPECT_DOUBLE_EQ(*style.first_line_indent_pt, c.first);
    EXPECT_DOUBLE_EQ(*style.right_indent_pt, c.right);
    EXPECT_DOUBLE_EQ(*style.space_before_pt, c.before);
    EXPECT_DOUBLE_EQ(*style.space_after_pt, c.after);
    EXPECT_EQ(style.line_spacing_percent, c.percent);
    EXPECT_EQ(style.line_distance_pt, c.exact);
  }

  // In the project: the paragraphs of the text layer. Where this version keeps its shapes'
  // fills and lines is not known: the report says they were left out.
  const PubImportResult result = import_pub(legacy("pub2.0-essai3.pub"));
  EXPECT_TRUE(result.report.limitations.contains("41 drawn shape(s) whose fill and line this file keeps where they cannot be read"))
      << result.report.limitations.join('\n').toStdString();
  for (const auto& [page, layer] : result.project.all_layers()) {
    const auto* text = layer->as<TextObjectModel>();
    if (text == nullptr || !text->text.startsWith("texte 2")) continue;
    ASSERT_GT(text->paragraphs.size(), 3u);
    EXPECT_EQ(text->paragraphs[1].align.value_or(""), "center");
    EXPECT_EQ(text->paragraphs[2].align.value_or(""), "right");
    EXPECT_EQ(text->paragraphs[3].align.value_or(""), "justify");
    return;
  }
  ADD_FAILURE() << "no text layer of the paragraph test";
}

}  // namespace
}  // namespace maquetra
