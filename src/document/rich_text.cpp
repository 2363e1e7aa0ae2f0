#include "document/rich_text.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include "document/colors.h"
#include "document/font_library.h"

namespace maquetra {

namespace {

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

TextRunModel styled_like(const TextRunModel& style, const QString& text) {
  TextRunModel run = style;
  run.text = text;
  return run;
}

// A run's six styles, the object's own where the run sets none.
struct SpanStyle {
  bool bold;
  bool italic;
  bool underline;
  QString color;
  int font_size;
  QString font_family;
};

SpanStyle span_style(const TextRunModel& run, const TextStyleDefaults& d) {
  return SpanStyle{run.bold.value_or(d.bold),
                   run.italic.value_or(d.italic),
                   run.underline.value_or(d.underline),
                   run.color && !run.color->isEmpty() ? *run.color : d.color,
                   run.font_size && *run.font_size != 0 ? *run.font_size : d.font_size,
                   run.font_family && !run.font_family->isEmpty() ? *run.font_family : d.font_family};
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
  if (const QColor color = document_color(style.color); color.isValid()) format.setForeground(color);
  if (style.font_size > 0) format.setFontPointSize(style.font_size);
  format.setFontFamilies(font_families_for(style.font_family));
  return format;
}

// The object's runs cut at line breaks: one list per line, empty for an empty line.
std::vector<std::vector<TextRunModel>> run_lines(const TextObjectModel& obj) {
  std::vector<TextRunModel> runs = obj.runs;
  if (runs.empty()) runs.push_back(TextRunModel{obj.text, {}, {}, {}, {}, {}, {}});
  std::vector<std::vector<TextRunModel>> lines(1);
  for (const TextRunModel& run : runs) {
    const QStringList pieces = run.text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
      if (i > 0) lines.emplace_back();
      if (!pieces[i].isEmpty()) lines.back().push_back(styled_like(run, pieces[i]));
    }
  }
  return lines;
}

QString alignment_name(const TextObjectModel& obj) {
  return obj.text_align == "center" || obj.text_align == "right" ? obj.text_align : QStringLiteral("left");
}

// Clears the overrides that only repeat the object's own style.
void clear_default_overrides(TextRunModel& run, const TextStyleDefaults& d) {
  if (run.bold == d.bold) run.bold.reset();
  if (run.italic == d.italic) run.italic.reset();
  if (run.underline == d.underline) run.underline.reset();
  if (run.font_size == d.font_size) run.font_size.reset();
  if (run.font_family == d.font_family) run.font_family.reset();
  if (run.color && _same_color(run.color, d.color)) run.color.reset();
}

}  // namespace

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
  if (!obj.runs.empty() && text != plain_text_from_runs(obj.runs)) obj.runs.clear();
  obj.text = text;
}

std::vector<TextRunModel> normalize_runs(const std::vector<TextRunModel>& runs, const TextObjectModel* obj) {
  const std::optional<TextStyleDefaults> defaults =
      obj ? std::optional(_obj_defaults(*obj)) : std::nullopt;
  std::vector<TextRunModel> kept;
  for (const TextRunModel& run : runs) {
    if (run.text.isEmpty()) continue;
    TextRunModel copy = run;
    if (defaults) clear_default_overrides(copy, *defaults);
    if (!kept.empty() && kept.back().style_key() == copy.style_key()) {
      kept.back().text += copy.text;
    } else {
      kept.push_back(std::move(copy));
    }
  }
  for (const TextRunModel& run : kept) {
    if (run.has_overrides()) return kept;
  }
  return {};
}

bool _same_color(const std::optional<QString>& left, const std::optional<QString>& right) {
  if (!left || !right) return !left && !right;
  return left->trimmed().toLower() == right->trimmed().toLower();
}

QString _span_html(const TextRunModel& run, const TextStyleDefaults& d) {
  const SpanStyle style = span_style(run, d);
  const QString styles = QStringLiteral(
                             "font-weight:%1;font-style:%2;text-decoration:%3;color:%4;"
                             "font-size:%5pt;font-family:'%6';")
                             .arg(style.bold ? "700" : "400", style.italic ? "italic" : "normal",
                                  style.underline ? "underline" : "none", css_color(style.color))
                             .arg(style.font_size)
                             .arg(font_families_for(style.font_family).join(QStringLiteral("','")));
  return QStringLiteral("<span style=\"%1\">%2</span>").arg(styles, escape_html(run.text));
}

QString runs_to_html(const TextObjectModel& obj) {
  const TextStyleDefaults defaults = _obj_defaults(obj);
  const QString align = alignment_name(obj);
  QString html;
  for (const auto& line : run_lines(obj)) {
    QString body;
    for (const TextRunModel& span : line) body += _span_html(span, defaults);
    if (line.empty()) body = QStringLiteral("<br/>");
    html += QStringLiteral("<p align=\"%1\" style=\"margin:0;\">%2</p>").arg(align, body);
  }
  return html;
}

bool has_unbreakable_run(const QString& text) {
  // Far more letters than a line of any text layer holds.
  constexpr int kUnbreakableRun = 500;
  int run = 0;
  for (const QChar c : text) {
    run = c.isSpace() ? 0 : run + 1;
    if (run > kUnbreakableRun) return true;
  }
  return false;
}

void write_runs_to_document(QTextDocument& document, const TextObjectModel& obj) {
  const TextStyleDefaults defaults = _obj_defaults(obj);
  const QString align = alignment_name(obj);
  QTextBlockFormat paragraph;
  paragraph.setAlignment(align == "center"  ? Qt::AlignHCenter
                         : align == "right" ? Qt::AlignRight | Qt::AlignAbsolute
                                            : Qt::AlignLeft | Qt::AlignAbsolute);
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  document.clear();
  bool first = true;
  for (const auto& line : run_lines(obj)) {
    if (first) {
      cursor.setBlockFormat(paragraph);
    } else {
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
  if (format.hasProperty(QTextFormat::FontWeight)) run.bold = format.font().bold();
  if (format.hasProperty(QTextFormat::FontItalic)) run.italic = format.fontItalic();
  if (format.hasProperty(QTextFormat::TextUnderlineStyle) || format.hasProperty(QTextFormat::FontUnderline)) {
    run.underline = format.fontUnderline();
  }
  if (format.hasProperty(QTextFormat::ForegroundBrush)) {
    run.color = document_color_text(format.foreground().color()).toLower();
  }
  if (format.hasProperty(QTextFormat::FontPointSize)) {
    const int size = qRound(format.fontPointSize());
    if (size > 0) run.font_size = size;
  }
  if (format.hasProperty(QTextFormat::FontFamilies)) {
    const QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
    if (!families.isEmpty()) run.font_family = families.first();
  } else if (format.hasProperty(QTextFormat::FontFamily)) {
    run.font_family = format.property(QTextFormat::FontFamily).toString();
  }
  clear_default_overrides(run, d);
  return run;
}

std::vector<TextRunModel> runs_from_document(const QTextDocument& document, const TextObjectModel& obj) {
  const TextStyleDefaults defaults = _obj_defaults(obj);
  std::vector<TextRunModel> runs;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block != document.begin()) runs.push_back(TextRunModel{"\n", {}, {}, {}, {}, {}, {}});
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
