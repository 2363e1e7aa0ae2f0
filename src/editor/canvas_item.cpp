#include "editor/canvas_item.h"

#include <QPainter>
#include <QTransform>

#include "editor/design_scene.h"
#include "editor/icon_graphics_item.h"
#include "editor/image_graphics_item.h"
#include "editor/shape_items.h"
#include "editor/text_graphics_item.h"

namespace maquetra {

QString layer_id_of(const QGraphicsItem* item) { return item->data(ITEM_DATA_KEY).toString(); }

QRectF design_rect(const QGraphicsItem* item) {
  // Outlines are left out, so that boxes line up exactly whatever their stroke width.
  switch (item->type()) {
    case RectItemType:
      return static_cast<const RectGraphicsItem*>(item)->rect();
    case EllipseItemType:
      return static_cast<const EllipseGraphicsItem*>(item)->rect();
    case ImageItemType:
      return static_cast<const ImageGraphicsItem*>(item)->pictureRect();
    case PathItemType:
    case LineItemType:
      return static_cast<const QGraphicsRectItem*>(item)->rect();
    case TextItemType: {
      // The box its lines wrap in, also where a long word runs past its edge.
      const auto* text = static_cast<const TextGraphicsItem*>(item);
      const QRectF laid_out = text->boundingRect();
      return text->textWidth() > 0 ? QRectF(0, 0, text->textWidth(), laid_out.height()) : laid_out;
    }
    default:
      return item->boundingRect();
  }
}

void apply_rotation(QGraphicsItem* item, double degrees) {
  item->setTransformOriginPoint(design_rect(item).center());
  item->setRotation(degrees);
}

QPointF unturned_position(const QGraphicsItem* item, QSizeF box) {
  if (item->rotation() == 0) return item->pos();
  // The scene maps a point p of the item to pos + o + R(p - o) for the turning point o. The
  // same placement about the box's centre c needs pos' = pos + (o - c) - R(o - c).
  const QPointF shift = item->transformOriginPoint() - QPointF(box.width() / 2, box.height() / 2);
  return item->pos() + shift - QTransform().rotate(item->rotation()).map(shift);
}

void init_design_item(QGraphicsItem* item, const QString& layer_id) {
  item->setData(ITEM_DATA_KEY, layer_id);
  item->setFlag(QGraphicsItem::ItemIsSelectable);
  item->setFlag(QGraphicsItem::ItemIsMovable);
  item->setFlag(QGraphicsItem::ItemSendsGeometryChanges);
  // A click on an item is for that item only: it must not hand the keyboard to a text
  // item lying underneath, which would start editing it and highlight all its words.
  item->setFlag(QGraphicsItem::ItemStopsClickFocusPropagation);
}

bool editor_furniture_shown(const QGraphicsItem* item) {
  const auto* scene = dynamic_cast<const DesignScene*>(item->scene());
  return scene == nullptr || !scene->painting_for_output();
}

bool draws_selection(const QGraphicsItem* item) { return item->isSelected() && editor_furniture_shown(item); }

QStyleOptionGraphicsItem toolkit_option(const QGraphicsItem* item, const QStyleOptionGraphicsItem* option) {
  QStyleOptionGraphicsItem copy(*option);
  if (!editor_furniture_shown(item)) copy.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
  return copy;
}

void paint_selection_frame(const QGraphicsItem* item, QPainter* painter, const QRectF& frame) {
  if (!draws_selection(item)) return;
  painter->save();
  painter->setClipping(false);
  painter->setPen(QPen(QColor(SELECTION_BLUE), 1, Qt::DashLine));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(frame);
  painter->restore();
}

void resize_design_item(QGraphicsItem* item, QSizeF size) {
  switch (item->type()) {
    case RectItemType:
    case PathItemType:
    case LineItemType:
      static_cast<QGraphicsRectItem*>(item)->setRect(0, 0, size.width(), size.height());
      return;
    case EllipseItemType:
      static_cast<EllipseGraphicsItem*>(item)->setRect(0, 0, size.width(), size.height());
      return;
    case TextItemType:
      static_cast<TextGraphicsItem*>(item)->setTextWidth(size.width());
      return;
    case IconItemType:
      static_cast<IconGraphicsItem*>(item)->setRect(0, 0, size.width(), size.height());
      return;
    case ImageItemType:
      static_cast<ImageGraphicsItem*>(item)->setRect(0, 0, size.width(), size.height());
      return;
    default:
      return;
  }
}

double minimum_item_side(const QGraphicsItem* item) { return item->type() == LineItemType ? 0 : MIN_ITEM_SIZE; }

bool keeps_aspect(const QGraphicsItem* item) { return item->type() == ImageItemType; }

}  // namespace maquetra
