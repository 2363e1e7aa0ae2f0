// Writes the benchmark design folder: write_bench_design DIR [WIDTH HEIGHT [PAGES]], or the
// many-layers design: write_bench_design DIR --layers N
#include <QGuiApplication>
#include <cstdio>
#include <string_view>

#include "bench_design.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2 && argc != 4 && argc != 5) {
    std::fputs("usage: write_bench_design DIR [WIDTH HEIGHT [PAGES]] | DIR --layers N\n", stderr);
    return 2;
  }
  if (argc == 4 && std::string_view(argv[2]) == "--layers") {
    std::printf("%s\n", qPrintable(maquetra::bench::write_many_layers_design(QString::fromLocal8Bit(argv[1]),
                                                                             std::atoi(argv[3]))));
    return 0;
  }
  const int width = argc >= 4 ? std::atoi(argv[2]) : 1080;
  const int height = argc >= 4 ? std::atoi(argv[3]) : 1080;
  const int pages = argc == 5 ? std::atoi(argv[4]) : 1;
  std::printf("%s\n", qPrintable(maquetra::bench::write_bench_design(QString::fromLocal8Bit(argv[1]), width,
                                                                     height, pages)));
  return 0;
}
