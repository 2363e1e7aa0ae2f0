#pragma once

#include <QCoreApplication>
#include <QString>

#include "ui/editor/editor_controller.h"

namespace maquetra {

class TemplatePanel;

// The template panel and applying a template to the active page.
class EditorTemplateController final : public EditorController {
  Q_DECLARE_TR_FUNCTIONS(EditorTemplateController)

 public:
  explicit EditorTemplateController(EditorContext& editor);

  // The template's canvas and layers replace the active page's, its asset list the
  // project's; its assets folder becomes the template asset source. On a page that has
  // layers it asks first: "Replace", "Add as new page" (the template on a new page after
  // this one, its asset records joining the project's) or "Cancel".
  void apply_template(const QString& template_id);
  TemplatePanel* panel() const { return panel_; }

 private:
  TemplatePanel* panel_ = nullptr;
};

// Makes the template's assets folder the source of missing files (none when the template
// has no such folder), copying them into the project folder when there is one.
void set_template_asset_source(EditorContext& editor, const QString& template_id);
// Makes `folder` (empty: none) the template asset source and points the scene's asset
// folder at it while the design has no project folder. Copies nothing: undo and redo use it
// to bring back the source of the state they restore.
void use_template_asset_dir(EditorContext& editor, const QString& folder);

}  // namespace maquetra
