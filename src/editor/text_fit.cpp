#include "editor/text_fit.h"

#include <QTextOption>

#include "document/text_layout.h"

#include "editor/text_graphics_item.h"

namespace maquetra {

namespace {

// A layout may come out a fraction of a pixel taller than the box it was measured into.
constexpr double kSlack = 0.5;

}  // namespace

TextLayout lay_out_text(const TextObjectModel& box, const QString& text, int font_size) {
  TextObjectModel object = box;
  object.text = text;
  object.runs.clear();
  object.font_size = font_size;
  TextGraphicsItem item(QString(), text, 0, 0);
  apply_text_object(item, object);
  // A word wider than the box is broken by characters, which no headline should be.
  return {item.boundingRect().height(), text_object_layout_plan(object).wrap_mode != QTextOption::WordWrap};
}

std::optional<FittedText> fit_text_into_box(const TextObjectModel& box, const QStringList& candidates,
                                            int minimum_font_size) {
  const int largest = box.font_size > 0 ? box.font_size : 32;
  for (const QString& candidate : candidates) {
    for (int size = largest; size >= std::min(minimum_font_size, largest); --size) {
      const TextLayout layout = lay_out_text(box, candidate, size);
      if (!layout.overflows_width && layout.height <= box.height + kSlack) return FittedText{candidate, size};
    }
  }
  return std::nullopt;
}

}  // namespace maquetra
