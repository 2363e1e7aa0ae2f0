// Timings of Apply Brand with its contrast rule: every page of a 10-page project (the first
// pages of ten built-in templates, with their photos, icons and shapes) recoloured by role,
// its brand placeholders filled, and each text measured over its rendered backdrop and
// mended. Once with the pictures already decoded (as in the editor, whose canvas shows them)
// and once from a cold picture cache (as a batch rebrand starts).
// Build and run: ninja -C build brand_benchmark && taskset -c 0,1 build/tests/templates/brand_benchmark
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "document/document_json.h"
#include "document/file_io.h"
#include "editor/picture_cache.h"
#include "editor/text_backdrops.h"
#include "services/brand_application.h"
#include "services/template_service.h"

namespace maquetra {
namespace {

struct TenPages {
  QTemporaryDir assets;
  ProjectModel project;
};

// The first page of each of the first ten templates, their asset files in one folder.
const TenPages& ten_pages() {
  static const TenPages* design = [] {
    auto* made = new TenPages;
    const QString root = QStringLiteral(MAQUETRA_TEMPLATES_DIR);
    const QStringList ids = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name).mid(0, 10);
    made->project = ProjectModel::make(QStringLiteral("bench"), QStringLiteral("Ten pages"));
    made->project.pages.clear();
    for (const QString& id : ids) {
      const QString folder = QDir(root).filePath(id);
      const ProjectModel project = project_from_json_text(read_file_bytes(folder + "/project.json"));
      made->project.pages.push_back(project.pages.front());
      for (const AssetModel& asset : project.assets) {
        made->project.assets.push_back(asset);
        QFile::copy(folder + "/assets/" + asset.stored_filename, made->assets.filePath(asset.stored_filename));
      }
    }
    return made;
  }();
  return *design;
}

BrandProfile kit() {
  BrandProfile profile;
  profile.business_name = "Harbor Realty Group";
  profile.tagline = "Listing-ready visuals and open-house campaigns";
  profile.primary_color = "#FEFEFE";  // a logo's white background: most texts need mending
  profile.secondary_color = "#1F3A93";
  profile.accent_color = "#FFE19A";
  return profile;
}

void apply_brand(benchmark::State& state, bool cold) {
  const TenPages& design = ten_pages();
  const BackdropSampler sample = [&design](const PageModel& page) {
    return sample_text_backdrops(page, QString(), design.assets.path());
  };
  const BrandProfile profile = kit();
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      PictureCache::shared().clear();
      state.ResumeTiming();
    }
    ProjectModel project = design.project;
    benchmark::DoNotOptimize(brand_every_page(project, profile, BrandRoleService(), std::nullopt, sample));
  }
}

void BM_ApplyBrandTenPages(benchmark::State& state) { apply_brand(state, false); }
void BM_ApplyBrandTenPagesColdPictures(benchmark::State& state) { apply_brand(state, true); }
BENCHMARK(BM_ApplyBrandTenPages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyBrandTenPagesColdPictures)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace maquetra
