// The page layout of real Publisher files: the reader against the reference traces, and the
// positioned import of the richest fixtures.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <set>

#include "importers/ole_file.h"
#include "importers/pub_blocks.h"
#include "importers/pub_import.h"
#include "importers/pub_layout.h"
#include "pub_builder.h"
#include "qt_printers.h"
#include "story_layers.h"
#include "test_support.h"

namespace maquetra {
namespace {

// Checks the page layout read from Publisher files and what the importer makes of it. Small
// helpers load a fixture's layout, parse a reference trace into boxes, and find layers of an
// imported project by their position. The tests then compare on two levels: the layout itself,
// measured in inches, and the project, measured in canvas pixels at 96 to the inch. Tests on
// fixture files begin with MAQUETRA_REQUIRE_FIXTURES, while the last ones build their input in
// code. Several helpers hand out pointers into a layout or project, so that object must outlive
// their use.
QString pub_file(const QString& name) { return test::fixtures_dir() + "/pub/poi/" + name; }

// Throws when there is no layout, because the ASSERT macros of GoogleTest work only in functions
// returning void; the exception fails the calling test. The layout is returned by value, so it
// stays usable after the document is gone.
pub::PubLayout layout_of(const QString& name) {
  PubDocument document(pub_file(name));
  std::optional<pub::PubLayout> layout = document.layout();
  if (!layout) throw std::runtime_error("no layout in " + name.toStdString());
  return *layout;
}

struct TraceBox {
  double x, y, width, height;
};
struct TracePage {
  double width = 0, height = 0;
  std::vector<TraceBox> frames;  // text and table objects, in drawing order
};

// Takes the first match on the line. A missing key gives -1 and not 0, so a traced frame without a
// width or height cannot pass for one of zero size.
double inches_of(const QString& line, const char* key) {
  const QRegularExpression pattern(QStringLiteral("%1: (-?[0-9.]+)in").arg(QLatin1String(key)));
  const QRegularExpressionMatch match = pattern.match(line);
  return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

// Each startPage line opens a page, and the text and table objects after it belong to that page,
// in the order they are drawn. Objects before the first page are ignored. A trace without any page
// gives an empty list, which the caller takes as a file to skip.
std::vector<TracePage> read_trace(const QString& path) {
  std::vector<TracePage> pages;
  for (const QString& line : QString::fromUtf8(test::read_all(path)).split('\n')) {
    if (line.contains("startPage(")) {
      pages.push_back({inches_of(line, "svg:width"), inches_of(line, "svg:height"), {}});
    } else if (!pages.empty() && (line.contains("startTextObject") || line.contains("startTableObject"))) {
      pages.back().frames.push_back({inches_of(line, "svg:x"), inches_of(line, "svg:y"),
                                     inches_of(line, "svg:width"), inches_of(line, "svg:height")});
    }
  }
  return pages;
}

// All four differences must be strictly below the tolerance, by default a hundredth of an inch.
bool near(const TraceBox& trace, double x, double y, double w, double h, double tolerance = 0.01) {
  return std::abs(trace.x - x) < tolerance && std::abs(trace.y - y) < tolerance &&
         std::abs(trace.width - w) < tolerance && std::abs(trace.height - h) < tolerance;
}

// The reference tool draws a text frame with a visible border inside half of it.
bool frame_matches(const TraceBox& trace, const pub::LayoutShape& shape) {
  // Half the border in inches. A 3 pt border gives 3 / 72 / 2 = 0.0208 in, twice the tolerance of
  // near(), so the inset box needs a comparison of its own. Without a line the value is 0 and both
  // comparisons are the same.
  const double half = shape.line ? shape.line_width_pt / 72.0 / 2 : 0;
  return near(trace, shape.x, shape.y, shape.width, shape.height) ||
         near(trace, shape.x + half, shape.y + half, shape.width - 2 * half, shape.height - 2 * half);
}

// Pages and frames are paired by index, not searched for, so this checks their order as well as
// their boxes. Both sides are first filtered down to what the other one also shows.
TEST(PubLayoutTest, PagesPageSizesAndTextFrameBoxesMatchTheReferenceTraces) {
  MAQUETRA_REQUIRE_FIXTURES();
  const QDir traces(test::fixtures_dir() + "/pub/oracle/raw/poi");
  int files = 0;
  int boxes = 0;
  for (const QString& trace_name : traces.entryList({"*.pub.raw.txt"}, QDir::Files)) {
    // Removes only the trace's own ending: "a.pub.raw.txt" becomes "a.pub", the name of the
    // fixture.
    const QString name = trace_name.chopped(QStringLiteral(".raw.txt").size());
    SCOPED_TRACE(name.toStdString());
    std::vector<TracePage> trace = read_trace(traces.filePath(trace_name));
    if (trace.empty()) continue;  // the reference tool could not read it
    const pub::PubLayout layout = layout_of(name);
    // In the older layout the reference tool also draws the page of zero-size prototype
    // shapes, which holds no frames.
    if (layout.layout == pub::ContentsLayout::Publisher2000) {
      std::erase_if(trace, [](const TracePage& page) { return page.frames.empty(); });
    }
    // The reference tool leaves out pages without shapes.
    std::vector<const pub::LayoutPage*> drawn;
    for (const pub::LayoutPage& page : layout.pages) {
      if (!page.shapes.empty()) drawn.push_back(&page);
    }
    // An ASSERT, since the loop below indexes both lists with the same p. The frame counts further
    // down are asserted for the same reason.
    ASSERT_EQ(drawn.size(), trace.size());
    for (size_t p = 0; p < trace.size(); ++p) {
      EXPECT_NEAR(layout.width, trace[p].width, 0.01);
      EXPECT_NEAR(layout.height, trace[p].height, 0.01);
      std::vector<const pub::LayoutShape*> frames;
      // The reference tool reads no tables of the older layout.
      const bool tables_traced = layout.layout != pub::ContentsLayout::Publisher2000;
      for (const pub::LayoutShape& shape : drawn[p]->shapes) {
        // A group is left out even if it carries a story, because the trace lists text and table
        // objects only. Tables count just where the trace has them too.
        if (shape.story && shape.kind != pub::ShapeKind::Group && (tables_traced || shape.kind != pub::ShapeKind::Table))
          frames.push_back(&shape);
      }
      ASSERT_EQ(frames.size(), trace[p].frames.size()) << "page " << p;
      for (size_t f = 0; f < frames.size(); ++f) {
        EXPECT_TRUE(frame_matches(trace[p].frames[f], *frames[f]))
            << "page " << p << " frame " << f << " at " << frames[f]->x << ", " << frames[f]->y << " size "
            << frames[f]->width << " x " << frames[f]->height << "; trace " << trace[p].frames[f].x << ", "
            << trace[p].frames[f].y << " size " << trace[p].frames[f].width << " x "
            << trace[p].frames[f].height;
        ++boxes;
      }
    }
    ++files;
  }
  // Exact totals keep the test from passing on nothing: a missing trace folder, or traces that all
  // came out empty, would otherwise compare no boxes and succeed. Adding a fixture with a trace
  // means updating both numbers.
  EXPECT_EQ(files, 19);
  EXPECT_EQ(boxes, 72);
}

// Text layers in page order, then layer order, which lets a test address them by index. The
// pointers lead into the project passed in, so it must not be a temporary.
std::vector<const TextObjectModel*> text_layers(const ProjectModel& project) {
  std::vector<const TextObjectModel*> texts;
  for (const PageModel& page : project.pages) {
    for (const LayerModel& layer : page.layers) {
      if (const auto* text = layer.as<TextObjectModel>()) texts.push_back(text);
    }
  }
  return texts;
}

// Runs of white space, line breaks included, become one space and the ends are trimmed, so texts
// that differ only in their breaks compare equal.
QString words(const QString& text) { return QString(text).simplified(); }

// Every story a frame shows is placed exactly once, whole (a linked story split over its
// frames), and nothing else is.
void expect_each_story_once(const QString& name, const PubImportResult& result) {
  PubDocument document(pub_file(name));
  const quill::StoryTable stories = document.stories();
  // A set, because the frames of a linked story all name the same id and the story is to be
  // counted once. Only ids the story table knows are entered, which is why the lookups below can
  // use the result of find() unchecked.
  std::set<uint32_t> shown;
  const std::optional<pub::PubLayout> layout = document.layout();
  ASSERT_TRUE(layout.has_value());
  for (const pub::LayoutPage& page : layout->pages) {
    for (const pub::LayoutShape& shape : page.shapes) {
      if (shape.story && stories.find(*shape.story) != nullptr) shown.insert(*shape.story);
    }
  }
  // Some stories repeat another's text, so the texts are compared as a multiset.
  std::multiset<QString> expected;
  for (const uint32_t id : shown) {
    const QString story = words(QString(stories.find(id)->text()).replace('\r', '\n').replace('\v', '\n'));
    // A shown story made of white space alone is not expected among the placed texts.
    if (!story.isEmpty()) expected.insert(story);
  }
  std::multiset<QString> placed;
  for (const QString& text : test::story_texts(result.project)) placed.insert(words(text));
  EXPECT_EQ(placed, expected);
  // Guards the comparison above against holding trivially, with two empty collections. It counts
  // ids before blank stories are dropped, so it can exceed the number of texts compared.
  EXPECT_GE(shown.size(), 20u);
}

TEST(PubLayoutTest, BrochureAndNewsletterArriveAsTheirPagesWithEveryStoryOnce) {
  MAQUETRA_REQUIRE_FIXTURES();
  struct Case {
    QString file;
    int pages;
    // At 96 pixels to the inch, 1123 x 794 is about 11.7 x 8.27 in; the newsletter uses the same
    // sheet upright.
    int width, height;  // canvas pixels
  };
  for (const Case& c :
       {Case{"SampleBrochure.pub", 2, 1123, 794}, Case{"SampleNewsletter.pub", 4, 794, 1123}}) {
    SCOPED_TRACE(c.file.toStdString());
    // Declared inside the loop, so each file gets an assets folder of its own and pictures of one
    // import cannot be taken for those of the other.
    test::TempDir dir;
    const PubImportResult result = import_pub(pub_file(c.file), dir.file("assets"));
    const PubImportReport& report = result.report;
    EXPECT_EQ(result.project.page_count(), c.pages);
    EXPECT_EQ(report.pages, c.pages);
    EXPECT_TRUE(report.pages_known);
    EXPECT_TRUE(report.positions_kept);
    for (const PageModel& page : result.project.pages) {
      EXPECT_EQ(page.canvas.width, c.width);
      EXPECT_EQ(page.canvas.height, c.height);
    }
    expect_each_story_once(c.file, result);
    EXPECT_GT(report.frames_placed, 0);
    EXPECT_GT(report.shapes_placed, 0);
    EXPECT_EQ(report.images_failed, 0) << report.warnings.join("; ").toStdString();
    EXPECT_TRUE(imported_note(report).startsWith("Pages, positions and text styles were carried across"));
  }
}

TEST(PubLayoutTest, ALinkedStoryFlowsThroughItsChainOfFrames) {
  MAQUETRA_REQUIRE_FIXTURES();
  const pub::PubLayout layout = layout_of("SampleNewsletter.pub");
  // Frames by shape id across all pages, since a chain may run from one page to another. The
  // pointers lead into layout, which stays alive for the whole test.
  std::map<uint32_t, const pub::LayoutShape*> frames;
  for (const pub::LayoutPage& page : layout.pages) {
    for (const pub::LayoutShape& shape : page.shapes) frames[shape.id] = &shape;
  }
  // Story 22 flows 0x14A -> 0x149 -> 0x14B.
  ASSERT_TRUE(frames.count(0x14A) && frames.count(0x149) && frames.count(0x14B));
  // Using [] on the map would add a null entry for an unknown id; the ASSERT above makes sure that
  // all three exist before they are dereferenced.
  const pub::LayoutShape& head = *frames[0x14A];
  EXPECT_FALSE(head.continues_chain());
  EXPECT_EQ(head.next_frame, 0x149u);
  EXPECT_EQ(frames[0x149]->previous_frame, 0x14Au);
  EXPECT_EQ(frames[0x149]->next_frame, 0x14Bu);
  // Positions count from 0: the head is 0, 0x149 is 1 and this third frame is 2.
  EXPECT_EQ(frames[0x14B]->chain_position, 2);
  for (const uint32_t id : {0x14Au, 0x149u, 0x14Bu}) EXPECT_EQ(frames[id]->story, head.story);

  int chains = 0;
  int followers = 0;
  for (const auto& [id, shape] : frames) {
    // A head has a next frame but continues nothing, so each chain adds exactly one here.
    // Followers are counted separately; with 10 heads the expected total of 29 leaves 19 of them.
    chains += shape->next_frame && !shape->continues_chain();
    followers += shape->continues_chain();
  }
  EXPECT_EQ(chains, 10);
  EXPECT_EQ(chains + followers, 29);
  // Imported, every frame of a chain holds the part of the story that fits it.
  const PubImportResult result = import_pub(pub_file("SampleNewsletter.pub"));
  // Text parts by chain, then by their index within it. Unlike the positions in the layout, these
  // indexes start at 1.
  const std::map<int, std::map<int, QString>> parts = test::chain_parts(result.project);
  ASSERT_EQ(parts.size(), 10u);
  // Ten chains have ten first frames, so an eleventh frame with text can only be a follower. That
  // is what the comparison with 10 below relies on.
  int frames_with_text = 0;
  for (const auto& [chain, texts] : parts) {
    EXPECT_EQ(texts.begin()->first, 1);
    for (const auto& [index, text] : texts) frames_with_text += !text.isEmpty();
  }
  EXPECT_GT(frames_with_text, 10);  // the stories do flow on, not only into their first frames
  EXPECT_TRUE(result.report.limitations.contains(
      "Text flow between linked frames and columns - each of the 10 stories shown in several was split where "
      "its frames were full; edits no longer flow on to the next one"));
}

// Expects pixels, unlike shape_at(), which takes inches. Shape layers are passed over because a
// shape, such as a frame's background, can share its corner with the text or picture being looked
// for. Gives the first match within one pixel, or null.
const LayerModel* layer_at(const PageModel& page, double x, double y) {
  for (const LayerModel& layer : page.layers) {
    if (std::abs(layer.base().x - x) < 1 && std::abs(layer.base().y - y) < 1 && !layer.as<ShapeObjectModel>())
      return &layer;
  }
  return nullptr;
}

TEST(PubLayoutTest, PicturesSitInTheirFramesAndMetafilesAreConverted) {
  MAQUETRA_REQUIRE_FIXTURES();
  test::TempDir dir;
  const PubImportResult result = import_pub(pub_file("SampleBrochure.pub"), dir.file("assets"));
  // Page 2's PNG frame: (5.8268, 4.3701) in, 1.5412 x 1.9161 in.
  const LayerModel* frame = layer_at(result.project.pages[1], 5.8268 * 96, 4.3701 * 96);
  ASSERT_NE(frame, nullptr);
  const auto* image = frame->as<ImageObjectModel>();
  ASSERT_NE(image, nullptr);
  EXPECT_NEAR(image->width, 1.5412 * 96, 0.5);
  EXPECT_NEAR(image->height, 1.9161 * 96, 0.5);
  // Stored in a PNG record, the picture is a GIF: its own signature decides.
  EXPECT_EQ(*image->asset_id, "pub-image-002.gif");
  // Decoding the written file shows that it holds a readable picture, not just that a file name
  // was assigned.
  EXPECT_FALSE(QImage(dir.file("assets/" + *image->asset_id)).isNull());

  int svg = 0;
  for (const QString& file : QDir(dir.file("assets")).entryList(QDir::Files)) svg += file.endsWith(".svg");
  EXPECT_EQ(svg, 5);  // the five clip-art metafiles
  EXPECT_EQ(result.report.images_recovered, 8);
  EXPECT_EQ(result.report.images_failed, 0);
}

// The counterpart of layer_at(): it considers shape layers alone and converts the position from
// inches. A frame's background can therefore be found even where its text layer has the same
// corner. Null when nothing lies within a pixel.
const ShapeObjectModel* shape_at(const PageModel& page, double x_in, double y_in) {
  for (const LayerModel& layer : page.layers) {
    const auto* shape = layer.as<ShapeObjectModel>();
    if (shape != nullptr && std::abs(shape->x - x_in * 96) < 1 && std::abs(shape->y - y_in * 96) < 1)
      return shape;
  }
  return nullptr;
}

TEST(PubLayoutTest, FillsAndLinesFollowTheDrawingProperties) {
  MAQUETRA_REQUIRE_FIXTURES();
  struct Case {
    const char* file;
    int page;
    double x, y;  // inches
    const char* fill;
    const char* stroke;  // nullptr: no line
    // In canvas pixels: a 3 pt line is 3 / 72 * 96 = 4 pixels wide.
    int stroke_width;
  };
  const std::vector<Case> cases = {
      {"SampleBrochure.pub", 0, 0.7874, 0.7874, "#9999CC", nullptr, 0},  // a text frame's background
      {"SampleBrochure.pub", 1, 0.66, 0.5, "#9999CC", "#000080", 4},     // a 3 pt ruled box
      {"SampleBrochure.pub", 0, 0.66, 0.5, "#CCCCE6", nullptr, 0},
  };
  // Imports by file name, so that cases sharing a file import it once. The check of the rule after
  // the loop takes the brochure from here too, and at() would throw if no case had loaded it.
  std::map<std::string, PubImportResult> imported;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.x));
    // The count() test comes first because emplace() alone would still run the import to build its
    // argument, even for a file already in the map.
    if (!imported.count(c.file)) imported.emplace(c.file, import_pub(pub_file(c.file)));
    const ShapeObjectModel* shape = shape_at(imported.at(c.file).project.pages[c.page], c.x, c.y);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->fill, c.fill);
    if (c.stroke == nullptr) {
      EXPECT_EQ(shape->stroke_style, StrokeStyle::None);
    } else {
      EXPECT_EQ(shape->stroke, c.stroke);
      EXPECT_EQ(shape->stroke_width, c.stroke_width);
    }
  }
  // A horizontal 0.25 pt rule arrives as a one-pixel line of its colour.
  const PageModel& first = imported.at("SampleBrochure.pub").project.pages[0];
  // Matches the left edge, 8.6326 * 96 = 828.7 pixels, and a height of at most one pixel; the
  // height keeps a taller shape with the same left edge from being taken for the rule.
  const auto rule = std::find_if(first.layers.begin(), first.layers.end(), [](const LayerModel& layer) {
    const auto* shape = layer.as<ShapeObjectModel>();
    return shape != nullptr && std::abs(shape->x - 8.6326 * 96) < 1 && shape->height <= 1.0;
  });
  ASSERT_NE(rule, first.layers.end());
  const ShapeObjectModel& line = *rule->as<ShapeObjectModel>();
  EXPECT_EQ(line.shape_type, ShapeType::Line);
  EXPECT_EQ(line.stroke, "#000080");
  // 0.25 pt would be 0.25 / 72 * 96 = 0.33 pixels, so this also checks that a thin line is not
  // rounded away to nothing.
  EXPECT_EQ(line.stroke_width, 1);
  // The thickness lives in the stroke alone; a horizontal line has a box without height.
  EXPECT_EQ(line.height, 0);
  EXPECT_NEAR(line.width, 2.2932 * 96, 0.5);
}

