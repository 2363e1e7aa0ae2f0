/*
 * Writes a map of edited values into the layers it names. apply_properties() picks the layers,
 * sets what they have in common, then the fields of their type, and last the effects; a key that
 * is absent leaves its field alone, with the gradient and the shadow as exceptions, which are
 * rebuilt whole. The choice lists at the top carry the labels to show and are also what
 * Payload::set_choice() accepts. The order of the steps matters in several places, since later
 * ones read or override what earlier ones stored.
 */
#include "services/property_application.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "document/rich_text.h"
#include "document/shape_catalogue.h"
#include "services/element_library.h"
#include "services/layer_commands.h"

namespace maquetra {

// The lists hold the untranslated labels and the lookup happens on each call, so a static list
// stays right after a change of language. The context must match the one in the QT_TRANSLATE_NOOP
// marks.
QString Choice::shown() const { return QCoreApplication::translate("PropertyChoices", label.toUtf8().constData()); }

// Like the other lists here, built on the first call and kept for the rest of the run, so callers
// may hold the reference. The values are what the document stores; a label can change freely, a
// value cannot without affecting set_choice().
const QList<Choice>& text_style_choices() {
  static const QList<Choice> choices{{QT_TRANSLATE_NOOP("PropertyChoices", "Headline"), "headline"},
                                     {QT_TRANSLATE_NOOP("PropertyChoices", "Subheading"), "subheading"},
                                     {QT_TRANSLATE_NOOP("PropertyChoices", "Body"), "body"},
                                     {QT_TRANSLATE_NOOP("PropertyChoices", "Caption"), "caption"},
                                     {QT_TRANSLATE_NOOP("PropertyChoices", "Promo Badge"), "promo_badge"},
                                     {QT_TRANSLATE_NOOP("PropertyChoices", "Price Tag"), "price_tag"}};
  return choices;
}

const QList<Choice>& text_align_choices() {
  static const QList<Choice> choices{{QT_TRANSLATE_NOOP("PropertyChoices", "Left"), "left"},
                                     {QT_TRANSLATE_NOOP("PropertyChoices", "Center"), "center"},
                                     {QT_TRANSLATE_NOOP("PropertyChoices", "Right"), "right"}};
  return choices;
}

const QList<Choice>& image_fit_choices() {
  static const QList<Choice> choices{{QT_TRANSLATE_NOOP("PropertyChoices", "Fit"), "fit"},
                                     {QT_TRANSLATE_NOOP("PropertyChoices", "Fill Frame"), "fill"}};
  return choices;
}

const QList<Choice>& crop_focus_choices() {
  static const QList<Choice> choices{{QT_TRANSLATE_NOOP("PropertyChoices", "Center"), "center"},
                                     {QT_TRANSLATE_NOOP("PropertyChoices", "Top"), "top"},
                                     {QT_TRANSLATE_NOOP("PropertyChoices", "Bottom"), "bottom"},
                                     {QT_TRANSLATE_NOOP("PropertyChoices", "Left"), "left"},
                                     {QT_TRANSLATE_NOOP("PropertyChoices", "Right"), "right"},
                                     {QT_TRANSLATE_NOOP("PropertyChoices", "Top Left"), "top_left"},
                                     {QT_TRANSLATE_NOOP("PropertyChoices", "Top Right"), "top_right"},
                                     {QT_TRANSLATE_NOOP("PropertyChoices", "Bottom Left"), "bottom_left"},
                                     {QT_TRANSLATE_NOOP("PropertyChoices", "Bottom Right"), "bottom_right"}};
  return choices;
}

const QList<Choice>& stroke_style_choices() {
  static const QList<Choice> choices{
      {QT_TRANSLATE_NOOP("PropertyChoices", "None"), StrokeStyle::None},
      {QT_TRANSLATE_NOOP("PropertyChoices", "Solid"), StrokeStyle::Solid},
      {QT_TRANSLATE_NOOP("PropertyChoices", "Dashed"), StrokeStyle::Dash},
      {QT_TRANSLATE_NOOP("PropertyChoices", "Dotted"), StrokeStyle::Dot},
      {QT_TRANSLATE_NOOP("PropertyChoices", "Dash Dot"), StrokeStyle::DashDot}};
  return choices;
}

const QList<Choice>& gradient_type_choices() {
  static const QList<Choice> choices{{QT_TRANSLATE_NOOP("PropertyChoices", "Linear"), "linear"},
                                     {QT_TRANSLATE_NOOP("PropertyChoices", "Radial"), "radial"}};
  return choices;
}

// Derived from named_paths(), so a path added there appears here too. The value is the path's
// name, which apply_shape_effects() turns back into path data; the document keeps the data and not
// the name.
const QList<Choice>& path_kind_choices() {
  static const QList<Choice> choices = [] {
    QList<Choice> list;
    for (const NamedPath& path : named_paths())
      list.append({QString::fromUtf8(path.label), QString::fromLatin1(path.name)});
    return list;
  }();
  return choices;
}

const QList<Choice>& line_direction_choices() {
  static const QList<Choice> choices{{QT_TRANSLATE_NOOP("PropertyChoices", "Falling"), LineDirection::Down},
                                     {QT_TRANSLATE_NOOP("PropertyChoices", "Rising"), LineDirection::Up}};
  return choices;
}

const QList<Choice>& line_end_choices() {
  static const QList<Choice> choices{
      {QT_TRANSLATE_NOOP("PropertyChoices", "None"), LineEnd::None},
      {QT_TRANSLATE_NOOP("PropertyChoices", "Arrow"), LineEnd::Arrow},
      {QT_TRANSLATE_NOOP("PropertyChoices", "Open Arrow"), LineEnd::OpenArrow}};
  return choices;
}

// The label is left untranslated because apply_properties() compares it with the stored layer name
// and writes it there. A shape is assumed once the other three types are ruled out: std::get
// throws for anything else, so a new object type needs its own test above it.
QString object_kind_label(const ObjectModel& object) {
  if (std::holds_alternative<TextObjectModel>(object)) return QStringLiteral("Text");
  if (std::holds_alternative<ImageObjectModel>(object)) return QStringLiteral("Picture");
  if (std::holds_alternative<IconObjectModel>(object)) return QStringLiteral("Icon");
  const auto& shape = std::get<ShapeObjectModel>(object);
  if (shape.shape_type == ShapeType::Ellipse) return QStringLiteral("Ellipse");
  if (shape.shape_type == ShapeType::Line) {
    // A head at either end is enough to make a line an arrow.
    const bool headed = shape.line_start != LineEnd::None || shape.line_end != LineEnd::None;
    return headed ? QStringLiteral("Arrow") : QStringLiteral("Line");
  }
  if (shape.shape_type == ShapeType::Path) {
    // A path stores no name, so its kind is found by its data. The named paths are asked first and
    // win over an element outline with the same data; data found in neither is a custom shape.
    if (const NamedPath* outline = find_named_path_with_data(shape.path)) return QString::fromUtf8(outline->label);
    if (const ElementOutline* outline = find_element_outline_with_data(shape.path)) {
      return QString::fromUtf8(outline->label);
    }
    return QStringLiteral("Custom Shape");
  }
  return QStringLiteral("Rectangle");
}

TextStylePreset text_style_preset(const QString& style) {
  if (style == "subheading") return {28, true, false};
  if (style == "body") return {18, false, false};
  if (style == "caption") return {14, false, true};
  if (style == "promo_badge") return {20, true, false};
  if (style == "price_tag") return {32, true, false};
  // Reached by "headline" and by any unknown style.
  return {44, true, false};
}

void apply_text_style(TextObjectModel& text, const QString& style) {
  const TextStylePreset preset = text_style_preset(style);
  text.font_size = preset.font_size;
  text.bold = preset.bold;
  text.italic = preset.italic;
  // The presets carry no underline, so a style clears it. Font family and colour stay as they are.
  text.underline = false;
}

namespace {

// Typed reads of the payload; each setter leaves the field alone when its key is absent.
class Payload {
 public:
  explicit Payload(const QVariantMap& map) : map_(map) {}

