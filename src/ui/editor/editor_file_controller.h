#pragma once

#include <QCoreApplication>
#include <QString>

#include "document/project_model.h"
#include "ui/editor/editor_controller.h"

namespace maquetra {

// Save and save as: the commands that give the project its folder.
class EditorFileController final : public EditorController {
  Q_DECLARE_TR_FUNCTIONS(EditorFileController)

 public:
  using EditorController::EditorController;
  void register_commands(EditorCommandTable& commands) override;
};

inline constexpr int kPreviewMaxWidth = 640;
inline constexpr int kPreviewMaxHeight = 360;

// Saves into the project folder (a project without one goes through save as) and says so.
// False when the user cancelled the choice of a folder.
bool save_project(EditorContext& editor);
// Asks for a parent folder and saves the project into "{name}.maquetra" there (or into a
// chosen ".maquetra" folder itself). False when cancelled.
bool save_project_as(EditorContext& editor, bool silent = false);
// True when the project has a folder, else leads through a silent save as. A command that
// copies pictures into the project first says why it asks for a folder.
enum class FolderReason { None, Pictures };
bool ensure_project_folder(EditorContext& editor, FolderReason reason = FolderReason::None);
// Copies a file into the project's assets under a new name and registers it. The project
// must have a folder (ensure_project_folder first).
AssetModel import_asset_from_path(EditorContext& editor, const QString& source_path);
void write_preview_thumbnail(EditorContext& editor);

}  // namespace maquetra
