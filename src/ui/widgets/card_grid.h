#pragma once

#include <QList>
#include <QWidget>

namespace maquetra {

// Cards of one size in rows that fill the width: the room a row leaves goes into the gaps
// between its cards, so every row spans the grid (the last one keeps the same columns).
// With a row limit only the cards that fit in those rows show, starting at `first_shown`:
// a one-row grid is a strip that pages through its cards.
class CardGrid : public QWidget {
  Q_OBJECT

 public:
  // `trailing_gap`: the row also ends on a gap, for a card placed right after the grid.
  explicit CardGrid(int max_rows = 0, bool trailing_gap = false, QWidget* parent = nullptr);

  // Replaces the cards (the grid takes them); the old ones leave at once and are deleted
  // once control returns to the event loop, since a card may be replacing its own grid.
  void set_cards(const QList<QWidget*>& cards);
  QList<QWidget*> cards() const { return cards_; }
  // The cards on screen, in order.
  QList<QWidget*> shown_cards() const;

  // How many cards a row holds at the current width.
  int columns() const { return columns_for(width()); }
  int first_shown() const { return first_; }
  // Shows the cards from `index` on (kept within the cards); for paging a strip.
  void show_from(int index);
  bool can_page_back() const { return first_ > 0; }
  bool can_page_forward() const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // The shown cards changed (paging, a new width, new cards).
  void shown_changed();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QSize cell() const;
  int columns_for(int width) const;
  int capacity(int width) const;  // cards shown at that width; all without a row limit
  // The gap between cards at the current width, at least the minimum spacing.
  double gap() const;
  void arrange();

  int max_rows_;
  bool trailing_gap_;
  int spacing_ = 12;
  int first_ = 0;
  QList<QWidget*> cards_;
};

}  // namespace maquetra
