/*
 * Fits a page's layers to a new canvas size and checks the result against the layout rules.
 * relayout_page hands the work to lay_out and then sets the canvas; the two check functions take
 * the page before and after and list breaches as text without changing either. They pair layers by
 * index, so a layout must keep the number and order of layers.
 */
#include "services/relayout.h"

#include <QDir>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>

#include "services/layer_commands.h"
#include "services/relayout_analysis.h"
#include "services/relayout_layout.h"
#include "services/text_fitting.h"

namespace maquetra {

namespace {

// Half a canvas unit of slack, so that rounded positions do not count as overlaps or as leaving an
// area.
constexpr double kTolerance = 0.5;

QRectF box_of(const LayerModel& layer) {
  const BaseObjectModel& b = layer.base();
  return QRectF(b.x, b.y, b.width, b.height);
}

// Both sides of the shared area must exceed the tolerance: boxes that touch along an edge, or
// share a strip 0.4 wide, do not overlap.
bool overlap(const QRectF& a, const QRectF& b) {
  const QRectF shared = a & b;
  return shared.width() > kTolerance && shared.height() > kTolerance;
}

bool inside(const QRectF& inner, const QRectF& outer) {
  return inner.left() >= outer.left() - kTolerance && inner.top() >= outer.top() - kTolerance &&
         inner.right() <= outer.right() + kTolerance && inner.bottom() <= outer.bottom() + kTolerance;
}

QString names(const LayerModel& a, const LayerModel& b) {
  return QStringLiteral("\"%1\" and \"%2\"").arg(a.name, b.name);
}

}  // namespace

// The returned function holds its own copy of the folder list and can outlive the caller's. A
// folder where picture_subject finds nothing is passed over for the next; no answer at all gives
// nullopt.
PictureSubjects picture_subjects_in(const QStringList& asset_dirs) {
  return [asset_dirs](const QString& asset_id) -> std::optional<PictureSubject> {
    // Asset ids are plain file names inside the folder; anything else is not looked up.
    if (asset_id.isEmpty() || asset_id.contains(QLatin1Char('/')) || asset_id.contains(QLatin1Char('\\')) ||
        asset_id.startsWith(QLatin1Char('.'))) {
      return std::nullopt;
    }
    for (const QString& dir : asset_dirs) {
      if (dir.isEmpty()) continue;
      if (std::optional<PictureSubject> subject = picture_subject(QDir(dir).filePath(asset_id))) return subject;
    }
    return std::nullopt;
  };
}

void relayout_page(PageModel& page, int width, int height, const PictureSubjects& subjects) {
  // A width or height of zero or less becomes 1, so lay_out never gets an empty canvas.
  width = std::max(1, width);
  height = std::max(1, height);
  // A page already of this size keeps its layers exactly, a rule relayout_rule_breaks checks.
  if (page.canvas.width == width && page.canvas.height == height) return;
  const PageModel original = page;
  page.layers = lay_out(original, width, height, subjects);
  page.canvas.width = width;
  page.canvas.height = height;
}

QStringList relayout_floor_breaks(const PageModel& before, const PageModel& after) {
  QStringList breaks;
  // Without matching pairs nothing can be compared, so an empty result here does not mean the
  // floors were kept; relayout_rule_breaks reports the differing count.
  if (before.layers.size() != after.layers.size()) return breaks;
  const std::vector<LayoutRole> roles = layout_roles(before);
  for (size_t i = 0; i < after.layers.size(); ++i) {
    const auto* was = before.layers[i].as<TextObjectModel>();
    const auto* now = after.layers[i].as<TextObjectModel>();
    if (was == nullptr || now == nullptr) continue;
    // The floor depends on the old font size, the layer's role on the old page and both canvas
    // sizes, so it is worked out for each text.
    if (now->font_size < text_floor(was->font_size, roles[i], before.canvas, after.canvas.width, after.canvas.height)) {
      breaks << after.layers[i].name;
    }
  }
  return breaks;
}

QStringList relayout_rule_breaks(const PageModel& before, const PageModel& after) {
  QStringList breaks;
  if (before.canvas.width == after.canvas.width && before.canvas.height == after.canvas.height) {
    if (!(before == after)) breaks << QStringLiteral("a page of its own size changed");
    return breaks;
  }
  if (before.layers.size() != after.layers.size()) {
    breaks << QStringLiteral("the page has %1 layers instead of %2").arg(after.layers.size()).arg(before.layers.size());
    return breaks;
  }
  const std::vector<LayoutRole> roles = layout_roles(before);
  const int width = after.canvas.width;
  const int height = after.canvas.height;
  const QRectF old_canvas(0, 0, before.canvas.width, before.canvas.height);
  const QRectF canvas(0, 0, width, height);
  const double margin = safe_margin(width, height);
  const QRectF safe = canvas.adjusted(margin, margin, -margin, -margin);
  QRectF content;
  for (size_t i = 0; i < after.layers.size(); ++i) {
    const LayerModel& was = before.layers[i];
    const LayerModel& now = after.layers[i];
    const QRectF old_box = box_of(was);
    const QRectF box = box_of(now);
    // Clipped to the safe area, so that parts bleeding past it do not count as filling it.
    // Backgrounds are left out because they would make almost any page look full.
    if (roles[i] != LayoutRole::Background) content |= box & safe;
    // A layer that already hung over the old canvas is not held to the new edges.
    if (inside(old_box, old_canvas)) {
      // A picture or shape that bled off an edge (a full-bleed photo, a band) may bleed off
      // any edge; otherwise, on each side where the layer kept off the old edge it keeps to
      // the safe area, and where it touched the edge it may touch the new one.
      const bool text = now.as<TextObjectModel>() != nullptr;
      const EdgeContact was = edge_contact(old_box, before.canvas);
      const bool bleeds = !text && was.any();
      // A text that touched only the left edge may start at 0 but must keep the margin on the
      // other three sides; a picture that touched only the top may use the whole canvas.
      const QRectF allowed(QPointF(bleeds || was.left ? 0.0 : safe.left(), bleeds || was.top ? 0.0 : safe.top()),
                           QPointF(bleeds || was.right ? canvas.right() : safe.right(),
                                   bleeds || was.bottom ? canvas.bottom() : safe.bottom()));
      if (!inside(box, allowed)) breaks << QStringLiteral("\"%1\" leaves the safe area").arg(now.name);
    }
    const auto* text = now.as<TextObjectModel>();
    if (text == nullptr) continue;
    const TextExtent extent = measure_text(*text, text->width);
    // The box may be exceeded by up to 1 unit: in a box 300 wide a line of 301 passes and one of
    // 302 is reported.
    if (std::max(extent.widest_line, extent.widest_word) > text->width + 1 || extent.height > text->height + 1) {
      breaks << QStringLiteral("\"%1\" runs past its box").arg(now.name);
    }
    for (size_t j = 0; j < after.layers.size(); ++j) {
      if (j == i) continue;
      const LayerModel& other = after.layers[j];
      const bool was_overlapping = overlap(old_box, box_of(before.layers[j]));
      // Only overlaps the new layout brought about are reported; layers that overlapped before may
      // still do so.
      if (!overlap(box, box_of(other)) || was_overlapping) continue;
      if (other.as<TextObjectModel>() != nullptr) {
        // Each pair of texts comes up twice, once from either side; j > i reports it once.
        if (j > i) breaks << QStringLiteral("texts %1 overlap").arg(names(now, other));
      } else if (j > i && roles[j] != LayoutRole::Background) {
        breaks << QStringLiteral("\"%1\" covers the text \"%2\"").arg(other.name, now.name);
      }
    }
  }
  // A page with nothing but backgrounds (or nothing at all) has no content to fill with.
  const double fill = std::max(content.width() / safe.width(), content.height() / safe.height());
  if (!content.isEmpty() && fill < 0.8 - 1e-9) {
    breaks << QStringLiteral("the content spans only %1 % of the safe area").arg(std::lround(fill * 100));
  }
  return breaks;
}

}  // namespace maquetra
