#include "services/relayout_layout.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <tuple>

#include "services/relayout_analysis.h"
#include "services/relayout_draft.h"
#include "services/text_fitting.h"

namespace maquetra {

namespace {

constexpr double kTolerance = 0.5;
// A column widens at most this much beyond its scaled content (texts re-flow into it).
constexpr double kMostStretch = 1.5;
// Gaps between rows grow at most this much before the rest of the room goes around them.
constexpr double kMostGapGrowth = 1.5;
constexpr int kMostColumns = 4;
// More columns are tried only when no layout of at most kMostColumns fits (a long design on
// a small canvas, its texts held at their floor).
constexpr int kMostColumnsAtAll = 7;
// The share of the canvas the hero picture takes along the axis the canvas is long in.
constexpr double kLeastHeroShare = 0.35;
constexpr double kMostHeroShare = 0.6;
// What the hero keeps at the least when the text fits no other way.
constexpr double kLastHeroShare = 0.25;

// One column of the text group: a run of its rows, in order.
struct Column {
  size_t first = 0;
  size_t last = 0;  // inclusive
  QRectF box;       // the rows' boxes together, on the old canvas
};

// Which edge of the hero picture faces the text.
enum class InnerEdge { None, Left, Right, Top, Bottom };

class Layout {
 public:
  Layout(const PageModel& page, const LayoutAnalysis& analysis, int width, int height)
      : page_(page),
        a_(analysis),
        width_(width),
        height_(height),
        canvas_(0, 0, width, height),
        safe_margin_(safe_margin(width, height)),
        natural_(std::min(static_cast<double>(width) / std::max(1, page.canvas.width),
                          static_cast<double>(height) / std::max(1, page.canvas.height))),
        texts_(page, analysis.roles, width, height),
        rows_(analysis.rows) {
    // The design's own margin, scaled, within the safe margin and twice it.
    margin_ = std::clamp(analysis.margin * natural_, safe_margin_, 2 * safe_margin_);
    // The text group's side: the canvas less a picture that stood beside it.
    if (!analysis.group.isEmpty()) {
      double start = 0;
      double end = page.canvas.width;
      if (analysis.hero && analysis.hero_edges.top && analysis.hero_edges.bottom) {
        const QRectF hero = layer_box(page.layers[*analysis.hero]);
        if (hero.left() >= analysis.group.right() - kTolerance) end = hero.left();
        if (hero.right() <= analysis.group.left() + kTolerance) start = hero.right();
      }
      const double before = std::max(0.0, analysis.group.left() - start);
      const double after = std::max(0.0, end - analysis.group.right());
      const double ratio = before / std::max(1.0, before + after);
      lean_ = std::abs(ratio - 0.5) < 0.15 ? 0.5 : ratio < 0.5 ? 0.0 : 1.0;
    }
  }

  // The design's arrangement scaled as a whole: what ran to an edge still does, and the
  // room the new shape adds goes to the top, the middle and the bottom as the rows stood.
  Draft uniform() {
    Draft draft;
    const double s = natural_;
    const double dx = (width_ - page_.canvas.width * s) / 2;
    const double dy = (height_ - page_.canvas.height * s) / 2;
    const bool vertical = dy >= dx;
    const double room = vertical ? dy : dx;
    place_backgrounds(draft);
    std::vector<LayoutUnit> units = a_.units;
    if (a_.hero) units.push_back(hero_unit());
    std::vector<size_t> anchored;
    for (size_t u = 0; u < units.size(); ++u) {
      const LayoutUnit& unit = units[u];
      place_unit(unit, QPointF(unit.box.left() * s + dx, unit.box.top() * s + dy), s, unit.box.width() * s, draft,
                 false);
      const EdgeContact edges = edge_contact(unit.box, page_.canvas);
      const bool start = vertical ? edges.top : edges.left;
      const bool end = vertical ? edges.bottom : edges.right;
      if (start && end) {
        stretch_across(unit, draft, vertical);
      } else if (start || end) {
        shift(draft, unit.members, vertical ? QPointF(0, start ? -room : room) : QPointF(start ? -room : room, 0));
      } else {
        anchored.push_back(u);
      }
    }
    // Rows (or columns) keep to the third of the canvas they stood in.
    const double extent = vertical ? page_.canvas.height : page_.canvas.width;
    std::vector<std::pair<double, std::vector<size_t>>> lines;
    for (const LayoutRow& row : rows_of(units, anchored)) {
      const QRectF box = row.box;
      const double centre = vertical ? box.center().y() : box.center().x();
      const double by = centre < extent / 3 ? -room : centre > extent * 2 / 3 ? room : 0;
      std::vector<size_t> members;
      for (size_t u : row.units) members.insert(members.end(), units[u].members.begin(), units[u].members.end());
      shift(draft, members, vertical ? QPointF(0, by) : QPointF(by, 0));
      lines.emplace_back(by, members);
    }
    if (vertical) settle_rows(lines, draft);
    return draft;
  }

  // No hero picture: the text group fills the canvas.
  Draft text_only() {
    Draft draft;
    place_backgrounds(draft);
    place_pinned(draft);
    const QRectF area = canvas_.adjusted(margin_, 0, -margin_, 0);
    const QRectF region = place_bands(area, draft);
    flow_best(region, draft);
    return draft;
  }

  // The hero picture on one side at full height, the text group on the other. The hero's
  // width follows what the text needs at the height the text side has; when the text does
  // not fit after all, the hero gives up room to it.
  Draft side(bool hero_left) {
    const double least = kLeastHeroShare * width_;
    double predicted = kMostHeroShare * width_;
    if (!a_.rows.empty()) {
      const double text_height = height_ - 2 * margin_;
      const auto [columns, scale] = best_columns(QRectF(0, 0, width_ - least - 2 * margin_, text_height));
      const double needed = 2 * margin_ + predicted_fit(columns, QRectF(0, 0, width_, text_height), scale).second;
      predicted = std::clamp(width_ - needed, least, kMostHeroShare * width_);
    }
    return with_hero_room(predicted, least, [&](double hero_width, Draft& draft) {
      const QRectF hero_area = hero_left ? QRectF(0, 0, hero_width, height_) : QRectF(width_ - hero_width, 0, hero_width, height_);
      const QRectF text_area = hero_left ? QRectF(hero_width + margin_, 0, width_ - hero_width - 2 * margin_, height_)
                                         : QRectF(margin_, 0, width_ - hero_width - 2 * margin_, height_);
      const double band_left = hero_left ? hero_width : 0.0;
      const QRectF region = place_bands(text_area, draft, band_left, band_left + width_ - hero_width);
      const FlowOutcome outcome = flow_best(region, draft);
      place_hero(hero_area, outcome.scale, hero_left ? InnerEdge::Right : InnerEdge::Left, draft);
      return outcome;
    });
  }

