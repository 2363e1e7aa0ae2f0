#pragma once

#include "config/app_paths.h"

namespace maquetra {

class AIService;
class AutosaveService;
class BrandProfileService;
class CampaignStateService;
class JobQueue;
class ModelManager;
class ProjectService;
class TemplateService;

// The shared services an editor window borrows. The application's container owns them for
// the life of the process; a window only keeps these references. The windows library sits
// below the application layer and so cannot see the container itself: `from` picks the
// services out of any record with the container's field names.
struct EditorServices {
  AppPaths paths;
  ProjectService& project_service;
  TemplateService& template_service;
  AutosaveService& autosave_service;
  CampaignStateService& campaign_state_service;
  BrandProfileService& brand_profile_service;
  AIService& ai_service;
  ModelManager& model_manager;
  JobQueue& job_queue;

  template <class Container>
  static EditorServices from(Container& container) {
    return EditorServices{container.paths,
                          *container.project_service,
                          *container.template_service,
                          *container.autosave_service,
                          *container.campaign_state_service,
                          *container.brand_profile_service,
                          *container.ai_service,
                          *container.model_manager,
                          *container.job_queue};
  }
};

}  // namespace maquetra
