/*
 * Wraps layout items into lines with one routine, arrange, that both measures and places. Qt asks
 * heightForWidth how tall a given width makes the layout, which runs arrange without touching the
 * items, and setGeometry runs it again to move them, so both work out the same line breaks. The
 * layout owns what is in items_ until takeAt hands an item out.
 */
#include "ui/widgets/flow_layout.h"

#include <QWidget>
#include <algorithm>

namespace maquetra {

FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent) {
  setSpacing(spacing);
  setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }

int FlowLayout::count() const { return static_cast<int>(items_.size()); }

QLayoutItem* FlowLayout::itemAt(int index) const { return items_.value(index); }

QLayoutItem* FlowLayout::takeAt(int index) {
  // Returning null past the end is what stops the destructor's loop.
  if (index < 0 || index >= items_.size()) return nullptr;
  return items_.takeAt(index);
}

Qt::Orientations FlowLayout::expandingDirections() const { return {}; }

bool FlowLayout::hasHeightForWidth() const { return true; }

int FlowLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize FlowLayout::minimumSize() const {
  QSize size;
  // Takes the largest single item rather than a sum, so the layout may shrink to one item per
  // line.
  for (const QLayoutItem* item : items_) size = size.expandedTo(item->minimumSize());
  const QMargins margins = contentsMargins();
  return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const {
  // As wide as all items on one line; the height follows from heightForWidth.
  int width = 0;
  int height = 0;
  for (const QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    width += item->sizeHint().width() + (width > 0 ? spacing() : 0);
    height = std::max(height, item->sizeHint().height());
  }
  const QMargins margins = contentsMargins();
  return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const {
  const QRect area = rect.marginsRemoved(contentsMargins());
  int x = area.x();
  int y = area.y();
  int line_height = 0;
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    const QSize hint = item->sizeHint();
    // The first item of a line never wraps, so one wider than the area overflows instead of
    // leaving an empty line. QRect::right() is left + width - 1, hence the + 1: in an area 100
    // wide with spacing 6, two items of 47 end exactly at 100 and share a line.
    if (x > area.x() && x + hint.width() > area.right() + 1) {
      x = area.x();
      y += line_height + spacing();
      line_height = 0;
    }
    if (apply) item->setGeometry(QRect(QPoint(x, y), hint));
    x += hint.width() + spacing();
    line_height = std::max(line_height, hint.height());
  }
  const QMargins margins = contentsMargins();
  return y + line_height - rect.y() + margins.bottom();
}

}  // namespace maquetra
