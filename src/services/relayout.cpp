#include "services/relayout.h"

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

// The page's layers with the content block scaled into the safe area; `anchored` false
// centres every layer in the room instead of keeping it to its anchor.
std::vector<LayerModel> laid_out_layers(const PageModel& page, int width, int height, bool anchored) {
  const CanvasModel& canvas = page.canvas;
  const QRectF old_canvas(0, 0, canvas.width, canvas.height);
  QRectF block;
  for (const LayerModel& layer : page.layers) {
    if (!is_background(layer, canvas)) block |= box_of(layer.base()) & old_canvas;
  }
  if (block.isEmpty()) block = old_canvas;

  const double margin = safe_margin(width, height);
  const QRectF safe(margin, margin, width - 2 * margin, height - 2 * margin);
  const double factor = std::min(safe.width() / block.width(), safe.height() / block.height());
  const double room_x = safe.width() - block.width() * factor;
  const double room_y = safe.height() - block.height() * factor;
  const std::map<QString, LayoutAnchor> groups = group_anchors(page.layers);

  std::vector<LayerModel> layers = page.layers;
  for (LayerModel& layer : layers) {
    BaseObjectModel& b = layer.base();
    if (is_background(layer, canvas)) {
      if (layer.as<ImageObjectModel>() != nullptr) {
        cover_canvas_keeping_aspect(b, width, height);
      } else {
        b.x = 0;
        b.y = 0;
        b.width = width;
        b.height = height;
      }
      continue;
    }
    const bool full_width = b.x <= 0 && b.x + b.width >= canvas.width;
    const bool full_height = b.y <= 0 && b.y + b.height >= canvas.height;
    LayoutAnchor anchor = LayoutAnchor::Centre;
    if (anchored) anchor = layer.group_id ? groups.at(*layer.group_id) : layout_anchor(layer);
    b.x = safe.x() + anchored_offset(anchor, room_x) + (b.x - block.x()) * factor;
    b.y = safe.y() + anchored_offset(anchor, room_y) + (b.y - block.y()) * factor;
    b.width = std::max(1.0, b.width * factor);
    b.height = std::max(1.0, b.height * factor);
    if (layer.as<ShapeObjectModel>() != nullptr && !layer.group_id) {
      // Bands and rules that ran edge to edge keep doing so.
      if (full_width) {
        b.x = 0;
        b.width = width;
      }
      if (full_height) {
        b.y = 0;
        b.height = height;
      }
    }
    if (auto* text = layer.as<TextObjectModel>()) scale_text_sizes(*text, factor);
  }
  return layers;
}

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
  std::vector<LayerModel> layers = laid_out_layers(page, width, height, true);
  if (new_text_overlap(page.layers, layers)) layers = laid_out_layers(page, width, height, false);
  page.layers = std::move(layers);
  page.canvas.width = width;
  page.canvas.height = height;
}

}  // namespace maquetra