TEST(PubLayoutTest, StyledRunsKeepFontSizeBoldItalicAndColour) {
  MAQUETRA_REQUIRE_FIXTURES();
  const PubImportResult sample = import_pub(pub_file("Sample.pub"));
  const std::vector<const TextObjectModel*> texts = text_layers(sample.project);
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0]->font_family, "Times New Roman");
  EXPECT_EQ(texts[0]->font_size, 10);
  EXPECT_FALSE(texts[0]->bold);
  EXPECT_EQ(texts[1]->font_family, "Arial");
  EXPECT_EQ(texts[1]->font_size, 20);
  EXPECT_TRUE(texts[1]->bold);
  EXPECT_TRUE(texts[1]->italic);
  EXPECT_TRUE(texts[1]->text.startsWith("This is in bold and italic\n"));

  // A bold heading run inside a story of plain text.
  const PubImportResult brochure = import_pub(pub_file("SampleBrochure.pub"));
  const TextObjectModel* hours = nullptr;
  for (const TextObjectModel* text : text_layers(brochure.project)) {
    if (text->text.startsWith("Opening hours")) hours = text;
  }
  ASSERT_NE(hours, nullptr);
  ASSERT_FALSE(hours->runs.empty());
  // A run stores its weight only where it has one of its own, and otherwise takes the layer's.
  // Falling back on this value checks the weight that shows, whichever of the two the importer
  // made bold.
  const bool bold_default = hours->bold;
  EXPECT_EQ(hours->runs.front().text, "Opening hours\n");
  EXPECT_TRUE(hours->runs.front().bold.value_or(bold_default));
  EXPECT_FALSE(hours->runs[1].bold.value_or(bold_default));
}

