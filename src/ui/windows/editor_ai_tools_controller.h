#pragma once

#include <QString>
#include <QVariantMap>

#include "services/copy_assistant.h"
#include "ui/windows/editor_controller.h"

namespace maquetra {

class AIPanel;

// The "AI Tools" panel: its run request starts the picture tools or the copy assistant,
// whose headline and call to action are written into the selected text layer.
class EditorAiToolsController final : public EditorController {
 public:
  explicit EditorAiToolsController(EditorContext& editor);

  // Runs the tool named by "tool" of the request with its "prompt" and "objective".
  void run_tool(const QVariantMap& request);
  // Offers "Generate Image" only when it can run, else shows why.
  void refresh() override;
  AIPanel* panel() const { return panel_; }

 private:
  // The brand kit as saved now, so that edits of the kit apply at once.
  CopyContext copy_context(const QString& objective) const;
  // Writes the text into the selected text layer, else shows it.
  void apply_suggestion(const QString& text);
  void show_bundle(const QString& title, const QStringList& options);

  AIPanel* panel_ = nullptr;
};

}  // namespace maquetra
