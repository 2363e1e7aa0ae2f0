#include "document/text_layout.h"

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <cmath>
#include <vector>

#include "document/font_library.h"
#include "document/rich_text.h"
#include "document/wrapped_text_layout.h"

namespace maquetra {

namespace {

// The characters the toolkit may scan breaking words wider than a line by characters: each
// line of such a word costs a pass over the rest of it. A few passes over the largest text
// a layer holds, some tens of milliseconds.
constexpr double kWordBreakingBudget = 40e6;

// A cut never splits a character beyond the basic plane.
int whole_character_end(const QString& text, int at) {
  return at > 0 && at < text.size() && text.at(at - 1).isHighSurrogate() ? at - 1 : at;
}

// One paragraph measured run by run: each run of one character format is measured in its
// own font, and each stretch between two break opportunities once.
class BlockMeasure {
 public:
  BlockMeasure(const QTextBlock& block, const QFont& default_font) : text_(block.text()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      runs_.push_back({fragment.position() - block.position(), fragment.length(),
                       QFontMetricsF(fragment.charFormat().font().resolve(default_font))});
    }
    if (runs_.empty()) runs_.push_back({0, 0, QFontMetricsF(default_font)});
  }

  const QString& text() const { return text_; }

  double line_spacing() const {
    double spacing = 0;
    for (const Run& run : runs_) spacing = std::max(spacing, run.metrics.lineSpacing());
    return spacing;
  }

  // A wide letter and a space in the paragraph's widest font.
  double wide_letter_and_space() const {
    double width = 0;
    for (const Run& run : runs_) {
      width = std::max(width, run.metrics.horizontalAdvance(QLatin1Char('W')) + run.metrics.horizontalAdvance(QLatin1Char(' ')));
    }
    return width;
  }

  // The advance of [from, to); calls come in text order.
  double advance(int from, int to) {
    double width = 0;
    while (next_ < runs_.size() && runs_[next_].start + runs_[next_].length <= from) ++next_;
    for (size_t i = next_; i < runs_.size() && runs_[i].start < to; ++i) {
      const Run& run = runs_[i];
      const int begin = std::max(from, run.start);
      const int end = std::min(to, run.start + run.length);
      if (end <= begin) continue;
      width += run_advance(run, begin, end);
    }
    return width;
  }

 private:
  struct Run {
    int start;
    int length;
    QFontMetricsF metrics;
  };

  // Measured in pieces: a whole long word at a large size would overflow the toolkit's
  // fixed-point advance.
  double run_advance(const Run& run, int begin, int end) const {
    constexpr int kPiece = 256;
    if (end - begin == 1) return run.metrics.horizontalAdvance(text_.at(begin));
    double width = 0;
    for (int at = begin; at < end;) {
      const int stop = whole_character_end(text_, std::min(end, at + kPiece));
      const int piece_end = stop > at ? stop : std::min(end, at + kPiece + 1);
      width += run.metrics.horizontalAdvance(text_.mid(at, piece_end - at));
      at = piece_end;
    }
    return width;
  }
  QString text_;
  std::vector<Run> runs_;
  size_t next_ = 0;
};

}  // namespace

QFont text_object_font(const TextObjectModel& obj) {
  QFont font;
  font.setFamilies(font_families_for(obj.font_family.isEmpty() ? QStringLiteral("Arial") : obj.font_family));
  font.setPointSize(obj.font_size > 0 ? obj.font_size : 32);
  font.setBold(obj.bold);
  font.setItalic(obj.italic);
  font.setLetterSpacing(QFont::PercentageSpacing, 100 + obj.letter_spacing);
  font.setUnderline(obj.underline);
  return font;
}

TextLayoutFrame text_layout_frame(const TextObjectModel& obj) {
  return {obj.width > 0 ? obj.width : -1, obj.line_height > 0 ? obj.line_height : 115,
          static_cast<double>(std::max(0, obj.paragraph_spacing))};
}

