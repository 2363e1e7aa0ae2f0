/*
 * Draws the frame, resize handles and rotation knob around the selected layers, and turns drags on
 * them into new sizes, angles and positions. box() supplies a rectangle in local coordinates with
 * its transform to the scene, and painting, hit testing and dragging build on it. A press stores
 * the grabbed handle and the starting geometry of each target in drag_. Every move then computes
 * its result from that stored start, not from the previous move, so rounding and minimum sizes do
 * not add up along the way. Release clears the drag and announces the gesture if the pointer
 * moved.
 */
#include "editor/selection_handles.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <cmath>

#include "editor/canvas_item.h"
#include "editor/design_scene.h"
#include "editor/placement.h"

namespace maquetra {

namespace {

const QColor kFrameColour(SELECTION_BLUE);
// Far beyond any page and its workspace: the frame is found wherever the selection lies.
const QRectF kEverywhere(-1e6, -1e6, 2e6, 2e6);

// The cursor of a resize handle, by the direction it pulls in on the screen.
Qt::CursorShape resize_cursor(BoxHandle handle, double rotation) {
  // The handle's direction from the box's centre, turned with the box. A resize cursor points both
  // ways, so the angle is folded into 0 to 180: a direction of (-0.5, -0.5) is -135 degrees, folds
  // to 45 and gets the falling diagonal. With the box turned by 45 it folds to 90 and gets the
  // vertical cursor.
  const QPointF f = handle_fraction(handle) - QPointF(0.5, 0.5);
  double degrees = std::atan2(f.y(), f.x()) * 180 / M_PI + rotation;
  degrees = std::fmod(std::fmod(degrees, 180.0) + 180.0, 180.0);
  if (degrees < 22.5 || degrees >= 157.5) return Qt::SizeHorCursor;
  if (degrees < 67.5) return Qt::SizeFDiagCursor;
  if (degrees < 112.5) return Qt::SizeVerCursor;
  return Qt::SizeBDiagCursor;
}

bool is_text(const QGraphicsItem* item) { return item->type() == TextItemType; }

}  // namespace

SelectionHandles::SelectionHandles(DesignScene& scene) : scene_(scene) {
  setZValue(kSelectionZ);
  setAcceptHoverEvents(true);
  setAcceptedMouseButtons(Qt::LeftButton);
}

// The items the handles act on. The list is empty while a picture is being cropped or a text
// edited, which also hides the frame, since box() then has nothing to surround.
std::vector<QGraphicsItem*> SelectionHandles::targets() const {
  std::vector<QGraphicsItem*> items;
  if (!scene_.cropping_layer_id().isEmpty() || !scene_.editing_text_layer_id().isEmpty()) return items;
  for (QGraphicsItem* item : scene_.selectedItems()) {
    if (layer_id_of(item).isEmpty()) continue;
    // A locked layer in the selection keeps the whole selection as it is.
    if (!item->isEnabled() || !(item->flags() & ItemIsMovable)) return {};
    if (item->isVisible()) items.push_back(item);
  }
  return items;
}

std::optional<SelectionHandles::Box> SelectionHandles::box() const {
  if (drag_) return current_box();
  const std::vector<QGraphicsItem*> items = targets();
  if (items.empty()) return std::nullopt;
  if (items.size() == 1) {
    // A single item keeps its own transform, so the frame and handles turn with it.
    const QGraphicsItem* item = items.front();
    return Box{design_rect(item), item->sceneTransform(), item->rotation()};
  }
  // Several items get an upright box in scene coordinates, hence the identity transform and zero
  // rotation. The empty starting rectangle adds nothing to the union.
  QRectF bounds;
  for (const QGraphicsItem* item : items) bounds = bounds.united(item->mapRectToScene(design_rect(item)));
  return Box{bounds, QTransform(), 0};
}

// During a drag the box follows what was dragged: the item itself, or the box around them.
SelectionHandles::Box SelectionHandles::current_box() const {
  // Reads the items' live geometry, whereas drag_->box stays as it was at the press. Call it only
  // while drag_ is set.
  if (drag_->items.size() == 1) {
    const QGraphicsItem* item = drag_->items.front().item;
    return Box{design_rect(item), item->sceneTransform(), item->rotation()};
  }
  QRectF bounds;
  for (const Start& start : drag_->items) bounds = bounds.united(start.item->mapRectToScene(design_rect(start.item)));
  return Box{bounds, QTransform(), 0};
}

// Converts screen pixels to scene units, which keeps handles the same size on screen at any zoom:
// at a view scale of 2, 8 pixels are 4 units.
double SelectionHandles::scene_units(double pixels) const { return pixels / scene_.view_scale(); }

QPointF SelectionHandles::handle_position(BoxHandle handle) const {
  const std::optional<Box> b = box();
  return b ? b->to_scene.map(handle_point(b->local, handle)) : QPointF();
}

QPointF SelectionHandles::rotation_handle_position() const {
  const std::optional<Box> b = box();
  if (!b) return {};
  // The offset is applied before mapping, so on a turned item the knob stays outside the item's
  // own top edge rather than straight up on the page.
  return b->to_scene.map(QPointF(b->local.center().x(), b->local.top() - scene_units(kRotationOffsetPixels)));
}

SelectionHandles::Grab SelectionHandles::grab_at(QPointF scene_pos) const {
  const std::optional<Box> b = box();
  if (!b || scene_.painting_for_output()) return {};
  // Testing in the box's own coordinates lets a turned handle be checked as an upright square.
  const QPointF local = b->to_scene.inverted().map(scene_pos);
  // The grab area extends two pixels beyond the drawn handle on each side. shape() uses the same
  // reach, and the two must agree or presses would arrive that grab nothing.
  const double reach = scene_units(kHandlePixels / 2 + 2);
  const auto near = [&](QPointF point) {
    return std::abs(local.x() - point.x()) <= reach && std::abs(local.y() - point.y()) <= reach;
  };
  if (near(QPointF(b->local.center().x(), b->local.top() - scene_units(kRotationOffsetPixels)))) {
    return Grab{std::nullopt, true};
  }
  // Corners before edges: on a small box they come close to each other.
  for (const bool corners : {true, false}) {
    for (const BoxHandle handle : kBoxHandles) {
      if (is_corner(handle) == corners && near(handle_point(b->local, handle))) return Grab{handle, false};
    }
  }
  return {};
}

// The centre is given in the box's local coordinates. A box must exist, which paint() checks
// before it calls this.
QPolygonF SelectionHandles::handle_square(QPointF centre) const {
  const std::optional<Box> b = box();
  const double half = scene_units(kHandlePixels / 2);
  return b->to_scene.map(QPolygonF(QRectF(centre - QPointF(half, half), QSizeF(2 * half, 2 * half))));
}

// A constant rectangle means that a changed selection or zoom never changes the item's bounds,
// which Qt would have to be told about beforehand. shape() narrows down where the mouse counts.
QRectF SelectionHandles::boundingRect() const { return kEverywhere; }

// Covers the handles and the knob but not the area between them, so clicks inside the frame reach
// the items below.
QPainterPath SelectionHandles::shape() const {
  QPainterPath path;
  const std::optional<Box> b = box();
  if (!b || scene_.painting_for_output()) return path;
  // On a small box the squares overlap. With the default odd-even rule the overlaps would become
  // holes that the mouse falls through.
  path.setFillRule(Qt::WindingFill);
  const double reach = scene_units(kHandlePixels / 2 + 2);
  const auto add = [&](QPointF point) {
    path.addPolygon(b->to_scene.map(QPolygonF(QRectF(point - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)))));
    path.closeSubpath();
  };
  for (const BoxHandle handle : kBoxHandles) add(handle_point(b->local, handle));
  add(QPointF(b->local.center().x(), b->local.top() - scene_units(kRotationOffsetPixels)));
  return path;
}

