#pragma once

#include <QCursor>
#include <QGraphicsItem>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>
#include <algorithm>
#include <utility>

#include "editor/snapping.h"

class QPainter;

// What every design item of the canvas shares: its layer id, its flags, the resize handle
// and the selection decorations that renders for output leave out.
namespace maquetra {

// The item-data slot holding a design item's layer id; the page and the guides have none.
inline constexpr int ITEM_DATA_KEY = 0;
inline constexpr double HANDLE_SIZE = 10.0;
inline constexpr double MIN_ITEM_SIZE = 20.0;
inline const QString SELECTION_BLUE = QStringLiteral("#2D7FF9");

// Item types, for qgraphicsitem_cast.
enum DesignItemType {
  RectItemType = QGraphicsItem::UserType + 1,
  EllipseItemType,
  TextItemType,
  IconItemType,
  ImageItemType,
  PathItemType,
  LineItemType,
};

QString layer_id_of(const QGraphicsItem* item);
// The item's design box in item coordinates: a shape's rectangle without its outline, the
// shown picture, the laid-out text. Snapping measures items by it.
QRectF design_rect(const QGraphicsItem* item);
// Turns the item by `degrees` clockwise about the centre of its design box.
void apply_rotation(QGraphicsItem* item, double degrees);
// Where the top-left corner of the item's unturned box lies in the scene when the item is
// turned about its box's centre: the item's position, moved to make up for a box whose size
// changed since the turn was applied (a resize or a retyped text keeps its old turning point).
QPointF unturned_position(const QGraphicsItem* item, QSizeF box);
// Stores the layer id and sets the flags of every design item: selectable, movable and
// sending geometry changes (so position changes reach the snapping hook).
void init_design_item(QGraphicsItem* item, const QString& layer_id);

// False while the item's scene paints for output (no handles, frames or cursors).
bool editor_furniture_shown(const QGraphicsItem* item);
// Whether the item draws its selection decorations now.
bool draws_selection(const QGraphicsItem* item);
// The toolkit's painting options without its own selection outline when it is not to be drawn.
QStyleOptionGraphicsItem toolkit_option(const QGraphicsItem* item, const QStyleOptionGraphicsItem* option);
void clear_scene_snap_guides(const QGraphicsItem* item);

// The dashed frame of a selected item around `frame`, when it draws its selection now.
void paint_selection_frame(const QGraphicsItem* item, QPainter* painter, const QRectF& frame);

// The square handle in the bottom-right corner of `frame`.
QRectF handle_rect(const QRectF& frame);
void paint_handle(QPainter* painter, const QRectF& frame);

// Resizing by the bottom-right handle of a selected item; the top-left corner stays put,
// each side at least MIN_ITEM_SIZE. Items tell where the handle sits and how to resize.
template <class Base>
class ResizableMixin : public Base {
 public:
  template <class... Args>
  explicit ResizableMixin(Args&&... args) : Base(std::forward<Args>(args)...) {
    this->setAcceptHoverEvents(true);
  }
  bool resizing() const { return resizing_; }

  // A selected item's handle can be grabbed even where it lies outside the item's own shape
  // (the corner of an ellipse or a rounded card).
  QPainterPath shape() const override { return with_handle(Base::shape()); }

 protected:
  // The rectangle the handle is measured on, in item coordinates.
  virtual QRectF handle_frame() const = 0;
  virtual void resize_to(qreal width, qreal height) = 0;
  // The least width and height a resize leaves.
  virtual qreal minimum_side() const { return MIN_ITEM_SIZE; }

  QPainterPath with_handle(QPainterPath path) const {
    if (this->isSelected()) {
      path.setFillRule(Qt::WindingFill);
      path.addRect(handle_rect(handle_frame()));
    }
    return path;
  }
  void paint_resize_handle(QPainter* painter) const {
    if (draws_selection(this)) paint_handle(painter, handle_frame());
  }

  void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override {
    this->setCursor(on_handle(event->pos()) ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
    Base::hoverMoveEvent(event);
  }
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && on_handle(event->pos())) {
      resizing_ = true;
      press_scene_pos_ = event->scenePos();
      start_frame_ = handle_frame();
      event->accept();
      return;
    }
    Base::mousePressEvent(event);
  }
  void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override {
    if (!resizing_) {
      Base::mouseMoveEvent(event);
      return;
    }
    // Measured along the item's own axes, so that a turned item grows the way it points.
    const QPointF travel = this->mapFromScene(event->scenePos()) - this->mapFromScene(press_scene_pos_);
    resize_to(std::max(minimum_side(), start_frame_.width() + travel.x()),
              std::max(minimum_side(), start_frame_.height() + travel.y()));
    event->accept();
  }
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override {
    resizing_ = false;
    clear_scene_snap_guides(this);
    Base::mouseReleaseEvent(event);
  }

 private:
  bool on_handle(QPointF pos) const {
    return this->isSelected() && handle_rect(handle_frame()).contains(pos);
  }

  bool resizing_ = false;
  QPointF press_scene_pos_;
  QRectF start_frame_;
};

}  // namespace maquetra