  bool has(const char* key) const { return map_.contains(QLatin1String(key)); }
  QString text(const char* key) const { return map_.value(QLatin1String(key)).toString(); }
  bool flag(const char* key) const { return map_.value(QLatin1String(key)).toBool(); }
  double decimal(const char* key) const { return map_.value(QLatin1String(key)).toDouble(); }
  // `absent` stands in for a missing key only; a value that is present but does not convert to a
  // number gives 0.
  int integer(const char* key, int absent) const {
    return has(key) ? map_.value(QLatin1String(key)).toInt() : absent;
  }

  void set(const char* key, QString& field) const {
    if (has(key)) field = text(key);
  }
  // The field's own value is passed as `absent`, so a missing key writes it back unchanged.
  void set(const char* key, int& field) const { field = integer(key, field); }
  void set(const char* key, double& field) const {
    if (has(key)) field = map_.value(QLatin1String(key)).toDouble();
  }
  void set(const char* key, bool& field) const {
    if (has(key)) field = flag(key);
  }
  // A value of a fixed list; empty or unknown values store `fallback`, so that the document
  // never holds a value its reader rejects.
  void set_choice(const char* key, QString& field, const QList<Choice>& choices,
                  const QString& fallback) const {
    if (!has(key)) return;
    const QString value = text(key);
    const bool known = std::any_of(choices.begin(), choices.end(),
                                   [&](const Choice& choice) { return choice.value == value; });
    field = known ? value : fallback;
  }

