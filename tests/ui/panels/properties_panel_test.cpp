/*
 * Checks the properties panel by loading layers into it, reading its controls by object name and
 * catching the signals it sends. Loading decides which rows and sections are shown, what each
 * control holds and which are enabled; Apply then sends the controls back as one map of values.
 * One test closes the circle by applying those maps to a project with apply_properties and
 * expecting no change. Other tests cover edits committed straight from a swatch or a list, and
 * formatting requests for highlighted text. Each test starts with a new, empty panel, but within a
 * test the same panel is loaded again and again, so values left behind from an earlier layer would
 * show up.
 */
#include "ui/panels/properties_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <stdexcept>

#include "layer_builders.h"
#include "scripted_interaction.h"
#include "document/shape_catalogue.h"
#include "services/element_library.h"
#include "services/property_application.h"
#include "ui/utils/user_interaction.h"
#include "ui/widgets/collapsible_section.h"
#include "ui/widgets/colour_swatch_button.h"
#include "ui/widgets/font_picker.h"

namespace maquetra {
namespace {

using test::layer_of;

// Places the text at 10, 20 with size 300 by 60. Later tests count on these numbers, for instance
// when X must read 10.
LayerModel text_layer(const QString& id, int size, bool bold = false, const QString& color = "#111111") {
  TextObjectModel text;
  text.text = "Hello " + id;
  text.font_size = size;
  text.bold = bold;
  text.color = color;
  text.font_family = "Helvetica";
  return layer_of(id, text, 10, 20, 300, 60);
}

class PropertiesPanelTest : public ::testing::Test {
 protected:
  // Finds a control by its object name and type. A missing name or a wrong type records a failure
  // with the name and returns null, so calling this is a check in itself.
  template <class W = QWidget>
  W* control(const char* name) const {
    W* widget = panel.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QString text_of(const char* name) const { return control<QLineEdit>(name)->text(); }
  QString combo_text(const char* name) const { return control<QComboBox>(name)->currentText(); }
  int spin(const char* name) const { return control<QSpinBox>(name)->value(); }
  // Whether the control's row is shown, whether or not its section is folded.
  bool shown(const char* name) const {
    const QWidget* widget = control(name);
    // Climbs from the control to the panel and looks at each widget's own hidden flag. That flag
    // does not depend on the panel being on screen, so this works on a panel that was never shown.
    // A section's body is passed over, because folding hides it without removing its rows from the
    // selection's set.
    for (const QWidget* parent = widget; parent != &panel; parent = parent->parentWidget()) {
      if (parent->isHidden() && !is_section_body(parent)) return false;
    }
    return true;
  }
  // True only for the widget a section folds away, not for the section or its header. A hidden
  // section therefore still counts as hidden in shown().
  bool is_section_body(const QWidget* widget) const {
    const auto* section = qobject_cast<const CollapsibleSection*>(widget->parentWidget());
    return section != nullptr && section->body() == widget;
  }
  QList<CollapsibleSection*> sections() const { return panel.findChildren<CollapsibleSection*>(); }
  // The titles of the sections shown, and of those of them that are open.
  std::pair<QStringList, QStringList> section_state() const {
    QStringList visible, open;
    for (const CollapsibleSection* section : sections()) {
      // A hidden section is left out of both lists, so an expanded section that does not apply to
      // the selection is not reported as open.
      if (section->isHidden()) continue;
      visible << section->title();
      if (section->is_expanded()) open << section->title();
    }
    return {visible, open};
  }
  // Works for a field placed directly in a form. If the parent's layout is of another kind, the
  // result is null.
  static QFormLayout* form_of(const QWidget* field) {
    return qobject_cast<QFormLayout*>(field->parentWidget()->layout());
  }
  // Sends a mouse press and release instead of calling the button's click(), so focus policies
  // take effect. The keyboard focus test depends on that.
  void click(const char* name) { QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton); }

