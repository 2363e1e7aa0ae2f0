#pragma once

#include <memory>

#include "ai/background_removal_service.h"
#include "ai/headline_backdrop_service.h"
#include "ai/model_manager.h"
#include "ai/text_to_image_service.h"
#include "ai/upscale_service.h"
#include "config/app_paths.h"
#include "jobs/job_queue.h"
#include "jobs/job_runner.h"
#include "services/ai_service.h"
#include "services/autosave_service.h"
#include "services/brand_profile_service.h"
#include "services/brand_role_service.h"
#include "services/campaign_state_service.h"
#include "services/project_service.h"
#include "services/template_service.h"
#include "storage/project_store.h"
#include "storage/recent_projects_store.h"
#include "storage/settings_store.h"
#include "ui/editor/editor_registry.h"

namespace maquetra {

// The record of every long-lived shared service, built once at start-up (app/container.h)
// and lent to every window. The container owns each instance; services that work on a
// store hold the very store instance kept here. It lives beside the windows that borrow it
// so that they can reach the services without depending on the start-up code. Include it
// from .cpp files only; headers forward-declare it.
struct Container {
  AppPaths paths;
  std::unique_ptr<SettingsStore> settings_store;
  std::unique_ptr<RecentProjectsStore> recent_store;
  std::unique_ptr<ProjectStore> project_store;
  std::unique_ptr<ProjectService> project_service;
  std::unique_ptr<TemplateService> template_service;
  std::unique_ptr<BrandProfileService> brand_profile_service;
  std::unique_ptr<BrandRoleService> brand_role_service;
  std::unique_ptr<CampaignStateService> campaign_state_service;
  std::unique_ptr<AIService> ai_service;
  std::unique_ptr<AutosaveService> autosave_service;
  std::unique_ptr<BackgroundRemovalService> bg_remove_service;
  std::unique_ptr<JobQueue> job_queue;
  std::unique_ptr<UpscaleService> upscale_service;
  std::unique_ptr<UpscaleOnnxService> upscale_onnx_service;
  std::unique_ptr<TextToImageService> text_to_image_service;
  std::unique_ptr<HeadlineBackdropService> headline_backdrop_service;
  std::unique_ptr<ModelManager> model_manager;
  // The open editor windows, whoever opened them: one project, one editor.
  std::unique_ptr<EditorRegistry> editor_registry;
  // The one runner of every window's long work. Declared last, so destroyed first: every
  // job is cancelled and waited for before any service above goes.
  std::unique_ptr<JobRunner> job_runner;
};

}  // namespace maquetra
