/*
 * Feeds property payloads, the key and value maps a properties panel would send, into
 * apply_properties and apply_effect_properties and checks the document afterwards. A payload names
 * its target layers and may hold blank, out of range, unknown or absent values, and the tests fix
 * what each of these does: keep the old value, fall back to a default or be pulled into bounds.
 * apply_properties works on a whole project in place, so tests that look for unwanted changes take
 * a copy first. apply_effect_properties works on a single object and is tested without a project.
 */
#include "services/property_application.h"

#include <gtest/gtest.h>

#include <cmath>

#include "document/shape_catalogue.h"
#include "layer_fixtures.h"

namespace maquetra {
namespace {

// What the panel sends for a single text layer, with the given changes on top.
QVariantMap single_payload(const LayerModel& l, const QVariantMap& changes = {}) {
  // Starts from the layer's present values, so applying the result without changes should leave
  // the text and its runs alone. The text style is the fixed "headline", whatever the layer looks
  // like; the explicit text keys below outweigh it.
  const BaseObjectModel& b = l.base();
  QVariantMap payload{{"layer_id", l.id},
                      {"layer_ids", QStringList{l.id}},
                      {"multi_edit", false},
                      {"name", l.name},
                      {"section_name", l.section_name},
                      {"x", b.x},
                      {"y", b.y},
                      {"width", b.width},
                      {"height", b.height},
                      {"text_style", "headline"}};
  // Other kinds of layer get only the common keys, which is how the rotation test can use this
  // helper for boxes.
  if (const auto* t = l.as<TextObjectModel>()) {
    payload.insert({{"text", t->text},
                    {"font_family", t->font_family},
                    {"font_size", t->font_size},
                    {"text_align", t->text_align},
                    {"line_height", t->line_height},
                    {"text_padding", t->text_padding},
                    {"paragraph_spacing", t->paragraph_spacing},
                    {"letter_spacing", t->letter_spacing},
                    {"bold", t->bold},
                    {"italic", t->italic},
                    {"underline", t->underline},
                    {"fill", t->color}});
  }
  // Inserting one map into another replaces the values of keys already there, so this must come
  // last for the changes to win.
  payload.insert(changes);
  return payload;
}

TEST(ApplyPropertiesTest, MultiEditFontSizeKeepsColoursNamesGeometryAndTexts) {
  ProjectModel project =
      test::make_project(1080, 1080,
                         {test::text("a", "One", 20, "#FF0000"), test::text("b", "Two", 30, "#00FF00"),
                          test::text("c", "Three", 40, "#0000FF"), test::text("other", "Four")});
  // The project is edited in place, so the comparison needs its own copy from before the call.
  const ProjectModel before = project;
  // With several layers selected, blank strings and zero sizes must not be written to them. The
  // ids are out of page order on purpose, and "other" is not among them, so it must come through
  // unchanged.
  const QVariantMap payload{{"layer_id", QVariant()},
                            {"layer_ids", QStringList{"c", "a", "b"}},
                            {"multi_edit", true},
                            {"name", ""},
                            {"section_name", ""},
                            {"x", 0.0},
                            {"y", 0.0},
                            {"width", 0.0},
                            {"height", 0.0},
                            {"text", ""},
                            {"text_style", "headline"},
                            {"font_family", "Georgia"},
                            {"font_size", 64},
                            {"text_align", "left"},
                            {"line_height", 115},
                            {"text_padding", 0},
                            {"paragraph_spacing", 0},
                            {"letter_spacing", 0},
                            {"bold", false},
                            {"italic", true},
                            {"underline", false},
                            {"fill", ""}};

  const AppliedProperties applied = apply_properties(project, payload);

  EXPECT_EQ(applied.layer_ids, (std::vector<QString>{"a", "b", "c"}));  // page order
  const char* colours[] = {"#FF0000", "#00FF00", "#0000FF"};
  for (int i = 0; i < 3; ++i) {
    const LayerModel& l = project.layers()[static_cast<size_t>(i)];
    const auto* t = l.as<TextObjectModel>();
    // Text, x and width are compared with the same layer in the copy, since the payload's "" and
    // 0.0 would show at once if they had been applied.
    const auto* old = before.pages[0].layers[static_cast<size_t>(i)].as<TextObjectModel>();
    EXPECT_EQ(t->color, colours[i]);
    EXPECT_EQ(t->font_size, 64);
    EXPECT_EQ(t->font_family, "Georgia");
    EXPECT_FALSE(t->bold);  // the payload's explicit keys win over the headline style
    EXPECT_TRUE(t->italic);
    EXPECT_EQ(l.name, before.pages[0].layers[static_cast<size_t>(i)].name);
    EXPECT_EQ(t->text, old->text);
    EXPECT_EQ(t->x, old->x);
    EXPECT_EQ(t->width, old->width);
  }
  // The whole layer is compared, so a change to any field that takes part in the comparison is
  // caught.
  EXPECT_EQ(project.layers()[3], before.pages[0].layers[3]);
}

TEST(ApplyPropertiesTest, SingleLayerSetsNameGeometryTextAndColourWithFloorsAndFallbacks) {
  ProjectModel project = test::make_project(1080, 1080, {test::text("t", "Hello")});
  // A section has to be set beforehand, or keeping it could not be told from clearing it.
  project.layers()[0].section_name = "Header";
  const LayerModel original = project.layers()[0];

  // Each key tries one rule for a single layer: 12.5 is taken as it is, a width of 0 and a height
  // of -5 are both raised to 1, and an empty font, an unknown alignment and a line height of 0
  // give way to defaults.
  apply_properties(project, single_payload(original, {{"name", " Title "},
                                                      {"section_name", ""},
                                                      {"x", 12.5},
                                                      {"width", 0.0},
                                                      {"height", -5.0},
                                                      {"text", "Hello there"},
                                                      {"font_family", ""},
                                                      {"text_align", "justify"},
                                                      {"line_height", 0},
                                                      {"fill", "#ABCDEF"}}));

  const LayerModel& l = project.layers()[0];
  const auto* t = l.as<TextObjectModel>();
  EXPECT_EQ(l.name, " Title ");
  // The name is held twice, by the layer and by its object, and both must be written together. Its
  // outer spaces are kept.
  EXPECT_EQ(t->name, " Title ");
  EXPECT_EQ(l.section_name, "Header");  // an empty section never clears one
  EXPECT_EQ(t->x, 12.5);
  EXPECT_EQ(t->width, 1.0);
  EXPECT_EQ(t->height, 1.0);
  EXPECT_EQ(t->text, "Hello there");
  EXPECT_EQ(t->font_family, "Helvetica");
  EXPECT_EQ(t->text_align, "left");  // not a value the document accepts
  EXPECT_EQ(t->line_height, 115);
  EXPECT_EQ(t->color, "#ABCDEF");
}

TEST(ApplyPropertiesTest, EditedTextDropsItsRunsAndUnchangedTextKeepsThem) {
  LayerModel styled = test::text("t", "Big SALE");
  // The two runs together spell the layer's text, "Big SALE". Once the text is edited they would
  // no longer match it, so they have to go.
  styled.as<TextObjectModel>()->runs = {test::run("Big "), test::run("SALE", true)};
  ProjectModel project = test::make_project(1080, 1080, {styled});

  // The payload still carries a text key, but with the same words; only a real difference may drop
  // the runs.
  apply_properties(project, single_payload(styled));
  EXPECT_EQ(project.layers()[0].as<TextObjectModel>()->runs.size(), 2u);

  apply_properties(project, single_payload(styled, {{"text", "Big SALE now"}}));
  EXPECT_TRUE(project.layers()[0].as<TextObjectModel>()->runs.empty());
  EXPECT_EQ(project.layers()[0].as<TextObjectModel>()->text, "Big SALE now");
}

TEST(ApplyPropertiesTest, TheTextStyleFillsTheKeysAPartialPayloadLeavesOut) {
  LayerModel underlined = test::text("t", "Hi", 20);
  // The layer starts underlined, so a false later on can only have been written by the style.
  underlined.as<TextObjectModel>()->underline = true;
  ProjectModel project = test::make_project(1080, 1080, {underlined});

  // The copy assistant's form: no underline, no letter spacing.
  QVariantMap payload = single_payload(underlined, {{"text_style", "caption"}});
  // Removing these keys leaves their values to the caption style, which gives size 14, italic and
  // no underline. Keys that stay in the payload, such as bold, still come from the payload.
  for (const char* key : {"underline", "letter_spacing", "font_size", "italic"}) payload.remove(key);
  apply_properties(project, payload);

  const auto* t = project.layers()[0].as<TextObjectModel>();
  EXPECT_FALSE(t->underline);
  EXPECT_EQ(t->font_size, 14);
  EXPECT_TRUE(t->italic);
  EXPECT_FALSE(t->bold);  // the payload's own bold

  // An unknown style name is no error: it gives size 44 and bold. The pointer t still refers to
  // the same object, so the checks below see the new values.
  apply_text_style(*project.layers()[0].as<TextObjectModel>(), "no such style");
  EXPECT_EQ(t->font_size, 44);
  EXPECT_TRUE(t->bold);
}

TEST(ApplyPropertiesTest, ShapesImagesAndTheCanvasBackground) {
  ShapeObjectModel shape;
  shape.fill = "#111111";
  ImageObjectModel image;
  // Set away from the default of 100, so that keeping the zoom and resetting it give different
  // results below.
  image.crop_zoom = 150;
  ProjectModel project = test::make_project(
      1080, 1080, {test::layer_of("s", shape, 0, 0, 100, 100), test::layer_of("i", image, 0, 0, 100, 100)});

  // One payload serves two kinds of layer: the fill reaches the shape, while the fit and crop keys
  // reach the image. The empty id matches no layer and does not stop the others.
  apply_properties(project, {{"layer_ids", QStringList{"", "s", "i"}},
                             {"multi_edit", true},
                             {"fill", "#222222"},
                             {"image_fit", "fill"},
                             {"crop_focus", "top_left"},
                             {"crop_offset_x", -30},
                             {"canvas_bg", "#F0F0F0"}});
  EXPECT_EQ(project.layers()[0].as<ShapeObjectModel>()->fill, "#222222");
  const auto* i = project.layers()[1].as<ImageObjectModel>();
  // The payload's image_fit is stored under another name, scale_mode.
  EXPECT_EQ(i->scale_mode, "fill");
  EXPECT_EQ(i->crop_focus, "top_left");
  EXPECT_EQ(i->crop_offset_x, -30);
  EXPECT_EQ(i->crop_zoom, 150);  // absent: kept
  EXPECT_EQ(project.canvas().background.value, "#F0F0F0");

  // Without a list of ids, layer_id alone picks the target, here even with multi_edit set.
  apply_properties(project, {{"layer_id", "s"}, {"multi_edit", true}, {"fill", ""}, {"crop_zoom", 0}});
  EXPECT_EQ(project.layers()[0].as<ShapeObjectModel>()->fill, "#222222");  // blank keeps the fill

  apply_properties(project, {{"layer_id", "i"}, {"crop_zoom", 0}});
  // A zoom that is present but 0 falls back to 100, unlike an absent one, which left 150 in place
  // above.
  EXPECT_EQ(project.layers()[1].as<ImageObjectModel>()->crop_zoom, 100);
}

TEST(ApplyPropertiesTest, WithoutAnyTargetNothingChangesNotEvenTheBackground) {
  ProjectModel project = test::make_project(1080, 1080, {test::text("t", "Hi")});
  const ProjectModel before = project;
  // The only id names no layer, so the target list ends up empty. The background belongs to the
  // canvas and not to a layer, yet it is left alone as well.
  const AppliedProperties applied = apply_properties(
      project, {{"layer_ids", QStringList{"gone"}}, {"canvas_bg", "#000000"}, {"fill", "#FF0000"}});
  EXPECT_TRUE(applied.layer_ids.empty());
  EXPECT_FALSE(applied.background_changed);
  EXPECT_EQ(project, before);
}

TEST(ApplyEffectPropertiesTest, GradientFromTheCurrentFillAndFallbackEnd) {
  ShapeObjectModel shape;
  shape.fill = "#AA0000";
  ObjectModel object = shape;

  // Blank and negative values throughout: the type falls back to linear, the start colour to the
  // shape's fill and the end colour to a fixed one, while the radius of -4 and the stroke width of
  // -1 are raised to 0.
  apply_effect_properties(object, {{"gradient_enabled", true},
                                   {"gradient_type", ""},
                                   {"gradient_angle", 45},
                                   {"gradient_start", ""},
                                   {"gradient_end", ""},
                                   {"corner_radius", -4},
                                   {"stroke_style", ""},
                                   {"stroke_color", ""},
                                   {"stroke_width", -1}});
  const auto& s = std::get<ShapeObjectModel>(object);
  ASSERT_TRUE(s.gradient);
  EXPECT_EQ(s.gradient->type, "linear");
  EXPECT_EQ(s.gradient->angle, 45);
  EXPECT_EQ(s.gradient->stops, (std::vector<GradientStopModel>{{0.0, "#AA0000"}, {1.0, "#12233B"}}));
  EXPECT_EQ(s.fill, "#AA0000");
  EXPECT_EQ(s.corner_radius, 0);
  EXPECT_EQ(s.stroke_style, "solid");
  EXPECT_EQ(s.stroke, "#333333");  // a blank colour keeps the border colour
  EXPECT_EQ(s.stroke_width, 0);

  // A start colour that is given also becomes the fill, so the two stay in step. Later gradients
  // with a blank start would then begin from it.
  apply_effect_properties(object, {{"gradient_enabled", true}, {"gradient_start", "#00FF00"}});
  EXPECT_EQ(std::get<ShapeObjectModel>(object).fill, "#00FF00");
  apply_effect_properties(object, {{"gradient_enabled", false}});
  EXPECT_FALSE(std::get<ShapeObjectModel>(object).gradient);
}

TEST(ApplyEffectPropertiesTest, ShadowKeepsItsHorizontalOffsetAndStaysInTheDocumentsBounds) {
  ObjectModel object = TextObjectModel{};
  ShadowModel existing;
  // The payloads below have no key for the horizontal offset, so 9 survives only if the existing
  // shadow is updated instead of replaced by a new one.
  existing.offset_x = 9;
  base_of(object).shadow = existing;

  // Both values lie above their limits: a blur of 900 is cut to 200 and an opacity of 150 to 100.
  apply_effect_properties(object, {{"shadow_enabled", true}, {"shadow_blur", 900}, {"shadow_opacity", 150}});
  ShadowModel expected;
  expected.offset_x = 9;
  expected.blur = 200;
  expected.opacity = 100;
  EXPECT_EQ(base_of(object).shadow, expected);  // colour "#000000", offset y 6 for absent keys

  // A payload without any shadow key must not be read as one that switches the shadow off; only an
  // explicit false does that, as below.
  apply_effect_properties(object, {{"font_size", 10}});  // no effect keys: untouched
  EXPECT_EQ(base_of(object).shadow, expected);
  apply_effect_properties(object, {{"shadow_enabled", false}});
  EXPECT_FALSE(base_of(object).shadow);
}

TEST(ApplyEffectPropertiesTest, AnEmptyIconColourRemovesTheTint) {
  IconObjectModel icon;
  icon.color = "#FF0000";
  ObjectModel object = icon;
  // gradient_enabled has no place in the icon's tint and must not get in its way.
  apply_effect_properties(object, {{"icon_tint", "#00FF00"}, {"gradient_enabled", true}});
  EXPECT_EQ(std::get<IconObjectModel>(object).color, "#00FF00");
  apply_effect_properties(object, {{"icon_tint", ""}});
  // The colour becomes absent, not an empty string, which is how an icon without tint is stored.
  EXPECT_EQ(std::get<IconObjectModel>(object).color, std::nullopt);
}


TEST(ApplyPropertiesTest, RotationSetsOneLayerAndTurnsSeveralTogether) {
  ProjectModel project =
      test::make_project(1080, 1080, {test::box("a", 0, 90, 60, 20), test::box("b", 140, 90, 60, 20)});
  // A full turn is taken off: 405 - 360 = 45. A single layer gets the angle set directly and its x
  // stays at 0.
  apply_properties(project, single_payload(project.layers()[0], {{"rotation", 405.0}}));
  EXPECT_EQ(project.layers()[0].base().rotation, 45);
  EXPECT_EQ(project.layers()[0].base().x, 0);
  // NaN must not reach the document, since it compares unequal even to itself; it is stored as 0.
  apply_properties(project, single_payload(project.layers()[0], {{"rotation", std::nan("")}}));
  EXPECT_EQ(project.layers()[0].base().rotation, 0);

  // Several layers: by the difference from the rotation they share, about their centre.
  const QVariantMap several{{"layer_ids", QStringList{"a", "b"}}, {"multi_edit", true}, {"rotation", 90.0}};
  // Both layers share rotation 0, so they turn by 90. Their centres (30, 100) and (170, 100) lie
  // 70 to either side of the common centre (100, 100), and end up at (100, 30) and (100, 170).
  // With a height of 20, y becomes 30 - 10 = 20 for the first and 170 - 10 = 160 for the second.
  apply_properties(project, several);
  EXPECT_EQ(project.layers()[0].base().rotation, 90);
  EXPECT_NEAR(project.layers()[0].base().y, 20, 1e-9);
  // The difference is now 90 - 90 = 0. Turning by the payload's value instead would move the
  // layers again each time the same payload was applied.
  apply_properties(project, several);  // shared 90 already: nothing turns
  EXPECT_EQ(project.layers()[1].base().rotation, 90);
  EXPECT_NEAR(project.layers()[1].base().y, 160, 1e-9);
}

TEST(ApplyEffectPropertiesTest, OutlinesLineEndsAndPictureCorners) {
  ShapeObjectModel path;
  path.shape_type = ShapeType::Path;
  ObjectModel shape = path;
  // The kind is turned into outline data when it is applied; the shape stores the path itself and
  // not the word "heart".
  apply_effect_properties(shape, {{"path_kind", "heart"}, {"line_end", "arrow"}, {"line_start", "comet"}});
  EXPECT_EQ(std::get<ShapeObjectModel>(shape).path, named_path_data("heart"));
  EXPECT_EQ(std::get<ShapeObjectModel>(shape).line_end, LineEnd::Arrow);
  EXPECT_EQ(std::get<ShapeObjectModel>(shape).line_start, LineEnd::None);  // unknown: the default
  apply_effect_properties(shape, {{"path_kind", ""}});  // a custom outline stays
  EXPECT_EQ(std::get<ShapeObjectModel>(shape).path, named_path_data("heart"));

  // A default shape is not of the path type, so the outline key has to pass it by without leaving
  // path data behind.
  ObjectModel rect = ShapeObjectModel{};
  apply_effect_properties(rect, {{"path_kind", "heart"}});
  EXPECT_TRUE(std::get<ShapeObjectModel>(rect).path.isEmpty());  // only path shapes take outlines

  ObjectModel picture = ImageObjectModel{};
  // The radius of pictures has a key of its own, apart from the shapes' corner_radius, but the
  // same floor of 0.
  apply_effect_properties(picture, {{"picture_corner_radius", -5}});
  EXPECT_EQ(std::get<ImageObjectModel>(picture).corner_radius, 0);
  apply_effect_properties(picture, {{"picture_corner_radius", 32}});
  EXPECT_EQ(std::get<ImageObjectModel>(picture).corner_radius, 32);
}

TEST(ApplyPropertiesTest, ALayerNamedAfterItsKindFollowsAChangeOfKind) {
  ShapeObjectModel star;
  star.shape_type = ShapeType::Path;
  star.path = *named_path_data("star5");
  ShapeObjectModel line;
  line.shape_type = ShapeType::Line;
  LayerModel named = test::layer_of("n", star, 0, 0, 100, 100);
  // This name was chosen by hand and differs from the label of its kind, so a change of outline
  // must leave it alone.
  named.name = "Opening Hours Badge";
  LayerModel inserted_star = test::layer_of("s", star, 0, 0, 100, 100);
  // This is exactly the label of the star5 outline, which marks the name as one that may follow
  // the kind.
  inserted_star.name = "Star (5 points)";
  LayerModel inserted_line = test::layer_of("l", line, 0, 0, 100, 0);
  inserted_line.name = "Line";
  ProjectModel project = test::make_project(1080, 1080, {named, inserted_star, inserted_line});
  // Both stars become hearts in one call, so only their names decide which of them is renamed.
  apply_properties(project, {{"layer_ids", QStringList{"n", "s"}}, {"path_kind", "heart"}});
  EXPECT_EQ(project.layers()[0].name, "Opening Hours Badge");
  EXPECT_EQ(project.layers()[1].name, "Heart");
  EXPECT_EQ(project.layers()[1].base().name, "Heart");
  // The panel sends the name field as it was loaded; the kind's new name wins over it.
  apply_properties(project, {{"layer_id", "l"}, {"name", "Line"}, {"line_end", "arrow"}});
  EXPECT_EQ(project.layers()[2].name, "Arrow");
  EXPECT_EQ(object_kind_label(project.layers()[0].object), "Heart");
  // The label is worked out from the outline text alone. This triangle has its right angle at (0,
  // 1) and the next at (0, 0), and they get different labels; the third matches no known outline.
  // The layers hold their own copies, so changing star here does not touch the project.
  star.path = "M0 0 L1 1 L0 1 Z";
  EXPECT_EQ(object_kind_label(star), "Right Triangle");
  star.path = "M0 0 L1 0 L0 1 Z";  // the Elements panel's corner ornament
  EXPECT_EQ(object_kind_label(star), "Corner Triangle");
  star.path = "M0 0 L1 0 L0.5 1 Z";
  EXPECT_EQ(object_kind_label(star), "Custom Shape");
}

}  // namespace
}  // namespace maquetra
