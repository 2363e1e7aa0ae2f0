// The threads side of the bulk merge's jobs question: merge_threads_bench DESIGN TABLE OUT N
// merges the table's rows to PNG on N threads of one process, each with scenes of its own
// (shard k of N), and prints the wall time. run_merge_bench.sh sets it beside --jobs N, which
// runs N processes.
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cstdio>
#include <memory>
#include <vector>

#include "exports/bulk_merge.h"
#include "exports/design_source.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 5) {
    std::fputs("usage: merge_threads_bench DESIGN TABLE OUT THREADS\n", stderr);
    return 2;
  }
  const maquetra::DesignSource source = maquetra::load_design(QString::fromLocal8Bit(argv[1]));
  const int threads = std::atoi(argv[4]);
  QElapsedTimer clock;
  clock.start();
  std::vector<std::unique_ptr<QThread>> workers;
  for (int k = 1; k <= threads; ++k) {
    workers.emplace_back(QThread::create([&, k] {
      maquetra::BulkMergeSettings settings;
      settings.table_path = QString::fromLocal8Bit(argv[2]);
      settings.out_dir = QString::fromLocal8Bit(argv[3]);
      settings.shard = {k, threads};
      maquetra::run_bulk_merge({&source.project, source.project_dir, source.asset_dir}, settings, {});
    }));
    workers.back()->start();
  }
  for (const auto& worker : workers) worker->wait();
  std::printf("%.2f\n", clock.elapsed() / 1000.0);
  return 0;
}
