/*
 * Brings new content onto the page, from plain shapes to imported pictures and panel elements.
 * Each way in, be it a command, a panel signal, a drop or a drawn box, ends in insert_framed,
 * which makes the layer through the scene, places it within one edit scope and selects it
 * afterwards. The place is the middle of the view unless the caller hands in a rule of its own, as
 * insert_drawn does. Imports need a project folder before the scope opens; inside it the file is
 * copied, the scene's paths are synced and the layer is added by its stored filename, in that
 * order.
 */
#include "ui/editor/editor_insert_controller.h"

#include <QGraphicsItem>

#include "editor/design_scene.h"
#include "editor/placement.h"
#include "services/brand_profile_service.h"
#include "services/element_library.h"
#include "ui/editor/editor_edit_scope.h"
#include "ui/editor/editor_file_controller.h"
#include "ui/editor/editor_layer_controller.h"
#include "ui/panels/asset_panel.h"
#include "ui/panels/elements_panel.h"
#include "ui/utils/user_interaction.h"
#include "ui/widgets/canvas_view.h"
#include "ui/widgets/shape_menu.h"

namespace maquetra {

namespace {

// A function rather than a constant, so that tr() runs when the dialog is asked for; a static
// string would be translated before a translator is installed.
QString svg_filter() { return EditorInsertController::tr("SVG Files (*.svg)"); }
// Width and height of an icon from the Elements panel, in page units. An SVG brought in by the
// import command keeps the size the scene gives it.
constexpr double kIconSide = 120;

// The colour of the page behind a new element: its background colour, white under a
// gradient or picture.
QString page_colour(const CanvasModel& canvas) {
  return canvas.background.type == QLatin1String("color") ? canvas.background.value : QStringLiteral("#FFFFFF");
}

}  // namespace

// The window is the context of both connections, so they end with it. The lambdas hold `this`, so
// the controller must live as long as the panels can send signals.
EditorInsertController::EditorInsertController(EditorContext& editor) : EditorController(editor) {
  panel_ = new AssetPanel;
  QObject::connect(panel_, &AssetPanel::asset_insert_requested, editor_.window(), [this](const QString& name) {
    // Panel signals do not pass through the command table, so the insert runs in attempt here,
    // with a failure title of its own.
    editor_.attempt(tr("Insert Asset Failed"), [&] { insert_existing_asset(name); });
  });
  editor_.add_left_panel(LeftPanel::Assets, panel_);
  elements_panel_ = new ElementsPanel(icon_set_dir(editor_.services().paths.root_dir));
  QObject::connect(elements_panel_, &ElementsPanel::element_insert_requested, editor_.window(),
                   [this](const QString& id) {
                     editor_.attempt(tr("Insert Element Failed"), [&] { insert_element(id); });
                   });
  editor_.add_left_panel(LeftPanel::Elements, elements_panel_);
  accept_element_drops();
}

// The dropped data is the element's id in UTF-8. A drop takes the same path as a click in the
// panel, except that the drop point goes along and the element is centred on it.
void EditorInsertController::accept_element_drops() {
  editor_.accept_canvas_drops(QString::fromLatin1(kElementMimeType), [this](const QByteArray& data, QPointF at) {
    const QString id = QString::fromUtf8(data);
    editor_.attempt(tr("Insert Element Failed"), [&] { insert_element(id, at); });
  });
}

void EditorInsertController::register_commands(EditorCommandTable& commands) {
  using C = EditorCommand;
  commands.bind(C::AddText, [this] { insert_new(&DesignScene::add_text); });
  commands.bind(C::AddRectangle, [this] { insert_new(&DesignScene::add_rect); });
  commands.bind(C::AddEllipse, [this] { insert_new(&DesignScene::add_ellipse); });
  commands.bind(C::AddCard, [this] { insert_new(&DesignScene::add_rounded_card); });
  // The menu answers through a callback with the shape's name, so the insert is wrapped in attempt
  // there, under the title of the Add Shape command.
  commands.bind_menu(C::AddShape, [this](QWidget* parent) {
    return build_shape_menu(
        [this](const QString& name) {
          editor_.attempt(command_failure_title(EditorCommand::AddShape), [&] { insert_path_shape(name); });
        },
        parent);
  });
  // add_line takes an argument (true makes an arrow), which insert_new's pointer to a method
  // without arguments cannot carry, so both lines call insert_framed directly.
  commands.bind(C::AddLine, [this] { insert_framed([this] { return editor_.scene().add_line(false); }); });
  commands.bind(C::AddArrow, [this] { insert_framed([this] { return editor_.scene().add_line(true); }); });
  commands.bind(C::ImportImage, [this] {
    import_and_insert(tr("Choose Image"), IMAGE_FILE_FILTER, &DesignScene::add_image_asset);
  });
  commands.bind(C::ImportSvg, [this] {
    import_and_insert(tr("Choose SVG"), svg_filter(), &DesignScene::add_icon_asset);
  });
}

void EditorInsertController::refresh() {
  panel_->refresh_assets(editor_.project().assets, editor_.folders().asset_dir);
}

void EditorInsertController::insert_framed(const std::function<LayerModel()>& insert,
                                           const std::function<void(const LayerModel&)>& place) {
  // The id is what outlives the scope: the item is looked up again by it once the scope has
  // closed.
  QString layer_id;
  {
    // Creating and placing share this scope, so one Undo takes back both, along with an import
    // done inside `insert`.
    EditScope scope(editor_);
    const LayerModel layer = insert();
    layer_id = layer.id;
    // Uses the layer as `insert` returned it, so a name must be set before the return: a layer
    // named Card gives the step "Add Card".
    scope.set_step_name(tr("Add %1").arg(layer.name));
    if (place) {
      place(layer);
    } else {
      place_in_view(layer);
    }
  }
  if (QGraphicsItem* item = editor_.scene().get_item_by_layer_id(layer_id)) {
    editor_.scene().clearSelection();
    item->setSelected(true);
  }
}

// A new object goes to the middle of the part of the page in view.
void EditorInsertController::place_in_view(const LayerModel& layer) {
  QGraphicsItem* item = editor_.scene().get_item_by_layer_id(layer.id);
  if (item == nullptr) return;
  const CanvasModel& canvas = editor_.project().canvas();
  const QRectF page(0, 0, canvas.width, canvas.height);
  QRectF visible = editor_.visible_page_area();
  // With no part of the page in view, the whole page serves as the area, so the object still lands
  // on the page.
  if (visible.isEmpty()) visible = page;
  std::vector<QPointF> taken;
  for (const LayerModel& other : editor_.project().layers()) {
    // The new layer is in the project's list already; its own corner must not count as a taken
    // place.
    if (other.id != layer.id) taken.emplace_back(other.base().x, other.base().y);
  }
  const BaseObjectModel& object = layer.base();
  move_item_unsnapped(item, centred_placement(visible, QSizeF(object.width, object.height), taken));
}

void EditorInsertController::insert_path_shape(const QString& name) {
  insert_framed([&] { return editor_.scene().add_path_shape(name); });
}

// A text starts at the box's top left corner in its usual size, a dragged shape fills the box, and
// a clicked shape is centred on the point.
void EditorInsertController::insert_drawn(CanvasTool tool, const QRectF& box) {
  LayerModel (DesignScene::*insert)() = tool == CanvasTool::Text        ? &DesignScene::add_text
                                        : tool == CanvasTool::Rectangle ? &DesignScene::add_rect
                                        : tool == CanvasTool::Ellipse   ? &DesignScene::add_ellipse
                                                                        : nullptr;
  // A tool that draws none of these objects ends here, before an edit scope is opened.
  if (insert == nullptr) return;
  // A box too small to be meant (a click, a slip of the mouse) keeps the object's usual size.
  constexpr double kSmallestDrawn = 4;
  // Both sides must reach the limit: a drag of 200 by 3 counts as a click, one of 4 by 4 is kept
  // as drawn.
  const bool drawn = tool != CanvasTool::Text && box.width() >= kSmallestDrawn && box.height() >= kSmallestDrawn;
  insert_framed([&] { return (editor_.scene().*insert)(); },
                [&](const LayerModel& layer) {
                  const QSizeF size(layer.base().width, layer.base().height);
                  if (drawn) {
                    place_at(layer, box);
                  } else if (tool == CanvasTool::Text) {
                    place_at(layer, QRectF(box.topLeft(), size));
                  } else {
                    // A click at 300, 200 with a usual size of 120 by 80 puts the corner at 240,
                    // 160.
                    place_at(layer, QRectF(box.topLeft() - QPointF(size.width() / 2, size.height() / 2), size));
                  }
                });
}

void EditorInsertController::place_at(const LayerModel& layer, const QRectF& box) {
  // `layer` is a copy, so the box is written to the project's own entry, and the item is then
  // updated from that entry to keep the two in step.
  LayerModel* placed = find_layer(editor_.project().layers(), layer.id);
  if (placed == nullptr) return;
  BaseObjectModel& object = placed->base();
  object.x = box.left();
  object.y = box.top();
  object.width = box.width();
  object.height = box.height();
  DesignScene& scene = editor_.scene();
  scene.apply_layer_to_item(*placed);
  // Exactly where the user put it, not pulled to a nearby edge, and no guides left behind.
  if (QGraphicsItem* item = scene.get_item_by_layer_id(layer.id)) move_item_unsnapped(item, box.topLeft());
  scene.clear_snap_guides();
}

// The element and the folder are settled before the edit scope opens, so an unknown id (which
// throws) or a cancelled folder choice adds no layer. Icons alone need the folder, since the other
// kinds copy no file.
void EditorInsertController::insert_element(const QString& element_id, std::optional<QPointF> at) {
  const Element* element = elements_panel_->library().find(element_id);
  if (element == nullptr) throw ValueError("There is no element " + element_id.toStdString() + ".");
  if (element->kind == ElementKind::Icon && !ensure_project_folder(editor_, FolderReason::Pictures)) return;
  const BrandProfile brand = editor_.services().brand_profile_service.load_profile();
  const QString tint = element_tint(brand.accent_color, brand.secondary_color, brand.primary_color,
                                    page_colour(editor_.project().canvas()));
  // Dereferences `at` unchecked, so it may be passed on only when a point was given, as the
  // condition below sees to. Rounding keeps the corner on whole units: a 75 wide object centred on
  // x 101 starts at 64, not 63.5.
  const auto centre_on_point = [this, at](const LayerModel& layer) {
    const BaseObjectModel& object = layer.base();
    place_at(layer, QRectF(std::round(at->x() - object.width / 2), std::round(at->y() - object.height / 2),
                           object.width, object.height));
  };
  insert_framed([&] { return add_element_layer(*element, tint); },
                at ? std::function<void(const LayerModel&)>(centre_on_point) : nullptr);
}

// Returns the finished layer, not the one the scene first made: insert_framed names the step after
// it and places it by its size.
LayerModel EditorInsertController::add_element_layer(const Element& element, const QString& tint) {
  DesignScene& scene = editor_.scene();
  LayerModel layer;
  switch (element.kind) {
    case ElementKind::Rectangle:
      layer = scene.add_rect();
      break;
    case ElementKind::Ellipse:
      layer = scene.add_ellipse();
      break;
    case ElementKind::Outline:
      layer = scene.add_outline(element.label, element.path_data, element.aspect);
      break;
    case ElementKind::Line:
    case ElementKind::Arrow:
      layer = scene.add_line(element.kind == ElementKind::Arrow);
      break;
    case ElementKind::Icon: {
      // The scene is given the stored name, so the copy must exist and the paths be synced before
      // the layer is added.
      const AssetModel asset = import_asset_from_path(editor_, element.icon_file);
      editor_.sync_scene_paths();
      layer = scene.add_icon_asset(asset.stored_filename);
      break;
    }
  }
  // Tint, size and name go to the entry in the project's list; changes to the local copy would be
  // lost.
  LayerModel* added = find_layer(editor_.project().layers(), layer.id);
  if (added == nullptr) return layer;
  if (auto* shape = added->as<ShapeObjectModel>()) {
    // A line has no area to fill, so its tint is the stroke; other shapes take it as their fill.
    if (shape->shape_type == ShapeType::Line) {
      shape->stroke = tint;
    } else {
      shape->fill = tint;
    }
  } else if (auto* icon = added->as<IconObjectModel>()) {
    icon->color = tint;
    icon->width = kIconSide;
    icon->height = kIconSide;
    added->name = element.label;
    icon->name = element.label;
  }
  scene.apply_layer_to_item(*added);
  return *added;
}

void EditorInsertController::insert_new(LayerModel (DesignScene::*insert)()) {
  insert_framed([&] { return (editor_.scene().*insert)(); });
}

void EditorInsertController::import_and_insert(const QString& title, const QString& filter,
                                               LayerModel (DesignScene::*insert)(const QString&)) {
  // Cancelling the folder or the file choice returns before the edit scope opens.
  if (!ensure_project_folder(editor_, FolderReason::Pictures)) return;
  const QString path = user_interaction().open_file(editor_.window(), title, QString(), filter);
  if (path.isEmpty()) return;
  insert_framed([&] {
    const AssetModel asset = import_asset_from_path(editor_, path);
    editor_.sync_scene_paths();
    return (editor_.scene().*insert)(asset.stored_filename);
  });
}

// The picture belongs to the project already, so nothing is copied, and the folder is asked for
// without the reason about pictures.
void EditorInsertController::insert_existing_asset(const QString& stored_filename) {
  if (!ensure_project_folder(editor_)) return;
  insert_framed([&] {
    editor_.sync_scene_paths();
    return editor_.scene().add_image_asset(stored_filename);
  });
}

}  // namespace maquetra
