/*
 * Carries out the commands on layers that are already on the page, and the resizing of the page
 * itself. A command first checks the selection, then opens an edit scope, changes the project and
 * brings the scene in line: by updating single items, by a rebuild, or by the page reload asked of
 * the scope. Since a rebuild replaces the items, the layer ids are taken beforehand and handed to
 * reselect afterwards. Where a change turns out not to apply, the scope's refresh is set to None.
 */
#include "ui/editor/editor_layer_controller.h"

#include <QDialog>
#include <QGraphicsItem>
#include <QSignalBlocker>
#include <functional>

#include "editor/design_scene.h"
#include "services/layer_commands.h"
#include "storage/settings_store.h"
#include "ui/dialogs/resize_canvas_dialog.h"
#include "ui/editor/editor_edit_scope.h"
#include "ui/editor/editor_file_controller.h"
#include "ui/utils/user_interaction.h"
#include "ui/widgets/canvas_view.h"

namespace maquetra {

namespace {

// The stored name of the choice predates its label ("Scale layers uniformly").
constexpr char kScaleUniformlyKey[] = "resize_keep_proportions";

// The last "Scale layers uniformly" choice; on until the user turns it off.
bool read_scale_uniformly(const SettingsStore& settings) {
  // Anything but a stored true or false counts as on, so a missing preference gives the default.
  const Json stored = settings.load_preference(kScaleUniformlyKey);
  return !stored.is_boolean() || stored.get<bool>();
}

}  // namespace

// The pointer leads into the vector itself, so adding, removing or reordering layers can make it
// stale; keep the id and look again. Returns nullptr when no layer has the id.
LayerModel* find_layer(std::vector<LayerModel>& layers, const QString& layer_id) {
  for (LayerModel& layer : layers) {
    if (layer.id == layer_id) return &layer;
  }
  return nullptr;
}

void reselect(EditorContext& editor, const std::vector<QString>& layer_ids) {
  // Listeners hear nothing of the scene's selection changes here, so the caller has to see to the
  // refresh, as the history controller does after restoring a state.
  const QSignalBlocker quiet(editor.scene());
  editor.scene().clearSelection();
  for (const QString& layer_id : layer_ids) {
    QGraphicsItem* item = editor.scene().get_item_by_layer_id(layer_id);
    // An id may have no item any more, for instance after an undo took its layer away, and hidden
    // or disabled items cannot hold a selection.
    if (item != nullptr && item->isVisible() && item->isEnabled()) item->setSelected(true);
  }
}

QSize page_size(EditorContext& editor) {
  const CanvasModel& canvas = editor.project().canvas();
  return {canvas.width, canvas.height};
}

void EditorLayerController::register_commands(EditorCommandTable& commands) {
  using C = EditorCommand;
  commands.bind(C::Group, [this] { group_selected(); });
  commands.bind(C::Ungroup, [this] { ungroup_selected(); });
  commands.bind(C::DeleteSelected, [this] { delete_selected(); });
  commands.bind(C::Duplicate, [this] { duplicate_selected(); });
  commands.bind(C::ReplaceImage, [this] { replace_selected_image(); });
  commands.bind(C::ResizeCanvas, [this] { resize_canvas(); });
  commands.bind(C::AlignLeft, [this] { align_selected(Alignment::Left); });
  commands.bind(C::AlignCenter, [this] { align_selected(Alignment::Center); });
  commands.bind(C::AlignRight, [this] { align_selected(Alignment::Right); });
  commands.bind(C::AlignTop, [this] { align_selected(Alignment::Top); });
  commands.bind(C::AlignMiddle, [this] { align_selected(Alignment::Middle); });
  commands.bind(C::AlignBottom, [this] { align_selected(Alignment::Bottom); });
  commands.bind(C::DistributeHorizontally, [this] { distribute_selected(Distribution::Horizontal); });
  commands.bind(C::DistributeVertically, [this] { distribute_selected(Distribution::Vertical); });
  commands.bind(C::MoveUp, [this] { move_selected_layer(1); });
  commands.bind(C::MoveDown, [this] { move_selected_layer(-1); });
  commands.bind(C::ToggleVisible, [this] { toggle_selected_visible(); });
  commands.bind(C::ToggleLock, [this] { toggle_selected_lock(); });
  commands.bind(C::ToggleSectionLock, [this] { toggle_section_lock(); });
}

void EditorLayerController::group_selected() {
  const std::vector<QString> ids = editor_.scene().selected_layer_ids();
  if (ids.size() < 2) {
    user_interaction().inform(
        editor_.window(), tr("Group Layers"),
        tr("Select two or more layers to group them. Hold Ctrl or Shift to add to a selection."));
    return;
  }
  EditScope scope(editor_);
  ProjectModel& project = editor_.project();
  const std::optional<GroupModel> group = project.group_layers(ids);
  // Without a group there is nothing new to show, so the scope closes without a refresh.
  if (!group) {
    scope.set_refresh(EditorRefresh::None);
    return;
  }
  // Counts the members the group has on the page, which is what the hint reports, rather than the
  // ids that were selected.
  const size_t members = project.active_page().group_members(group->group_id).size();
  editor_.set_alignment_hint(tr("Grouped %1 layers as '%2'.").arg(members).arg(group->name));
}

void EditorLayerController::ungroup_selected() {
  QStringList group_ids;
  for (const LayerModel* layer : editor_.selected_layers()) {
    // Each group is noted once, however many of its layers are selected: three layers of one group
    // and one of another give two ids. Layers outside a group are passed over.
    if (layer->group_id && !layer->group_id->isEmpty() && !group_ids.contains(*layer->group_id)) {
      group_ids << *layer->group_id;
    }
  }
  if (group_ids.isEmpty()) {
    user_interaction().inform(editor_.window(), tr("Ungroup Layers"),
                              tr("The selection is not grouped."));
    return;
  }
  const EditScope scope(editor_);
  for (const QString& group_id : group_ids) editor_.project().ungroup(group_id);
  editor_.set_alignment_hint(tr("Ungrouped %n group(s).", nullptr, int(group_ids.size())));
}

void EditorLayerController::delete_selected() {
  // Tested before the scope opens, so the command does nothing at all on an empty selection.
  if (editor_.scene().selected_layer_ids().empty()) return;
  const EditScope scope(editor_);
  editor_.while_rebuilding([this] { editor_.scene().delete_selected(); });
}

void EditorLayerController::duplicate_selected() {
  const std::vector<QString> ids = editor_.scene().selected_layer_ids();
  if (ids.empty()) return;
  // The copies are made in the page's model, not in the scene, so the page is reloaded to give
  // them items.
  const EditScope scope(editor_, EditorRefresh::ReloadPage);
  duplicate_layers(editor_.project().active_page(), ids);
}

void EditorLayerController::replace_selected_image() {
  if (!ensure_project_folder(editor_, FolderReason::Pictures)) return;
  const LayerModel* selected = editor_.selected_image_layer();
  if (selected == nullptr) {
    user_interaction().inform(editor_.window(), tr("Replace Image"),
                              tr("Select an image layer first."));
    return;
  }
  // From here on the id stands for the layer: the file dialog and the import come in between, and
  // the layer is looked up afresh after them.
  const QString layer_id = selected->id;
  const QString path = user_interaction().open_file(editor_.window(), tr("Choose Replacement Image"),
                                                    QString(), IMAGE_FILE_FILTER);
  if (path.isEmpty()) return;
  EditScope scope(editor_);
  const AssetModel asset = import_asset_from_path(editor_, path);
  LayerModel* layer = find_layer(editor_.project().layers(), layer_id);
  if (layer == nullptr) {
    scope.set_refresh(EditorRefresh::None);
    return;
  }
  // Only the picture changes: the frame and its fit, focus, offsets and zoom stay.
  layer->as<ImageObjectModel>()->asset_id = asset.stored_filename;
  // The paths come before the rebuild, so that the new items can find the imported file; the
  // rebuild drops the old item, so the layer is selected again by its id.
  editor_.sync_scene_paths();
  editor_.rebuild_scene();
  reselect(editor_, {layer_id});
}

void EditorLayerController::resize_canvas() {
  const QSize previous = page_size(editor_);
  ResizeCanvasDialog dialog(previous.width(), previous.height(), editor_.window());
  const SettingsStore& settings = editor_.services().settings_store;
  dialog.set_scale_uniformly(read_scale_uniformly(settings));
  if (user_interaction().exec(dialog) != QDialog::Accepted) return;
  const auto [width, height, scale_content] = dialog.values();
  // Uniform scaling counts only when the content is scaled at all. That leaves three cases: the
  // page alone changes, the content is scaled uniformly, or it is scaled without keeping
  // proportions.
  const bool proportional = scale_content && dialog.scale_uniformly();
  // When the content is not scaled, `proportional` is false whatever the user last chose; storing
  // it then would turn the remembered choice off.
  if (scale_content) settings.store_preference(kScaleUniformlyKey, proportional);
  // Opened after the dialog was accepted, so a cancelled resize leaves the project as it was.
  const EditScope scope(editor_, EditorRefresh::ReloadPage);
  if (proportional) {
    resize_active_canvas_proportionally(editor_.project(), width, height);
  } else {
    resize_active_canvas(editor_.project(), width, height, scale_content);
  }
  editor_.set_alignment_hint(canvas_resized_message(width, height, scale_content));
}

// The frame shared by alignment and distribution: at least `minimum` selected layers, the
// rule moves them, and the hint says what happened. The items are built afresh rather than
// moved: a moved item snaps to its neighbours, which would undo the exact positions.
void EditorLayerController::arrange_selected(size_t minimum,
                                             const std::function<bool(const std::vector<LayerModel*>&)>& rule,
                                             const std::function<QString(int)>& message) {
  const std::vector<LayerModel*> layers = editor_.selected_layers();
  if (layers.size() < minimum) return;
  // Read before the rebuild, which replaces the items that carry the selection.
  const std::vector<QString> ids = editor_.scene().selected_layer_ids();
  EditScope scope(editor_);
  // A false result is taken as nothing moved: the items stay, and neither a refresh nor a hint
  // follows.
  if (!rule(layers)) {
    scope.set_refresh(EditorRefresh::None);
    return;
  }
  editor_.rebuild_scene();
  reselect(editor_, ids);
  editor_.set_alignment_hint(message(static_cast<int>(layers.size())));
}

void EditorLayerController::align_selected(Alignment alignment) {
  // Two is the least that can be aligned, as a single layer has no other to line up with.
  arrange_selected(
      2, [&](const std::vector<LayerModel*>& layers) { return align_layers(layers, alignment); },
      [&](int count) { return alignment_message(alignment, count); });
}

void EditorLayerController::distribute_selected(Distribution distribution) {
  // Even spacing needs at least two gaps to compare, and so three layers.
  arrange_selected(
      3, [&](const std::vector<LayerModel*>& layers) { return distribute_layers(layers, distribution); },
      [&](int count) { return distribution_message(distribution, count); });
}

// `direction` is 1 for up and -1 for down, and the whole selection is handed to move_layers at
// once. A layer chosen in the list alone is moved too, and reselect then selects it on the canvas
// if its item is visible and enabled.
void EditorLayerController::move_selected_layer(int direction) {
  std::vector<QString> ids = editor_.scene().selected_layer_ids();
  if (ids.empty()) {
    const LayerModel* layer = editor_.selected_layer();  // a layer chosen in the list only
    if (layer == nullptr) return;
    ids.push_back(layer->id);
  }
  EditScope scope(editor_);
  // False means the order stayed as it was, so the rebuild is skipped.
  if (!move_layers(editor_.project().layers(), ids, direction)) {
    scope.set_refresh(EditorRefresh::None);
    return;
  }
  editor_.rebuild_scene();
  reselect(editor_, ids);
}

// Flips the selected layer's own `visible` or `locked` flag; the object's flags of the same
// names stay as they are.
void EditorLayerController::toggle_layer_flag(bool LayerModel::*flag) {
  LayerModel* layer = editor_.selected_layer();
  if (layer == nullptr) return;
  // The scope must open before the flag flips, because it takes the state that Undo returns to.
  const EditScope scope(editor_);
  layer->*flag = !(layer->*flag);
  editor_.scene().apply_layer_to_item(*layer);
}

void EditorLayerController::toggle_selected_visible() { toggle_layer_flag(&LayerModel::visible); }

void EditorLayerController::toggle_selected_lock() { toggle_layer_flag(&LayerModel::locked); }

void EditorLayerController::toggle_section_lock() {
  LayerModel* layer = editor_.selected_layer();
  if (layer == nullptr) return;
  // An inferred name is written before the snapshot: Undo gives back the locks, not the name.
  const QString section = claim_section(*layer);
  const EditScope scope(editor_);
  // The namespace is needed: inside the class the plain name finds this method, which hides the
  // free function.
  const SectionLockChange change = maquetra::toggle_section_lock(editor_.project().layers(), section);
  for (const LayerModel& member : editor_.project().layers()) {
    // Every layer of the section is redrawn, not just the selected one. Names are compared
    // trimmed, so a layer stored under "Hero " still belongs to "Hero".
    if (member.section_name.trimmed() == section) editor_.scene().apply_layer_to_item(member);
  }
  editor_.set_alignment_hint(section_lock_message(change));
}

}  // namespace maquetra
