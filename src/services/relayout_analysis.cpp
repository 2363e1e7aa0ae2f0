/*
 * Turns a page into the structure a re-layout works from. The layers that are neither background
 * nor hero picture are merged into units by group, overlap or nearness, and a unit with a holding
 * shape is split again into parts. The units are then sorted into those on the hero, bands along
 * an edge, pinned art and the rest, which forms the rows of the text group. Headers, the footer
 * and the design's margin are read from those rows, so they come last. Layer indexes and unit
 * indexes are both plain numbers and must not be mixed.
 */
#include "services/relayout_analysis.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace maquetra {

namespace {

// Slack in canvas units: a box starting at 0.4 still touches the left edge, and boxes overlapping
// in height by 0.5 still stand in separate rows.
constexpr double kTolerance = 0.5;
// Boxes sharing this much of the smaller one belong together.
constexpr double kSharedShare = 0.25;
// A unit lying this much on the hero picture rides on it.
constexpr double kOnHeroShare = 0.5;

// Negative sides count as 0, since two of them would multiply to a positive area.
double area(const QRectF& r) { return std::max(0.0, r.width()) * std::max(0.0, r.height()); }

double shared_area(const QRectF& a, const QRectF& b) {
  const QRectF shared = a & b;
  return shared.isValid() ? area(shared) : 0.0;
}

// Disjoint sets over positions 0 to n-1. find() shortens the path as it climbs, and join() hangs
// the first set's root under the second's, so which position ends up as root depends on the order
// of the joins.
class UnionFind {
 public:
  explicit UnionFind(size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), size_t{0}); }
  size_t find(size_t i) {
    while (parent_[i] != i) i = parent_[i] = parent_[parent_[i]];
    return i;
  }
  void join(size_t a, size_t b) { parent_[find(a)] = find(b); }

 private:
  std::vector<size_t> parent_;
};

// Tests the kind alone; belong_together compares the areas.
bool is_small_art(const LayerModel& layer) {
  return layer.as<IconObjectModel>() != nullptr || layer.as<ImageObjectModel>() != nullptr;
}

// An icon and the text (or the next icon) on its line: they read as one.
bool side_by_side(const LayerModel& icon, const LayerModel& other) {
  // The gap is measured to whichever side the other box lies on and may be as wide as the icon. An
  // icon from 100 to 140 takes a text starting at 170 (gap 30) but not one at 190 (gap 50).
  const QRectF a = layer_box(icon);
  const QRectF b = layer_box(other);
  const double shared_height = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
  if (shared_height < 0.5 * std::min(a.height(), b.height())) return false;
  const double gap = std::max(b.left() - a.right(), a.left() - b.right());
  return gap >= -kTolerance && gap <= std::max(a.width(), 1.0);
}

// Tests run from the surest sign to the weakest: same group, then overlap, then art beside its
// neighbour. In the last, the art's area must stay under about four times the neighbour's, so a
// large picture is not tied to a small caption next to it.
bool belong_together(const LayerModel& a, const LayerModel& b) {
  if (a.group_id && b.group_id && *a.group_id == *b.group_id) return true;
  const QRectF ra = layer_box(a);
  const QRectF rb = layer_box(b);
  const double smaller = std::min(area(ra), area(rb));
  // Without the check for a positive area, an empty box would pass with 0 >= 0 and join
  // everything.
  if (smaller > 0 && shared_area(ra, rb) >= kSharedShare * smaller) return true;
  const bool a_text = a.as<TextObjectModel>() != nullptr;
  const bool b_text = b.as<TextObjectModel>() != nullptr;
  if (is_small_art(a) && (b_text || is_small_art(b)) && area(ra) < area(rb) * 4 + 1) return side_by_side(a, b);
  if (is_small_art(b) && a_text && area(rb) < area(ra) * 4 + 1) return side_by_side(b, a);
  return false;
}

