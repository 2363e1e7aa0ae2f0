/*
 * Checks how styled text travels between the object model, HTML markup and a QTextDocument. A text
 * object holds defaults plus runs, and paragraph records, that state only what differs from those
 * defaults. The cases normalize such lists, write them out as markup or straight into a document,
 * read them back and compare. Since reading compares the document with the object, the same object
 * has to be given to both directions.
 */
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextDocument>

#include "document/rich_text.h"

namespace maquetra {
namespace {

// A run with no override set, so it takes its look from the object.
TextRunModel run(const QString& text) { return TextRunModel{text, {}, {}, {}, {}, {}, {}}; }
TextRunModel bold_run(const QString& text) {
  TextRunModel r = run(text);
  r.bold = true;
  return r;
}

TextObjectModel text_object(const QString& text = "Text") {
  TextObjectModel obj;
  obj.id = "t";
  obj.name = "t";
  obj.text = text;
  return obj;
}

// "Save 50%" over "now": a large red serif "50%", an underlined italic "now".
TextObjectModel sale_object() {
  // The plain text and the joined texts of the runs must agree, line break included: "Save " +
  // "50%" + "\n" + "now".
  TextObjectModel obj = text_object("Save 50%\nnow");
  TextRunModel big = bold_run("50%");
  big.font_size = 48;
  big.color = "#FF0000";
  big.font_family = "DejaVu Serif";
  TextRunModel under = run("now");
  under.underline = true;
  under.italic = true;
  obj.runs = {run("Save "), big, run("\n"), under};
  return obj;
}

TEST(RichText, NormalizeMergesAndDropsUniformRuns) {
  // Runs that carry no override say nothing beyond the object's own text, so the list becomes
  // empty instead of one plain run "ab".
  EXPECT_TRUE(normalize_runs({run("a"), run("b")}).empty());

  const auto merged = normalize_runs({bold_run("A"), bold_run("B"), run("C")});
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_EQ(merged[0].text, "AB");
  EXPECT_EQ(merged[0].bold, true);
  EXPECT_EQ(merged[1].text, "C");

  // The empty run is dropped before neighbours are compared; otherwise it would keep the two bold
  // runs apart.
  const auto across_empty = normalize_runs({bold_run("A"), run(""), bold_run("B"), run("C")});
  ASSERT_EQ(across_empty.size(), 2u);
  EXPECT_EQ(across_empty[0].text, "AB");
}

TEST(RichText, NormalizeClearsOverridesEqualToTheObject) {
  TextObjectModel obj = text_object();
  obj.color = "#111111";
  // Blanks around a colour do not make it a different one, so each spelling equals the object's
  // colour and is cleared.
  for (const char* spelling : {"#111111 ", "#111111", " #111111"}) {
    TextRunModel coloured = run("x");
    coloured.color = spelling;
    EXPECT_TRUE(normalize_runs({coloured, run("y")}, &obj).empty()) << spelling;
  }
  // Case does not count either: #ABCDEF is the object's #abcdef.
  TextRunModel upper = run("x");
  upper.color = "#ABCDEF";
  obj.color = "#abcdef";
  EXPECT_TRUE(normalize_runs({upper}, &obj).empty());

  obj.bold = true;
  // Bold on a bold object is no difference, so the override goes, and with it the last reason to
  // keep a run.
  EXPECT_TRUE(normalize_runs({bold_run("x")}, &obj).empty());
  EXPECT_EQ(normalize_runs({bold_run("x")}).size(), 1u);  // without an object nothing is cleared

  TextRunModel original = bold_run("keep");
  const auto copy = normalize_runs({original}, &obj);
  EXPECT_EQ(original.bold, true);  // the input is not changed
}

TEST(RichText, HtmlHasOneParagraphPerLineAndFullSpans) {
  TextObjectModel obj = text_object("a\n\nb");
  obj.text_align = "center";
  const QString html = runs_to_html(obj);
  // The empty middle line gets a paragraph of its own, holding only a line break; without it the
  // blank line would be lost.
  EXPECT_EQ(html.count("<p "), 3);
  EXPECT_TRUE(html.contains("<p align=\"center\" style=\"margin:0;\"><br/></p>"));
  EXPECT_TRUE(html.startsWith(
      "<p align=\"center\" style=\"margin:0;\"><span style=\"font-weight:400;font-style:normal;"
      "text-decoration:none;color:#111111;font-size:36pt;font-family:'Arial','Liberation Sans';\">a</span></p>"))
      << html.toStdString();

  TextObjectModel sale = text_object("Save 50%");
  sale.runs = {run("Save "), bold_run("50%")};
  const QString sale_html = runs_to_html(sale);
  EXPECT_EQ(sale_html.count("<p "), 1);
  // The two runs share one paragraph, and each span states the full style, the object's defaults
  // included.
  EXPECT_EQ(sale_html.count("<span"), 2);
  EXPECT_TRUE(sale_html.contains("font-weight:700;font-style:normal;text-decoration:none;color:#111111;"
                                 "font-size:36pt;font-family:'Arial','Liberation Sans';\">50%</span>"));

  obj.text_align = "justify";
  obj.text = "1 < 2 & 3 > \"x\" 'y'";
  EXPECT_TRUE(runs_to_html(obj).contains("1 &lt; 2 &amp; 3 &gt; &quot;x&quot; &#x27;y&#x27;"));
  // The markup has no justify of its own: such an object is written as aligned left.
  EXPECT_TRUE(runs_to_html(obj).startsWith("<p align=\"left\""));
}

// Paragraphs, their formats and every fragment with its format, one line each.
std::string document_outline(const QTextDocument& document) {
  // Lists the properties that are explicitly set, as id=value, so two formats with the same look
  // but different set properties still compare as different.
  const auto props = [](const QTextFormat& format) {
    QStringList out;
    // The map is ordered by property id, which keeps the text the same however the format was put
    // together.
    const auto all = format.properties();
    for (auto it = all.begin(); it != all.end(); ++it) {
      out << QStringLiteral("%1=%2").arg(it.key()).arg(QVariant(it.value()).toString());
    }
    return out.join(' ');
  };
  QStringList outline{"frame " + props(document.rootFrame()->frameFormat())};
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    outline << "block " + props(block.blockFormat()) + " | " + props(block.charFormat());
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      // Brushes, and lists of several font families, do not convert to a string through QVariant,
      // so props shows them empty; the colour, brush style and families are therefore added by
      // hand.
      const QTextCharFormat format = it.fragment().charFormat();
      outline << "  [" + it.fragment().text() + "] " + props(format) + " brush " +
                     format.foreground().color().name(QColor::HexArgb) +
                     QString::number(format.foreground().style()) + " families " +
                     format.fontFamilies().toStringList().join(',');
    }
  }
  return outline.join('\n').toStdString();
}

