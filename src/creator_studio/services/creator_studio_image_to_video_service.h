#pragma once

#include <QString>
#include <memory>
#include <mutex>

#include "ai/diffusion_backend.h"
#include "creator_studio/services/mp4_writer.h"
#include "document/job_control.h"

namespace maquetra {

// What clip generation needs, and whether all of it is there.
struct ImageToVideoRuntimeStatus {
  bool model_present = false;     // the model folder exists
  bool backend_ready = false;     // the pipeline and its runtime can be loaded
  bool writer_available = false;  // MP4 files can be written
  bool ready = false;             // all three
};

// Turns one still picture into a short MP4 clip with the optional local image-to-video
// pipeline. The pipeline is loaded on the first clip and kept; one clip runs at a time.
class CreatorStudioImageToVideoService final {
 public:
  static constexpr int CONDITIONING_WIDTH = 576;
  static constexpr int CONDITIONING_HEIGHT = 320;
  static constexpr int DECODE_CHUNK_SIZE = 4;
  static constexpr int MIN_FRAMES = 8;

  // `models_dir` holds the "image_to_video" model folder; `cache_dir` is created.
  CreatorStudioImageToVideoService(QString models_dir, QString cache_dir,
                                   DiffusionBackend& backend = installed_diffusion_backend(),
                                   Mp4WriterSettings mp4_settings = {});

  // `models_dir`/"image_to_video".
  QString model_dir() const;
  // Whether the model folder exists.
  bool is_available() const;
  ImageToVideoRuntimeStatus runtime_status() const;
  // Writes a clip of max(8, seconds × fps) frames made from `image_path` to `output_path`
  // at `fps` and returns the path. Blocking (minutes); run it on a worker thread. A cancel
  // of `control` stops it before the model loads, within the pipeline's steps and between
  // the frames it encodes (each one a step), leaving no file.
  QString generate_clip(const QString& image_path, const QString& output_path, double seconds = 2.0,
                        int fps = 8, const JobControl* control = nullptr);

 private:
  ImageToVideoPipeline& loaded_pipeline();

  QString models_dir_;
  QString cache_dir_;
  DiffusionBackend& backend_;
  Mp4WriterSettings mp4_settings_;
  std::mutex mutex_;
  std::unique_ptr<ImageToVideoPipeline> pipeline_;
};

// max(8, seconds × fps cut towards zero); throws ValueError for unusable values.
int clip_frame_count(double seconds, int fps);

}  // namespace maquetra
