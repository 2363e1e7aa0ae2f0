#include "creator_studio/services/gif_quantizer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace maquetra {

namespace {

constexpr int kMaxColours = 256;
// Colour differences are weighed by how strongly the eye sees each channel.
constexpr std::array<int, 3> kWeights = {3, 4, 2};

std::array<int, 3> channels(QRgb pixel) { return {qRed(pixel), qGreen(pixel), qBlue(pixel)}; }

// The frame's colours and their indices when it has no more than 256 of them.
std::optional<IndexedFrame> exact_palette(const QImage& frame) {
  constexpr uint32_t kSlots = 1024;  // open addressing, never more than a quarter full
  std::array<uint32_t, kSlots> keys{};
  std::array<int16_t, kSlots> entries;
  entries.fill(-1);
  IndexedFrame indexed{
      frame.size(), QByteArray(qsizetype(frame.width()) * frame.height(), Qt::Uninitialized), {}};
  auto* out = reinterpret_cast<uint8_t*>(indexed.indices.data());
  QRgb last = 0;
  int last_index = -1;
  for (int y = 0; y < frame.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
    for (int x = 0; x < frame.width(); ++x) {
      const QRgb pixel = row[x] | 0xff000000u;
      if (pixel != last || last_index < 0) {
        uint32_t slot = (pixel * 2654435761u) >> 22;
        while (entries[slot] >= 0 && keys[slot] != pixel) slot = (slot + 1) & (kSlots - 1);
        if (entries[slot] < 0) {
          if (indexed.palette.size() == kMaxColours) return std::nullopt;
          keys[slot] = pixel;
          entries[slot] = static_cast<int16_t>(indexed.palette.size());
          indexed.palette.append(pixel);
        }
        last = pixel;
        last_index = entries[slot];
      }
      *out++ = static_cast<uint8_t>(last_index);
    }
  }
  return indexed;
}

// One cell of the 32 × 32 × 32 colour histogram.
struct Cell {
  std::array<float, 3> mean;    // mean colour of its pixels
  std::array<uint64_t, 3> sum;  // channel sums of its pixels
  uint64_t count;
};

// A box of cells of the median cut, with the squared error of replacing its colours by
// their mean, and where splitting it would cut that error most.
struct Box {
  size_t begin, end;
  double error = 0;
  int axis = 0;
  size_t split = 0;  // first cell of the upper half; begin when the box cannot be split
};

std::vector<Cell> histogram(const QImage& frame) {
  std::vector<uint64_t> counts(32768, 0), sums(32768 * 3, 0);
  for (int y = 0; y < frame.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
    for (int x = 0; x < frame.width(); ++x) {
      const int r = qRed(row[x]), g = qGreen(row[x]), b = qBlue(row[x]);
      const size_t cell = (size_t(r >> 3) << 10) | (size_t(g >> 3) << 5) | size_t(b >> 3);
      ++counts[cell];
      sums[cell * 3] += r;
      sums[cell * 3 + 1] += g;
      sums[cell * 3 + 2] += b;
    }
  }
  std::vector<Cell> cells;
  for (size_t i = 0; i < counts.size(); ++i) {
    if (counts[i] == 0) continue;
    Cell cell{{}, {sums[i * 3], sums[i * 3 + 1], sums[i * 3 + 2]}, counts[i]};
    for (int c = 0; c < 3; ++c)
      cell.mean[c] = static_cast<float>(cell.sum[c]) / static_cast<float>(counts[i]);
    cells.push_back(cell);
  }
  return cells;
}

// Orders the box's cells along its most spread axis and finds the cut that leaves the
// least squared error in the two halves.
void plan_split(std::vector<Cell>& cells, Box& box) {
  box.split = box.begin;
  box.error = 0;
  if (box.end - box.begin < 2) return;
  std::array<double, 3> sum{}, square{};
  double count = 0;
  for (size_t i = box.begin; i < box.end; ++i) {
    const double n = static_cast<double>(cells[i].count);
    count += n;
    for (int c = 0; c < 3; ++c) {
      sum[c] += n * cells[i].mean[c];
      square[c] += n * cells[i].mean[c] * cells[i].mean[c];
    }
  }
  double widest = -1;
  for (int c = 0; c < 3; ++c) {
    const double spread = kWeights[c] * (square[c] - sum[c] * sum[c] / count);
    box.error += spread;
    if (spread > widest) {
      widest = spread;
      box.axis = c;
    }
  }
  const int axis = box.axis;
  std::sort(cells.begin() + static_cast<std::ptrdiff_t>(box.begin),
            cells.begin() + static_cast<std::ptrdiff_t>(box.end),
            [axis](const Cell& a, const Cell& b) { return a.mean[axis] < b.mean[axis]; });
  // Error along the axis of the lower half [begin, i) plus the upper half [i, end).
  double lower_n = 0, lower_sum = 0, lower_square = 0;
  double best = -1;
  for (size_t i = box.begin; i + 1 < box.end; ++i) {
    const double n = static_cast<double>(cells[i].count);
    const double value = cells[i].mean[axis];
    lower_n += n;
    lower_sum += n * value;
    lower_square += n * value * value;
    if (cells[i + 1].mean[axis] == value) continue;  // equal values stay together
    const double upper_n = count - lower_n;
    const double upper_sum = sum[axis] - lower_sum;
    const double upper_square = square[axis] - lower_square;
    const double error =
        (lower_square - lower_sum * lower_sum / lower_n) + (upper_square - upper_sum * upper_sum / upper_n);
    if (best < 0 || error < best) {
      best = error;
      box.split = i + 1;
    }
  }
}

QList<QRgb> median_cut_palette(std::vector<Cell>& cells) {
  std::vector<Box> boxes{{0, cells.size()}};
  plan_split(cells, boxes[0]);
  while (boxes.size() < kMaxColours) {
    Box* worst = nullptr;
    for (Box& box : boxes) {
      if (box.split > box.begin && (worst == nullptr || box.error > worst->error)) worst = &box;
    }
    if (worst == nullptr) break;
    Box upper{worst->split, worst->end};
    worst->end = worst->split;
    plan_split(cells, *worst);
    plan_split(cells, upper);
    boxes.push_back(upper);
  }
  QList<QRgb> palette;
  for (const Box& box : boxes) {
    std::array<uint64_t, 3> sum{};
    uint64_t count = 0;
    for (size_t i = box.begin; i < box.end; ++i) {
      for (int c = 0; c < 3; ++c) sum[c] += cells[i].sum[c];
      count += cells[i].count;
    }
    auto mean = [&](int c) { return static_cast<int>((sum[c] + count / 2) / count); };
    palette.append(qRgb(mean(0), mean(1), mean(2)));
  }
  return palette;
}

// Nearest palette colours. A colour is looked up by its top six bits per channel; the
// first lookup of such a cell searches the palette for its centre, among the few
// colours that can be nearest anywhere in the enclosing 16 × 16 × 16 block.
class NearestColour {
 public:
  explicit NearestColour(const QList<QRgb>& palette) : cache_(1u << 18, kUnknown), candidates_(4096) {
    for (const QRgb colour : palette) colours_.push_back(channels(colour));
  }

