/*
 * Sets text in horizontal bands so that its lines keep clear of rectangular areas, and stands in
 * for a document's own layout. set_wrap_areas installs it; from then on the constructor and
 * documentChanged run lay_out, which passes a running top edge from block to block through
 * lay_out_block. The line positions end up in the blocks' own QTextLayout objects, in document
 * coordinates, while size_ and rects_ keep the extents. Drawing and hit testing only read those
 * results, so they depend on a layout having run since the last change.
 */
#include "document/wrapped_text_layout.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

namespace maquetra {

namespace {

// A free stretch narrower than this takes no line: text squeezed beside a picture into a
// sliver reads worse than text that goes on below it.
constexpr double kNarrowestStretch = 24;
// Without a width, lines are as long as they are.
constexpr double kUnboundedWidth = 1e6;

struct Stretch {
  double left;
  double right;
};

// The stretches of [left, right] that no area covers in the band [top, bottom), left to right.
std::vector<Stretch> free_stretches(const std::vector<QRectF>& areas, double left, double right, double top,
                                    double bottom) {
  // Starts with the whole width and lets the areas carve it in turn. With 0 to 300 free, an area
  // from 100 to 180 leaves 0–100 and 180–300; one from 90 to 280 leaves 0–90 and 280–300, and the
  // latter, 20 wide, is then dropped as too narrow.
  std::vector<Stretch> free{{left, right}};
  bool cut = false;
  for (const QRectF& area : areas) {
    // Touching is not covering: an area that ends exactly at the band's top takes nothing from it.
    if (area.bottom() <= top || area.top() >= bottom) continue;
    cut = true;
    std::vector<Stretch> kept;
    for (const Stretch& stretch : free) {
      if (area.right() <= stretch.left || area.left() >= stretch.right) {
        kept.push_back(stretch);
        continue;
      }
      if (area.left() > stretch.left) kept.push_back({stretch.left, area.left()});
      if (area.right() < stretch.right) kept.push_back({area.right(), stretch.right});
    }
    free = std::move(kept);
  }
  // A band no area covers keeps its whole width, however narrow.
  if (cut) std::erase_if(free, [](const Stretch& stretch) { return stretch.right - stretch.left < kNarrowestStretch; });
  return free;
}

// Where the next band may start after a band left no room: the nearest bottom of an area
// that covers [top, bottom).
double below_areas(const std::vector<QRectF>& areas, double top, double bottom) {
  double next = bottom;
  bool found = false;
  for (const QRectF& area : areas) {
    if (area.bottom() <= top || area.top() >= bottom) continue;
    // The nearest bottom, not the furthest: with areas ending at 50 and 90, text may already fit
    // beside the second one from 50 on.
    next = found ? std::min(next, area.bottom()) : area.bottom();
    found = true;
  }
  // At least one unit down, so that the search for a free band in lay_out_block moves on by a real
  // step every time.
  return std::max(next, top + 1);
}

// The distance from one line to the next, as the toolkit's layout spaces them.
double line_advance(const QTextLine& line, const QTextBlockFormat& format) {
  switch (format.lineHeightType()) {
    case QTextBlockFormat::FixedHeight:
      return format.lineHeight();
    case QTextBlockFormat::ProportionalHeight:
      return line.height() * format.lineHeight() / 100.0;
    default:
      return line.height();
  }
}

}  // namespace

WrappedTextLayout::WrappedTextLayout(QTextDocument* document, std::vector<WrapAreaModel> areas)
    : QAbstractTextDocumentLayout(document) {
  // Areas are measured from the document's top-left corner, like the line positions, so the margin
  // is not added to them.
  for (const WrapAreaModel& area : areas) areas_.emplace_back(area.x, area.y, area.width, area.height);
  lay_out();
}

// The changed range is ignored: a paragraph that grows or shrinks moves those after it to other
// heights, where other areas may cut their lines.
void WrappedTextLayout::documentChanged(int, int, int) {
  lay_out();
  emit documentSizeChanged(size_);
  emit update();
}

void WrappedTextLayout::lay_out() {
  QTextDocument* doc = document();
  // A page of no width is the toolkit's way of holding the layout back until it is set.
  if (doc->pageSize().width() == 0) return;
  const double width = doc->textWidth() > 0 ? doc->textWidth() : kUnboundedWidth;
  const double margin = doc->documentMargin();
  double top = margin;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) top = lay_out_block(block, top, width);
  size_ = QSizeF(doc->textWidth() > 0 ? width : 0, top + margin);
  if (doc->textWidth() <= 0) {
    // As wide as the longest line.
    double widest = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
      const QTextLayout* layout = block.layout();
      for (int i = 0; i < layout->lineCount(); ++i)
        widest = std::max(widest, layout->lineAt(i).x() + layout->lineAt(i).naturalTextWidth());
    }
    // A line's x already includes the left margin, so only the right one is added.
    size_.setWidth(widest + margin);
  }
}

