/*
 * Measures and paints cards made of a picture box, a title and a caption line, and wraps that
 * painting in a push button. Sizes and painting both start from the same DesignCardMetrics, fonts
 * and spacing constants, so a rectangle from design_card_size holds just what paint_design_card
 * draws; a change to the vertical layout must be made in both. The painter keeps no state of its
 * own: the look, the metrics and the hover, press and selection flags are passed in on each call.
 * DesignCard stores these and asks for a repaint when they change.
 */
#include "ui/widgets/design_card.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

#include "ui/utils/app_theme.h"
#include "ui/widgets/thumbnail.h"

namespace maquetra {

namespace {

constexpr int kPadding = 8;       // around the picture box and the texts
constexpr int kTextGap = 6;       // between the picture box and the title
constexpr int kCaptionGap = 2;    // between the title and the caption
constexpr int kPictureInset = 8;  // between the picture box and what it shows

const QColor kCardBorder(0xE2, 0xE8, 0xF0);
const QColor kHoverBorder(0x5E, 0xEA, 0xD4);
const QColor kPressedFill(0xF0, 0xFD, 0xFA);
const QColor kBoxFill(0xF1, 0xF5, 0xF9);
const QColor kOutline(0x94, 0xA3, 0xB8);
const QColor kTitleColour(0x0F, 0x17, 0x2A);
const QColor kCaptionColour(0x64, 0x74, 0x8B);

// Titles break between words, and inside a word only when it is wider than the card (a
// file name with underscores), so that no part of a name is cut off.
QTextOption title_wrapping() {
  QTextOption option(Qt::AlignLeft | Qt::AlignTop);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return option;
}

// The height depends on title_lines and not on the title itself, so cards with equal metrics keep
// their captions level even when one title is shorter.
int title_height(const DesignCardMetrics& metrics, const QFont& base) {
  return QFontMetrics(design_card_title_font(base)).lineSpacing() * metrics.title_lines;
}

QRect picture_rect(const QRect& card, const DesignCardMetrics& metrics) {
  const int x = card.left() + (card.width() - metrics.picture_box.width()) / 2;
  return {x, card.top() + kPadding, metrics.picture_box.width(), metrics.picture_box.height()};
}

// `size` scaled to fit inside `bound`, centred in it.
QRect fitted(QSize size, const QRect& bound) {
  // A default QSize is empty and has no usable aspect, so it is drawn as a square.
  if (size.isEmpty()) size = QSize(1, 1);
  // A 200 by 100 size in a 128 by 80 bound becomes 128 by 64, placed 8 below the top. The lower
  // limit of 1 below keeps very long, thin shapes visible.
  const QSize scaled = size.scaled(bound.size(), Qt::KeepAspectRatio);
  return {bound.left() + (bound.width() - scaled.width()) / 2, bound.top() + (bound.height() - scaled.height()) / 2,
          std::max(1, scaled.width()), std::max(1, scaled.height())};
}

void paint_picture(QPainter& painter, const QRect& box, const DesignCardLook& look) {
  const QRect inner = box.adjusted(kPictureInset, kPictureInset, -kPictureInset, -kPictureInset);
  if (!look.picture.isNull()) {
    const QRect target = fitted(look.picture.size(), inner);
    // A faint shadow lifts the design off the box.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(15, 23, 42, 28));
    // The shadow reaches 1 pixel past the picture on the left and right and 2 below it; the
    // picture painted next covers the rest.
    painter.drawRect(target.translated(0, 1).adjusted(-1, 0, 1, 1));
    painter.drawPixmap(target, look.picture);
    return;
  }
  const bool has_swatches = !look.swatches.isEmpty();
  // The 16 pixels given up are one 12-pixel dot and the 4-pixel gap above it.
  const QRect page_bound = has_swatches ? inner.adjusted(0, 0, 0, -16) : inner;
  const QRect page = fitted(look.page_aspect, page_bound);
  const QColor line = look.page_line.isValid() ? look.page_line : look.dashed ? kThemeAccent : kOutline;
  QPen pen(line, 1.2);
  if (look.dashed) pen.setStyle(Qt::DashLine);
  painter.setPen(pen);
  painter.setBrush(look.dashed ? QColor(Qt::transparent) : look.page_fill);
  painter.drawRoundedRect(QRectF(page).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
  if (!look.mark.isEmpty()) {
    QFont mark_font = painter.font();
    // The mark is half the page's shorter side, kept between 10 and 28 pixels: a page 40 pixels
    // high gets 20, one 80 high gets 28.
    mark_font.setPixelSize(std::clamp(std::min(page.width(), page.height()) / 2, 10, 28));
    mark_font.setBold(true);
    painter.setFont(mark_font);
    painter.setPen(line);
    painter.drawText(page, Qt::AlignCenter, look.mark);
  }
  if (has_swatches) {
    constexpr int kDot = 12;
    constexpr int kDotGap = 4;
    const int count = static_cast<int>(look.swatches.size());
    // Centres the whole run of dots: three take 3 * 12 + 2 * 4 = 44 pixels, so the first starts 22
    // left of the centre.
    int x = inner.center().x() - (count * kDot + (count - 1) * kDotGap) / 2;
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 that lets the dots end
    // exactly on it.
    const int y = inner.bottom() - kDot + 1;
    for (const QColor& colour : look.swatches) {
      painter.setPen(QPen(kCardBorder, 1));
      painter.setBrush(colour);
      painter.drawEllipse(QRect(x, y, kDot, kDot));
      x += kDot + kDotGap;
    }
  }
}

}  // namespace

QFont design_card_title_font(const QFont& base) {
  QFont font = base;
  font.setPixelSize(13);
  font.setWeight(QFont::DemiBold);
  return font;
}

QFont design_card_caption_font(const QFont& base) {
  QFont font = base;
  font.setPixelSize(11);
  return font;
}

QSize design_card_picture_bound(const DesignCardMetrics& metrics) {
  // The inset applies on both sides, so the default box of 144 by 96 leaves 128 by 80 for the
  // picture.
  return metrics.picture_box - QSize(2 * kPictureInset, 2 * kPictureInset);
}

QSize design_card_size(const DesignCardMetrics& metrics, const QFont& base) {
  // These terms follow the painting order from top to bottom; a gap added to paint_design_card has
  // to be added here too, or the caption runs out of the card.
  const int height = kPadding + metrics.picture_box.height() + kTextGap + title_height(metrics, base) + kCaptionGap +
                     QFontMetrics(design_card_caption_font(base)).lineSpacing() + kPadding;
  return {metrics.width, height};
}

int design_card_title_lines(const QString& title, const DesignCardMetrics& metrics, const QFont& base) {
  QTextLayout layout(title, design_card_title_font(base));
  layout.setTextOption(title_wrapping());
  layout.beginLayout();
  int lines = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // The same font, wrapping and width as in painting, or the count would not match what is
    // drawn: a card 160 wide leaves 144 for text. The result is not capped at title_lines, so a
    // caller can pass it on to set_title_lines.
    line.setLineWidth(metrics.width - 2 * kPadding);
    ++lines;
  }
  layout.endLayout();
  return std::max(1, lines);
}

void paint_design_card(QPainter& painter, const QRect& rect, const DesignCardLook& look,
                       const DesignCardMetrics& metrics, DesignCardState state, const QFont& base) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The inset of 1 keeps the 2-wide selection border inside `rect`, since half of a pen's width
  // falls outside its path.
  const QRectF frame = QRectF(rect).adjusted(1, 1, -1, -1);
  const QColor border = state.selected ? kThemeAccent : state.hovered ? kHoverBorder : kCardBorder;
  if (look.framed || state.selected || state.hovered) {
    // A card without a frame of its own gets an outline only while hovered or selected, and the
    // plain border colour when merely hovered.
    painter.setPen(QPen(look.framed || state.selected ? border : kCardBorder, state.selected ? 2.0 : 1.0));
    painter.setBrush(state.pressed ? kPressedFill : look.framed ? QColor(Qt::white) : QColor(Qt::transparent));
    painter.drawRoundedRect(frame, 10, 10);
  }