// Holds the direct writer to the result of Qt's own HTML import, property by property. The object
// is varied on purpose: a leading empty line, a colour given by name, characters that markup must
// escape, and each alignment including an empty one.
TEST(RichText, WrittenDocumentEqualsTheImportedMarkup) {
  TextObjectModel styled = sale_object();
  styled.bold = true;
  styled.color = "#0A0B0C";
  styled.font_size = 12;
  styled.font_family = "Poppins";
  styled.runs.back().color = "red";
  styled.runs.insert(styled.runs.begin(), run("\n"));
  styled.runs.push_back(run(" 1 < 2 & \"x\" 'y'"));
  for (const char* align : {"left", "center", "right", "justify", ""}) {
    for (TextObjectModel obj : {styled, text_object("One\n\nTwo"), text_object("")}) {
      obj.text_align = align;
      SCOPED_TRACE((QString(align) + " " + obj.text).toStdString());
      QTextDocument imported;
      imported.setHtml(runs_to_html(obj));
      QTextDocument written;
      // Older content must be replaced completely; a block or format left from it would appear in
      // the outline.
      written.setPlainText("Something else\nentirely");
      write_runs_to_document(written, obj);
      EXPECT_EQ(document_outline(written), document_outline(imported));
    }
  }
}

// HTML import folds repeated blanks and tabs into one space, so this can hold only for the direct
// writer, which does not pass through markup.
TEST(RichText, WrittenDocumentKeepsSpacesAsTheyAre) {
  TextObjectModel obj = text_object();
  obj.runs = {run("  two  spaces "), bold_run("\tand a tab")};
  QTextDocument document;
  write_runs_to_document(document, obj);
  EXPECT_EQ(document.toPlainText(), "  two  spaces \tand a tab");
}

