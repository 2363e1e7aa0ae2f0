/*
 * Measures how much of a text object's text fits its box and how tall that text is. Both functions
 * lay the text out with Qt if can_lay_out() allows it, and otherwise rely on
 * estimate_text_height().
 */
#include "importers/pub_text_fit.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "document/text_layout.h"
#include "importers/pub_import.h"
#include "importers/pub_placement.h"

namespace maquetra {

namespace {

bool can_lay_out(const TextObjectModel& text) {
  // Fonts need a QGuiApplication; with a plain core application, or none, the cast gives null.
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr &&
         text.text.size() <= TEXT_LAYOUT_LIMIT;
}

// The object's document laid out at its width, as the scene lays it out.
void lay_out(QTextDocument& document, const TextObjectModel& text) {
  // The plan is computed from the document, so it has to be filled first.
  fill_text_document(document, text);
  apply_text_layout_plan(document, plan_text_layout(document, text_layout_frame(text)));
  document.setTextWidth(std::max(1.0, text.width));
}

double inner(double length, int padding) { return std::max(1.0, length - 2.0 * std::max(0, padding)); }

}  // namespace

qsizetype characters_that_fit(const TextObjectModel& text) {
  // Line positions already include the top padding, so only the bottom one comes off.
  const double height = text.height - std::max(0, text.text_padding);
  if (can_lay_out(text)) {
    QTextDocument document;
    lay_out(document, text);
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      const QRectF box = layout->blockBoundingRect(block);
      const QTextLayout* lines = block.layout();
      for (int i = 0; lines != nullptr && i < lines->lineCount(); ++i) {
        const QTextLine line = lines->lineAt(i);
        // A first line that is already too tall gives 0.
        if (box.top() + line.y() + line.height() > height) return block.position() + line.textStart();
      }
    }
    return text.text.size();
  }
  const double width = inner(text.width, text.text_padding);
  const double room = inner(text.height, text.text_padding);
  qsizetype low = 0;
  qsizetype high = text.text.size();
  while (low < high) {
    // Rounding up guarantees progress: with low 4 and high 5 it tries 5, where rounding down would
    // repeat 4 forever.
    const qsizetype middle = (low + high + 1) / 2;
    if (estimate_text_height(text.text.left(middle), width, text.font_size) <= room) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  if (low == text.text.size()) return low;
  const qsizetype space = std::max(text.text.lastIndexOf(QLatin1Char(' '), low - 1),
                                   text.text.lastIndexOf(QLatin1Char('\n'), low - 1));
  // In "one two three" with low at 9, the cut moves back to 8, the start of "three".
  return space > 0 ? space + 1 : low;
}

double text_height(const TextObjectModel& text) {
  if (can_lay_out(text)) {
    QTextDocument document;
    lay_out(document, text);
    return document.size().height();
  }
  // The estimate covers the inner width only, so both paddings are added back.
  return estimate_text_height(text.text, inner(text.width, text.text_padding), text.font_size) +
         2.0 * std::max(0, text.text_padding);
}

}  // namespace maquetra
