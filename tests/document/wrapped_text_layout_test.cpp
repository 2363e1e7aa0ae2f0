#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "document/wrapped_text_layout.h"

namespace maquetra {
namespace {

struct Line {
  QRectF box;  // where the line stands
  int start;   // its first document position
};

std::vector<Line> lines_of(const QTextDocument& document) {
  std::vector<Line> lines;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i)
      lines.push_back({layout->lineAt(i).rect(), block.position() + layout->lineAt(i).textStart()});
  }
  return lines;
}

void fill(QTextDocument& document, int words, double width) {
  QString text;
  for (int i = 0; i < words; ++i) text += QStringLiteral("word%1 ").arg(i);
  document.setDocumentMargin(0);
  document.setPlainText(text);
  document.setTextWidth(width);
}

TEST(WrappedTextLayout, LinesTakeTheFreeStretchesOfTheirBandLeftToRight) {
  QTextDocument document;
  fill(document, 200, 300);
  // An area in the middle of the top 60 units: lines on both sides of it.
  set_wrap_areas(document, {{100, 0, 100, 60}});
  const std::vector<Line> lines = lines_of(document);
  ASSERT_GT(lines.size(), 4u);
  bool left = false, right = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const QRectF& box = lines[i].box;
    if (box.top() < 60) {
      EXPECT_TRUE(box.right() <= 100.5 || box.left() >= 199.5) << i;
      left = left || box.left() < 1;
      right = right || box.left() >= 199.5;
    } else {
      EXPECT_NEAR(box.width(), 300, 0.5) << i;
    }
    if (i > 0) {
      EXPECT_GT(lines[i].start, lines[i - 1].start);  // reading order kept
    }
  }
  EXPECT_TRUE(left && right);
  EXPECT_GT(document.size().height(), lines.back().box.bottom() - 0.5);
  // A point in a line finds its characters; one inside the area finds none exactly.
  const Line& first = lines.front();
  EXPECT_EQ(document.documentLayout()->hitTest(first.box.topLeft() + QPointF(1, 2), Qt::ExactHit), first.start);
  EXPECT_EQ(document.documentLayout()->hitTest(QPointF(150, 20), Qt::ExactHit), -1);
  EXPECT_GE(document.documentLayout()->hitTest(QPointF(150, 20), Qt::FuzzyHit), 0);
}

TEST(WrappedTextLayout, ABandWithoutRoomIsPassedAndEditsLayOutAgain) {
  QTextDocument document;
  fill(document, 40, 300);
  set_wrap_areas(document, {{0, 0, 290, 50}});  // leaves a 10-unit sliver: too narrow
  std::vector<Line> lines = lines_of(document);
  ASSERT_FALSE(lines.empty());
  EXPECT_GE(lines.front().box.top(), 50);
  QTextCursor cursor(&document);
  cursor.insertText(QStringLiteral("more words at the start "));
  lines = lines_of(document);
  EXPECT_GE(lines.front().box.top(), 50);
  EXPECT_EQ(lines.front().start, 0);
  // A box narrower than any stretch, with no area over it, still takes its lines.
  QTextDocument narrow;
  fill(narrow, 5, 10);
  set_wrap_areas(narrow, {{0, 500, 10, 10}});
  EXPECT_FALSE(lines_of(narrow).empty());
  // Without areas the toolkit's own layout is back.
  set_wrap_areas(document, {});
  EXPECT_EQ(qobject_cast<WrappedTextLayout*>(document.documentLayout()), nullptr);
}

}  // namespace
}  // namespace maquetra
