// The editor window's commands on the layers of the active page as a whole (duplicate,
// replace a picture, resize, align and distribute, stacking, visibility and locks, templates)
// and the properties panel's requests. The rules live in the services; each command here
// frames its rule with the history discipline and brings the canvas up to date.
#include <QDialog>
#include <QGraphicsItem>
#include <QSignalBlocker>
#include <functional>

#include "editor/design_scene.h"
#include "editor/selection_format.h"
#include "services/layer_commands.h"
#include "services/project_service.h"
#include "services/property_application.h"
#include "services/template_service.h"
#include "ui/panels/properties_panel.h"
#include "ui/utils/user_interaction.h"
#include "ui/widgets/canvas_view.h"
#include "ui/windows/editor_window.h"
#include "ui/windows/resize_canvas_dialog.h"

namespace maquetra {

namespace {

LayerModel* find_layer(std::vector<LayerModel>& layers, const QString& layer_id) {
  for (LayerModel& layer : layers) {
    if (layer.id == layer_id) return &layer;
  }
  return nullptr;
}

// Selects the layers' items again after a rebuild, so that the next command (another step
// up the stacking order, another alignment) acts on the same layers. Quietly: the full
// refresh that follows shows the selection in the layers list and the panel.
void reselect(EditorWindow& window, const std::vector<QString>& layer_ids) {
  const QSignalBlocker quiet(window.scene());
  window.scene().clearSelection();
  for (const QString& layer_id : layer_ids) {
    QGraphicsItem* item = window.scene().get_item_by_layer_id(layer_id);
    if (item != nullptr && item->isVisible() && item->isEnabled()) item->setSelected(true);
  }
}

QSize page_size(EditorWindow& window) {
  const CanvasModel& canvas = window.project().canvas();
  return {canvas.width, canvas.height};
}

// The whole page in view when its size changed; otherwise the view stays where the user put it.
void fit_page_if_resized(EditorWindow& window, const QSize& previous) {
  const QSize size = page_size(window);
  if (size != previous) window.canvas_view()->fit_rect(QRectF(QPointF(0, 0), QSizeF(size)));
}

// The frame shared by alignment and distribution: at least `minimum` selected layers, the
// rule moves them, and the hint says what happened. The items are built afresh rather than
// moved: a moved item snaps to its neighbours, which would undo the exact positions.
void arrange_selected(EditorWindow& window, size_t minimum,
                      const std::function<bool(const std::vector<LayerModel*>&)>& rule,
                      const std::function<QString(int)>& message) {
  const std::vector<LayerModel*> layers = window.selected_layers();
  if (layers.size() < minimum) return;
  const std::vector<QString> ids = window.scene().selected_layer_ids();
  window.capture_history();
  if (!rule(layers)) return;
  window.rebuild_scene();
  reselect(window, ids);
  window.capture_history();
  window.set_alignment_hint(message(static_cast<int>(layers.size())));
  window.refresh_all();
}

// Flips the selected layer's own `visible` or `locked` flag; the object's flags of the same
// names stay as they are.
void toggle_layer_flag(EditorWindow& window, bool LayerModel::*flag) {
  LayerModel* layer = window.selected_layer();
  if (layer == nullptr) return;
  window.capture_history();
  layer->*flag = !(layer->*flag);
  window.scene().apply_layer_to_item(*layer);
  window.capture_history();
  window.refresh_all();
}

}  // namespace

void EditorWindow::build_properties_panel() {
  auto* panel = new PropertiesPanel;
  properties_panel_ = panel;
  connect(panel, &PropertiesPanel::apply_requested, this, [this](const QVariantMap& payload) {
    attempt(QStringLiteral("Apply Properties Failed"), [&] { apply_properties(payload); });
  });
  connect(panel, &PropertiesPanel::replace_image_requested, this,
          [this] { run_command(EditorCommand::ReplaceImage); });
  connect(panel, &PropertiesPanel::selection_format_requested, this, [this](const QVariantMap& payload) {
    attempt(QStringLiteral("Selected Text Failed"), [&] { apply_selection_format(payload); });
  });
  set_properties_panel(panel, [panel](const std::vector<LayerModel>& layers) { panel->load_layers(layers); });
}

void EditorWindow::duplicate_selected() {
  const std::vector<QString> ids = scene().selected_layer_ids();
  if (ids.empty()) return;
  capture_history();
  duplicate_layers(project_.active_page(), ids);
  rebuild_scene();
  capture_history();
  refresh_all();
}

void EditorWindow::replace_selected_image() {
  if (!ensure_project_folder()) return;
  const LayerModel* selected = selected_image_layer();
  if (selected == nullptr) {
    user_interaction().inform(this, QStringLiteral("Replace Image"),
                              QStringLiteral("Select an image layer first."));
    return;
  }
  const QString layer_id = selected->id;
  const QString path = user_interaction().open_file(this, QStringLiteral("Choose Replacement Image"),
                                                    QString(), IMAGE_FILE_FILTER);
  if (path.isEmpty()) return;
  capture_history();
  const AssetModel asset = import_asset_from_path(path);
  LayerModel* layer = find_layer(project_.layers(), layer_id);
  if (layer == nullptr) return;
  // Only the picture changes: the frame and its fit, focus, offsets and zoom stay.
  layer->as<ImageObjectModel>()->asset_id = asset.stored_filename;
  sync_scene_paths();
  rebuild_scene();
  reselect(*this, {layer_id});
  capture_history();
  refresh_all();
}

void EditorWindow::resize_canvas() {
  const QSize previous = page_size(*this);
  ResizeCanvasDialog dialog(previous.width(), previous.height(), this);
  if (user_interaction().exec(dialog) != QDialog::Accepted) return;
  const auto [width, height, scale_content] = dialog.values();
  capture_history();
  resize_active_canvas(project_, width, height, scale_content);
  rebuild_scene();
  capture_history();
  set_alignment_hint(canvas_resized_message(width, height, scale_content));
  refresh_all();
  fit_page_if_resized(*this, previous);
}

void EditorWindow::align_selected(Alignment alignment) {
  arrange_selected(
      *this, 2, [&](const std::vector<LayerModel*>& layers) { return align_layers(layers, alignment); },
      [&](int count) { return alignment_message(alignment, count); });
}

void EditorWindow::distribute_selected(Distribution distribution) {
  arrange_selected(
      *this, 3,
      [&](const std::vector<LayerModel*>& layers) { return distribute_layers(layers, distribution); },
      [&](int count) { return distribution_message(distribution, count); });
}

void EditorWindow::move_selected_layer(int direction) {
  const LayerModel* layer = selected_layer();
  if (layer == nullptr) return;
  const QString layer_id = layer->id;
  capture_history();
  if (!move_layer(project_.layers(), layer_id, direction)) return;
  rebuild_scene();
  reselect(*this, {layer_id});
  capture_history();
  refresh_all();
}

void EditorWindow::toggle_selected_visible() { toggle_layer_flag(*this, &LayerModel::visible); }

void EditorWindow::toggle_selected_lock() { toggle_layer_flag(*this, &LayerModel::locked); }

void EditorWindow::toggle_section_lock() {
  LayerModel* layer = selected_layer();
  if (layer == nullptr) return;
  // An inferred name is written before the snapshot: Undo gives back the locks, not the name.
  const QString section = claim_section(*layer);
  capture_history();
  const SectionLockChange change = maquetra::toggle_section_lock(project_.layers(), section);
  for (const LayerModel& member : project_.layers()) {
    if (member.section_name.trimmed() == section) scene().apply_layer_to_item(member);
  }
  capture_history();
  set_alignment_hint(section_lock_message(change));
  refresh_all();
}

void EditorWindow::apply_template(const QString& template_id) {
  ProjectModel source;
  try {
    source = services_.project_service.create_project_from_json(
        services_.template_service.load_template_project_json(template_id).toUtf8());
  } catch (const std::exception& error) {
    user_interaction().critical(this, QStringLiteral("Template"), QString::fromUtf8(error.what()));
    return;
  }
  const QSize previous = page_size(*this);
  capture_history();
  apply_template_to_active_page(project_, source);
  // The page is applied either way; a file that cannot be copied is named in the box and
  // shows up in the recovery status.
  attempt(QStringLiteral("Template"), [&] { set_template_asset_source(template_id); });
  rebuild_scene();
  capture_history();
  refresh_all();
  fit_page_if_resized(*this, previous);
}

void EditorWindow::apply_properties(const QVariantMap& payload) {
  capture_history();
  const AppliedProperties applied = maquetra::apply_properties(project_, payload);
  if (applied.layer_ids.empty()) return;
  for (const QString& layer_id : applied.layer_ids) {
    if (const LayerModel* layer = find_layer(project_.layers(), layer_id))
      scene().apply_layer_to_item(*layer);
  }
  // A moved item snaps like a dragged one; its guides are no help once the move is done.
  scene().clear_snap_guides();
  if (applied.background_changed) scene().refresh_page_background();
  capture_history();
  refresh_all();
}

void EditorWindow::apply_selection_format(const QVariantMap& payload) {
  const SelectionFormatOutcome outcome =
      maquetra::apply_selection_format(scene(), payload, [this] { capture_history(); });
  if (outcome.changed) capture_history();
  if (!outcome.feedback.isEmpty()) properties_panel_->set_selection_feedback(outcome.feedback);
}

}  // namespace maquetra