// A shape holds a text it frames closely (a button, a badge, a card): not art it merely
// lies on.
bool holds(const LayerModel& holder, const std::vector<const LayerModel*>& texts) {
  // At least 80 % of a text must lie in the frame to count, and the frame may be at most four
  // times the texts it holds. A 200 x 60 button (12000) needs 3000 of text, such as a box of 150 x
  // 20.
  if (holder.as<TextObjectModel>() != nullptr) return false;
  const QRectF frame = layer_box(holder);
  double held = 0;
  for (const LayerModel* text : texts) {
    const QRectF t = layer_box(*text);
    if (area(t) > 0 && shared_area(frame, t) >= 0.8 * area(t)) held += area(t);
  }
  return held > 0 && area(frame) <= 4 * held;
}

// A holder this large a share of the canvas is a card: what lies on it is laid out anew.
constexpr double kCardShare = 0.2;

// Calls itself on what lies on a holder. The holder is left out of that call, so each level has
// fewer layers and the recursion ends. `chosen` must be in ascending order, since the members keep
// it and the final sort reads the first one.
std::vector<LayoutUnit> build_units(const PageModel& page, const std::vector<LayoutRole>& roles,
                                    const std::vector<size_t>& chosen) {
  UnionFind sets(chosen.size());
  for (size_t i = 0; i < chosen.size(); ++i) {
    for (size_t j = i + 1; j < chosen.size(); ++j) {
      // Joining carries over: a text touching a badge that touches a card lands in the card's unit
      // even when text and card are apart.
      if (belong_together(page.layers[chosen[i]], page.layers[chosen[j]])) sets.join(i, j);
    }
  }
  std::map<size_t, LayoutUnit> by_root;
  for (size_t i = 0; i < chosen.size(); ++i) {
    const size_t index = chosen[i];
    LayoutUnit& unit = by_root[sets.find(i)];
    unit.members.push_back(index);
    unit.box |= layer_box(page.layers[index]);
    unit.has_text = unit.has_text || page.layers[index].as<TextObjectModel>() != nullptr;
    unit.has_logo = unit.has_logo || roles[index] == LayoutRole::Logo;
    unit.footer = unit.footer || roles[index] == LayoutRole::Footer;
  }
  const double canvas_area = 1.0 * page.canvas.width * page.canvas.height;
  std::vector<LayoutUnit> units;
  for (auto& [root, unit] : by_root) {
    std::vector<const LayerModel*> texts;
    for (size_t m : unit.members) {
      if (page.layers[m].as<TextObjectModel>() != nullptr) texts.push_back(&page.layers[m]);
    }
    std::vector<size_t> holding;
    for (size_t m : unit.members) {
      if (holds(page.layers[m], texts)) holding.push_back(m);
    }
    // The largest shape holds the unit; the others (a badge on a card, a button in it)
    // hold parts of it.
    const auto largest = std::max_element(holding.begin(), holding.end(), [&](size_t a, size_t b) {
      return area(layer_box(page.layers[a])) < area(layer_box(page.layers[b]));
    });
    // At most one holder is recorded, and a unit without one gets no parts and stays non-rigid.
    if (largest != holding.end()) unit.holders.push_back(*largest);
    if (!unit.holders.empty()) {
      // On a 1000 x 1000 canvas a holder under 200000 in area makes the unit rigid; one of 500 x
      // 400 reaches the limit and may widen.
      unit.rigid = std::all_of(unit.holders.begin(), unit.holders.end(), [&](size_t m) {
        return area(layer_box(page.layers[m])) < kCardShare * canvas_area;
      });
      std::vector<size_t> rest;
      for (size_t m : unit.members) {
        if (std::find(unit.holders.begin(), unit.holders.end(), m) == unit.holders.end()) rest.push_back(m);
      }
      // Layers that were linked only through the holder fall apart into separate parts here.
      unit.parts = build_units(page, roles, rest);
      const QRectF holder = layer_box(page.layers[unit.holders.front()]);
      std::vector<size_t> within;
      for (size_t p = 0; p < unit.parts.size(); ++p) {
        // A part with an empty box passes as within, so it gets a row and not an edge.
        const QRectF box = unit.parts[p].box;
        (shared_area(box, holder) >= 0.8 * area(box) ? within : unit.edge_parts).push_back(p);
      }
      unit.part_rows = rows_of(unit.parts, within);
    }
    units.push_back(std::move(unit));
  }
  // The map is ordered by set root, which says nothing about the page. A layer belongs to one
  // unit, so the first members differ and give a definite page order.
  std::sort(units.begin(), units.end(),
            [](const LayoutUnit& a, const LayoutUnit& b) { return a.members.front() < b.members.front(); });
  return units;
}

