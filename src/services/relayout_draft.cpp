/*
 * Helps to build a new layout and turns the result into layers. The old boxes tell what stood left
 * of or above what, which gives the reading order and the least distances to keep. New boxes and
 * font sizes are collected in a Draft keyed by layer index, where they can be moved and measured
 * without touching the page. At the end applied() writes them into a copy of the page's layers and
 * reframes the hero and background pictures whose proportions changed.
 */
#include "services/relayout_draft.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace maquetra {

namespace {

constexpr double kTolerance = 0.5;

// The picture's framing when it has none of its own: centred on its subject.
void frame_on_subject(ImageObjectModel& image, const PictureSubjects& subjects) {
  if (!subjects || !image.asset_id || image.scale_mode != QLatin1String("fill")) return;
  // Any crop offset counts as framing by hand and is kept. Zoom alone does not, so it is taken
  // into the scale below.
  if (image.crop_focus != QLatin1String("center") || image.crop_offset_x != 0 || image.crop_offset_y != 0) return;
  const std::optional<PictureSubject> subject = subjects(*image.asset_id);
  if (!subject || subject->size.isEmpty()) return;
  const double zoom = std::max(1.0, image.crop_zoom / 100.0);
  // The larger ratio makes the picture cover the box on both axes. The box must already have its
  // new size.
  const double scale = std::max(image.width / subject->size.width(), image.height / subject->size.height()) * zoom;
  const auto offset = [](double picture, double box, double centre) {
    const double overflow = picture - box;
    if (overflow < 1) return 0;
    // The crop window's start moves from the middle of the overflow towards the subject.
    const double wanted = centre * picture - box / 2 - overflow / 2;
    // The result is a percentage of half the overflow. A picture drawn 1600 wide in a box of 1000
    // overflows by 600; a subject at 0.6 gives 960 - 500 - 300 = 160, and 160 / 300 makes 53. A
    // subject at 0.9 would give 213 and is held at 100.
    return static_cast<int>(std::clamp(std::lround(wanted / (overflow / 2) * 100), -100L, 100L));
  };
  image.crop_offset_x = offset(subject->size.width() * scale, image.width, subject->centre.x());
  image.crop_offset_y = offset(subject->size.height() * scale, image.height, subject->centre.y());
}

}  // namespace

// The boxes must share some height, and may overlap sideways by a quarter of the narrower one: 0
// to 110 still stands left of 100 to 200, as 110 is below 125.
bool stood_left_of(const QRectF& a, const QRectF& b) {
  const bool share_height = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) > kTolerance;
  return share_height && a.left() < b.left() && a.right() <= b.left() + 0.25 * std::min(a.width(), b.width());
}
bool stood_above(const QRectF& a, const QRectF& b) {
  const bool share_width = std::min(a.right(), b.right()) - std::max(a.left(), b.left()) > kTolerance;
  return share_width && a.top() < b.top() && a.bottom() <= b.top() + 0.5 * std::min(a.height(), b.height());
}

// Sorting by top alone would put a price at top 95 before the label to its left at top 100. So
// each round takes the first item that has no remaining item to its left or above it.
void reading_order(std::vector<size_t>& items, const std::function<QRectF(size_t)>& box_of) {
  std::stable_sort(items.begin(), items.end(), [&](size_t a, size_t b) {
    return std::make_pair(box_of(a).top(), box_of(a).left()) < std::make_pair(box_of(b).top(), box_of(b).left());
  });
  std::vector<size_t> sorted;
  std::vector<bool> taken(items.size(), false);
  while (sorted.size() < items.size()) {
    size_t pick = items.size();
    for (size_t i = 0; i < items.size() && pick == items.size(); ++i) {
      if (taken[i]) continue;
      bool free = true;
      for (size_t j = 0; j < items.size() && free; ++j) {
        if (j == i || taken[j]) continue;
        const QRectF before = box_of(items[j]);
        const QRectF after = box_of(items[i]);
        free = !stood_left_of(before, after) && !stood_above(before, after);
      }
      if (free) pick = i;
    }
    // Overlapping boxes can each come before the other: one at x 0 to 100, y 40 to 100 stands left
    // of one at x 90 to 190, y 0 to 60, which stands above it. Taking the first one left breaks
    // the tie and lets the loop end.
    if (pick == items.size()) pick = static_cast<size_t>(std::find(taken.begin(), taken.end(), false) - taken.begin());
    taken[pick] = true;
    sorted.push_back(items[pick]);
  }
  items = std::move(sorted);
}