  // The hero picture across the top at full width (below the logo's row when that kept
  // off it), the text group below; its height follows what the text needs at the canvas's
  // width, and gives way to the text when that does not fit.
  Draft band() {
    const QRectF area = canvas_.adjusted(margin_, 0, -margin_, 0);
    const bool header_first = !a_.rows.empty() && a_.rows.front().header;
    const size_t first = header_first ? 1 : 0;
    const double least = kLeastHeroShare * height_;
    double predicted = kMostHeroShare * height_;
    if (first < a_.rows.size()) {
      const double room = height_ * (1 - kLeastHeroShare) - 2 * margin_;
      const auto [columns, scale] = best_columns(QRectF(0, 0, area.width(), room), first);
      double tallest = 0;
      for (const Column& column : columns) {
        tallest = std::max(tallest, arrange_column(column, 0, scale, 1.0, area.width(), nullptr).height());
      }
      const double header = header_first ? a_.rows.front().box.height() * natural_ + margin_ : 0.0;
      predicted = std::clamp(height_ - 2 * margin_ - header - tallest, least, kMostHeroShare * height_);
    }
    return with_hero_room(predicted, least, [&](double hero_height, Draft& draft) {
      const QRectF text_area = place_bands(area, draft);
      double hero_top = text_area.top() - margin_;
      if (header_first) {
        // The logo's row keeps the top, at the scale the canvas's width gives it.
        const LayoutRow& header = a_.rows.front();
        const double scale = std::min(area.width() / std::max(1.0, a_.group.width()), 1.25 * natural_);
        const double offset = (header.box.left() - a_.group.left()) * scale;
        const double h = arrange_row(header, area.left() + offset, scale, 1.0, area.width() - offset, &draft).height();
        shift_row(header, draft, QPointF(0, text_area.top()));
        hero_top = text_area.top() + h + margin_;
      }
      const QRectF hero_area(0, hero_top, width_, hero_height);
      const double text_top = hero_area.bottom() + margin_;
      const QRectF region(area.left(), text_top, area.width(), std::max(1.0, text_area.bottom() - text_top));
      const FlowOutcome outcome = flow_best(region, draft, first);
      place_hero(hero_area, outcome.scale, InnerEdge::Bottom, draft);
      return outcome;
    });
  }

  // Lays out within the safe margin, not the design's own wider one.
  void keep_to_safe_margin() { margin_ = safe_margin_; }

  // Sets texts down to `share` of their legible floor.
  void lower_floors(double share) { texts_.lower_floors(share); }

  // Sets the bands along the top and the bottom in the text group's flow, as rows of their
  // own: for a design that fits no other way.
  void flow_bands() {
    std::vector<size_t> flowing;
    for (const LayoutRow& row : a_.rows) flowing.insert(flowing.end(), row.units.begin(), row.units.end());
    flowing.insert(flowing.end(), a_.top_bands.begin(), a_.top_bands.end());
    flowing.insert(flowing.end(), a_.bottom_bands.begin(), a_.bottom_bands.end());
    rows_ = rows_of(a_.units, flowing);
    bands_flow_ = true;
  }

 private:
  struct FlowOutcome {
    double scale = 0;
    bool fits = false;
  };

  // A layout with the hero at `predicted` room, or at `least` when the text fits only
  // beside the smaller picture or is clearly larger there (the text matters more than the
  // picture's last share of the canvas).
  Draft with_hero_room(double predicted, double least, const std::function<FlowOutcome(double, Draft&)>& lay) {
    Draft draft;
    place_backgrounds(draft);
    place_pinned(draft);
    Draft first = draft;
    const FlowOutcome outcome = lay(predicted, first);
    if (predicted <= least + kTolerance) return first;
    Draft second = draft;
    const FlowOutcome smaller = lay(least, second);
    const bool better = smaller.fits && (!outcome.fits || smaller.scale > 1.15 * outcome.scale);
    if (outcome.fits || smaller.fits) return better ? second : first;
    // Neither fits: the picture gives up more of its room before the texts their size.
    Draft third = draft;
    if (lay(kLastHeroShare / kLeastHeroShare * least, third).fits) return third;
    return smaller.scale > outcome.scale ? second : first;
  }

  LayoutUnit hero_unit() const {
    LayoutUnit unit;
    unit.members = {*a_.hero};
    unit.box = layer_box(page_.layers[*a_.hero]);
    return unit;
  }

  // Columns stand a margin and a half apart; those of units set one per row (a long design
  // on a small canvas), half a margin.
  double column_gap() const { return (finer_rows_ ? 0.5 : 1.5) * margin_; }

  // ---- single layers and units ----

  void place_backgrounds(Draft& draft) const {
    for (size_t i : a_.backgrounds) {
      const LayerModel& layer = page_.layers[i];
      const auto* image = layer.as<ImageObjectModel>();
      if (image != nullptr && image->scale_mode != QLatin1String("fill")) {
        // A picture shown whole keeps its proportions: it grows until it covers.
        const QRectF b = layer_box(layer);
        const double factor = std::max(width_ / std::max(1.0, b.width()), height_ / std::max(1.0, b.height()));
        const QSizeF size(b.width() * factor, b.height() * factor);
        draft[i] = {QRectF(QPointF((width_ - size.width()) / 2, (height_ - size.height()) / 2), size)};
      } else {
        draft[i] = {canvas_};
      }
    }
  }