void SelectionHandles::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (!editor_furniture_shown(this)) return;
  const std::optional<Box> b = box();
  if (!b) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  QPen pen(kFrameColour, 1);
  // A cosmetic pen stays one pixel wide whatever the zoom.
  pen.setCosmetic(true);
  painter->setPen(pen);
  painter->setBrush(Qt::NoBrush);
  painter->drawPolygon(b->to_scene.map(QPolygonF(b->local)));
  const QPointF top = b->to_scene.map(QPointF(b->local.center().x(), b->local.top()));
  const QPointF knob = rotation_handle_position();
  painter->drawLine(top, knob);
  painter->setBrush(Qt::white);
  for (const BoxHandle handle : kBoxHandles) painter->drawPolygon(handle_square(handle_point(b->local, handle)));
  const double radius = scene_units(kHandlePixels / 2);
  painter->drawEllipse(knob, radius, radius);
  if (!feedback_.isEmpty()) {
    // Beside the pointer in screen pixels, whatever the zoom.
    const QPointF at = painter->transform().map(feedback_at_) + QPointF(16, 18);
    // The pointer position had to be mapped before this, as the scene transform is gone
    // afterwards; restore() brings it back.
    painter->resetTransform();
    QFont font = painter->font();
    font.setPixelSize(12);
    painter->setFont(font);
    // Measured only after the font is set, so that the label fits the text as drawn.
    const QRectF text = painter->fontMetrics().boundingRect(feedback_);
    const QRectF label(at, text.size() + QSizeF(12, 6));
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(15, 23, 42, 220));
    painter->drawRoundedRect(label, 4, 4);
    painter->setPen(Qt::white);
    painter->drawText(label, Qt::AlignCenter, feedback_);
  }
  painter->restore();
}

