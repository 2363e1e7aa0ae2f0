/*
 * Checks the plan made before a text is laid out: how its lines may break, and how much of a very
 * long text is shown. Some cases ask for the plan straight from a text object; others build a
 * QTextDocument, plan on it, apply the plan and measure the lines Qt produces. A document must
 * have its margin, font and text before the plan is made, and gets its width afterwards. The last
 * case checks the font and frame values taken from an object, including replacements for unusable
 * ones.
 */
#include "document/text_layout.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <random>

#include "document/font_library.h"

namespace maquetra {
namespace {

TextObjectModel text_object(const QString& text, int font_size, double width) {
  TextObjectModel obj;
  obj.text = text;
  obj.font_family = QStringLiteral("DejaVu Sans");
  obj.font_size = font_size;
  obj.width = width;
  return obj;
}

// One text with the wrap mode expected from its plan, and whether the plan shows less than the
// full text.
struct PlanCase {
  const char* name;
  TextObjectModel obj;
  QTextOption::WrapMode wrap_mode;
  bool clipped;
};

// Plain word wrap is enough while each word fits the box; a wider word needs breaks inside it as
// well. A width of -1 means no box, so even 50,000 letters stay on one line and can only be
// clipped.
TEST(TextLayoutPlan, WordsThatFitWrapAtWordsAndLongerOnesBreakByCharacters) {
  const PlanCase cases[] = {
      {"words that fit", text_object("Add your message to the page", 24, 300), QTextOption::WordWrap, false},
      {"a word wider than the box", text_object("Go Supercalifragilistic now", 56, 220),
       QTextOption::WrapAtWordBoundaryOrAnywhere, false},
      {"words beside a long run of letters", text_object("Visit " + QString(400, 'x') + " today", 24, 300),
       QTextOption::WrapAtWordBoundaryOrAnywhere, false},
      {"one endless word", text_object(QString(50000, 'W'), 12, 780), QTextOption::WrapAtWordBoundaryOrAnywhere,
       false},
      // Breaking 50,000 letters the toolkit's way would rescan the rest of them for each of
      // some 6,000 lines; broken anywhere instead, they look the same.
      {"one endless word at 72 pt", text_object(QString(50000, 'W'), 72, 780), QTextOption::WrapAnywhere, false},
      {"an endless word at 400 pt", text_object(QString(16000, 'W'), 400, 780), QTextOption::WrapAnywhere, true},
      {"25,000 emoji at 400 pt", text_object(QString("\U0001F600").repeated(25000), 400, 780),
       QTextOption::WordWrap, true},
      {"one line without a box", text_object(QString(50000, 'W'), 1000, -1), QTextOption::WordWrap, true},
      {"an empty text", text_object("", 400, 780), QTextOption::WordWrap, false},
  };
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TextLayoutPlan plan = text_object_layout_plan(c.obj);
    EXPECT_EQ(plan.wrap_mode, c.wrap_mode);
    EXPECT_EQ(plan.clipped(), c.clipped);
    // Positions are UTF-16 units, as in QString: 25,000 emoji take two each and make 50,000
    // positions.
    EXPECT_EQ(plan.total_positions, c.obj.text.size());
  }
}

// Generated texts of words from short to far too long, at sizes from small to a few
// letters a line, in two faces: laid out by their plans, every line stays inside its box
// (bar a line of one letter wider than the box itself).
TEST(TextLayoutPlan, EveryLineFitsItsBox) {
  // The fonts have to be loaded before measuring, since letter widths, and with them the line
  // breaks, depend on the face found.
  ensure_application_fonts();
  // The fixed seed repeats the same texts in each run, so a failing trial can be reproduced.
  std::mt19937 random(53);
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int trial = 0; trial < 400; ++trial) {
    QString text;
    for (int word = 0; word < 6; ++word) {
      for (int letters = pick(1, 28); letters > 0; --letters) text += QChar('a' + pick(0, 25));
      text += ' ';
    }
    // The ranges meet at both ends: 28 letters at size 300 in a box 120 wide force breaks inside
    // words, while short words at size 10 fit easily.
    TextObjectModel obj = text_object(text, pick(10, 300), pick(120, 520));
    obj.bold = pick(0, 1);
    obj.italic = pick(0, 1);
    if (pick(0, 1)) obj.font_family = "Liberation Serif";
    SCOPED_TRACE(text.toStdString() + " at " + std::to_string(obj.font_size) + " in " + std::to_string(obj.width));
    QTextDocument document;
    // The default margin would take part of the width, and the lines could no longer be compared
    // with the plain box width.
    document.setDocumentMargin(0);
    document.setDefaultFont(text_object_font(obj));
    document.setPlainText(obj.text);
    apply_text_layout_plan(document, plan_text_layout(document, text_layout_frame(obj)));
    document.setTextWidth(obj.width);
    // The size itself is not used; asking for it makes Qt lay the document out, so that the lines
    // read below exist.
    document.documentLayout()->documentSize();
    // The generated text has no line breaks, so the first block holds the whole of it.
    const QTextLayout* layout = document.firstBlock().layout();
    ASSERT_GT(layout->lineCount(), 0);
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      // Blanks at the end of a line may hang over the edge, so only what remains after trimming
      // decides whether the line counts.
      const QString letters = text.mid(line.textStart(), line.textLength()).trimmed();
      if (letters.size() > 1) {
        // The extra unit leaves room for rounding in the font measurements.
        EXPECT_LE(line.naturalTextWidth(), obj.width + 1) << "line " << letters.toStdString();
      }
    }
  }
}