  // Places `unit` with its box's top-left at `at`, its members at `scale`, and returns its
  // size. A unit held by shapes is laid out as a card (place_card), a rigid one centred in
  // `width`. The members of any other unit keep their places, pushed right and down where
  // a text that grew would meet what stood beside or below it; its texts that reach its
  // right edge widen to `width`, and a text takes at least the width of its longest word.
  QSizeF place_unit(const LayoutUnit& unit, QPointF at, double scale, double width, Draft& draft, bool widen = true,
                    double room = std::numeric_limits<double>::infinity()) {
    if (!unit.holders.empty()) {
      if (unit.rigid) {
        at.rx() += std::max(0.0, (width - unit.box.width() * scale) / 2);
        width = unit.box.width() * scale;
      }
      return place_card(unit, at, scale, width, draft);
    }
    std::vector<size_t> order = unit.members;
    reading_order(order, [&](size_t m) { return layer_box(page_.layers[m]); });
    const QRectF& u = unit.box;
    // Icons and logos beside a text that its floor set larger grow with it, up to twice.
    double growth = 1.0;
    double largest_text = 0;
    for (size_t m : unit.members) {
      const auto* text = page_.layers[m].as<TextObjectModel>();
      if (text == nullptr) continue;
      const QRectF b = layer_box(page_.layers[m]);
      const Placed placed = texts_.set(m, QPointF(), b.width() * scale, b.height() * scale, scale);
      growth = std::max(growth, placed.font_size / (std::max(1, text->font_size) * std::max(scale, 1e-6)));
      largest_text = std::max(largest_text, area_of(b));
    }
    growth = std::min(growth, 2.0);
    QRectF extent;
    std::vector<size_t> done;
    std::vector<std::pair<QRectF, double>> lowered;  // members moved to a line of their own, by how much
    const auto place = [&](size_t m, QPointF spot) {
      const QRectF b = layer_box(page_.layers[m]);
      if (const auto* text = page_.layers[m].as<TextObjectModel>()) {
        // A text held at its floor keeps its lines where there is room: its box grows with
        // its letters.
        const double kept_lines = b.width() * std::max(scale, texts_.floor_size(m) / std::max(1.0, 1.0 * text->font_size));
        double w = std::max(b.width() * scale, std::min(kept_lines, at.x() + room - spot.x()));
        if (widen && b.right() >= u.right() - 0.15 * u.width()) w = std::max(w, at.x() + width - spot.x());
        Placed placed = texts_.set(m, spot, w, b.height() * scale, scale);
        if (placed.widest > w + kTolerance) placed = texts_.set(m, spot, std::ceil(placed.widest) + 1, b.height() * scale, scale);
        draft[m] = placed;
      } else {
        const bool art = page_.layers[m].as<IconObjectModel>() != nullptr || page_.layers[m].as<ImageObjectModel>() != nullptr;
        const double s = art && area_of(b) <= 2 * largest_text ? scale * growth : scale;
        draft[m] = {QRectF(spot.x(), spot.y(), b.width() * s, b.height() * s)};
      }
    };
    for (size_t m : order) {
      const QRectF b = layer_box(page_.layers[m]);
      double x = at.x() + (b.left() - u.left()) * scale;
      double y = at.y() + (b.top() - u.top()) * scale;
      for (const auto& [was, by] : lowered) {
        if (stood_left_of(was, b)) y += by;
      }
      for (size_t o : done) {
        const QPointF kept = kept_clear(layer_box(page_.layers[o]), draft[o].box, b, scale, 1.0);
        x = std::max(x, kept.x());
        y = std::max(y, kept.y());
      }
      place(m, QPointF(x, y));
      if (x > at.x() + kTolerance && draft[m].box.right() > at.x() + room + kTolerance) {
        // No room left on its line: it starts a line below what is placed, and what stood
        // beside it follows it there.
        const double below = extent.bottom() + 0.25 * b.height() * scale;
        lowered.emplace_back(b, below - y);
        place(m, QPointF(at.x(), below));
      }
      extent |= draft[m].box;
      done.push_back(m);
    }
    return QSizeF(std::max(0.0, extent.right() - at.x()), std::max(0.0, extent.bottom() - at.y()));
  }

  // A unit held by shapes: what lies on them in its rows, one below the other as they
  // stood (a text that grew to its floor pushes what follows down), and the shapes around
  // them with the padding they had; a round or square shape stays so.
  QSizeF place_card(const LayoutUnit& unit, QPointF at, double scale, double width, Draft& draft) {
    // What lies within the holder (not across its edge) sets the rows' room.
    QRectF content;
    for (size_t p = 0; p < unit.parts.size(); ++p) {
      if (std::find(unit.edge_parts.begin(), unit.edge_parts.end(), p) == unit.edge_parts.end()) content |= unit.parts[p].box;
    }
    const QRectF& u = unit.box;
    if (content.isEmpty()) content = u;
    const double x = at.x() + (content.left() - u.left()) * scale;
    double y = at.y() + (content.top() - u.top()) * scale;
    const double limit = std::max(content.width() * scale, width - (content.left() - u.left()) * scale -
                                                                (u.right() - content.right()) * scale);
    QRectF placed(QPointF(x, y), QSizeF(content.width() * scale, content.height() * scale));
    for (size_t r = 0; r < unit.part_rows.size(); ++r) {
      const LayoutRow& row = unit.part_rows[r];
      const double offset = (row.box.left() - content.left()) * scale;
      Draft rows;
      const QSizeF size = arrange_row(row, unit.parts, x + offset, scale, 1.0, limit - offset, &rows);
      for (auto& [m, p] : rows) {
        p.box.translate(0, y);
        draft[m] = p;
        placed |= p.box;
      }
      y += size.height();
      if (r + 1 < unit.part_rows.size()) y += std::max(0.0, unit.part_rows[r + 1].box.top() - row.box.bottom()) * scale;
    }
    QRectF extent = placed;
    for (size_t holder : unit.holders) {
      const QRectF h = layer_box(page_.layers[holder]);
      const QRectF scaled(QPointF(at.x() + (h.left() - u.left()) * scale, at.y() + (h.top() - u.top()) * scale),
                          QSizeF(h.width() * scale, h.height() * scale));
      // It wraps the parts it holds as it did, with their room around them.
      QRectF held;
      QRectF held_before;
      for (const LayoutUnit& part : unit.parts) {
        if (area_of(part.box & h) < 0.8 * area_of(part.box)) continue;
        held_before |= part.box;
        held |= drafted_box(draft, part.members);
      }
      if (held.isEmpty()) {
        draft[holder] = {scaled};
        extent |= scaled;
        continue;
      }
      const QRectF content = held_before;
      const QRectF placed = held;
      QRectF box(QPointF(placed.left() - std::max(0.0, content.left() - h.left()) * scale,
                         placed.top() - std::max(0.0, content.top() - h.top()) * scale),
                 QPointF(placed.right() + std::max(0.0, h.right() - content.right()) * scale,
                         placed.bottom() + std::max(0.0, h.bottom() - content.bottom()) * scale));
      box |= scaled;
      const auto* shape = page_.layers[holder].as<ShapeObjectModel>();
      const bool round = (shape != nullptr && shape->shape_type == QLatin1String("ellipse")) ||
                         std::abs(h.width() - h.height()) < 0.05 * std::max(h.width(), h.height());
      if (round && h.height() > 0) {
        // Grown on its longer side only, it would lose its shape: it grows on both.
        const double ratio = h.width() / h.height();
        const QSizeF kept = box.width() / box.height() > ratio ? QSizeF(box.width(), box.width() / ratio)
                                                               : QSizeF(box.height() * ratio, box.height());
        box = QRectF(QPointF(box.center().x() - kept.width() / 2, box.center().y() - kept.height() / 2), kept);
        if (box.top() < at.y()) box.moveTop(at.y());
        if (box.left() < at.x()) box.moveLeft(at.x());
      }
      draft[holder] = {box};
      extent |= box;
    }
    // What sat across the holder's edge keeps to that edge, as far along it as it stood.
    const QRectF h = layer_box(page_.layers[unit.holders.front()]);
    const QRectF frame = draft[unit.holders.front()].box;
    for (size_t p : unit.edge_parts) {
      const LayoutUnit& part = unit.parts[p];
      const QRectF& b = part.box;
      const double left = b.center().x() < h.center().x() ? frame.left() + (b.left() - h.left()) * scale
                                                           : frame.right() - (h.right() - b.left()) * scale;
      const double along = (b.center().y() - h.top()) / std::max(1.0, h.height());
      Draft own;
      const QSizeF size = place_unit(part, QPointF(0, 0), scale, b.width() * scale, own);
      const QPointF spot(left, frame.top() + along * frame.height() - size.height() / 2);
      for (auto& [m, placed] : own) {
        placed.box.translate(spot);
        draft[m] = placed;
        extent |= placed.box;
      }
    }
    return QSizeF(std::max(0.0, extent.right() - at.x()), std::max(0.0, extent.bottom() - at.y()));
  }

