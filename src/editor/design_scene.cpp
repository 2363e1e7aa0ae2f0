/*
 * Builds the graphics scene of the active page from the project model and carries canvas changes
 * back to it. Layers become items through add_item_for_layer and apply_layer_to;
 * sync_back_to_project reads geometry, words and crops from the items, tied to their layers by the
 * id in the item data. A rebuild deletes the design items and draws the model again, so canvas
 * changes must be written back first. Crop mode, text editing and Alt-drag copies are tracked by
 * ids and press positions held in the scene. Export paints the same items under a temporary look.
 */
#include "editor/design_scene.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QHash>
#include <QPainter>
#include <QSet>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <utility>

#include "document/errors.h"
#include "document/file_io.h"
#include "document/colors.h"
#include "document/font_library.h"
#include "document/ids.h"
#include "document/layer_copies.h"
#include "document/path_data.h"
#include "document/shape_catalogue.h"
#include "editor/icon_graphics_item.h"
#include "editor/image_graphics_item.h"
#include "editor/paint_effects.h"
#include "editor/selection_handles.h"
#include "editor/shape_items.h"
#include "editor/text_graphics_item.h"

namespace maquetra {

namespace {

// An object's layer-level and object-level flags together.
bool shown(const LayerModel& layer) { return layer.visible && layer.base().visible; }
// Either lock is enough, while being shown takes both visible flags.
bool locked(const LayerModel& layer) { return layer.locked || layer.base().locked; }

// The rectangle starts at 0, 0 because the place in the scene is held by the item's position;
// writing x and y here as well would shift the shape twice.
template <class ShapeItem>
void apply_shape(ShapeItem& item, const ShapeObjectModel& obj) {
  item.setRect(0, 0, obj.width, obj.height);
  item.setBrush(fill_brush(obj, obj.width, obj.height));
  item.setPen(stroke_pen(obj));
}

// A path shape's outline; data that does not read (set by the program after reading) draws nothing.
QPainterPath unit_path_of(const ShapeObjectModel& shape) {
  try {
    return parse_path_data(shape.path);
  } catch (const Error&) {
    return QPainterPath();
  }
}

// The framing a picture item shows (a crop made on the canvas), unless it is the one the
// object already draws with: stored values beyond the drawn ranges stay as they were.
void write_framing(ImageObjectModel& obj, const PictureFraming& shown) {
  // Compared with the clamped values, not the stored ones. An object stored outside the drawn
  // range would otherwise look changed at each write-back and lose its stored numbers though
  // nobody cropped it.
  if (shown == clamped_framing(picture_framing(obj))) return;
  obj.scale_mode = shown.scale_mode;
  obj.crop_focus = shown.crop_focus;
  obj.crop_offset_x = shown.crop_offset_x;
  obj.crop_offset_y = shown.crop_offset_y;
  obj.crop_zoom = shown.crop_zoom;
}

// The object and the layer get separate fresh ids; items on the canvas are found by the layer's.
// The object comes in by value, so callers can fill in a local model and pass it on.
template <class Object>
LayerModel new_layer(const QString& layer_name, const QString& object_name, double x, double y, double w,
                     double h, Object obj) {
  obj.id = new_uuid();
  obj.name = object_name;
  obj.x = x;
  obj.y = y;
  obj.width = w;
  obj.height = h;
  LayerModel layer;
  layer.id = new_uuid();
  layer.name = layer_name;
  layer.object = std::move(obj);
  return layer;
}

}  // namespace

// The editor's own items (the page, the guides): they carry no layer id and report their end.
template <class Base>
class Furniture : public Base {
 public:
  template <class... Args>
  explicit Furniture(DesignScene* owner, Args&&... args) : Base(std::forward<Args>(args)...), owner_(owner) {}
  // Runs whoever deletes the item, the scene's own clear() included, so the scene's pointers to
  // its furniture do not dangle. The owner's fields must still exist at this point.
  ~Furniture() override { owner_->forget_furniture(this); }
  Furniture(const Furniture&) = delete;
  Furniture& operator=(const Furniture&) = delete;

 private:
  DesignScene* owner_;
};

// The scene restyled for output for as long as it lives.
class DesignScene::OutputScope {
 public:
  // Saves the background, the page's pen and its brush before changing them, so the destructor can
  // put them back. Selection decorations are not touched here: painting_for_output_ tells the
  // items to leave them out.
  OutputScope(DesignScene& scene, const ExportLook& look)
      : scene_(scene), background_(scene.backgroundBrush()) {
    scene_.painting_for_output_ = true;
    scene_.picture_files_ = look.picture_files;
    scene_.setBackgroundBrush(look.outside);
    if (QGraphicsRectItem* page = scene_.page_item_) {
      pen_ = page->pen();
      brush_ = page->brush();
      if (!look.page_outline) page->setPen(Qt::NoPen);
      if (!look.page_background) page->setBrush(Qt::NoBrush);
    }
    // Guides are hidden rather than deleted, so a drag in progress has them again after the
    // render.
    for (QGraphicsLineItem* guide : scene_.guides_) guide->setVisible(false);
  }
  // Runs on an exception too, so a failed render does not leave the editor in its output look. The
  // picture_files_ pointer is dropped because it belongs to the caller's look.
  ~OutputScope() {
    scene_.painting_for_output_ = false;
    scene_.picture_files_ = nullptr;
    scene_.setBackgroundBrush(background_);
    if (QGraphicsRectItem* page = scene_.page_item_) {
      page->setPen(pen_);
      page->setBrush(brush_);
    }
    for (QGraphicsLineItem* guide : scene_.guides_) guide->setVisible(true);
  }
  OutputScope(const OutputScope&) = delete;
  OutputScope& operator=(const OutputScope&) = delete;

