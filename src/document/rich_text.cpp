/*
 * Moves styled text between the object model and the toolkit: out as HTML or straight into a
 * QTextDocument, and back from an edited document. On the way out, runs are cut into lines at "\n"
 * and every style a run leaves open is filled in from the object. On the way back, each fragment
 * becomes a run, styles equal to the object's are cleared again and like neighbours are joined.
 * Paragraph settings travel separately by block index, and writing the runs clears the document,
 * so apply_paragraph_formats must come after the text is in place.
 */
#include "document/rich_text.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include "document/colors.h"
#include "document/font_library.h"

namespace maquetra {

namespace {

// Works in one pass over the input, so the "&" of an entity just written is not escaped again.
QString escape_html(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    switch (c.unicode()) {
      case '&': out += QStringLiteral("&amp;"); break;
      case '<': out += QStringLiteral("&lt;"); break;
      case '>': out += QStringLiteral("&gt;"); break;
      case '"': out += QStringLiteral("&quot;"); break;
      case '\'': out += QStringLiteral("&#x27;"); break;
      default: out += c;
    }
  }
  return out;
}

// The run's underline style is kept in its character format under this property, since
// the toolkit draws some styles (double, thick) as a single line and would read them back so.
constexpr int kUnderlineStyleProperty = QTextFormat::UserProperty + 1;

// Copies every override and replaces only the text, so the pieces of a split run keep its full
// style.
TextRunModel styled_like(const TextRunModel& style, const QString& text) {
  TextRunModel run = style;
  run.text = text;
  return run;
}

// A run's six styles, the object's own where the run sets none, and its own extras.
struct SpanStyle {
  bool bold;
  bool italic;
  bool underline;
  QString color;
  int font_size;
  QString font_family;
  std::optional<QString> baseline;
  std::optional<QString> caps;
  std::optional<QString> underline_style;
  std::optional<int> letter_spacing;
};

// An empty colour, an empty family and a size of 0 count as not set and take the object's value.
// The four extras have no counterpart in the defaults, so they stay optional.
SpanStyle span_style(const TextRunModel& run, const TextStyleDefaults& d) {
  return SpanStyle{run.bold.value_or(d.bold),
                   run.italic.value_or(d.italic),
                   run.underline.value_or(d.underline),
                   run.color && !run.color->isEmpty() ? *run.color : d.color,
                   run.font_size && *run.font_size != 0 ? *run.font_size : d.font_size,
                   run.font_family && !run.font_family->isEmpty() ? *run.font_family : d.font_family,
                   run.baseline,
                   run.caps,
                   run.underline_style,
                   run.letter_spacing};
}

// Double, thick and unknown styles fall to the single line; their real name survives only in the
// run's own property.
QTextCharFormat::UnderlineStyle toolkit_underline(const QString& style) {
  if (style == UnderlineStyle::Dotted) return QTextCharFormat::DotLine;
  if (style == UnderlineStyle::Dashed) return QTextCharFormat::DashUnderline;
  if (style == UnderlineStyle::DashDot) return QTextCharFormat::DashDotLine;
  if (style == UnderlineStyle::Wave) return QTextCharFormat::WaveUnderline;
  return QTextCharFormat::SingleUnderline;  // double and thick lines are drawn over it
}

// The extras of a run that the toolkit's character format holds.
void set_run_extras(QTextCharFormat& format, const SpanStyle& style) {
  if (style.baseline) {
    // Any value other than superscript is set as subscript, and below any caps value other than
    // small as capitals.
    format.setVerticalAlignment(*style.baseline == Baseline::Superscript ? QTextCharFormat::AlignSuperScript
                                                                          : QTextCharFormat::AlignSubScript);
  }
  if (style.caps) format.setFontCapitalization(*style.caps == Caps::Small ? QFont::SmallCaps : QFont::AllUppercase);
  if (style.underline_style) {
    // The name is stored even for a run without underline, so it is not lost in a round trip. The
    // visible line is changed only when the run is underlined.
    format.setProperty(kUnderlineStyleProperty, *style.underline_style);
    if (style.underline) format.setUnderlineStyle(toolkit_underline(*style.underline_style));
  }
  if (style.letter_spacing) {
    format.setFontLetterSpacingType(QFont::PercentageSpacing);
    // The model holds the difference from normal spacing in percent: 5 becomes 105 here, and
    // read_run_extras takes the 100 off again.
    format.setFontLetterSpacing(100 + *style.letter_spacing);
  }
}

// Reverses set_run_extras. Only properties present in the format are read, and neutral values such
// as normal alignment or mixed case leave the run's field unset.
void read_run_extras(const QTextCharFormat& format, TextRunModel& run) {
  if (format.hasProperty(QTextFormat::TextVerticalAlignment)) {
    const QTextCharFormat::VerticalAlignment align = format.verticalAlignment();
    if (align == QTextCharFormat::AlignSuperScript) run.baseline = QString(Baseline::Superscript);
    if (align == QTextCharFormat::AlignSubScript) run.baseline = QString(Baseline::Subscript);
  }
  if (format.hasProperty(QTextFormat::FontCapitalization)) {
    const QFont::Capitalization caps = format.fontCapitalization();
    if (caps == QFont::AllUppercase) run.caps = QString(Caps::All);
    if (caps == QFont::SmallCaps) run.caps = QString(Caps::Small);
  }
  if (format.hasProperty(kUnderlineStyleProperty)) {
    run.underline_style = format.stringProperty(kUnderlineStyleProperty);
  }
  if (format.hasProperty(QTextFormat::FontLetterSpacing) &&
      format.fontLetterSpacingType() == QFont::PercentageSpacing) {
    // Spacing of 100 percent is the normal one, so it sets no override. Absolute spacing is passed
    // over by the test above, as the model knows only percentages.
    const int spacing = qRound(format.fontLetterSpacing()) - 100;
    if (spacing != 0) run.letter_spacing = spacing;
  }
}

// The CSS of a run's extras, as the toolkit's importer reads them (it has no words for the
// underline styles).
QString extras_css(const SpanStyle& style) {
  QString css;
  // Uses the same fallbacks as set_run_extras, so a run looks alike whether it goes through HTML
  // or is written directly.
  if (style.baseline) css += *style.baseline == Baseline::Superscript ? "vertical-align:super;" : "vertical-align:sub;";
  if (style.caps) css += *style.caps == Caps::Small ? "font-variant:small-caps;" : "text-transform:uppercase;";
  if (style.letter_spacing) css += QStringLiteral("letter-spacing:%1%;").arg(100 + *style.letter_spacing);
  return css;
}

// The character format the toolkit's importer makes of a span that states all six styles:
// "text-decoration" sets underline, overline and strike-out when it says none, only the
// underline otherwise; a colour or size it cannot read is left unset.
QTextCharFormat span_format(const SpanStyle& style) {
  QTextCharFormat format;
  format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(style.italic);
  format.setProperty(QTextFormat::FontUnderline, style.underline);
  format.setUnderlineStyle(style.underline ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
  if (!style.underline) {
    format.setFontOverline(false);
    format.setFontStrikeOut(false);
  }
  // Leaving the brush unset for an unreadable colour lets the toolkit's default apply instead of
  // painting with an invalid one.
  if (const QColor color = document_color(style.color); color.isValid()) format.setForeground(color);
  // The defaults replace only a size of 0, so a negative one can arrive here and is skipped.
  if (style.font_size > 0) format.setFontPointSize(style.font_size);
  format.setFontFamilies(font_families_for(style.font_family));
  // Must follow the underline set above, because a dotted, dashed or wavy style replaces the plain
  // line.
  set_run_extras(format, style);
  return format;
}

// The object's runs cut at line breaks: one list per line, empty for an empty line.
std::vector<std::vector<TextRunModel>> run_lines(const TextObjectModel& obj) {
  std::vector<TextRunModel> runs = obj.runs;
  // Without runs the plain text acts as a single run with no overrides, so the callers need no
  // separate case.
  if (runs.empty()) runs.push_back(TextRunModel{obj.text});
  std::vector<std::vector<TextRunModel>> lines(1);
  for (const TextRunModel& run : runs) {
    const QStringList pieces = run.text.split(QLatin1Char('\n'));
    // The first piece continues the current line, and each further one opens a new line. "a\nb"
    // gives two lines, "a\n" gives "a" and an empty line, and empty text still gives one empty
    // line. Runs without a break collect in the same line.
    for (qsizetype i = 0; i < pieces.size(); ++i) {
      if (i > 0) lines.emplace_back();
      if (!pieces[i].isEmpty()) lines.back().push_back(styled_like(run, pieces[i]));
    }
  }
  return lines;
}

// Only "center" and "right" pass; all else, "justify" included, counts as "left" for the object as
// a whole. Justified text comes from a paragraph's own setting.
QString alignment_name(const TextObjectModel& obj) {
  return obj.text_align == "center" || obj.text_align == "right" ? obj.text_align : QStringLiteral("left");
}

// Clears the overrides that only repeat the object's own style.
void clear_default_overrides(TextRunModel& run, const TextStyleDefaults& d) {
  // An unset optional never equals a plain value, so these tests touch only overrides that are
  // set.
  if (run.bold == d.bold) run.bold.reset();
  if (run.italic == d.italic) run.italic.reset();
  if (run.underline == d.underline) run.underline.reset();
  if (run.font_size == d.font_size) run.font_size.reset();
  if (run.font_family == d.font_family) run.font_family.reset();
  if (run.color && _same_color(run.color, d.color)) run.color.reset();
  // Zero is normal spacing and needs no override. Baseline, caps and underline style have no
  // object default and are kept.
  if (run.letter_spacing == 0) run.letter_spacing.reset();
}

// AlignAbsolute ties left and right to the real sides; without it the toolkit swaps them in
// right-to-left text.
Qt::Alignment toolkit_alignment(const QString& align) {
  if (align == TextAlign::Center) return Qt::AlignHCenter;
  if (align == TextAlign::Right) return Qt::AlignRight | Qt::AlignAbsolute;
  if (align == TextAlign::Justify) return Qt::AlignJustify;
  return Qt::AlignLeft | Qt::AlignAbsolute;
}

// Tests single bits, since the value may also carry AlignAbsolute or a vertical flag. With no
// known bit the result is left.
QString alignment_of(Qt::Alignment alignment) {
  if (alignment & Qt::AlignHCenter) return TextAlign::Center;
  if (alignment & Qt::AlignRight) return TextAlign::Right;
  if (alignment & Qt::AlignJustify) return TextAlign::Justify;
  return TextAlign::Left;
}

QTextOption::TabType toolkit_tab(const QString& align) {
  if (align == TextAlign::Right) return QTextOption::RightTab;
  if (align == TextAlign::Center) return QTextOption::CenterTab;
  if (align == QLatin1String("decimal")) return QTextOption::DelimiterTab;
  return QTextOption::LeftTab;
}

QString tab_alignment(QTextOption::TabType type) {
  switch (type) {
    case QTextOption::RightTab:
      return TextAlign::Right;
    case QTextOption::CenterTab:
      return TextAlign::Center;
    case QTextOption::DelimiterTab:
      return QStringLiteral("decimal");
    case QTextOption::LeftTab:
      break;
  }
  return TextAlign::Left;
}

// The block format of a paragraph's own settings (only those it sets).
QTextBlockFormat paragraph_format(const ParagraphModel& paragraph) {
  QTextBlockFormat format;
  // Settings that are not set leave no property behind, so merging this format into a block keeps
  // the block's own value for them.
  if (paragraph.align) format.setAlignment(toolkit_alignment(*paragraph.align));
  if (paragraph.indent_left) format.setLeftMargin(*paragraph.indent_left);
  if (paragraph.indent_right) format.setRightMargin(*paragraph.indent_right);
  if (paragraph.first_line_indent) format.setTextIndent(*paragraph.first_line_indent);
  if (paragraph.space_before) format.setTopMargin(*paragraph.space_before);
  if (paragraph.space_after) format.setBottomMargin(*paragraph.space_after);
  // A block has one line height with one type, so a fixed distance wins over proportional spacing
  // when both are set.
  if (paragraph.line_distance) {
    format.setLineHeight(*paragraph.line_distance, QTextBlockFormat::FixedHeight);
  } else if (paragraph.line_spacing) {
    format.setLineHeight(*paragraph.line_spacing, QTextBlockFormat::ProportionalHeight);
  }
  if (!paragraph.tabs.empty()) {
    QList<QTextOption::Tab> tabs;
    for (const TabStopModel& tab : paragraph.tabs) {
      QTextOption::Tab stop(tab.position, toolkit_tab(tab.align));
      // The toolkit lines such a tab up at a delimiter, which has to be given; here it is the
      // point.
      if (tab.align == QLatin1String("decimal")) stop.delimiter = QLatin1Char('.');
      tabs << stop;
    }
    format.setTabPositions(tabs);
  }
  return format;
}

// Reverses paragraph_format. For the other margins and the indents 0 means not set, but alignment
// and space after go by whether the property exists.
ParagraphModel paragraph_of(const QTextBlockFormat& format) {
  ParagraphModel paragraph;
  if (format.hasProperty(QTextFormat::BlockAlignment)) paragraph.align = alignment_of(format.alignment());
  if (format.leftMargin() != 0) paragraph.indent_left = format.leftMargin();
  if (format.rightMargin() != 0) paragraph.indent_right = format.rightMargin();
  if (format.textIndent() != 0) paragraph.first_line_indent = format.textIndent();
  if (format.topMargin() != 0) paragraph.space_before = format.topMargin();
  // An explicit 0 has to be told from no setting, because the object has its own paragraph
  // spacing: with a spacing of 12, a paragraph set to 0 must keep that 0.
  if (format.hasProperty(QTextFormat::BlockBottomMargin)) paragraph.space_after = format.bottomMargin();
  if (format.lineHeightType() == QTextBlockFormat::FixedHeight) {
    paragraph.line_distance = format.lineHeight();
  } else if (format.lineHeightType() == QTextBlockFormat::ProportionalHeight) {
    // Proportional height is a percentage held as a whole number, so it is rounded.
    paragraph.line_spacing = qRound(format.lineHeight());
  }
  for (const QTextOption::Tab& tab : format.tabPositions())
    paragraph.tabs.push_back(TabStopModel{tab.position, tab_alignment(tab.type)});
  return paragraph;
}

}  // namespace

// Gives the stored style even when the run is not underlined, so a caller that draws the line must
// check the underline itself.
std::optional<QString> underline_style_of(const QTextCharFormat& format) {
  if (!format.hasProperty(kUnderlineStyleProperty)) return std::nullopt;
  return format.stringProperty(kUnderlineStyleProperty);
}

// Removes settings that only repeat the object's, so that a later change to the object reaches
// these paragraphs too. Works on copies and leaves the input as it is.
std::vector<ParagraphModel> normalize_paragraphs(const std::vector<ParagraphModel>& paragraphs,
                                                 const TextObjectModel& obj) {
  const QString align = alignment_name(obj);
  std::vector<ParagraphModel> kept;
  for (ParagraphModel paragraph : paragraphs) {
    if (paragraph.align == align) paragraph.align.reset();
    // Spacing is kept when a fixed distance is set beside it, even if it equals the object's line
    // height.
    if (paragraph.line_spacing == obj.line_height && !paragraph.line_distance) paragraph.line_spacing.reset();
    // A negative object spacing counts as 0, so a paragraph with 0 is then a mere repeat.
    if (paragraph.space_after == std::max(0, obj.paragraph_spacing)) paragraph.space_after.reset();
    kept.push_back(std::move(paragraph));
  }
  while (!kept.empty() && kept.back().is_default()) kept.pop_back();
  // Only entries at the end are dropped. Those in between must stay, because an entry belongs to
  // the paragraph at its index: with only the third of five paragraphs set, three entries remain.
  return kept;
}

// Entries and blocks are paired by position. Blocks beyond the list keep their format and surplus
// entries are ignored, so the document must already hold the object's text.
void apply_paragraph_formats(QTextDocument& document, const TextObjectModel& obj) {
  if (obj.paragraphs.empty()) return;
  QTextCursor cursor(&document);
  // Groups the changes to all blocks into one edit, which is also one undo step.
  cursor.beginEditBlock();
  size_t index = 0;
  for (QTextBlock block = document.begin(); block.isValid() && index < obj.paragraphs.size();
       block = block.next(), ++index) {
    // The loop header still advances the index here, so later entries stay in step with their
    // blocks.
    if (obj.paragraphs[index].is_default()) continue;
    cursor.setPosition(block.position());
    // Merging instead of setting keeps what the block already has, such as the object's alignment,
    // where the paragraph says nothing.
    cursor.mergeBlockFormat(paragraph_format(obj.paragraphs[index]));
  }
  cursor.endEditBlock();
}

std::vector<ParagraphModel> paragraphs_from_document(const QTextDocument& document, const TextObjectModel& obj) {
  std::vector<ParagraphModel> paragraphs;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    paragraphs.push_back(paragraph_of(block.blockFormat()));
  return normalize_paragraphs(paragraphs, obj);
}

// Fills in the built-in colour, size and family for an empty or 0 value, by the same rule
// span_style uses for runs, so those three defaults are usable as they stand.
TextStyleDefaults _obj_defaults(const TextObjectModel& obj) {
  TextStyleDefaults d;
  d.bold = obj.bold;
  d.italic = obj.italic;
  d.underline = obj.underline;
  d.color = obj.color.isEmpty() ? DEFAULT_COLOR : obj.color;
  d.font_size = obj.font_size == 0 ? DEFAULT_FONT_SIZE : obj.font_size;
  d.font_family = obj.font_family.isEmpty() ? DEFAULT_FONT_FAMILY : obj.font_family;
  return d;
}

QString plain_text_from_runs(const std::vector<TextRunModel>& runs) {
  QString text;
  for (const TextRunModel& run : runs) text += run.text;
  return text;
}

void replace_object_text(TextObjectModel& obj, const QString& text) {
  // Paragraph settings go by index and could land on the wrong lines after an edit, so any change
  // of text drops them. The comparison needs the old text, so obj.text is assigned last.
  if (text != obj.text) obj.paragraphs.clear();
  // Runs are compared by their own joined text, so they and their styling survive when the new
  // text is what they already spell.
  if (!obj.runs.empty() && text != plain_text_from_runs(obj.runs)) obj.runs.clear();
  obj.text = text;
}

// Brings runs to their shortest form. Without an object, overrides are kept as they are and only
// empty runs and joins are handled.
std::vector<TextRunModel> normalize_runs(const std::vector<TextRunModel>& runs, const TextObjectModel* obj) {
  const std::optional<TextStyleDefaults> defaults =
      obj ? std::optional(_obj_defaults(*obj)) : std::nullopt;
  std::vector<TextRunModel> kept;
  for (const TextRunModel& run : runs) {
    // Dropping empty runs first lets equal neighbours on both sides of one be joined.
    if (run.text.isEmpty()) continue;
    TextRunModel copy = run;
    // Must come before the comparison below: in a bold object, a run marked bold and one with no
    // mark look the same, and only after clearing do their keys match.
    if (defaults) clear_default_overrides(copy, *defaults);
    if (!kept.empty() && kept.back().style_key() == copy.style_key()) {
      kept.back().text += copy.text;
    } else {
      kept.push_back(std::move(copy));
    }
  }
  // Without a single override the runs say no more than the plain text, so the result is empty:
  // "He" and "llo" join to "Hello" and then vanish. Callers must therefore keep the text in the
  // object as well.
  for (const TextRunModel& run : kept) {
    if (run.has_overrides()) return kept;
  }
  return {};
}

// Compares the written form without case or outer spaces, so "#FFF" equals " #fff" but not
// "#ffffff". Two missing colours are equal; one missing and one given are not.
bool _same_color(const std::optional<QString>& left, const std::optional<QString>& right) {
  if (!left || !right) return !left && !right;
  return left->trimmed().toLower() == right->trimmed().toLower();
}

QString _span_html(const TextRunModel& run, const TextStyleDefaults& d) {
  const SpanStyle style = span_style(run, d);
  // States all six styles even where they match the object, so the result does not depend on the
  // importer's defaults. The family names are joined with "','" inside the outer quotes, which
  // gives 'A','B'.
  const QString styles = QStringLiteral(
                             "font-weight:%1;font-style:%2;text-decoration:%3;color:%4;"
                             "font-size:%5pt;font-family:'%6';")
                             .arg(style.bold ? "700" : "400", style.italic ? "italic" : "normal",
                                  style.underline ? "underline" : "none", css_color(style.color))
                             .arg(style.font_size)
                             .arg(font_families_for(style.font_family).join(QStringLiteral("','"))) +
                         extras_css(style);
  // Both values go into one arg() call, so a "%1" or "%2" typed by the user stays text and is not
  // taken for a place marker.
  return QStringLiteral("<span style=\"%1\">%2</span>").arg(styles, escape_html(run.text));
}

// Gives one <p> for each line and writes only the object's alignment; per-paragraph settings are
// not part of the HTML.
QString runs_to_html(const TextObjectModel& obj) {
  const TextStyleDefaults defaults = _obj_defaults(obj);
  const QString align = alignment_name(obj);
  QString html;
  for (const auto& line : run_lines(obj)) {
    QString body;
    for (const TextRunModel& span : line) body += _span_html(span, defaults);
    // A paragraph with nothing in it would lose its line height, so an empty line gets a break.
    if (line.empty()) body = QStringLiteral("<br/>");
    // The zero margin replaces the space the importer otherwise puts around a <p>.
    html += QStringLiteral("<p align=\"%1\" style=\"margin:0;\">%2</p>").arg(align, body);
  }
  return html;
}

bool has_unbreakable_run(const QString& text) {
  // Far more letters than a line of any text layer holds.
  constexpr int kUnbreakableRun = 500;
  // Counts UTF-16 units since the last space: 500 in a row still give false, the 501st gives true.
  // A character outside the basic plane counts twice.
  int run = 0;
  for (const QChar c : text) {
    run = c.isSpace() ? 0 : run + 1;
    if (run > kUnbreakableRun) return true;
  }
  return false;
}

// Builds directly what runs_to_html describes, without going through the HTML parser. Everything
// in the document is replaced.
void write_runs_to_document(QTextDocument& document, const TextObjectModel& obj) {
  const TextStyleDefaults defaults = _obj_defaults(obj);
  const QString align = alignment_name(obj);
  QTextBlockFormat paragraph;
  paragraph.setAlignment(toolkit_alignment(align));
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  document.clear();
  bool first = true;
  for (const auto& line : run_lines(obj)) {
    if (first) {
      // A cleared document still has one empty block, so the first line formats that one;
      // inserting a block here would leave a blank paragraph on top.
      cursor.setBlockFormat(paragraph);
    } else {
      // The empty character format keeps the new block from taking over the style of the span
      // before it.
      cursor.insertBlock(paragraph, QTextCharFormat());
    }
    first = false;
    // An empty line holds a line break, as <br/> gives, so that it keeps a line's height.
    if (line.empty()) cursor.insertText(QString(QChar::LineSeparator), QTextCharFormat());
    for (const TextRunModel& span : line) cursor.insertText(span.text, span_format(span_style(span, defaults)));
  }
  cursor.endEditBlock();
}

// Qt records an explicitly set attribute as a property of the character format; an unset
// one is absent (and would read back as the toolkit's default, e.g. black text). Underline
// set through a character format or through HTML is recorded as TextUnderlineStyle in
// Qt 6; the older FontUnderline property is honoured too.
TextRunModel _run_from_fragment(const QTextFragment& fragment, const TextStyleDefaults& d) {
  const QTextCharFormat format = fragment.charFormat();
  TextRunModel run;
  run.text = fragment.text();
  // The weight is reduced to bold or not bold, as the model has no steps between.
  if (format.hasProperty(QTextFormat::FontWeight)) run.bold = format.font().bold();
  if (format.hasProperty(QTextFormat::FontItalic)) run.italic = format.fontItalic();
  if (format.hasProperty(QTextFormat::TextUnderlineStyle) || format.hasProperty(QTextFormat::FontUnderline)) {
    run.underline = format.fontUnderline();
  }
  if (format.hasProperty(QTextFormat::ForegroundBrush)) {
    run.color = document_color_text(format.foreground().color()).toLower();
  }
  if (format.hasProperty(QTextFormat::FontPointSize)) {
    // The model holds whole points, so 11.6 becomes 12, and a size that rounds to 0 is dropped.
    const int size = qRound(format.fontPointSize());
    if (size > 0) run.font_size = size;
  }
  if (format.hasProperty(QTextFormat::FontFamilies)) {
    // The model holds one family name, so only the first of the list is read. An empty list sets
    // nothing.
    const QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
    if (!families.isEmpty()) run.font_family = families.first();
  } else if (format.hasProperty(QTextFormat::FontFamily)) {
    run.font_family = format.property(QTextFormat::FontFamily).toString();
  }
  read_run_extras(format, run);
  // Comes last, when all fields are filled. Text written by span_format states its styles in full,
  // so without this step every run read back would carry overrides that later changes to the
  // object could not reach.
  clear_default_overrides(run, d);
  return run;
}

// The result is empty when no style differs from the object's, so a caller needing the text must
// read it from the document.
std::vector<TextRunModel> runs_from_document(const QTextDocument& document, const TextObjectModel& obj) {
  const TextStyleDefaults defaults = _obj_defaults(obj);
  std::vector<TextRunModel> runs;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // The break between two blocks becomes a run of its own, the reverse of the cut in run_lines:
    // blocks "a" and "b" give "a", "\n", "b". It has no overrides, so normalize_runs joins it to
    // an unstyled neighbour.
    if (block != document.begin()) runs.push_back(TextRunModel{"\n"});
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.isValid() && !fragment.text().isEmpty()) {
        runs.push_back(_run_from_fragment(fragment, defaults));
      }
    }
  }
  return normalize_runs(runs, &obj);
}

}  // namespace maquetra
