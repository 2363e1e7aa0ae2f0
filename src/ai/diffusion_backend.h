#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <memory>

#include "document/job_control.h"

namespace maquetra {

// What a text-to-image pipeline is asked to paint. Width and height are multiples of 8 and
// at least 256.
struct TextToImageRequest {
  QString prompt;
  int width = 0;
  int height = 0;
  int num_inference_steps = 20;
  double guidance_scale = 7.5;
  // Pipelines call job_step(control, step, num_inference_steps) after each denoising step,
  // which reports the progress and stops the run (CancelledError) once it was cancelled.
  const JobControl* control = nullptr;
};

// A loaded text-to-image diffusion pipeline. generate() blocks for seconds to minutes and
// returns one RGB picture of the requested size (a null picture counts as a failure).
class TextToImagePipeline {
 public:
  virtual ~TextToImagePipeline() = default;
  virtual QImage generate(const TextToImageRequest& request) = 0;
};

// What an image-to-video pipeline is asked for: the conditioning picture (already at the
// pipeline's size), the number of frames and how many frames it decodes at a time.
struct ImageToVideoRequest {
  QImage image;
  int num_frames = 0;
  int decode_chunk_size = 4;
  // Pipelines call job_check_cancelled(control) between their denoising steps and decoded
  // chunks, which stops the run (CancelledError) once it was cancelled.
  const JobControl* control = nullptr;
};

// A loaded image-to-video diffusion pipeline; generate() returns the frames of one video.
class ImageToVideoPipeline {
 public:
  virtual ~ImageToVideoPipeline() = default;
  virtual QList<QImage> generate(const ImageToVideoRequest& request) = 0;
};

// A local diffusion runtime able to load pipelines from model folders on disk. A backend
// never touches the network; it picks half precision on a CUDA GPU and full precision on
// the processor itself, and lowers peak memory (attention slicing) where it can.
class DiffusionBackend {
 public:
  virtual ~DiffusionBackend() = default;

  // Whether the pipelines and their tensor runtime can be loaded in this installation.
  virtual bool installed() const = 0;
  // Names of the pipeline and its runtime, for labels ("... Backend ({name})").
  virtual QString name() const = 0;
  // A command line that installs the backend, or "" when there is none.
  virtual QString install_command() const = 0;
  // Why it is missing and what to do about it, for error messages.
  virtual QString unavailable_reason() const = 0;

  // Load from local files only; throw an Error with a message fit to show on failure.
  virtual std::unique_ptr<TextToImagePipeline> load_text_to_image(const QString& model_dir) = 0;
  virtual std::unique_ptr<ImageToVideoPipeline> load_image_to_video(const QString& model_dir) = 0;
};

// The backend this build of the program offers. No diffusion runtime ships with it, so this
// one reports itself as not installed and refuses to load anything.
DiffusionBackend& installed_diffusion_backend();

}  // namespace maquetra
