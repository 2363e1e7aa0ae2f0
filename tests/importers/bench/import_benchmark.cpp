// Import speed: the largest real fixture, the whole fixture set and a synthetic 50 MB
// publication (10,000 stories, 400 pictures of 120 KB). Run: build/tests/importers/importers_benchmark
#include <benchmark/benchmark.h>

#include <QDirIterator>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "cfb_writer.h"
#include "importers/ole_file.h"
#include "importers/pub_import.h"
#include "pub_builder.h"
#include "test_support.h"

namespace {

using namespace maquetra;

// Built on the first call and kept for the whole run. The benchmarks fetch it before their timed
// loop, so building it is not measured. The pictures make up 400 × 120 KB, about 49 MB; the text
// adds about 60 characters of two bytes for each of the 10,000 stories, 1.2 MB.
const QByteArray& synthetic_publication() {
  static const QByteArray bytes = [] {
    QStringList stories;
    std::vector<uint32_t> lengths;
    QString text;
    for (int i = 0; i < 10000; ++i) {
      const QString story =
          QStringLiteral("Story %1: fresh bread, pastries and coffee every morning.\r").arg(i);
      text += story;
      // Counted in UTF-16 units with the closing \r, so that the lengths add up to exactly the
      // text written to the stream.
      lengths.push_back(static_cast<uint32_t>(story.size()));
    }
    const QByteArray quill =
        test::quill_stream({{"TEXT", test::utf16(text)}, {"STRS", test::story_table(lengths)}});
    QByteArray delay;
    for (int i = 0; i < 400; ++i) {
      // A PNG with a unique first row, padded to 120 KB after its end (decoders ignore it).
      QByteArray png = test::encoded_image("PNG", QColor::fromRgb(static_cast<QRgb>(i * 2654435761u)), 64);
      // The factor used for the colour is odd, so its low 24 bits differ for each of the 400
      // values of i and no two pictures share a colour.
      png += QByteArray(120 * 1024 - png.size(), '\0');
      delay += test::blip(0xF01E, png);
    }
    return test::publisher_file({quill, QByteArray(), delay}, 12);
  }();
  return bytes;
}

QString largest_fixture() { return test::fixtures_dir() + "/pub/poi/SampleNewsletter.pub"; }

void BM_OpenAndReadStreams_Newsletter(benchmark::State& state) {
  for (auto _ : state) {
    // Opened inside the loop, so reading the file from disk is part of the time.
    const OleFile ole(largest_fixture());
    for (const DirectoryEntry* entry : ole.entries()) {
      if (entry->is_stream()) benchmark::DoNotOptimize(ole.read_stream(*entry));
    }
  }
}
BENCHMARK(BM_OpenAndReadStreams_Newsletter)->Unit(benchmark::kMillisecond);

void BM_Import_Newsletter(benchmark::State& state) {
  // One folder serves all iterations: making and removing it is not timed, and later imports run
  // into a folder already used.
  QTemporaryDir dir;
  for (auto _ : state) benchmark::DoNotOptimize(import_pub(largest_fixture(), dir.filePath("assets")));
}
BENCHMARK(BM_Import_Newsletter)->Unit(benchmark::kMillisecond);

// Every file of the shared Publisher fixtures (real, damaged and foreign) imported into an
// asset folder, one after the other, as a user's archive would be.
void BM_Import_WholeFixtureSet(benchmark::State& state) {
  // The list is gathered before the loop, so that walking the folders is not measured.
  QStringList files;
  QDirIterator it(test::fixtures_dir() + "/pub", {"*.pub", "*.PUB", "*.doc", "*.xls", "*.vsd"}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) files << it.next();
  QTemporaryDir dir;
  for (auto _ : state) {
    int imported = 0;
    for (const QString& file : files) {
      // A file that is refused with an Error still costs its time but is not counted as imported;
      // any other exception would end the run.
      try {
        benchmark::DoNotOptimize(import_pub(file, dir.filePath("assets")));
        ++imported;
      } catch (const Error&) {
      }
    }
    state.counters["files"] = static_cast<double>(files.size());
    // Assigned, not added up: the number is that of one pass over the files.
    state.counters["imported"] = imported;
  }
}
BENCHMARK(BM_Import_WholeFixtureSet)->Unit(benchmark::kMillisecond);

void BM_OpenAndReadStreams_50MB(benchmark::State& state) {
  const QByteArray& bytes = synthetic_publication();
  for (auto _ : state) {
    const OleFile ole(bytes, QStringLiteral("synthetic.pub"));
    for (const DirectoryEntry* entry : ole.entries()) {
      if (entry->is_stream()) benchmark::DoNotOptimize(ole.read_stream(*entry));
    }
  }
  // Lets the library report bytes per second over all iterations.
  state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_OpenAndReadStreams_50MB)->Unit(benchmark::kMillisecond);

void BM_Import_50MB(benchmark::State& state) {
  const QByteArray& bytes = synthetic_publication();
  QTemporaryDir dir;
  for (auto _ : state) {
    // Parsing the bytes is timed along with the import, and each iteration starts from a fresh
    // document.
    PubDocument document(bytes, QStringLiteral("synthetic.pub"));
    const PubImportResult result = import_pub(document, dir.filePath("assets"));
    benchmark::DoNotOptimize(result);
    // Shown beside the time, to be held against the 10,000 stories and 400 pictures put in: a run
    // that is fast because it lost content stands out.
    state.counters["text_blocks"] = result.report.text_blocks;
    state.counters["pictures"] = result.report.images_recovered;
  }
  state.SetBytesProcessed(state.iterations() * bytes.size());
}
// A fixed three iterations, instead of as many as the library would choose.
BENCHMARK(BM_Import_50MB)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  // Must come before the QGuiApplication, which picks its platform when constructed. Offscreen
  // lets the run do without a display; a platform set by the user is kept.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
