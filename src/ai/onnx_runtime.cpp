#include "ai/onnx_runtime.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>

#include "ai/ai_errors.h"
#include "document/job_control.h"

#if MAQUETRA_HAVE_ONNXRUNTIME
// The library is opened and its API table fetched and checked on first use instead of at
// start-up: commands that run no model never load it, and a library that is missing or of
// the wrong version is reported, not dereferenced.
#define ORT_API_MANUAL_INIT
#include <onnxruntime_cxx_api.h>

#include "config/runtime_library.h"

#include <chrono>
#include <condition_variable>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <mutex>
#include <thread>
#endif

namespace maquetra {

namespace {

const char* const kSetupHint =
    "Run \"bash scripts/setup.sh\" in the Maquetra source folder to install it, then rebuild Maquetra.";

}  // namespace

#if MAQUETRA_HAVE_ONNXRUNTIME

namespace {

struct LoadedRuntime {
  const OrtApi* api = nullptr;
  QString failure;  // why the library could not be opened ("" when it was)
};

const LoadedRuntime& loaded_runtime() {
  static const LoadedRuntime runtime = [] {
    LoadedRuntime loaded;
    const RuntimeLibrary library =
        open_runtime_library(QStringLiteral("libonnxruntime.so.1"), QStringLiteral(MAQUETRA_ONNXRUNTIME_BUILD_DIR));
    using GetApiBase = const OrtApiBase* (*)();
    const auto get_api_base = reinterpret_cast<GetApiBase>(runtime_symbol(library, "OrtGetApiBase"));
    if (get_api_base == nullptr) {
      loaded.failure = library.handle == nullptr ? library.failure : QStringLiteral("it is not ONNX Runtime.");
      return loaded;
    }
    const OrtApiBase* base = get_api_base();
    loaded.api = base != nullptr ? base->GetApi(ORT_API_VERSION) : nullptr;
    if (loaded.api != nullptr) Ort::InitApi(loaded.api);
    return loaded;
  }();
  return runtime;
}

// One environment for the process. Its log level keeps ONNX Runtime quiet (the program has
// no log), including the error line it prints when the CUDA provider cannot be loaded.
Ort::Env& runtime_env() {
  static Ort::Env env(ORT_LOGGING_LEVEL_FATAL, "maquetra");
  return env;
}

#ifdef _WIN32
std::wstring native_path(const QString& path) { return path.toStdWString(); }
#else
std::string native_path(const QString& path) { return path.toStdString(); }
#endif

// Watches a job while a session runs and tells ONNX Runtime to stop once it is cancelled;
// the runtime sees the flag between the model's operations.
class CancelWatch {
 public:
  CancelWatch(const JobControl* control, Ort::RunOptions& options) {
    if (control == nullptr) return;
    thread_ = std::thread([this, control, &options] {
      std::unique_lock lock(mutex_);
      while (!ended_) {
        if (control->is_cancelled()) {
          options.SetTerminate();
          return;
        }
        wake_.wait_for(lock, std::chrono::milliseconds(50));
      }
    });
  }
  ~CancelWatch() {
    {
      std::lock_guard lock(mutex_);
      ended_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }
  CancelWatch(const CancelWatch&) = delete;
  CancelWatch& operator=(const CancelWatch&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool ended_ = false;
  std::thread thread_;
};

// Without an arena a run frees its working memory (hundreds of megabytes for a large
// model) into the C library's heap, which would keep much of it for the process: it goes
// back to the system instead.
void give_back_freed_memory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

bool onnx_runtime_available() { return loaded_runtime().api != nullptr; }

QString onnx_runtime_unavailable_message() {
  if (const QString& failure = loaded_runtime().failure; !failure.isEmpty()) {
    return QStringLiteral("ONNX Runtime could not be loaded: %1 %2").arg(failure, QString::fromUtf8(kSetupHint));
  }
  return QStringLiteral(
             "ONNX Runtime could not be loaded: the installed library does not offer the API version "
             "%1 this build of Maquetra needs. %2")
      .arg(ORT_API_VERSION)
      .arg(QString::fromUtf8(kSetupHint));
}

struct OnnxSession::Impl {
  Ort::Session session{nullptr};
  std::string input_name;
  std::string output_name;
};

OnnxSession::OnnxSession(const QString& model_path) : impl_(std::make_unique<Impl>()) {
  if (!onnx_runtime_available()) throw BackendUnavailableError(onnx_runtime_unavailable_message());
  try {
    Ort::SessionOptions options;
    // One worker per processor this process may run on: ONNX Runtime counts the machine's
    // cores instead, and its spinning workers crowd each other out on a process limited to
    // fewer (a container's share, taskset).
    options.SetIntraOpNumThreads(std::max(1, QThread::idealThreadCount()));
    // Sessions live long and see inputs of many sizes. With its defaults ONNX Runtime plans a
    // second block for a memory pattern on a session's second run (the segmentation model's
    // 1024 x 1024 run then takes 1.8 GB instead of 900 MB) and keeps an arena of everything a
    // run needed (900 MB held after it; shrunk after each run it still creeps up to 1.1 GB
    // over runs), and the full graph optimisation keeps reordered copies of float weights
    // (340 MB more for the medium segmentation weights, for no measurable speed). Without
    // them a kept session holds its weights only, and each run peaks at what the model
    // itself needs (about 830 MB for that model), for about a third more processor time.
    options.DisableMemPattern();
    options.DisableCpuMemArena();
    options.SetGraphOptimizationLevel(GraphOptimizationLevel::ORT_ENABLE_EXTENDED);
    try {
      // The GPU when this ONNX Runtime has a usable CUDA provider; otherwise the session
      // falls back to the processor with the same options.
      OrtCUDAProviderOptions cuda{};
      options.AppendExecutionProvider_CUDA(cuda);
    } catch (const Ort::Exception&) {
    }
    impl_->session = Ort::Session(runtime_env(), native_path(model_path).c_str(), options);
    if (impl_->session.GetInputCount() == 0 || impl_->session.GetOutputCount() == 0) {
      throw ModelError(
          QCoreApplication::translate("AITools", "The model %1 has no input or no output.").arg(model_path));
    }
    Ort::AllocatorWithDefaultOptions allocator;
    impl_->input_name = impl_->session.GetInputNameAllocated(0, allocator).get();
    impl_->output_name = impl_->session.GetOutputNameAllocated(0, allocator).get();
  } catch (const Ort::Exception& error) {
    throw ModelError(QCoreApplication::translate("AITools", "The model %1 could not be loaded: %2")
                         .arg(model_path, QString::fromUtf8(error.what())));
  }
}

OnnxSession::~OnnxSession() = default;

std::vector<int64_t> OnnxSession::input_shape() const {
  try {
    return impl_->session.GetInputTypeInfo(0).GetTensorTypeAndShapeInfo().GetShape();
  } catch (const Ort::Exception& error) {
    throw ModelError(
        QCoreApplication::translate("AITools", "The model's input is not a tensor: %1").arg(error.what()));
  }
}

void OnnxSession::run(const FloatTensor& input, const OutputReader& read, const JobControl* control) {
  job_check_cancelled(control);
  try {
    const Ort::MemoryInfo memory = Ort::MemoryInfo::CreateCpu(OrtArenaAllocator, OrtMemTypeDefault);
    // ONNX Runtime only reads an input tensor; the API wants a mutable pointer all the same.
    Ort::Value tensor =
        Ort::Value::CreateTensor<float>(memory, const_cast<float*>(input.values.data()), input.values.size(),
                                        input.shape.data(), input.shape.size());
    const char* input_name = impl_->input_name.c_str();
    const char* output_name = impl_->output_name.c_str();
    Ort::RunOptions options;
    std::vector<Ort::Value> outputs;
    {
      const CancelWatch watch(control, options);
      outputs = impl_->session.Run(options, &input_name, &tensor, 1, &output_name, 1);
    }
    if (outputs.empty() || !outputs.front().IsTensor()) {
      throw ModelError(QCoreApplication::translate("AITools", "The model's first output is not a tensor."));
    }
    const Ort::TensorTypeAndShapeInfo info = outputs.front().GetTensorTypeAndShapeInfo();
    if (info.GetElementType() != ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT) {
      throw ModelError(
          QCoreApplication::translate("AITools", "The model's first output does not hold float32 values."));
    }
    read(TensorView{info.GetShape(), outputs.front().GetTensorData<float>(), info.GetElementCount()});
    outputs.clear();
    give_back_freed_memory();
  } catch (const Ort::Exception& error) {
    job_check_cancelled(control);  // a terminated run fails in the runtime's own words
    throw ModelError(QCoreApplication::translate("AITools", "The model could not process the picture: %1")
                         .arg(error.what()));
  }
}

#else  // Built without ONNX Runtime: every model feature reports itself unavailable.

bool onnx_runtime_available() { return false; }

QString onnx_runtime_unavailable_message() {
  return QStringLiteral("ONNX Runtime is not installed: this build of Maquetra was made without it. %1")
      .arg(QString::fromUtf8(kSetupHint));
}

struct OnnxSession::Impl {};

OnnxSession::OnnxSession(const QString&) {
  throw BackendUnavailableError(onnx_runtime_unavailable_message());
}

OnnxSession::~OnnxSession() = default;

std::vector<int64_t> OnnxSession::input_shape() const { return {}; }

void OnnxSession::run(const FloatTensor&, const OutputReader&, const JobControl*) {
  throw BackendUnavailableError(onnx_runtime_unavailable_message());
}

#endif

}  // namespace maquetra