 private:
  DesignScene& scene_;
  QBrush background_;
  QPen pen_;
  QBrush brush_;
};

// The folders and linked pictures must be set before the rebuild, which resolves picture paths
// through them. The selection handler is connected last and ends a crop as soon as the cropped
// picture is no longer selected.
DesignScene::DesignScene(ProjectModel& project, const QString& project_dir_, const QString& asset_dir_,
                         QHash<QString, QString> linked_pictures_, QObject* parent)
    : QGraphicsScene(parent), linked_pictures(std::move(linked_pictures_)), project_(&project) {
  project_dir = project_dir_;
  asset_dir = asset_folder(project_dir_, asset_dir_);
  setBackgroundBrush(QColor(WORKSPACE_COLOR));
  handles_ = new Furniture<SelectionHandles>(this, *this);
  addItem(handles_);
  _build_page();
  _rebuild_from_project();
  connect(this, &QGraphicsScene::selectionChanged, this, [this] {
    const QGraphicsItem* cropped = crop_layer_id_.isEmpty() ? nullptr : get_item_by_layer_id(crop_layer_id_);
    if (cropped != nullptr && !cropped->isSelected()) end_crop();
  });
}

// Items go while the scene's own fields still exist: the furniture reports to them.
DesignScene::~DesignScene() { clear(); }

// Compares pointers only, since the item is already being destroyed. It also shortens guides_, so
// code that deletes guides must not loop over that vector directly.
void DesignScene::forget_furniture(const QGraphicsItem* item) {
  if (item == page_item_) page_item_ = nullptr;
  if (item == handles_) handles_ = nullptr;
  std::erase(guides_, item);
}

// Finds the canvas by the id of the page the scene was built for, which may differ from the active
// page once the project has switched. When that page is gone, the project's current canvas stands
// in.
const CanvasModel& DesignScene::page_canvas() const {
  for (const PageModel& page : project_->pages) {
    if (page.page_id == page_id_) return page.canvas;
  }
  return project_->canvas();
}

// The page's top-left corner is the scene's origin, so layer coordinates are scene coordinates.
// The margin lies outside it on each side: a page 1000 wide with margin m spans -m to 1000 + m.
void DesignScene::_build_page() {
  delete page_item_;  // forgets itself
  const PageModel& page = project_->active_page();
  page_id_ = page.page_id;
  const double w = page.canvas.width;
  const double h = page.canvas.height;
  setSceneRect(-WORKSPACE_MARGIN, -WORKSPACE_MARGIN, w + 2 * WORKSPACE_MARGIN, h + 2 * WORKSPACE_MARGIN);
  page_item_ = new Furniture<QGraphicsRectItem>(this, 0, 0, w, h);
  page_item_->setPen(QPen(QColor(PAGE_OUTLINE_COLOR)));
  page_item_->setBrush(background_brush(page.canvas.background, w, h));
  page_item_->setZValue(PAGE_Z);
  addItem(page_item_);
}

// Renews only the fill and keeps the rectangle as built; a new page size needs _build_page.
void DesignScene::refresh_page_background() {
  if (page_item_ == nullptr) {
    _build_page();
    return;
  }
  const QRectF r = page_item_->rect();
  page_item_->setBrush(background_brush(project_->canvas().background, r.width(), r.height()));
}

void DesignScene::clear_design_items() {
  // The items go with their crop mode and text editing: a rebuild follows a write-back,
  // which kept the crop and the words.
  const QString cropped = crop_layer_id_;
  const QString edited = editing_layer_id_;
  // Cleared before the items go: removing a selected item emits selectionChanged, and the handler
  // must not find a crop to end while its picture is being taken down.
  crop_layer_id_.clear();
  editing_layer_id_.clear();
  // These hold raw item pointers, which the loop below would leave dangling.
  press_positions_.clear();
  dragged_together_.clear();
  duplicate_on_move_ = false;
  // items() returns its own list, so deleting inside the loop does not disturb it. Child items go
  // with their parents, and the page, guides and handles stay because they have no layer id.
  for (QGraphicsItem* item : items()) {
    if (item->parentItem() == nullptr && !layer_id_of(item).isEmpty()) {
      removeItem(item);
      delete item;
    }
  }
  // Sent only after the items are gone and the fields are empty, so a listener sees the finished
  // state. The ids had to be copied for this.
  if (!cropped.isEmpty()) emit crop_finished(cropped);
  if (!edited.isEmpty()) emit text_editing_finished(edited);
}

void DesignScene::_rebuild_from_project() {
  clear_design_items();
  for (const LayerModel& layer : project_->layers()) add_item_for_layer(layer);
}

// Picks the item class from the layer's kind, then leaves the styling to apply_layer_to, so a new
// item and an updated one look the same. Returns null for a picture whose file is not found;
// callers must allow for a layer without an item.
QGraphicsItem* DesignScene::add_item_for_layer(const LayerModel& layer) {
  const BaseObjectModel& b = layer.base();
  QGraphicsItem* item = nullptr;
  if (const auto* text = layer.as<TextObjectModel>()) {
    auto* text_item = new TextGraphicsItem(layer.id, text->text, b.x, b.y);
    const QString layer_id = layer.id;
    // The beginning of a text too long to lay out is not an edit of it.
    connect(text_item->document(), &QTextDocument::contentsChanged, this, [this, text_item, layer_id] {
      if (!text_item->layoutClipped()) emit text_edited(layer_id, text_item->toPlainText());
    });
    item = text_item;
  } else if (const auto* shape = layer.as<ShapeObjectModel>()) {
    if (shape->shape_type == ShapeType::Ellipse) {
      item = new EllipseGraphicsItem(layer.id, b.x, b.y, b.width, b.height, shape->fill);
    } else if (shape->shape_type == ShapeType::Path) {
      item = new PathGraphicsItem(layer.id, b.x, b.y, b.width, b.height);
    } else if (shape->shape_type == ShapeType::Line) {
      item = new LineGraphicsItem(layer.id, b.x, b.y, b.width, b.height);
    } else {
      item = new RectGraphicsItem(layer.id, b.x, b.y, b.width, b.height, shape->fill);
    }
  } else if (const auto* image = layer.as<ImageObjectModel>()) {
    const QString path = asset_path(image->asset_id);
    if (path.isEmpty()) return nullptr;  // the layer stays in the document, unseen
    item = new ImageGraphicsItem(layer.id, path, b.x, b.y, b.width, b.height);
  } else if (layer.as<IconObjectModel>() != nullptr) {
    // Its artwork is loaded with the rest of the layer below, once.
    item = new IconGraphicsItem(layer.id, QString(), b.x, b.y, b.width, b.height);
  }
  item->setFlag(QGraphicsItem::ItemIsSelectable);
  addItem(item);
  apply_layer_to(item, layer);
  return item;
}

// Searches from the topmost item down. An empty id would match the page, a guide or the handles,
// so check for one before using the result as a design item.
QGraphicsItem* DesignScene::get_item_by_layer_id(const QString& layer_id) const {
  for (QGraphicsItem* item : items()) {
    if (layer_id_of(item) == layer_id) return item;
  }
  return nullptr;
}

void DesignScene::apply_layer_to_item(const LayerModel& layer) {
  if (QGraphicsItem* item = get_item_by_layer_id(layer.id)) apply_layer_to(item, layer);
}

// Brings an existing item in line with its layer. The casts go by the item's own class, so a layer
// whose shape type has changed keeps its old kind of item until a rebuild.
void DesignScene::apply_layer_to(QGraphicsItem* item, const LayerModel& layer) {
  const BaseObjectModel& b = layer.base();
  // The stored x and y are the corner of the unturned box. The turn is made about the centre
  // further down and leaves the position alone.
  item->setPos(b.x, b.y);
  item->setZValue(b.z_order);
  item->setVisible(shown(layer));
  // A disabled item gets no mouse events, so a locked layer cannot be picked or dragged on the
  // canvas.
  item->setEnabled(!locked(layer));
  // A text being edited takes drags for its words.
  item->setFlag(QGraphicsItem::ItemIsMovable, !locked(layer) && layer.id != editing_layer_id_);

  if (const auto* text = layer.as<TextObjectModel>()) {
    if (auto* t = qgraphicsitem_cast<TextGraphicsItem*>(item)) apply_text_object(*t, *text);
  } else if (const auto* shape = layer.as<ShapeObjectModel>()) {
    if (auto* r = qgraphicsitem_cast<RectGraphicsItem*>(item)) {
      apply_shape(*r, *shape);
      r->setCornerRadius(shape->corner_radius);
    } else if (auto* e = qgraphicsitem_cast<EllipseGraphicsItem*>(item)) {
      apply_shape(*e, *shape);
    } else if (auto* p = qgraphicsitem_cast<PathGraphicsItem*>(item)) {
      apply_shape(*p, *shape);
      p->setUnitPath(unit_path_of(*shape));
    } else if (auto* l = qgraphicsitem_cast<LineGraphicsItem*>(item)) {
      apply_shape(*l, *shape);
      // Takes back the fill apply_shape has just set: a line has no inside to paint.
      l->setBrush(Qt::NoBrush);
      l->setLineStyle(shape->line_direction, shape->line_start, shape->line_end);
    }
  } else if (const auto* icon = layer.as<IconObjectModel>()) {
    if (auto* i = qgraphicsitem_cast<IconGraphicsItem*>(item)) {
      i->setSourcePath(asset_path(icon->asset_id));
      i->setTintColor(icon->color);
      i->setPreserveAspect(icon->preserve_aspect);
      i->setRect(0, 0, b.width, b.height);
    }
  } else if (const auto* image = layer.as<ImageObjectModel>()) {
    // A missing file keeps the picture shown so far.
    if (auto* i = qgraphicsitem_cast<ImageGraphicsItem*>(item)) {
      i->setPicture(asset_path(image->asset_id), picture_framing(*image), b.width, b.height);
      i->setCornerRadius(image->corner_radius);
    }
  }
  // Turned about the box as it now stands; the shadow falls the same way whatever the turn.
  apply_rotation(item, b.rotation);
  apply_shadow(item, b.shadow);
}

namespace {

// The size the write-back stores for an item: its design box, or for a picture the size
// shown (its box when the file cannot be read).
QSizeF written_size(const QGraphicsItem* item) {
  if (const auto* image = qgraphicsitem_cast<const ImageGraphicsItem*>(item)) return image->displayedSize();
  return design_rect(item).size();
}

}  // namespace

// The inverse of apply_layer_to for what can change on the canvas: place, size, turn, words and
// framing. Colours and other styling stay as the model has them. A layer without an item keeps its
// geometry.
void DesignScene::sync_back_to_project() {
  QHash<QString, QGraphicsItem*> by_id;
  for (QGraphicsItem* item : items()) {
    const QString id = layer_id_of(item);
    if (!id.isEmpty() && !by_id.contains(id)) by_id.insert(id, item);
  }
  std::vector<LayerModel>& layers = project_->layers();
  for (size_t i = 0; i < layers.size(); ++i) {
    LayerModel& layer = layers[i];
    BaseObjectModel& b = layer.base();
    // The stacking order is the layer's index, not the item's z value. A picture being cropped is
    // raised above the others for the time being, and that must not reach the document.
    b.z_order = static_cast<int>(i);
    QGraphicsItem* item = by_id.value(layer.id);
    if (item == nullptr) continue;
    if (auto* text = layer.as<TextObjectModel>()) {
      if (auto* t = qgraphicsitem_cast<TextGraphicsItem*>(item)) {
        // A clipped text shows only its beginning, so writing it back would cut the stored words.
        // Its size and position are still stored below.
        if (!t->layoutClipped()) {
          // A text scaled by its handles carries its new size in the item's font.
          const int size = t->font().pointSize();
          // A stored size of 0 or less counts as 32: with 0 stored, an item at 32 points leaves
          // the 0 alone, while one at 48 stores 48. A font sized in pixels reports -1 and is
          // passed over.
          if (size > 0 && size != (text->font_size > 0 ? text->font_size : 32)) text->font_size = size;
          text->text = t->toPlainText();
          try {
            // Called after the size and words are stored, so it is given the updated object. If it
            // throws, the text survives without its runs, as runs from older words might not fit.
            text->runs = t->richTextRuns(*text);
          } catch (...) {
            text->runs.clear();
          }
        }
      }
    } else if (auto* image = qgraphicsitem_cast<ImageGraphicsItem*>(item)) {
      write_framing(*layer.as<ImageObjectModel>(), image->framing());
    }
    const QSizeF size = written_size(item);
    b.width = size.width();
    b.height = size.height();
    // The raw position would be wrong for a turned item that was resized, because its turning
    // point is still the old centre. The next rebuild would then make it jump.
    const QPointF position = unturned_position(item, size);
    b.x = position.x();
    b.y = position.y();
    b.rotation = item->rotation();
  }
}

// Gives the same numbers sync_back_to_project would store, without touching the project, so live
// values during a drag agree with the saved ones.
std::optional<DesignScene::ItemGeometry> DesignScene::item_geometry(const QString& layer_id) const {
  const QGraphicsItem* item = get_item_by_layer_id(layer_id);
  if (item == nullptr) return std::nullopt;
  const QSizeF size = written_size(item);
  const QPointF position = unturned_position(item, size);
  return ItemGeometry{position.x(), position.y(), size.width(), size.height(), item->rotation()};
}

// Puts the layer on top: with three layers present it gets z order 3. It stays in the document
// even when no item can be made for it. The result is a copy, so changing it does not change the
// project.
LayerModel DesignScene::append_layer(LayerModel layer) {
  std::vector<LayerModel>& layers = project_->layers();
  layer.base().z_order = static_cast<int>(layers.size());
  layers.push_back(std::move(layer));
  add_item_for_layer(layers.back());
  return layers.back();
}

LayerModel DesignScene::add_text() {
  TextObjectModel obj;
  obj.text = QStringLiteral("Add your message");
  obj.font_family = QStringLiteral("Helvetica");
  obj.font_size = 40;
  obj.text_align = QStringLiteral("left");
  obj.line_height = 105;
  obj.text_padding = 8;
  obj.paragraph_spacing = 0;
  obj.color = QStringLiteral("#111111");
  obj.bold = true;
  return append_layer(new_layer(QStringLiteral("Text"), QStringLiteral("Headline"), 80, 80, 320, 76, obj));
}

LayerModel DesignScene::add_rect() {
  // The kind, fill and outline come from the model's defaults.
  return append_layer(new_layer(QStringLiteral("Rectangle"), QStringLiteral("Rectangle"), 100, 100, 220, 120,
                                ShapeObjectModel{}));
}

LayerModel DesignScene::add_ellipse() {
  ShapeObjectModel obj;
  obj.shape_type = QStringLiteral("ellipse");
  obj.fill = QStringLiteral("#D9E8FF");
  return append_layer(
      new_layer(QStringLiteral("Ellipse"), QStringLiteral("Ellipse"), 120, 120, 180, 180, obj));
}

// A card is an ordinary rectangle with preset looks, not a shape type of its own, so it is drawn
// and edited like other rectangles.
LayerModel DesignScene::add_rounded_card() {
  ShapeObjectModel obj;
  obj.shape_type = QStringLiteral("rect");
  obj.corner_radius = 24;
  obj.stroke_style = StrokeStyle::None;
  obj.gradient = GradientModel{QStringLiteral("linear"), 90, {{0.0, "#2D7FF9"}, {1.0, "#12233B"}}};
  ShadowModel shadow;
  shadow.blur = 28;
  shadow.offset_y = 10;
  shadow.opacity = 30;
  obj.shadow = shadow;
  return append_layer(new_layer(QStringLiteral("Card"), QStringLiteral("Card"), 110, 110, 320, 180, obj));
}

LayerModel DesignScene::add_path_shape(const QString& name) {
  const NamedPath* outline = find_named_path(name);
  // Thrown before anything is added, so an unknown name leaves the project unchanged.
  if (outline == nullptr) throw ValueError("There is no shape named " + name.toStdString());
  return add_outline(QString::fromUtf8(outline->label), QString::fromLatin1(outline->data), outline->aspect);
}

// The aspect is width divided by height and must be greater than zero, as it is also used as a
// divisor.
LayerModel DesignScene::add_outline(const QString& label, const QString& data, double aspect) {
  ShapeObjectModel obj;
  obj.shape_type = ShapeType::Path;
  obj.path = data;
  obj.fill = QStringLiteral("#2D7FF9");
  obj.stroke_style = StrokeStyle::None;
  // Long thin outlines (dividers, rules) get twice the length, so they do not end up hairlines.
  const double longer = std::max(aspect, 1 / aspect) >= 4 ? 400 : 200;
  const double w = aspect >= 1 ? longer : longer * aspect;
  const double h = aspect >= 1 ? longer / aspect : longer;
  return append_layer(new_layer(label, label, 120, 120, std::round(w), std::round(h), obj));
}

LayerModel DesignScene::add_line(bool arrow) {
  ShapeObjectModel obj;
  obj.shape_type = ShapeType::Line;
  obj.stroke_width = 4;
  if (arrow) obj.line_end = LineEnd::Arrow;
  const QString name = arrow ? QStringLiteral("Arrow") : QStringLiteral("Line");
  // Height 0 makes the line level, which is a valid size for a line and not an empty box.
  return append_layer(new_layer(name, name, 100, 200, 300, 0, obj));
}

LayerModel DesignScene::add_icon_asset(const QString& asset_filename) {
  IconObjectModel obj;
  obj.asset_id = asset_filename;
  return append_layer(new_layer(QStringLiteral("Icon"), QStringLiteral("Icon"), 160, 160, 160, 160, obj));
}

// The layer is added even when the file cannot be found, but then has no item. The square box is a
// starting size; the next write-back replaces it with the size the picture is shown at.
LayerModel DesignScene::add_image_asset(const QString& asset_filename) {
  ImageObjectModel obj;
  obj.asset_id = asset_filename;
  return append_layer(new_layer(QStringLiteral("Image"), QStringLiteral("Image"), 140, 140, 320, 320, obj));
}

// The ids come in the project's layer order, bottom first, not in the order of clicking. Taking
// each id out of the set as it is found keeps the list free of repeats.
std::vector<QString> DesignScene::selected_layer_ids() const {
  QSet<QString> selected;
  for (const QGraphicsItem* item : selectedItems()) {
    const QString id = layer_id_of(item);
    if (!id.isEmpty()) selected.insert(id);
  }
  std::vector<QString> ids;
  for (const LayerModel& layer : project_->layers()) {
    if (selected.remove(layer.id)) ids.push_back(layer.id);
  }
  return ids;
}

void DesignScene::select_all() {
  {
    // Silences the signal per item so listeners hear one change for the whole selection. The block
    // must end before the emit below, or that would be swallowed too.
    const QSignalBlocker quiet(this);
    for (QGraphicsItem* item : items()) {
      if (!layer_id_of(item).isEmpty() && item->isVisible() && item->isEnabled()) item->setSelected(true);
    }
  }
  emit selectionChanged();
}

// Changes the model and then rebuilds the whole scene from it, so canvas changes not yet written
// back are lost and the selection ends up empty. Groups are pruned after the layers are gone,
// since it is their loss that can leave groups short.
bool DesignScene::delete_selected() {
  const std::vector<QString> ids = selected_layer_ids();
  if (ids.empty()) return false;
  const QSet<QString> doomed(ids.begin(), ids.end());
  PageModel& page = project_->active_page();
  std::erase_if(page.layers, [&](const LayerModel& layer) { return doomed.contains(layer.id); });
  page.prune_groups();
  _rebuild_from_project();
  return true;
}

// Adds the other members of the selected layers' groups: one selected layer from a group of three
// becomes three. No selectionChanged is sent; the return value tells the caller that more was
// selected.
bool DesignScene::extend_selection_to_groups() {
  const std::vector<QString> ids = selected_layer_ids();
  if (ids.empty()) return false;
  const std::vector<QString> widened = project_->expand_selection_to_groups(ids);
  if (widened.size() <= ids.size()) return false;
  const QSet<QString> wanted(widened.begin(), widened.end());
  const bool blocked = blockSignals(true);
  for (QGraphicsItem* item : items()) {
    if (!item->isSelected() && wanted.contains(layer_id_of(item))) item->setSelected(true);
  }
  // Restores the earlier state instead of unblocking, in case the caller had signals blocked
  // already.
  blockSignals(blocked);
  return true;
}

// Needs a visible, unlocked picture that has loaded. Asking again for the picture already in crop
// mode succeeds without restarting it or sending a signal.
bool DesignScene::begin_crop(const QString& layer_id) {
  auto* item = qgraphicsitem_cast<ImageGraphicsItem*>(get_item_by_layer_id(layer_id));
  if (item == nullptr || !item->isVisible() || !item->isEnabled() || item->sourcePath().isEmpty() ||
      item->pixmap().isNull()) {
    return false;
  }
  if (crop_layer_id_ == layer_id) return true;
  end_crop();
  clearSelection();
  item->setSelected(true);
  // Set only after the selection is settled: clearing the selection with the id in place would
  // make the selection handler end the new crop.
  crop_layer_id_ = layer_id;
  crop_item_z_ = item->zValue();
  qreal top = crop_item_z_;
  for (const QGraphicsItem* other : items()) {
    if (!layer_id_of(other).isEmpty()) top = std::max(top, other->zValue());
  }
  // Lifts the picture over the other layers while it is cropped: with z values 0 to 4 it goes to
  // 5. Only design items are counted, so the guides' z value plays no part, and end_crop restores
  // the old one.
  item->setZValue(top + 1);
  item->setCropping(true);
  emit crop_started(layer_id);
  return true;
}

void DesignScene::end_crop() {
  if (crop_layer_id_.isEmpty()) return;
  const QString layer_id = crop_layer_id_;
  // Cleared first, so a nested call caused by the changes below returns at once and crop_finished
  // is sent a single time.
  crop_layer_id_.clear();
  if (auto* item = qgraphicsitem_cast<ImageGraphicsItem*>(get_item_by_layer_id(layer_id))) {
    item->setCropping(false);
    item->setZValue(crop_item_z_);
  }
  emit crop_finished(layer_id);
}

// Does not set editing_layer_id_ itself; that happens in text_editing_changed. The item may
// decline, so its own state is the answer.
bool DesignScene::begin_text_editing(const QString& layer_id) {
  auto* item = qgraphicsitem_cast<TextGraphicsItem*>(get_item_by_layer_id(layer_id));
  if (item == nullptr || !item->isVisible() || !item->isEnabled()) return false;
  item->beginEditing();
  return item->isEditing();
}

void DesignScene::end_text_editing() {
  if (editing_layer_id_.isEmpty()) return;
  if (auto* item = qgraphicsitem_cast<TextGraphicsItem*>(get_item_by_layer_id(editing_layer_id_))) {
    // The id is left in place here because text_editing_changed compares against it before
    // clearing it and sending the signal. Only when the item is gone does the branch below do
    // both.
    item->endEditing();
  } else {
    emit text_editing_finished(std::exchange(editing_layer_id_, QString()));
  }
}

void DesignScene::text_editing_changed(TextGraphicsItem* item, bool editing) {
  const QString layer_id = layer_id_of(item);
  if (editing) {
    // The former text must be ended while the id still names it; set the new id first and its end
    // would go unreported.
    if (!editing_layer_id_.isEmpty() && editing_layer_id_ != layer_id) end_text_editing();
    editing_layer_id_ = layer_id;
  } else if (editing_layer_id_ == layer_id) {
    editing_layer_id_.clear();
    emit text_editing_finished(layer_id);
  }
  update();
}

// A scale of zero or less is ignored, since the scale is used as a divisor for marks that keep
// their size on screen.
void DesignScene::set_view_scale(double scale) {
  if (scale <= 0 || scale == view_scale_) return;
  view_scale_ = scale;
  update();
}

// Ends a crop or text editing when the press lands elsewhere, lets the toolkit choose the
// selection and the grabber, and then records where a drag starts. That order matters: the
// positions must be those of the new selection.
void DesignScene::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  const QList<QGraphicsItem*> under = items(event->scenePos());
  const auto on_layer = [&](const QString& layer_id) {
    return std::any_of(under.begin(), under.end(),
                       [&](const QGraphicsItem* item) { return layer_id_of(item) == layer_id; });
  };
  if (!crop_layer_id_.isEmpty() && !on_layer(crop_layer_id_)) end_crop();
  if (!editing_layer_id_.isEmpty() && !on_layer(editing_layer_id_)) end_text_editing();
  // On a handle Shift keeps its own meaning for the resize, so it is not turned into Ctrl there.
  const bool on_handle = handles_ != nullptr && handles_->grab_at(event->scenePos());
  // Shift adds to the selection as Ctrl does.
  if ((event->modifiers() & Qt::ShiftModifier) && !on_handle)
    event->setModifiers(event->modifiers() | Qt::ControlModifier);
  QGraphicsScene::mousePressEvent(event);

