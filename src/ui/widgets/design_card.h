#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPushButton>
#include <QSize>
#include <QString>

class QPainter;

namespace maquetra {

// What a design card shows: a picture box on top, then the title (wrapped, never cut in
// the middle of a name) and one caption line with an optional part on the right.
struct DesignCardLook {
  // Drawn whole, fitted in the picture box at its own aspect. When null, the outline of a
  // page of `page_aspect` stands in (dashed for something not made yet), with `mark` (a
  // letter or a "+") in it and `swatches` (colour dots) under it.
  QPixmap picture;
  QSize page_aspect;
  QColor page_fill = Qt::white;
  QColor page_line;  // the outline's colour; a neutral grey when invalid
  bool dashed = false;
  QString mark;
  QList<QColor> swatches;
  QString title;
  QString caption;
  QString caption_right;
  // Off for a card drawn inside a frame of its own (with more controls in it).
  bool framed = true;
};

// The card's geometry: its width, the picture box and how many lines the title may take.
struct DesignCardMetrics {
  int width = 160;
  QSize picture_box{144, 96};
  int title_lines = 2;
};

// The fonts of the title and the caption, from the widget's font.
QFont design_card_title_font(const QFont& base);
QFont design_card_caption_font(const QFont& base);
// The largest picture the box shows (the box less its inset), for decoding pictures once
// at the size drawn.
QSize design_card_picture_bound(const DesignCardMetrics& metrics);
// The whole card's size for these metrics.
QSize design_card_size(const DesignCardMetrics& metrics, const QFont& base);
// How many lines `title` takes at the card's width (at least 1).
int design_card_title_lines(const QString& title, const DesignCardMetrics& metrics, const QFont& base);

// The state a card is drawn in.
struct DesignCardState {
  bool hovered = false;
  bool pressed = false;
  bool selected = false;  // focused or current: the accent border
};

// Paints a card into `rect` (of design_card_size). Shared by the card buttons and by the
// list views that draw their items as cards.
void paint_design_card(QPainter& painter, const QRect& rect, const DesignCardLook& look,
                       const DesignCardMetrics& metrics, DesignCardState state, const QFont& base);

// A card that is a push button: a click runs it; its text stays the plain caption
// callers and assistive tools read, while the card draws `look`.
class DesignCard : public QPushButton {
  Q_OBJECT

 public:
  explicit DesignCard(const DesignCardMetrics& metrics, QWidget* parent = nullptr);

  void set_look(DesignCardLook look);
  const DesignCardLook& look() const { return look_; }
  // Its picture from a file (thumbnail cache), which also becomes the button's icon.
  void set_picture_file(const QString& path);
  void set_title_lines(int lines);
  const DesignCardMetrics& metrics() const { return metrics_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  DesignCardMetrics metrics_;
  DesignCardLook look_;
  bool hovered_ = false;
};

}  // namespace maquetra
