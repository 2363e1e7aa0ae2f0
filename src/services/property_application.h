#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>
#include <vector>

#include "document/project_model.h"

// How the properties payload (a plain map with the keys of the properties panel) becomes
// document changes. A key that is absent leaves its value alone, so callers may send part of
// a payload.
namespace maquetra {

// One entry of a fixed list of choices: the text shown and the value stored.
struct Choice {
  QString label;  // the English text
  QString value;
  // The label in the interface's language.
  QString shown() const;
};

const QList<Choice>& text_style_choices();
const QList<Choice>& text_align_choices();
const QList<Choice>& image_fit_choices();
const QList<Choice>& crop_focus_choices();
const QList<Choice>& stroke_style_choices();
const QList<Choice>& gradient_type_choices();
// The built-in outlines of path shapes, by label and name.
const QList<Choice>& path_kind_choices();
const QList<Choice>& line_direction_choices();
const QList<Choice>& line_end_choices();

// What a layer holds, in words: "Text", "Picture", "Icon", "Rectangle", "Ellipse", "Line",
// "Arrow" (a line with a head at either end), a built-in outline's label ("Star (5 points)"),
// an Elements panel outline's label ("Wave Divider") or "Custom Shape" for any other outline.
QString object_kind_label(const ObjectModel& object);

struct TextStylePreset {
  int font_size;
  bool bold;
  bool italic;
};
// The preset of a text style value; an unknown value gives the headline preset.
TextStylePreset text_style_preset(const QString& style);
// Size, bold and italic of the preset; underline off.
void apply_text_style(TextObjectModel& text, const QString& style);

// Corner radius, border, gradient, outline and line ends (shapes), tint (icons), corner
// radius (pictures) and shadow (every type), each only when its key is present.
void apply_effect_properties(ObjectModel& object, const QVariantMap& payload);

// What the Edit menu calls the step of a change of one property, by its payload key or
// control name: "Move" (x, y), "Resize", "Rotate", "Change Font", "Change Fill", ...;
// "Change Properties" for any other.
QString property_step_name(const QString& key);

struct AppliedProperties {
  std::vector<QString> layer_ids;   // the changed layers, in page order; empty: nothing done
  bool background_changed = false;  // `canvas_bg` recoloured the active page
};
// Applies the payload to its target layers of the active page: `layer_ids` (non-empty ones),
// else `layer_id`. Outside multi-edit also name, position, size, rotation and text. A layer
// named after its kind ("Line") is renamed when the payload changes the kind ("Arrow"). In
// multi-edit `rotation` turns the layers together about their common centre, by its
// difference from the rotation they share (0 when they differ).
AppliedProperties apply_properties(ProjectModel& project, const QVariantMap& payload);

}  // namespace maquetra
