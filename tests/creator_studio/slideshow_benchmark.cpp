// Slideshow export speed: photos at 3 s each with a title card, cross-fades and motion, to
// MP4 and to GIF: photos of 1080 × 1080 at their own size, and 12-megapixel phone photos
// (4032 × 3024) made into a square 1080 × 1080 video and a 540-wide GIF. Run it on a quiet
// machine:
//   build/tests/creator_studio/creator_studio_benchmark
// Peak memory is best read from the command-line tool on the same photos
// (MAQUETRA_BENCH_PHOTOS=folder keeps them there):
//   /usr/bin/time -v build/src/app/maquetra-cli slideshow folder/phone*.jpg --out show.mp4 --seconds 3
//   --title T --size square
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cmath>

#include "creator_studio/services/creator_studio_video_service.h"
#include "creator_studio/services/slideshow_frames.h"

namespace {

using maquetra::CreatorStudioVideoService;
using maquetra::SlideshowSlide;

// A photograph-like picture: colour detail on every scale (octaves of smoothly
// interpolated random colour, each finer one weaker), objects with sharp edges, and
// sensor grain. Its JPEG is about the size of a real photo's.
QImage synthetic_photo(QSize size, quint32 seed) {
  const int width = size.width();
  const int height = size.height();
  QRandomGenerator random(seed);
  std::vector<float> sum(static_cast<size_t>(width) * height * 3, 0.0f);
  float amplitude = 1.0f;
  float total = 0.0f;
  for (int grid = 3; grid <= 768; grid *= 2) {
    QImage coarse(grid, grid, QImage::Format_RGB32);
    for (int y = 0; y < grid; ++y) {
      for (int x = 0; x < grid; ++x) coarse.setPixel(x, y, random.generate() | 0xff000000u);
    }
    const QImage fine = coarse.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < height; ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(fine.constScanLine(y));
      for (int x = 0; x < width; ++x) {
        float* at = &sum[(static_cast<size_t>(y) * width + x) * 3];
        at[0] += amplitude * qRed(row[x]);
        at[1] += amplitude * qGreen(row[x]);
        at[2] += amplitude * qBlue(row[x]);
      }
    }
    total += amplitude;
    amplitude *= 0.6f;
  }
  QImage photo(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const float* at = &sum[(static_cast<size_t>(y) * width + x) * 3];
      // Stretch the contrast the averaging took away.
      auto channel = [&](float value) {
        return static_cast<int>(std::clamp(128.0f + 2.2f * (value / total - 128.0f), 0.0f, 255.0f));
      };
      row[x] = qRgb(channel(at[0]), channel(at[1]), channel(at[2]));
    }
  }
  QPainter painter(&photo);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setOpacity(0.7);
  for (int i = 0; i < 14; ++i) {
    const QRectF box(random.bounded(width), random.bounded(height), 40 + random.bounded(width / 3),
                     40 + random.bounded(height / 3));
    QLinearGradient shade(box.topLeft(), box.bottomRight());
    shade.setColorAt(0, QColor::fromRgb(random.generate()));
    shade.setColorAt(1, QColor::fromRgb(random.generate()));
    painter.setBrush(shade);
    painter.setPen(QPen(QColor::fromRgb(random.generate()), 1 + random.bounded(4)));
    if (i % 2 == 0) {
      painter.drawEllipse(box);
    } else {
      painter.drawRoundedRect(box, 12, 12);
    }
  }
  painter.end();
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const int grain = static_cast<int>(random.bounded(13)) - 6;
      auto noisy = [grain](int value) { return std::clamp(value + grain, 0, 255); };
      row[x] = qRgb(noisy(qRed(row[x])), noisy(qGreen(row[x])), noisy(qBlue(row[x])));
    }
  }
  return photo;
}

// `count` synthetic photos of `size`, named `{prefix}{nn}.jpg`, made once.
QStringList photo_paths(const QString& prefix, QSize size, int count) {
  static QTemporaryDir scratch;
  const QString keep = qEnvironmentVariable("MAQUETRA_BENCH_PHOTOS");
  const QString folder = keep.isEmpty() ? scratch.path() : keep;
  QDir().mkpath(folder);
  QStringList list;
  for (int i = 0; i < count; ++i) {
    const QString path =
        QDir(folder).filePath(QStringLiteral("%1%2.jpg").arg(prefix).arg(i, 2, 10, QLatin1Char('0')));
    if (!QFileInfo::exists(path)) synthetic_photo(size, 1000 + i).save(path, "JPEG", 90);
    list.append(path);
  }
  return list;
}

const QStringList& square_photos() {
  static const QStringList paths = photo_paths(QStringLiteral("photo"), {1080, 1080}, 20);
  return paths;
}

const QStringList& phone_photos() {
  static const QStringList paths = photo_paths(QStringLiteral("phone"), {4032, 3024}, 10);
  return paths;
}

// The benchmark show: the first `count` photos at 3 s each, a title card before the first.
QList<SlideshowSlide> show_of(const QStringList& photos, int count) {
  QList<SlideshowSlide> slides;
  for (int i = 0; i < count; ++i) slides.append({photos[i], QString(), QString()});
  slides[0].title_card = QStringLiteral("Spring collection");
  return slides;
}

void export_show(benchmark::State& state, const QStringList& photos, const char* extension,
                 const QString& size = QStringLiteral("first")) {
  const QList<SlideshowSlide> slides = show_of(photos, static_cast<int>(state.range(0)));
  QTemporaryDir output_dir;
  const QString output = output_dir.filePath(QStringLiteral("show") + extension);
  const CreatorStudioVideoService service;
  for (auto _ : state)
    service.export_slideshow(slides, output, 3.0, true, QStringLiteral("fade"), 1.0, {size});
  state.counters["file_MB"] = static_cast<double>(QFileInfo(output).size()) / 1e6;
}

void BM_SlideshowMp4(benchmark::State& state) { export_show(state, square_photos(), ".mp4"); }
// The MP4 show's frames made and dropped: what the export costs besides colour conversion
// and encoding.
void BM_SlideshowFramesOnly(benchmark::State& state) {
  const QList<SlideshowSlide> slides = show_of(square_photos(), static_cast<int>(state.range(0)));
  const maquetra::SlideshowTiming timing =
      maquetra::slideshow_timing(3.0, 1.0, QStringLiteral("fade"), static_cast<int>(slides.size()));
  for (auto _ : state) {
    maquetra::DiscardingFrameSink discard;
    maquetra::render_slideshow_frames(slides, timing, true, {}, discard);
  }
}
void BM_SlideshowGif(benchmark::State& state) { export_show(state, square_photos(), ".gif"); }
void BM_PhoneSlideshowSquareMp4(benchmark::State& state) {
  export_show(state, phone_photos(), ".mp4", QStringLiteral("square"));
}
void BM_PhoneSlideshowSquareGif(benchmark::State& state) {
  export_show(state, phone_photos(), ".gif", QStringLiteral("square"));
}

BENCHMARK(BM_SlideshowMp4)->Arg(10)->Arg(20)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_SlideshowFramesOnly)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_SlideshowGif)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_PhoneSlideshowSquareMp4)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_PhoneSlideshowSquareGif)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  square_photos();
  phone_photos();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
