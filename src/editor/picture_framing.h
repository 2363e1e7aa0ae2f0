#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include "document/objects.h"

// Which part of a picture its box shows: the framing fields of a picture layer, and how a
// drag inside the frame and a zoom in the editor's crop mode change them.
namespace maquetra {

// Where a picture of `source` size lands in a target box: the picture scaled to
// `scaled`, of which the `window` (in scaled pixels) is shown.
struct PictureWindow {
  QSize scaled;
  QRect window;
  bool operator==(const PictureWindow&) const = default;
};

struct PictureFraming {
  QString scale_mode = QStringLiteral("fit");  // "fit" or "fill"
  QString crop_focus = QStringLiteral("center");
  int crop_offset_x = 0;  // -100 .. 100
  int crop_offset_y = 0;  // -100 .. 100
  int crop_zoom = 100;    // 100 .. 220
  bool operator==(const PictureFraming&) const = default;
};

// The framing an image object asks for, empty settings taking their defaults.
PictureFraming picture_framing(const ImageObjectModel& image);

// The framing as it is drawn: "fill" or "fit", a focus ("center" when empty), offsets and
// zoom within their ranges.
PictureFraming clamped_framing(PictureFraming framing);

// Fit: the whole picture inside the box, proportions kept. Fill: the box covered (times the
// zoom), the overflow cropped around the focus, shifted by the offsets.
PictureWindow picture_window(QSize source, int target_width, int target_height,
                             const PictureFraming& framing);

// The framing after the picture was dragged by `travel` (box units) inside its box of
// `box` from where `start` shows it, as far as its overflow allows. Each axis the drag
// moves it along is measured from the centre from then on (the focus names the other).
// A picture that fits its box has nothing to drag.
PictureFraming panned_framing(QSize source, QSize box, const PictureFraming& start, QPointF travel);

// The framing zoomed by `factor` from `start`: filling its box, the zoom within its range.
PictureFraming zoomed_framing(const PictureFraming& start, double factor);

}  // namespace maquetra