TEST(PubLayoutTest, GroupMembersAreMappedOutOfTheirGroupsOwnCoordinates) {
  MAQUETRA_REQUIRE_FIXTURES();
  const pub::PubLayout layout = layout_of("51318.pub");
  ASSERT_EQ(layout.pages.size(), 1u);
  // Ids are collected in the same pass that finds the member, but looked up after it, so it does
  // not matter whether a group comes before or after its members.
  std::set<uint32_t> groups;
  const pub::LayoutShape* logo_part = nullptr;
  for (const pub::LayoutShape& shape : layout.pages[0].shapes) {
    if (shape.kind == pub::ShapeKind::Group) groups.insert(shape.id);
    if (shape.group && std::abs(shape.x - 0.9184) < 0.001 && std::abs(shape.y - 0.9167) < 0.001)
      logo_part = &shape;
  }
  ASSERT_NE(logo_part, nullptr);
  EXPECT_TRUE(groups.count(*logo_part->group));
  // The near corner was already used to find the shape. Checking the far one tests the scale of
  // the mapping as well as its offset: the part must come out 1.3351 - 0.9184 = 0.4167 in wide.
  EXPECT_NEAR(logo_part->x + logo_part->width, 1.3351, 0.001);
  EXPECT_NEAR(logo_part->y + logo_part->height, 1.3333, 0.001);

  // Imported, the members share one group of the page.
  const PubImportResult result = import_pub(pub_file("51318.pub"));
  const PageModel& page = result.project.pages[0];
  ASSERT_FALSE(page.groups.empty());
  EXPECT_FALSE(page.group_members(page.groups.front().group_id).empty());
}

