#pragma once

#include <QPointF>
#include <QRectF>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "document/project_model.h"
#include "services/layout_roles.h"
#include "services/relayout.h"
#include "services/relayout_analysis.h"
#include "services/text_fitting.h"

// The working form of a re-layout: where each layer goes, how boxes keep clear of what
// stood beside and above them, and how texts are set at fitted sizes.
namespace maquetra {

// Where a layer goes: its new box and, for a text, the size it is set at.
struct Placed {
  QRectF box;
  int font_size = 0;
  double widest = 0;  // a text's widest line
};
using Draft = std::map<size_t, Placed>;

// Whether `a` stood left of `b` (their heights shared) or above it (their widths shared),
// so that `b` keeps clear of it. A sliver of overlap (the design's rounding, a text box
// taller than its lines) still counts.
bool stood_left_of(const QRectF& a, const QRectF& b);
bool stood_above(const QRectF& a, const QRectF& b);

// Sorts items so that what stood left of or above an item comes before it (from the top,
// then from the left, where nothing else decides): each is then placed after what it must
// keep clear of.
void reading_order(std::vector<size_t>& items, const std::function<QRectF(size_t)>& box_of);

// Where a box that stood at `b` must start so that what stood left of it or above it
// (at `was`, now at `now`) stays so with the gap it had, scaled: -infinity on an axis
// where nothing holds it.
QPointF kept_clear(const QRectF& was, const QRectF& now, const QRectF& b, double scale, double stretch);

double area_of(const QRectF& r);
// Moves the members' places in the draft.
void shift(Draft& draft, const std::vector<size_t>& members, QPointF by);
// The members' places in the draft together.
QRectF drafted_box(const Draft& draft, const std::vector<size_t>& members);

// Sets texts at fitted sizes, remembering every fit: the same text in the same box comes
// back many times while layouts are compared.
class TextSetter {
 public:
  // Fitted text sizes stay within these shares of the size scaled with the design.
  static constexpr double kLeastFontShare = 0.7;
  static constexpr double kMostFontShare = 1.6;

  TextSetter(const PageModel& page, const std::vector<LayoutRole>& roles, int width, int height) : page_(page) {
    floors_.reserve(page.layers.size());
    for (size_t i = 0; i < page.layers.size(); ++i) {
      const auto* text = page.layers[i].as<TextObjectModel>();
      floors_.push_back(least_base_size(i, text_floor(text ? text->font_size : 1, roles[i], page.canvas, width, height)));
    }
    own_floors_ = floors_;
  }

  // The least size a text is set at: its smallest run reaches its legible floor.
  int floor_size(size_t index) const { return floors_[index]; }

  // Lowers every floor to `share` of itself (for a design that fits no other way).
  void lower_floors(double share) {
    for (size_t i = 0; i < floors_.size(); ++i) {
      floors_[i] = std::max(1, static_cast<int>(std::ceil(own_floors_[i] * share - 1e-9)));
    }
  }

  // The text of layer `index` at `at` in a box `width` wide that may take `allotted` height,
  // in a design scaled by `scale`: its size fitted, its height as laid out.
  // A text grows past the scaled size only when its box widened more than the design
  // scaled (its lines then hold more words).
  Placed set(size_t index, QPointF at, double width, double allotted, double scale) {
    const TextObjectModel& text = *page_.layers[index].as<TextObjectModel>();
    const double nominal = std::max(1, text.font_size) * scale;
    const bool widened = width > page_.layers[index].base().width * scale * 1.02;
    const int least = std::max(floors_[index], static_cast<int>(std::ceil(kLeastFontShare * nominal - 1e-9)));
    const int largest =
        std::max(least, static_cast<int>(std::floor((widened ? kMostFontShare : 1.0) * nominal + 1e-9)));
    const auto key = std::make_tuple(index, std::lround(width * 4), std::lround(allotted * 4), least, largest);
    auto found = fits_.find(key);
    if (found == fits_.end()) {
      const int size = fitted_font_size(text, {least, largest, width, allotted});
      found = fits_.emplace(key, std::make_pair(size, measure_text(with_font_size(text, size), width))).first;
    }
    const TextExtent& extent = found->second.second;
    return {QRectF(at.x(), at.y(), width, extent.height), found->second.first,
            std::max(extent.widest_line, extent.widest_word)};
  }

 private:
  // The least size of the whole text for its smallest run to reach the floor.
  int least_base_size(size_t index, int floor) const {
    const auto* text = page_.layers[index].as<TextObjectModel>();
    if (text == nullptr) return floor;
    double share = 1.0;
    for (const TextRunModel& run : text->runs) {
      if (run.font_size && *run.font_size > 0) share = std::min(share, *run.font_size / std::max(1.0, 1.0 * text->font_size));
    }
    return static_cast<int>(std::ceil(floor / share - 1e-9));
  }

  const PageModel& page_;
  std::vector<int> own_floors_;
  std::vector<int> floors_;
  std::map<std::tuple<size_t, long, long, int, int>, std::pair<int, TextExtent>> fits_;
};


// The page's layers with the draft's places and sizes applied: texts at their fitted sizes,
// corners and outlines in proportion, the hero and background pictures framed on their
// subject where their boxes changed shape.
std::vector<LayerModel> applied(const PageModel& page, const Draft& draft, const LayoutAnalysis& analysis,
                                const PictureSubjects& subjects);

}  // namespace maquetra
