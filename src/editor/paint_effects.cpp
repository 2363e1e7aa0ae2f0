#include "editor/paint_effects.h"

#include "document/colors.h"
#include <QGraphicsItem>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "editor/drop_shadow_effect.h"

namespace maquetra {

namespace {

constexpr std::array<std::pair<const char*, Qt::PenStyle>, 5> _PEN_STYLES = {{
    {StrokeStyle::None, Qt::NoPen},
    {StrokeStyle::Solid, Qt::SolidLine},
    {StrokeStyle::Dash, Qt::DashLine},
    {StrokeStyle::Dot, Qt::DotLine},
    {StrokeStyle::DashDot, Qt::DashDotLine},
}};

QColor color_or(const QString& text, const QString& fallback) {
  return document_color(text.isEmpty() ? fallback : text);
}

}  // namespace

Qt::PenStyle _pen_style(const QString& stroke_style) {
  for (const auto& [name, style] : _PEN_STYLES) {
    if (stroke_style == QLatin1String(name)) return style;
  }
  return Qt::SolidLine;
}

std::optional<QBrush> gradient_brush(const std::optional<GradientModel>& gradient, double width,
                                     double height) {
  if (!gradient) return std::nullopt;
  const std::vector<GradientStopModel> stops = gradient->sorted_stops();
  if (stops.empty()) return std::nullopt;
  const double w = std::max(1.0, width);
  const double h = std::max(1.0, height);

  std::unique_ptr<QGradient> qt_gradient;
  if (gradient->type == "radial") {
    const QPointF centre(w / 2, h / 2);
    qt_gradient = std::make_unique<QRadialGradient>(centre, std::max(w, h) / 2, centre);
  } else {
    // The line through the centre whose ends lie on the perpendiculars through the box's
    // corners: the first and last colours land exactly in the corners at any angle.
    const double theta = gradient->angle * std::numbers::pi / 180.0;
    const double dx = std::cos(theta);
    const double dy = std::sin(theta);
    const double hw = w / 2;
    const double hh = h / 2;
    const double extent = std::abs(dx) * hw + std::abs(dy) * hh;
    qt_gradient = std::make_unique<QLinearGradient>(QPointF(hw - dx * extent, hh - dy * extent),
                                                    QPointF(hw + dx * extent, hh + dy * extent));
  }
  // setColorAt replaces a stop of equal position, so the later stop in order wins.
  for (const GradientStopModel& stop : stops) {
    qt_gradient->setColorAt(std::clamp(stop.position, 0.0, 1.0), document_color(stop.color));
  }
  return QBrush(*qt_gradient);
}

QBrush fill_brush(const ShapeObjectModel& obj, double width, double height) {
  if (std::optional<QBrush> brush = gradient_brush(obj.gradient, width, height)) return *brush;
  return QBrush(color_or(obj.fill, DEFAULT_SHAPE_FILL));
}

QPen stroke_pen(const ShapeObjectModel& obj) {
  const Qt::PenStyle style = _pen_style(obj.stroke_style);
  // A zero width has to end here, because Qt draws a pen of width 0 as a one-pixel line.
  if (style == Qt::NoPen || obj.stroke_width <= 0) return QPen(Qt::NoPen);
  QPen pen(color_or(obj.stroke, DEFAULT_STROKE_COLOR));
  pen.setStyle(style);
  pen.setWidth(obj.stroke_width);
  return pen;
}

QBrush background_brush(const BackgroundModel& background, double width, double height) {
  // The type decides here: a gradient stored beside another type is ignored, whereas a shape uses
  // its gradient whenever there is one.
  if (background.type == "gradient") {
    if (std::optional<QBrush> brush = gradient_brush(background.gradient, width, height)) return *brush;
  }
  return QBrush(color_or(background.value, DEFAULT_BACKGROUND));
}

int shadow_alpha(int opacity) {
  const int product = 255 * std::clamp(opacity, 0, 100);
  // Integer arithmetic keeps the tie exact: opacity 50 gives 127 remainder 50, and odd 127 goes up
  // to 128; opacity 30 gives 76 remainder 50, and even 76 stays.
  int alpha = product / 100;
  const int remainder = product % 100;
  if (remainder > 50 || (remainder == 50 && alpha % 2 == 1)) ++alpha;
  return alpha;
}

void apply_shadow(QGraphicsItem* item, const std::optional<ShadowModel>& shadow) {
  if (!shadow || !shadow->enabled) {
    item->setGraphicsEffect(nullptr);
    return;
  }
  QColor color = color_or(shadow->color, QStringLiteral("#000000"));
  color.setAlpha(shadow_alpha(shadow->opacity));
  // The offset is the page's: a turned item's shadow still falls the same way.
  const QPointF offset = QTransform().rotate(-item->rotation()).map(QPointF(shadow->offset_x, shadow->offset_y));
  // An effect already in place is updated rather than replaced, so that its rendered
  // shadow survives when nothing about it changed.
  auto* effect = dynamic_cast<DropShadowEffect*>(item->graphicsEffect());
  if (effect == nullptr) {
    effect = new DropShadowEffect();
    item->setGraphicsEffect(effect);
  }
  effect->set_shadow(shadow->blur, offset, color);
}

}  // namespace maquetra