TEST(PubLayoutTest, TheOlderLayoutReadsFromContentsAlone) {
  MAQUETRA_REQUIRE_FIXTURES();
  const pub::PubLayout layout = layout_of("Sample2000.pub");
  EXPECT_EQ(layout.layout, pub::ContentsLayout::Publisher2000);
  ASSERT_EQ(layout.pages.size(), 2u);  // the page of zero-size prototypes is not a page
  const pub::LayoutShape* first = nullptr;
  for (const pub::LayoutShape& shape : layout.pages[0].shapes) {
    // An empty story never equals 1, so shapes without text are skipped here without a separate
    // test.
    if (shape.story == 1u) first = &shape;
  }
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->kind, pub::ShapeKind::TextFrame);
  EXPECT_NEAR(first->x, 1.1811, 0.001);
  EXPECT_NEAR(first->width, 5.5512, 0.001);
}

// A Publisher 98 newsletter: its picture frames keep their pictures in records of their
// own, and its stories keep clear of the pictures placed over their frames.
TEST(PubLayoutTest, OlderPictureFramesShowTheirPicturesAndTextWrapsAroundThem) {
  MAQUETRA_REQUIRE_FIXTURES();
  const QString path = test::fixtures_dir() + "/pub/legacy/pub8.5-pub98.t2.pub";
  PubDocument document(path);
  const std::optional<pub::PubLayout> layout = document.layout();
  ASSERT_TRUE(layout.has_value());
  int frames = 0;
  int wrapped = 0;
  // Picture entries seen so far. The insertion below must succeed for each frame, which fails the
  // test as soon as two frames point to the same entry.
  std::set<uint32_t> entries;
  for (const pub::LayoutPage& page : layout->pages) {
    for (const pub::LayoutShape& shape : page.shapes) {
      if (shape.kind == pub::ShapeKind::PictureFrame) {
        ++frames;
        ASSERT_TRUE(shape.stored_picture.has_value()) << shape.id;
        EXPECT_EQ(shape.stored_picture->extension, "wmf");
        EXPECT_TRUE(entries.insert(shape.picture_entry).second);
        EXPECT_GT(shape.wrap_distance[0], 0);
      }
      for (const uint32_t id : shape.wrapped_around) {
        // Looks on the same page only: a frame that names a picture of another page fails the
        // ASSERT below. The index found is then compared with that of the text frame, which works
        // because both are positions in the one vector of shapes.
        const auto over = std::find_if(page.shapes.begin(), page.shapes.end(),
                                       [&](const pub::LayoutShape& other) { return other.id == id; });
        ASSERT_NE(over, page.shapes.end());
        EXPECT_EQ(over->kind, pub::ShapeKind::PictureFrame);
        EXPECT_GT(over - page.shapes.begin(), &shape - page.shapes.data());  // placed over the text
        ++wrapped;
      }
    }
  }
  EXPECT_GT(frames, 50);
  EXPECT_GT(wrapped, 0);

  const PubImportResult result = import_pub(path);
  // Frames were counted from the layout and pictures by the importer, so equality means that no
  // picture frame lost its picture on the way.
  EXPECT_EQ(result.report.images_recovered, frames);
  for (const QString& line : result.report.limitations) EXPECT_FALSE(line.contains("picture frame")) << line.toStdString();
  const bool text_wraps = std::any_of(result.project.pages.begin(), result.project.pages.end(), [](const PageModel& page) {
    return std::any_of(page.layers.begin(), page.layers.end(), [](const LayerModel& layer) {
      const auto* text = layer.as<TextObjectModel>();
      return text != nullptr && !text->wrap_around.empty();
    });
  });
  EXPECT_TRUE(text_wraps);
}

