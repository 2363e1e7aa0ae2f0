// Background removal: the speed of the cut-out refinement on a 12-megapixel photo, the memory
// of repeated runs in one process, and the quality of the cut-outs of the generated product
// shots with the installed model, refined and alone (counters, worst case over the shots).
// `MAQUETRA_CUTOUT_PICTURES=DIR` also writes each refined cut-out on a dark and on a bright
// page into DIR; `MAQUETRA_BG_MODEL=FILE` measures another installed model file (such as
// the medium weights) instead of the installed default.
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>

#include "ai/background_removal_service.h"
#include "ai/cutout_refinement.h"
#include "ai/onnx_runtime.h"
#include "ai/segmentation_preprocessing.h"
#include "product_shots.h"

namespace {

using namespace maquetra;

QString model_file() {
  const QString chosen = qEnvironmentVariable("MAQUETRA_BG_MODEL");
  return chosen.isEmpty() ? QStringLiteral(MAQUETRA_SOURCE_DIR "/third_party/bg_remove/model.onnx") : chosen;
}

// SkipWithError records the message but does not leave the benchmark function, so a caller must
// return at once when this gives false.
bool model_ready(benchmark::State& state) {
  if (!onnx_runtime_available()) {
    state.SkipWithError("built without ONNX Runtime");
    return false;
  }
  if (!QFileInfo::exists(model_file())) {
    state.SkipWithError("no segmentation model installed (bash scripts/setup.sh installs it)");
    return false;
  }
  return true;
}

double megabytes(long kilobytes) { return kilobytes / 1024.0; }

// On Linux ru_maxrss is in kilobytes and is the highest value since the process started. It never
// falls, so freed memory still counts.
long peak_kilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Memory resident right now, which unlike the peak can go down. The second field of statm counts
// pages, taken here as 4 KiB each: 25600 pages give 102400 kilobytes, or 100 MB. If the file
// cannot be opened or has too few fields, the result is 0.
long resident_kilobytes() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}

void BM_RefineCutout(benchmark::State& state) {
  test::ShotSpec spec = test::studio_shots()[0];
  // The shot and its mask are made before the loop, so only the refinement is timed.
  spec.size = QSize(4000, 3000);
  const test::ProductShot shot = test::make_product_shot(spec);
  const QImage mask = test::flawed_model_mask(shot);
  for (auto _ : state) benchmark::DoNotOptimize(refine_cutout(shot.picture, mask));
}
// Wall-clock time is reported, so work done on other threads is not missed or added up.
BENCHMARK(BM_RefineCutout)->Unit(benchmark::kMillisecond)->UseRealTime();

// One service as the editor keeps it: the session is built once and reused.
void BM_RemoveBackgroundAgain(benchmark::State& state) {
  if (!model_ready(state)) return;
  QTemporaryDir dir;
  // With a single pixel, reading, refining and writing the picture cost little, which leaves the
  // time and memory to the model.
  QImage pixel(1, 1, QImage::Format_RGB32);
  pixel.fill(QColor("#F4F4F2"));
  pixel.save(dir.filePath("pixel.png"));
  const QString models = dir.filePath("models");
  QDir().mkpath(models + "/bg_remove");
  // The service gets a models folder laid out the way it expects. Links avoid copying the model,
  // and the preprocessing file goes next to it under a fixed name whatever the chosen model file
  // is called.
  QFile::link(model_file(), models + "/bg_remove/model.onnx");
  QFile::link(segmentation_preprocessing_path(model_file()), models + "/bg_remove/model.json");
  BackgroundRemovalService service(models, dir.filePath("cache"));
  // The first run is left out of the timing because it also builds the session. Its peak is the
  // baseline: if later runs pile up memory, peak_after_all_MB rises above peak_after_first_MB.
  service.remove_background(dir.filePath("pixel.png"), dir.filePath("out.png"));
  const long first_peak = peak_kilobytes();
  for (auto _ : state) service.remove_background(dir.filePath("pixel.png"), dir.filePath("out.png"));
  state.counters["peak_after_first_MB"] = megabytes(first_peak);
  state.counters["peak_after_all_MB"] = megabytes(peak_kilobytes());
  // Read while the service is still in scope, so the figure includes what it holds on to after a
  // run.
  state.counters["held_between_runs_MB"] = megabytes(resident_kilobytes());
}
// A fixed count makes the memory figures comparable between builds: four runs in all, with the
// untimed one.
BENCHMARK(BM_RemoveBackgroundAgain)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CutoutQuality(benchmark::State& state) {
  if (!model_ready(state)) return;
  const QString pictures = qEnvironmentVariable("MAQUETRA_CUTOUT_PICTURES");
  if (!pictures.isEmpty()) QDir().mkpath(pictures);
  OnnxSession session(model_file());
  const SegmentationPreprocessing rule = read_segmentation_preprocessing(model_file());
  // Each figure starts at its best value and can only get worse: residue rises from 0 through max,
  // the others fall from 1 through min.
  double residue = 0, residue_alone = 0, opaque = 1, opaque_alone = 1, textured_iou = 1;
  for (auto _ : state) {
    int index = 0;
    for (const QList<test::ShotSpec>* shots : {&test::studio_shots(), &test::textured_shots()}) {
      // The set is recognised by its address, which works only while textured_shots() returns a
      // reference to the same list on every call.
      const bool textured = shots == &test::textured_shots();
      for (const test::ShotSpec& spec : *shots) {
        const test::ProductShot shot = test::make_product_shot(spec);
        const QImage mask = subject_mask(session, shot.picture, rule);
        const QImage cut = refine_cutout(shot.picture, mask);
        // Textured shots are compared with the model's mask, because refinement should leave that
        // cut nearly as it is. Studio shots are measured against their true coverage, once refined
        // and once with the mask alone, to show what refinement gains.
        if (textured) {
          textured_iou = std::min(textured_iou, test::opaque_iou(cut, mask));
        } else {
          const test::CutoutFigures refined = test::measure_cutout(cut, shot.coverage);
          const test::CutoutFigures alone = test::measure_cutout(mask, shot.coverage);
          residue = std::max(residue, refined.backdrop_residue);
          residue_alone = std::max(residue_alone, alone.backdrop_residue);
          opaque = std::min(opaque, refined.object_opaque);
          opaque_alone = std::min(opaque_alone, alone.object_opaque);
        }
        if (!pictures.isEmpty()) {
          // The number is padded to two digits and runs on through both sets, so names such as
          // 00_dark.png sort in shot order and never clash.
          const QString base = QStringLiteral("%1/%2_").arg(pictures).arg(index, 2, 10, QLatin1Char('0'));
          test::on_page(cut, QColor("#111418")).save(base + "dark.png");
          test::on_page(cut, QColor("#FFD84D")).save(base + "bright.png");
        }
        ++index;
      }
    }
  }
  state.counters["backdrop_over_10pct_worst"] = residue;
  state.counters["backdrop_over_10pct_model_alone"] = residue_alone;
  state.counters["object_opaque_worst"] = opaque;
  state.counters["object_opaque_model_alone"] = opaque_alone;
  state.counters["textured_iou_vs_model_worst"] = textured_iou;
}
// One pass over the shots gives the worst case, so the time shown is for the whole set, including
// making the shots and measuring them.
BENCHMARK(BM_CutoutQuality)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // Qt takes its own options out of argv first, then the benchmark library reads its flags from
  // the rest. The application object has to outlive the benchmarks, which use Qt's image classes.
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
