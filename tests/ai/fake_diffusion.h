#pragma once

#include <QImage>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "ai/ai_errors.h"
#include "ai/diffusion_backend.h"

namespace maquetra::test {

// A diffusion backend that is "installed" and paints plain pictures, recording what it was
// asked. Each generation reports its denoising steps to the request's control.
// `during_generate` runs inside each generation (tests block there to cancel a job
// while its service works). Safe to use from several worker threads.
class FakeDiffusionBackend final : public DiffusionBackend {
 public:
  bool installed() const override { return true; }
  QString name() const override { return QStringLiteral("fake pipeline"); }
  QString install_command() const override { return QString(); }
  QString unavailable_reason() const override { return QString(); }

  std::unique_ptr<TextToImagePipeline> load_text_to_image(const QString&) override {
    std::lock_guard lock(mutex_);
    ++loads;
    if (failed_loads_left > 0) {
      --failed_loads_left;
      throw ModelError("the fake model is broken");
    }
    return std::make_unique<Pipeline>(*this);
  }
  std::unique_ptr<ImageToVideoPipeline> load_image_to_video(const QString&) override { return nullptr; }

  std::vector<TextToImageRequest> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

  int loads = 0;
  int failed_loads_left = 0;
  std::function<void()> during_generate;

 private:
  class Pipeline final : public TextToImagePipeline {
   public:
    explicit Pipeline(FakeDiffusionBackend& backend) : backend_(backend) {}
    QImage generate(const TextToImageRequest& request) override {
      {
        std::lock_guard lock(backend_.mutex_);
        backend_.requests_.push_back(request);
      }
      if (backend_.during_generate) backend_.during_generate();
      for (int step = 1; step <= request.num_inference_steps; ++step) {
        job_step(request.control, step, request.num_inference_steps);
      }
      QImage picture(request.width, request.height, QImage::Format_RGB32);
      picture.fill(QColor(20, 140, 60));
      return picture;
    }

   private:
    FakeDiffusionBackend& backend_;
  };

  mutable std::mutex mutex_;
  std::vector<TextToImageRequest> requests_;
};

}  // namespace maquetra::test
