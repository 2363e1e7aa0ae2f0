/*
 * Converts a range of a story into the text object of one layer. story_text_object() walks the
 * characters once, collecting runs through run_of() and closing each line into a paragraph through
 * paragraph_of(), then hands both lists to the normalizing functions. story_position() goes the
 * other way, from a count of the object's characters to a story index. It repeats the same
 * character filter, so the two must change together.
 */
#include "importers/pub_story_text.h"

#include <cmath>

#include "document/limits.h"
#include "document/rich_text.h"

namespace maquetra {

bool is_line_end(QChar c) { return c == u'\r' || c == u'\v' || c == u'\n'; }

namespace {

// Points to design units: 12 pt become 16 units.
constexpr double kUnitsPerPoint = 96.0 / 72.0;
constexpr double kDefaultTabInterval = 48;  // half an inch
const QString kFallbackFont = QStringLiteral("Arial");

// Design units to a hundredth, which is finer than any output shows.
double units(double points) { return std::round(points * kUnitsPerPoint * 100) / 100; }

TextRunModel run_of(const pub::CharacterFormat& format) {
  TextRunModel run;
  run.bold = format.bold;
  run.italic = format.italic;
  // The flag is set for each underline kind, but the style is recorded only when it is not a plain
  // single line.
  run.underline = !format.underline.isEmpty();
  if (!format.underline.isEmpty() && format.underline != UnderlineStyle::Single) run.underline_style = format.underline;
  run.color = pub::colour_text(format.rgb);
  // The model takes whole points, so 10.5 pt becomes 11.
  run.font_size = std::clamp(static_cast<int>(std::lround(format.size_pt)), 1, 1000);
  run.font_family = format.font.isEmpty() ? kFallbackFont : format.font;
  if (!format.baseline.isEmpty()) run.baseline = format.baseline;
  if (!format.caps.isEmpty()) run.caps = format.caps;
  // Tracking is a percentage of normal while letter spacing is the difference from it: 120 gives
  // 20, and 100 leaves the field unset.
  if (const int spacing = static_cast<int>(std::lround(format.tracking - 100)); spacing != 0)
    run.letter_spacing = std::clamp(spacing, MIN_LETTER_SPACING, MAX_LETTER_SPACING);
  return run;
}

std::optional<double> length_of(double points) {
  // Zero is left unset rather than stored. Negative lengths pass, which a hanging first line
  // needs.
  if (points == 0) return std::nullopt;
  return std::clamp(units(points), -MAX_PARAGRAPH_LENGTH, MAX_PARAGRAPH_LENGTH);
}

// One line of the text layer as a paragraph: the story paragraph it belongs to, without
// the space before when a line break (not a paragraph's start) begins it, or after when
// one ends it.
ParagraphModel paragraph_of(const pub::ParagraphFormat& format, bool broken_before, bool broken_after,
                            bool has_tabs, double width) {
  ParagraphModel paragraph;
  paragraph.align = format.align;
  paragraph.indent_left = length_of(format.left_indent_pt);
  paragraph.indent_right = length_of(format.right_indent_pt);
  // A line after a line break is not the paragraph's first, so it loses the first-line indent as
  // well as the space before.
  if (!broken_before) {
    paragraph.first_line_indent = length_of(format.first_line_indent_pt);
    if (format.space_before_pt > 0) paragraph.space_before = length_of(format.space_before_pt);
  }
  if (!broken_after && format.space_after_pt > 0) paragraph.space_after = length_of(format.space_after_pt);
  // An exact distance wins over a percentage when both are present; with neither, both fields stay
  // unset.
  if (format.line_distance_pt) {
    paragraph.line_distance = std::clamp(units(*format.line_distance_pt), 1.0, MAX_PARAGRAPH_LENGTH);
  } else if (format.line_spacing_percent) {
    paragraph.line_spacing =
        std::clamp(static_cast<int>(std::lround(*format.line_spacing_percent)), MIN_LINE_SPACING, MAX_LINE_SPACING);
  }
  if (has_tabs) {
    double last = 0;
    for (const pub::TabStop& tab : format.tabs) {
      const double position = std::clamp(units(tab.position_pt), 0.0, MAX_PARAGRAPH_LENGTH);
      paragraph.tabs.push_back(TabStopModel{position, tab.align});
      last = std::max(last, position);
    }
    // Starts at the first multiple of 48 beyond the last own stop: 100 gives 144, 96 also gives
    // 144, and no own stops give 48.
    for (double at = (std::floor(last / kDefaultTabInterval) + 1) * kDefaultTabInterval;
         at < width && static_cast<int>(paragraph.tabs.size()) < MAX_TAB_STOPS; at += kDefaultTabInterval) {
      paragraph.tabs.push_back(TabStopModel{at, TextAlign::Left});
    }
  }
  return paragraph;
}

}  // namespace

StoryRange whole_story(const pub::TextStory& story) { return {&story, 0, story.text.size()}; }

qsizetype story_position(const StoryRange& range, qsizetype characters) {
  qsizetype at = range.from;
  for (qsizetype kept = 0; at < range.to && kept < characters; ++at) {
    // Dropped control characters advance the position without counting. For "a", 0x01, "b" and a
    // count of 2 the result is 3 from the start.
    const QChar c = range.story->text.at(at);
    if (is_line_end(c) || c == u'\t' || c.unicode() >= 0x20) ++kept;
  }
  return at;
}

bool has_visible_text(const StoryRange& range) {
  if (range.empty()) return false;
  for (qsizetype i = range.from; i < range.to; ++i) {
    const QChar c = range.story->text.at(i);
    if (c.unicode() > 0x20 && !c.isSpace()) return true;
  }
  return false;
}

TextObjectModel story_text_object(const StoryRange& range, double width, double height, int padding) {
  TextObjectModel text;
  text.width = std::max(1.0, width);
  text.height = std::max(1.0, height);
  text.text_padding = padding;
  text.line_height = 100;
  text.color = QStringLiteral("#000000");
  // The early return also protects the code below, which dereferences the story.
  if (range.empty()) {
    text.text.clear();
    return text;
  }
  const pub::TextStory& story = *range.story;
  // The range cut before its closing marks: they end no line.
  qsizetype end = range.to;
  while (end > range.from && is_line_end(story.text.at(end - 1))) --end;
  std::vector<TextRunModel> runs;
  std::vector<ParagraphModel> paragraphs;
  bool broken_before = false;
  bool has_tabs = false;
  const auto end_line = [&](qsizetype at, bool broken_after) {
    // At the end of a story without a closing mark `at` equals the text size, so the last
    // character's paragraph is used.
    const pub::ParagraphFormat& format = story.paragraph_at(std::min(at, story.text.size() - 1));
    paragraphs.push_back(paragraph_of(format, broken_before, broken_after, has_tabs, width - 2.0 * padding));
  };
  for (qsizetype i = range.from; i < end; ++i) {
    const QChar c = story.text.at(i);
    QString piece;
    if (is_line_end(c)) {
      // Must come before the two resets below, because end_line() reads broken_before and has_tabs
      // by reference. In "A", VT, "B", CR, "C" the line A loses its space after and B its space
      // before, while C starts a new paragraph.
      end_line(i, c == u'\v');
      broken_before = c == u'\v';
      has_tabs = false;
      piece = QStringLiteral("\n");
    } else if (c == u'\t' || c.unicode() >= 0x20) {
      has_tabs = has_tabs || c == u'\t';
      piece = QString(c);
    } else {
      continue;
    }
    TextRunModel run = run_of(story.character_at(i));
    // Joining equal neighbours keeps spans that differ only by rounding, such as 10.2 and 10.4 pt,
    // from splitting the text.
    if (!runs.empty() && runs.back().style_key() == run.style_key()) {
      runs.back().text += piece;
    } else {
      run.text = piece;
      runs.push_back(std::move(run));
    }
  }
  // Closes the last line, which has no mark of its own. It also guarantees at least one paragraph,
  // even for a range of marks alone, and front() below relies on that.
  end_line(end, false);
  if (!runs.empty()) {
    const TextRunModel& first = runs.front();
    text.font_family = first.font_family.value_or(kFallbackFont);
    text.font_size = first.font_size.value_or(10);
    text.bold = first.bold.value_or(false);
    text.italic = first.italic.value_or(false);
    text.underline = first.underline.value_or(false);
    text.color = first.color.value_or(QStringLiteral("#000000"));
  }
  const QString& first_align = *paragraphs.front().align;
  // Justified text leaves the object's own alignment at its default; the paragraphs still carry
  // it.
  if (first_align != TextAlign::Justify) text.text_align = first_align;
  text.text = plain_text_from_runs(runs);
  // Both normalizing calls receive the object, so its text and first-run style have to be set
  // before them.
  text.runs = normalize_runs(runs, &text);
  text.paragraphs = normalize_paragraphs(paragraphs, text);
  return text;
}

}  // namespace maquetra