  int find(int r, int g, int b) {
    const uint32_t cell = (uint32_t(r >> 2) << 12) | (uint32_t(g >> 2) << 6) | uint32_t(b >> 2);
    uint16_t& cached = cache_[cell];
    if (cached == kUnknown)
      cached = static_cast<uint16_t>(search({(r & ~3) + 2, (g & ~3) + 2, (b & ~3) + 2}));
    return cached;
  }

 private:
  static constexpr uint16_t kUnknown = 0xffff;

  int distance(size_t entry, const std::array<int, 3>& target) const {
    int total = 0;
    for (int c = 0; c < 3; ++c) {
      const int d = colours_[entry][c] - target[c];
      total += kWeights[c] * d * d;
    }
    return total;
  }

  // The colours that can be nearest to some colour of the block `block` (4 bits per
  // channel): those whose least distance to the block is within the smallest greatest
  // distance of any colour to it.
  const std::vector<uint8_t>& candidates_of(uint32_t block) {
    std::vector<uint8_t>& list = candidates_[block];
    if (!list.empty()) return list;
    const std::array<int, 3> low = {int(block >> 8) * 16, int((block >> 4) & 15) * 16, int(block & 15) * 16};
    std::vector<int> least(colours_.size());
    int bound = INT32_MAX;
    for (size_t i = 0; i < colours_.size(); ++i) {
      int near = 0, far = 0;
      for (int c = 0; c < 3; ++c) {
        const int value = colours_[i][c];
        const int outside = value < low[c] ? low[c] - value : (value > low[c] + 15 ? value - low[c] - 15 : 0);
        const int farthest = std::max(std::abs(value - low[c]), std::abs(value - low[c] - 15));
        near += kWeights[c] * outside * outside;
        far += kWeights[c] * farthest * farthest;
      }
      least[i] = near;
      bound = std::min(bound, far);
    }
    for (size_t i = 0; i < colours_.size(); ++i) {
      if (least[i] <= bound) list.push_back(static_cast<uint8_t>(i));
    }
    return list;
  }

