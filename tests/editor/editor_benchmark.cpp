// Timings of the scene's hot paths on a 200-layer page: rebuilding it, writing it back,
// capturing a 10-page project of such pages, and one snapping search; the cost of one
// trivial edit with its two snapshots on a 40-page A4 project; and one text layer of 50,000
// characters laid out and painted, in several scripts and sizes (each must stay under 1 s).
// Build and run: ninja -C build editor_benchmark && build/tests/editor/editor_benchmark
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "editor/design_scene.h"
#include "editor/history_manager.h"
#include "editor/snapping.h"

namespace maquetra {
namespace {

// Writes the picture and the icon the layers use.
QString make_assets(const QTemporaryDir& dir) {
  QImage photo(1600, 1200, QImage::Format_RGB32);
  photo.fill(QColor("#336699"));
  photo.save(dir.filePath("photo.jpg"));
  QFile svg(dir.filePath("logo.svg"));
  svg.open(QIODevice::WriteOnly);
  svg.write(
      "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'><circle cx='20' cy='20' "
      "r='18'/></svg>");
  return dir.path();
}

// 200 layers: 100 shapes (some with gradients and shadows), 60 texts with runs, 20 icons, 20 pictures.
std::vector<LayerModel> page_layers() {
  std::vector<LayerModel> layers;
  for (int i = 0; i < 200; ++i) {
    const double x = (i % 20) * 50.0;
    const double y = (i / 20) * 100.0;
    ObjectModel object;
    if (i % 10 < 5) {
      ShapeObjectModel shape;
      shape.shape_type = i % 2 ? "rect" : "ellipse";
      if (i % 5 == 0) shape.gradient = GradientModel{};
      shape.corner_radius = i % 3 ? 0 : 12;
      object = shape;
    } else if (i % 10 < 8) {
      TextObjectModel text;
      text.text = QStringLiteral("Offer %1\nBook today").arg(i);
      text.runs = {{QStringLiteral("Offer %1").arg(i), true, {}, {}, QStringLiteral("#C81E1E"), {}, {}},
                   {QStringLiteral("\nBook today"), {}, {}, {}, {}, {}, {}}};
      object = text;
    } else if (i % 10 == 8) {
      IconObjectModel icon;
      icon.asset_id = QStringLiteral("logo.svg");
      icon.color = QStringLiteral("#FF6600");
      object = icon;
    } else {
      ImageObjectModel image;
      image.asset_id = QStringLiteral("photo.jpg");
      image.scale_mode = i % 20 == 9 ? "fill" : "fit";
      object = image;
    }
    BaseObjectModel& b = base_of(object);
    b.id = QStringLiteral("o%1").arg(i);
    b.name = b.id;
    b.x = x;
    b.y = y;
    b.width = 120;
    b.height = 80;
    b.z_order = i;
    if (i % 7 == 0) b.shadow = ShadowModel{};
    LayerModel layer;
    layer.id = QStringLiteral("l%1").arg(i);
    layer.name = layer.id;
    layer.object = std::move(object);
    layers.push_back(std::move(layer));
  }
  return layers;
}

ProjectModel project_of(int pages) {
  ProjectModel project = ProjectModel::make(QStringLiteral("bench"), QStringLiteral("Bench"));
  project.canvas().width = 1080;
  project.canvas().height = 1080;
  project.set_layers(page_layers());
  for (int i = 1; i < pages; ++i) project.add_page().layers = page_layers();
  project.set_active_page(0);
  return project;
}

// A 200-layer page in its scene, and one of its items to move about.
struct Page {
  Page() : project(project_of(1)), scene(project, QString(), make_assets(dir)) {
    item = scene.get_item_by_layer_id(QStringLiteral("l0"));
  }
  // The next proposed position, sweeping across the page.
  QPointF next() {
    x = x > 700 ? 300 : x + 3.7;
    return QPointF(x, 512);
  }
  QTemporaryDir dir;
  ProjectModel project;
  DesignScene scene;
  QGraphicsItem* item = nullptr;
  double x = 300;
};

void BM_RebuildPage(benchmark::State& state) {
  Page page;
  for (auto _ : state) page.scene._rebuild_from_project();
}
BENCHMARK(BM_RebuildPage)->Unit(benchmark::kMillisecond);

void BM_SyncBack(benchmark::State& state) {
  Page page;
  for (auto _ : state) page.scene.sync_back_to_project();
}
BENCHMARK(BM_SyncBack)->Unit(benchmark::kMillisecond);

void BM_CaptureTenPages(benchmark::State& state) {
  const ProjectModel project = project_of(10);
  for (auto _ : state) {
    HistoryManager history;
    history.capture(project);
    benchmark::DoNotOptimize(history.stored_bytes());
  }
}
BENCHMARK(BM_CaptureTenPages)->Unit(benchmark::kMillisecond);

void BM_UndoTenPages(benchmark::State& state) {
  ProjectModel project = project_of(10);
  for (auto _ : state) {
    state.PauseTiming();
    HistoryManager history;
    history.capture(project);
    project.name = "changed";
    history.capture(project);
    project.name = "Bench";
    state.ResumeTiming();
    benchmark::DoNotOptimize(history.undo(project));
  }
}
BENCHMARK(BM_UndoTenPages)->Unit(benchmark::kMillisecond);

// A 40-page A4 project of 40 layers a page, page 1 in its scene.
struct A4Project {
  A4Project() : project(a4_project()), scene(project, QString(), make_assets(dir)) {}
  static ProjectModel a4_project() {
    ProjectModel project = ProjectModel::make(QStringLiteral("a4"), QStringLiteral("Brochure"));
    std::vector<LayerModel> layers = page_layers();
    layers.resize(40);
    project.canvas().width = 794;
    project.canvas().height = 1123;
    project.set_layers(layers);
    for (int i = 1; i < 40; ++i) project.add_page().layers = layers;
    project.set_active_page(0);
    return project;
  }
  QTemporaryDir dir;
  ProjectModel project;
  DesignScene scene;
};

// One trivial command as the editor frames it: write back and snapshot, flip one layer's
// visibility, write back and snapshot again. "history_bytes_per_edit" is what the history
// holds more after each edit.
void BM_TrivialEditFortyPages(benchmark::State& state) {
  A4Project a4;
  HistoryManager history;
  a4.scene.sync_back_to_project();
  history.capture(a4.project);
  const std::size_t bytes_before = history.stored_bytes();
  std::int64_t edits = 0;
  for (auto _ : state) {
    a4.scene.sync_back_to_project();
    history.capture(a4.project);
    LayerModel& layer = a4.project.layers()[5];
    layer.visible = !layer.visible;
    a4.scene.apply_layer_to_item(layer);
    a4.scene.sync_back_to_project();
    history.capture(a4.project);
    ++edits;
  }
  state.counters["history_bytes_per_edit"] =
      static_cast<double>(history.stored_bytes() - bytes_before) / static_cast<double>(edits);
}
BENCHMARK(BM_TrivialEditFortyPages)->Unit(benchmark::kMillisecond);

void BM_SnapPosition(benchmark::State& state) {
  Page page;
  for (auto _ : state) benchmark::DoNotOptimize(snap_position(&page.scene, page.item, page.next()));
}
BENCHMARK(BM_SnapPosition)->Unit(benchmark::kMicrosecond);

// One mouse-move step of a drag: the move, its snapping search and guides.
void BM_DragStep(benchmark::State& state) {
  Page page;
  for (auto _ : state) page.item->setPos(page.next());
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);

// One full repaint of the page at 1:1, as the canvas view does on every change while dragging.
void BM_PaintPage(benchmark::State& state) {
  Page page;
  QImage frame(1080, 1080, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&frame);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    page.scene.render(&painter, QRectF(0, 0, 1080, 1080), QRectF(0, 0, 1080, 1080));
  }
}
BENCHMARK(BM_PaintPage)->Unit(benchmark::kMillisecond);

// 50,000 characters (UTF-16 units) in one 780 × 200 text layer of a 1080 × 1080 page: the
// scene built, the text laid out and the page painted as a PNG export paints it. Arguments:
// the script (see kScripts) and the size in points.
struct LongText {
  const char* name;
  QString text;
};

const std::vector<LongText>& long_texts() {
  static const std::vector<LongText> texts = {
      {"one Latin word", QString(50000, QChar('W'))},
      {"Latin words", QString("lorem ipsum dolor sit amet ").repeated(1900).left(50000)},
      {"words beside a long word", QString("hello world ").repeated(100) + QString(47600, QChar('W'))},
      {"CJK", QString(50000, QChar(0x4E2D))},
      {"emoji", QString("\U0001F600").repeated(25000)},
      {"Arabic word", QString(50000, QChar(0x0628))},
      {"Thai", QString(50000, QChar(0x0E01))},
      {"combining marks", QString("e\u0301").repeated(25000)},
  };
  return texts;
}

void BM_LongTextLayout(benchmark::State& state) {
  const LongText& long_text = long_texts()[static_cast<size_t>(state.range(0))];
  state.SetLabel(long_text.name);
  TextObjectModel text;
  text.text = long_text.text;
  text.font_family = QStringLiteral("DejaVu Sans");
  text.font_size = static_cast<int>(state.range(1));
  text.x = text.y = 20;
  text.width = 780;
  text.height = 200;
  LayerModel layer;
  layer.id = layer.name = QStringLiteral("t");
  layer.object = text;
  ProjectModel project = ProjectModel::make(QStringLiteral("long"), QStringLiteral("Long"));
  project.canvas().width = project.canvas().height = 1080;
  project.set_layers({layer});
  QImage page(1080, 1080, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    DesignScene scene(project, QString(), QString());
    QPainter painter(&page);
    scene.render_for_export(&painter, QRectF(0, 0, 1080, 1080), QRectF(0, 0, 1080, 1080));
  }
}
BENCHMARK(BM_LongTextLayout)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {12, 72, 400, 1000}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace maquetra
