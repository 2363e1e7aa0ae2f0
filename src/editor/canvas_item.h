#pragma once

#include <QGraphicsItem>
#include <QStyleOptionGraphicsItem>

#include "editor/snapping.h"

class QPainter;

// What every design item of the canvas shares: its layer id, its flags, how it is resized
// and the selection decorations that renders for output leave out.
namespace maquetra {

// The item-data slot holding a design item's layer id; the page and the guides have none.
inline constexpr int ITEM_DATA_KEY = 0;
inline constexpr double HANDLE_SIZE = 10.0;  // the crop mode's zoom handles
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

// The dashed frame of a selected item around `frame`, when it draws its selection now.
void paint_selection_frame(const QGraphicsItem* item, QPainter* painter, const QRectF& frame);

// Resizing, by the selection's handles (editor/selection_handles.h): gives the item's design
// box the new size (text: its width, the height following the lines; a picture in fit mode
// shows the picture as large as fits). The position is set separately.
void resize_design_item(QGraphicsItem* item, QSizeF size);
// The least width and height a resize leaves: a line may be level or upright (0).
double minimum_item_side(const QGraphicsItem* item);
// Whether the item's corners keep its proportions without Shift: a picture's do.
bool keeps_aspect(const QGraphicsItem* item);

}  // namespace maquetra
