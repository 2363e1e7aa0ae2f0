#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "document/objects.h"

namespace maquetra {

// How the canvas lays a text out in a text object's box: its height at the box's width, and
// whether a word runs past that width.
struct TextLayout {
  double height = 0;
  bool overflows_width = false;
};
TextLayout lay_out_text(const TextObjectModel& box, const QString& text, int font_size);

struct FittedText {
  QString text;
  int font_size = 0;
};

// The first of `candidates` that fits the box (no taller than it, no word past its width) at
// the box's own font size or a smaller one down to `minimum_font_size`, with the largest
// size at which it fits. None when none fits: a text written anyway would grow the box over
// the design's other layers.
std::optional<FittedText> fit_text_into_box(const TextObjectModel& box, const QStringList& candidates,
                                            int minimum_font_size);

}  // namespace maquetra
