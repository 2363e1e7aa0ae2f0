#pragma once

#include <QString>
#include <memory>
#include <mutex>

namespace maquetra {

class JobControl;
class OnnxSession;

// Plain 2x enlargement with Lanczos resampling; always available. Keeps no state.
class UpscaleService {
 public:
  // Creates the cache folder (which it does not otherwise use).
  explicit UpscaleService(QString cache_dir);

  // Writes the source at exactly twice its width and height, in the format the output's
  // extension names, and returns the output path. Blocking: meant for a worker thread.
  // With a control, the enlargement reports its bands of rows and a cancel stops it within
  // one band, before anything is written.
  QString upscale_2x(const QString& source_image, const QString& output_image,
                     const JobControl* control = nullptr) const;

 private:
  QString cache_dir_;
};

// Model-based enlargement: runs the ONNX super-resolution model installed at
// "{models}/upscale/model.onnx" on the whole picture. The inference session is built on
// first use (under a guard, so jobs starting together build it once) and kept; a failed
// build keeps nothing, so a model installed later is picked up by the next attempt.
// Sessions run one job at a time.
class UpscaleOnnxService {
 public:
  UpscaleOnnxService(QString models_dir, QString cache_dir);
  ~UpscaleOnnxService();

  QString model_path() const;
  // Blocking: meant for a worker thread. The output is 8-bit RGB (transparency dropped).
  // With a control, a cancel stops it before the run, inside the run (where the runtime
  // allows) and before anything is written.
  QString upscale(const QString& source_image, const QString& output_image, const JobControl* control = nullptr);

 private:
  OnnxSession& session();

  QString models_dir_;
  QString cache_dir_;
  std::mutex mutex_;
  std::unique_ptr<OnnxSession> session_;
};

}  // namespace maquetra
