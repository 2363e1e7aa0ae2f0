/*
 * Puts the saved brand onto the active page, through two menu or button commands or, for a new
 * branded project, through both in a row. Each run loads the profile afresh and changes the page
 * inside an edit scope, which makes it one undo step and reloads the page on leaving.
 */
#include "ui/windows/editor_brand_controller.h"

#include "editor/design_scene.h"
#include "editor/text_backdrops.h"
#include "services/brand_application.h"
#include "services/brand_profile_service.h"
#include "ui/utils/user_interaction.h"
#include "ui/windows/brand_apply_preview_dialog.h"
#include "ui/windows/editor_edit_scope.h"
#include "ui/windows/editor_file_controller.h"

namespace maquetra {

// The sampler holds a reference to the editor, so it must not outlive it. The folders are read
// from the scene at each call, not when the sampler is made.
BackdropSampler editor_backdrop_sampler(EditorContext& editor) {
  return [&editor](const PageModel& page) {
    return sample_text_backdrops(page, editor.scene().project_dir, editor.scene().asset_dir);
  };
}

void EditorBrandController::register_commands(EditorCommandTable& commands) {
  commands.bind(EditorCommand::ApplyBrand, [this] { _apply_brand_profile(); });
  commands.bind(EditorCommand::ApplyBrandAssets, [this] { _apply_brand_assets(); });
}

bool EditorBrandController::_apply_brand_profile(bool confirm) {
  const BrandProfileService& brand = editor_.services().brand_profile_service;
  const ColorRoles roles = brand_roles_for(brand.load_profile(), brand.role_service());
  if (confirm) {
    // The preview runs before the scope opens, so a cancelled dialog takes no snapshot and leaves
    // the page as it is.
    BrandApplyPreviewDialog preview(roles, editor_.window());
    if (user_interaction().exec(preview) != QDialog::Accepted) return false;
  }
  const EditScope scope(editor_, QStringLiteral("Apply Brand"), EditorRefresh::ReloadPage);
  apply_brand_to_page(editor_.project().active_page(), roles, editor_backdrop_sampler(editor_));
  return true;
}

int EditorBrandController::_apply_brand_assets(bool report_none) {
  const BrandProfile profile = editor_.services().brand_profile_service.load_profile();
  const QString logo_path = usable_logo_path(profile);
  // Only a logo has to be copied into the project, so without one no folder is asked for. The -1
  // tells "no folder, nothing tried" from 0, "nothing matched".
  if (!logo_path.isEmpty() && !ensure_project_folder(editor_)) return -1;
  int replaced = 0;
  {
    const EditScope scope(editor_, QStringLiteral("Apply Brand Assets"), EditorRefresh::ReloadPage);
    std::optional<QString> logo_asset_id;
    if (!logo_path.isEmpty()) logo_asset_id = import_asset_from_path(editor_, logo_path).stored_filename;
    replaced = apply_brand_assets_to_page(editor_.project().active_page(), profile, logo_asset_id);
    // Must come before the scope closes, as its refresh reloads the page.
    editor_.sync_scene_paths();
  }
  // The scope has closed by now, so the box opens over the refreshed page.
  if (replaced == 0 && report_none) {
    user_interaction().inform(editor_.window(), QStringLiteral("Apply Brand Assets"),
                              QStringLiteral("No matching brand name, tagline, or logo placeholder layers were found."));
  }
  return replaced;
}

void EditorBrandController::start_branded(const QString& project_dir) {
  editor_.folders().project_dir = project_dir;
  editor_.sync_scene_paths();
  // The colors come second, so they are worked out on the page that already has its logo and
  // texts.
  _apply_brand_assets(false);
  _apply_brand_profile(false);
}

}  // namespace maquetra
