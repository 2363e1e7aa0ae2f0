#pragma once

#include "config/app_paths.h"

namespace maquetra {

class AIService;
class AutosaveService;
class BackgroundRemovalService;
class BrandProfileService;
class EditorRegistry;
class CampaignStateService;
class JobRunner;
class ModelManager;
class ProjectService;
class SettingsStore;
class TemplateService;
class TextToImageService;
class UpscaleOnnxService;
class UpscaleService;

// The shared services an editor window borrows. The application's container owns them for
// the life of the process; a window only keeps these references, which `from` picks out of
// the container (or any record with the container's field names, as tests build).
struct EditorServices {
  AppPaths paths;
  ProjectService& project_service;
  TemplateService& template_service;
  AutosaveService& autosave_service;
  CampaignStateService& campaign_state_service;
  BrandProfileService& brand_profile_service;
  AIService& ai_service;
  ModelManager& model_manager;
  JobRunner& job_runner;  // its queue records the jobs
  UpscaleService& upscale_service;
  UpscaleOnnxService& upscale_onnx_service;
  TextToImageService& text_to_image_service;
  BackgroundRemovalService& bg_remove_service;
  const SettingsStore& settings_store;
  EditorRegistry& editors;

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
                          *container.job_runner,
                          *container.upscale_service,
                          *container.upscale_onnx_service,
                          *container.text_to_image_service,
                          *container.bg_remove_service,
                          *container.settings_store,
                          *container.editor_registry};
  }
};

}  // namespace maquetra
