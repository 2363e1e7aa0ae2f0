#include "services/relayout.h"

#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <map>

#include "services/layer_commands.h"

namespace maquetra {

namespace {

constexpr double kSafeMarginShare = 0.04;

QString identifier_of(const LayerModel& layer) {
  const BaseObjectModel& b = layer.base();
  return QStringList{layer.name, layer.id, b.name, b.id}.join(QLatin1Char(' ')).toLower();
}

QRectF box_of(const BaseObjectModel& b) { return QRectF(b.x, b.y, b.width, b.height); }

// Boxes that share more than rounding: edges that touched before may land a hair apart
// either way after scaling.
bool overlap(const BaseObjectModel& a, const BaseObjectModel& b) {
  constexpr double kTolerance = 1e-6;
  const QRectF shared = box_of(a) & box_of(b);
  return shared.width() > kTolerance && shared.height() > kTolerance;
}

bool is_background(const LayerModel& layer, const CanvasModel& canvas) {
  return !layer.group_id && layer.as<TextObjectModel>() == nullptr && covers_canvas(layer.base(), canvas);
}

LayoutAnchor anchor_of_section(const QString& section) {
  if (section == QLatin1String("Header")) return LayoutAnchor::Start;
  if (section == QLatin1String("Footer") || section == QLatin1String("Contact")) return LayoutAnchor::End;
  return LayoutAnchor::Centre;
}

// Offset of an anchored member within the room an axis gains.
double anchored_offset(LayoutAnchor anchor, double room) {
  switch (anchor) {
    case LayoutAnchor::Start:
      return 0;
    case LayoutAnchor::Centre:
      return room / 2;
    case LayoutAnchor::End:
      return room;
  }
  return room / 2;
}

// A group keeps to the header when one of its members does, else to the footer when one
// does, else to the centre: its members then move as one.
std::map<QString, LayoutAnchor> group_anchors(const std::vector<LayerModel>& layers) {
  std::map<QString, LayoutAnchor> anchors;
  for (const LayerModel& layer : layers) {
    if (!layer.group_id) continue;
    const LayoutAnchor own = layout_anchor(layer);
    auto [it, inserted] = anchors.emplace(*layer.group_id, own);
    if (!inserted && own != LayoutAnchor::Centre && it->second != LayoutAnchor::Start) it->second = own;
  }
  return anchors;
}

bool new_text_overlap(const std::vector<LayerModel>& before, const std::vector<LayerModel>& after) {
  for (size_t i = 0; i < after.size(); ++i) {
    if (after[i].as<TextObjectModel>() == nullptr) continue;
    for (size_t j = i + 1; j < after.size(); ++j) {
      if (after[j].as<TextObjectModel>() == nullptr) continue;
      if (!overlap(before[i].base(), before[j].base()) && overlap(after[i].base(), after[j].base())) return true;
    }
  }
  return false;
}

enum class Arrangement {
  Anchored,  // one block; on the axis that gains room each layer keeps to its anchor
  Centred,   // one block, centred as a whole
  Columns,   // header, middle and footer content side by side (a much wider canvas)
};

// Where a layer's band goes: the band's box on the old canvas maps to `to` at `factor`.
struct Placement {
  QPointF from;
  QPointF to;
};

class Layout {
 public:
  Layout(const PageModel& page, int width, int height)
      : page_(page),
        width_(width),
        height_(height),
        safe_(QRectF(0, 0, width, height)
                  .adjusted(safe_margin(width, height), safe_margin(width, height), -safe_margin(width, height),
                            -safe_margin(width, height))),
        groups_(group_anchors(page.layers)) {
    const QRectF old_canvas(0, 0, page.canvas.width, page.canvas.height);
    for (const LayerModel& layer : page.layers) {
      if (is_background(layer, page.canvas)) continue;
      const QRectF box = box_of(layer.base()) & old_canvas;
      block_ |= box;
      bands_[anchor(layer)] |= box;
    }
    if (block_.isEmpty()) block_ = old_canvas;
    std::erase_if(bands_, [](const auto& band) { return band.second.isEmpty(); });
  }

  double block_factor() const {
    return std::min(safe_.width() / block_.width(), safe_.height() / block_.height());
  }
  // The columns' common factor: the tallest fits the height, all of them with gaps the width.
  double columns_factor() const {
    double widths = 0;
    double tallest = 0;
    for (const auto& [anchor, band] : bands_) {
      widths += band.width();
      tallest = std::max(tallest, band.height());
    }
    const double gaps = gap() * (static_cast<double>(bands_.size()) - 1);
    return std::min(safe_.height() / tallest, std::max(0.0, safe_.width() - gaps) / widths);
  }
  // Side by side only pays when it makes the content clearly larger.
  bool columns_pay() const {
    constexpr double kClearGain = 1.25;
    return bands_.size() >= 2 && columns_factor() >= kClearGain * block_factor();
  }