// Follows the toolkit's rules as far as cost and reach go: words fill a line while they
// fit; a word wider than a line starts one and takes as many as it needs; lines are as tall
// as the paragraph's tallest font times the line height. The estimate errs on the tall side.
TextLayoutPlan plan_text_layout(const QTextDocument& document, const TextLayoutFrame& frame) {
  TextLayoutPlan plan;
  plan.total_positions = std::max(0, document.characterCount() - 1);
  plan.shown_positions = plan.total_positions;
  const double margin = document.documentMargin();
  const double box_width = frame.text_width > 0 ? std::max(1.0, frame.text_width - 2 * margin) : -1;
  const double proportion = std::max(1, frame.line_height_percent) / 100.0;
  double top = margin;  // where the line being filled starts
  double breaking_cost = 0;
  bool long_words = false;
  bool letters_fill_lines = false;
  bool cut = false;
  for (QTextBlock block = document.begin(); block.isValid() && !cut; block = block.next()) {
    BlockMeasure measure(block, document.defaultFont());
    const QString& text = measure.text();
    // A paragraph's own formatting: its indents narrow its lines, its spacing and line
    // height are its own where it sets them.
    const QTextBlockFormat format = block.blockFormat();
    const double line_width =
        box_width > 0 ? std::max(1.0, box_width - format.leftMargin() - format.rightMargin()) : -1;
    const double line_height = std::max(1.0, format.lineHeightType() == QTextBlockFormat::FixedHeight
                                                 ? format.lineHeight()
                                             : format.lineHeightType() == QTextBlockFormat::ProportionalHeight
                                                 ? measure.line_spacing() * format.lineHeight() / 100.0
                                                 : measure.line_spacing() * proportion);
    const double space_after =
        format.hasProperty(QTextFormat::BlockBottomMargin) ? format.bottomMargin() : frame.paragraph_spacing;
    top += std::max(0.0, format.topMargin());
    const auto cut_at = [&](int offset) {
      plan.shown_positions = block.position() + whole_character_end(text, offset);
      cut = true;
    };
    if (line_width > 0 && measure.wide_letter_and_space() >= line_width) letters_fill_lines = true;
    double x = line_width > 0 ? std::clamp(format.textIndent(), 0.0, line_width) : 0;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (int from = 0, to = breaks.toNextBoundary(); to >= 0 && from < text.size(); to = breaks.toNextBoundary()) {
      if (to <= from) continue;
      if (top + line_height > MAX_TEXT_LAYOUT_EXTENT) {
        cut_at(from);
        break;
      }
      const double width = measure.advance(from, to);
      if (line_width < 0) {
        if (x + width > MAX_TEXT_LAYOUT_EXTENT) {
          cut_at(from + static_cast<int>((to - from) * ((MAX_TEXT_LAYOUT_EXTENT - x) / width)));
          break;
        }
        x += width;
      } else {
        if (x > 0 && x + width > line_width) {
          top += line_height;
          x = 0;
        }
        if (width > line_width) {
          // As many whole letters as fit a line, one at the least.
          long_words = true;
          const double letters = to - from;
          const double per_line = std::max(1.0, std::floor(letters * line_width / width));
          const double lines = std::ceil(letters / per_line);
          breaking_cost += (to - from) * lines / 2;
          const double room = std::floor((MAX_TEXT_LAYOUT_EXTENT - top) / line_height);
          if (lines > room) {
            cut_at(from + static_cast<int>((to - from) * (room / lines)));
            break;
          }
          top += (lines - 1) * line_height;
          x = (letters - (lines - 1) * per_line) * (width / letters);
        } else {
          x += width;
        }
      }
      if (text.at(to - 1) == QChar::LineSeparator) {
        top += line_height;
        x = 0;
      }
      from = to;
    }
    top += line_height + std::max(0.0, space_after);
  }
  if (long_words) {
    plan.wrap_mode = breaking_cost <= kWordBreakingBudget && !letters_fill_lines
                         ? QTextOption::WrapAtWordBoundaryOrAnywhere
                         : QTextOption::WrapAnywhere;
  }
  return plan;
}

void apply_text_layout_plan(QTextDocument& document, const TextLayoutPlan& plan) {
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(plan.wrap_mode);
  document.setDefaultTextOption(option);
  if (!plan.clipped()) return;
  QTextCursor cursor(&document);
  cursor.setPosition(plan.shown_positions);
  cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
}

void fill_text_document(QTextDocument& document, const TextObjectModel& obj) {
  ensure_application_fonts();
  document.setDocumentMargin(std::max(0, obj.text_padding));
  document.setDefaultFont(text_object_font(obj));
  if (!obj.runs.empty()) {
    write_runs_to_document(document, obj);
  } else {
    document.setPlainText(obj.text);
  }
  QTextOption option = document.defaultTextOption();
  option.setAlignment(obj.text_align == "center"  ? Qt::AlignHCenter
                      : obj.text_align == "right" ? Qt::AlignRight
                                                  : Qt::AlignLeft);
  document.setDefaultTextOption(option);
  const TextLayoutFrame frame = text_layout_frame(obj);
  QTextBlockFormat every;
  every.setLineHeight(frame.line_height_percent, QTextBlockFormat::ProportionalHeight);
  every.setBottomMargin(frame.paragraph_spacing);
  QTextCursor cursor(&document);
  cursor.select(QTextCursor::Document);
  cursor.mergeBlockFormat(every);
  apply_paragraph_formats(document, obj);
  set_wrap_areas(document, obj.wrap_around);
}

TextLayoutPlan text_object_layout_plan(const TextObjectModel& obj) {
  QTextDocument document;
  fill_text_document(document, obj);
  return plan_text_layout(document, text_layout_frame(obj));
}

}  // namespace maquetra