// Damaged Contents must not stop the import: a result still comes back, no frame counts as placed,
// and the lost positions are the first limitation the user reads.
TEST(PubLayoutTest, UnreadableContentsFallsBackToTheStackedLayout) {
  MAQUETRA_REQUIRE_FIXTURES();
  const PubImportResult result = import_pub(test::fixtures_dir() + "/pub/corrupt/contents-garbage.pub");
  EXPECT_FALSE(result.report.positions_kept);
  EXPECT_EQ(result.report.frames_placed, 0);
  EXPECT_TRUE(result.report.limitations.first().startsWith("Original positions, sizes and colours"));
  EXPECT_TRUE(imported_note(result.report).startsWith("Your text and pictures are now editable layers."));
}

// A publication built here: a master page with a red box and a footer story, and two pages
// that use it, one with a story of its own, one with an ellipse.
class BuiltPublicationTest : public testing::Test {
 protected:
  // Shape ids tie the two streams together: contents() and drawing() must name the same ones. The
  // chunks in contents() are given without ids, and these numbers follow their order there, from
  // the document at place 0 through kMaster at 1 to kEllipse at 7. Reordering that list means
  // renumbering here.
  static constexpr uint32_t kMaster = 0x101, kFirst = 0x102, kSecond = 0x103;
  static constexpr uint32_t kMasterBox = 0x104, kFooter = 0x105, kBody = 0x106, kEllipse = 0x107;
  // English Metric Units to the inch, the unit of the drawing and page sizes. The full page
  // height, 11 * 914400 = 10058400, fits well within 32 bits.
  static constexpr int32_t kInch = 914400;