// Gives the least left and top for the item that stood at `b`, given a neighbour moved from `was`
// to `now`. Minus infinity means no limit on that axis, so it drops out of a maximum. An old gap
// of 20 at scale 1.5 and stretch 1.2 becomes 36 sideways, but 30 downwards.
QPointF kept_clear(const QRectF& was, const QRectF& now, const QRectF& b, double scale, double stretch) {
  const double none = -std::numeric_limits<double>::infinity();
  return {stood_left_of(was, b) ? now.right() + std::max(0.0, b.left() - was.right()) * scale * stretch : none,
          stood_above(was, b) ? now.bottom() + std::max(0.0, b.top() - was.bottom()) * scale : none};
}

double area_of(const QRectF& r) { return r.isValid() ? r.width() * r.height() : 0.0; }

// Members without a drafted box are skipped.
void shift(Draft& draft, const std::vector<size_t>& members, QPointF by) {
  for (size_t m : members) {
    if (auto found = draft.find(m); found != draft.end()) found->second.box.translate(by);
  }
}

// The box is null when no member has been drafted yet.
QRectF drafted_box(const Draft& draft, const std::vector<size_t>& members) {
  QRectF box;
  for (size_t m : members) {
    if (auto found = draft.find(m); found != draft.end()) box |= found->second.box;
  }
  return box;
}

std::vector<LayerModel> applied(const PageModel& page, const Draft& draft, const LayoutAnalysis& analysis,
                                const PictureSubjects& subjects) {
  std::vector<LayerModel> layers = page.layers;
  for (const auto& [index, placed] : draft) {
    LayerModel& layer = layers[index];
    // A font size of 0 leaves the text's own. The size is set before the box, so the drafted box
    // is what stands in the end.
    if (auto* text = layer.as<TextObjectModel>(); text != nullptr && placed.font_size > 0) {
      *text = with_font_size(*text, placed.font_size);
    }
    BaseObjectModel& b = layer.base();
    // The factor needs the old size, so this runs before the new one is written; the check avoids
    // dividing by 0.
    if (b.width > 0 && b.height > 0) {
      // Corners and outlines follow the layer's size, or a small card turns into a blob.
      const double factor = std::min(placed.box.width() / b.width, placed.box.height() / b.height);
      const auto scaled = [factor](int length) { return static_cast<int>(std::lround(length * factor)); };
      if (auto* shape = layer.as<ShapeObjectModel>()) {
        shape->corner_radius = scaled(shape->corner_radius);
        // An outline never shrinks to nothing, and a shape without one gets none.
        if (shape->stroke_width > 0) shape->stroke_width = std::max(1, scaled(shape->stroke_width));
      } else if (auto* image = layer.as<ImageObjectModel>()) {
        image->corner_radius = scaled(image->corner_radius);
      }
    }
    b.x = placed.box.x();
    b.y = placed.box.y();
    b.width = std::max(1.0, placed.box.width());
    b.height = std::max(1.0, placed.box.height());
  }
  // A picture whose box keeps its proportions keeps the framing it had.
  const auto frame = [&](size_t index) {
    const QRectF before = layer_box(page.layers[index]);
    const QRectF after = layer_box(layers[index]);
    // From 1000 x 500 to 500 x 500 the ratio changes by a factor of 0.5, well past the 2 %
    // allowed, so the picture is framed anew.
    const double change = (after.width() / std::max(1.0, after.height())) / (before.width() / std::max(1.0, before.height()));
    auto* image = layers[index].as<ImageObjectModel>();
    if (image != nullptr && std::abs(change - 1) > 0.02) frame_on_subject(*image, subjects);
  };
  if (analysis.hero) frame(*analysis.hero);
  for (size_t index : analysis.backgrounds) frame(index);
  return layers;
}


}  // namespace maquetra
