#pragma once

#include <QCoreApplication>
#include <QVariantMap>

#include "ui/editor/editor_controller.h"
#include "ui/editor/editor_edit_scope.h"

namespace maquetra {

class ContextBar;
class PropertiesPanel;

// The properties panel, the bar above the canvas that follows the selection, and their
// requests: applying their values ("Apply Properties", or one committed control at once, a
// run of edits of one control being one undo step) and formatting the highlighted words of
// a text.
class EditorPropertiesController final : public EditorController {
  Q_DECLARE_TR_FUNCTIONS(EditorPropertiesController)

 public:
  explicit EditorPropertiesController(EditorContext& editor);

  void apply_properties(const QVariantMap& payload);
  void apply_selection_format(const QVariantMap& payload);
  // One value of the bar that follows the selection, applied to the loaded layers as the
  // panel applies its own; a run of changes of one control is one undo step.
  void apply_bar_change(const QString& key, const QVariant& value);
  // The panel's geometry fields show the loaded layer's item as it is now on the canvas.
  void follow_canvas_geometry();
  PropertiesPanel* panel() const { return panel_; }
  ContextBar* context_bar() const { return bar_; }

 private:
  PropertiesPanel* panel_ = nullptr;
  ContextBar* bar_ = nullptr;
  MergedEdits live_edits_;
};

// Applies a properties payload to its layers in one edit scope, the step `step_name`, and
// updates their canvas items; a payload that changes nothing takes no snapshot.
void apply_properties_payload(EditorContext& editor, const QVariantMap& payload,
                              const QString& step_name = QStringLiteral("Apply Properties"));
// The same changes inside an edit scope the caller opened; false when they changed nothing.
bool apply_properties_changes(EditorContext& editor, const QVariantMap& payload);

}  // namespace maquetra