// Laid out by its plan, a text too long for the layout reaches close to the extent, never
// far past it, and is cut between characters.
TEST(TextLayoutPlan, AClippedTextIsLaidOutUpToTheExtent) {
  // The texts pass the extent in different ways: one endless word, emoji of two units each,
  // ordinary words that wrap, and a single line without a box that grows sideways.
  const TextObjectModel cases[] = {
      text_object(QString(16000, 'W'), 400, 780),
      text_object(QString("\U0001F600").repeated(25000), 400, 780),
      text_object(QString("lorem ipsum ").repeated(4000), 900, 780),
      text_object(QString(50000, 'W'), 1000, -1),
  };
  for (const TextObjectModel& obj : cases) {
    SCOPED_TRACE(obj.text.left(12).toStdString() + " at " + std::to_string(obj.font_size));
    ensure_application_fonts();
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(text_object_font(obj));
    document.setPlainText(obj.text);
    // The plan is made on the full text, so it must come before the document is shortened by
    // applying it.
    const TextLayoutPlan plan = plan_text_layout(document, text_layout_frame(obj));
    ASSERT_TRUE(plan.clipped());
    apply_text_layout_plan(document, plan);
    const QString shown = document.toPlainText();
    EXPECT_EQ(shown.size(), plan.shown_positions);
    EXPECT_TRUE(obj.text.startsWith(shown));
    // Each emoji is a pair of units; ending on the first of them would leave half a character.
    EXPECT_FALSE(shown.back().isHighSurrogate());
    document.setTextWidth(obj.width);
    const QSizeF size = document.documentLayout()->documentSize();
    // Wrapped texts grow downwards and the unwrapped one sideways, so the largest measure is the
    // one to hold against the extent.
    const double reach = std::max({size.width(), size.height(), document.idealWidth()});
    EXPECT_LE(reach, MAX_TEXT_LAYOUT_EXTENT * 1.05);
    // The lower bound matters too: a plan that cuts far too early would pass the upper one easily.
    EXPECT_GE(reach, MAX_TEXT_LAYOUT_EXTENT * 0.5);
  }
}

TEST(TextLayoutPlan, TheObjectFontCarriesEveryStyleWithItsDefaults) {
  TextObjectModel obj;
  QFont font = text_object_font(obj);
  EXPECT_EQ(font.families(), font_families_for("Arial"));
  EXPECT_EQ(font.pointSize(), 36);
  EXPECT_EQ(font.letterSpacing(), 100);
  obj.font_family = "Lato";
  obj.font_size = 18;
  obj.bold = obj.italic = obj.underline = true;
  obj.letter_spacing = 10;
  font = text_object_font(obj);
  EXPECT_EQ(font.families(), font_families_for("Lato"));
  EXPECT_EQ(font.pointSize(), 18);
  EXPECT_TRUE(font.bold() && font.italic() && font.underline());
  EXPECT_EQ(font.letterSpacingType(), QFont::PercentageSpacing);
  // The object states what is added to normal spacing, the font the whole percentage: 10 becomes
  // 110, and an unset value gives the 100 above.
  EXPECT_EQ(font.letterSpacing(), 110);

  obj.font_size = 0;
  // A size of 0 is unusable and becomes 32, which is not the 36 of a new object.
  EXPECT_EQ(text_object_font(obj).pointSize(), 32);
  obj.width = 0;
  obj.line_height = 0;
  obj.paragraph_spacing = -3;
  const TextLayoutFrame frame = text_layout_frame(obj);
  // A width of 0 is treated as no box, which the frame writes as -1; likewise a line height of 0
  // becomes 115 percent and a negative paragraph spacing becomes 0.
  EXPECT_EQ(frame.text_width, -1);
  EXPECT_EQ(frame.line_height_percent, 115);
  EXPECT_EQ(frame.paragraph_spacing, 0);
}

}  // namespace
}  // namespace maquetra
