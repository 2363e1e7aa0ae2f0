// The time of one full refresh of the home window (every label and section, the recent
// projects) on a well-used installation: 500 runs of export history, 200 templates with
// previews, 20 recent projects, usage and trend history on many templates. And the time to
// open the home window on a recent list grown to 10,000 entries (it must stay under 1 s).
// Build and run: ninja -C build home_window_benchmark && taskset -c 0,1 build/tests/ui/home_window_benchmark
#include <benchmark/benchmark.h>

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>

#include "../../support/benchmark_container.h"
#include "document/document_json.h"
#include "services/campaign_state_service.h"
#include "storage/recent_projects_store.h"
#include "ui/home/home_window.h"

namespace maquetra {
namespace {

const QStringList kBusinessTypes = {"food", "retail", "fitness", "beauty_salon", "real_estate"};
const QStringList kObjectives = {"sale promo", "menu special", "event promo", "service offer", "lead generation"};
const QStringList kSections = {"Hero", "Offer", "Menu", "Contact", "Gallery"};

void write_file(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) throw std::runtime_error("write failed");
}

void write_picture(const QString& path, int size, int shade) {
  QDir().mkpath(QFileInfo(path).path());
  QImage picture(size, size, QImage::Format_RGB32);
  picture.fill(QColor::fromHsv(shade % 360, 160, 200));
  picture.save(path);
}

void add_templates(const QString& templates_dir) {
  for (int i = 0; i < 200; ++i) {
    const QString id = QStringLiteral("template_%1").arg(i, 3, 10, QLatin1Char('0'));
    const QDir folder(QDir(templates_dir).filePath(id));
    Json manifest = {{"name", QStringLiteral("Template %1").arg(i).toStdString()},
                     {"category", i % 2 ? "Social" : "Print"},
                     {"tags", {i % 3 ? "sale" : "menu"}},
                     {"target_use", "Weekend promo"},
                     {"brand_friendly", i % 3 == 0},
                     {"business_types", {kBusinessTypes[i % 5].toStdString()}},
                     {"objectives", {kObjectives[i % 5].toStdString(), kObjectives[(i + 2) % 5].toStdString()}},
                     {"sections", {kSections[i % 5].toStdString(), kSections[(i + 1) % 5].toStdString()}}};
    write_file(folder.filePath("manifest.json"), QByteArray::fromStdString(dump_indented(manifest, NonAscii::Escaped)));
    ProjectModel project = ProjectModel::make(id, QStringLiteral("Template %1").arg(i));
    write_file(folder.filePath("project.json"), QByteArray::fromStdString(project_to_file_text(project)));
    write_picture(folder.filePath("preview.png"), 540, i);
  }
}

void add_history(const Container& container, const QString& root) {
  const CampaignStateService& state = *container.campaign_state_service;
  OnboardingProgress progress = state.load_onboarding();
  for (int run = 0; run < 500; ++run) {
    ExportHistoryEntry entry;
    entry.project_name = QStringLiteral("Project %1").arg(run % 20);
    entry.project_path = QDir(root).filePath(QStringLiteral("projects/Project %1.maquetra").arg(run % 20));
    for (const char* name : {"post.png", "story.jpg", "flyer.pdf"}) {
      entry.outputs << QDir(entry.project_path).filePath(QStringLiteral("exports/run%1/%2").arg(run).arg(name));
    }
    progress.export_history.push_back(entry);
  }
  const ExportHistoryEntry& newest = progress.export_history.back();
  progress.last_export_outputs = newest.outputs;
  for (const QString& output : newest.outputs) write_picture(output, 1080, 30);
  for (int i = 0; i < 200; i += 3) {
    const QString id = QStringLiteral("template_%1").arg(i, 3, 10, QLatin1Char('0'));
    set_value(progress.template_usage, id, 1 + i % 7);
    set_value(progress.template_export_counts, id, i % 4);
    progress.template_trend_history.push_back({id, QStringLiteral("Template %1").arg(i), 1 + i % 7, i % 4});
  }
  progress.favorite_template_ids = {"template_003", "template_010", "template_099", "template_150"};
  state.save_onboarding(progress);
}

void add_recent_projects(const Container& container) {
  for (int i = 0; i < 20; ++i) {
    const QString folder =
        QDir(container.paths.projects_dir).filePath(QStringLiteral("Project %1.maquetra").arg(i));
    QDir().mkpath(folder);
    container.recent_store->add(QStringLiteral("Project %1").arg(i), folder);
  }
}

// A container whose user has seen the welcome note, on a library of 200 templates.
std::unique_ptr<Container> installation(const QTemporaryDir& root) {
  std::unique_ptr<Container> container = test::benchmark_container(root);
  Json settings = container->settings_store->load();
  settings["first_run_note_seen"] = true;
  container->settings_store->save(settings);
  add_templates(container->paths.templates_dir);
  return container;
}

void BM_HomeWindowFullRefresh(benchmark::State& state) {
  QTemporaryDir root;
  const std::unique_ptr<Container> container = installation(root);
  add_history(*container, root.path());
  add_recent_projects(*container);

  HomeWindow window(*container);
  window.show();
  for (auto _ : state) {
    window.refresh_all();
    // What the event loop does next belongs to the refresh: the replaced tiles go, the
    // column is laid out again and the visible part repainted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_HomeWindowFullRefresh)->Unit(benchmark::kMillisecond);

// A recent list of 10,000 existing project folders, written as an older version could
// have left it; the window is built, shown and painted once.
void BM_HomeWindowOpensWithALongRecentList(benchmark::State& state) {
  QTemporaryDir root;
  const std::unique_ptr<Container> container = installation(root);
  Json recent = Json::array();
  for (int i = 0; i < 10000; ++i) {
    const QString folder =
        QDir(container->paths.projects_dir).filePath(QStringLiteral("Project %1.maquetra").arg(i));
    QDir().mkpath(folder);
    recent.push_back({{"name", QStringLiteral("Project %1").arg(i).toStdString()}, {"path", folder.toStdString()}});
  }
  write_file(container->paths.recent_projects_file, QByteArray::fromStdString(dump_indented(recent, NonAscii::Escaped)));
  for (auto _ : state) {
    HomeWindow window(*container);
    window.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window.recent_list()->count());
  }
}
BENCHMARK(BM_HomeWindowOpensWithALongRecentList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace maquetra