// A thin shape along the hero's edge (a stripe, a frame line) trims it.
bool trims(const QRectF& unit, const QRectF& hero, double reach) {
  // `reach` is 1 % of the canvas's shorter side. With 1000 that is 10: the shape may stand 10 off
  // the hero, be up to 30 thick, and must run along 80 % of the hero's height or width.
  if (!hero.adjusted(-reach, -reach, reach, reach).intersects(unit)) return false;
  const bool thin = std::min(unit.width(), unit.height()) <= 3 * reach;
  const bool along_height = unit.height() >= 0.8 * hero.height() && unit.width() < unit.height();
  const bool along_width = unit.width() >= 0.8 * hero.width() && unit.height() < unit.width();
  return thin && (along_height || along_width);
}

}  // namespace

QRectF layer_box(const LayerModel& layer) {
  const BaseObjectModel& b = layer.base();
  return QRectF(b.x, b.y, std::max(0.0, b.width), std::max(0.0, b.height));
}

EdgeContact edge_contact(const QRectF& box, const CanvasModel& canvas) {
  return {box.left() <= kTolerance, box.top() <= kTolerance, box.right() >= canvas.width - kTolerance,
          box.bottom() >= canvas.height - kTolerance};
}

std::vector<LayoutRow> rows_of(const std::vector<LayoutUnit>& units, const std::vector<size_t>& chosen) {
  std::vector<size_t> order = chosen;
  // Units with equal tops keep the order they were given in. Within a row they stand by their
  // tops, not from left to right.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return units[a].box.top() < units[b].box.top(); });
  std::vector<LayoutRow> rows;
  for (size_t index : order) {
    const QRectF& box = units[index].box;
    // The row's box grows with each unit, so overlap chains: heights 0 to 100, 80 to 200 and 190
    // to 250 make one row, though the first and last never meet.
    if (rows.empty() || box.top() >= rows.back().box.bottom() - kTolerance) rows.push_back({});
    LayoutRow& row = rows.back();
    row.units.push_back(index);
    row.box |= box;
  }
  return rows;
}