  // A unit that ran from one edge to the other along the axis: what ran so still does.
  void stretch_across(const LayoutUnit& unit, Draft& draft, bool vertical) const {
    for (size_t m : unit.members) {
      const EdgeContact edges = edge_contact(layer_box(page_.layers[m]), page_.canvas);
      QRectF& box = draft[m].box;
      if (vertical && edges.top && edges.bottom) {
        box.setTop(std::min(0.0, box.top()));
        box.setBottom(std::max(1.0 * height_, box.bottom()));
      } else if (!vertical && edges.left && edges.right) {
        box.setLeft(std::min(0.0, box.left()));
        box.setRight(std::max(1.0 * width_, box.right()));
      }
    }
  }

  // ---- rows and columns ----

  std::vector<size_t> row_members(const LayoutRow& row) const {
    std::vector<size_t> members;
    for (size_t u : row.units) members.insert(members.end(), a_.units[u].members.begin(), a_.units[u].members.end());
    return members;
  }

  void shift_row(const LayoutRow& row, Draft& draft, QPointF by) const { shift(draft, row_members(row), by); }

  // The scale a unit is drawn at in a design scaled by `scale`: never so small that one of
  // its texts would fall under its legible floor.


  // Lays a row's units out from the row's top-left at `scale` and `stretch`: where they
  // stood, pushed right and down where a unit grown past the scale (to its texts' floor)
  // would meet a neighbour; a unit that would end past `limit` goes below the others, at
  // the row's start. With a draft the units are placed into it, `x` further right and their
  // heights measured; without one their sizes follow the old ones. Returns the row's size.
  QSizeF arrange_row(const LayoutRow& row, double x, double scale, double stretch, double limit, Draft* draft) {
    return arrange_row(row, a_.units, x, scale, stretch, limit, draft);
  }

  QSizeF arrange_row(const LayoutRow& row, const std::vector<LayoutUnit>& units, double x, double scale,
                     double stretch, double limit, Draft* draft) {
    std::vector<size_t> order = row.units;
    reading_order(order, [&](size_t u) { return units[u].box; });
    std::vector<std::pair<size_t, QRectF>> placed;
    std::vector<std::pair<size_t, QSizeF>> wrapped;
    QSizeF size;
    const auto put = [&](const Draft& own, QPointF at) {
      if (draft == nullptr) return;
      for (const auto& [m, p] : own) {
        Placed moved = p;
        moved.box.translate(x + at.x(), at.y());
        (*draft)[m] = moved;
      }
    };
    std::map<size_t, Draft> drafts;
    for (size_t u : order) {
      const LayoutUnit& unit = units[u];
      const QRectF& b = unit.box;
      const double s = scale;
      double left = (b.left() - row.box.left()) * scale * stretch;
      double top = (b.top() - row.box.top()) * scale;
      for (const auto& [v, spot] : placed) {
        // Kept clear of what stood left of or above it, member by member once the others
        // are placed: a unit's box alone would see an icon below a title as below the title.
        const auto keep = [&](const QRectF& was, const QRectF& now, const QRectF& member) {
          const QPointF kept = kept_clear(was, now, member, scale, stretch);
          left = std::max(left, kept.x() - (member.left() - b.left()) * scale);
          top = std::max(top, kept.y() - (member.top() - b.top()) * scale);
        };
        if (draft == nullptr) {
          keep(units[v].box, spot, b);
          continue;
        }
        for (size_t o : units[v].members) {
          const QRectF now = (*draft)[o].box.translated(-x, 0);
          for (size_t m : unit.members) keep(layer_box(page_.layers[o]), now, layer_box(page_.layers[m]));
        }
      }
      const double width = b.width() * s * (unit.rigid ? 1.0 : stretch);
      Draft& own = drafts[u];
      const QSizeF unit_size = draft != nullptr ? place_unit(unit, QPointF(0, 0), s, width, own, true, limit)
                                                : QSizeF(width, b.height() * s * floor_growth(unit, s));
      if (left > kTolerance && left + unit_size.width() > limit + kTolerance) {
        // No room beside the others: it goes below the row, after everything else in it.
        wrapped.emplace_back(u, unit_size);
        continue;
      }
      put(own, QPointF(left, top));
      placed.emplace_back(u, QRectF(QPointF(left, top), unit_size));
      size = size.expandedTo(QSizeF(left + unit_size.width(), top + unit_size.height()));
    }
    double line_left = 0;
    double line_top = size.height() + column_gap() / 2;
    double line_height = 0;
    for (const auto& [u, unit_size] : wrapped) {
      if (line_left > kTolerance && line_left + unit_size.width() > limit + kTolerance) {
        line_top += line_height + column_gap() / 2;
        line_left = 0;
        line_height = 0;
      }
      put(drafts[u], QPointF(line_left, line_top));
      size = size.expandedTo(QSizeF(line_left + unit_size.width(), line_top + unit_size.height()));
      line_left += unit_size.width() + column_gap() / 2;
      line_height = std::max(line_height, unit_size.height());
    }
    return size;
  }

  // The rows of a column at `scale` and `stretch` within `limit`, each from y = 0 (placed
  // into the draft at `x` when there is one): the widest row, the rows' heights and the gaps
  // between them.
  struct ColumnShape {
    double width = 0;
    std::vector<double> heights;
    std::vector<double> gaps;
    double height() const {
      double total = 0;
      for (double h : heights) total += h;
      for (double g : gaps) total += g;
      return total;
    }
  };

  ColumnShape arrange_column(const Column& column, double x, double scale, double stretch, double limit, Draft* draft) {
    ColumnShape shape;
    for (size_t r = column.first; r <= column.last; ++r) {
      const LayoutRow& row = rows_[r];
      const double offset = (row.box.left() - column.box.left()) * scale * stretch;
      const QSizeF size = arrange_row(row, x + offset, scale, stretch, std::max(0.0, limit - offset), draft);
      shape.width = std::max(shape.width, offset + size.width());
      shape.heights.push_back(size.height());
      if (r < column.last) shape.gaps.push_back(row_gap(r) * scale);
    }
    return shape;
  }

  // How much taller than scaled a unit's texts become at `scale` where their floor holds
  // them larger (their lines grow, and so does their number), as an estimate.
  double floor_growth(const LayoutUnit& unit, double scale) const {
    double growth = 1.0;
    for (size_t m : unit.members) {
      if (const auto* text = page_.layers[m].as<TextObjectModel>()) {
        const double ratio = texts_.floor_size(m) / (std::max(1, text->font_size) * std::max(scale, 1e-6));
        growth = std::max(growth, std::pow(std::max(1.0, ratio), 1.5));
      }
    }
    return std::min(growth, 4.0);
  }

