/*
 * Works out which part of a scaled picture shows through its box, and turns drags and zooms into
 * new framing settings. picture_window turns a framing into a scaled size and a window in scaled
 * pixels, while panned_framing and zoomed_framing return a changed copy of the framing. Panning
 * takes the window now showing, moves it against the drag and converts its start back into an
 * offset, so centred_offset has to undo what crop_start does for a centred anchor.
 */
#include "editor/picture_framing.h"

#include <algorithm>
#include <cmath>

namespace maquetra {

namespace {

// Where the crop window sits on one axis when there is overflow to spare.
enum class Anchor { Start, Centre, End };

struct Focus {
  Anchor horizontal = Anchor::Centre;
  Anchor vertical = Anchor::Centre;
};

// Each axis is read on its own: "top_left" sets both, "left" only the horizontal one. A name that
// matches nothing, such as "center", leaves both axes centred.
Focus focus_of(const QString& name) {
  Focus focus;
  if (name.endsWith(QLatin1String("left"))) focus.horizontal = Anchor::Start;
  if (name.endsWith(QLatin1String("right"))) focus.horizontal = Anchor::End;
  if (name.startsWith(QLatin1String("top"))) focus.vertical = Anchor::Start;
  if (name.startsWith(QLatin1String("bottom"))) focus.vertical = Anchor::End;
  return focus;
}

// Vertical comes first, since focus_of looks for it at the start of the name and for the
// horizontal part at the end.
QString name_of(const Focus& focus) {
  const QString horizontal = focus.horizontal == Anchor::Start ? QStringLiteral("left")
                             : focus.horizontal == Anchor::End ? QStringLiteral("right")
                                                               : QString();
  const QString vertical = focus.vertical == Anchor::Start ? QStringLiteral("top")
                           : focus.vertical == Anchor::End ? QStringLiteral("bottom")
                                                           : QString();
  if (horizontal.isEmpty() && vertical.isEmpty()) return QStringLiteral("center");
  if (horizontal.isEmpty()) return vertical;
  if (vertical.isEmpty()) return horizontal;
  return vertical + '_' + horizontal;
}

// The crop window's start on one axis: the anchor picks the base, the offset (percent of
// half the overflow, truncated) shifts it, the result stays inside the overflow.
int crop_start(int overflow, Anchor anchor, int offset_percent) {
  // With an overflow of 100, a centred anchor and an offset of 50, the base is 50, the shift 25
  // and the start 75. From End the base is already 100, so a positive offset changes nothing.
  const int base = anchor == Anchor::Start ? 0 : anchor == Anchor::End ? overflow : overflow / 2;
  const int shift = static_cast<int>(std::trunc(overflow / 2.0 * offset_percent / 100.0));
  return std::clamp(base + shift, 0, overflow);
}

// The offset from the centre that puts the window's start at `start` of `overflow`.
int centred_offset(double start, int overflow) {
  // Subtracts the same integer half that crop_start uses as its centred base. The overflow must be
  // above zero, as it is divided by: a start of 150 in 200 gives (150 - 100) / 100, an offset of
  // 50.
  const double percent = (std::clamp(start, 0.0, static_cast<double>(overflow)) - overflow / 2) / (overflow / 2.0) * 100;
  return std::clamp(static_cast<int>(std::lround(percent)), -100, 100);
}

// Whole-number part of a product that may fall a hair short of an integer.
int floor_of(double value) { return static_cast<int>(std::floor(value + 1e-9)); }

}  // namespace

PictureFraming picture_framing(const ImageObjectModel& image) {
  return PictureFraming{image.scale_mode.isEmpty() ? QStringLiteral("fit") : image.scale_mode,
                        image.crop_focus.isEmpty() ? QStringLiteral("center") : image.crop_focus,
                        image.crop_offset_x, image.crop_offset_y, image.crop_zoom > 0 ? image.crop_zoom : 100};
}

PictureFraming clamped_framing(PictureFraming framing) {
  framing.scale_mode = framing.scale_mode == "fill" ? QStringLiteral("fill") : QStringLiteral("fit");
  if (framing.crop_focus.isEmpty()) framing.crop_focus = QStringLiteral("center");
  framing.crop_offset_x = std::clamp(framing.crop_offset_x, -100, 100);
  framing.crop_offset_y = std::clamp(framing.crop_offset_y, -100, 100);
  framing.crop_zoom = std::clamp(framing.crop_zoom, 100, 220);
  return framing;
}

PictureWindow picture_window(QSize source, int target_width, int target_height,
                             const PictureFraming& framing) {
  const int tw = std::max(1, target_width);
  const int th = std::max(1, target_height);
  if (framing.scale_mode != "fill") {
    // A very long, thin picture could round to zero on its short side, so each side stays at least
    // one pixel.
    const QSize scaled = source.scaled(QSize(tw, th), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    return PictureWindow{scaled, QRect(QPoint(0, 0), scaled)};
  }
  const double zoom = std::max(1.0, framing.crop_zoom / 100.0);
  const double sw = std::max(1, source.width());
  const double sh = std::max(1, source.height());
  // The larger ratio covers the box on both axes. A 4000 × 3000 picture in a 300 × 300 box takes
  // 0.1, not 0.075, and becomes 400 × 300 with 100 pixels of horizontal overflow.
  const double scale = std::max(tw / sw, th / sh) * zoom;
  const QSize scaled(std::max(1, floor_of(sw * scale)), std::max(1, floor_of(sh * scale)));
  const int mx = std::max(0, scaled.width() - tw);
  const int my = std::max(0, scaled.height() - th);
  const Focus focus = focus_of(framing.crop_focus);
  const int x = crop_start(mx, focus.horizontal, framing.crop_offset_x);
  const int y = crop_start(my, focus.vertical, framing.crop_offset_y);
  return PictureWindow{scaled, QRect(x, y, std::min(tw, scaled.width()), std::min(th, scaled.height()))};
}

PictureFraming panned_framing(QSize source, QSize box, const PictureFraming& start, QPointF travel) {
  PictureFraming next = clamped_framing(start);
  if (next.scale_mode != "fill") return next;
  const PictureWindow shown = picture_window(source, box.width(), box.height(), next);
  const int mx = shown.scaled.width() - shown.window.width();
  const int my = shown.scaled.height() - shown.window.height();
  Focus focus = focus_of(next.crop_focus);
  // The window moves against the picture: dragging the picture right shows more of its left.
  if (mx > 0 && travel.x() != 0) {
    // The new offset counts from the centre, so the old anchor must go. With an overflow of 100
    // and the window at 50, a drag of 20 to the right gives a start of 30 and an offset of -40. An
    // axis without overflow or travel keeps its settings.
    focus.horizontal = Anchor::Centre;
    next.crop_offset_x = centred_offset(shown.window.x() - travel.x(), mx);
  }
  if (my > 0 && travel.y() != 0) {
    focus.vertical = Anchor::Centre;
    next.crop_offset_y = centred_offset(shown.window.y() - travel.y(), my);
  }
  next.crop_focus = name_of(focus);
  return next;
}

PictureFraming zoomed_framing(const PictureFraming& start, double factor) {
  PictureFraming next = clamped_framing(start);
  next.scale_mode = QStringLiteral("fill");
  // A factor that is zero, negative or not finite leaves the zoom alone, though the mode still
  // becomes "fill". The final clamp limits the product: 150 times 2 gives 300, which ends at 220.
  if (std::isfinite(factor) && factor > 0) next.crop_zoom = static_cast<int>(std::lround(next.crop_zoom * factor));
  return clamped_framing(next);
}

}  // namespace maquetra