double WrappedTextLayout::lay_out_block(const QTextBlock& block, double top, double width) {
  QTextLayout* layout = block.layout();
  const QTextBlockFormat format = block.blockFormat();
  QTextOption option = document()->defaultTextOption();
  if (format.hasProperty(QTextFormat::BlockAlignment)) option.setAlignment(format.alignment());
  if (!format.tabPositions().isEmpty()) option.setTabs(format.tabPositions());
  layout->setTextOption(option);
  // The layout stays at the origin and its lines carry document coordinates; draw and hitTest rely
  // on this and add no block offset.
  layout->setPosition(QPointF(0, 0));
  const double margin = document()->documentMargin();
  const double left = margin + format.leftMargin();
  const double right = std::max(left + 1, width - margin - format.rightMargin());
  double y = top + format.topMargin();
  std::vector<Stretch> band;
  size_t next = 0;
  double band_top = y;
  double band_advance = 0;
  layout->beginLayout();
  for (bool first = true;; first = false) {
    QTextLine line = layout->createLine();
    if (!line.isValid()) break;
    const double indent = first ? format.textIndent() : 0;
    // A trial width, needed to learn the line's height before its band can be tested against the
    // areas. The width set further down breaks the line anew for the stretch it gets.
    line.setLineWidth(std::max(1.0, right - left - indent));
    const double height = line_advance(line, format);
    // Lines take the band's stretches in turn, so text reads across a picture before going down.
    // An empty band leaves next at 0 and the loop tries again lower.
    while (next >= band.size()) {
      // A new band where the last one ended; below the areas when they leave no room.
      y = band_top + band_advance;
      band_top = y;
      band_advance = 0;
      band = free_stretches(areas_, left, right, y, y + height);
      next = 0;
      if (band.empty()) band_advance = below_areas(areas_, y, y + height) - y;
    }
    const Stretch& stretch = band[next++];
    // The indent counts only at the paragraph's left edge: with left at 10 and an indent of 20 the
    // line starts at 30, but in a stretch that begins at 180 beside an area it starts at 180.
    const double x = stretch.left + (stretch.left == left ? indent : 0);
    line.setLineWidth(std::max(1.0, stretch.right - x));
    line.setPosition(QPointF(x, band_top));
    // Lines side by side share a band, and the tallest advance decides where the next band starts.
    band_advance = std::max(band_advance, line_advance(line, format));
  }
  layout->endLayout();
  const double bottom = band_top + band_advance + format.bottomMargin();
  rects_[block.blockNumber()] = QRectF(0, top, width, bottom - top);
  return bottom;
}

void WrappedTextLayout::draw(QPainter* painter, const PaintContext& context) {
  painter->save();
  painter->setPen(context.palette.color(QPalette::Text));
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    QTextLayout* layout = block.layout();
    QList<QTextLayout::FormatRange> selections;
    const int start = block.position();
    const int end = start + block.length();
    for (const Selection& selection : context.selections) {
      // Selections use document positions, the layout positions within its block. For a block at
      // 10 of length 6, a selection from 12 to 30 is cut to 12–16 and becomes start 2, length 4.
      const int from = std::max(selection.cursor.selectionStart(), start);
      const int to = std::min(selection.cursor.selectionEnd(), end);
      if (to <= from) continue;
      QTextLayout::FormatRange range;
      range.start = from - start;
      range.length = to - from;
      range.format = selection.format;
      selections << range;
    }
    layout->draw(painter, QPointF(0, 0), selections, context.clip);
    // The end is exclusive, so a cursor between two blocks is drawn once, in the later one.
    if (context.cursorPosition >= start && context.cursorPosition < end)
      layout->drawCursor(painter, QPointF(0, 0), context.cursorPosition - start);
  }
  painter->restore();
}

int WrappedTextLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const {
  int nearest = -1;
  double best = std::numeric_limits<double>::max();
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const QRectF box = line.rect();
      if (box.contains(point)) return block.position() + line.xToCursor(point.x());
      const double dy = point.y() < box.top() ? box.top() - point.y() : std::max(0.0, point.y() - box.bottom());
      const double dx = point.x() < box.left() ? box.left() - point.x() : std::max(0.0, point.x() - box.right());
      // Vertical distance weighs ten thousand times more, so a line level with the point wins over
      // one 5 units above it (50,000) even when it lies 300 units to the side (300).
      if (dy * 1e4 + dx < best) {
        best = dy * 1e4 + dx;
        nearest = block.position() + line.xToCursor(point.x());
      }
    }
  }
  // An exact hit has already returned from inside a line's box; a fuzzy one gets the nearest line,
  // or -1 when there are no lines.
  return accuracy == Qt::ExactHit ? -1 : nearest;
}

QRectF WrappedTextLayout::frameBoundingRect(QTextFrame*) const { return QRectF(QPointF(0, 0), size_); }

QRectF WrappedTextLayout::blockBoundingRect(const QTextBlock& block) const {
  const auto found = rects_.find(block.blockNumber());
  return found != rects_.end() ? found->second : QRectF();
}

void set_wrap_areas(QTextDocument& document, const std::vector<WrapAreaModel>& areas) {
  if (areas.empty()) {
    // Only a wrapped layout is replaced; null makes the document go back to the toolkit's own
    // layout.
    if (qobject_cast<WrappedTextLayout*>(document.documentLayout()) != nullptr) document.setDocumentLayout(nullptr);
    return;
  }
  // The document owns the new layout and deletes the one it replaces.
  document.setDocumentLayout(new WrappedTextLayout(&document, areas));
}

}  // namespace maquetra