void SelectionHandles::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
  const Grab grab = grab_at(event->scenePos());
  const std::optional<Box> b = box();
  if (grab.rotate) {
    setCursor(Qt::CrossCursor);
  } else if (grab.resize && b) {
    setCursor(resize_cursor(*grab.resize, b->rotation));
  } else {
    unsetCursor();
  }
}

void SelectionHandles::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  const Grab grab = grab_at(event->scenePos());
  const std::optional<Box> b = box();
  if (!grab || !b) {
    // An ignored press goes on to the item underneath, which can then be selected or moved.
    event->ignore();
    return;
  }
  Drag drag{grab, *b, event->scenePos(), {}, false};
  for (QGraphicsItem* item : targets()) {
    // For a text the start also holds its scale base, from which place() scales it on every move.
    Start start{item, item->pos(), design_rect(item), item->sceneTransform(), item->rotation(), std::nullopt};
    if (auto* text = qgraphicsitem_cast<TextGraphicsItem*>(item)) start.text = text->scaleBase();
    drag.items.push_back(start);
  }
  // From here on box() follows the dragged items instead of the selection.
  drag_ = std::move(drag);
  event->accept();
}

void SelectionHandles::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
  if (!drag_) return;
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  if (drag_->grab.rotate) {
    turn_to(event->scenePos(), shift);
  } else {
    resize_to(event->scenePos(), shift);
  }
  drag_->changed = true;
  feedback_at_ = event->scenePos();
  update();
  scene_.announce_geometry_change();
}

void SelectionHandles::mouseReleaseEvent(QGraphicsSceneMouseEvent*) {
  if (!drag_) return;
  // Both values are copied out because the reset destroys them. A press released without a move
  // announces nothing.
  const bool changed = drag_->changed;
  const bool rotate = drag_->grab.rotate;
  drag_.reset();
  feedback_.clear();
  unsetCursor();
  update();
  if (changed) scene_.announce_gesture(rotate ? QStringLiteral("Rotate") : QStringLiteral("Resize"));
}

void SelectionHandles::resize_to(QPointF scene_pos, bool shift) {
  const Box& b = drag_->box;
  // Always set here, because mouseMoveEvent sends rotation drags to turn_to instead.
  const BoxHandle handle = *drag_->grab.resize;
  const QPointF f = handle_fraction(handle);
  if (drag_->items.size() == 1) {
    const Start& start = drag_->items.front();
    const bool text = is_text(start.item);
    const bool side = f.y() == 0.5;
    // A text's sides set where its lines wrap; its other handles scale it.
    const bool scales_text = text && !side;
    // For anything but a text, Shift reverses the item's usual behaviour: one that keeps its
    // proportions is freed, and one that does not is held to them.
    const bool keep = text ? scales_text : keeps_aspect(start.item) != shift;
    // The handle follows the pointer from where it was grabbed, wherever on the handle that was.
    const QTransform to_box = b.to_scene.inverted();
    // A handle at x = 100 grabbed at 103 goes to 120, not 123, when the pointer reaches 123, so it
    // does not jump at the start of the drag.
    const QPointF pointer = handle_point(b.local, handle) + to_box.map(scene_pos) - to_box.map(drag_->press);
    const QRectF target = resized_box(b.local, handle, pointer, keep, minimum_item_side(start.item));
    // A text keeps its top where its height follows from its lines.
    const QPointF anchor(1 - f.x(), text && side ? 0 : 1 - f.y());
    // The width ratio since the press is the text's scale, so 200 growing to 300 gives 1.5. Zero
    // tells place() to resize instead.
    place(start, target, anchor, scales_text ? target.width() / b.local.width() : 0);
    // Read after placing, because the item may settle on another size than the target.
    const QSizeF shown = design_rect(start.item).size();
    feedback_ = QStringLiteral("%1 × %2").arg(std::lround(shown.width())).arg(std::lround(shown.height()));
    return;
  }
  // Several items: the box around them resizes, and each item with it.
  const QRectF target =
      resized_box(b.local, handle, handle_point(b.local, handle) + scene_pos - drag_->press, shift, MIN_ITEM_SIZE);
  const double sx = target.width() / b.local.width();
  const double sy = target.height() / b.local.height();
  for (const Start& start : drag_->items) {
    // Each centre keeps its relative place in the box. If the box starts at x = 100 and grows from
    // 200 to 300 wide, a centre at 200 moves to 100 + 100 × 1.5 = 250.
    const QPointF centre = start.to_scene.map(start.box.center());
    const QPointF moved = target.topLeft() + QPointF((centre.x() - b.local.left()) * sx,
                                                     (centre.y() - b.local.top()) * sy);
    // place() expects its target in the item's coordinates at the press, so the new centre is
    // mapped back through the starting transform.
    const QPointF local_centre = start.to_scene.inverted().map(moved);
    // The factors apply along the item's own sides, even when it is turned, and neither side goes
    // below the item's minimum.
    const QSizeF size(std::max(minimum_item_side(start.item), start.box.width() * sx),
                      std::max(minimum_item_side(start.item), start.box.height() * sy));
    place(start, QRectF(local_centre - QPointF(size.width() / 2, size.height() / 2), size), QPointF(0.5, 0.5),
          is_text(start.item) && shift ? sx : 0);
  }
  feedback_ = QStringLiteral("%1 × %2").arg(std::lround(target.width())).arg(std::lround(target.height()));
}

