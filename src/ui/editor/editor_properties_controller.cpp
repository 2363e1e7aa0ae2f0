/*
 * Carries property changes between the canvas, the properties panel and the context bar. Payloads
 * from either widget end in apply_properties_changes, which alters the project first and then
 * brings the touched canvas items in line; scene signals go the other way, into the panel's
 * fields. An explicit apply opens its own edit scope, while single-control edits run through
 * `live_edits_`, shared by panel and bar. A callback given to the editor context loads the same
 * layers into both widgets.
 */
#include "ui/editor/editor_properties_controller.h"

#include <optional>

#include "editor/design_scene.h"
#include "editor/selection_format.h"
#include "services/brand_profile_service.h"
#include "services/property_application.h"
#include "ui/editor/editor_edit_scope.h"
#include "ui/editor/editor_layer_controller.h"
#include "ui/panels/context_bar.h"
#include "ui/panels/properties_panel.h"

namespace maquetra {

EditorPropertiesController::EditorPropertiesController(EditorContext& editor) : EditorController(editor) {
  panel_ = new PropertiesPanel;
  // Read when a colour dialog opens, so that a kit saved meanwhile is offered.
  const BrandProfileService& brand = editor_.services().brand_profile_service;
  // Keeps a reference to the service, not a copy of the profile, so the service must outlive the
  // panel and the bar, which gets the same kind of callback.
  panel_->set_custom_colours([&brand] { return brand_colours(brand.load_profile()); });
  QObject::connect(panel_, &PropertiesPanel::apply_requested, editor_.window(), [this](const QVariantMap& payload) {
    editor_.attempt(tr("Apply Properties Failed"), [&] { apply_properties(payload); });
  });
  QObject::connect(panel_, &PropertiesPanel::replace_image_requested, editor_.window(),
                   [this] { editor_.run_command(EditorCommand::ReplaceImage); });
  QObject::connect(panel_, &PropertiesPanel::selection_format_requested, editor_.window(),
                   [this](const QVariantMap& payload) {
                     editor_.attempt(tr("Selected Text Failed"), [&] { apply_selection_format(payload); });
                   });
  QObject::connect(panel_, &PropertiesPanel::edit_committed, editor_.window(),
                   [this](const QVariantMap& payload, const QString& control) {
                     editor_.attempt(tr("Apply Properties Failed"), [&] {
                       // The control's name is the key that tells whether this edit continues the
                       // run before it.
                       live_edits_.run(editor_, control, property_step_name(control),
                                       [&] { apply_properties_changes(editor_, payload); });
                     });
                   });
  QObject::connect(&editor_.scene(), &DesignScene::text_edited, panel_, &PropertiesPanel::follow_canvas_text);
  QObject::connect(&editor_.scene(), &DesignScene::geometry_changed, panel_, [this] { follow_canvas_geometry(); });

  bar_ = new ContextBar([this](EditorCommand command, QWidget* parent) { return editor_.command_button(command, parent); });
  bar_->set_custom_colours([&brand] { return brand_colours(brand.load_profile()); });
  QObject::connect(bar_, &ContextBar::property_changed, editor_.window(), [this](const QString& key, const QVariant& value) {
    editor_.attempt(tr("Apply Properties Failed"), [&] { apply_bar_change(key, value); });
  });
  editor_.set_context_bar(bar_);

  PropertiesPanel* panel = panel_;
  ContextBar* bar = bar_;
  editor_.set_properties_panel(panel, [this, panel, bar](const std::vector<LayerModel>& layers) {
    panel->load_layers(layers);
    bool grouped = false;
    // One layer with a group id is enough: with three layers loaded and one of them grouped, the
    // bar is told true.
    for (const LayerModel& layer : layers) grouped = grouped || layer.group_id.has_value();
    bar->load(layers, grouped, editor_.project().canvas());
  });
}

void EditorPropertiesController::follow_canvas_geometry() {
  const std::optional<QString>& layer_id = panel_->current_layer_id();
  if (!layer_id) return;
  // A layer without an item on the canvas gives no geometry, and the fields stay as they are.
  if (const std::optional<DesignScene::ItemGeometry> g = editor_.scene().item_geometry(*layer_id))
    panel_->follow_canvas_geometry(*layer_id, g->x, g->y, g->width, g->height, g->rotation);
}

void EditorPropertiesController::apply_bar_change(const QString& key, const QVariant& value) {
  // The ids come from the panel, not from the scene, so the bar changes exactly the layers the
  // panel has loaded.
  const QStringList ids = panel_->current_layer_ids();
  if (ids.isEmpty()) return;
  const QVariantMap payload{{QStringLiteral("layer_ids"), ids},
                            {QStringLiteral("multi_edit"), ids.size() > 1},
                            {key, value}};
  // The "bar:" prefix keeps this key apart from the panel's control of the same name, so edits
  // made in the two places are not taken for one run.
  live_edits_.run(editor_, QStringLiteral("bar:") + key, property_step_name(key),
                  [&] { apply_properties_changes(editor_, payload); });
}

void EditorPropertiesController::apply_properties(const QVariantMap& payload) {
  apply_properties_payload(editor_, payload);
}

void apply_properties_payload(EditorContext& editor, const QVariantMap& payload, const QString& step_name) {
  EditScope scope(editor, step_name);
  if (!apply_properties_changes(editor, payload)) scope.set_refresh(EditorRefresh::None);
}

bool apply_properties_changes(EditorContext& editor, const QVariantMap& payload) {
  ProjectModel& project = editor.project();
  const AppliedProperties applied = maquetra::apply_properties(project, payload);
  // No listed layer means no change for the caller. The canvas is then left alone, and
  // `background_changed` is not looked at.
  if (applied.layer_ids.empty()) return false;
  for (const QString& layer_id : applied.layer_ids) {
    if (const LayerModel* layer = find_layer(project.layers(), layer_id)) editor.scene().apply_layer_to_item(*layer);
  }
  // A moved item snaps like a dragged one; its guides are no help once the move is done.
  editor.scene().clear_snap_guides();
  if (applied.background_changed) editor.scene().refresh_page_background();
  return true;
}

// The scope opens only when the words are about to change: a request that changes nothing
// takes no snapshot. The panel keeps its fields; only its hint line speaks.
void EditorPropertiesController::apply_selection_format(const QVariantMap& payload) {
  std::optional<EditScope> scope;
  // The qualified name is needed because this member hides the free function. The callback fills
  // `scope` at the moment of the change, so an empty `scope` afterwards means that nothing was
  // altered.
  const SelectionFormatOutcome outcome = maquetra::apply_selection_format(
      editor_.scene(), payload, [&] { scope.emplace(editor_, EditorRefresh::None); });
  // Closed by hand so that the edit has ended before the hint line is set, rather than at the end
  // of the method.
  if (scope) scope->close();
  if (!outcome.feedback.isEmpty()) panel_->set_selection_feedback(outcome.feedback);
}

}  // namespace maquetra
