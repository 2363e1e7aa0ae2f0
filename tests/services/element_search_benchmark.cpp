// Timings of the Elements panel's search over the whole installed icon set (several thousand
// outline and filled icons, plus the shapes and decorations): a common word, a word found
// only in tags, two words, one letter (the widest answer) and a word nothing has. Reading
// the set is timed too, since the panel does it when first shown.
// Build and run: ninja -C build element_search_benchmark && build/tests/services/element_search_benchmark
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "services/element_library.h"

namespace maquetra {
namespace {

const QString kIconSet = QStringLiteral(MAQUETRA_SOURCE_DIR "/third_party/icons");

const ElementLibrary& library() {
  static const ElementLibrary library(kIconSet);
  return library;
}

void BM_SearchWholeSet(benchmark::State& state, const char* query) {
  if (!library().icons_installed()) {
    state.SkipWithError("the icon set is not installed: run scripts/fetch-icon-set.sh");
    return;
  }
  size_t found = 0;
  for (auto _ : state) {
    found = library().search(QString::fromLatin1(query)).size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["elements"] = static_cast<double>(library().elements().size());
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(BM_SearchWholeSet, common_word, "arrow")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchWholeSet, tag_word, "barber")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchWholeSet, two_words, "shopping cart")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchWholeSet, one_letter, "a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchWholeSet, no_match, "xyzzyq")->Unit(benchmark::kMillisecond);

void BM_ReadIconSet(benchmark::State& state) {
  for (auto _ : state) {
    const ElementLibrary read(kIconSet);
    benchmark::DoNotOptimize(read.icon_count());
  }
}
BENCHMARK(BM_ReadIconSet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace maquetra

BENCHMARK_MAIN();