// The lists of units and the rows hold positions in `units`, so that list must not be reordered
// once they are filled.
LayoutAnalysis analyse_layout(const PageModel& page) {
  LayoutAnalysis analysis;
  analysis.roles = layout_roles(page);
  const CanvasModel& canvas = page.canvas;
  std::vector<size_t> rest;
  for (size_t i = 0; i < page.layers.size(); ++i) {
    if (analysis.roles[i] == LayoutRole::Background) {
      analysis.backgrounds.push_back(i);
    } else if (analysis.roles[i] == LayoutRole::Hero) {
      analysis.hero = i;
    } else {
      rest.push_back(i);
    }
  }
  analysis.units = build_units(page, analysis.roles, rest);
  const double reach = 0.01 * std::min(canvas.width, canvas.height);
  QRectF hero_box;
  if (analysis.hero) {
    hero_box = layer_box(page.layers[*analysis.hero]);
    analysis.hero_edges = edge_contact(hero_box, canvas);
  }
  std::vector<size_t> flowing;
  for (size_t u = 0; u < analysis.units.size(); ++u) {
    const LayoutUnit& unit = analysis.units[u];
    const QRectF& box = unit.box;
    const EdgeContact edges = edge_contact(box, canvas);
    // The first case that fits wins, so a band lying half on the hero rides on it. Taking the area
    // as at least 1 keeps an empty box from passing with 0 >= 0.
    if (analysis.hero && (shared_area(box, hero_box) >= kOnHeroShare * std::max(area(box), 1.0) ||
                          (!unit.has_text && trims(box, hero_box, reach)))) {
      analysis.on_hero.push_back(u);
    } else if (edges.left && edges.right && (edges.top || edges.bottom) &&
               box.height() < 0.5 * canvas.height) {
      (edges.top ? analysis.top_bands : analysis.bottom_bands).push_back(u);
    } else if (!unit.has_text && (edges.any() || !QRectF(0, 0, canvas.width, canvas.height).contains(box))) {
      // Art touching an edge or running past it lands here. A unit with text does not: it flows
      // with the rows even at an edge, unless it is a band.
      analysis.pinned.push_back(u);
    } else {
      flowing.push_back(u);
    }
  }
  analysis.rows = rows_of(analysis.units, flowing);
  for (const LayoutRow& row : analysis.rows) analysis.group |= row.box;
  if (!analysis.rows.empty()) {
    const auto has = [&](const LayoutRow& row, bool LayoutUnit::*flag) {
      return std::any_of(row.units.begin(), row.units.end(), [&](size_t u) { return analysis.units[u].*flag; });
    };
    // A single row is no header: it is the whole text group.
    for (size_t r = 0; r < std::min<size_t>(2, analysis.rows.size()) && analysis.rows.size() > 1; ++r) {
      // Both of the first two rows can become headers, so a logo under a line of text is still
      // found.
      if (has(analysis.rows[r], &LayoutUnit::has_logo)) analysis.rows[r].header = true;
    }
    if (!analysis.rows.front().header) {
      LayoutRow& first = analysis.rows.front();
      const bool all_header = std::all_of(first.units.begin(), first.units.end(), [&](size_t u) {
        const LayoutUnit& unit = analysis.units[u];
        return std::all_of(unit.members.begin(), unit.members.end(), [&](size_t m) {
          return page.layers[m].section_name.trimmed() == QLatin1String("Header");
        });
      });
      // Without a logo, the first row counts only when its members are all in the Header section
      // and it starts in the top quarter, above 250 on a canvas 1000 high.
      first.header = all_header && first.box.top() < 0.25 * canvas.height && analysis.rows.size() > 1;
    }
    LayoutRow& last = analysis.rows.back();
    last.footer = analysis.rows.size() > 1 && has(last, &LayoutUnit::footer) &&
                  last.box.bottom() > 0.75 * canvas.height;
  }
  // The design's own margin: the content's least distance to an edge it keeps off (the
  // hero's edges and bands do not count).
  double margin = -1;
  // -1 stands for no gap found yet. Gaps within the tolerance are contact with the edge, not a
  // margin, and are passed over.
  const auto consider = [&](double gap) {
    if (gap > kTolerance && (margin < 0 || gap < margin)) margin = gap;
  };
  if (!analysis.group.isEmpty()) {
    // A side taken by the hero would give a false margin. With a hero from 0 to 400 and the group
    // from 450 to 940 on a width of 1000, the 450 is skipped and the right side gives 60.
    const bool hero_left = analysis.hero && analysis.hero_edges.left && hero_box.right() <= analysis.group.left() + kTolerance;
    const bool hero_right =
        analysis.hero && analysis.hero_edges.right && hero_box.left() >= analysis.group.right() - kTolerance;
    if (!hero_left) consider(analysis.group.left());
    if (!hero_right) consider(canvas.width - analysis.group.right());
    consider(analysis.group.top());
  }
  analysis.margin = std::max(0.0, margin);
  return analysis;
}

}  // namespace maquetra
