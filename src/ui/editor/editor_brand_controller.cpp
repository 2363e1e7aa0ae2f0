/*
 * Puts the saved brand kit onto the active page in two separate edits: recolouring by colour role,
 * and filling placeholders with the business name, tagline and logo. Both load the profile afresh,
 * ask the user whatever they must, and open their edit scope after that, so cancelling leaves no
 * undo step. `start_branded` runs the two in a row for a new project, placeholders first.
 */
#include "ui/editor/editor_brand_controller.h"

#include <QDir>
#include <algorithm>

#include "editor/design_scene.h"
#include "editor/text_backdrops.h"
#include "services/asset_files.h"
#include "services/brand_application.h"
#include "services/brand_profile_service.h"
#include "ui/dialogs/brand_apply_preview_dialog.h"
#include "ui/editor/editor_edit_scope.h"
#include "ui/editor/editor_file_controller.h"
#include "ui/utils/user_interaction.h"

namespace maquetra {

BackdropSampler editor_backdrop_sampler(EditorContext& editor) {
  // The folders are read from the scene at each call, so the sampler follows a later change of
  // project folder. It holds a reference to the editor and must not outlive it.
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
  // The roles are worked out once and used for both the preview and the recolouring, so the page
  // gets exactly what the user accepted.
  const ColorRoles roles = brand_roles_for(brand.load_profile(), brand.role_service());
  if (confirm) {
    BrandApplyPreviewDialog preview(roles, editor_.window());
    // Closing the dialog in any way other than accepting it counts as a cancel.
    if (user_interaction().exec(preview) != QDialog::Accepted) return false;
  }
  const EditScope scope(editor_, tr("Apply Brand"), EditorRefresh::ReloadPage);
  apply_brand_to_page(editor_.project().active_page(), roles, editor_backdrop_sampler(editor_));
  return true;
}

int EditorBrandController::_apply_brand_assets(bool report) {
  const BrandProfile profile = editor_.services().brand_profile_service.load_profile();
  const BrandLogo logo = brand_logo(profile);
  if (!logo.warning.isEmpty()) {
    user_interaction().warn(editor_.window(), tr("Apply Brand Assets"), logo.warning);
  }
  const QString& logo_path = logo.path;
  // A folder is needed just for the logo file; name and tagline can be filled without one. -1
  // keeps a cancelled choice apart from 0, which means that no placeholder was filled.
  if (!logo_path.isEmpty() && !ensure_project_folder(editor_)) return -1;
  // Declared outside the block because the report and the return value need them after the edit
  // scope has ended.
  std::vector<BrandFill> fills;
  bool logo_reused = false;
  {
    const EditScope scope(editor_, tr("Apply Brand Assets"), EditorRefresh::ReloadPage);
    // Stays empty when the kit has no logo, which tells the filling step that there is none to
    // place.
    std::optional<QString> logo_asset_id;
    if (!logo_path.isEmpty()) {
      // The logo imported by an earlier run (the same bytes) serves again: a second run adds
      // no second copy of it.
      const std::optional<AssetModel> imported = find_asset_with_content(
          editor_.project().assets, QDir(editor_.folders().project_dir).filePath(QStringLiteral("assets")), logo_path);
      logo_reused = imported.has_value();
      logo_asset_id = imported ? imported->stored_filename : import_asset_from_path(editor_, logo_path).stored_filename;
    }
    fills = apply_brand_assets_to_page(editor_.project().active_page(), profile, logo_asset_id);
    editor_.sync_scene_paths();
  }
  if (report) {
    // A reused logo is mentioned only if it was really placed: the file may be found among the
    // assets while the page has no logo placeholder.
    const bool logo_filled = std::any_of(fills.begin(), fills.end(),
                                         [](const BrandFill& fill) { return fill.kind == BrandFill::Kind::Logo; });
    // Lets the message tell a kit with nothing to offer from a page without matching placeholders;
    // both give an empty list of fills.
    const bool kit_is_empty = profile.business_name.isEmpty() && profile.tagline.isEmpty() && logo_path.isEmpty();
    user_interaction().inform(editor_.window(), tr("Apply Brand Assets"),
                              brand_fills_text(fills, logo_reused && logo_filled, kit_is_empty));
  }
  return static_cast<int>(fills.size());
}

void EditorBrandController::start_branded(const QString& project_dir) {
  // The folder and the scene's paths are set first, because the next step may import the logo into
  // that folder and the backdrop sampling reads the scene's folders.
  editor_.folders().project_dir = project_dir;
  editor_.sync_scene_paths();
  _apply_brand_assets(false);
  _apply_brand_profile(false);
}

}  // namespace maquetra