  const QRect box = picture_rect(rect, metrics);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kBoxFill);
  painter.drawRoundedRect(box, 8, 8);
  paint_picture(painter, box, look);

  const int text_left = rect.left() + kPadding;
  const int text_width = rect.width() - 2 * kPadding;
  const QRect title(text_left, box.bottom() + 1 + kTextGap, text_width, title_height(metrics, base));
  painter.setFont(design_card_title_font(base));
  painter.setPen(kTitleColour);
  painter.save();
  // Lines beyond title_lines are cut here instead of running into the caption. The inner save and
  // restore end the clip before the caption is drawn.
  painter.setClipRect(title);
  painter.drawText(QRectF(title), look.title, title_wrapping());
  painter.restore();

  const QFont caption_font = design_card_caption_font(base);
  const QFontMetrics caption_metrics(caption_font);
  const QRect caption(text_left, title.bottom() + 1 + kCaptionGap, text_width, caption_metrics.lineSpacing());
  painter.setFont(caption_font);
  painter.setPen(kCaptionColour);
  int left_width = text_width;
  if (!look.caption_right.isEmpty()) {
    painter.drawText(caption, Qt::AlignRight | Qt::AlignVCenter, look.caption_right);
    // The right part is kept whole and the left part gives way: of 144 pixels, a right part 40
    // wide leaves 96 after the padding, and a longer caption is elided to that.
    left_width -= caption_metrics.horizontalAdvance(look.caption_right) + kPadding;
  }
  painter.drawText(caption.adjusted(0, 0, left_width - text_width, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   caption_metrics.elidedText(look.caption, Qt::ElideRight, std::max(0, left_width)));
  painter.restore();
}

DesignCard::DesignCard(const DesignCardMetrics& metrics, QWidget* parent) : QPushButton(parent), metrics_(metrics) {
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
  // Focus comes from the keyboard only, so the accent border marks where Tab is, not the
  // card last clicked.
  setFocusPolicy(Qt::TabFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void DesignCard::set_look(DesignCardLook look) {
  // This replaces the picture as well, so set_picture_file has to come after set_look when the new
  // look carries no picture. The button's icon is left as it was.
  look_ = std::move(look);
  update();
}

void DesignCard::set_picture_file(const QString& path) {
  look_.picture = thumbnail_pixmap(path, design_card_picture_bound(metrics_));
  setIcon(look_.picture.isNull() ? QIcon() : QIcon(look_.picture));
  update();
}

void DesignCard::set_title_lines(int lines) {
  if (lines == metrics_.title_lines) return;
  metrics_.title_lines = lines;
  // The size policy is fixed and sizeHint depends on title_lines, so the layout must be told; a
  // repaint alone would keep the old height.
  updateGeometry();
  update();
}

QSize DesignCard::sizeHint() const { return design_card_size(metrics_, font()); }

void DesignCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Keyboard focus is passed as the selected flag, which is what gives the focused card its accent
  // border.
  paint_design_card(painter, rect(), look_, metrics_, {hovered_, isDown(), hasFocus()}, font());
}

void DesignCard::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  // The hover flag is read only in painting, so each change of it needs a repaint to show.
  update();
  QPushButton::enterEvent(event);
}

void DesignCard::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QPushButton::leaveEvent(event);
}

}  // namespace maquetra
