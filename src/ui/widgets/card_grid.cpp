/*
 * Places its cards by hand, without a layout, taking the first card's size hint as the size of
 * all. The width gives the number of columns, the columns and the row limit give the capacity, and
 * the cards shown are that many from `first_` on. New cards, paging and resizing each keep
 * `first_` in range and then call arrange(), which alone positions the cards and announces the
 * change.
 */
#include "ui/widgets/card_grid.h"

#include <QResizeEvent>
#include <algorithm>

namespace maquetra {

CardGrid::CardGrid(int max_rows, bool trailing_gap, QWidget* parent)
    : QWidget(parent), max_rows_(max_rows), trailing_gap_(trailing_gap) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void CardGrid::set_cards(const QList<QWidget*>& cards) {
  // The new list must not contain an old card: it would be adopted again below and still be
  // deleted later.
  for (QWidget* old : cards_) {
    old->hide();
    old->setParent(nullptr);
    old->deleteLater();
  }
  cards_ = cards;
  for (QWidget* card : cards_) card->setParent(this);
  first_ = 0;
  updateGeometry();
  arrange();
}

QList<QWidget*> CardGrid::shown_cards() const {
  QList<QWidget*> shown;
  for (QWidget* card : cards_) {
    // isHidden() reports what arrange() set on the card itself; isVisible() would be false for
    // every card while the grid is not on screen.
    if (!card->isHidden()) shown.append(card);
  }
  return shown;
}

QSize CardGrid::cell() const { return cards_.isEmpty() ? QSize() : cards_.first()->sizeHint(); }

int CardGrid::columns_for(int width) const {
  const QSize size = cell();
  if (size.isEmpty()) return 1;
  // A row of n cards has only n - 1 gaps, so one spacing is added before dividing. Cards 100 wide
  // in a width of 436 give 448 / 112 = 4 columns, but with a trailing gap 436 / 112 = 3.
  const int room = trailing_gap_ ? width : width + spacing_;
  return std::max(1, room / (size.width() + spacing_));
}

double CardGrid::gap() const {
  const int per_row = columns();
  const int gaps = trailing_gap_ ? per_row : per_row - 1;
  if (gaps <= 0) return spacing_;
  // At a width of 460, four cards 100 wide leave 60 for three gaps, 20 each. A single column
  // without a trailing gap has none to share out and returned above.
  return std::max<double>(spacing_, double(width() - per_row * cell().width()) / gaps);
}

int CardGrid::capacity(int width) const {
  const auto count = static_cast<int>(cards_.size());
  return max_rows_ > 0 ? std::min(count, columns_for(width) * max_rows_) : count;
}

void CardGrid::show_from(int index) {
  // The last page is kept full: with 10 cards and room for 4 the last start is 6, so asking for 8
  // shows the cards from 6 on.
  const int last_start = std::max(0, static_cast<int>(cards_.size()) - capacity(width()));
  const int clamped = std::clamp(index, 0, last_start);
  if (clamped == first_) return;
  first_ = clamped;
  arrange();
}

bool CardGrid::can_page_forward() const { return first_ + capacity(width()) < cards_.size(); }

int CardGrid::heightForWidth(int width) const {
  const QSize size = cell();
  if (size.isEmpty()) return 0;
  const int columns = columns_for(width);
  // Rounds up, so a part-filled row counts: 10 cards in 4 columns take 3 rows.
  const int rows = (capacity(width) + columns - 1) / columns;
  return rows * size.height() + std::max(0, rows - 1) * spacing_;
}

QSize CardGrid::sizeHint() const {
  const QSize size = cell();
  if (size.isEmpty()) return {0, 0};
  // A strip asks for room for all its cards, other grids for four columns at most.
  const int columns = max_rows_ == 1 ? static_cast<int>(cards_.size()) : std::min<int>(4, cards_.size());
  const int width = columns * size.width() + std::max(0, columns - 1) * spacing_;
  return {width, heightForWidth(width)};
}

QSize CardGrid::minimumSizeHint() const {
  const QSize size = cell();
  return size.isEmpty() ? QSize(0, 0) : QSize(size.width(), heightForWidth(size.width()));
}

void CardGrid::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A wider grid may show every remaining card from an earlier page.
  first_ = std::clamp(first_, 0, std::max(0, static_cast<int>(cards_.size()) - capacity(width())));
  arrange();
}

void CardGrid::arrange() {
  const QSize size = cell();
  const int columns = columns_for(width());
  const int shown = capacity(width());
  const double step = size.width() + gap();
  for (int i = 0; i < cards_.size(); ++i) {
    QWidget* card = cards_[i];
    // Counted from the first card shown, so paging moves that card to the top left.
    const int position = i - first_;
    if (position < 0 || position >= shown) {
      card->hide();
      continue;
    }
    // The step stays fractional and is cut only here, so rounding does not add up along a row.
    // With 4 columns and a step of 120, position 5 lands at x 120 in the second row.
    card->setGeometry(static_cast<int>((position % columns) * step), (position / columns) * (size.height() + spacing_),
                      size.width(), size.height());
    card->show();
  }
  emit shown_changed();
}

}  // namespace maquetra