  press_positions_.clear();
  dragged_together_.clear();
  duplicated_ = false;
  QGraphicsItem* grabber = mouseGrabberItem();
  duplicate_on_move_ = false;
  // Only a left press on a movable design item starts a move. The handles carry no layer id, so
  // resizing leaves press_positions_ empty and is not reported as a move.
  if (event->button() != Qt::LeftButton || grabber == nullptr || layer_id_of(grabber).isEmpty() ||
      !(grabber->flags() & QGraphicsItem::ItemIsMovable)) {
    return;
  }
  for (QGraphicsItem* item : selectedItems()) {
    if (!layer_id_of(item).isEmpty() && (item->flags() & QGraphicsItem::ItemIsMovable))
      press_positions_.push_back({item, item->pos()});
  }
  if (press_positions_.size() > 1) dragged_together_ = press_positions_;
  // The copy waits for the first movement, so an Alt-click alone duplicates nothing. While
  // cropping, a drag does not copy at all.
  duplicate_on_move_ = (event->modifiers() & Qt::AltModifier) && crop_layer_id_.isEmpty();
}

void DesignScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
  const bool dragging = (event->buttons() & Qt::LeftButton) && !press_positions_.empty();
  if (dragging && duplicate_on_move_) {
    // Reset before the work so one drag makes one set of copies. Copying comes before the toolkit
    // moves anything, so the originals stay where they were at the press.
    duplicate_on_move_ = false;
    duplicate_selection_for_drag();
    duplicated_ = true;
  }
  QGraphicsScene::mouseMoveEvent(event);
  if (dragging) emit geometry_changed();
}

void DesignScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  // A Shift-click toggles the item in the selection when the button comes up, as Ctrl does.
  if (event->modifiers() & Qt::ShiftModifier) event->setModifiers(event->modifiers() | Qt::ControlModifier);
  // Compared before the positions are cleared. An item dragged back to exactly where it started
  // does not count as moved.
  const bool moved = std::any_of(press_positions_.begin(), press_positions_.end(),
                                 [](const DragStart& start) { return start.item->pos() != start.pos; });
  const bool duplicated = duplicated_;
  press_positions_.clear();
  dragged_together_.clear();
  duplicate_on_move_ = false;
  duplicated_ = false;
  QGraphicsScene::mouseReleaseEvent(event);
  clear_snap_guides();  // no help once the drag is done
  // A copy is reported even if it ends up on its starting place, since layers were added. When
  // both apply, Duplicate wins, so a gesture is reported once.
  if (duplicated || moved) emit gesture_finished(duplicated ? QStringLiteral("Duplicate") : QStringLiteral("Move"));
}

// The items under the mouse become the copies and new items are made for the originals. Swapping
// the roles this way keeps the toolkit's grab and selection on the items being dragged.
void DesignScene::duplicate_selection_for_drag() {
  sync_back_to_project();
  PageModel& page = project_->active_page();
  QHash<QString, QGraphicsItem*> moving;
  for (const DragStart& start : press_positions_) moving.insert(layer_id_of(start.item), start.item);
  // Held by value, because the insertions below move the layers in memory and would invalidate
  // references.
  std::vector<LayerModel> originals;
  for (const LayerModel& layer : page.layers) {
    if (moving.contains(layer.id)) originals.push_back(layer);
  }
  LayerCopies copies = copy_layers(originals, page.layers, page.groups, true, true);
  for (size_t i = 0; i < originals.size(); ++i) {
    // Searched afresh each time, as each insertion shifts the layers after it. The copy goes just
    // above its original: A, B, C with A and B dragged becomes A, its copy, B, its copy, C.
    const auto at = std::find_if(page.layers.begin(), page.layers.end(),
                                 [&](const LayerModel& layer) { return layer.id == originals[i].id; });
    page.layers.insert(std::next(at), copies.layers[i]);
    // From here on the dragged item stands for the copy, which frees the original's id for the
    // item made below.
    moving.value(originals[i].id)->setData(ITEM_DATA_KEY, copies.layers[i].id);
  }
  page.groups.insert(page.groups.end(), copies.groups.begin(), copies.groups.end());
  for (size_t i = 0; i < page.layers.size(); ++i) page.layers[i].base().z_order = static_cast<int>(i);
  for (const LayerModel& original : originals) add_item_for_layer(original);
  // The saved originals still carry their old z order, so the new items start with outdated
  // values. This pass gives the whole page the new numbering.
  for (const LayerModel& layer : page.layers) {
    if (QGraphicsItem* item = get_item_by_layer_id(layer.id)) item->setZValue(layer.base().z_order);
  }
}

