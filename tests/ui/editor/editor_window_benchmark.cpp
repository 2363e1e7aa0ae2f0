// The time of one trivial command in a whole editor window (edit scope, snapshots and the full
// refresh of the panels) on a 40-page A4 project of 40 layers a page.
// Build and run: ninja -C build editor_window_benchmark && build/tests/ui/editor_window_benchmark
#include <benchmark/benchmark.h>

#include <QListWidget>
#include <QTemporaryDir>

#include "../../support/benchmark_container.h"
#include "editor/design_scene.h"
#include "editor/history_manager.h"
#include "ui/editor/editor_window.h"

namespace maquetra {
namespace {

std::vector<LayerModel> a4_page_layers() {
  std::vector<LayerModel> layers;
  for (int i = 0; i < 40; ++i) {
    ObjectModel object;
    if (i % 2 == 0) {
      TextObjectModel text;
      text.text = QStringLiteral("Line %1 of the brochure").arg(i);
      object = text;
    } else {
      ShapeObjectModel shape;
      shape.shape_type = i % 4 == 1 ? "rect" : "ellipse";
      object = shape;
    }
    BaseObjectModel& base = base_of(object);
    base.id = QStringLiteral("o%1").arg(i);
    base.name = base.id;
    base.x = (i % 5) * 150.0;
    base.y = (i / 5) * 130.0;
    base.width = 140;
    base.height = 60;
    LayerModel layer;
    layer.id = QStringLiteral("l%1").arg(i);
    layer.name = layer.id;
    layer.object = std::move(object);
    layers.push_back(std::move(layer));
  }
  return layers;
}

void BM_WindowTrivialCommandFortyPages(benchmark::State& state) {
  QTemporaryDir root;
  const std::unique_ptr<Container> container = test::benchmark_container(root);

  ProjectModel project = ProjectModel::make(QStringLiteral("a4"), QStringLiteral("Brochure"));
  project.canvas().width = 794;
  project.canvas().height = 1123;
  project.set_layers(a4_page_layers());
  for (int i = 1; i < 40; ++i) project.add_page().layers = a4_page_layers();
  project.set_active_page(0);
  EditorWindow window(EditorServices::from(*container), std::move(project));
  // The layer is picked in the layers list (a locked layer cannot stay selected on the
  // canvas); the list is rebuilt by every refresh, so it is picked again before each run.
  auto* layers_list = window.findChild<QListWidget*>(QStringLiteral("layersList"));
  const int row = layers_list->count() - 1 - 5;

  const std::size_t bytes_before = window.history().stored_bytes();
  std::int64_t edits = 0;
  for (auto _ : state) {
    state.PauseTiming();
    layers_list->setCurrentRow(row);
    state.ResumeTiming();
    window.run_command(EditorCommand::ToggleLock);
    ++edits;
  }
  state.counters["undo_steps"] = static_cast<double>(window.history().undo_depth());
  state.counters["history_bytes_per_edit"] =
      static_cast<double>(window.history().stored_bytes() - bytes_before) / static_cast<double>(edits);
}
BENCHMARK(BM_WindowTrivialCommandFortyPages)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace maquetra