  // Builds one page chunk from the ids of its shapes. The master gets the name "A" and no
  // reference; any other page gets an empty name and a block that points to kMaster, which is how
  // it comes to show the master's shapes.
  static QByteArray page(const std::vector<uint32_t>& shapes, bool master) {
    QByteArray list;
    for (const uint32_t shape : shapes) list += test::value_block(0, 0x70, shape);
    QByteArray blocks = test::variable_block(0x02, 0xA0, list) + test::string_block(0x0E, master ? "A" : "");
    if (!master) blocks += test::value_block(0x0D, 0x68, kMaster);
    return test::chunk(blocks);
  }

  static QByteArray contents() {
    const QByteArray size = test::variable_block(
        0x12, 0x88,
        test::value_block(0x01, 0x20, 17 * kInch / 2) + test::value_block(0x02, 0x20, 11 * kInch));
    QByteArray order;
    // The master is listed along with the two real pages, so the reader has to tell it apart; the
    // test expects two pages, not three.
    for (const uint32_t id : {kMaster, kFirst, kSecond}) order += test::value_block(0, 0x70, id);
    const QByteArray document = test::chunk(size + test::variable_block(0x02, 0xA0, order));
    // Links a shape to its text by story id. The footer names story 2 and the body story 1,
    // matching the ids written by quill(); the box and the ellipse have empty chunks and so no
    // text.
    const auto story = [](uint32_t id) { return test::chunk(test::value_block(0x27, 0x20, id)); };
    return test::contents_2002({{0x44, 0, document},
                                {0x43, 0, page({kMasterBox, kFooter}, true)},
                                {0x43, 0, page({kBody}, false)},
                                {0x43, 0, page({kEllipse}, false)},
                                {0x01, kMaster, test::chunk({})},
                                {0x01, kMaster, story(2)},
                                {0x01, kFirst, story(1)},
                                {0x01, kSecond, test::chunk({})}});
  }