  // The gap below row `r` on the old canvas: what a picture or a band between the rows
  // took does not count, only as much as rows are usually apart.
  double row_gap(size_t r) const {
    const double most = 0.08 * std::min(page_.canvas.width, page_.canvas.height);
    return std::clamp(rows_[r + 1].box.top() - rows_[r].box.bottom(), 0.0, most);
  }

  // The rows from `first` on, split into `count` columns of about the same height.
  std::vector<Column> split(size_t first, size_t count) const {
    const size_t n = rows_.size() - first;
    count = std::min(count, n);
    // A column's height on the old canvas: its rows and the gaps between them.
    std::vector<double> heights_before(n + 1, 0.0);
    for (size_t r = 0; r < n; ++r) {
      heights_before[r + 1] = heights_before[r] + rows_[first + r].box.height() + (r + 1 < n ? row_gap(first + r) : 0);
    }
    const auto height_of = [&](size_t i, size_t j) {
      return heights_before[j + 1] - heights_before[i] - (j + 1 < n ? row_gap(first + j) : 0);
    };
    // best[c][i]: the least tallest column putting rows i.. into c columns; cut[c][i]: where the first ends.
    const double inf = std::numeric_limits<double>::infinity();
    // Columns break best where the design left a gap between sections: a break between
    // rows that stood close (a title and its lines) counts their column as taller.
    std::vector<double> gaps;
    for (size_t r = 0; r + 1 < n; ++r) gaps.push_back(row_gap(first + r));
    std::vector<double> sorted = gaps;
    std::sort(sorted.begin(), sorted.end());
    const double usual = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    const auto weight = [&](size_t j) { return j + 1 >= n || gaps[j] >= 1.3 * usual ? 1.0 : 1.15; };
    std::vector<std::vector<double>> best(count + 1, std::vector<double>(n + 1, inf));
    std::vector<std::vector<size_t>> cut(count + 1, std::vector<size_t>(n + 1, n));
    best[0][n] = 0;
    for (size_t c = 1; c <= count; ++c) {
      for (size_t i = 0; i < n; ++i) {
        for (size_t j = i; j < n; ++j) {
          const double tallest = std::max(height_of(i, j) * weight(j), best[c - 1][j + 1]);
          if (tallest < best[c][i]) {
            best[c][i] = tallest;
            cut[c][i] = j;
          }
        }
      }
    }
    std::vector<Column> columns;
    size_t i = 0;
    for (size_t c = count; c >= 1 && i < n; --c) {
      const size_t j = cut[c][i];
      Column column{first + i, first + j, {}};
      for (size_t r = i; r <= j; ++r) column.box |= rows_[first + r].box;
      columns.push_back(column);
      i = j + 1;
    }
    return columns;
  }

  // The width each column may take in `region`: the width left by the gaps, shared out
  // by the columns' old widths.
  std::vector<double> column_limits(const std::vector<Column>& columns, const QRectF& region) const {
    double widths = 0;
    for (const Column& column : columns) widths += column.box.width();
    const double available = region.width() - column_gap() * (static_cast<double>(columns.size()) - 1);
    std::vector<double> limits;
    for (const Column& column : columns) limits.push_back(available * column.box.width() / std::max(1.0, widths));
    return limits;
  }

  // Whether the columns, their sizes following the old ones, fit `region` at `scale`, and
  // how wide they are then, gaps included.
  std::pair<bool, double> predicted_fit(const std::vector<Column>& columns, const QRectF& region, double scale) {
    const std::vector<double> limits = column_limits(columns, region);
    double widths = column_gap() * (static_cast<double>(columns.size()) - 1);
    double tallest = 0;
    bool fits = true;
    for (size_t c = 0; c < columns.size(); ++c) {
      const ColumnShape shape = arrange_column(columns[c], 0, scale, 1.0, limits[c], nullptr);
      widths += shape.width;
      tallest = std::max(tallest, shape.height());
      fits = fits && shape.width <= limits[c] + kTolerance;
    }
    return {fits && tallest <= region.height() + kTolerance, widths};
  }

  // The largest scale at which the columns fit `region` as their old sizes predict (0 when
  // none does), and its worth: more columns must pay for themselves with clearly larger
  // content.
  std::pair<double, double> predicted_scale(const std::vector<Column>& columns, const QRectF& region) {
    double low = 0;
    double high = 0;
    for (const Column& column : columns) {
      high = std::max(high, 2 * std::max(region.width(), region.height()) /
                                std::max(1.0, std::min(column.box.width(), column.box.height())));
    }
    for (int step = 0; step < 24; ++step) {
      const double middle = (low + high) / 2;
      (predicted_fit(columns, region, middle).first ? low : high) = middle;
    }
    return {low, low * (1.0 - 0.08 * (static_cast<double>(columns.size()) - 1))};
  }

  // The column count that lets the rows (from `first` on) be largest in `region`, with
  // that scale as the old sizes predict it.
  std::pair<std::vector<Column>, double> best_columns(const QRectF& region, size_t first = 0) {
    std::vector<Column> chosen;
    double chosen_scale = 0;
    double chosen_score = -1;
    for (size_t count = 1; count <= kMostColumns && first + count <= rows_.size(); ++count) {
      std::vector<Column> columns = split(first, count);
      const auto [scale, score] = predicted_scale(columns, region);
      if (score > chosen_score) {
        chosen = std::move(columns);
        chosen_scale = scale;
        chosen_score = score;
      }
    }
    return {chosen, chosen_scale};
  }

  struct FlowResult {
    bool fits = false;
    double used = 0;        // the tallest column's height
    double used_width = 0;  // the columns' width, gaps included
    Draft draft;
  };

