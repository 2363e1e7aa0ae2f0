#include "app/container.h"

namespace maquetra {

std::unique_ptr<Container> build_container(const AppPaths& paths) {
  auto c = std::make_unique<Container>();
  c->paths = paths;
  c->settings_store = std::make_unique<SettingsStore>(paths.settings_file);
  c->recent_store = std::make_unique<RecentProjectsStore>(paths.recent_projects_file);
  c->project_store = std::make_unique<ProjectStore>();
  c->project_service = std::make_unique<ProjectService>(*c->project_store, *c->recent_store);
  c->brand_profile_service = std::make_unique<BrandProfileService>(*c->settings_store);
  c->brand_role_service = std::make_unique<BrandRoleService>();
  c->campaign_state_service = std::make_unique<CampaignStateService>(*c->settings_store);
  c->autosave_service = std::make_unique<AutosaveService>(paths.data_dir + "/recovery");
  return c;
}

std::unique_ptr<Container> build_container() { return build_container(AppPaths::ensure_default()); }

}  // namespace maquetra