  std::vector<LayerModel> laid_out(Arrangement arrangement) const {
    const double factor = arrangement == Arrangement::Columns ? columns_factor() : block_factor();
    const std::map<LayoutAnchor, Placement> places = placements(arrangement, factor);
    std::vector<LayerModel> layers = page_.layers;
    for (LayerModel& layer : layers) {
      BaseObjectModel& b = layer.base();
      if (is_background(layer, page_.canvas)) {
        cover_canvas(layer, width_, height_);
        continue;
      }
      const bool full_width = b.x <= 0 && b.x + b.width >= page_.canvas.width;
      const bool full_height = b.y <= 0 && b.y + b.height >= page_.canvas.height;
      // A layer wholly off the old canvas has no band of its own: it follows the first one.
      const auto found = places.find(arrangement == Arrangement::Centred ? LayoutAnchor::Centre : anchor(layer));
      const Placement& place = found != places.end() ? found->second : places.begin()->second;
      b.x = place.to.x() + (b.x - place.from.x()) * factor;
      b.y = place.to.y() + (b.y - place.from.y()) * factor;
      b.width = std::max(1.0, b.width * factor);
      b.height = std::max(1.0, b.height * factor);
      if (layer.as<ShapeObjectModel>() != nullptr && !layer.group_id) {
        // Bands and rules that ran edge to edge keep doing so (across one column at most).
        if (full_width && arrangement != Arrangement::Columns) {
          b.x = 0;
          b.width = width_;
        }
        if (full_height) {
          b.y = 0;
          b.height = height_;
        }
      }
      if (auto* text = layer.as<TextObjectModel>()) scale_text_sizes(*text, factor);
    }
    return layers;
  }

 private:
  double gap() const { return safe_margin(width_, height_); }

  LayoutAnchor anchor(const LayerModel& layer) const {
    return layer.group_id ? groups_.at(*layer.group_id) : layout_anchor(layer);
  }

  std::map<LayoutAnchor, Placement> placements(Arrangement arrangement, double factor) const {
    std::map<LayoutAnchor, Placement> places;
    if (arrangement != Arrangement::Columns) {
      const double room_x = safe_.width() - block_.width() * factor;
      const double room_y = safe_.height() - block_.height() * factor;
      for (LayoutAnchor anchor : {LayoutAnchor::Start, LayoutAnchor::Centre, LayoutAnchor::End}) {
        const LayoutAnchor kept = arrangement == Arrangement::Anchored ? anchor : LayoutAnchor::Centre;
        places[anchor] = {block_.topLeft(), safe_.topLeft() + QPointF(anchored_offset(kept, room_x),
                                                                       anchored_offset(kept, room_y))};
      }
      return places;
    }
    // Columns in anchor order, the spare width shared out between them so that the first
    // starts at the safe area's start and the last ends at its end.
    double used = 0;
    for (const auto& [anchor, band] : bands_) used += band.width() * factor;
    const double spacing = (safe_.width() - used) / (static_cast<double>(bands_.size()) - 1);
    double x = safe_.left();
    for (const auto& [anchor, band] : bands_) {
      const double room_y = safe_.height() - band.height() * factor;
      places[anchor] = {band.topLeft(), QPointF(x, safe_.top() + anchored_offset(anchor, room_y))};
      x += band.width() * factor + spacing;
    }
    return places;
  }

  const PageModel& page_;
  int width_;
  int height_;
  QRectF safe_;
  std::map<QString, LayoutAnchor> groups_;
  QRectF block_;
  std::map<LayoutAnchor, QRectF> bands_;
};

}  // namespace

LayoutAnchor layout_anchor(const LayerModel& layer) {
  const QString own = layer.section_name.trimmed();
  if (!own.isEmpty()) return anchor_of_section(own);
  const QString id = identifier_of(layer);
  if (id.contains(QLatin1String("footer")) || id.contains(QLatin1String("contact"))) return LayoutAnchor::End;
  if (id.contains(QLatin1String("logo")) || id.contains(QLatin1String("headline"))) return LayoutAnchor::Start;
  return anchor_of_section(infer_section_name(layer.name));
}

double safe_margin(int width, int height) { return kSafeMarginShare * std::min(width, height); }

void relayout_page(PageModel& page, int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  const Layout layout(page, width, height);
  std::vector<LayerModel> layers;
  for (Arrangement arrangement : {Arrangement::Columns, Arrangement::Anchored, Arrangement::Centred}) {
    if (arrangement == Arrangement::Columns && !layout.columns_pay()) continue;
    layers = layout.laid_out(arrangement);
    if (arrangement == Arrangement::Centred || !new_text_overlap(page.layers, layers)) break;
  }
  page.layers = std::move(layers);
  page.canvas.width = width;
  page.canvas.height = height;
}

}  // namespace maquetra