  // Boxes from the page centre: the page is 8.5 x 11 in.
  static std::array<int32_t, 4> box(double x, double y, double w, double h) {
    // Left, top, right and bottom, measured from the centre of the page. The footer, box(1, 10,
    // 6.5, 0.5), runs from 1 - 4.25 = -3.25 to 3.25 in across and from 4.5 to 5 in down. Reading
    // it back must add half the page size again.
    const auto emu = [](double inches) { return static_cast<int32_t>(inches * kInch); };
    return {emu(x - 4.25), emu(y - 5.5), emu(x + w - 4.25), emu(y + h - 5.5)};
  }

  static QByteArray drawing() {
    const std::vector<std::pair<uint16_t, uint32_t>> no_line = {{0x1FF, 0x80000}};
    // Colours hold red in their lowest byte: 0x0000FF is expected as #FF0000 in the project. The
    // green of the ellipse reads the same in either order, so the red box is what tests it.
    return test::drawing_stream({{1, kMasterBox, box(0, 0, 1, 1), {{0x181, 0x0000FF}, {0x1FF, 0x80000}}},
                                 {202, kFooter, box(1, 10, 6.5, 0.5)},
                                 {202, kBody, box(1, 1, 6.5, 8)},
                                 {3, kEllipse, box(2, 2, 2, 1), {{0x181, 0x00FF00}, {0x1FF, 0x80000}}}});
  }

  // The lengths count characters with the closing return: "Body text\r" is 10 and "Footer\r" is 7.
  // They must change along with the text, or the stories are cut in the wrong place. The last two
  // 32-bit words of ids, low byte first, give the stories the numbers 1 and 2 in that order.
  static QByteArray quill() {
    QByteArray ids(16, '\0');
    ids[4] = 2;
    ids[8] = 1;
    ids[12] = 2;
    return test::quill_stream(
        {{"TEXT", test::utf16("Body text\rFooter\r")}, {"STRS", test::story_table({10, 7})}, {"SYID", ids}});
  }

