#pragma once

#include <QVariantMap>

#include "ui/windows/editor_controller.h"

namespace maquetra {

class PropertiesPanel;

// The properties panel and its two requests: applying its values and formatting the
// highlighted words of a text.
class EditorPropertiesController final : public EditorController {
 public:
  explicit EditorPropertiesController(EditorContext& editor);

  void apply_properties(const QVariantMap& payload);
  void apply_selection_format(const QVariantMap& payload);
  PropertiesPanel* panel() const { return panel_; }

 private:
  PropertiesPanel* panel_ = nullptr;
};

// Applies a properties payload to its layers in one edit scope and updates their canvas
// items; a payload that changes nothing takes no snapshot.
void apply_properties_payload(EditorContext& editor, const QVariantMap& payload);

}  // namespace maquetra