  PropertiesPanel panel;
};

TEST_F(PropertiesPanelTest, RowsComeInFormOrderGroupedIntoSections) {
  // The head's form, then each section's under its title.
  QList<std::pair<QString, const QFormLayout*>> forms{{QString(), form_of(control("name"))}};
  // The sections are taken in the order findChildren gives them, so the expected list fixes their
  // order as well as that of their rows.
  for (const CollapsibleSection* section : sections())
    forms.append({section->title(), qobject_cast<const QFormLayout*>(section->body()->layout())});
  QStringList rows;
  for (const auto& [title, form] : forms) {
    ASSERT_NE(form, nullptr);
    if (!title.isEmpty()) rows << "== " + title;
    for (int row = 0; row < form->rowCount(); ++row) {
      const QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
      const QLayoutItem* spanning = form->itemAt(row, QFormLayout::SpanningRole);
      // A row with a label is listed by the label's text. Without one, the item spans both
      // columns: a button or check box is listed by its caption in brackets, and anything else
      // becomes "-".
      if (label != nullptr) {
        rows << qobject_cast<QLabel*>(label->widget())->text();
      } else if (auto* box = qobject_cast<QAbstractButton*>(spanning->widget())) {
        rows << "[" + box->text() + "]";
      } else {
        rows << "-";
      }
    }
  }
  // Apply sits directly in the panel, outside every section, so folding a section cannot hide it.
  EXPECT_EQ(control<QPushButton>("apply")->parentWidget(), &panel);
  // "Corner Radius" occurs twice, under Fill and stroke and under Effects, so captions are not
  // unique. This is one reason the other tests find controls by object name.
  const QStringList expected{"-",
                             "Name",
                             "Section",
                             "== Position and size",
                             "X",
                             "Y",
                             "Width",
                             "Height",
                             "Rotation",
                             "== Text",
                             "Text",
                             "Text Style",
                             "Font",
                             "Font Size",
                             "Text Align",
                             "Line Height",
                             "Text Padding",
                             "Paragraph Gap",
                             "Letter Spacing",
                             "[Bold]",
                             "[Italic]",
                             "[Underline]",
                             "Selected Text",
                             "-",
                             "== Fill and stroke",
                             "Shape",
                             "Line",
                             "Line Start",
                             "Line End",
                             "Fill",
                             "[Gradient fill]",
                             "Gradient",
                             "Corner Radius",
                             "Border Style",
                             "Border Colour",
                             "Border Width",
                             "Icon Colour",
                             "== Effects",
                             "[Drop shadow]",
                             "Shadow",
                             "Image Fit",
                             "Crop Focus",
                             "Crop Offset X",
                             "Crop Offset Y",
                             "Crop Zoom",
                             "Corner Radius",
                             "[Replace Image]"};
  EXPECT_EQ(rows, expected);
}

TEST_F(PropertiesPanelTest, ControlsCarryTheirRangesAffixesPlaceholdersAndChoices) {
  struct Spin {
    const char* name;
    int minimum, maximum;
    QString suffix, prefix;
  };
  // The limits also bound what can be sent: letter spacing may be negative down to -20, while the
  // gradient angle stops at 359 because 360 would repeat 0.
  const Spin spins[] = {
      {"font_size", 6, 200, "", ""},
      {"line_height", 80, 220, "%", ""},
      {"text_padding", 0, 80, " px", ""},
      {"paragraph_spacing", 0, 80, " px", ""},
      {"letter_spacing", -20, 80, " %", ""},
      {"selection_size", 0, 200, "", ""},
      {"gradient_angle", 0, 359, "°", ""},
      {"corner_radius", 0, 400, " px", ""},
      {"stroke_width", 0, 80, " px", ""},
      {"shadow_blur", 0, 200, "", "blur "},
      {"shadow_offset_y", -200, 200, "", "y "},
      {"shadow_opacity", 0, 100, "%", ""},
      {"crop_offset_x", -100, 100, "%", ""},
      {"crop_offset_y", -100, 100, "%", ""},
      {"crop_zoom", 100, 220, "%", ""},
  };
  for (const Spin& s : spins) {
    const auto* box = control<QSpinBox>(s.name);
    EXPECT_EQ(box->minimum(), s.minimum) << s.name;
    EXPECT_EQ(box->maximum(), s.maximum) << s.name;
    EXPECT_EQ(box->suffix(), s.suffix) << s.name;
    EXPECT_EQ(box->prefix(), s.prefix) << s.name;
  }
  // One decimal place is enough to carry a position such as 10.5 through the panel unchanged. The
  // negative half of the range lets a layer lie beyond the left or top edge of the page.
  for (const char* name : {"x", "y", "width", "height"}) {
    const auto* box = control<QDoubleSpinBox>(name);
    EXPECT_EQ(box->minimum(), -99999);
    EXPECT_EQ(box->maximum(), 99999);
    EXPECT_EQ(box->decimals(), 1);
  }
  // Qt shows the special text when a spin box is at its minimum. The minimum here is 0, so a size
  // of 0 reads "size" instead of a number.
  EXPECT_EQ(control<QSpinBox>("selection_size")->specialValueText(), "size");
  const std::pair<const char*, const char*> placeholders[] = {
      {"selection_color", "#FF3B30"}, {"gradient_start", "#2D7FF9"},
      {"gradient_end", "#12233B"},    {"stroke_color", "#333333"},
      {"shadow_color", "#000000"},    {"icon_tint", "Leave blank to keep the SVG's own colours"}};
  for (const auto& [name, text] : placeholders) EXPECT_EQ(control<QLineEdit>(name)->placeholderText(), text);

  const std::pair<const char*, const char*> tips[] = {
      {"selection_bold", "Bold the highlighted text only"},
      {"selection_italic", "Italicise the highlighted text only"},
      {"selection_underline", "Underline the highlighted text only"},
      {"selection_color_button", "Recolour the highlighted text only"},
      {"selection_clear", "Reset the highlighted text to the layer style"},
      {"selection_size", "Resize the highlighted text only (0 keeps the layer size)"},
      {"corner_radius", "Rounded corners. 0 is a square corner."}};
  for (const auto& [name, tip] : tips) EXPECT_EQ(control(name)->toolTip(), tip) << name;
  for (const char* name : {"selection_bold", "selection_italic", "selection_underline",
                           "selection_color_button", "selection_clear", "selection_size"}) {
    EXPECT_LE(control(name)->maximumWidth(), 64) << name;
  }
  EXPECT_LE(control("selection_color")->maximumWidth(), 84);
  // ClickFocus means that the field takes the keyboard when clicked but is skipped by the Tab key.
  EXPECT_EQ(control("selection_color")->focusPolicy(), Qt::ClickFocus);

  // Lists each entry as its text, a slash and its data. A heading in the font list has no data, so
  // it ends with the slash.
  const auto entries = [&](const char* name) {
    QStringList list;
    const auto* box = control<QComboBox>(name);
    for (int i = 0; i < box->count(); ++i) list << box->itemText(i) + "/" + box->itemData(i).toString();
    return list;
  };
  // The font library, with the empty panel's family first.
  EXPECT_NE(qobject_cast<FontPicker*>(control("font_family")), nullptr);
  EXPECT_EQ(entries("font_family").mid(0, 3),
            (QStringList{"In This Design/", "Helvetica/Helvetica", "Sans Serif/"}));
  EXPECT_EQ(entries("stroke_style"),
            (QStringList{"None/none", "Solid/solid", "Dashed/dash", "Dotted/dot", "Dash Dot/dashdot"}));
  EXPECT_EQ(entries("image_fit"), (QStringList{"Fit/fit", "Fill Frame/fill"}));
  EXPECT_EQ(entries("crop_focus").size(), 9);
  EXPECT_EQ(entries("text_style").last(), "Price Tag/price_tag");
}

TEST_F(PropertiesPanelTest, EachTypeShowsOnlyItsRows) {
  struct Case {
    const char* label;
    std::vector<LayerModel> layers;
    QStringList visible;
  };
  // Each name here is checked in every case, for being hidden as well as for being shown. A
  // control missing from this list is not checked by the loop, even if a case names it.
  const QStringList all{"text",          "font_size",        "selection_bold", "selection_hint", "fill",
                        "corner_radius", "gradient_enabled", "shadow_enabled", "shadow_blur",    "icon_tint",
                        "image_fit",     "crop_zoom",        "image_button",   "stroke_width",   "path_kind",
                        "line_direction", "line_end"};
  ShapeObjectModel shape;
  ShapeObjectModel star;
  star.shape_type = ShapeType::Path;
  // The result is dereferenced without a test, so the name must be one that named_path_data knows.
  star.path = *named_path_data("star5");
  ShapeObjectModel line;
  line.shape_type = ShapeType::Line;
  ImageObjectModel image;
  IconObjectModel icon;
  // The cases differ in telling ways. A second text layer removes the controls for highlighted
  // text, which work on one layer only. A path shape has a list of kinds where a plain shape has a
  // corner radius. A text and a shape together keep only the fill out of all these rows.
  const Case cases[] = {
      {"empty", {}, {}},
      {"text",
       {text_layer("t", 20)},
       {"text", "font_size", "selection_bold", "selection_hint", "fill", "shadow_enabled", "shadow_blur"}},
      {"texts",
       {text_layer("a", 20), text_layer("b", 20)},
       {"text", "font_size", "fill", "shadow_enabled", "shadow_blur"}},
      {"shape",
       {layer_of("s", shape, 0, 0, 10, 10)},
       {"fill", "corner_radius", "gradient_enabled", "shadow_enabled", "shadow_blur", "stroke_width"}},
      {"path shape",
       {layer_of("p", star, 0, 0, 10, 10)},
       {"fill", "path_kind", "gradient_enabled", "shadow_enabled", "shadow_blur", "stroke_width"}},
      {"line", {layer_of("l", line, 0, 0, 10, 0)}, {"line_direction", "line_end", "shadow_enabled", "shadow_blur", "stroke_width"}},
      {"lines",
       {layer_of("l", line, 0, 0, 10, 0), layer_of("m", line, 0, 0, 10, 0)},
       {"line_direction", "line_end", "shadow_enabled", "shadow_blur", "stroke_width"}},
      {"image",
       {layer_of("i", image, 0, 0, 10, 10)},
       {"shadow_enabled", "shadow_blur", "image_fit", "crop_zoom", "image_button"}},
      {"icon", {layer_of("c", icon, 0, 0, 10, 10)}, {"shadow_enabled", "shadow_blur", "icon_tint"}},
      {"mixed", {text_layer("t", 20), layer_of("s", shape, 0, 0, 10, 10)}, {"fill"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The panel is not cleared between cases, so each load must also undo the visibility left by
    // the one before.
    panel.load_layers(c.layers);
    for (const QString& name : all) {
      // The temporary byte array lives until the end of the whole expression, so the pointer
      // passed to shown() stays valid during the call.
      EXPECT_EQ(shown(name.toLatin1().constData()), c.visible.contains(name)) << name.toStdString();
    }
    // With nothing selected the panel offers no fields, only the line saying so.
    for (const char* per_layer : {"name", "section_name", "x", "height", "apply"})
      EXPECT_EQ(shown(per_layer), !c.layers.empty()) << per_layer;
    // The info line stays visible in every case, since it is what says that nothing is selected.
    EXPECT_TRUE(shown("info"));
  }
  // A row's label goes with its field.
  panel.load_layers({text_layer("t", 20)});
  // A label left behind would leave a caption with no field beside it, so the hidden corner radius
  // must take its label with it.
  EXPECT_TRUE(form_of(control("corner_radius"))->labelForField(control("corner_radius"))->isHidden());
  EXPECT_FALSE(form_of(control("font_size"))->labelForField(control("font_size"))->isHidden());
}

TEST_F(PropertiesPanelTest, SectionsOpenForTheKindOfSelection) {
  const QString position = "Position and size", text = "Text", fill = "Fill and stroke", effects = "Effects";
  struct Case {
    const char* label;
    std::vector<LayerModel> layers;
    QStringList visible, open;
  };
  // Neighbouring cases are always of different kinds. Two of the same kind in a row would keep the
  // folding of the first, as the next test shows, and the open list would no longer prove the
  // defaults. Several layers, alike or not, open only the position section.
  const Case cases[] = {
      {"empty", {}, {}, {}},
      {"text", {text_layer("t", 20)}, {position, text, fill, effects}, {position, text}},
      {"shape",
       {layer_of("s", ShapeObjectModel{}, 0, 0, 10, 10)},
       {position, fill, effects},
       {position, fill}},
      {"image", {layer_of("i", ImageObjectModel{}, 0, 0, 10, 10)}, {position, effects}, {position, effects}},
      {"icon", {layer_of("c", IconObjectModel{}, 0, 0, 10, 10)}, {position, fill, effects}, {position, fill}},
      {"texts", {text_layer("a", 20), text_layer("b", 20)}, {position, text, fill, effects}, {position}},
      {"mixed",
       {text_layer("t", 20), layer_of("s", ShapeObjectModel{}, 0, 0, 10, 10)},
       {position, fill},
       {position}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    panel.load_layers(c.layers);
    EXPECT_EQ(section_state(), std::make_pair(c.visible, c.open));
  }
}

TEST_F(PropertiesPanelTest, SectionsFoldedByHandStaySoWhileTheKindStays) {
  // After recording the failure, a missing title falls back to the first section, so the callers
  // still have a valid pointer to work with.
  const auto section = [this](const QString& title) {
    for (CollapsibleSection* s : sections())
      if (s->title() == title) return s;
    ADD_FAILURE() << title.toStdString();
    return sections().front();
  };
  const auto header = [&](const QString& title) {
    return section(title)->findChild<QToolButton*>("sectionHeader");
  };
  panel.load_layers({text_layer("a", 20)});
  // A text layer starts with Position and size and Text open. One click folds the first and the
  // other unfolds Effects, which leaves Text and Effects.
  header("Position and size")->click();
  header("Effects")->click();
  // isVisibleTo answers whether the widget would be seen if the panel were shown. Unlike shown()
  // above, it therefore takes folding into account.
  EXPECT_FALSE(section("Position and size")->body()->isVisibleTo(&panel));
  EXPECT_TRUE(control("shadow_enabled")->isVisibleTo(&panel));
  const QStringList by_hand{"Text", "Effects"};
  panel.load_layers({text_layer("b", 30)});  // another text: as the user left them
  EXPECT_EQ(section_state().second, by_hand);
  panel.load_layers({text_layer("b", 30)});  // the refresh after an applied edit
  EXPECT_EQ(section_state().second, by_hand);
  // A change of kind brings back the defaults of the new kind. Returning to a text afterwards also
  // gives the defaults, so folding done by hand is not remembered for each kind.
  panel.load_layers({layer_of("s", ShapeObjectModel{}, 0, 0, 10, 10)});
  EXPECT_EQ(section_state().second, (QStringList{"Position and size", "Fill and stroke"}));
  panel.load_layers({text_layer("a", 20)});
  EXPECT_EQ(section_state().second, (QStringList{"Position and size", "Text"}));
}

TEST_F(PropertiesPanelTest, PathShapesAndLinesShowTheirKindAndEnds) {
  ShapeObjectModel path;
  path.shape_type = ShapeType::Path;
  path.path = *named_path_data("star5");
  panel.load_layer(layer_of("p", path, 0, 0, 100, 100));
  EXPECT_EQ(combo_text("path_kind"), "Star (5 points)");
  EXPECT_FALSE(control<QComboBox>("path_kind")->itemIcon(0).isNull()) << "each outline shows its picture";
  // The same field serves shapes and lines, and only its label changes: "Border Width" here and
  // "Line Width" once a line is loaded. The text is read as a property because labelForField
  // returns a plain QWidget.
  EXPECT_EQ(form_of(control("stroke_width"))->labelForField(control("stroke_width"))->property("text"), "Border Width");
  QSignalSpy committed(&panel, &PropertiesPanel::edit_committed);
  auto* kinds = control<QComboBox>("path_kind");
  // Setting the index from code does not emit activated, which Qt keeps for choices made by the
  // user. The test emits it by hand to act as one.
  kinds->setCurrentIndex(kinds->findData("heart"));
  emit kinds->activated(kinds->currentIndex());
  ASSERT_EQ(committed.size(), 1);
  EXPECT_EQ(committed[0][0].toMap()["path_kind"], "heart");

  path.path = "M0 0 L1 0 L1 1 Z";  // an imported outline
  panel.load_layer(layer_of("p", path, 0, 0, 100, 100));
  EXPECT_EQ(combo_text("path_kind"), "Custom Shape");
  // An empty path_kind tells the receiver that no built-in outline was chosen. Sending a name here
  // would replace the imported outline on Apply.
  EXPECT_EQ(panel.apply_payload()["path_kind"], "") << "a custom outline is left as it is";
  // This outline is recognised and shown by its label, yet the payload still sends an empty kind,
  // so a name in the list does not by itself mean that a kind is sent.
  path.path = QString::fromLatin1(element_outlines().front().data);  // an outline of the Elements panel
  panel.load_layer(layer_of("p", path, 0, 0, 100, 100));
  EXPECT_EQ(combo_text("path_kind"), QString::fromUtf8(element_outlines().front().label));
  EXPECT_EQ(panel.apply_payload()["path_kind"], "");
  path.path = "M0 0 L1 0 L1 1 Z";
  panel.load_layer(layer_of("p", path, 0, 0, 100, 100));
  EXPECT_EQ(combo_text("path_kind"), "Custom Shape") << "the name does not stay behind";

  ShapeObjectModel line;
  line.shape_type = ShapeType::Line;
  line.line_direction = LineDirection::Up;
  line.line_end = LineEnd::OpenArrow;
  panel.load_layer(layer_of("l", line, 0, 0, 200, 50));
  // The list shows "Rising" while the payload carries "up": the controls keep a stored value apart
  // from the words on display.
  EXPECT_EQ(combo_text("line_direction"), "Rising");
  EXPECT_EQ(combo_text("line_start"), "None");
  EXPECT_EQ(combo_text("line_end"), "Open Arrow");
  EXPECT_EQ(form_of(control("stroke_width"))->labelForField(control("stroke_width"))->property("text"), "Line Width");
  const QVariantMap payload = panel.apply_payload();
  EXPECT_EQ(payload["line_direction"], "up");
  EXPECT_EQ(payload["line_end"], "open_arrow");
}

TEST_F(PropertiesPanelTest, ColourSwatchesShowTheTypedColourAndCommitTheChosenOne) {
  for (const char* field : {"selection_color", "fill", "gradient_start", "gradient_end", "stroke_color",
                            "shadow_color", "icon_tint"}) {
    // The result is not needed, as control() itself fails when the swatch is missing or of another
    // type. Every colour field must have a swatch named after it with "_swatch" added.
    control<ColourSwatchButton>((std::string(field) + "_swatch").c_str());
  }
  // A swatch is usable while its field is: multi-edit leaves borders alone.
  const LayerModel a = layer_of("a", ShapeObjectModel{}, 0, 0, 10, 10),
                   b = layer_of("b", ShapeObjectModel{}, 0, 0, 10, 10);
  // With two shapes the fill can be shared but the border cannot, and each swatch must follow its
  // field. Loading one shape again has to enable the border swatch.
  panel.load_layers({a, b});
  EXPECT_FALSE(control("stroke_color_swatch")->isEnabled());
  EXPECT_TRUE(control("fill_swatch")->isEnabled());
  panel.load_layers({a});
  EXPECT_TRUE(control("stroke_color_swatch")->isEnabled());
  test::ScriptedInteraction scripted;
  // While this scope lasts, dialogs are answered from the script's list, so each answer must be
  // queued before the click that opens its dialog.
  ScopedUserInteraction scope(scripted);
  ShapeObjectModel shape;
  shape.fill = "#FFAA00";
  panel.load_layer(layer_of("s", shape, 0, 0, 10, 10));
  auto* swatch = control<ColourSwatchButton>("fill_swatch");
  auto* fill = control<QLineEdit>("fill");
  EXPECT_EQ(swatch->colour(), QColor("#FFAA00"));
  fill->clear();
  // Typed characters are added to what the field holds, hence the clear() above. Typing "zz" next
  // gives "#123456zz", which is no colour, and the swatch becomes invalid instead of keeping the
  // last good one.
  QTest::keyClicks(fill, "#123456");
  EXPECT_EQ(swatch->colour(), QColor("#123456"));
  QTest::keyClicks(fill, "zz");
  EXPECT_FALSE(swatch->colour().isValid());

  // The colours are supplied by a callback. They come first in the dialog's custom colours, which
  // return them in capitals: "#0f172a" is expected back as "#0F172A".
  panel.set_custom_colours([] { return QStringList{"#0f172a", "#F97316", "#F8FAFC"}; });
  QStringList offered;
  scripted.dialog_answers.push_back(test::pick_colour(QColor("#2d7ff9"), &offered));
  // The spy is created after the typing above, so the single commit counted below comes from the
  // dialog.
  QSignalSpy committed(&panel, &PropertiesPanel::edit_committed);
  swatch->click();
  EXPECT_EQ(offered.mid(0, 3), (QStringList{"#0F172A", "#F97316", "#F8FAFC"}));
  EXPECT_EQ(fill->text(), "#2D7FF9");
  EXPECT_EQ(swatch->colour(), QColor("#2D7FF9"));
  ASSERT_EQ(committed.size(), 1);
  EXPECT_EQ(committed[0][0].toMap()["fill"], "#2D7FF9");
  // The second argument names the field that was changed, next to the map of values.
  EXPECT_EQ(committed[0][1], "fill");

  // A brand kit that cannot be read still lets the dialog open; cancelling it changes nothing.
  panel.set_custom_colours([]() -> QStringList { throw std::runtime_error("unreadable kit"); });
  int opened = 0;
  // Counting the calls proves that the dialog opened. Without it, a click that did nothing at all
  // would pass the two checks on the unchanged fill.
  scripted.dialog_answers.push_back([&opened](QDialog&) {
    ++opened;
    return int(QDialog::Rejected);
  });
  swatch->click();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(fill->text(), "#2D7FF9");
  EXPECT_EQ(committed.size(), 1);

  // The dialog offers opacity; a translucent choice is written with its alpha last, and a
  // typed one reads the same way.
  bool alpha_offered = false;
  scripted.dialog_answers.push_back([&alpha_offered](QDialog& dialog) {
    // The cast to a reference throws if the dialog is of another type, so a different picker
    // cannot slip through unnoticed.
    alpha_offered = dynamic_cast<QColorDialog&>(dialog).testOption(QColorDialog::ShowAlphaChannel);
    return test::pick_colour(QColor(0x2D, 0x7F, 0xF9, 0x80))(dialog);
  });
  swatch->click();
  EXPECT_TRUE(alpha_offered);
  EXPECT_EQ(fill->text(), "#2D7FF980");
  EXPECT_EQ(committed.last()[0].toMap()["fill"], "#2D7FF980");
  // Read with the alpha last, this is red 255 with alpha 0x40. Qt's own eight-digit form puts the
  // alpha first and would read the same text as an opaque blue of 0x40.
  fill->setText("#FF000040");
  EXPECT_EQ(swatch->colour(), QColor(255, 0, 0, 0x40));
}

TEST_F(PropertiesPanelTest, LoadingATextLayerGuessesItsStyleAndLearnsItsFont) {
  struct Case {
    int size;
    bool bold;
    const char* style;
  };
  // The guess goes by size unless the text is bold: 14 is a caption, 15 to 20 body, 24 to 30 a
  // subheading and 36 a headline. Bold wins over size, so a bold 12 is a headline. The case with
  // size 0 must stay last, because the check after the loop reads the font size it leaves in the
  // panel.
  const Case cases[] = {{20, false, "Body"},    {14, false, "Caption"},  {30, false, "Subheading"},
                        {12, true, "Headline"}, {36, false, "Headline"}, {24, false, "Subheading"},
                        {15, false, "Body"},    {0, false, "Subheading"}};
  for (const Case& c : cases) {
    panel.load_layer(text_layer("t", c.size, c.bold));
    EXPECT_EQ(combo_text("text_style"), c.style) << c.size << (c.bold ? " bold" : "");
  }
  EXPECT_EQ(spin("font_size"), 24);  // size 0 loads as 24

  LayerModel odd = text_layer("odd", 20);
  odd.as<TextObjectModel>()->font_family = "DejaVu Serif";
  // Values the controls cannot show are replaced while loading: a line height of 0 becomes 115,
  // and an unknown alignment falls back to Left.
  odd.as<TextObjectModel>()->line_height = 0;
  odd.as<TextObjectModel>()->text_align = "sideways";
  panel.load_layer(odd);
  EXPECT_EQ(combo_text("font_family"), "DejaVu Serif");
  EXPECT_EQ(spin("line_height"), 115);
  EXPECT_EQ(combo_text("text_align"), "Left");
  EXPECT_EQ(control<QLabel>("info")->text(), "odd");
  panel.load_layer(text_layer("plain", 20));
  EXPECT_EQ(combo_text("font_family"), "Helvetica");
  // The learned family stays listed among the design's families.
  EXPECT_EQ(control<QComboBox>("font_family")->itemText(2), "DejaVu Serif");
}

TEST_F(PropertiesPanelTest, LoadingShapesImagesAndIconsFillsTheirEffectsAndButton) {
  ShapeObjectModel shape;
  shape.fill = "#FFAA00";
  shape.stroke = "#010203";
  shape.stroke_width = 0;
  shape.stroke_style = "wavy";
  // The stops are deliberately out of order. The fields must show the stops at 0.0 and 1.0,
  // "#111111" and "#222222". Taking the first and last in the list would give "#222222" and
  // "#999999" instead. The middle stop has no field of its own.
  shape.gradient = GradientModel{"radial", 30, {{1.0, "#222222"}, {0.0, "#111111"}, {0.5, "#999999"}}};
  ShadowModel shadow;
  shadow.blur = 0;
  shadow.color = "#445566";
  shape.shadow = shadow;
  panel.load_layer(layer_of("s", shape, 0, 0, 10, 10));
  EXPECT_EQ(text_of("fill"), "#FFAA00");
  // "wavy" is not among the styles on offer, so the list falls back to Solid.
  EXPECT_EQ(combo_text("stroke_style"), "Solid");
  EXPECT_EQ(text_of("stroke_color"), "#010203");
  EXPECT_EQ(spin("stroke_width"), 0);
  EXPECT_TRUE(control<QCheckBox>("gradient_enabled")->isChecked());
  EXPECT_EQ(combo_text("gradient_type"), "Radial");
  EXPECT_EQ(spin("gradient_angle"), 30);
  EXPECT_EQ(text_of("gradient_start"), "#111111");
  EXPECT_EQ(text_of("gradient_end"), "#222222");
  EXPECT_TRUE(control<QCheckBox>("shadow_enabled")->isChecked());
  // A blur of 0 is a real value and stays 0. It must not be taken for a missing one, as the crop
  // zoom of 0 is below, which loads as 100.
  EXPECT_EQ(spin("shadow_blur"), 0);
  EXPECT_EQ(spin("shadow_offset_y"), 6);
  EXPECT_EQ(text_of("shadow_color"), "#445566");

  ImageObjectModel image;
  image.crop_zoom = 0;
  image.crop_focus = "bottom_right";
  LayerModel logo = layer_of("Brand Logo", image, 0, 0, 10, 10);
  panel.load_layer(logo);
  EXPECT_EQ(control<QPushButton>("image_button")->text(), "Swap Logo");
  EXPECT_EQ(spin("crop_zoom"), 100);
  EXPECT_EQ(combo_text("crop_focus"), "Bottom Right");
  // An image has no fill, gradient or border of its own, so those controls go back to their
  // defaults instead of keeping the shape's values: the blur returns to 18 from 0 and the border
  // width to 1 from 0.
  EXPECT_EQ(text_of("fill"), "#000000");
  EXPECT_FALSE(control<QCheckBox>("gradient_enabled")->isChecked());
  EXPECT_FALSE(control<QCheckBox>("shadow_enabled")->isChecked());
  EXPECT_EQ(spin("shadow_blur"), 18);
  EXPECT_EQ(text_of("shadow_color"), "");
  EXPECT_EQ(spin("stroke_width"), 1);
  // Both names are changed, the one in the content and the one on the layer, so that neither still
  // mentions a logo when the button's caption is checked.
  logo.base().name = "Photo";
  logo.name = "Hero";
  panel.load_layer(logo);
  EXPECT_EQ(control<QPushButton>("image_button")->text(), "Replace Image");

  IconObjectModel icon;
  panel.load_layer(layer_of("c", icon, 0, 0, 10, 10));
  EXPECT_EQ(text_of("fill"), "#000000");
  EXPECT_EQ(text_of("icon_tint"), "");
  icon.color = "#00FF00";
  panel.load_layer(layer_of("c", icon, 0, 0, 10, 10));
  EXPECT_EQ(text_of("icon_tint"), "#00FF00");
}

TEST_F(PropertiesPanelTest, MultiEditShowsSharedValuesAndDisablesPerLayerFields) {
  std::vector<LayerModel> layers{text_layer("a", 30, false, "#FF0000"), text_layer("b", 30, false, "#00FF00"),
                                 text_layer("c", 30, false, "#0000FF")};
  // The shared section name will appear as a placeholder, not as text, so the field itself stays
  // blank while still showing what the layers have in common.
  layers[0].section_name = layers[1].section_name = layers[2].section_name = "Offer";
  layers[2].as<TextObjectModel>()->italic = true;
  // Only the second layer moves. X must still read 10, which tells the first layer's value apart
  // from the last one changed.
  layers[1].base().x = 999;
  panel.load_layers(layers);

  // There is no single current layer in a multi-selection. Callers have to use current_layer_ids,
  // which keeps the order in which the layers were loaded.
  EXPECT_EQ(panel.current_layer_id(), std::nullopt);
  EXPECT_EQ(panel.current_layer_ids(), (QStringList{"a", "b", "c"}));
  EXPECT_EQ(panel.current_layer_type(), "text");
  EXPECT_TRUE(panel.multi_edit());
  EXPECT_EQ(control<QLabel>("info")->text(), "3 layers selected");
  EXPECT_FALSE(control("name")->isEnabled());
  EXPECT_EQ(text_of("name"), "");
  EXPECT_EQ(control<QLineEdit>("name")->placeholderText(), "Names stay unchanged in multi-edit");
  EXPECT_TRUE(control("section_name")->isEnabled());
  EXPECT_EQ(text_of("section_name"), "");
  EXPECT_EQ(control<QLineEdit>("section_name")->placeholderText(), "Offer");
  EXPECT_FALSE(control("x")->isEnabled());
  EXPECT_EQ(control<QDoubleSpinBox>("x")->value(), 10);  // the first layer's
  EXPECT_FALSE(control("text")->isEnabled());
  EXPECT_EQ(control<QLineEdit>("text")->placeholderText(), "Text stays unchanged");
  EXPECT_EQ(combo_text("text_style"), "Subheading");
  EXPECT_EQ(spin("font_size"), 30);
  EXPECT_FALSE(control<QCheckBox>("italic")->isChecked());  // not shared: off
  // The three colours differ, so the field is blank and its placeholder explains what a blank
  // means.
  EXPECT_EQ(text_of("fill"), "");
  EXPECT_EQ(control<QLineEdit>("fill")->placeholderText(), "Leave blank to keep current text colors");
  EXPECT_FALSE(control("shadow_enabled")->isEnabled());

  layers[1].section_name = "Footer";
  // The sizes no longer agree, and the box shows the first layer's 30. A spin box has no blank
  // state, unlike the text fields.
  layers[1].as<TextObjectModel>()->font_size = 50;
  panel.load_layers(layers);
  EXPECT_EQ(control<QLineEdit>("section_name")->placeholderText(), "Apply a shared section name");
  EXPECT_EQ(spin("font_size"), 30);

  ImageObjectModel image;
  image.crop_zoom = 150;
  panel.load_layers({layer_of("i", image, 0, 0, 1, 1), layer_of("j", image, 0, 0, 1, 1)});
  EXPECT_EQ(spin("crop_zoom"), 150);
  EXPECT_FALSE(control("image_button")->isEnabled());
  EXPECT_EQ(control<QPushButton>("image_button")->text(), "Select one image to replace");

  ShapeObjectModel shape;
  shape.fill = "#123456";
  // Layers of different types report "mixed" as their type, and the fill stays blank even though
  // the shape has one.
  panel.load_layers({text_layer("t", 20), layer_of("s", shape, 0, 0, 1, 1)});
  EXPECT_EQ(panel.current_layer_type(), "mixed");
  EXPECT_EQ(text_of("fill"), "");

  // Checks that nothing from multi-edit stays behind: disabled fields, placeholders and the blank
  // fill must all be undone by loading one layer.
  panel.load_layer(layer_of("s", shape, 0, 0, 1, 1));  // back to one layer: everything editable again
  EXPECT_TRUE(control("name")->isEnabled());
  EXPECT_TRUE(control("image_button")->isEnabled());
  EXPECT_TRUE(control("shadow_enabled")->isEnabled());
  EXPECT_EQ(control<QLineEdit>("fill")->placeholderText(), "");
  EXPECT_EQ(text_of("fill"), "#123456");
}

TEST_F(PropertiesPanelTest, ApplySendsThePayloadWithItsExactKeys) {
  QSignalSpy applied(&panel, &PropertiesPanel::apply_requested);
  click("apply");
  EXPECT_EQ(applied.count(), 0);  // nothing loaded

  panel.load_layer(text_layer("t", 20));
  // The spaces around this text and around the border colour below must be trimmed: the payload
  // carries "Header" and "#ABCDEF".
  QTest::keyClicks(control("section_name"), "  Header ");
  control<QLineEdit>("fill")->clear();
  control<QLineEdit>("stroke_color")->setText(" #ABCDEF ");
  click("apply");
  ASSERT_EQ(applied.count(), 1);
  // takeFirst also removes the call from the spy, so the count starts from 0 again and the second
  // Apply is once more call number 1.
  QVariantMap payload = applied.takeFirst().at(0).toMap();
  // These keys are sent for one layer and for several. A key added to the payload has to be added
  // here or to the list below, depending on whether multi-edit sends it.
  const QStringList common{"layer_id",
                           "layer_ids",
                           "multi_edit",
                           "name",
                           "section_name",
                           "x",
                           "y",
                           "width",
                           "height",
                           "text",
                           "text_style",
                           "font_family",
                           "font_size",
                           "text_align",
                           "line_height",
                           "text_padding",
                           "paragraph_spacing",
                           "letter_spacing",
                           "bold",
                           "italic",
                           "underline",
                           "fill",
                           "image_fit",
                           "crop_focus",
                           "crop_offset_x",
                           "crop_offset_y",
                           "crop_zoom",
                           "rotation"};
  // Sent for a single layer only. Leaving these out in multi-edit keeps the effects, borders and
  // line ends of the selected layers from being overwritten by whatever the disabled controls
  // hold.
  const QStringList effects{"corner_radius",     "picture_corner_radius",    "path_kind", "line_direction",
                            "line_start",        "line_end",                 "stroke_style",   "stroke_color",   "stroke_width",
                            "gradient_enabled", "gradient_type",  "gradient_angle", "gradient_start",
                            "gradient_end",     "shadow_enabled", "shadow_blur",    "shadow_offset_y",
                            "shadow_opacity",   "shadow_color",   "icon_tint"};
  QStringList keys = common + effects;
  // A QVariantMap returns its keys in sorted order, so the expected list is sorted to match.
  keys.sort();
  // The keys are compared before any value is read, because the [] operator on a map inserts a key
  // that is missing and would hide its absence.
  EXPECT_EQ(payload.keys(), keys);
  EXPECT_EQ(payload["layer_id"], "t");
  EXPECT_EQ(payload["layer_ids"].toStringList(), QStringList{"t"});
  EXPECT_EQ(payload["multi_edit"], false);
  EXPECT_EQ(payload["section_name"], "Header");
  EXPECT_EQ(payload["fill"], "#000000");  // single-layer blank fill
  EXPECT_EQ(payload["stroke_color"], "#ABCDEF");
  EXPECT_EQ(payload["text_style"], "body");
  EXPECT_EQ(payload["font_family"], "Helvetica");
  EXPECT_EQ(payload["font_size"], 20);
  EXPECT_EQ(payload["x"], 10.0);

  panel.load_layers({text_layer("a", 20, false, "#FF0000"), text_layer("b", 20)});
  click("apply");
  ASSERT_EQ(applied.count(), 1);
  payload = applied.takeFirst().at(0).toMap();
  keys = common;
  keys.sort();
  EXPECT_EQ(payload.keys(), keys);  // no effect keys in multi-edit
  // The key is present, as the comparison above shows, but its value is an invalid QVariant:
  // several layers have no single id.
  EXPECT_FALSE(payload["layer_id"].isValid());
  EXPECT_EQ(payload["layer_ids"].toStringList(), (QStringList{"a", "b"}));
  // A blank fill means two different things: black for one layer, as checked above, and no change
  // for several.
  EXPECT_EQ(payload["fill"].toString(), "");  // blank keeps each layer's colour
}

TEST_F(PropertiesPanelTest, LoadThenApplyLeavesEveryKindOfLayerAsItWas) {
  TextObjectModel text;
  text.text = "Big sale";
  text.font_family = "Georgia";
  text.font_size = 52;
  text.bold = true;
  text.text_align = "center";
  text.line_height = 105;
  text.text_padding = 8;
  text.letter_spacing = -5;
  text.color = "#FFFFFF";
  ShadowModel shadow;
  // The payload has no key for the horizontal offset of a shadow, so this value survives only if
  // applying keeps what the layer already had.
  shadow.offset_x = 4;
  shadow.blur = 30;
  text.shadow = shadow;
  ShapeObjectModel shape;
  shape.corner_radius = 24;
  shape.stroke_style = "dash";
  shape.gradient = GradientModel{"linear", 90, {{0.0, "#2D7FF9"}, {1.0, "#12233B"}}};
  shape.fill = "#2D7FF9";
  ImageObjectModel image;
  image.asset_id = "a.png";
  image.scale_mode = "fill";
  image.crop_focus = "top";
  image.crop_offset_y = -40;
  image.crop_zoom = 180;
  IconObjectModel icon;
  icon.color = "#FF0000";
  // The path matches no built-in outline, so the payload's empty path_kind has to leave it alone.
  // The fill also tests that the alpha at the end is kept, and the negative angle that the
  // rotation is.
  ShapeObjectModel custom;  // an outline of no built-in kind, translucent, turned
  custom.shape_type = ShapeType::Path;
  custom.path = "M0 0 L1 0.5 L0 1 Z";
  custom.fill = "#FF000080";
  custom.rotation = -30;
  // The line is placed below with a height of 0, which must come back as 0 and not be raised to
  // some smallest size.
  ShapeObjectModel arrow;  // a level line with an open head at its start
  arrow.shape_type = ShapeType::Line;
  arrow.line_direction = LineDirection::Up;
  arrow.line_start = LineEnd::OpenArrow;
  arrow.stroke_width = 6;
  ProjectModel project =
      test::make_project(1080, 1080,
                         {layer_of("t", text, 10.5, 20, 300, 80), layer_of("s", shape, 5, 5, 200, 100),
                          layer_of("i", image, 0, 0, 320, 320), layer_of("c", icon, 1, 2, 64, 64),
                          layer_of("p", custom, 40, 40, 90, 60), layer_of("l", arrow, 40, 400, 300, 0)});
  project.layers()[1].section_name = "Offer";
  // The copy is both the source of the layers loaded and the measure of the result, while project
  // takes the changes.
  const ProjectModel before = project;

  QSignalSpy applied(&panel, &PropertiesPanel::apply_requested);
  // The payloads are all gathered before any is applied, so each one comes from an untouched
  // layer.
  for (const LayerModel& layer : before.pages[0].layers) {
    panel.load_layer(layer);
    click("apply");
  }
  ASSERT_EQ(applied.count(), 6);
  for (const QList<QVariant>& call : applied) apply_properties(project, call.at(0).toMap());
  // Compares whole projects, so it also catches changes to values that the panel neither shows nor
  // sends.
  EXPECT_EQ(project, before);
}

TEST_F(PropertiesPanelTest, SelectedTextButtonsAskForFormattingOfOneTextLayer) {
  QSignalSpy requests(&panel, &PropertiesPanel::selection_format_requested);
  click("selection_bold");
  EXPECT_EQ(requests.count(), 0);  // nothing loaded

  panel.load_layer(text_layer("t", 20));
  click("selection_bold");
  click("selection_italic");
  click("selection_underline");
  // The fifth kind of request depends on the colour field. With nothing in it the click sends no
  // request, so this line has no entry in the expected list.
  click("selection_color_button");  // blank colour: nothing
  QTest::keyClicks(control("selection_color"), " #FF3B30 ");
  click("selection_color_button");
  click("selection_clear");
  QSpinBox* size = control<QSpinBox>("selection_size");
  // Selecting the old text makes the typing replace it. Each key press changes the value, so
  // typing "24" sends two requests, first for 2 and then for 24.
  size->setFocus();
  size->selectAll();
  QTest::keyClicks(size, "24");

  QList<QVariantMap> sent;
  for (const QList<QVariant>& call : requests) sent << call.at(0).toMap();
  const QList<QVariantMap> expected{
      {{"layer_id", "t"}, {"bold", true}},      {{"layer_id", "t"}, {"italic", true}},
      {{"layer_id", "t"}, {"underline", true}}, {{"layer_id", "t"}, {"color", "#FF3B30"}},
      {{"layer_id", "t"}, {"clear", true}},     {{"layer_id", "t"}, {"font_size", 2}},
      {{"layer_id", "t"}, {"font_size", 24}}};
  EXPECT_EQ(sent, expected);

  // Empties the spy, so the count of 0 at the end covers both the reset and the click made with
  // two layers loaded.
  requests.clear();
  panel.clear();  // resets the size to 0 without asking
  EXPECT_EQ(size->value(), 0);
  EXPECT_EQ(size->text(), "size");
  EXPECT_EQ(text_of("selection_color"), "");
  panel.load_layers({text_layer("a", 20), text_layer("b", 20)});
  click("selection_bold");
  EXPECT_EQ(requests.count(), 0);  // not in multi-edit
}

TEST_F(PropertiesPanelTest, SelectedTextButtonsLeaveTheKeyboardFocusWhereItWas) {
  QLineEdit outside;  // stands in for the canvas holding the text cursor
  panel.show();
  outside.show();
  QApplication::setActiveWindow(&outside);
  // A window becomes active only after events have been handled, and without an active window no
  // widget holds the keyboard focus. The test stops here if that does not happen.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&outside));
  outside.setFocus();
  ASSERT_TRUE(outside.hasFocus());
  panel.load_layer(text_layer("t", 20));
  // The panel is made the active window before the clicks, so a button that accepted focus would
  // get it and the check in the loop would notice.
  QApplication::setActiveWindow(&panel);
  for (const char* name : {"selection_bold", "selection_italic", "selection_underline",
                           "selection_color_button", "selection_clear"}) {
    outside.setFocus();
    click(name);
    EXPECT_NE(QApplication::focusWidget(), control(name)) << name;
  }
  QTest::mouseClick(control("selection_color"), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), control("selection_color"));  // it does take focus by click
}

TEST_F(PropertiesPanelTest, ClearingReturnsToTheEmptyPanel) {
  // Size 60, bold and a section name all differ from the empty panel's values, so a control that
  // clear() skipped would be noticed.
  LayerModel styled = text_layer("t", 60, true);
  styled.section_name = "Header";
  panel.load_layer(styled);
  panel.set_selection_feedback("Applied to the highlighted text (3 styled spans).");
  EXPECT_EQ(control<QLabel>("selection_hint")->text(), "Applied to the highlighted text (3 styled spans).");

  panel.clear();
  EXPECT_EQ(panel.current_layer_id(), std::nullopt);
  EXPECT_TRUE(panel.current_layer_ids().isEmpty());
  EXPECT_EQ(panel.current_layer_type(), std::nullopt);
  EXPECT_EQ(control<QLabel>("info")->text(), "No selection");
  EXPECT_EQ(text_of("section_name"), "");
  EXPECT_EQ(control<QDoubleSpinBox>("width")->value(), 0);
  EXPECT_EQ(spin("font_size"), 24);
  EXPECT_EQ(spin("line_height"), 115);
  EXPECT_FALSE(control<QCheckBox>("bold")->isChecked());
  EXPECT_EQ(text_of("fill"), "#000000");
  EXPECT_EQ(spin("crop_zoom"), 100);
  EXPECT_EQ(control<QLabel>("selection_hint")->text(), "Highlight words in the canvas, then use these.");
  // The style returns to Headline although the size is back at 24, which loading a layer would
  // take for a subheading. Clearing therefore sets the list directly and does not guess from the
  // size.
  EXPECT_EQ(combo_text("text_style"), "Headline");
}

}  // namespace
}  // namespace maquetra