  // The columns laid out in `region` at `scale`: each column's rows stacked with their gaps,
  // the room left spread as a designer would (the header at the top, the footer at the
  // bottom, the rest centred between them, gaps grown a little first). Columns wider than
  // their share do not fit, but are laid out all the same.
  FlowResult flow(const std::vector<Column>& columns, const QRectF& region, double scale) {
    FlowResult result;
    const double gap = column_gap();
    const std::vector<double> limits = column_limits(columns, region);
    double content = 0;
    std::vector<double> widths;
    for (size_t c = 0; c < columns.size(); ++c) {
      widths.push_back(arrange_column(columns[c], 0, scale, 1.0, limits[c], nullptr).width);
      content += widths.back();
    }
    const double available = region.width() - gap * (static_cast<double>(columns.size()) - 1);
    const double stretch = std::clamp(available / std::max(1e-9, content), 1.0, kMostStretch);
    // Each column laid out on its own first: what its texts take decides where it stands.
    std::vector<Draft> drafts(columns.size());
    std::vector<ColumnShape> shapes;
    double total = gap * (static_cast<double>(columns.size()) - 1);
    for (size_t c = 0; c < columns.size(); ++c) {
      const double limit = std::max(widths[c] * stretch, available * widths[c] / std::max(1e-9, content));
      shapes.push_back(arrange_column(columns[c], 0, scale, stretch, limit, &drafts[c]));
      total += shapes.back().width;
    }
    result.fits = total <= region.width() + kTolerance;
    result.used_width = total;
    double x = region.left() + std::max(0.0, region.width() - total) * lean_;
    for (size_t c = 0; c < columns.size(); ++c) {
      const Column& column = columns[c];
      ColumnShape& shape = shapes[c];
      for (auto& [m, p] : drafts[c]) {
        p.box.translate(x, 0);
        result.draft[m] = p;
      }
      x += shape.width + gap;
      const double used = shape.height();
      result.used = std::max(result.used, used);
      double room = region.height() - used;
      if (room < -kTolerance) result.fits = false;
      room = std::max(0.0, room);
      std::vector<double>& gaps = shape.gaps;
      double gap_total = 0;
      for (double g : gaps) gap_total += g;
      const double growth = gap_total > 0 ? std::min(kMostGapGrowth - 1, room / gap_total) : 0;
      for (double& g : gaps) g *= 1 + growth;
      room -= gap_total * growth;
      const bool header = c == 0 && rows_[column.first].header;
      const bool footer = c + 1 == columns.size() && rows_[column.last].footer && !(header && column.first == column.last);
      double before = room / 2;
      if (header && footer) {
        before = 0;
        gaps.front() += room / 2;
        gaps.back() += room / 2;
      } else if (header) {
        before = 0;
        if (!gaps.empty()) gaps.front() += room / 2;
      } else if (footer) {
        if (gaps.empty()) {
          before = room;
        } else {
          gaps.back() += room / 2;
        }
      }
      double y = region.top() + before;
      for (size_t r = column.first; r <= column.last; ++r) {
        shift_row(rows_[r], result.draft, QPointF(0, y));
        y += shape.heights[r - column.first] + (r < column.last ? gaps[r - column.first] : 0);
      }
    }
    return result;
  }

  // The rows from `first` on laid out in `region` in the best number of columns at the
  // largest scale that fits; returns that scale and whether they fit.
  FlowOutcome flow_best(const QRectF& region, Draft& draft, size_t first = 0) {
    if (first >= rows_.size()) return {natural_, true};
    double best_score = -std::numeric_limits<double>::infinity();
    FlowOutcome best_outcome{natural_, false};
    std::optional<Draft> best;
    // As many columns as the region's shape suggests: a wide region takes some side by
    // side, a tall one stacks its rows.
    const size_t suited = std::clamp<size_t>(static_cast<size_t>(1.25 * region.width() / std::max(1.0, region.height())), 1,
                                             kMostColumns);
    for (size_t count = 1; first + count <= rows_.size(); ++count) {
      if (count > kMostColumnsAtAll || (count > suited && best_outcome.fits)) break;
      const std::vector<Column> columns = split(first, count);
      auto [scale, result] = largest_fit(columns, region, predicted_scale(columns, region).first);
      // What fits is worth its scale, more columns a little less; what does not fit is
      // worth less the more it runs over.
      const double score = result.fits ? scale * (1.0 - 0.08 * (static_cast<double>(count) - 1))
                                       : -std::max(result.used / std::max(1.0, region.height()),
                                                   result.used_width / std::max(1.0, region.width()));
      if (score > best_score) {
        best_score = score;
        best_outcome = {scale, result.fits};
        best = std::move(result.draft);
      }
    }
    if (!best_outcome.fits && !finer_rows_) {
      // The design's rows do not fit however they are set in columns (a long design on a
      // small canvas): its units, each on a row of its own, may.
      std::vector<LayoutRow> kept = std::move(rows_);
      rows_.assign(kept.begin(), kept.begin() + static_cast<long>(first));
      std::vector<size_t> units;
      for (size_t r = first; r < kept.size(); ++r) units.insert(units.end(), kept[r].units.begin(), kept[r].units.end());
      reading_order(units, [&](size_t u) { return a_.units[u].box; });
      for (size_t u : units) rows_.push_back(LayoutRow{{u}, a_.units[u].box, false, false});
      rows_.back().footer = kept.back().footer;
      Draft finer;
      finer_rows_ = true;
      const FlowOutcome outcome = flow_best(region, finer, first);
      finer_rows_ = false;
      rows_ = std::move(kept);
      if (outcome.fits) {
        for (auto& [index, placed] : finer) draft[index] = placed;
        return outcome;
      }
    }
    if (best) {
      for (auto& [index, placed] : *best) draft[index] = placed;
    }
    return best_outcome;
  }

  // The largest scale from `predicted` on at which the columns fit the region, found by
  // laying the texts out (their fitted sizes and their floors change their heights). When
  // none fits, the layout that runs over least.
  std::pair<double, FlowResult> largest_fit(const std::vector<Column>& columns, const QRectF& region, double predicted) {
    double scale = std::max(predicted, 1e-3);
    std::optional<std::pair<double, FlowResult>> fitting;
    std::optional<std::pair<double, FlowResult>> least_over;  // by how much it runs over
    double least_scale = scale;
    for (int step = 0; step < 8; ++step) {
      FlowResult result = flow(columns, region, scale);
      if (result.fits) {
        const double used = result.used;
        fitting = std::make_pair(scale, std::move(result));
        const double grow = std::min(1.3, region.height() / std::max(1.0, used));
        if (grow < 1.02) break;
        scale *= grow;
        continue;
      }
      if (fitting) break;
      // How much too large it is, across and down.
      const double over = std::max(result.used / std::max(1.0, region.height()),
                                   result.used_width / std::max(1.0, region.width()));
      // Texts held at their floor do not shrink with the rest: smaller no longer helps.
      if (least_over && over >= least_over->first * 0.99) break;
      least_over = std::make_pair(over, std::move(result));
      least_scale = scale;
      scale /= std::max(1.03, std::isfinite(over) ? over : 1.1);
    }
    if (fitting) return std::move(*fitting);
    return {least_scale, std::move(least_over->second)};
  }

  // Rows moved apart by the room the new shape adds may still meet when their texts grew
  // to the legible floor: each is pushed below the one above it where they would.
  void settle_rows(std::vector<std::pair<double, std::vector<size_t>>>& lines, Draft& draft) const {
    double bottom = -std::numeric_limits<double>::infinity();
    std::sort(lines.begin(), lines.end(), [&](const auto& a, const auto& b) {
      return drafted_box(draft, a.second).top() < drafted_box(draft, b.second).top();
    });
    for (auto& [by, members] : lines) {
      const QRectF box = drafted_box(draft, members);
      if (box.top() < bottom) shift(draft, members, QPointF(0, bottom - box.top()));
      bottom = std::max(bottom, drafted_box(draft, members).bottom());
    }
  }

