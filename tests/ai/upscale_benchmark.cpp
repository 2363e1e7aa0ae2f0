// Speed of the two upscalers: 2x Lanczos of a 2000 x 2000 picture (opaque and with alpha),
// and the model upscale path with the tiny nearest-neighbour test model (whose own cost is
// negligible, so this measures the tensor conversions and the ONNX Runtime overhead).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "ai/image_ops.h"
#include "ai/image_tensor.h"
#include "ai/onnx_runtime.h"

namespace {

QImage noise(int side, QImage::Format format) {
  QImage image(side, side, format);
  quint32 state = 12345;
  for (int y = 0; y < side; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < side; ++x) {
      state = state * 1664525u + 1013904223u;
      row[x] = format == QImage::Format_ARGB32 ? state : (state | 0xff000000u);
    }
  }
  return image;
}

void BM_Lanczos2x(benchmark::State& state) {
  const QImage source =
      noise(static_cast<int>(state.range(0)), state.range(1) ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (auto _ : state) benchmark::DoNotOptimize(maquetra::upscale_image_2x(source));
}
BENCHMARK(BM_Lanczos2x)->Args({2000, 0})->Args({2000, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ModelUpscale(benchmark::State& state) {
  if (!maquetra::onnx_runtime_available()) {
    state.SkipWithError("built without ONNX Runtime");
    return;
  }
  maquetra::OnnxSession session(QStringLiteral(MAQUETRA_TEST_DATA_DIR "/ai/upscale_nearest2x.onnx"));
  const QImage source = noise(static_cast<int>(state.range(0)), QImage::Format_RGB32);
  for (auto _ : state) {
    session.run(maquetra::image_to_tensor(source, 255.0f), [](const maquetra::TensorView& output) {
      benchmark::DoNotOptimize(maquetra::tensor_to_rgb_image(output));
    });
  }
}
BENCHMARK(BM_ModelUpscale)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
