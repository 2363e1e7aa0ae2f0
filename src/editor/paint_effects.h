#pragma once

#include <QBrush>
#include <QPen>
#include <optional>

#include "document/objects.h"
#include "document/project_model.h"

class QGraphicsItem;

// The only place where the document's effect records (gradients, fills, outlines, drop
// shadows, canvas backgrounds) become Qt brushes, pens and effects. Every brush is built
// for a box whose top-left corner is (0, 0), which is where shapes and the page draw.
namespace maquetra {

inline const QString DEFAULT_SHAPE_FILL = QStringLiteral("#DDDDDD");
inline const QString DEFAULT_STROKE_COLOR = QStringLiteral("#333333");
inline const QString DEFAULT_BACKGROUND = QStringLiteral("#FFFFFF");

// The pen style of an outline style name (`_PEN_STYLES`); unknown names draw solid.
Qt::PenStyle _pen_style(const QString& stroke_style);

// None when there is no gradient or it has no stops.
std::optional<QBrush> gradient_brush(const std::optional<GradientModel>& gradient, double width,
                                     double height);
// The shape's gradient when it has one, else its solid fill.
QBrush fill_brush(const ShapeObjectModel& obj, double width, double height);
// The outline pen, or an empty pen (Qt::NoPen) when nothing is to be drawn.
QPen stroke_pen(const ShapeObjectModel& obj);
QBrush background_brush(const BackgroundModel& background, double width, double height);

// 255 × opacity / 100 with the opacity clamped to 0..100, rounded half to even.
int shadow_alpha(int opacity);
// Attaches (or updates) the item's drop shadow, or removes its effect when the shadow is
// none or disabled. The offset is measured on the page, so set the item's rotation first.
void apply_shadow(QGraphicsItem* item, const std::optional<ShadowModel>& shadow);

}  // namespace maquetra
