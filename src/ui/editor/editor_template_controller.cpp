#include "ui/editor/editor_template_controller.h"

#include <QDir>
#include <QFileInfo>

#include "document/file_io.h"
#include "editor/design_scene.h"
#include "services/layer_commands.h"
#include "services/project_service.h"
#include "services/template_service.h"
#include "ui/editor/editor_edit_scope.h"
#include "ui/editor/editor_file_controller.h"
#include "ui/editor/editor_recovery_controller.h"
#include "ui/panels/template_panel.h"
#include "ui/utils/user_interaction.h"

namespace maquetra {

EditorTemplateController::EditorTemplateController(EditorContext& editor) : EditorController(editor) {
  panel_ = new TemplatePanel(&editor_.services().template_service);
  QObject::connect(panel_, &TemplatePanel::apply_template_requested, editor_.window(),
                   [this](const QString& template_id) { apply_template(template_id); });
  editor_.add_left_panel(LeftPanel::Templates, panel_);
}

void EditorTemplateController::apply_template(const QString& template_id) {
  ProjectModel source;
  try {
    source = editor_.services().project_service.create_project_from_json(
        editor_.services().template_service.load_template_project_json(template_id).toUtf8());
  } catch (const std::exception& error) {
    user_interaction().critical(editor_.window(), tr("Template"), QString::fromUtf8(error.what()));
    return;
  }
  // A page with layers is replaced only when the user says so; the template can also go
  // onto a page of its own.
  bool as_new_page = false;
  if (const size_t layers = editor_.project().layers().size(); layers > 0) {
    const int answer = user_interaction().choose(
        editor_.window(), tr("Apply Template"), replace_with_template_question(layers),
        {tr("Replace"), tr("Add as new page"), tr("Cancel")});
    if (answer != 0 && answer != 1) return;
    as_new_page = answer == 1;
  }
  // A design without a folder reads its pictures from the one template it came from: the
  // pages it keeps need their pictures in a folder of its own before another template's
  // pictures take that place.
  if (as_new_page && editor_.folders().project_dir.isEmpty() && !editor_.folders().template_asset_dir.isEmpty() &&
      !ensure_project_folder(editor_, FolderReason::Pictures)) {
    return;
  }
  editor_.attempt(tr("Template"), [&] {
    const EditScope scope(editor_, tr("Apply Template"), EditorRefresh::ReloadPage);
    if (as_new_page) {
      add_template_as_page(editor_.project(), source);
    } else {
      apply_template_to_active_page(editor_.project(), source);
    }
    // The page is applied either way; a file that cannot be copied is named in the box
    // and shows up in the recovery status.
    editor_.attempt(tr("Template"), [&] { set_template_asset_source(editor_, template_id); });
  });
}

void set_template_asset_source(EditorContext& editor, const QString& template_id) {
  const QString folder =
      QDir(editor.services().paths.templates_dir).filePath(template_id + QStringLiteral("/assets"));
  use_template_asset_dir(editor, is_plain_file_name(template_id) && QFileInfo(folder).isDir() ? folder : QString());
  copy_missing_template_assets(editor);
}

void use_template_asset_dir(EditorContext& editor, const QString& folder) {
  EditorFolders& folders = editor.folders();
  folders.template_asset_dir = folder;
  if (folders.project_dir.isEmpty()) folders.asset_dir = folder;
  editor.sync_scene_paths();
}

}  // namespace maquetra
