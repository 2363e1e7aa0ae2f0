#include "editor/snapping.h"

#include <QSet>
#include <algorithm>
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
      // The stored distance keeps its sign because it is the shift to apply. With a line at 500,
      // probes 296, 396 and 496 and a threshold of 8, only 496 matches, with distance 4, so the
      // start moves from 296 to 300.
      if (std::abs(d) <= threshold && (!best.line || std::abs(d) < std::abs(best.distance))) {
        best.line = line;
        best.distance = d;
      }
    }
  }
  return best;
}

// One axis of a box: where it starts and ends, and across it.
struct Span {
  double start;
  double end;
};
Span along(const QRectF& r, bool horizontal) {
  return horizontal ? Span{r.left(), r.right()} : Span{r.top(), r.bottom()};
}
Span across(const QRectF& r, bool horizontal) {
  return horizontal ? Span{r.top(), r.bottom()} : Span{r.left(), r.right()};
}

// A segment along the axis from `from` to `to`, at `level` across it.
QLineF gap_line(double from, double to, double level, bool horizontal) {
  return horizontal ? QLineF(from, level, to, level) : QLineF(level, from, level, to);
}

struct Spacing {
  double distance = 0;
  std::vector<QLineF> gaps;
};

// Equal spacing on one axis: the box in the middle between its nearest neighbours on both
// sides, or beyond its nearest neighbour by the gap between that one and the next. Only
// boxes that share some of the box's extent across the axis are its neighbours.
std::optional<Spacing> equal_spacing(const QRectF& box, const std::vector<QRectF>& others, bool horizontal,
                                     double threshold) {
  const Span own = along(box, horizontal);
  const Span level_span = across(box, horizontal);
  const double size = own.end - own.start;
  std::vector<Span> before;  // neighbours on the near side of the box's middle
  std::vector<Span> after;
  for (const QRectF& other : others) {
    const Span a = across(other, horizontal);
    if (a.end <= level_span.start || a.start >= level_span.end) continue;
    const Span s = along(other, horizontal);
    if (s.end <= own.start + threshold && s.end <= (own.start + own.end) / 2) before.push_back(s);
    if (s.start >= own.end - threshold && s.start >= (own.start + own.end) / 2) after.push_back(s);
  }
  const double level = (level_span.start + level_span.end) / 2;
  std::optional<Spacing> best;
  const auto offer = [&](double target_start, std::vector<QLineF> gaps) {
    const double d = target_start - own.start;
    if (std::abs(d) > threshold || (best && std::abs(d) >= std::abs(best->distance))) return;
    best = Spacing{d, std::move(gaps)};
  };
  const auto nearest_before = [](const std::vector<Span>& spans, double limit) -> std::optional<Span> {
    std::optional<Span> found;
    for (const Span& s : spans) {
      if (s.end <= limit && (!found || s.end > found->end)) found = s;
    }
    return found;
  };
  const auto nearest_after = [](const std::vector<Span>& spans, double limit) -> std::optional<Span> {
    std::optional<Span> found;
    for (const Span& s : spans) {
      if (s.start >= limit && (!found || s.start < found->start)) found = s;
    }
    return found;
  };
  const std::optional<Span> left = nearest_before(before, own.start + threshold);
  const std::optional<Span> right = nearest_after(after, own.end - threshold);
  if (left && right) {
    const double gap = (right->start - left->end - size) / 2;
    if (gap > 0) {
      const double start = left->end + gap;
      offer(start, {gap_line(left->end, start, level, horizontal),
                    gap_line(start + size, right->start, level, horizontal)});
    }
  }
  if (left) {
    if (const std::optional<Span> next = nearest_before(before, left->start)) {
      const double gap = left->start - next->end;
      if (gap > 0) {
        offer(left->end + gap, {gap_line(next->end, left->start, level, horizontal),
                                gap_line(left->end, left->end + gap, level, horizontal)});
      }
    }
  }
  if (right) {
    if (const std::optional<Span> next = nearest_after(after, right->end)) {
      const double gap = next->start - right->end;
      if (gap > 0) {
        offer(right->start - gap - size, {gap_line(right->start - gap, right->start, level, horizontal),
                                          gap_line(right->end, next->start, level, horizontal)});
      }
    }
  }
  return best;
}

