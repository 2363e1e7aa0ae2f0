#pragma once

#include <QGraphicsItem>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

class QGraphicsScene;

// Snapping of a moving item's edges and centres to the canvas's edges and centre lines and
// to the edges and centres of every other design item, with guides while a snap holds. A box
// that comes near the middle between two neighbours of its row (or column), or as far from
// its neighbour as that one is from the next, snaps to the equal spacing, which marks show.
// Items dragged together snap as one box: their union, measured against the items that stay.
namespace maquetra {

inline constexpr double SNAP_THRESHOLD = 8.0;

struct SnapResult {
  QPointF pos;
  bool snap_x = false;
  bool snap_y = false;
  std::optional<double> guide_x;
  std::optional<double> guide_y;
  // The gaps shown equal, each from one box's edge to the next box's edge.
  std::vector<QLineF> spacing = {};
};

// How far to move `box` (scene units) so that it snaps among `others` (the boxes of the items
// that stay, topmost first) on a canvas of `canvas_size`: lines first, then equal spacing
// when it is strictly closer. The result's `pos` is the offset.
SnapResult snap_box(const QRectF& box, const std::vector<QRectF>& others, QSizeF canvas_size,
                    double threshold = SNAP_THRESHOLD);

// The three probes of a span: start, middle, end.
std::array<double, 3> _edges(double start, double size);

// The position to use for `moving_item` proposed at `new_pos` (its top-left, scene
// coordinates). `scene` must be a DesignScene: it gives the canvas, the items dragged together
// and shows the guides. Throws ValueError for any other scene.
SnapResult snap_position(QGraphicsScene* scene, QGraphicsItem* moving_item, QPointF new_pos,
                         double threshold = SNAP_THRESHOLD);

// The body of the snapping hook: the snapped position, or `proposed` unchanged when the
// search fails for any reason.
QVariant snapped_position(QGraphicsItem* item, const QVariant& proposed) noexcept;

// Routes every position change of an item that is in a scene through the snapping search,
// whether a drag or the program moved it. Needs ItemSendsGeometryChanges.
template <class Base>
class SnapMixin : public Base {
 public:
  template <class... Args>
  explicit SnapMixin(Args&&... args) : Base(std::forward<Args>(args)...) {}

 protected:
  QVariant itemChange(QGraphicsItem::GraphicsItemChange change, const QVariant& value) override {
    if (change == QGraphicsItem::ItemPositionChange && this->scene() != nullptr) {
      return snapped_position(this, value);
    }
    return Base::itemChange(change, value);
  }
};

}  // namespace maquetra