  // ---- bands, pinned art and the hero ----

  // The bands along the top and bottom across [left, right] (the whole width when not
  // given); returns the part of `area` left between them, inside the safe margin.
  QRectF place_bands(const QRectF& area, Draft& draft, double left = 0, double right = -1) {
    if (bands_flow_) return QRectF(area.left(), margin_, area.width(), std::max(1.0, height_ - 2 * margin_));
    if (right < 0) right = width_;
    double top = 0;
    double bottom = height_;
    for (size_t u : a_.top_bands) top = std::max(top, place_band(a_.units[u], left, right, true, draft));
    for (size_t u : a_.bottom_bands) bottom = std::min(bottom, height_ - place_band(a_.units[u], left, right, false, draft));
    return QRectF(area.left(), top + margin_, area.width(), std::max(1.0, bottom - top - 2 * margin_));
  }

  // A band across [left, right] at the top or the bottom edge: what spanned it still does
  // (its texts re-flow), the rest keeps its place along it; heights at the natural scale,
  // grown where a text needs it. Returns the band's height.
  double place_band(const LayoutUnit& unit, double left, double right, bool top, Draft& draft) {
    const QRectF old = unit.box;
    const double across = (right - left) / std::max(1.0, old.width());
    const double s = natural_;
    const double least_x = std::max(left, safe_margin_);
    const double most_x = std::min(right, width_ - safe_margin_);
    double height = old.height() * s;
    for (size_t m : unit.members) {
      const QRectF b = layer_box(page_.layers[m]);
      QRectF box;
      if (b.width() >= 0.9 * old.width()) {
        box = QRectF(left + (b.left() - old.left()) * across, (b.top() - old.top()) * s, b.width() * across, b.height() * s);
      } else {
        const double w = std::min(b.width() * std::min(s, across), most_x - least_x);
        const double x = std::clamp(left + (b.center().x() - old.left()) * across - w / 2, least_x, most_x - w);
        box = QRectF(x, (b.top() - old.top()) * s, w, b.height() * std::min(s, across));
      }
      if (page_.layers[m].as<TextObjectModel>() != nullptr) {
        draft[m] = texts_.set(m, box.topLeft(), box.width(), box.height(), std::min(s, across));
        height = std::max(height, draft[m].box.bottom());
      } else {
        draft[m] = {box};
      }
    }
    // Its texts keep to the safe area: the band grows to hold them there.
    double least_top = std::numeric_limits<double>::infinity();
    for (size_t m : unit.members) {
      const QRectF b = layer_box(page_.layers[m]);
      if (page_.layers[m].as<TextObjectModel>() == nullptr && b.height() >= 0.9 * old.height()) continue;
      const EdgeContact edges = edge_contact(b, page_.canvas);
      if (!top && !edges.bottom) height = std::max(height, draft[m].box.bottom() + safe_margin_);
      if (top && !edges.top) least_top = std::min(least_top, draft[m].box.top());
    }
    if (top && least_top < safe_margin_) {
      for (size_t m : unit.members) {
        const bool spans = layer_box(page_.layers[m]).height() >= 0.9 * old.height();
        if (page_.layers[m].as<TextObjectModel>() != nullptr || !spans) draft[m].box.translate(0, safe_margin_ - least_top);
      }
      height += safe_margin_ - least_top;
    }
    // What filled the band's height (its panel) fills it still.
    for (size_t m : unit.members) {
      const QRectF b = layer_box(page_.layers[m]);
      if (page_.layers[m].as<TextObjectModel>() == nullptr && b.height() >= 0.9 * old.height()) {
        draft[m].box.setHeight(height - draft[m].box.top());
      }
    }
    shift(draft, unit.members, QPointF(0, top ? std::min(0.0, old.top()) : height_ - height));
    return height;
  }


  // Shapes and art at an edge or corner keep to it, at the natural scale; what ran from
  // one edge to the other still does.
  void place_pinned(Draft& draft) const {
    const double s = natural_;
    const double w0 = page_.canvas.width;
    const double h0 = page_.canvas.height;
    for (size_t u : a_.pinned) {
      const LayoutUnit& unit = a_.units[u];
      const QRectF old = unit.box;
      const EdgeContact edges = edge_contact(old, page_.canvas);
      const auto axis = [&](double start, double end, double extent, double new_extent, bool at_start, bool at_end) {
        if (at_start && at_end) return std::make_pair(start / extent * new_extent, (end - start) / extent * new_extent);
        const double length = (end - start) * s;
        if (at_start) return std::make_pair(start * s, length);
        if (at_end) return std::make_pair(new_extent - (extent - end) * s - length, length);
        return std::make_pair((start + end) / 2 / extent * new_extent - length / 2, length);
      };
      const auto [x, w] = axis(old.left(), old.right(), w0, width_, edges.left, edges.right);
      const auto [y, h] = axis(old.top(), old.bottom(), h0, height_, edges.top, edges.bottom);
      const double sx = w / std::max(1e-9, old.width());
      const double sy = h / std::max(1e-9, old.height());
      for (size_t m : unit.members) {
        const QRectF b = layer_box(page_.layers[m]);
        draft[m] = {QRectF(x + (b.left() - old.left()) * sx, y + (b.top() - old.top()) * sy, b.width() * sx,
                           b.height() * sy)};
      }
    }
  }