TEST(RichText, DocumentWithoutOverridesReadsBackEmpty) {
  TextObjectModel obj = text_object("One\nTwo");
  QTextDocument document;
  document.setHtml(runs_to_html(obj));
  EXPECT_EQ(document.blockCount(), 2);
  // The markup spells out the full style in each span, yet nothing comes back as an override,
  // because values equal to the object's are cleared on reading.
  EXPECT_TRUE(runs_from_document(document, obj).empty());

  // A document with no formats set must read as the object's own style, not as overrides with the
  // toolkit's default font.
  QTextDocument plain;
  plain.setPlainText("First\nSecond");
  EXPECT_TRUE(runs_from_document(plain, obj).empty());
}

TEST(RichText, OverridesSurviveTheRoundTrip) {
  TextObjectModel obj = sale_object();
  QTextDocument document;
  document.setHtml(runs_to_html(obj));
  const auto runs = runs_from_document(document, obj);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "Save ");
  EXPECT_FALSE(runs[0].has_overrides());
  EXPECT_EQ(runs[1].text, "50%");
  EXPECT_EQ(runs[1].bold, true);
  EXPECT_EQ(runs[1].font_size, 48);
  // The colour returns in lower case, written anew from the document's colour and not copied from
  // the "#FF0000" that went in.
  EXPECT_EQ(runs[1].color, "#ff0000");
  EXPECT_EQ(runs[1].font_family, "DejaVu Serif");
  EXPECT_EQ(runs[2].text, "\n");  // the paragraph break carries no style
  EXPECT_FALSE(runs[2].has_overrides());
  EXPECT_EQ(runs[3].text, "now");
  EXPECT_EQ(runs[3].underline, true);
  EXPECT_EQ(runs[3].italic, true);
  EXPECT_EQ(plain_text_from_runs(runs), "Save 50%\nnow");
}

// Formats set through a cursor carry only the properties given. The first text has the object's
// own colour, which is no override; the second states the underline and no colour, so its colour
// must stay unset.
TEST(RichText, ExplicitFormatsThroughCursorsCount) {
  TextObjectModel obj = text_object();
  obj.color = "#AA0000";
  QTextDocument document;
  QTextCursor cursor(&document);
  QTextCharFormat same_colour;
  same_colour.setForeground(QColor("#AA0000"));
  cursor.insertText("same", same_colour);
  QTextCharFormat underlined;
  underlined.setFontUnderline(true);
  cursor.insertText("under", underlined);
  const auto runs = runs_from_document(document, obj);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_FALSE(runs[0].has_overrides());
  EXPECT_EQ(runs[1].underline, true);
  EXPECT_FALSE(runs[1].color.has_value());
}

TEST(RichText, SameColor) {
  EXPECT_TRUE(_same_color(std::nullopt, std::nullopt));
  // An unset colour equals only another unset one; it does not stand for some default.
  EXPECT_FALSE(_same_color(QString("#fff"), std::nullopt));
  EXPECT_TRUE(_same_color(QString(" #ABCDEF"), QString("#abcdef ")));
  EXPECT_FALSE(_same_color(QString("#ABCDEF"), QString("#ABCDEE")));
}

}  // namespace
}  // namespace maquetra