// Gives the item the target's size, then positions it by the anchor, a fraction of the box. The
// target is in the item's coordinates as they were at the press.
void SelectionHandles::place(const Start& start, const QRectF& target, QPointF anchor_fraction, double factor) const {
  QGraphicsItem* item = start.item;
  auto* text = qgraphicsitem_cast<TextGraphicsItem*>(item);
  if (text != nullptr && start.text && factor > 0) {
    text->scaleFrom(*start.text, factor);
  } else {
    resize_design_item(item, target.size());
  }
  // The box the item came to (a text's height follows its lines, a fitted picture its
  // proportions), placed so that the point at the anchor stays where the target puts it.
  const QRectF now = design_rect(item);
  const QPointF anchor = target.topLeft() + QPointF(target.width() * anchor_fraction.x(),
                                                    target.height() * anchor_fraction.y());
  // If a target 100 high yields an item 80 high, a centre anchor at 50 puts its top at 10, so the
  // difference is shared between both ends.
  const QRectF placed(anchor - QPointF(now.width() * anchor_fraction.x(), now.height() * anchor_fraction.y()),
                      now.size());
  // Applied once the size is final, as the centre it turns about moves with the size.
  apply_rotation(item, start.rotation);
  // Turned about the box's centre, the item's centre lies at its position plus that centre.
  move_item_unsnapped(item, start.to_scene.map(placed.center()) - now.center());
}

void SelectionHandles::turn_to(QPointF scene_pos, bool shift) {
  const Box& b = drag_->box;
  // Taken from the box at the press, so the pivot stays put throughout the drag.
  const QPointF centre = b.to_scene.map(b.local.center());
  if (drag_->items.size() == 1) {
    const Start& start = drag_->items.front();
    const double degrees = turned_rotation(start.rotation, centre, drag_->press, scene_pos, shift);
    apply_rotation(start.item, degrees);
    feedback_ = QStringLiteral("%1°").arg(std::lround(degrees));
    return;
  }
  // Several items turn together about the centre of the box around them.
  const double delta = turned_rotation(0, centre, drag_->press, scene_pos, shift);
  // The transforms act on a point in reverse order: the centre goes to the origin, the turn is
  // made, then the centre goes back. A turn of 90 about (100, 100) takes (150, 100) to (100, 150).
  const QTransform turn = QTransform().translate(centre.x(), centre.y()).rotate(delta).translate(-centre.x(), -centre.y());
  for (const Start& start : drag_->items) {
    const QPointF item_centre = turn.map(start.to_scene.map(start.box.center()));
    // Each item turns by the shared angle as well as travelling around the centre, so the group
    // keeps its arrangement.
    apply_rotation(start.item, normalised_turn(start.rotation + delta));
    move_item_unsnapped(start.item, item_centre - design_rect(start.item).center());
  }
  feedback_ = QStringLiteral("%1°").arg(std::lround(delta));
}

}  // namespace maquetra