  // The hero in `area` and what lies on it. A picture that bled off an edge fills the area
  // (its framing crops it); one that kept off every edge keeps its proportions with what
  // lies on it, centred in the area inside the margin. Rows on the picture keep to the
  // corner or side they stood at, at `scale` (smaller where the picture is too narrow);
  // stripes along its edge keep to the edge that faces the text.
  void place_hero(const QRectF& area, double scale, InnerEdge inner, Draft& draft) {
    if (!a_.hero) return;
    const QRectF old = layer_box(page_.layers[*a_.hero]);
    if (!a_.hero_edges.any()) {
      LayoutUnit block = hero_unit();
      for (size_t u : a_.on_hero) {
        block.members.insert(block.members.end(), a_.units[u].members.begin(), a_.units[u].members.end());
        block.box |= a_.units[u].box;
      }
      const QRectF room = area.adjusted(margin_, margin_, -margin_, -margin_) & canvas_.adjusted(margin_, margin_, -margin_, -margin_);
      const double s = std::min(room.width() / std::max(1.0, block.box.width()), room.height() / std::max(1.0, block.box.height()));
      block.rigid = true;
      place_unit(block, QPointF(room.center().x() - block.box.width() * s / 2, room.center().y() - block.box.height() * s / 2),
                 s, block.box.width() * s, draft);
      return;
    }
    draft[*a_.hero] = {area};
    const double reach = 0.01 * std::min(page_.canvas.width, page_.canvas.height);
    std::vector<size_t> riding;
    for (size_t u : a_.on_hero) {
      const LayoutUnit& unit = a_.units[u];
      if (!unit.has_text && !old.adjusted(reach, reach, -reach, -reach).intersects(unit.box)) {
        place_trim(unit, old, area, inner, draft);
      } else {
        riding.push_back(u);
      }
    }
    const QRectF safe = canvas_.adjusted(safe_margin_, safe_margin_, -safe_margin_, -safe_margin_);
    const QRectF room = area & safe;
    for (const LayoutRow& row : rows_of(a_.units, riding)) {
      const QRectF box = row.box;
      double s = std::min({scale, room.width() / std::max(1.0, box.width()), room.height() / std::max(1.0, box.height())});
      const auto anchor = [&](double start_gap, double end_gap, double old_length, double new_start, double new_end,
                              double length) {
        if (std::abs(start_gap - end_gap) < 0.1 * old_length) return (new_start + new_end) / 2 - length / 2;
        return start_gap < end_gap ? new_start + start_gap * s : new_end - end_gap * s - length;
      };
      Draft own;
      QSizeF size;
      // Smaller where its texts, held at their floor, would not fit the picture.
      for (int pass = 0; pass < 3; ++pass) {
        own.clear();
        size = arrange_row(row, 0, s, 1.0, room.width(), &own);
        const double over = std::max(size.width() / std::max(1.0, room.width()), size.height() / std::max(1.0, room.height()));
        if (over <= 1.0 + 1e-3) break;
        s /= over * 1.02;
      }
      double x = anchor(box.left() - old.left(), old.right() - box.right(), old.width(), area.left(), area.right(),
                        size.width());
      double y = anchor(box.top() - old.top(), old.bottom() - box.bottom(), old.height(), area.top(), area.bottom(),
                        size.height());
      x = std::clamp(x, room.left(), std::max(room.left(), room.right() - size.width()));
      y = std::clamp(y, room.top(), std::max(room.top(), room.bottom() - size.height()));
      for (auto& [m, p] : own) {
        p.box.translate(x, y);
        draft[m] = p;
      }
    }
  }

  // A stripe along the hero's edge: along the edge that faces the text, as thick as it was
  // (scaled), on the same side of the edge.
  void place_trim(const LayoutUnit& unit, const QRectF& old, const QRectF& area, InnerEdge inner, Draft& draft) const {
    const QRectF b = unit.box;
    const bool vertical_stripe = b.height() >= b.width();
    const double thickness = (vertical_stripe ? b.width() : b.height()) * natural_;
    const bool outside = !old.contains(b.center());
    QRectF box;
    switch (inner) {
      case InnerEdge::Left:
        box = QRectF(outside ? area.left() - thickness : area.left(), area.top(), thickness, area.height());
        break;
      case InnerEdge::Right:
        box = QRectF(outside ? area.right() : area.right() - thickness, area.top(), thickness, area.height());
        break;
      case InnerEdge::Top:
        box = QRectF(area.left(), outside ? area.top() - thickness : area.top(), area.width(), thickness);
        break;
      case InnerEdge::Bottom:
      case InnerEdge::None:
        box = QRectF(area.left(), outside ? area.bottom() : area.bottom() - thickness, area.width(), thickness);
        break;
    }
    for (size_t m : unit.members) draft[m] = {box};
  }

  const PageModel& page_;
  const LayoutAnalysis& a_;
  int width_;
  int height_;
  QRectF canvas_;
  double safe_margin_;
  double natural_;
  double margin_ = 0;
  TextSetter texts_;
  // The rows the text group flows in: the design's, or each unit on its own when those
  // cannot fit.
  std::vector<LayoutRow> rows_;
  bool finer_rows_ = false;
  bool bands_flow_ = false;
  // Where the text group leans in the room its columns leave: 0 to the start as it stood
  // (its logo keeps its corner), 0.5 centred, 1 to the end.
  double lean_ = 0.5;
};

}  // namespace

std::vector<LayerModel> lay_out(const PageModel& page, int width, int height, const PictureSubjects& subjects) {
  const LayoutAnalysis analysis = analyse_layout(page);
  Layout layout(page, analysis, width, height);
  const AspectClass target = aspect_class(width, height);
  const AspectClass source = aspect_class(page.canvas.width, page.canvas.height);
  // The hero goes to the side the logo leaves free; a side picture keeps its side.
  bool hero_left = true;
  if (analysis.hero) {
    const EdgeContact& edges = analysis.hero_edges;
    if (edges.top && edges.bottom && edges.left != edges.right) {
      hero_left = edges.left;
    } else if (!analysis.rows.empty() && analysis.rows.front().header) {
      hero_left = analysis.rows.front().box.center().x() > page.canvas.width / 2.0;
    }
  }
  std::vector<std::function<Draft()>> candidates;
  if (target == AspectClass::Square && source == AspectClass::Square) {
    candidates.push_back([&] { return layout.uniform(); });
  }
  if (!analysis.hero) {
    candidates.push_back([&] { return layout.text_only(); });
  } else if (target == AspectClass::Tall) {
    candidates.push_back([&] { return layout.band(); });
  } else if (target == AspectClass::Wide || target == AspectClass::Banner) {
    candidates.push_back([&] { return layout.side(hero_left); });
  } else {
    const bool from_tall = source == AspectClass::Tall;
    candidates.push_back([&, from_tall] { return from_tall ? layout.band() : layout.side(hero_left); });
    candidates.push_back([&, from_tall] { return from_tall ? layout.side(hero_left) : layout.band(); });
  }
  // The design's own arrangement, scaled, when nothing else keeps every rule.
  if (!(target == AspectClass::Square && source == AspectClass::Square)) {
    candidates.push_back([&] { return layout.uniform(); });
  }

  PageModel result = page;
  result.canvas.width = width;
  result.canvas.height = height;
  std::optional<std::vector<LayerModel>> fewest;
  qsizetype fewest_breaks = std::numeric_limits<qsizetype>::max();
  // Then again within the safe margin alone, with the bands in the flow, and at last with
  // texts below their legible floor (as little as it takes), for a design that needs
  // every bit of room: a long menu on a business card.
  const double floor_shares[] = {0.85, 0.7, 0.5, 0.0};
  for (int pass = 0; pass < 3 + static_cast<int>(std::size(floor_shares)); ++pass) {
    if (pass == 1) layout.keep_to_safe_margin();
    if (pass == 2) layout.flow_bands();
    if (pass >= 3) layout.lower_floors(floor_shares[pass - 3]);
    for (const auto& candidate : candidates) {
      result.layers = applied(page, candidate(), analysis, subjects);
      const qsizetype breaks = relayout_rule_breaks(page, result).size();
      if (breaks == 0) return result.layers;
      if (breaks < fewest_breaks) {
        fewest_breaks = breaks;
        fewest = result.layers;
      }
    }
  }
  return *fewest;
}

}  // namespace maquetra
