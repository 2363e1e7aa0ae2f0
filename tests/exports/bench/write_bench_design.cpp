// Writes the benchmark design folder: write_bench_design DIR [WIDTH HEIGHT [PAGES [varied]]],
// the many-layers design: write_bench_design DIR --layers N, or the design with its photo at
// print density: write_bench_design DIR WIDTH HEIGHT --print-photo
#include <QGuiApplication>
#include <cstdio>
#include <string_view>

#include "bench_design.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2 || argc == 3 || argc > 6) {
    std::fputs("usage: write_bench_design DIR [WIDTH HEIGHT [PAGES [varied]]] | DIR --layers N"
               " | DIR WIDTH HEIGHT --print-photo\n", stderr);
    return 2;
  }
  if (argc == 4 && std::string_view(argv[2]) == "--layers") {
    std::printf("%s\n", qPrintable(maquetra::bench::write_many_layers_design(QString::fromLocal8Bit(argv[1]),
                                                                             std::atoi(argv[3]))));
    return 0;
  }
  const int width = argc >= 4 ? std::atoi(argv[2]) : 1080;
  const int height = argc >= 4 ? std::atoi(argv[3]) : 1080;
  if (argc == 5 && std::string_view(argv[4]) == "--print-photo") {
    std::printf("%s\n", qPrintable(maquetra::bench::write_print_photo_design(QString::fromLocal8Bit(argv[1]), width,
                                                                             height)));
    return 0;
  }
  const int pages = argc >= 5 ? std::atoi(argv[4]) : 1;
  const bool varied = argc == 6 && std::string_view(argv[5]) == "varied";
  std::printf("%s\n", qPrintable(maquetra::bench::write_bench_design(QString::fromLocal8Bit(argv[1]), width,
                                                                     height, pages, varied)));
  return 0;
}
