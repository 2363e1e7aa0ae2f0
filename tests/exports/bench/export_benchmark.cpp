// In-process timings of the exports on the benchmark design (bench_design.h), each run
// from a cold picture cache as a fresh process would be: one PNG of the 1080 × 1080 page,
// the same page with 1000 layers (and the PNG writer alone on those pages and on a plain
// page), the six-size pack of a custom batch (cropping, and re-laid
// out per size), the A5 print PDF with 3 mm bleed and marks (also press-ready, each in RGB
// and CMYK, and with its photo from a JPEG at print density), and print PDFs of 10 and 50 A5
// pages (copies of one page) and of 50 pages sharing no picture, in RGB and CMYK.
// Build and run: ninja -C build export_benchmark && build/tests/exports/export_benchmark
// (whole-process timings of maquetra-cli: tests/exports/bench/run_cli_bench.sh).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <array>
#include <memory>

#include "bench_design.h"
#include "document/document_json.h"
#include "document/file_io.h"
#include "editor/design_scene.h"
#include "editor/picture_cache.h"
#include "exports/export_pack.h"
#include "exports/png_writer.h"
#include "exports/print_pdf_export.h"
#include "exports/scene_export.h"

namespace maquetra {
namespace {

const QTemporaryDir& folder() {
  static const QTemporaryDir dir;
  static const bool written = [] {
    bench::write_bench_design(dir.filePath("square"), 1080, 1080);
    bench::write_bench_design(dir.filePath("a5"), 559, 794);
    bench::write_bench_design(dir.filePath("a5x10"), 559, 794, 10);
    bench::write_bench_design(dir.filePath("a5x50"), 559, 794, 50);
    bench::write_bench_design(dir.filePath("a5x50varied"), 559, 794, 50, true);
    bench::write_print_photo_design(dir.filePath("a5photo"), 559, 794);
    bench::write_many_layers_design(dir.filePath("layers1000"), 1000);
    bench::write_many_layers_design(dir.filePath("layers1000rotated"), 1000, true);
    return true;
  }();
  (void)written;
  return dir;
}

// The design as the command line tool reads it, with nothing decoded yet.
ProjectModel load(const QString& design) {
  PictureCache::shared().clear();
  return project_from_json_text(read_file_bytes(folder().filePath(design + "/project.json")));
}

// One 1080 × 1080 PNG of a design: the benchmark design, or its page of 1000 small layers
// (450 of them texts), upright or each turned.
void BM_RenderPng(benchmark::State& state, const char* design_name) {
  const QString design = folder().filePath(design_name);
  for (auto _ : state) {
    ProjectModel project = load(design_name);
    DesignScene scene(project, design);
    export_scene_to_png(scene, 1080, 1080, folder().filePath("out/page.png"));
  }
}
BENCHMARK_CAPTURE(BM_RenderPng, design, "square")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RenderPng, layers1000, "layers1000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RenderPng, layers1000rotated, "layers1000rotated")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Reading the 1000-layer project file into a project.
void BM_ReadProject(benchmark::State& state) {
  folder();
  for (auto _ : state) benchmark::DoNotOptimize(load("layers1000"));
}
BENCHMARK(BM_ReadProject)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 1000-layer PNG (upright or turned) step by step, each step's mean time in milliseconds as a counter:
// reading the project, building the scene, painting the page, writing the PNG, and
// releasing the scene and the project.
void BM_RenderPngSteps(benchmark::State& state, const char* design_name) {
  enum Step { Load, Scene, Paint, Write, Release, STEPS };
  std::array<double, STEPS> ms{};
  QElapsedTimer clock;
  const auto lap = [&](Step step) {
    ms[step] += static_cast<double>(clock.nsecsElapsed()) / 1e6;
    clock.restart();
  };
  folder();  // the designs are written before the first run
  for (auto _ : state) {
    clock.start();
    auto project = std::make_unique<ProjectModel>(load(design_name));
    lap(Load);
    auto scene = std::make_unique<DesignScene>(*project, folder().filePath(design_name));
    lap(Scene);
    QImage page(1080, 1080, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    {
      QPainter painter(&page);
      scene->render_for_export(&painter, QRectF(0, 0, 1080, 1080), QRectF(0, 0, 1080, 1080), ExportLook());
    }
    lap(Paint);
    write_png(page, folder().filePath("out/page.png"));
    lap(Write);
    scene.reset();
    project.reset();
    lap(Release);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["load"] = ms[Load] / runs;
  state.counters["scene"] = ms[Scene] / runs;
  state.counters["paint"] = ms[Paint] / runs;
  state.counters["write"] = ms[Write] / runs;
  state.counters["release"] = ms[Release] / runs;
}
BENCHMARK_CAPTURE(BM_RenderPngSteps, layers1000, "layers1000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RenderPngSteps, layers1000rotated, "layers1000rotated")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Painting the 1000-layer page alone (upright or turned) on a scene built once, as the
// canvas and a repeated export paint it.
void BM_PaintPage(benchmark::State& state, const char* design_name) {
  ProjectModel project = load(design_name);
  DesignScene scene(project, folder().filePath(design_name));
  QImage page(1080, 1080, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    page.fill(Qt::white);
    QPainter painter(&page);
    scene.render_for_export(&painter, QRectF(0, 0, 1080, 1080), QRectF(0, 0, 1080, 1080), ExportLook());
  }
}
BENCHMARK_CAPTURE(BM_PaintPage, layers1000, "layers1000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PaintPage, layers1000rotated, "layers1000rotated")->Unit(benchmark::kMillisecond)->UseRealTime();

// The PNG writer alone, on the rendered page of a design.
void BM_WritePng(benchmark::State& state, const char* design_name) {
  ProjectModel project = load(design_name);
  DesignScene scene(project, folder().filePath(design_name));
  export_scene_to_png(scene, 1080, 1080, folder().filePath("out/page.png"));
  const QImage page =
      QImage(folder().filePath("out/page.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) write_png(page, folder().filePath("out/again.png"));
}
BENCHMARK_CAPTURE(BM_WritePng, design, "square")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WritePng, layers1000, "layers1000")->Unit(benchmark::kMillisecond)->UseRealTime();

// The PNG writer on a plain white 1080 × 1080 page, what an empty design renders to.
void BM_WritePlainPng(benchmark::State& state) {
  QImage page(1080, 1080, QImage::Format_ARGB32_Premultiplied);
  page.fill(Qt::white);
  for (auto _ : state) write_png(page, folder().filePath("out/plain.png"));
}
BENCHMARK(BM_WritePlainPng)->Unit(benchmark::kMillisecond)->UseRealTime();

// Argument 0: each size crops the design; 1: each size re-lays it out.
void BM_SixSizePack(benchmark::State& state) {
  const QString design = folder().filePath("square");
  ExportPackOptions options;
  options.relayout = state.range(0) == 1;
  options.export_pack = CUSTOM_BATCH_PACK;
  options.pack_sizes = {"Instagram Post",     "Instagram Story", "Facebook Link",
                        "Instagram Portrait", "X Post",          "Pinterest Pin"};
  for (auto _ : state) {
    ProjectModel project = load("square");
    const int decoded = PictureCache::shared().decode_count();
    DesignScene scene(project, design);
    const ExportPackResult result = export_pack(scene, options, folder().filePath("out/pack"));
    state.counters["files"] = static_cast<double>(result.outputs.size());
    state.counters["photo_decodes"] = PictureCache::shared().decode_count() - decoded;
  }
}
BENCHMARK(BM_SixSizePack)->ArgName("relayout")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sheet with bleed and marks, or press-ready; in RGB or CMYK. Counter: the file's size.
void BM_A5PrintPdf(benchmark::State& state) {
  ProjectPdfOptions options;
  options.project_dir = folder().filePath("a5");
  options.press_ready = state.range(0) == 1;
  options.cmyk = state.range(1) == 1;
  const QString out = folder().filePath("out/a5-print.pdf");
  for (auto _ : state) {
    ProjectModel project = load("a5");
    export_project_to_pdf(project, out, options);
  }
  state.counters["kB"] = static_cast<double>(QFileInfo(out).size()) / 1000;
}
BENCHMARK(BM_A5PrintPdf)
    ->ArgNames({"press_ready", "cmyk"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The A5 design with its photo from a JPEG file at print density, stored as the file is.
void BM_A5PrintPdfPhotoAtPrintDensity(benchmark::State& state) {
  ProjectPdfOptions options;
  options.project_dir = folder().filePath("a5photo");
  for (auto _ : state) {
    ProjectModel project = load("a5photo");
    export_project_to_pdf(project, folder().filePath("out/a5photo-print.pdf"), options);
  }
}
BENCHMARK(BM_A5PrintPdfPhotoAtPrintDensity)->Unit(benchmark::kMillisecond)->UseRealTime();

// A long project printed as a whole, in RGB or CMYK: arguments = pages, cmyk (peak memory:
// run_cli_bench.sh); the varied case has pages that share no picture (a card, headline and
// crop of their own). Counter: the file's size.
void BM_LongProjectPrintPdf(benchmark::State& state, const char* suffix) {
  const QString design = QStringLiteral("a5x%1%2").arg(state.range(0)).arg(QLatin1String(suffix));
  ProjectPdfOptions options;
  options.project_dir = folder().filePath(design);
  options.cmyk = state.range(1) == 1;
  const QString out = folder().filePath("out/long-print.pdf");
  for (auto _ : state) {
    ProjectModel project = load(design);
    export_project_to_pdf(project, out, options);
  }
  state.counters["kB"] = static_cast<double>(QFileInfo(out).size()) / 1000;
}
BENCHMARK_CAPTURE(BM_LongProjectPrintPdf, copies, "")
    ->ArgNames({"pages", "cmyk"})
    ->ArgsProduct({{10, 50}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_LongProjectPrintPdf, varied, "varied")
    ->ArgNames({"pages", "cmyk"})
    ->ArgsProduct({{50}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
}  // namespace maquetra

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
