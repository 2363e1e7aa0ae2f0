/*
 * Measures a text object by laying it out in a temporary QTextDocument, and searches for the
 * largest font size that fits a box. fitted_font_size tries a size by scaling a copy with
 * with_font_size and passing it to measure_text, which builds the document through set_up and
 * reads its extent. The caller's object is not modified, and each trial is a complete new layout.
 */
#include "services/text_fitting.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTextFragment>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "document/font_library.h"
#include "document/rich_text.h"

namespace maquetra {

namespace {

void set_up(QTextDocument& document, const TextObjectModel& text) {
  QFont font;
  // The fallbacks for an empty family and for sizes of zero or less keep the layout defined;
  // with_font_size must assume the same 32, or its factor would be wrong.
  font.setFamilies(font_families_for(text.font_family.isEmpty() ? QStringLiteral("Arial") : text.font_family));
  font.setPointSize(text.font_size > 0 ? text.font_size : 32);
  font.setBold(text.bold);
  font.setItalic(text.italic);
  font.setUnderline(text.underline);
  // letter_spacing is the difference from normal in percent: 5 gives 105, -10 gives 90.
  font.setLetterSpacing(QFont::PercentageSpacing, 100 + text.letter_spacing);
  document.setDefaultFont(font);
  document.setDocumentMargin(std::max(0, text.text_padding));
  if (text.runs.empty()) {
    document.setPlainText(text.text);
  } else {
    write_runs_to_document(document, text);
  }
  QTextOption option = document.defaultTextOption();
  option.setAlignment(text.text_align == QLatin1String("center")  ? Qt::AlignHCenter
                      : text.text_align == QLatin1String("right") ? Qt::AlignRight
                                                                  : Qt::AlignLeft);
  // Word wrap leaves a run without break points wider than the box, so text with such a run may
  // break at any character instead.
  option.setWrapMode(has_unbreakable_run(document.toPlainText()) ? QTextOption::WrapAnywhere
                                                                 : QTextOption::WordWrap);
  document.setDefaultTextOption(option);
  QTextBlockFormat format;
  format.setLineHeight(text.line_height > 0 ? text.line_height : 115, QTextBlockFormat::ProportionalHeight);
  format.setBottomMargin(std::max(0, text.paragraph_spacing));
  // Merging the block format reaches only blocks that exist, so it has to follow the filling of
  // the document.
  QTextCursor cursor(&document);
  cursor.select(QTextCursor::Document);
  cursor.mergeBlockFormat(format);
}

int scaled_size(int size, double factor) { return std::max(1, static_cast<int>(std::lround(size * factor))); }

}  // namespace

// The widest run of letters between spaces, each part in its own font.
double widest_word(const QTextDocument& document) {
  double widest = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    double word = 0;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      // The fragment's own attributes over the document's font (plain text has none).
      const QFontMetricsF metrics(fragment.charFormat().font().resolve(document.defaultFont()));
      QString part;
      const auto finish_part = [&] {
        // Adds to the word without ending it, so a word spread over several fragments is summed: a
        // bold "3" followed by a regular ".00" counts as one word.
        if (!part.isEmpty()) word += metrics.horizontalAdvance(part);
        part.clear();
      };
      for (const QChar c : fragment.text()) {
        if (c.isSpace()) {
          finish_part();
          widest = std::max(widest, word);
          word = 0;
        } else {
          part += c;
        }
      }
      finish_part();
    }
    widest = std::max(widest, word);
  }
  return widest + 2 * document.documentMargin();
}

TextExtent measure_text(const TextObjectModel& text, double width) {
  ensure_application_fonts();
  QTextDocument document;
  set_up(document, text);
  // A negative width would mean no wrapping at all to QTextDocument, hence the lower bound.
  document.setTextWidth(std::max(1.0, width));
  const QSizeF size = document.size();
  return {size.height(), std::max(document.idealWidth(), 0.0), widest_word(document)};
}

TextObjectModel with_font_size(const TextObjectModel& text, int font_size) {
  TextObjectModel sized = text;
  const int own = text.font_size > 0 ? text.font_size : 32;
  // From 20 to 30 the factor is 1.5: a run of 40 becomes 60 and a padding of 8 becomes 12.
  const double factor = static_cast<double>(std::max(1, font_size)) / own;
  sized.font_size = std::max(1, font_size);
  // Spacing set in units follows the letters.
  sized.paragraph_spacing = static_cast<int>(std::lround(text.paragraph_spacing * factor));
  sized.text_padding = static_cast<int>(std::lround(text.text_padding * factor));
  for (TextRunModel& run : sized.runs) {
    if (run.font_size) run.font_size = scaled_size(*run.font_size, factor);
  }
  // A run that now has the object's size no longer overrides it.
  if (!sized.runs.empty()) sized.runs = normalize_runs(sized.runs, &sized);
  return sized;
}

int fitted_font_size(const TextObjectModel& text, const TextFit& fit) {
  // The search relies on a size fitting whenever a larger one does.
  const auto fits = [&](int size) {
    const TextExtent extent = measure_text(with_font_size(text, size), fit.width);
    // Half a unit of slack: the canvas rounds nothing, but sizes found by a search should
    // not fail on the last bit of a floating-point sum.
    return std::max(extent.widest_line, extent.widest_word) <= fit.width + 0.5 && extent.height <= fit.height + 0.5;
  };
  int low = std::max(1, fit.least_size);
  int high = std::max(low, fit.largest_size);
  if (!fits(low)) return low;
  while (low < high) {
    // Rounds up so that the range shrinks each time; with 10 and 11 left, rounding down would try
    // 10 forever. For 10 to 13 with 12 the largest that fits: 12 fits, 13 does not, result 12.
    const int middle = low + (high - low + 1) / 2;
    if (fits(middle)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

}  // namespace maquetra