// The boxes of the design items that do not move, topmost first, by the page area they cover.
std::vector<QRectF> boxes_of_others(const QGraphicsScene& scene, const QSet<const QGraphicsItem*>& moving) {
  std::vector<QRectF> boxes;
  for (const QGraphicsItem* item : scene.items()) {
    if (moving.contains(item) || layer_id_of(item).isEmpty()) continue;
    boxes.push_back(item->mapRectToScene(design_rect(item)));
  }
  return boxes;
}

// The page area the item would cover at `pos`.
QRectF turned_box_at(const QGraphicsItem* item, QPointF pos) {
  return item->mapRectToScene(design_rect(item)).translated(pos - item->pos());
}

}  // namespace

std::array<double, 3> _edges(double start, double size) { return {start, start + size / 2, start + size}; }

SnapResult snap_box(const QRectF& box, const std::vector<QRectF>& others, QSizeF canvas_size, double threshold) {
  std::vector<double> vertical = {0.0, canvas_size.width() / 2.0, canvas_size.width()};
  std::vector<double> horizontal = {0.0, canvas_size.height() / 2.0, canvas_size.height()};
  vertical.reserve(3 + 3 * others.size());
  horizontal.reserve(vertical.capacity());
  for (const QRectF& r : others) {
    for (const double x : _edges(r.left(), r.width())) vertical.push_back(x);
    for (const double y : _edges(r.top(), r.height())) horizontal.push_back(y);
  }
  const Match mx = closest(vertical, _edges(box.left(), box.width()), threshold);
  const Match my = closest(horizontal, _edges(box.top(), box.height()), threshold);
  SnapResult result{QPointF(mx.distance, my.distance), mx.line.has_value(), my.line.has_value(), mx.line, my.line};
  // Equal spacing wins only where it is strictly closer than a line.
  const auto spaced = [&](bool along_x, const Match& line) -> bool {
    const std::optional<Spacing> spacing = equal_spacing(box, others, along_x, threshold);
    if (!spacing || (line.line && std::abs(line.distance) <= std::abs(spacing->distance))) return false;
    QPointF& offset = result.pos;
    (along_x ? offset.rx() : offset.ry()) = spacing->distance;
    result.spacing.insert(result.spacing.end(), spacing->gaps.begin(), spacing->gaps.end());
    return true;
  };
  if (spaced(true, mx)) {
    result.snap_x = true;
    result.guide_x.reset();
  }
  if (spaced(false, my)) {
    result.snap_y = true;
    result.guide_y.reset();
  }
  return result;
}

SnapResult snap_position(QGraphicsScene* scene, QGraphicsItem* moving_item, QPointF new_pos, double threshold) {
  auto* design = dynamic_cast<DesignScene*>(scene);
  if (design == nullptr) throw ValueError("Snapping needs a design scene");
  // Items dragged together move by one offset, found for the box around them all.
  QSet<const QGraphicsItem*> moving{moving_item};
  QRectF box = turned_box_at(moving_item, new_pos);
  const std::vector<DesignScene::DragStart>& together = design->dragged_together();
  const auto own = std::find_if(together.begin(), together.end(),
                                [&](const DesignScene::DragStart& start) { return start.item == moving_item; });
  if (own != together.end()) {
    const QPointF offset = new_pos - own->pos;
    box = QRectF();
    for (const DesignScene::DragStart& start : together) {
      moving.insert(start.item);
      box = box.united(turned_box_at(start.item, start.pos + offset));
    }
  }
  const CanvasModel& canvas = design->project().canvas();
  SnapResult result =
      snap_box(box, boxes_of_others(*scene, moving), QSizeF(canvas.width, canvas.height), threshold);
  design->show_snap_guides(result.guide_x, result.guide_y, result.spacing);
  result.pos += new_pos;
  return result;
}

QVariant snapped_position(QGraphicsItem* item, const QVariant& proposed) noexcept {
  try {
    return snap_position(item->scene(), item, proposed.toPointF()).pos;
  } catch (...) {
    return proposed;
  }
}

}  // namespace maquetra
