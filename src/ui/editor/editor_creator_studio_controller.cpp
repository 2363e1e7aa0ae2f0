/*
 * Both ways of handing pictures over filter their paths down to existing files, tell the user when
 * none remain, and otherwise meet in open_studio. The editor's own command first needs a project
 * folder and can fall back to a preview picture; the history path needs no folder and has no
 * fallback.
 */
#include "ui/editor/editor_creator_studio_controller.h"

#include <QDir>
#include <QFileInfo>

#include "creator_studio/services/creator_studio_session.h"
#include "services/campaign_state_service.h"
#include "ui/editor/editor_file_controller.h"
#include "ui/studio/creator_studio_window.h"
#include "ui/utils/user_interaction.h"
#include "ui/utils/window_geometry.h"

namespace maquetra {

namespace {

QString title() { return EditorCreatorStudioController::tr("Creator Studio"); }

}  // namespace

EditorCreatorStudioController::EditorCreatorStudioController(EditorContext& editor) : EditorController(editor) {}
// Defined here because the header only forward-declares CreatorStudioWindow, and destroying the
// unique_ptr elements needs the complete type.
EditorCreatorStudioController::~EditorCreatorStudioController() = default;

void EditorCreatorStudioController::register_commands(EditorCommandTable& commands) {
  commands.bind(EditorCommand::SendToCreatorStudio, [this] { send_to_creator_studio(); });
}

void EditorCreatorStudioController::send_to_creator_studio() {
  // Must come first: project_dir is empty until the first save, and the preview path below is
  // built from it.
  if (!ensure_project_folder(editor_)) return;
  write_preview_thumbnail(editor_);
  QStringList candidates =
      existing_files(editor_.services().campaign_state_service.load_onboarding().last_export_outputs);
  if (candidates.isEmpty()) {
    const QString preview =
        QDir(QDir(editor_.folders().project_dir).filePath(QStringLiteral("previews"))).filePath("preview.png");
    // The preview is used only when no export output exists, so with two surviving exports the
    // studio receives just those two.
    if (QFileInfo(preview).isFile()) candidates.append(preview);
  }
  if (candidates.isEmpty()) {
    user_interaction().inform(editor_.window(), title(),
                              tr("Create at least one export or preview first so there is something "
                                             "to hand off."));
    return;
  }
  open_studio(editor_.project().name, candidates);
}

void EditorCreatorStudioController::send_history_payload_to_creator_studio(const QStringList& outputs,
                                                                           const ExportHistoryEntry& payload) {
  const QStringList existing = existing_files(outputs);
  if (existing.isEmpty()) {
    user_interaction().inform(editor_.window(), title(),
                              tr("That history row does not have usable exported images to hand off yet."));
    return;
  }
  open_studio(history_project_name(payload.project_path, editor_.project().name), existing);
}

void EditorCreatorStudioController::open_studio(const QString& project_name, const QStringList& pictures) {
  auto studio = std::make_unique<CreatorStudioWindow>(editor_.services().paths);
  studio->import_maquetra_assets(project_name, pictures, tr("Motion follow-up for %1").arg(project_name));
  bring_to_front(*studio);
  // The move comes last because it leaves `studio` null; without it the window would be destroyed
  // on return.
  studio_windows_.push_back(std::move(studio));
}

}  // namespace maquetra
