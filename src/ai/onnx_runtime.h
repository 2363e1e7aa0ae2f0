#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace maquetra {

class JobControl;

// A float32 tensor, values in row-major order.
struct FloatTensor {
  std::vector<int64_t> shape;
  std::vector<float> values;
};

// A float32 tensor held elsewhere, read in place.
struct TensorView {
  std::vector<int64_t> shape;
  const float* values = nullptr;
  size_t count = 0;
};

using OutputReader = std::function<void(const TensorView&)>;

// Whether ONNX Runtime can be used: this build includes it and the loaded library offers
// the API version the program was written against.
bool onnx_runtime_available();
// What to tell the user when it cannot: why, and that the setup script installs it.
QString onnx_runtime_unavailable_message();

// One inference session on a model file. Built on the GPU when ONNX Runtime can use CUDA,
// else on the processor. Not safe for concurrent use: callers run it one job at a time.
class OnnxSession {
 public:
  // Throws BackendUnavailableError when ONNX Runtime cannot be loaded and ModelError when
  // the file is not a model it can load.
  explicit OnnxSession(const QString& model_path);
  ~OnnxSession();
  OnnxSession(const OnnxSession&) = delete;
  OnnxSession& operator=(const OnnxSession&) = delete;

  // The first input's shape as the model declares it (-1 for a free dimension).
  std::vector<int64_t> input_shape() const;
  // Feeds `input` to the model's first input and hands its first output, which must be a
  // float tensor, to `read` while ONNX Runtime still holds it (large outputs are not
  // copied). Throws ModelError when the model rejects the input. With a control, a cancel
  // stops the run between two of the model's operations (CancelledError).
  void run(const FloatTensor& input, const OutputReader& read, const JobControl* control = nullptr);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace maquetra