void DesignScene::clear_snap_guides() {
  // Works on a copy because each deletion removes an entry from guides_.
  const std::vector<QGraphicsLineItem*> guides = guides_;
  for (QGraphicsLineItem* guide : guides) delete guide;  // each forgets itself
}

void DesignScene::show_snap_guides(std::optional<double> x, std::optional<double> y,
                                   const std::vector<QLineF>& spacing) {
  const CanvasModel& canvas = project_->canvas();
  std::vector<QLineF> lines;
  if (x) lines.emplace_back(*x, 0, *x, canvas.height);
  if (y) lines.emplace_back(0, *y, canvas.width, *y);
  // Lines before this index are alignment guides across the page, those from it on are spacing
  // marks; the pens are chosen by it.
  const size_t guide_count = lines.size();
  // Each gap is marked by its line and a short bar across each end.
  const double bar = 5 / view_scale_;
  for (const QLineF& gap : spacing) {
    // An upright gap gets level bars and other gaps get upright ones.
    const QPointF across = gap.dx() == 0 ? QPointF(bar, 0) : QPointF(0, bar);
    lines.push_back(gap);
    lines.emplace_back(gap.p1() - across, gap.p1() + across);
    lines.emplace_back(gap.p2() - across, gap.p2() + across);
  }
  // While a drag keeps snapping to the same lines, the guides shown are those already.
  const bool same =
      lines.size() == guides_.size() &&
      std::equal(lines.begin(), lines.end(), guides_.begin(),
                 [](const QLineF& line, const QGraphicsLineItem* guide) { return guide->line() == line; });
  if (same) return;
  clear_snap_guides();
  const QPen guide_pen(QColor(SNAP_GUIDE_COLOR), 1, Qt::DashLine);
  QPen spacing_pen(QColor(SPACING_GUIDE_COLOR), 1);
  // Keeps the line one pixel wide at any zoom.
  spacing_pen.setCosmetic(true);
  for (size_t i = 0; i < lines.size(); ++i) {
    auto* guide = new Furniture<QGraphicsLineItem>(this, lines[i]);
    guide->setPen(i < guide_count ? guide_pen : spacing_pen);
    guide->setZValue(GUIDE_Z);
    // A guide made during a render starts hidden; the end of OutputScope shows it with the others.
    guide->setVisible(!painting_for_output_);
    addItem(guide);
    guides_.push_back(guide);
  }
}

