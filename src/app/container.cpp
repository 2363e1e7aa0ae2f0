/*
 * Builds the application's services into one Container, working from a set of folders. The stores
 * come first, then the services constructed from them, and the container owns the results. A
 * service given a dereferenced or plain pointer needs its target built before it, so the order of
 * the assignments matters. The overload without arguments supplies the default folders.
 */
#include "app/container.h"

#include "ai/background_weights.h"
#include "ai/onnx_runtime.h"
#include "config/model_paths.h"

namespace maquetra {

std::unique_ptr<Container> build_container(const AppPaths& paths) {
  // The one text-to-image service is made first: the headline-backdrop service uses it too.
  auto text_to_image =
      std::make_unique<TextToImageService>(paths.models_dir, paths.cache_dir + "/text_to_image");
  // Worked out once and passed to the AI probe, the background removal and the model manager, so
  // the three agree on where the installed model lies.
  const QString installed_bg_model = installed_background_model_dir(paths.root_dir);
  auto c = std::make_unique<Container>();
  c->paths = paths;
  c->settings_store = std::make_unique<SettingsStore>(paths.settings_file);
  c->recent_store = std::make_unique<RecentProjectsStore>(paths.recent_projects_file);
  c->project_store = std::make_unique<ProjectStore>();
  c->project_service = std::make_unique<ProjectService>(*c->project_store, *c->recent_store);
  c->template_service = std::make_unique<TemplateService>(paths.templates_dir);
  c->brand_profile_service = std::make_unique<BrandProfileService>(*c->settings_store);
  c->brand_role_service = std::make_unique<BrandRoleService>();
  c->campaign_state_service = std::make_unique<CampaignStateService>(*c->settings_store);
  c->ai_service =
      std::make_unique<AIService>(paths.models_dir, paths.cache_dir,
                                  AIProbes{onnx_runtime_available,
                                           [models = paths.models_dir, installed_bg_model] {
                                             // The lambda holds its own copies of both folders, so
                                             // it stays valid after this function's locals and the
                                             // caller's `paths` are gone.
                                             return installed_background_model(models, installed_bg_model);
                                           },
                                           TextToImageService::backend_installed});
  c->autosave_service = std::make_unique<AutosaveService>(paths.data_dir + "/recovery");
  c->bg_remove_service = std::make_unique<BackgroundRemovalService>(
      paths.models_dir, paths.cache_dir + "/bg_remove", installed_bg_model);
  c->job_queue = std::make_unique<JobQueue>();
  c->job_runner = std::make_unique<JobRunner>(*c->job_queue);
  c->upscale_service = std::make_unique<UpscaleService>(paths.cache_dir + "/upscale");
  c->upscale_onnx_service =
      std::make_unique<UpscaleOnnxService>(paths.models_dir, paths.cache_dir + "/upscale_onnx");
  // The move empties the local but leaves the service at its address, so the next statement takes
  // its plain pointer from the container, which keeps ownership.
  c->text_to_image_service = std::move(text_to_image);
  c->headline_backdrop_service = std::make_unique<HeadlineBackdropService>(c->text_to_image_service.get(),
                                                                           paths.cache_dir + "/backdrops");
  c->model_manager = std::make_unique<ModelManager>(paths.models_dir, installed_bg_model);
  c->editor_registry = std::make_unique<EditorRegistry>();
  return c;
}

std::unique_ptr<Container> build_container() { return build_container(AppPaths::ensure_default()); }

}  // namespace maquetra
