/*
 * Turns project JSON into the document's model types and back. Reading goes down from read_project
 * through pages and layers to objects, each reader wrapping its value in a RecordReader and adding
 * problems to a shared FieldIssues under the field's path, so that one pass can gather several.
 * Writing mirrors this with to_json overloads that build the tree from the leaves up. The two
 * sides must agree on keys and defaults, since some fields are left out when they hold their
 * default. Files in the older single-page form are rewritten to the paged form before they are
 * read.
 */
#include "document/document_json.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

#include "document/file_io.h"
#include "document/ids.h"
#include "document/limits.h"
#include "document/path_data.h"

namespace maquetra {

namespace {

constexpr std::initializer_list<const char*> kGradientTypes = {"linear", "radial"};
constexpr std::initializer_list<const char*> kScaleModes = {"fit", "fill"};
constexpr std::initializer_list<const char*> kCropFocus = {
    "center", "top", "bottom", "left", "right", "top_left", "top_right", "bottom_left", "bottom_right"};
// The alignments of a whole text layer; justified text is accepted only on a paragraph, through
// kParagraphAlignments.
constexpr std::initializer_list<const char*> kAlignments = {"left", "center", "right"};
constexpr std::initializer_list<const char*> kShapeTypes = {ShapeType::Rect, ShapeType::Ellipse, ShapeType::Path,
                                                            ShapeType::Line};
constexpr std::initializer_list<const char*> kLineDirections = {LineDirection::Down, LineDirection::Up};
constexpr std::initializer_list<const char*> kLineEnds = {LineEnd::None, LineEnd::Arrow, LineEnd::OpenArrow};
constexpr std::initializer_list<const char*> kStrokeStyles = {"none", "solid", "dash", "dot", "dashdot"};
constexpr std::initializer_list<const char*> kObjectTypes = {"text", "image", "shape", "icon"};
constexpr std::initializer_list<const char*> kParagraphAlignments = {TextAlign::Left, TextAlign::Center,
                                                                     TextAlign::Right, TextAlign::Justify};
constexpr std::initializer_list<const char*> kTabAlignments = {TextAlign::Left, TextAlign::Center, TextAlign::Right,
                                                               "decimal"};
constexpr std::initializer_list<const char*> kBaselines = {Baseline::Superscript, Baseline::Subscript};
constexpr std::initializer_list<const char*> kCaps = {Caps::All, Caps::Small};
constexpr std::initializer_list<const char*> kUnderlineStyles = {
    UnderlineStyle::Single, UnderlineStyle::Double,  UnderlineStyle::Thick, UnderlineStyle::Dotted,
    UnderlineStyle::Dashed, UnderlineStyle::DashDot, UnderlineStyle::Wave};

template <typename T>
Json list_to_json(const std::vector<T>& items) {
  Json array = Json::array();
  for (const T& item : items) array.push_back(to_json(item));
  return array;
}

// An absent record is written as null, so its key is present either way. write_if_set is the
// counterpart for fields whose key is left out.
Json optional_record_json(const auto& value) { return value ? to_json(*value) : Json(nullptr); }

// Fields added to a record after files were first written go in only when they hold
// something other than their default, so that a file without them reads and writes back
// byte for byte.
template <typename T>
void write_unless_default(Json& record, const char* key, const T& value, const T& fallback) {
  if (value != fallback) record[key] = to_json(value);
}

template <typename T>
void write_if_set(Json& record, const char* key, const std::optional<T>& value) {
  if (value) record[key] = to_json(*value);
}

template <typename T>
void write_list_unless_empty(Json& record, const char* key, const std::vector<T>& items) {
  if (!items.empty()) record[key] = list_to_json(items);
}

// A list of at most `limit` records.
template <typename T, typename F>
std::vector<T> bounded_list(const RecordReader& r, const char* key, F read_item, int limit) {
  // The list is read in full before it is counted, and the items are returned even when there are
  // too many; the issue is what marks the input as wrong. read_page counts its layers beforehand
  // instead.
  std::vector<T> items = r.list<T>(key, read_item);
  if (static_cast<qsizetype>(items.size()) > limit) {
    r.issues().add(r.path_of(key), "holds " + std::to_string(items.size()) + " entries; the limit is " +
                                       std::to_string(limit));
  }
  return items;
}

// Reads the fields that all four object kinds share; each kind's reader calls it first and then
// adds its own fields.
void read_base(const RecordReader& r, BaseObjectModel& o) {
  o.id = r.required_text("id");
  o.name = r.required_text("name");
  o.x = r.decimal("x", 0);
  o.y = r.decimal("y", 0);
  o.width = r.decimal("width", 100);
  o.height = r.decimal("height", 100);
  // The range passed to the read applies to the stored number; normalising comes after it, so the
  // model holds the normalised angle rather than the one in the file.
  o.rotation = normalised_rotation(r.decimal("rotation", 0, -MAX_ROTATION_DEGREES, MAX_ROTATION_DEGREES));
  o.opacity = r.decimal("opacity", 1.0);
  o.visible = r.boolean("visible", true);
  o.locked = r.boolean("locked", false);
  o.z_order = r.integer("z_order", 0);
  o.shadow = r.optional_record<ShadowModel>("shadow", read_shadow);
}

// `type` comes from the kType of the object being written and is the key by which read_object
// chooses a reader, so each kType must match a name in kObjectTypes.
Json base_json(const BaseObjectModel& o, const char* type) {
  return Json{{"id", to_json(o.id)},
              {"name", to_json(o.name)},
              {"type", type},
              {"x", o.x},
              {"y", o.y},
              {"width", o.width},
              {"height", o.height},
              {"rotation", o.rotation},
              {"opacity", o.opacity},
              {"visible", o.visible},
              {"locked", o.locked},
              {"z_order", o.z_order},
              {"shadow", optional_record_json(o.shadow)}};
}

TextObjectModel read_text_object(const RecordReader& r) {
  TextObjectModel o;
  read_base(r, o);
  // Here and in the readers below, the value a new model starts with is passed along as the
  // default, so those defaults are kept in the model types and not repeated here.
  o.text = r.text("text", o.text);
  o.runs = r.list<TextRunModel>("runs", read_text_run);
  o.font_family = r.text("font_family", o.font_family);
  o.font_size = r.integer("font_size", o.font_size);
  o.text_align = r.literal("text_align", o.text_align, kAlignments);
  o.line_height = r.integer("line_height", o.line_height);
  o.text_padding = r.integer("text_padding", o.text_padding);
  o.paragraph_spacing = r.integer("paragraph_spacing", o.paragraph_spacing);
  // A spacing outside the limits is pulled to the nearest one without an issue; read_text_run
  // treats the spacing of a run the same way.
  o.letter_spacing =
      std::clamp(r.integer("letter_spacing", o.letter_spacing), MIN_LETTER_SPACING, MAX_LETTER_SPACING);
  o.underline = r.boolean("underline", o.underline);
  o.color = r.text("color", o.color);
  o.bold = r.boolean("bold", o.bold);
  o.italic = r.boolean("italic", o.italic);
  o.paragraphs = r.list<ParagraphModel>("paragraphs", read_paragraph);
  o.wrap_around = bounded_list<WrapAreaModel>(r, "wrap_around", read_wrap_area, MAX_WRAP_AREAS);
  // The text may be held in `text`, in the runs or in both, so the longer of the two is measured:
  // a `text` of 10 characters with runs adding up to 50 counts as 50. QString sizes count UTF-16
  // units, so a character outside the basic plane counts as two.
  qsizetype in_runs = 0;
  for (const TextRunModel& run : o.runs) in_runs += run.text.size();
  const qsizetype characters = std::max(o.text.size(), in_runs);
  if (characters > MAX_TEXT_CHARACTERS) {
    r.issues().add(r.path_of("text"), "holds " + std::to_string(characters) + " characters; the limit is " +
                                          std::to_string(MAX_TEXT_CHARACTERS) + " a text layer");
  }
  return o;
}

ImageObjectModel read_image_object(const RecordReader& r) {
  ImageObjectModel o;
  read_base(r, o);
  o.asset_id = r.optional_text("asset_id");
  o.scale_mode = r.literal("scale_mode", o.scale_mode, kScaleModes);
  o.crop_focus = r.literal("crop_focus", o.crop_focus, kCropFocus);
  o.crop_offset_x = r.integer("crop_offset_x", o.crop_offset_x);
  o.crop_offset_y = r.integer("crop_offset_y", o.crop_offset_y);
  o.crop_zoom = r.integer("crop_zoom", o.crop_zoom);
  o.corner_radius = r.integer("corner_radius", o.corner_radius);
  return o;
}

ShapeObjectModel read_shape_object(const RecordReader& r) {
  ShapeObjectModel o;
  read_base(r, o);
  o.shape_type = r.literal("shape_type", o.shape_type, kShapeTypes);
  o.fill = r.text("fill", o.fill);
  o.stroke = r.text("stroke", o.stroke);
  o.stroke_width = r.integer("stroke_width", o.stroke_width);
  o.gradient = r.optional_record<GradientModel>("gradient", read_gradient);
  o.corner_radius = r.integer("corner_radius", o.corner_radius);
  o.stroke_style = r.literal("stroke_style", o.stroke_style, kStrokeStyles);
  o.path = r.text("path");
  // The path is parsed only to find out whether it is valid, and the model keeps the text.
  // Catching the error here turns it into an issue at this field, so the rest of the project is
  // still read. An empty path means none and is not parsed.
  if (!o.path.isEmpty()) {
    try {
      parse_path_data(o.path);
    } catch (const ValueError& error) {
      r.issues().add(r.path_of("path"), "is not valid path data: " + std::string(error.what()));
    }
  }
  o.line_direction = r.literal("line_direction", o.line_direction, kLineDirections);
  o.line_start = r.literal("line_start", o.line_start, kLineEnds);
  o.line_end = r.literal("line_end", o.line_end, kLineEnds);
  return o;
}

IconObjectModel read_icon_object(const RecordReader& r) {
  IconObjectModel o;
  read_base(r, o);
  o.asset_id = r.optional_text("asset_id");
  // Optional, unlike the colour of a text layer: an icon can have no colour set, which is kept
  // apart from an empty one and written back by object_json.
  o.color = r.optional_text("color");
  o.preserve_aspect = r.boolean("preserve_aspect", o.preserve_aspect);
  return o;
}

// The object_json overloads are chosen by the visitor in to_json(const ObjectModel&), so a new
// kind of object needs an overload here as well as a branch in read_object.
Json object_json(const TextObjectModel& o) {
  Json j = base_json(o, o.kType);
  j["text"] = to_json(o.text);
  j["runs"] = list_to_json(o.runs);
  j["font_family"] = to_json(o.font_family);
  j["font_size"] = o.font_size;
  j["text_align"] = to_json(o.text_align);
  j["line_height"] = o.line_height;
  j["text_padding"] = o.text_padding;
  j["paragraph_spacing"] = o.paragraph_spacing;
  j["letter_spacing"] = o.letter_spacing;
  j["underline"] = o.underline;
  j["color"] = to_json(o.color);
  j["bold"] = o.bold;
  j["italic"] = o.italic;
  write_list_unless_empty(j, "paragraphs", o.paragraphs);
  write_list_unless_empty(j, "wrap_around", o.wrap_around);
  return j;
}

Json object_json(const ImageObjectModel& o) {
  Json j = base_json(o, o.kType);
  j["asset_id"] = to_json(o.asset_id);
  j["scale_mode"] = to_json(o.scale_mode);
  j["crop_focus"] = to_json(o.crop_focus);
  j["crop_offset_x"] = o.crop_offset_x;
  j["crop_offset_y"] = o.crop_offset_y;
  j["crop_zoom"] = o.crop_zoom;
  // Left out at its default, whereas a shape writes its corner radius every time. Making the two
  // alike would change the bytes of files that are read and saved again.
  write_unless_default(j, "corner_radius", o.corner_radius, ImageObjectModel{}.corner_radius);
  return j;
}

Json object_json(const ShapeObjectModel& o) {
  Json j = base_json(o, o.kType);
  j["shape_type"] = to_json(o.shape_type);
  j["fill"] = to_json(o.fill);
  j["stroke"] = to_json(o.stroke);
  j["stroke_width"] = o.stroke_width;
  j["gradient"] = optional_record_json(o.gradient);
  j["corner_radius"] = o.corner_radius;
  j["stroke_style"] = to_json(o.stroke_style);
  // Comparing with a freshly built model uses the same defaults that read_shape_object falls back
  // on, so a field left out here reads back with the same value. Changing one of these defaults in
  // the model would change what existing files without the key mean.
  const ShapeObjectModel defaults;
  write_unless_default(j, "path", o.path, defaults.path);
  write_unless_default(j, "line_direction", o.line_direction, defaults.line_direction);
  write_unless_default(j, "line_start", o.line_start, defaults.line_start);
  write_unless_default(j, "line_end", o.line_end, defaults.line_end);
  return j;
}

Json object_json(const IconObjectModel& o) {
  Json j = base_json(o, o.kType);
  j["asset_id"] = to_json(o.asset_id);
  j["color"] = to_json(o.color);
  j["preserve_aspect"] = o.preserve_aspect;
  return j;
}

// The single-page form of earlier files: top-level `canvas` and `layers` become page 1.
Json with_single_page(const Json& value) {
  Json page = Json::object();
  // The older form has no page id, so a new one is made on each read: reading the same file twice
  // gives two different ids until it is saved in the paged form.
  page["page_id"] = to_json(new_uuid());
  page["name"] = "Page 1";
  // A null counts as missing, so the page is left without the key and read_page falls back to its
  // default canvas.
  if (const auto it = value.find("canvas"); it != value.end() && !it->is_null()) page["canvas"] = *it;
  if (const auto it = value.find("layers"); it != value.end() && !it->is_null()) page["layers"] = *it;
  // The copy keeps the project's other fields. The top-level canvas and layers stay in it too, but
  // read_project does not look at them once `pages` is filled.
  Json normalised = value;
  normalised["pages"] = Json::array({page});
  return normalised;
}

bool has_pages(const Json& value) {
  // A missing key, a value that is not an array and an empty array all count as having no pages.
  const auto it = value.find("pages");
  return it != value.end() && it->is_array() && !it->empty();
}

}  // namespace

// This and the readers below share one signature, so that they can be passed as the item or record
// reader to the RecordReader calls of the level above.
GradientStopModel read_gradient_stop(const Json& value, const std::string& path, FieldIssues& issues) {
  const RecordReader r(value, path, issues);
  GradientStopModel stop;
  stop.position = r.decimal("position", 0.0, 0.0, 1.0);
  stop.color = r.text("color", stop.color);
  return stop;
}

GradientModel read_gradient(const Json& value, const std::string& path, FieldIssues& issues) {
  const RecordReader r(value, path, issues);
  GradientModel gradient;
  gradient.type = r.literal("type", gradient.type, kGradientTypes);
  gradient.angle = r.integer("angle", gradient.angle);
  gradient.stops = r.list<GradientStopModel>("stops", read_gradient_stop, gradient.stops);
  return gradient;
}

ShadowModel read_shadow(const Json& value, const std::string& path, FieldIssues& issues) {
  const RecordReader r(value, path, issues);
  ShadowModel shadow;
  shadow.enabled = r.boolean("enabled", shadow.enabled);
  shadow.color = r.text("color", shadow.color);
  // The blur widens the shadow's image on both sides, so at 200 it adds 400 units to the width and
  // to the height; check_shadow_area adds up the result for a page.
  shadow.blur = r.integer("blur", shadow.blur, 0, 200);
  shadow.offset_x = r.integer("offset_x", shadow.offset_x, -200, 200);
  shadow.offset_y = r.integer("offset_y", shadow.offset_y, -200, 200);
  shadow.opacity = r.integer("opacity", shadow.opacity, 0, 100);
  return shadow;
}

TextRunModel read_text_run(const Json& value, const std::string& path, FieldIssues& issues) {
  const RecordReader r(value, path, issues);
  TextRunModel run;
  run.text = r.text("text");
  // The optional reads keep "not set" apart from false, so a run that says nothing about bold
  // differs from one that turns it off, and to_json writes the first as null.
  run.bold = r.optional_boolean("bold");
  run.italic = r.optional_boolean("italic");
  run.underline = r.optional_boolean("underline");
  run.color = r.optional_text("color");
  run.font_size = r.optional_integer("font_size");
  run.font_family = r.optional_text("font_family");
  run.baseline = r.optional_literal("baseline", kBaselines);
  run.caps = r.optional_literal("caps", kCaps);
  run.underline_style = r.optional_literal("underline_style", kUnderlineStyles);
  // Clamped only when present; an unset spacing stays unset and its key is left out on writing.
  if (const std::optional<int> spacing = r.optional_integer("letter_spacing"))
    run.letter_spacing = std::clamp(*spacing, MIN_LETTER_SPACING, MAX_LETTER_SPACING);
  return run;
}

TabStopModel read_tab_stop(const Json& value, const std::string& path, FieldIssues& issues) {
  const RecordReader r(value, path, issues);
  TabStopModel tab;
  tab.position = r.decimal("position", tab.position, 0, MAX_PARAGRAPH_LENGTH);
  tab.align = r.literal("align", tab.align, kTabAlignments);
  return tab;
}

ParagraphModel read_paragraph(const Json& value, const std::string& path, FieldIssues& issues) {
  const RecordReader r(value, path, issues);
  ParagraphModel paragraph;
  paragraph.align = r.optional_literal("align", kParagraphAlignments);
  // Indents may be negative, down to the same length as the positive limit, while the spaces
  // before and after a paragraph start at 0.
  paragraph.indent_left = r.optional_decimal("indent_left", -MAX_PARAGRAPH_LENGTH, MAX_PARAGRAPH_LENGTH);
  paragraph.indent_right = r.optional_decimal("indent_right", -MAX_PARAGRAPH_LENGTH, MAX_PARAGRAPH_LENGTH);
  paragraph.first_line_indent =
      r.optional_decimal("first_line_indent", -MAX_PARAGRAPH_LENGTH, MAX_PARAGRAPH_LENGTH);
  paragraph.space_before = r.optional_decimal("space_before", 0, MAX_PARAGRAPH_LENGTH);
  paragraph.space_after = r.optional_decimal("space_after", 0, MAX_PARAGRAPH_LENGTH);
  // Unlike letter spacing, a value out of range is not moved to the limit: it is reported and the
  // field stays unset.
  if (const std::optional<int> spacing = r.optional_integer("line_spacing")) {
    if (*spacing < MIN_LINE_SPACING || *spacing > MAX_LINE_SPACING) {
      r.issues().add(r.path_of("line_spacing"), "must be between " + std::to_string(MIN_LINE_SPACING) +
                                                    " and " + std::to_string(MAX_LINE_SPACING));
    } else {
      paragraph.line_spacing = spacing;
    }
  }
  paragraph.line_distance = r.optional_decimal("line_distance", 0, MAX_PARAGRAPH_LENGTH);
  paragraph.tabs = bounded_list<TabStopModel>(r, "tabs", read_tab_stop, MAX_TAB_STOPS);
  return paragraph;
}

WrapAreaModel read_wrap_area(const Json& value, const std::string& path, FieldIssues& issues) {
  const RecordReader r(value, path, issues);
  WrapAreaModel area;
  area.x = r.decimal("x", 0);
  area.y = r.decimal("y", 0);
  // Only the size is bounded here, from 0 upwards; the position may be negative, for an area that
  // starts left of or above the origin.
  area.width = r.decimal("width", 0, 0, MAX_PARAGRAPH_LENGTH * 64);
  area.height = r.decimal("height", 0, 0, MAX_PARAGRAPH_LENGTH * 64);
  return area;
}

ObjectModel read_object(const Json& value, const std::string& path, FieldIssues& issues) {
  const RecordReader r(value, path, issues);
  // A value that is not an object gives a default shape, because the caller needs some object to
  // store. Returning at once also avoids a second complaint that its `type` is required.
  if (!r.is_object()) return ShapeObjectModel{};
  // The default is empty, so a missing type matches none of the branches below and falls through
  // to the check at the end.
  const QString type = r.literal("type", QString(), kObjectTypes);
  if (type == "text") return read_text_object(r);
  if (type == "image") return read_image_object(r);
  if (type == "icon") return read_icon_object(r);
  if (type == "shape") return read_shape_object(r);
  // Adds an issue only when the key is absent. The default shape returned after it merely fills
  // the place.
  if (!r.has("type")) issues.add(r.path_of("type"), "is required");
  return ShapeObjectModel{};
}

BackgroundModel read_background(const Json& value, const std::string& path, FieldIssues& issues) {
  const RecordReader r(value, path, issues);
  BackgroundModel background;
  // Read as free text, not checked against a list of words as the type of a gradient is.
  background.type = r.text("type", background.type);
  background.value = r.text("value", background.value);
  background.gradient = r.optional_record<GradientModel>("gradient", read_gradient);
  return background;
}

CanvasModel read_canvas(const Json& value, const std::string& path, FieldIssues& issues) {
  const RecordReader r(value, path, issues);
  CanvasModel canvas;
  // Both sides must be at least 1, so a page with no width or height is not accepted.
  canvas.width = r.integer_at_least("width", canvas.width, 1);
  canvas.height = r.integer_at_least("height", canvas.height, 1);
  canvas.background = r.record<BackgroundModel>("background", read_background, canvas.background);
  return canvas;
}

LayerModel read_layer(const Json& value, const std::string& path, FieldIssues& issues) {
  const RecordReader r(value, path, issues);
  LayerModel layer;
  layer.id = r.required_text("id");
  layer.name = r.required_text("name");
  layer.section_name = r.text("section_name");
  layer.visible = r.boolean("visible", true);
  layer.locked = r.boolean("locked", false);
  layer.group_id = r.optional_text("group_id");
  // The raw value is handed on with its own path, so that issues inside the object name their full
  // place in the file. A missing object is reported only if the layer itself is an object, which
  // spares a second issue for a layer of the wrong type.
  if (const Json* object = r.raw("object")) {
    layer.object = read_object(*object, r.path_of("object"), issues);
  } else if (r.is_object()) {
    issues.add(r.path_of("object"), "is required");
  }
  return layer;
}

GroupModel read_group(const Json& value, const std::string& path, FieldIssues& issues) {
  const RecordReader r(value, path, issues);
  GroupModel group;
  // A group without an id gets a new one, where a layer without an id is an error. No layer in the
  // file can refer to an id made here, so such a group starts without members.
  group.group_id = r.has("group_id") ? r.text("group_id") : new_uuid();
  group.name = r.text("name", group.name);
  group.collapsed = r.boolean("collapsed", false);
  group.locked = r.boolean("locked", false);
  group.visible = r.boolean("visible", true);
  return group;
}

AssetModel read_asset(const Json& value, const std::string& path, FieldIssues& issues) {
  const RecordReader r(value, path, issues);
  AssetModel asset;
  asset.asset_id = r.required_text("asset_id");
  asset.original_filename = r.required_text("original_filename");
  asset.stored_filename = r.required_text("stored_filename");
  asset.mime_type = r.required_text("mime_type");
  // The size may be unknown; it is then unset in the model and null in the file.
  asset.width = r.optional_integer("width");
  asset.height = r.optional_integer("height");
  return asset;
}

// Each shadow is rendered as an image of its layer's box grown by the blur on every side.
void check_shadow_area(const PageModel& page, const std::string& path, FieldIssues& issues) {
  // Summed as a double, since sides are decimals and their products over many layers could exceed
  // an int.
  double area = 0;
  for (const LayerModel& layer : page.layers) {
    const BaseObjectModel& o = layer.base();
    // Whether the layer is visible plays no part: the shadow of a hidden layer counts, a disabled
    // shadow does not.
    if (!o.shadow || !o.shadow->enabled) continue;
    // A layer of 300 by 200 with a blur of 20 grows by 40 each way and counts as 340 × 240 =
    // 81,600 square units. The absolute values keep a negative side from lowering the sum.
    const double grow = 2.0 * o.shadow->blur;
    area += (std::abs(o.width) + grow) * (std::abs(o.height) + grow);
  }
  if (area > MAX_SHADOW_AREA_PER_PAGE) {
    // Rounded up, so that an area slightly over a limit of whole millions is not reported as equal
    // to it: 40.2 million reads as 41.
    const auto megapixels = [](double value) { return std::to_string(static_cast<long long>(std::ceil(value / 1e6))); };
    issues.add(child_path(path, "layers"), "shadows cover " + megapixels(area) + " million square units; the limit is " +
                                               megapixels(MAX_SHADOW_AREA_PER_PAGE) + " million a page");
  }
}

PageModel read_page(const Json& value, const std::string& path, FieldIssues& issues) {
  const RecordReader r(value, path, issues);
  PageModel page;
  // Ids made for pages that lack one are new on each read, as in with_single_page.
  page.page_id = r.has("page_id") ? r.text("page_id") : new_uuid();
  page.name = r.text("name", page.name);
  page.canvas = r.record<CanvasModel>("canvas", read_canvas, page.canvas);
  if (const Json* layers = r.raw("layers"); layers && layers->is_array() && layers->size() > MAX_LAYERS_PER_PAGE) {
    // Not read at all: reading that many layers is itself the cost the limit avoids.
    issues.add(r.path_of("layers"), "holds " + std::to_string(layers->size()) + " layers; the limit is " +
                                        std::to_string(MAX_LAYERS_PER_PAGE) + " a page");
  } else {
    page.layers = r.list<LayerModel>("layers", read_layer);
  }
  page.groups = r.list<GroupModel>("groups", read_group);
  // Has to follow the reading of the layers, as it works on the finished models and not on the
  // JSON.
  check_shadow_area(page, path, issues);
  return page;
}

ProjectModel read_project(const Json& value, const std::string& path, FieldIssues& issues) {
  // Only a file without usable pages is converted, so pages win over a top-level canvas or layers
  // when both are there, which is how to_json(const ProjectModel&) writes a project. The converted
  // value has one page, so this call repeats itself once at most.
  if (value.is_object() && !has_pages(value) && (value.contains("canvas") || value.contains("layers"))) {
    return read_project(with_single_page(value), path, issues);
  }
  const RecordReader r(value, path, issues);
  ProjectModel project;
  project.project_id = r.required_text("project_id");
  project.version = r.integer("version", project.version);
  project.name = r.required_text("name");
  // A missing time becomes the time of reading, so such a project looks newly created each time it
  // is opened until it has been saved.
  project.created_at = r.has("created_at") ? r.text("created_at") : utc_now_iso();
  project.updated_at = r.has("updated_at") ? r.text("updated_at") : utc_now_iso();
  // Falls back to one default page, so that a project file with no pages, canvas or layers still
  // opens with something to edit.
  project.pages = r.list<PageModel>("pages", read_page, {PageModel::make_default()});
  project.active_page_index = r.integer("active_page_index", 0);
  project.assets = r.list<AssetModel>("assets", read_asset);
  return project;
}

Json to_json(const GradientStopModel& stop) {
  return Json{{"position", stop.position}, {"color", to_json(stop.color)}};
}

Json to_json(const GradientModel& gradient) {
  return Json{{"type", to_json(gradient.type)},
              {"angle", gradient.angle},
              {"stops", list_to_json(gradient.stops)}};
}

Json to_json(const ShadowModel& shadow) {
  return Json{{"enabled", shadow.enabled}, {"color", to_json(shadow.color)},
              {"blur", shadow.blur},       {"offset_x", shadow.offset_x},
              {"offset_y", shadow.offset_y}, {"opacity", shadow.opacity}};
}

Json to_json(const TextRunModel& run) {
  // These seven keys are written even when unset, as null; the four below came later and are left
  // out instead. A further field should follow the second pattern to keep existing files
  // unchanged.
  Json j{{"text", to_json(run.text)},
         {"bold", to_json(run.bold)},
         {"italic", to_json(run.italic)},
         {"underline", to_json(run.underline)},
         {"color", to_json(run.color)},
         {"font_size", to_json(run.font_size)},
         {"font_family", to_json(run.font_family)}};
  write_if_set(j, "baseline", run.baseline);
  write_if_set(j, "caps", run.caps);
  write_if_set(j, "underline_style", run.underline_style);
  write_if_set(j, "letter_spacing", run.letter_spacing);
  return j;
}

Json to_json(const TabStopModel& tab) { return Json{{"position", tab.position}, {"align", to_json(tab.align)}}; }

Json to_json(const ParagraphModel& paragraph) {
  // Starts as an empty object, so a paragraph with nothing set is written as {} and keeps its
  // place in the list instead of turning into null.
  Json j = Json::object();
  write_if_set(j, "align", paragraph.align);
  write_if_set(j, "indent_left", paragraph.indent_left);
  write_if_set(j, "indent_right", paragraph.indent_right);
  write_if_set(j, "first_line_indent", paragraph.first_line_indent);
  write_if_set(j, "space_before", paragraph.space_before);
  write_if_set(j, "space_after", paragraph.space_after);
  write_if_set(j, "line_spacing", paragraph.line_spacing);
  write_if_set(j, "line_distance", paragraph.line_distance);
  write_list_unless_empty(j, "tabs", paragraph.tabs);
  return j;
}

Json to_json(const WrapAreaModel& area) {
  return Json{{"x", area.x}, {"y", area.y}, {"width", area.width}, {"height", area.height}};
}

Json to_json(const ObjectModel& object) {
  // Picks the overload for the kind the variant holds, at compile time, so a kind without an
  // object_json does not build.
  return std::visit([](const auto& o) { return object_json(o); }, object);
}

Json to_json(const BackgroundModel& background) {
  return Json{{"type", to_json(background.type)},
              {"value", to_json(background.value)},
              {"gradient", optional_record_json(background.gradient)}};
}

Json to_json(const CanvasModel& canvas) {
  return Json{{"width", canvas.width}, {"height", canvas.height}, {"background", to_json(canvas.background)}};
}

Json to_json(const LayerModel& layer) {
  return Json{{"id", to_json(layer.id)},
              {"name", to_json(layer.name)},
              {"section_name", to_json(layer.section_name)},
              {"visible", layer.visible},
              {"locked", layer.locked},
              {"group_id", to_json(layer.group_id)},
              {"object", to_json(layer.object)}};
}

Json to_json(const GroupModel& group) {
  return Json{{"group_id", to_json(group.group_id)}, {"name", to_json(group.name)},
              {"collapsed", group.collapsed},        {"locked", group.locked},
              {"visible", group.visible}};
}

Json to_json(const AssetModel& asset) {
  return Json{{"asset_id", to_json(asset.asset_id)},
              {"original_filename", to_json(asset.original_filename)},
              {"stored_filename", to_json(asset.stored_filename)},
              {"mime_type", to_json(asset.mime_type)},
              {"width", to_json(asset.width)},
              {"height", to_json(asset.height)}};
}

Json to_json(const PageModel& page) {
  return Json{{"page_id", to_json(page.page_id)},
              {"name", to_json(page.name)},
              {"canvas", to_json(page.canvas)},
              {"layers", list_to_json(page.layers)},
              {"groups", list_to_json(page.groups)}};
}

Json to_json(const ProjectModel& project) {
  Json j{{"project_id", to_json(project.project_id)},
         {"version", project.version},
         {"name", to_json(project.name)},
         {"created_at", to_json(project.created_at)},
         {"updated_at", to_json(project.updated_at)},
         {"pages", list_to_json(project.pages)},
         {"active_page_index", project.active_page_index},
         {"assets", list_to_json(project.assets)}};
  // The first page is repeated at the top level in the older single-page form. read_project
  // ignores the copy as long as there are pages. A project without pages gets a default canvas and
  // no layers, and therefore reads back with one blank page.
  if (project.pages.empty()) {
    j["canvas"] = to_json(CanvasModel{});
    j["layers"] = Json::array();
  } else {
    // Copied from the page JSON built above, which saves converting the layers again and keeps
    // both places identical.
    j["canvas"] = j["pages"][0]["canvas"];
    j["layers"] = j["pages"][0]["layers"];
  }
  return j;
}

ProjectModel project_from_json(const Json& value) { return read_record(value, read_project); }

ProjectModel project_from_json_text(const QByteArray& text) {
  // The name is a fixed label for the parser, whatever the source of the text.
  return project_from_json(parse_json(text, "project.json"));
}

ProjectModel read_project_file(const QString& path) {
  // A project is what its folder holds: a project.json that is a link to a file elsewhere
  // (the hosts file, a key) is refused as a linked asset is, before anything of it is read.
  const QFileInfo info(path);
  // A link whose target stays inside the project folder is still followed. The test must come
  // before the read, which would open the target.
  if (info.isSymLink() && !lies_within(path, info.absolutePath())) {
    throw OSError(QCoreApplication::translate(
                      "Storage", "Could not read %1: it is a link leading out of the project folder")
                      .arg(path));
  }
  // The byte limit is passed to the read itself, so it applies before any JSON is parsed.
  return project_from_json_text(read_file_bytes(path, MAX_PROJECT_FILE_BYTES));
}


std::string project_to_file_text(const ProjectModel& project) {
  // Indented, with letters outside ASCII written as they are; the compact form below leaves that
  // choice to dump_compact's default.
  return dump_indented(to_json(project), NonAscii::Raw);
}

std::string project_to_compact_text(const ProjectModel& project) { return dump_compact(to_json(project)); }

}  // namespace maquetra
