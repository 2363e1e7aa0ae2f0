/*
 * Turns a rendered SVG into outlines by letting the renderer paint onto a device whose engine
 * records paths instead of making pixels. QPainter reports state changes through updateState, and
 * add and keep combine the stored state with each shape drawn after it. Whatever outlines cannot
 * express clears one flag that nothing sets again, so a single such call discards the whole
 * result.
 */
#include "editor/svg_silhouette.h"

#include <QGradient>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QSvgRenderer>
#include <climits>

namespace maquetra {

namespace {

// The opacity a brush paints with: its colour's, or the mean of a gradient's stops.
double brush_opacity(const QBrush& brush) {
  if (const QGradient* gradient = brush.gradient()) {
    const QGradientStops stops = gradient->stops();
    if (stops.isEmpty()) return 1;
    double sum = 0;
    for (const QGradientStop& stop : stops) sum += stop.second.alphaF();
    // The stops count equally, wherever they lie: alphas 1, 1 and 0 give 2/3 even if the
    // transparent stop sits at the very end.
    return sum / stops.size();
  }
  return brush.color().alphaF();
}

// A paint engine that keeps the outlines of what is drawn instead of drawing it.
class SilhouetteEngine final : public QPaintEngine {
 public:
  // Claiming every feature makes QPainter pass gradients, transforms and opacity on as they are
  // rather than emulate them.
  SilhouetteEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }

  void updateState(const QPaintEngineState& state) override {
    // Only the flagged parts of the state are fresh; the rest keep their values from earlier
    // calls.
    const DirtyFlags flags = state.state();
    if (flags & DirtyPen) pen_ = state.pen();
    if (flags & DirtyBrush) brush_ = state.brush();
    if (flags & DirtyTransform) transform_ = state.transform();
    if (flags & DirtyOpacity) opacity_ = state.opacity();
    if ((flags & (DirtyClipPath | DirtyClipRegion)) && state.clipOperation() != Qt::NoClip)
      traceable_ = false;
    if ((flags & DirtyClipEnabled) && state.isClipEnabled()) traceable_ = false;
    if ((flags & DirtyCompositionMode) && state.compositionMode() != QPainter::CompositionMode_SourceOver)
      traceable_ = false;
  }

  void drawPath(const QPainterPath& path) override { add(path, true); }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
    // A polyline stays open and unfilled; the other modes get the closing edge, so that its stroke
    // is traced too.
    if (mode != PolylineMode) path.closeSubpath();
    path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
    add(path, mode != PolylineMode);
  }
  void drawLines(const QLineF* lines, int count) override {
    QPainterPath path;
    for (int i = 0; i < count; ++i) {
      path.moveTo(lines[i].p1());
      path.lineTo(lines[i].p2());
    }
    add(path, false);
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { traceable_ = false; }
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    traceable_ = false;
  }
  void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { traceable_ = false; }

  bool traceable() const { return traceable_; }
  std::vector<SilhouettePart> take_parts() { return std::move(parts_); }

 private:
  void add(const QPainterPath& path, bool filled) {
    if (filled && brush_.style() != Qt::NoBrush) keep(path, brush_);
    if (pen_.style() != Qt::NoPen) {
      // The stroke is outlined before the transform, so keep scales the pen's width along with the
      // shape.
      QPainterPathStroker stroker(pen_);
      keep(stroker.createStroke(path), pen_.brush());
    }
  }
  void keep(const QPainterPath& outline, const QBrush& brush) {
    if (brush.style() == Qt::TexturePattern) traceable_ = false;
    // A half-transparent colour under a painter opacity of 0.5 gives 0.5 * 0.5 = 0.25; a product
    // of 0 leaves no part.
    const double opacity = brush_opacity(brush) * opacity_;
    if (opacity > 0 && !outline.isEmpty()) parts_.push_back({transform_.map(outline), opacity});
  }

  QPen pen_;
  QBrush brush_;
  QTransform transform_;
  double opacity_ = 1;
  bool traceable_ = true;
  std::vector<SilhouettePart> parts_;
};

class SilhouetteDevice final : public QPaintDevice {
 public:
  QPaintEngine* paintEngine() const override { return &engine_; }
  SilhouetteEngine& engine() { return engine_; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
      case PdmHeight:
        return 100000;
      case PdmWidthMM:
      case PdmHeightMM:
        // 100000 pixels at 96 per inch are 26458 mm, in step with the resolution reported below.
        return 100000 * 254 / 960;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return INT_MAX;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  // Mutable because paintEngine() is const but must hand out an engine that painting changes.
  mutable SilhouetteEngine engine_;
};

}  // namespace

std::optional<std::vector<SilhouettePart>> svg_silhouette(QSvgRenderer& renderer, const QRectF& target) {
  SilhouetteDevice device;
  {
    // The block ends the painter, and with it the painting, before the engine's results are read
    // and moved out.
    QPainter painter(&device);
    renderer.render(&painter, target);
  }
  if (!device.engine().traceable()) return std::nullopt;
  return device.engine().take_parts();
}

}  // namespace maquetra
