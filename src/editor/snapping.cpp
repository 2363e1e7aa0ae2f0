#include "editor/snapping.h"

#include <cmath>
#include <vector>

#include "document/errors.h"
#include "editor/canvas_item.h"
#include "editor/design_scene.h"

namespace maquetra {

namespace {

struct Match {
  std::optional<double> line;
  double distance = 0;  // line − probe
};

// The closest (line, probe) pair within the threshold; among equally close pairs the first
// found wins, lines in candidate order, probes in their order.
Match closest(const std::vector<double>& lines, const std::array<double, 3>& probes, double threshold) {
  Match best;
  for (const double line : lines) {
    for (const double probe : probes) {
      const double d = line - probe;
      if (std::abs(d) <= threshold && (!best.line || std::abs(d) < std::abs(best.distance))) {
        best.line = line;
        best.distance = d;
      }
    }
  }
  return best;
}

}  // namespace

std::array<double, 3> _edges(double start, double size) { return {start, start + size / 2, start + size}; }

SnapResult snap_position(QGraphicsScene* scene, QGraphicsItem* moving_item, QPointF new_pos,
                         double threshold) {
  auto* design = dynamic_cast<DesignScene*>(scene);
  if (design == nullptr) throw ValueError("Snapping needs a design scene");
  // Items are measured by the page area they cover, turned items by their turned box: the
  // moving item's, placed at the proposed position.
  const QRectF turned = moving_item->mapRectToScene(design_rect(moving_item));
  const QPointF from_position = turned.topLeft() - moving_item->pos();
  const CanvasModel& canvas = design->project().canvas();

  std::vector<double> vertical = {0.0, canvas.width / 2.0, static_cast<double>(canvas.width)};
  std::vector<double> horizontal = {0.0, canvas.height / 2.0, static_cast<double>(canvas.height)};
  const QList<QGraphicsItem*> items = scene->items();
  vertical.reserve(3 + 3 * static_cast<size_t>(items.size()));
  horizontal.reserve(vertical.capacity());
  for (const QGraphicsItem* item : items) {
    if (item == moving_item || layer_id_of(item).isEmpty()) continue;
    const QRectF r = item->mapRectToScene(design_rect(item));
    for (const double x : _edges(r.left(), r.width())) vertical.push_back(x);
    for (const double y : _edges(r.top(), r.height())) horizontal.push_back(y);
  }

  const Match mx = closest(vertical, _edges(new_pos.x() + from_position.x(), turned.width()), threshold);
  const Match my = closest(horizontal, _edges(new_pos.y() + from_position.y(), turned.height()), threshold);
  design->show_snap_guides(mx.line, my.line);
  return SnapResult{QPointF(new_pos.x() + mx.distance, new_pos.y() + my.distance), mx.line.has_value(),
                    my.line.has_value(), mx.line, my.line};
}

QVariant snapped_position(QGraphicsItem* item, const QVariant& proposed) noexcept {
  try {
    return snap_position(item->scene(), item, proposed.toPointF()).pos;
  } catch (...) {
    return proposed;
  }
}

}  // namespace maquetra
