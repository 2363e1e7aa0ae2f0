/*
 * Checks how a project model is written as JSON text and read back: what is kept byte for byte,
 * what is clamped or defaulted, and what is refused and with which message. Most tests start from
 * rich_project(), turn it into JSON with to_json, overwrite or erase a value at a fixed place and
 * hand the result to project_from_json. Those places are page and layer indices, so the tests
 * depend on the order in which rich_project() builds its layers. Two tests at the edges exercise
 * the model alone, on the bounds of a turned box and on the sorting of gradient stops.
 */
#include <gtest/gtest.h>

#include "document/document_json.h"
#include "document/limits.h"

#include <cmath>

namespace maquetra {
namespace {

// Builds a two-page project with one layer of each object type on page one: 0 text, 1 image, 2
// shape, 3 icon. Tests address these by index, so moving a layer here changes what their JSON
// paths hit.
ProjectModel rich_project() {
  ProjectModel project = ProjectModel::make("proj-1", "Caf\xc3\xa9 Launch");
  project.created_at = "2026-03-01T09:15:02.123456+00:00";
  project.updated_at = "2026-03-01T09:15:02+00:00";
  // The stops run from position 1 down to 0, so a reader or writer that sorted them would break
  // the round trip. The path stops/1 in the failure table likewise means the stop at 0.
  project.canvas().background = BackgroundModel{"gradient", "#FFFFFF", GradientModel{"radial", 45, {{1.0, "#000000"}, {0.0, "#FF0000"}}}};

  TextObjectModel text;
  text.id = "o-text";
  text.name = "Headline";
  text.text = "Save 50%\nToday";
  // The run texts joined give exactly text.text: "Save " + "50%" + "\nToday". Fields given as {}
  // stay unset, which is different from false or zero.
  text.runs = {{"Save ", {}, {}, {}, {}, {}, {}}, {"50%", true, {}, {}, "#FF0000", 48, {}}, {"\nToday", {}, true, {}, {}, {}, "Georgia"}};
  text.shadow = ShadowModel{true, "#101010", 12, -3, 4, 50};
  text.x = 12.5;
  ImageObjectModel image;
  image.id = "o-image";
  image.name = "Photo";
  image.asset_id = "0123456789abcdef0123456789abcdef.png";
  image.scale_mode = "fill";
  image.crop_focus = "top_left";
  image.crop_zoom = 150;
  ShapeObjectModel shape;
  shape.id = "o-shape";
  shape.name = "Card";
  shape.gradient = GradientModel{};
  shape.stroke_style = "dashdot";
  // A shadow that is present but switched off, with blur and opacity at their lowest allowed
  // value, 0. It must survive as a record of its own, unlike the image's shadow, which is never
  // set and is written as null.
  shape.shadow = ShadowModel{false, "#000000", 0, 0, 0, 0};
  IconObjectModel icon;
  icon.id = "o-icon";
  icon.name = "Logo";
  icon.color = "#123456";

  project.set_layers({LayerModel{"l-text", "Headline", "Headline", true, false, {}, text},
                      LayerModel{"l-image", "Photo", "", true, true, {}, image},
                      LayerModel{"l-shape", "Card", "Offer", false, false, {}, shape},
                      LayerModel{"l-icon", "Logo", "", true, false, {}, icon}});
  project.group_layers({"l-shape", "l-icon"}, "Badge");
  project.assets.push_back({"0123456789abcdef0123456789abcdef.png", "photo.PNG",
                            "0123456789abcdef0123456789abcdef.png", "image/png", {}, 480});
  // The new page becomes the active one, so the set_layers call after it fills page two and leaves
  // the four layers of page one alone. The project is returned with active_page_index 1.
  project.add_page("Back");
  project.set_layers({LayerModel{"l-2", "Solo", "", true, false, {}, shape}});
  return project;
}

// Model and text are both compared: the first shows that no compared field is lost or altered, the
// second that key order and number formatting are stable when a file is opened and saved again.
TEST(DocumentJson, RoundTripIsByteIdentical) {
  const ProjectModel project = rich_project();
  const std::string first = project_to_file_text(project);
  const ProjectModel read = project_from_json(parse_json(first));
  EXPECT_EQ(read, project);
  EXPECT_EQ(project_to_file_text(read), first);
  EXPECT_NE(first.find("Caf\xc3\xa9 Launch"), std::string::npos);  // non-ASCII written raw
  // The headline holds a newline, but JSON writes it escaped inside a string, so a raw newline
  // here could only come from indentation.
  EXPECT_EQ(project_to_compact_text(read).find('\n'), std::string::npos);
}

// Fields that came later are written only when set, so files without them keep their bytes;
// set, they read back as written.
TEST(DocumentJson, LaterFieldsAreWrittenOnlyWhenSet) {
  const ProjectModel plain = rich_project();
  const std::string plain_text = project_to_file_text(plain);
  for (const char* key : {"\"path\"", "\"line_direction\"", "\"line_start\"", "\"line_end\"", "\"paragraphs\"",
                          "\"wrap_around\"", "\"baseline\"", "\"caps\"", "\"underline_style\""})
    EXPECT_EQ(plain_text.find(key), std::string::npos) << key;
  // Looked up in the image object instead of searched for in the whole text, so the same key on
  // another kind of object would not fail the test.
  EXPECT_FALSE(parse_json(plain_text)["pages"][0]["layers"][1]["object"].contains("corner_radius"));

  ProjectModel project = plain;
  std::vector<LayerModel>& layers = project.pages[0].layers;
  // Lies within one turn, so it reads back unchanged. A value such as -400 would come back as -40
  // and the models would differ.
  base_of(layers[0].object).rotation = -37.5;
  auto& image = std::get<ImageObjectModel>(layers[1].object);
  image.corner_radius = 24;
  auto& shape = std::get<ShapeObjectModel>(layers[2].object);
  shape.shape_type = ShapeType::Line;
  // The shape is a line, yet its path has to be kept: the fields are stored whatever shape_type
  // says.
  shape.path = "M0.5 0 L1 1 L0 1 Z";
  shape.line_direction = LineDirection::Up;
  shape.line_start = LineEnd::OpenArrow;
  shape.line_end = LineEnd::Arrow;
  shape.fill = "#2D7FF980";
  auto& words = std::get<TextObjectModel>(layers[0].object);
  words.runs[1].baseline = QString(Baseline::Superscript);
  words.runs[1].caps = QString(Caps::Small);
  words.runs[1].underline_style = QString(UnderlineStyle::Wave);
  words.runs[1].letter_spacing = 12;
  ParagraphModel centred;
  centred.align = QString(TextAlign::Center);
  ParagraphModel indented;
  indented.indent_left = 24;
  indented.first_line_indent = -12.5;
  indented.space_before = 6;
  indented.space_after = 9;
  indented.line_spacing = 150;
  indented.tabs = {{48, "right"}, {96, "decimal"}};
  // Two records for the two lines of the headline, which its single newline separates.
  words.paragraphs = {centred, indented};
  words.wrap_around = {{10, 20, 30, 40}};
  const std::string text = project_to_file_text(project);
  const ProjectModel read = project_from_json(parse_json(text));
  EXPECT_EQ(read, project);
  EXPECT_EQ(project_to_file_text(read), text);
  EXPECT_NE(text.find("\"line_end\": \"arrow\""), std::string::npos);
  // A paragraph record holds only what it sets.
  const Json paragraphs = parse_json(text)["pages"][0]["layers"][0]["object"]["paragraphs"];
  EXPECT_EQ(paragraphs[0].dump(), R"({"align":"center"})");
  EXPECT_EQ(paragraphs[1]["tabs"][1]["align"], "decimal");
}

// Each case replaces one whole list under the text object. Only the field path is looked for in
// the message, so the wording of the reason may change without failing this test.
TEST(DocumentJson, ParagraphAndRunFieldsOutsideTheirSetsFailTheRead) {
  struct Case {
    const char* where;  // under the first layer's object
    Json value;
    const char* path;
  };
  const std::vector<Case> cases = {
      {"paragraphs", Json::parse(R"([{"align":"middle"}])"), "paragraphs[0].align"},
      {"paragraphs", Json::parse(R"([{"line_spacing":5}])"), "paragraphs[0].line_spacing"},
      {"paragraphs", Json::parse(R"([{"space_after":-3}])"), "paragraphs[0].space_after"},
      {"paragraphs", Json::parse(R"([{"tabs":[{"position":10,"align":"up"}]}])"), "paragraphs[0].tabs[0].align"},
      {"wrap_around", Json::parse(R"([{"x":0,"y":0,"width":-1,"height":4}])"), "wrap_around[0].width"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Built afresh for each case, so that an earlier bad list cannot cause the error of a later
    // one.
    Json value = to_json(rich_project());
    value["pages"][0]["layers"][0]["object"][c.where] = c.value;
    try {
      project_from_json(value);
      ADD_FAILURE() << "read";
    } catch (const ValidationError& error) {
      EXPECT_NE(std::string(error.what()).find(c.path), std::string::npos) << error.what();
    }
  }
  Json value = to_json(rich_project());
  value["pages"][0]["layers"][0]["object"]["runs"][1]["caps"] = "tall";
  EXPECT_THROW(project_from_json(value), ValidationError);
  // The bad value has to be replaced before the next read, or its error would hide what happens to
  // the letter spacing. Unlike caps, a spacing of 5000 is not refused but brought down to the
  // limit.
  value["pages"][0]["layers"][0]["object"]["runs"][1]["caps"] = "all";
  value["pages"][0]["layers"][0]["object"]["runs"][1]["letter_spacing"] = 5000;
  EXPECT_EQ(std::get<TextObjectModel>(project_from_json(value).pages[0].layers[0].object).runs[1].letter_spacing,
            MAX_LETTER_SPACING);
}

// Whole turns are dropped and the sign stays: 450 - 360 = 90, -400 + 360 = -40, and -90 is not
// turned into 270. This applies to angles in the accepted range; 1e9 is refused, as the table of
// failures shows.
TEST(DocumentJson, RotationsAreReadWithinOneTurn) {
  const std::vector<std::pair<double, double>> cases = {{450, 90}, {-400, -40}, {720, 0}, {359.5, 359.5}, {-90, -90}};
  for (const auto& [stored, read] : cases) {
    Json value = to_json(rich_project());
    value["pages"][0]["layers"][0]["object"]["rotation"] = stored;
    EXPECT_DOUBLE_EQ(project_from_json(value).pages[0].layers[0].base().rotation, read) << stored;
  }
}

TEST(DocumentJson, RotatedBoundsHoldTheTurnedBox) {
  BaseObjectModel box;
  box.x = 100;
  box.y = 50;
  box.width = 200;
  box.height = 40;
  EXPECT_EQ(rotated_bounds(box), QRectF(100, 50, 200, 40));
  box.rotation = 90;
  // The box turns about its centre, (100 + 200/2, 50 + 40/2) = (200, 70). Upright it is 40 wide
  // and 200 high, so its left edge is 200 - 20 = 180 and its top 70 - 100 = -30.
  const QRectF upright = rotated_bounds(box);
  EXPECT_NEAR(upright.left(), 180, 1e-9);
  EXPECT_NEAR(upright.top(), -30, 1e-9);
  EXPECT_NEAR(upright.width(), 40, 1e-9);
  EXPECT_NEAR(upright.height(), 200, 1e-9);
  box.rotation = 45;
  // At 45 degrees each side adds its length divided by the square root of 2 to the width: (200 +
  // 40) / 1.414, about 169.7.
  EXPECT_NEAR(rotated_bounds(box).width(), 240 / std::sqrt(2.0), 1e-9);
}

TEST(DocumentJson, FileFormMirrorsPageOne) {
  ProjectModel project = rich_project();
  // Page two has to be active here, otherwise a mirror that followed the active page would pass as
  // well.
  ASSERT_EQ(project.active_page_index, 1);
  const Json j = to_json(project);
  std::vector<std::string> keys;
  for (const auto& [key, value] : j.items()) keys.push_back(key);
  // The vectors are compared in order, so this fixes the sequence of the top-level keys and not
  // just their presence.
  EXPECT_EQ(keys, (std::vector<std::string>{"project_id", "version", "name", "created_at", "updated_at",
                                            "pages", "active_page_index", "assets", "canvas", "layers"}));
  EXPECT_EQ(j["canvas"], j["pages"][0]["canvas"]);
  EXPECT_EQ(j["layers"], j["pages"][0]["layers"]);
  const Json& object = j["layers"][0]["object"];
  EXPECT_EQ(object.begin().key(), "id");
  EXPECT_EQ(std::next(object.begin(), 2).key(), "type");
  EXPECT_EQ(j["pages"][0]["layers"][1]["object"]["shadow"], nullptr);
  // The text and six older fields are written even when unset, whereas baseline, caps and
  // underline_style are left out until they hold a value.
  EXPECT_EQ(j["pages"][0]["layers"][0]["object"]["runs"][0].size(), 7u);
  EXPECT_EQ(j["pages"][0]["layers"][0]["group_id"], nullptr);

  // Without any page to mirror, the top level still gets a default canvas and an empty layer list.
  ProjectModel empty;
  empty.project_id = "e";
  const Json e = to_json(empty);
  EXPECT_EQ(e["canvas"], to_json(CanvasModel{}));
  EXPECT_EQ(e["layers"], Json::array());
}

// A file with canvas and layers at the top level and no pages is read as one page. Absent fields
// take defaults, such as the text "Text", and the height given as the string "300" becomes a
// number.
TEST(DocumentJson, SinglePageFormBecomesOnePage) {
  const Json legacy = parse_json(std::string_view(R"({"project_id": "old", "name": "Old",
      "canvas": {"width": 600, "height": "300"},
      "layers": [{"id": "l1", "name": "T", "object": {"id": "o1", "name": "T", "type": "text"}}]})"));
  ProjectModel project = project_from_json(legacy);
  ASSERT_EQ(project.page_count(), 1);
  EXPECT_EQ(project.pages[0].name, "Page 1");
  // A UUID written without braces: 32 hex digits and 4 hyphens.
  EXPECT_EQ(project.pages[0].page_id.size(), 36);
  EXPECT_EQ(project.canvas().height, 300);
  ASSERT_EQ(project.layers().size(), 1u);
  const auto* text = project.layers()[0].as<TextObjectModel>();
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->runs.empty());
  EXPECT_EQ(text->text, "Text");
  const Json saved = to_json(project);
  EXPECT_EQ(saved["pages"].size(), 1u);
  EXPECT_EQ(saved["canvas"]["width"], 600);
  EXPECT_EQ(saved["layers"], saved["pages"][0]["layers"]);
  // The page id is made up on each read, so reading the same old file twice gives two different
  // ids.
  EXPECT_NE(project_from_json(legacy).pages[0].page_id, project.pages[0].page_id);
}

TEST(DocumentJson, PagesWinOverTheMirrorAndIndexIsClampedLater) {
  const Json value = parse_json(std::string_view(R"({"project_id": "p", "name": "n", "active_page_index": 7,
      "pages": [{"name": "A"}, {"name": "B"}, {"name": "C", "layers": []}],
      "layers": [{"id": "x", "name": "x", "object": {"id": "o", "name": "o", "type": "shape"}}]})"));
  ProjectModel project = project_from_json(value);
  EXPECT_EQ(project.page_count(), 3);
  // Must be checked before active_page() is called: reading keeps the 7 as it stands, and that
  // call then pulls it back to 2, the last of three pages.
  EXPECT_EQ(project.active_page_index, 7);
  EXPECT_TRUE(project.pages[0].layers.empty());
  EXPECT_EQ(project.active_page().name, "C");
  EXPECT_EQ(project.active_page_index, 2);

  ProjectModel bare = project_from_json(Json{{"project_id", "p"}, {"name", "n"}});
  EXPECT_EQ(bare.page_count(), 1);
  // An empty pages list differs from an absent one: it reads as no pages at all, and the first
  // call to layers() adds one. The two page counts below therefore depend on their order.
  ProjectModel empty_pages = project_from_json(Json{{"project_id", "p"}, {"name", "n"}, {"pages", Json::array()}});
  EXPECT_EQ(empty_pages.page_count(), 0);
  EXPECT_EQ(empty_pages.layers().size(), 0u);
  EXPECT_EQ(empty_pages.page_count(), 1);
}

// One value to plant in a good file and the complete error text expected from reading it.
struct BadDocumentCase {
  const char* patch_path;  // JSON pointer inside the rich project's file form
  Json value;
  const char* message;
};

// One M and 10000 L commands make 10001, one more than a path may hold.
std::string too_long_path() {
  std::string data = "M0 0";
  for (int i = 0; i < 10000; ++i) data += " L1 1";
  return data;
}

TEST(DocumentJson, ReadingFailsWithFieldPaths) {
  // Character positions in path errors count from 1: "M0 0 L1" has 7 characters, so the number
  // missing at its end is reported at character 8.
  const std::vector<BadDocumentCase> cases = {
      {"/pages/0/layers/0/object/shadow/blur", 201, "pages[0].layers[0].object.shadow.blur: must be between 0 and 200"},
      {"/pages/0/layers/0/object/shadow/opacity", -1, "pages[0].layers[0].object.shadow.opacity: must be between 0 and 100"},
      {"/pages/0/layers/2/object/type", "star", "pages[0].layers[2].object.type: must be one of 'text', 'image', 'shape', 'icon'"},
      {"/pages/0/layers/2/object/stroke_style", "wavy", "pages[0].layers[2].object.stroke_style: must be one of 'none', 'solid', 'dash', 'dot', 'dashdot'"},
      {"/pages/0/canvas/background/gradient/stops/1/position", 1.5, "pages[0].canvas.background.gradient.stops[1].position: must be between 0 and 1"},
      {"/pages/1/canvas/width", 0, "pages[1].canvas.width: must be at least 1"},
      {"/pages/0/layers/1/object/crop_focus", "middle", "pages[0].layers[1].object.crop_focus: must be one of 'center', 'top', 'bottom', 'left', 'right', 'top_left', 'top_right', 'bottom_left', 'bottom_right'"},
      {"/pages/0/layers/1/visible", "maybe", "pages[0].layers[1].visible: must be true or false"},
      {"/name", 5, "name: must be text"},
      {"/pages/0/layers/3", Json::array(), "pages[0].layers[3]: must be an object"},
      {"/pages/0/layers/0/object/rotation", "nan", "pages[0].layers[0].object.rotation: must be a number"},
      {"/pages/0/layers/0/object/rotation", 1e9, "pages[0].layers[0].object.rotation: must be between -36000 and 36000"},
      {"/pages/0/layers/2/object/shape_type", "star", "pages[0].layers[2].object.shape_type: must be one of 'rect', 'ellipse', 'path', 'line'"},
      {"/pages/0/layers/2/object/path", "M0 0 L1", "pages[0].layers[2].object.path: is not valid path data: a number was expected at character 8"},
      {"/pages/0/layers/2/object/path", "L0 0", "pages[0].layers[2].object.path: is not valid path data: a path must start with M at character 1"},
      {"/pages/0/layers/2/object/path", too_long_path(), "pages[0].layers[2].object.path: is not valid path data: holds more than 10000 commands"},
      {"/pages/0/layers/2/object/line_end", "feather", "pages[0].layers[2].object.line_end: must be one of 'none', 'arrow', 'open_arrow'"},
  };
  const Json good = to_json(rich_project());
  for (const BadDocumentCase& c : cases) {
    SCOPED_TRACE(c.patch_path);
    Json bad = good;
    // Replaces the value or, for a key the good file lacks, adds it. The shape's path and line_end
    // are unset in the rich project and come in this way.
    bad[Json::json_pointer(c.patch_path)] = c.value;
    try {
      project_from_json(bad);
      FAIL() << "read succeeded";
    } catch (const ValidationError& error) {
      // Problems are joined by newlines, so an exact match also proves that the planted value
      // causes no second problem.
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

// Texts the parser itself refuses name the file and the field they point into.
TEST(DocumentJson, HostileTextIsRefusedWithItsFieldPath) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // 200 levels inside the outer object stay below the limit of 256. The parser lets this text
  // through, and the failure comes from the field, which wants text and gets an array.
  const std::string shallow = std::string(200, '[') + std::string(200, ']');
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"project_id": "p", "name": "n", "pages": [{"name": )" + deep + "}]}",
       "project.json nests values too deeply at pages[0].name (more than 256 levels)"},
      {R"({"project_id": "p", "name": "n", "pages": [{"canvas": {"width": 1e999}}]})",
       "project.json: the number 1e999 at pages[0].canvas.width is out of range"},
      {R"({"project_id": "p", "name": )" + shallow + "}", "name: must be text"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(message);
    try {
      project_from_json_text(QByteArray::fromStdString(text));
      FAIL() << "read succeeded";
    } catch (const ValueError& error) {
      EXPECT_EQ(std::string(error.what()), message);
    }
  }
}

TEST(DocumentJson, AFileWithThousandsOfProblemsListsTheFirstHundred) {
  Json value = to_json(rich_project());
  value["assets"] = Json::array();
  for (int i = 0; i < 1000; ++i) value["assets"].push_back(Json::object());  // four problems each
  try {
    project_from_json(value);
    FAIL() << "read succeeded";
  } catch (const ValidationError& error) {
    // 1000 empty assets with four problems each make 4000. The first 100 are listed and one
    // closing entry counts the rest: 4000 - 100 = 3900, hence 101 entries.
    ASSERT_EQ(error.issues().size(), 101u);
    EXPECT_EQ(error.issues()[0].path, "assets[0].asset_id");
    EXPECT_EQ(error.issues().back().reason, "and 3900 more problems");
  }
}

TEST(DocumentJson, LetterSpacingIsClampedOnReading) {
  Json value = to_json(rich_project());
  // The first two values are the bounds of a 32-bit int, which come back as the limits 1000 and
  // -100; 25 lies between them and is kept.
  for (const auto& [written, read] : {std::pair{2147483647LL, 1000}, {-2147483648LL, -100}, {25LL, 25}}) {
    value["pages"][0]["layers"][0]["object"]["letter_spacing"] = written;
    const ProjectModel project = project_from_json(value);
    EXPECT_EQ(project.pages[0].layers[0].as<TextObjectModel>()->letter_spacing, read) << written;
  }
}

// Reading does not stop at the first gap: three missing fields on different levels give three
// lines, in document order. A missing object is reported once, without the fields it would have
// held.
TEST(DocumentJson, MissingRequiredFieldsAreAllListed) {
  Json bad = to_json(rich_project());
  bad.erase("project_id");
  bad["pages"][0]["layers"][0].erase("object");
  bad["pages"][0]["layers"][1]["object"].erase("id");
  try {
    project_from_json(bad);
    FAIL() << "read succeeded";
  } catch (const ValidationError& error) {
    EXPECT_EQ(std::string(error.what()),
              "project_id: is required\npages[0].layers[0].object: is required\n"
              "pages[0].layers[1].object.id: is required");
  }
}

// Numbers may come as text ("10.5") or as integers where a double is stored, and unknown keys are
// passed over instead of failing the read.
TEST(DocumentJson, LenientValuesAreAccepted) {
  Json value = to_json(rich_project());
  value["pages"][0]["layers"][1]["object"]["crop_zoom"] = 500;  // clamped when drawn, not when read
  value["pages"][0]["layers"][1]["object"]["x"] = "10.5";
  value["pages"][0]["layers"][1]["object"]["width"] = 200;
  value["pages"][0]["layers"][1]["unknown_key"] = "ignored";
  const ProjectModel project = project_from_json(value);
  const auto* image = project.pages[0].layers[1].as<ImageObjectModel>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->crop_zoom, 500);
  EXPECT_EQ(image->x, 10.5);
  EXPECT_EQ(image->width, 200.0);
}

// The sort has to be stable. Two stops at the same position make a hard edge, and their order
// decides which colour lies on which side: 3 stays before 4 at 0.5, while 2 at 0.0 moves to the
// front and 1 at 1.0 to the end.
TEST(DocumentJson, SortedStopsKeepEqualPositionsInOrder) {
  GradientModel gradient;
  gradient.stops = {{1.0, "#000001"}, {0.0, "#000002"}, {0.5, "#000003"}, {0.5, "#000004"}};
  const auto sorted = gradient.sorted_stops();
  std::vector<QString> colors;
  for (const auto& stop : sorted) colors.push_back(stop.color);
  EXPECT_EQ(colors, (std::vector<QString>{"#000002", "#000003", "#000004", "#000001"}));
}

}  // namespace
}  // namespace maquetra