  // Writes the publication to disk and imports it by path, so the test takes the same route as a
  // real file.
  PubImportResult import() {
    const QString path = dir_.file("built.pub");
    test::write_all(path, test::publisher_file({quill(), drawing(), {}, contents()}));
    return import_pub(path);
  }

  test::TempDir dir_;
};

TEST_F(BuiltPublicationTest, MasterShapesAreCopiedOntoEveryPageThatUsesTheMaster) {
  const PubImportResult result = import();
  ASSERT_TRUE(result.report.positions_kept);
  ASSERT_EQ(result.project.page_count(), 2);
  struct Expected {
    QString kind;
    QString content;  // text, or shape fill
    double x, y, width;
  };
  // Layers from bottom to top: the master's shapes come first and the page's own lie over them.
  // Positions are inches times 96, so the footer at 1 and 10 in, 6.5 in wide, becomes 96, 960 and
  // 624. The stories' closing returns are not part of the expected texts.
  const std::vector<std::vector<Expected>> pages = {
      {{"shape", "#FF0000", 0, 0, 96}, {"text", "Footer", 96, 960, 624}, {"text", "Body text", 96, 96, 624}},
      {{"shape", "#FF0000", 0, 0, 96},
       {"text", "Footer", 96, 960, 624},
       {"shape", "#00FF00", 192, 192, 192}}};
  for (size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE(p);
    const PageModel& page = result.project.pages[p];
    EXPECT_EQ(page.canvas.width, 816);
    EXPECT_EQ(page.canvas.height, 1056);
    ASSERT_EQ(page.layers.size(), pages[p].size());
    for (size_t i = 0; i < pages[p].size(); ++i) {
      const Expected& expected = pages[p][i];
      const LayerModel& layer = page.layers[i];
      EXPECT_EQ(type_of(layer.object), expected.kind);
      EXPECT_NEAR(layer.base().x, expected.x, 0.5);
      EXPECT_NEAR(layer.base().y, expected.y, 0.5);
      EXPECT_NEAR(layer.base().width, expected.width, 0.5);
      if (const auto* text = layer.as<TextObjectModel>()) {
        EXPECT_EQ(text->text, expected.content);
      }
      if (const auto* shape = layer.as<ShapeObjectModel>()) {
        EXPECT_EQ(shape->fill, expected.content);
      }
    }
  }
  EXPECT_EQ(result.project.pages[1].layers[2].as<ShapeObjectModel>()->shape_type, "ellipse");
  // Copies count each time they are placed: the footer twice and the body once make three frames,
  // the red box twice and the ellipse once three shapes.
  EXPECT_EQ(result.report.frames_placed, 3);
  EXPECT_EQ(result.report.shapes_placed, 3);
}

// Blocks whose lengths do not fit their parent end the walk there, whatever follows.
TEST(PubBlocksTest, ABlockThatDoesNotFitEndsItsList) {
  // Shared by all the cases, which read 5 blocks between them. A list that ends early here
  // therefore ends because of its lengths and not because the budget ran out.
  pub::BlockBudget budget(100);
  struct Case {
    const char* name;
    QByteArray data;
    size_t blocks;
  };
  // A container's length includes its own four bytes, so 4 means empty and the block after it is
  // still read, while 2 is impossible and ends the list before anything is added. In the cut case
  // one of the four value bytes is left, so only the first block counts. Sizes are passed
  // explicitly because the data contains zero bytes, at which a plain string would end.
  const std::vector<Case> cases = {
      {"u16 then u32", QByteArray("\x01\x10\x02\x00\x02\x20\x03\x00\x00\x00", 10), 2},
      {"u32 cut short", QByteArray("\x01\x10\x02\x00\x02\x20\x03", 7), 1},
      {"length below four", QByteArray("\x01\x88\x02\x00\x00\x00\x03\x10\x01\x00", 10), 0},
      {"length past the end", QByteArray("\x01\x88\xFF\x00\x00\x00", 6), 0},
      {"empty container", QByteArray("\x01\x88\x04\x00\x00\x00\x02\x05", 8), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pub::read_blocks(c.data, 0, c.data.size(), budget).size(), c.blocks);
  }
  // Three complete two-byte blocks with a budget of one: the list stops after the first, and what
  // was read is still returned.
  pub::BlockBudget spent(1);
  const QByteArray flags("\x01\x05\x02\x05\x03\x05", 6);
  EXPECT_EQ(pub::read_blocks(flags, 0, flags.size(), spent).size(), 1u);
}

}  // namespace
}  // namespace maquetra
