/*
 * Stands in for a diffusion runtime in a build that has none: callers reach one shared object that
 * reports itself as not installed, and loading either kind of pipeline ends in a
 * BackendUnavailableError.
 */
#include "ai/diffusion_backend.h"

#include <QCoreApplication>
#include "ai/ai_errors.h"
#include "services/ai_service.h"

namespace maquetra {

namespace {

class MissingDiffusionBackend final : public DiffusionBackend {
 public:
  bool installed() const override { return false; }
  QString name() const override { return QStringLiteral("no diffusion pipeline in this build"); }
  QString install_command() const override { return QString(); }
  QString unavailable_reason() const override {
    return QStringLiteral("A build of Maquetra that includes a diffusion backend is needed.");
  }
  // The folder is not even looked at; the message joins the general notice to
  // unavailable_reason(), so errors and labels give the same cause.
  std::unique_ptr<TextToImagePipeline> load_text_to_image(const QString&) override {
    throw BackendUnavailableError(QCoreApplication::translate("AITools", "%1. %2")
                                      .arg(generation_backend_missing(), unavailable_reason()));
  }
  std::unique_ptr<ImageToVideoPipeline> load_image_to_video(const QString&) override {
    throw BackendUnavailableError(QCoreApplication::translate("AITools", "%1. %2")
                                      .arg(generation_backend_missing(), unavailable_reason()));
  }
};

}  // namespace

DiffusionBackend& installed_diffusion_backend() {
  // Built on the first call and kept until the program ends; callers borrow it and must not delete
  // it.
  static MissingDiffusionBackend backend;
  return backend;
}

}  // namespace maquetra