 private:
  // A reference, not a copy: the map must outlive the Payload.
  const QVariantMap& map_;
};

void apply_shape_effects(ShapeObjectModel& shape, const Payload& p) {
  if (p.has("corner_radius")) shape.corner_radius = std::max(0, p.integer("corner_radius", 0));
  p.set_choice("stroke_style", shape.stroke_style, stroke_style_choices(), StrokeStyle::Solid);
  if (p.has("stroke_color") && !p.text("stroke_color").isEmpty()) shape.stroke = p.text("stroke_color");
  if (p.has("stroke_width")) shape.stroke_width = std::max(0, p.integer("stroke_width", 0));
  // A missing "path_kind" is looked up as an empty name. Only a shape that is already a path takes
  // the new outline; this never turns a rectangle or a line into a path.
  if (const std::optional<QString> data = named_path_data(p.text("path_kind"));
      data && shape.shape_type == ShapeType::Path) {
    shape.path = *data;
  }
  p.set_choice("line_direction", shape.line_direction, line_direction_choices(), LineDirection::Down);
  p.set_choice("line_start", shape.line_start, line_end_choices(), LineEnd::None);
  p.set_choice("line_end", shape.line_end, line_end_choices(), LineEnd::None);
  // Without this key the gradient stays untouched, so a payload holding only "gradient_angle" or a
  // stop colour changes nothing.
  if (!p.has("gradient_enabled")) return;
  if (!p.flag("gradient_enabled")) {
    shape.gradient.reset();
    return;
  }
  // Built afresh and not from the shape's present gradient: a missing angle becomes 0 and missing
  // colours take the fallbacks below. A caller that edits one gradient value must therefore send
  // the others with it.
  GradientModel gradient;
  p.set_choice("gradient_type", gradient.type, gradient_type_choices(), QStringLiteral("linear"));
  gradient.angle = p.integer("gradient_angle", 0);
  const QString start = p.text("gradient_start");
  const QString end = p.text("gradient_end");
  // With fill "#FF0000" and no gradient colours in the payload, the stops are "#FF0000" at 0.0 and
  // "#12233B" at 1.0. The fill may have been set from the same payload just before, in
  // apply_properties().
  gradient.stops = {{0.0, start.isEmpty() ? shape.fill : start},
                    {1.0, end.isEmpty() ? QStringLiteral("#12233B") : end}};
  // The plain fill follows the first stop, so it overrides a "fill" sent along with a different
  // "gradient_start".
  shape.fill = gradient.stops.front().color;
  shape.gradient = gradient;
}

void apply_shadow(BaseObjectModel& base, const Payload& p) {
  // As with the gradient, the other shadow keys count only when "shadow_enabled" is present, and
  // missing ones fall back to the defaults below, not to the old shadow's values.
  if (!p.has("shadow_enabled")) return;
  if (!p.flag("shadow_enabled")) {
    base.shadow.reset();
    return;
  }
  ShadowModel shadow;
  const QString color = p.text("shadow_color");
  shadow.color = color.isEmpty() ? QStringLiteral("#000000") : color;
  // The document's bounds, so that the saved file reads back.
  shadow.blur = std::clamp(p.integer("shadow_blur", 18), 0, 200);
  // The payload has no key for the horizontal offset, so it is carried over from the old shadow.
  // This has to be read before base.shadow is replaced below.
  shadow.offset_x = base.shadow ? base.shadow->offset_x : 0;
  shadow.offset_y = std::clamp(p.integer("shadow_offset_y", 6), -200, 200);
  shadow.opacity = std::clamp(p.integer("shadow_opacity", 35), 0, 100);
  base.shadow = shadow;
}

// Runs from the general to the particular: the style comes first, so that a font size, bold,
// italic or underline in the same payload overrides its preset. "caption" with "font_size" 16
// first stores 14 and italic, then 16, and the italic stays.
void apply_text_properties(TextObjectModel& text, const Payload& p, bool multi_edit) {
  const QString style = p.text("text_style");
  if (!style.isEmpty()) apply_text_style(text, style);
  if (p.has("font_family")) {
    const QString family = p.text("font_family");
    text.font_family = family.isEmpty() ? DEFAULT_FONT_FAMILY : family;
  }
  p.set("font_size", text.font_size);
  // A setting made for the whole text replaces what single paragraphs had of it.
  p.set_choice("text_align", text.text_align, text_align_choices(), QStringLiteral("left"));
  if (p.has("text_align")) {
    for (ParagraphModel& paragraph : text.paragraphs) paragraph.align.reset();
  }
  if (p.has("line_height")) {
    const int line_height = p.integer("line_height", 0);
    // Zero, which is also what an unreadable value gives, stands for the default of 115.
    text.line_height = line_height == 0 ? 115 : line_height;
    for (ParagraphModel& paragraph : text.paragraphs) {
      paragraph.line_spacing.reset();
      paragraph.line_distance.reset();
    }
  }
  p.set("text_padding", text.text_padding);
  p.set("paragraph_spacing", text.paragraph_spacing);
  if (p.has("paragraph_spacing")) {
    for (ParagraphModel& paragraph : text.paragraphs) paragraph.space_after.reset();
  }
  // Called after the resets above, since it is handed both the paragraphs and the text that now
  // holds the new alignment, line height and spacing.
  text.paragraphs = normalize_paragraphs(text.paragraphs, text);
  p.set("letter_spacing", text.letter_spacing);
  p.set("bold", text.bold);
  p.set("italic", text.italic);
  p.set("underline", text.underline);
  // In a multi-edit each layer keeps its own words; writing them would give all the chosen texts
  // the same content.
  if (!multi_edit && p.has("text")) {
    replace_object_text(text, p.text("text"));
  }
  // For a text layer "fill" is the colour of the letters.
  const QString fill = p.text("fill");
  if (!fill.isEmpty()) text.color = fill;
}

void apply_image_properties(ImageObjectModel& image, const Payload& p) {
  p.set_choice("image_fit", image.scale_mode, image_fit_choices(), QStringLiteral("fit"));
  p.set_choice("crop_focus", image.crop_focus, crop_focus_choices(), QStringLiteral("center"));
  p.set("crop_offset_x", image.crop_offset_x);
  p.set("crop_offset_y", image.crop_offset_y);
  if (p.has("crop_zoom")) {
    const int zoom = p.integer("crop_zoom", 0);
    // Zero or an unreadable value stands for 100.
    image.crop_zoom = zoom == 0 ? 100 : zoom;
  }
}

void apply_picture_effects(ImageObjectModel& image, const Payload& p) {
  // Pictures have a key of their own for the radius, so in a mixed selection "corner_radius"
  // reaches the shapes and leaves the pictures alone.
  if (p.has("picture_corner_radius")) image.corner_radius = std::max(0, p.integer("picture_corner_radius", 0));
}

bool is_line(const LayerModel& layer) {
  const auto* shape = layer.as<ShapeObjectModel>();
  return shape != nullptr && shape->shape_type == ShapeType::Line;
}

// The payload's rotation as the document stores it; values that are no number turn nothing.
double rotation_of(const Payload& p) {
  const double degrees = p.decimal("rotation");
  return std::isfinite(degrees) ? normalised_rotation(degrees) : 0;
}

// "layer_id" is read only when "layer_ids" holds no usable id. Empty ids are dropped and
// duplicates fall together: ["a", "", "a"] gives the one id "a".
QSet<QString> target_ids(const QVariantMap& payload) {
  QSet<QString> ids;
  for (const QString& id : payload.value(QStringLiteral("layer_ids")).toStringList()) {
    if (!id.isEmpty()) ids.insert(id);
  }
  if (ids.isEmpty()) {
    const QString id = payload.value(QStringLiteral("layer_id")).toString();
    if (!id.isEmpty()) ids.insert(id);
  }
  return ids;
}

}  // namespace

// Safe to call for any object type, as each typed part is skipped when it does not fit; the shadow
// applies to all of them.
void apply_effect_properties(ObjectModel& object, const QVariantMap& payload) {
  const Payload p(payload);
  if (auto* shape = std::get_if<ShapeObjectModel>(&object)) apply_shape_effects(*shape, p);
  if (auto* image = std::get_if<ImageObjectModel>(&object)) apply_picture_effects(*image, p);
  if (auto* icon = std::get_if<IconObjectModel>(&object); icon && p.has("icon_tint")) {
    const QString tint = p.text("icon_tint");
    // An empty tint removes the icon's colour, unlike most colour keys here, where an empty text
    // changes nothing.
    icon->color = tint.isEmpty() ? std::nullopt : std::optional<QString>(tint);
  }
  apply_shadow(base_of(object), p);
}

AppliedProperties apply_properties(ProjectModel& project, const QVariantMap& payload) {
  const QSet<QString> wanted = target_ids(payload);
  const Payload p(payload);
  const bool multi_edit = p.flag("multi_edit");
  AppliedProperties applied;
  std::vector<LayerModel*> targets;
  // Walks the project and not the payload, so the returned ids are in layer order and ids without
  // a layer are passed over. The collected pointers are used after the loop, so nothing in it may
  // add or remove layers.
  for (LayerModel& layer : project.layers()) {
    if (!wanted.contains(layer.id)) continue;
    applied.layer_ids.push_back(layer.id);
    targets.push_back(&layer);
    // Taken before any change, for the comparison at the end of the loop.
    const QString kind_before = object_kind_label(layer.object);
    const QString section = p.text("section_name");
    if (!section.isEmpty()) layer.section_name = section;
    BaseObjectModel& b = layer.base();
    // Name, position and size belong to a single layer, so a multi-edit skips them; its rotation
    // is handled after the loop, once all targets are known.
    if (!multi_edit) {
      // The name is kept on both the layer and its object, and the two must stay equal.
      if (p.has("name")) layer.name = b.name = p.text("name");
      p.set("x", b.x);
      p.set("y", b.y);
      p.set("width", b.width);
      p.set("height", b.height);
      // The lower bounds are applied even when the payload holds no size: a width of 0 or less
      // becomes 1.
      b.width = std::max(1.0, b.width);
      // A line's box may be flat: a level line.
      b.height = std::max(is_line(layer) ? 0.0 : 1.0, b.height);
      if (p.has("rotation")) b.rotation = rotation_of(p);
    }
    if (auto* text = layer.as<TextObjectModel>()) {
      apply_text_properties(*text, p, multi_edit);
    } else if (auto* shape = layer.as<ShapeObjectModel>()) {
      // Set before the effects, because a gradient without a start colour takes this fill.
      if (!p.text("fill").isEmpty()) shape->fill = p.text("fill");
    } else if (auto* image = layer.as<ImageObjectModel>()) {
      apply_image_properties(*image, p);
    }
    apply_effect_properties(layer.object, payload);
    // A layer still named after its kind, as inserted ("Star (5 points)", "Line"), follows
    // a change of kind.
    const QString kind_after = object_kind_label(layer.object);
    // A layer named "Line" that gets an arrow head becomes "Arrow"; one named "Divider" keeps its
    // name. The name compared is the one after this payload's own "name" was stored.
    if (kind_after != kind_before && layer.name == kind_before) layer.name = b.name = kind_after;
  }
  // Without a matching layer the background below is not applied either.
  if (applied.layer_ids.empty()) return applied;
  // The group is turned by the difference to its present rotation: if shared_rotation() gives 30
  // and the payload asks for 45, rotate_layers() receives 15.
  if (multi_edit && p.has("rotation")) rotate_layers(targets, rotation_of(p) - shared_rotation(targets));
  const QString background = p.text("canvas_bg");
  if (!background.isEmpty()) {
    project.canvas().background.value = background;
    applied.background_changed = true;
  }
  return applied;
}

// Gives the translated name of the edit that a payload key stands for. Keys that change one thing
// share a name, so "x" and "y" both give "Move"; a key in no group gives "Change Properties". A
// new payload key should be added to a group here to get a name of its own.
QString property_step_name(const QString& key) {
  static const QList<std::pair<QStringList, const char*>> names = {
      {{"x", "y"}, QT_TRANSLATE_NOOP("PropertyApplication", "Move")},
      {{"width", "height"}, QT_TRANSLATE_NOOP("PropertyApplication", "Resize")},
      {{"rotation"}, QT_TRANSLATE_NOOP("PropertyApplication", "Rotate")},
      {{"name"}, QT_TRANSLATE_NOOP("PropertyApplication", "Rename Layer")},
      {{"section_name"}, QT_TRANSLATE_NOOP("PropertyApplication", "Change Section")},
      {{"text"}, QT_TRANSLATE_NOOP("PropertyApplication", "Edit Text")},
      {{"text_style"}, QT_TRANSLATE_NOOP("PropertyApplication", "Change Text Style")},
      {{"font_family"}, QT_TRANSLATE_NOOP("PropertyApplication", "Change Font")},
      {{"font_size"}, QT_TRANSLATE_NOOP("PropertyApplication", "Change Font Size")},
      {{"text_align"}, QT_TRANSLATE_NOOP("PropertyApplication", "Change Alignment")},
      {{"line_height"}, QT_TRANSLATE_NOOP("PropertyApplication", "Change Line Height")},
      {{"text_padding"}, QT_TRANSLATE_NOOP("PropertyApplication", "Change Padding")},
      {{"paragraph_spacing"}, QT_TRANSLATE_NOOP("PropertyApplication", "Change Paragraph Gap")},
      {{"letter_spacing"}, QT_TRANSLATE_NOOP("PropertyApplication", "Change Letter Spacing")},
      {{"bold"}, QT_TRANSLATE_NOOP("PropertyApplication", "Bold")},
      {{"italic"}, QT_TRANSLATE_NOOP("PropertyApplication", "Italic")},
      {{"underline"}, QT_TRANSLATE_NOOP("PropertyApplication", "Underline")},
      {{"fill"}, QT_TRANSLATE_NOOP("PropertyApplication", "Change Fill")},
      {{"gradient_enabled", "gradient_type", "gradient_angle", "gradient_start", "gradient_end"}, QT_TRANSLATE_NOOP("PropertyApplication", "Change Gradient")},
      {{"corner_radius", "picture_corner_radius"}, QT_TRANSLATE_NOOP("PropertyApplication", "Change Corner Radius")},
      {{"stroke_style", "stroke_color", "stroke_width"}, QT_TRANSLATE_NOOP("PropertyApplication", "Change Border")},
      {{"shadow_enabled", "shadow_blur", "shadow_offset_y", "shadow_opacity", "shadow_color"}, QT_TRANSLATE_NOOP("PropertyApplication", "Change Shadow")},
      {{"icon_tint"}, QT_TRANSLATE_NOOP("PropertyApplication", "Change Icon Colour")},
      {{"image_fit", "crop_focus", "crop_offset_x", "crop_offset_y", "crop_zoom"}, QT_TRANSLATE_NOOP("PropertyApplication", "Change Crop")},
      {{"path_kind"}, QT_TRANSLATE_NOOP("PropertyApplication", "Change Shape")},
      {{"line_direction", "line_start", "line_end"}, QT_TRANSLATE_NOOP("PropertyApplication", "Change Line")},
      {{"canvas_bg"}, QT_TRANSLATE_NOOP("PropertyApplication", "Change Background")},
  };
  // The table holds source texts, and the one found is translated on each call, as with the choice
  // labels.
  for (const auto& [keys, name] : names) {
    if (keys.contains(key)) return QCoreApplication::translate("PropertyApplication", name);
  }
  return QCoreApplication::translate("PropertyApplication", "Change Properties");
}

}  // namespace maquetra
