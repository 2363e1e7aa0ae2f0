// The text of every fixture with a reference trace, paragraph by paragraph: each
// paragraph's alignment and each run's size, bold, italic and colour as the trace states.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include "importers/pub_import.h"
#include "qt_printers.h"
#include "test_support.h"

namespace maquetra {
namespace {

struct TraceSpan {
  QString text;
  double size_pt = 0;
  bool bold = false;
  bool italic = false;
  QString colour;
};

// One line of a traced paragraph (a line break starts another with the same alignment).
struct TraceLine {
  QString align;
  std::vector<TraceSpan> spans;

  QString text() const {
    QString joined;
    for (const TraceSpan& span : spans) joined += span.text;
    return joined.simplified();
  }
};

QString attribute(const QString& line, const QString& key) {
  const QRegularExpression pattern(QRegularExpression::escape(key) + QStringLiteral(": ([^,)]+)"));
  const QRegularExpressionMatch match = pattern.match(line);
  return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

std::vector<TraceLine> read_trace_lines(const QString& path) {
  std::vector<TraceLine> lines;
  QString align;
  TraceSpan span;
  bool in_paragraph = false;
  for (const QString& raw : QString::fromUtf8(test::read_all(path)).split('\n')) {
    const QString line = raw.trimmed();
    if (line.startsWith("openParagraph")) {
      align = attribute(line, "fo:text-align");
      lines.push_back({align, {}});
      in_paragraph = true;
    } else if (line.startsWith("closeParagraph")) {
      in_paragraph = false;
    } else if (in_paragraph && line.startsWith("openSpan")) {
      span = TraceSpan{};
      span.size_pt = attribute(line, "fo:font-size").chopped(2).toDouble() * 72;
      span.bold = attribute(line, "fo:font-weight") == "bold";
      span.italic = attribute(line, "fo:font-style") == "italic";
      span.colour = attribute(line, "fo:color").toUpper();
    } else if (in_paragraph && line.startsWith("insertText (")) {
      span.text = line.mid(12).chopped(1);
      if (!span.text.isEmpty()) lines.back().spans.push_back(span);
    } else if (in_paragraph && line.startsWith("insertSpace")) {
      span.text = QStringLiteral(" ");
      lines.back().spans.push_back(span);
    } else if (in_paragraph && line.startsWith("insertLineBreak")) {
      lines.push_back({align, {}});
    }
  }
  std::erase_if(lines, [](const TraceLine& traced) { return traced.text().isEmpty(); });
  return lines;
}

// A line of an imported text layer with the style of each of its characters.
struct ImportedLine {
  QString align;
  QString text;
  std::vector<TextRunModel> styles;  // one per character, every field set
};

std::vector<ImportedLine> imported_lines(const ProjectModel& project) {
  std::vector<ImportedLine> lines;
  for (const auto& [page, layer] : project.all_layers()) {
    const auto* text = layer->as<TextObjectModel>();
    if (text == nullptr) continue;
    std::vector<TextRunModel> runs = text->runs;
    if (runs.empty()) runs.push_back(TextRunModel{text->text});
    lines.push_back({});
    size_t paragraph = 0;
    const auto align_of = [&](size_t index) {
      return index < text->paragraphs.size() && text->paragraphs[index].align ? *text->paragraphs[index].align
                                                                               : text->text_align;
    };
    lines.back().align = align_of(0);
    for (const TextRunModel& run : runs) {
      TextRunModel style = run;
      style.bold = run.bold.value_or(text->bold);
      style.italic = run.italic.value_or(text->italic);
      style.font_size = run.font_size.value_or(text->font_size);
      style.color = run.color.value_or(text->color).toUpper();
      for (const QChar c : run.text) {
        ImportedLine& line = lines.back();
        if (c == '\n') {
          lines.push_back({align_of(++paragraph), {}, {}});
        } else if (!c.isSpace() || (!line.text.isEmpty() && !line.text.endsWith(' '))) {
          // Spaces collapse as the trace's words do.
          line.text += c.isSpace() ? QChar(' ') : c;
          line.styles.push_back(style);
        }
      }
    }
  }
  for (ImportedLine& line : lines) {
    if (!line.text.endsWith(' ')) continue;
    line.text.chop(1);
    line.styles.pop_back();
  }
  return lines;
}

// Why the imported line does not show the traced one, or empty when it does.
QString difference(const TraceLine& traced, const ImportedLine& imported) {
  if (traced.align != imported.align) return "aligned " + imported.align + ", traced " + traced.align;
  qsizetype at = 0;
  for (const TraceSpan& span : traced.spans) {
    const QString words = span.text.simplified();
    if (words.isEmpty()) continue;
    const qsizetype found = imported.text.indexOf(words, at);
    if (found < 0) return "no \"" + words + "\"";
    at = found + words.size();
    for (const qsizetype index : {found, at - 1}) {
      const TextRunModel& style = imported.styles[static_cast<size_t>(index)];
      const QString where = " at \"" + words + "\"";
      if (std::abs(*style.font_size - span.size_pt) > 0.51)
        return QString("size %1, traced %2").arg(*style.font_size).arg(span.size_pt) + where;
      if (*style.bold != span.bold) return QString("bold %1, traced %2").arg(*style.bold).arg(span.bold) + where;
      if (*style.italic != span.italic)
        return QString("italic %1, traced %2").arg(*style.italic).arg(span.italic) + where;
      if (*style.color != span.colour) return "colour " + *style.color + ", traced " + span.colour + where;
    }
  }
  return {};
}

TEST(PubTraceTest, ParagraphAlignmentAndRunStylesFollowTheReferenceTraces) {
  MAQUETRA_REQUIRE_FIXTURES();
  const QString root = test::fixtures_dir() + "/pub/";
  QStringList traces;
  for (const QString& name : QDir(root + "oracle/raw/poi").entryList({"*.pub.raw.txt"})) traces << "poi/" + name;
  // The Publisher 98 file of the older reference set keeps its text in the text stream too.
  traces << "legacy/pub8.5-pub98.t2.pub.raw.txt";
  int files = 0;
  int checked = 0;
  for (const QString& trace : traces) {
    const QString file = QString(trace).remove(".raw.txt");
    const QString trace_path = trace.startsWith("poi/") ? root + "oracle/raw/" + trace
                                                        : root + "legacy/traces/" + QString(trace).remove("legacy/");
    const std::vector<TraceLine> lines = read_trace_lines(trace_path);
    if (lines.empty()) continue;  // the reference tool could not read the file
    SCOPED_TRACE(file.toStdString());
    const std::vector<ImportedLine> imported = imported_lines(import_pub(root + file).project);
    for (const TraceLine& line : lines) {
      // The reference tool repeats a linked story in each of its frames: any line of the
      // same text may be the one.
      QString why = "no line \"" + line.text() + "\"";
      std::vector<ImportedLine> candidates;
      for (const ImportedLine& candidate : imported) {
        if (candidate.text == line.text()) candidates.push_back(candidate);
      }
      // A paragraph that a full frame cut: its start ends one frame, its rest begins the next.
      for (size_t i = 0; candidates.empty() && i < imported.size(); ++i) {
        const ImportedLine& head = imported[i];
        if (head.text.isEmpty() || !line.text().startsWith(head.text + ' ')) continue;
        for (const ImportedLine& tail : imported) {
          if (head.text + ' ' + tail.text != line.text()) continue;
          ImportedLine joined = head;
          joined.text += ' ' + tail.text;
          joined.styles.push_back(tail.styles.front());
          joined.styles.insert(joined.styles.end(), tail.styles.begin(), tail.styles.end());
          candidates.push_back(joined);
        }
      }
      for (const ImportedLine& candidate : candidates) {
        why = difference(line, candidate);
        if (why.isEmpty()) break;
      }
      EXPECT_TRUE(why.isEmpty()) << why.toStdString();
      ++checked;
    }
    ++files;
  }
  EXPECT_EQ(files, 20);
  EXPECT_GT(checked, 400);
}

}  // namespace
}  // namespace maquetra
