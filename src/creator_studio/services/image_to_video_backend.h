#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <memory>

namespace maquetra {

// A loaded image-to-video diffusion pipeline: one conditioning picture in, one video's
// frames out.
class ImageToVideoPipeline {
 public:
  virtual ~ImageToVideoPipeline() = default;
  // The frames of the first video made from `picture` (8-bit RGB), decoded
  // `decode_chunk_size` frames at a time. Throws an Error with a message on failure.
  virtual QList<QImage> generate(const QImage& picture, int num_frames, int decode_chunk_size) = 0;
};

// The optional local image-to-video backend: a diffusion pipeline and its tensor runtime.
class ImageToVideoBackend {
 public:
  virtual ~ImageToVideoBackend() = default;
  // Loads the pipeline from the files of `model_dir` only (never from a network), in
  // half precision on a CUDA GPU and full precision on the processor otherwise.
  virtual std::unique_ptr<ImageToVideoPipeline> load(const QString& model_dir) = 0;
};

// The backend this installation carries. None is delivered with the program, so this is
// null and clip generation reports itself unavailable.
std::shared_ptr<ImageToVideoBackend> installed_image_to_video_backend();

}  // namespace maquetra