QString DesignScene::asset_path(const std::optional<QString>& asset_id) const {
  return asset_file_path(project_dir, asset_dir, asset_id, linked_pictures);
}

// An explicit folder wins over the project's own. With neither, the result is empty and only
// linked pictures can be found.
QString asset_folder(const QString& project_dir, const QString& asset_dir) {
  if (!asset_dir.isEmpty()) return asset_dir;
  return project_dir.isEmpty() ? QString() : QDir(project_dir).filePath(QStringLiteral("assets"));
}

QString asset_file_path(const QString& project_dir, const QString& asset_dir, const std::optional<QString>& asset_id,
                        const QHash<QString, QString>& linked_pictures) {
  if (asset_id) {
    if (const auto linked = linked_pictures.constFind(*asset_id); linked != linked_pictures.constEnd()) {
      // A linked id is settled here: if its file is gone the picture is missing, and a file of the
      // same name in the asset folder is not used instead.
      return QFileInfo(*linked).isFile() ? *linked : QString();
    }
  }
  if (asset_dir.isEmpty() || !asset_id || asset_id->isEmpty()) return QString();
  if (!is_plain_file_name(*asset_id)) return QString();
  const QString path = QDir(asset_dir).filePath(*asset_id);
  // A link that leads out of the project (or out of a template's asset folder), or an
  // asset folder that is such a link, counts as a missing file.
  const auto spelled = [](const QString& p) { return QDir::cleanPath(QFileInfo(p).absoluteFilePath()); };
  // The added slash keeps sibling folders apart: /work/ab does not count as inside /work/a.
  const bool in_project = !project_dir.isEmpty() && spelled(asset_dir).startsWith(spelled(project_dir) + '/');
  // With the asset folder inside the project the file must lie within the project, so an asset
  // folder that is itself a link leading out fails the test. Otherwise the asset folder is the
  // limit.
  const bool in_root = lies_within(path, in_project ? project_dir : asset_dir);
  return in_root && QFileInfo(path).isFile() ? path : QString();
}

void DesignScene::render_for_export(QPainter* painter, const QRectF& target, const QRectF& source,
                                    const ExportLook& look) {
  // Must live until render returns, as its destructor restores the editor's look.
  OutputScope scope(*this, look);
  // The source is stretched to fill the target, so the caller has to pass rectangles of equal
  // proportions to avoid distortion.
  render(painter, target, source, Qt::IgnoreAspectRatio);
}

}  // namespace maquetra