  int search(const std::array<int, 3>& target) {
    const uint32_t block =
        (uint32_t(target[0] >> 4) << 8) | (uint32_t(target[1] >> 4) << 4) | uint32_t(target[2] >> 4);
    int best = 0;
    int best_distance = INT32_MAX;
    for (const uint8_t entry : candidates_of(block)) {
      const int d = distance(entry, target);
      if (d < best_distance) {
        best_distance = d;
        best = entry;
      }
    }
    return best;
  }

  std::vector<std::array<int, 3>> colours_;
  std::vector<uint16_t> cache_;
  std::vector<std::vector<uint8_t>> candidates_;
};

// Maps every pixel to the palette, spreading each pixel's error over its unvisited
// neighbours (7/16 ahead, 3/16, 5/16 and 1/16 on the next row), row direction
// alternating.
QByteArray dither(const QImage& frame, const QList<QRgb>& palette) {
  const int width = frame.width();
  NearestColour nearest(palette);
  std::vector<std::array<int, 3>> colours;
  for (const QRgb colour : palette) colours.push_back(channels(colour));
  QByteArray indices(qsizetype(width) * frame.height(), Qt::Uninitialized);
  // Errors in sixteenths, with one spare entry on each side of the row.
  std::vector<int> current(size_t(width + 2) * 3, 0), next(size_t(width + 2) * 3, 0);
  for (int y = 0; y < frame.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
    auto* out = reinterpret_cast<uint8_t*>(indices.data()) + qsizetype(y) * width;
    std::fill(next.begin(), next.end(), 0);
    const bool forward = y % 2 == 0;
    const int step = forward ? 1 : -1;
    for (int i = 0; i < width; ++i) {
      const int x = forward ? i : width - 1 - i;
      const std::array<int, 3> source = channels(row[x]);
      std::array<int, 3> value;
      int* here = &current[size_t(x + 1) * 3];
      for (int c = 0; c < 3; ++c) value[c] = std::clamp(source[c] + ((here[c] + 8) >> 4), 0, 255);
      const int index = nearest.find(value[0], value[1], value[2]);
      out[x] = static_cast<uint8_t>(index);
      int* ahead = &current[size_t(x + 1 + step) * 3];
      int* below_behind = &next[size_t(x + 1 - step) * 3];
      int* below = &next[size_t(x + 1) * 3];
      int* below_ahead = &next[size_t(x + 1 + step) * 3];
      for (int c = 0; c < 3; ++c) {
        const int error = value[c] - colours[size_t(index)][c];
        ahead[c] += error * 7;
        below_behind[c] += error * 3;
        below[c] += error * 5;
        below_ahead[c] += error;
      }
    }
    std::swap(current, next);
  }
  return indices;
}

}  // namespace

IndexedFrame quantize_frame(const QImage& frame) {
  const QImage rgb =
      frame.format() == QImage::Format_RGB32 ? frame : frame.convertToFormat(QImage::Format_RGB32);
  if (std::optional<IndexedFrame> exact = exact_palette(rgb)) return *std::move(exact);
  std::vector<Cell> cells = histogram(rgb);
  IndexedFrame indexed{rgb.size(), {}, median_cut_palette(cells)};
  indexed.indices = dither(rgb, indexed.palette);
  return indexed;
}

}  // namespace maquetra
