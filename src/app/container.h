#pragma once

#include <memory>

#include "config/app_paths.h"
#include "services/autosave_service.h"
#include "services/brand_profile_service.h"
#include "services/brand_role_service.h"
#include "services/campaign_state_service.h"
#include "services/project_service.h"
#include "storage/project_store.h"
#include "storage/recent_projects_store.h"
#include "storage/settings_store.h"

namespace maquetra {

// The record of every long-lived shared service, built once at start-up and lent to
// every window. The container owns each instance; services that work on a store hold
// the very store instance kept here.
struct Container {
  AppPaths paths;
  std::unique_ptr<SettingsStore> settings_store;
  std::unique_ptr<RecentProjectsStore> recent_store;
  std::unique_ptr<ProjectStore> project_store;
  std::unique_ptr<ProjectService> project_service;
  std::unique_ptr<BrandProfileService> brand_profile_service;
  std::unique_ptr<BrandRoleService> brand_role_service;
  std::unique_ptr<CampaignStateService> campaign_state_service;
  std::unique_ptr<AutosaveService> autosave_service;
};

// Works out and creates the folders, then builds the services in field order.
std::unique_ptr<Container> build_container();
// The same on given folders (used by build_container and by tests).
std::unique_ptr<Container> build_container(const AppPaths& paths);

}  // namespace maquetra
