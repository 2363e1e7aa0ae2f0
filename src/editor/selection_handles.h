#pragma once

#include <QGraphicsItem>
#include <QHash>
#include <QPolygonF>
#include <QString>
#include <QTransform>
#include <optional>
#include <vector>

#include "editor/box_handles.h"
#include "editor/text_graphics_item.h"

namespace maquetra {

class DesignScene;

// The frame of the selection with its handles, above every design item: eight that resize
// and one above the top edge that turns. One selected item shows its own box, turned with
// it; several show one box around them all, and a drag of a handle resizes or turns them
// together. Only the handles take presses; what lies under the rest of the frame gets them.
// While a handle is dragged, the size or the angle shows beside the pointer. Shift keeps a
// box's proportions (a picture keeps them without it) and turns in steps of 15 degrees. A
// text's side handles set the width its lines wrap at; its other handles scale the text.
// Handles keep their size on the screen whatever the zoom (`DesignScene::set_view_scale`).
class SelectionHandles : public QGraphicsItem {
 public:
  static constexpr double kHandlePixels = 9;
  static constexpr double kRotationOffsetPixels = 26;
  static constexpr double kSelectionZ = 1900;  // above the design items, below the guides

  explicit SelectionHandles(DesignScene& scene);

  // What a press at `scene_pos` would grab: a resize handle, the rotation handle, or none.
  struct Grab {
    std::optional<BoxHandle> resize;
    bool rotate = false;
    explicit operator bool() const { return resize.has_value() || rotate; }
  };
  Grab grab_at(QPointF scene_pos) const;
  // The box handles are drawn on: its own coordinates and where they lie in the scene.
  struct Box {
    QRectF local;
    QTransform to_scene;
    double rotation = 0;
  };
  // None when nothing that can be resized is selected (nothing, a locked layer, crop mode).
  std::optional<Box> box() const;
  // The scene position of a handle of the current box.
  QPointF handle_position(BoxHandle handle) const;
  QPointF rotation_handle_position() const;
  // The words beside the pointer while a handle is dragged ("320 × 180", "45°"); empty else.
  const QString& feedback() const { return feedback_; }

  QRectF boundingRect() const override;
  QPainterPath shape() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 protected:
  void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  // Each dragged item as the drag found it.
  struct Start {
    QGraphicsItem* item;
    QPointF pos;
    QRectF box;               // its design box, item coordinates
    QTransform to_scene;      // its scene transform
    double rotation;
    std::optional<TextGraphicsItem::ScaleBase> text;
  };
  struct Drag {
    Grab grab;
    Box box;
    QPointF press;  // scene coordinates
    std::vector<Start> items;
    bool changed = false;
  };

  std::vector<QGraphicsItem*> targets() const;
  // While a handle is dragged: the box of what it drags, as it now stands.
  Box current_box() const;
  double scene_units(double pixels) const;
  QPolygonF handle_square(QPointF centre) const;
  void resize_to(QPointF scene_pos, bool shift);
  void turn_to(QPointF scene_pos, bool shift);
  // Gives the item of `start` the box `target` (coordinates of the box it started in).
  void place(const Start& start, const QRectF& target, QPointF anchor_fraction, double factor) const;

  DesignScene& scene_;
  std::optional<Drag> drag_;
  QString feedback_;
  QPointF feedback_at_;
};

}  // namespace maquetra
