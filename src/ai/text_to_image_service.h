#pragma once

#include <QString>
#include <memory>
#include <mutex>
#include <optional>

#include "ai/diffusion_backend.h"
#include "services/ai_service.h"

namespace maquetra {

// The optional generation settings file "maquetra_model.json" of the model folder.
struct TextToImageSettings {
  std::optional<int> width;   // replaces the requested width when present
  std::optional<int> height;  // replaces the requested height when present
  int num_inference_steps = 20;
  double guidance_scale = 7.5;
};

// Reads the settings file of a model folder; a missing, unreadable or malformed file gives
// the defaults, never an error.
TextToImageSettings read_text_to_image_settings(const QString& model_dir);

// The size a generation is run at: at least 256, rounded down to a multiple of 8, and at
// least 256 again (1080 stays 1080, 1001 becomes 1000, 100 becomes 256).
int snap_generation_size(int value);

// Generates a picture from a prompt with the local diffusion model of
// "{models}/text_to_image". The pipeline is loaded on the first generation (a failure keeps
// nothing, so the next call tries again) and then kept; generations run one at a time.
class TextToImageService {
 public:
  // Creates the cache folder (which it does not otherwise use). Tests pass their own backend.
  TextToImageService(QString models_dir, QString cache_dir,
                     DiffusionBackend& backend = installed_diffusion_backend());
  ~TextToImageService();

  // Whether this installation has a diffusion pipeline and its runtime (no instance needed).
  static bool backend_installed();
  // The model folder exists and the backend is installed.
  bool is_available() const;
  // Whether a generation command can be offered with this service, and if not, why (the
  // "Generate Image" row of the AI status).
  AIFeatureRow feature_row() const;
  QString model_dir() const;

  // Generates the picture for `prompt` at the snapped size (the settings file's width and
  // height win over the requested ones), saves it to `output_image` in the format of its
  // extension and returns that path. Blocking for seconds to minutes: meant for a worker.
  // With a control, a cancel stops it before loading, between denoising steps (the
  // pipeline reports them) and before the file is written.
  QString generate(const QString& prompt, const QString& output_image, int width, int height,
                   const JobControl* control = nullptr);

 private:
  TextToImagePipeline& pipeline();

  QString models_dir_;
  QString cache_dir_;
  DiffusionBackend& backend_;
  std::mutex mutex_;
  std::unique_ptr<TextToImagePipeline> pipeline_;
};

}  // namespace maquetra
