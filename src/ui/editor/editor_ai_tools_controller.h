#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariantMap>

#include "services/copy_assistant.h"
#include "ui/editor/editor_controller.h"

namespace maquetra {

class AIPanel;

// The "AI Tools" panel: its run request starts the picture tools or the copy assistant,
// whose headline and call to action are written into the selected text layer; what is only
// for the user (options, style cue, why a text was shortened) goes to the panel's result view.
class EditorAiToolsController final : public EditorController {
  Q_DECLARE_TR_FUNCTIONS(EditorAiToolsController)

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
  // Writes the tool's suggestion into the selected text layer (as one undo step named after
  // the tool) in a form and size that fit its box, and shows the options and notes in the
  // panel's result view.
  void apply_suggestion(CopyTool tool, const CopyContext& context);

  AIPanel* panel_ = nullptr;
};

}  // namespace maquetra