namespace maquetra {
namespace {

TEST(RichTextParagraphs, RunExtrasAndParagraphFormatsSurviveTheDocument) {
  TextObjectModel obj = text_object("E=mc2\nSpread out\nTabs\tand more");
  obj.paragraph_spacing = 6;
  TextRunModel raised = run("2");
  raised.baseline = QString(Baseline::Superscript);
  TextRunModel wide = run("Spread");
  wide.caps = QString(Caps::Small);
  wide.letter_spacing = 20;
  TextRunModel doubled = run(" out");
  doubled.underline = true;
  doubled.underline_style = QString(UnderlineStyle::Double);  // drawn by the item, kept by the format
  // The pieces join to exactly the object's text; a run may hold a line break in its middle, as
  // the last one does.
  obj.runs = {run("E=mc"), raised, run("\n"), wide, doubled, run("\nTabs\tand more")};
  ParagraphModel centred;
  centred.align = QString(TextAlign::Center);
  ParagraphModel spaced;
  spaced.align = QString(TextAlign::Justify);
  spaced.indent_left = 20;
  spaced.indent_right = 10;
  // A negative first line indent hangs: the line starts 8 to the left of the others, at 12 with
  // the left indent of 20.
  spaced.first_line_indent = -8;
  spaced.space_before = 4;
  spaced.space_after = 12;
  spaced.line_distance = 30;
  ParagraphModel tabbed;
  tabbed.tabs = {{60, "right"}, {120, "decimal"}};
  tabbed.line_spacing = 150;
  // Paragraph records belong to lines by position: the first to "E=mc2", the second to "Spread
  // out", the third to the tabbed line.
  obj.paragraphs = {centred, spaced, tabbed};

  QTextDocument document;
  write_runs_to_document(document, obj);
  // Paragraph formats go on after the text, because writing the runs replaces the blocks that
  // these formats belong to.
  apply_paragraph_formats(document, obj);
  // Reading yields normalized runs, so the expected side is normalized against the same object
  // before comparing.
  EXPECT_EQ(runs_from_document(document, obj), normalize_runs(obj.runs, &obj));
  EXPECT_EQ(paragraphs_from_document(document, obj), obj.paragraphs);
  const QTextBlockFormat second = document.begin().next().blockFormat();
  // Here justify survives, unlike in the markup, because the format is set on the block directly.
  EXPECT_EQ(second.alignment(), Qt::AlignJustify);
  // A line distance is an absolute height and so becomes a fixed line height, in contrast to
  // line_spacing, which is a percentage.
  EXPECT_EQ(second.lineHeightType(), QTextBlockFormat::FixedHeight);
  EXPECT_EQ(document.lastBlock().blockFormat().tabPositions().size(), 2);

  // Markup states the extras the toolkit reads: raised and small capital letters.
  QTextDocument imported;
  imported.setHtml(runs_to_html(obj));
  std::vector<TextRunModel> read = runs_from_document(imported, obj);
  ASSERT_GE(read.size(), 2u);
  EXPECT_EQ(read[1].baseline, QString(Baseline::Superscript));
}

TEST(RichTextParagraphs, ParagraphsKeepOnlyWhatDiffersFromTheObject) {
  TextObjectModel obj = text_object("One\nTwo\nThree");
  obj.text_align = "center";
  obj.line_height = 120;
  obj.paragraph_spacing = 4;
  // It repeats the object's alignment, line height and spacing, so it says nothing new and counts
  // as default.
  ParagraphModel same;
  same.align = QString("center");
  same.line_spacing = 120;
  same.space_after = 4;
  ParagraphModel right;
  right.align = QString("right");
  EXPECT_TRUE(normalize_paragraphs({same, same, same}, obj).empty());
  const std::vector<ParagraphModel> kept = normalize_paragraphs({same, right, same}, obj);
  ASSERT_EQ(kept.size(), 2u);  // the trailing default one dropped
  // The default record in front must stay as a placeholder: without it the right alignment would
  // move from the second line to the first.
  EXPECT_TRUE(kept[0].is_default());
  EXPECT_EQ(kept[1].align, "right");

  // The object's own settings on every block read back as no paragraph formatting at all.
  QTextDocument document;
  document.setPlainText(obj.text);
  QTextBlockFormat every;
  every.setAlignment(Qt::AlignHCenter);
  every.setLineHeight(120, QTextBlockFormat::ProportionalHeight);
  every.setBottomMargin(4);
  QTextCursor cursor(&document);
  cursor.select(QTextCursor::Document);
  // The merge reaches each block because the cursor has selected the whole document.
  cursor.mergeBlockFormat(every);
  EXPECT_TRUE(paragraphs_from_document(document, obj).empty());

  // New text drops the formatting made for the old one, as it drops the runs.
  obj.paragraphs = kept;
  // Setting the same text again is no change, so the formatting is kept.
  replace_object_text(obj, "One\nTwo\nThree");
  EXPECT_EQ(obj.paragraphs.size(), 2u);
  replace_object_text(obj, "Other words");
  EXPECT_TRUE(obj.paragraphs.empty());
}

}  // namespace
}  // namespace maquetra
