/*
 * Draws each row entirely from the model's roles and turns presses on the eye and lock into a
 * signal, leaving the model unchanged. paint and editorEvent both take the toggle positions from
 * toggle_rect, so the area that reacts is the area that is drawn. The text is fitted between the
 * thumbnail on the left and the eye, which is the inner of the two toggles.
 */
#include "ui/widgets/layer_row_delegate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace maquetra {

namespace {

constexpr int kToggleSide = 22;
constexpr int kPadding = 6;

QIcon bundled(const char* name) { return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name))); }

}  // namespace

LayerRowDelegate::LayerRowDelegate(QObject* parent)
    : QStyledItemDelegate(parent),
      eye_(bundled("eye")),
      eye_off_(bundled("eye-off")),
      lock_(bundled("lock")),
      lock_open_(bundled("lock-open")) {}

QSize LayerRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  // Only the width comes from the base class; the fixed height has to leave room for the thumbnail
  // and the toggles.
  return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
}

QRect LayerRowDelegate::toggle_rect(const QRect& row, Toggle toggle) {
  // Lock sits at the right edge and Visible to its left with a gap of 2. In a row covering x 0 to
  // 199, Lock spans 172 to 193 and Visible 148 to 169.
  const int right = row.right() - kPadding - (toggle == Toggle::Visible ? kToggleSide + 2 : 0);
  return {right - kToggleSide + 1, row.center().y() - kToggleSide / 2, kToggleSide, kToggleSide};
}

void LayerRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem base = option;
  initStyleOption(&base, index);
  const bool marked = index.data(MarkedRole).toBool();
  const bool visible = index.data(VisibleRole).toBool();
  const bool locked = index.data(LockedRole).toBool();
  const QRect row = option.rect;
  const QPalette& palette = option.palette;

  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  QColor background = Qt::transparent;
  // The tint follows MarkedRole, the selection on the canvas, and not the view's own selected
  // state, which is not drawn. A marked row keeps its tint when hovered.
  if (marked) {
    background = palette.color(QPalette::Highlight);
    background.setAlpha(40);
  } else if (option.state & QStyle::State_MouseOver) {
    background = palette.color(QPalette::Mid);
    background.setAlpha(40);
  }
  painter->setPen(Qt::NoPen);
  painter->setBrush(background);
  painter->drawRoundedRect(row.adjusted(2, 1, -2, -1), 6, 6);

  const QRect thumb(row.left() + kPadding, row.center().y() - kThumbnailSide / 2, kThumbnailSide, kThumbnailSide);
  painter->setBrush(QColor(0xF1, 0xF5, 0xF9));
  painter->setPen(QColor(0xE2, 0xE8, 0xF0));
  painter->drawRoundedRect(thumb, 4, 4);
  const QIcon icon = index.data(ThumbnailRole).value<QIcon>();
  // A hidden layer's picture is drawn in the disabled mode, matching its faded name below.
  if (!icon.isNull()) icon.paint(painter, thumb.adjusted(2, 2, -2, -2), Qt::AlignCenter, visible ? QIcon::Normal : QIcon::Disabled);

  const int text_left = thumb.right() + kPadding + 2;
  const int text_right = toggle_rect(row, Toggle::Visible).left() - kPadding;
  const QString caption = index.data(CaptionRole).toString();
  QFont name_font = option.font;
  if (marked) name_font.setWeight(QFont::DemiBold);
  QColor text_colour = palette.color(QPalette::Text);
  if (!visible) text_colour.setAlpha(110);
  painter->setPen(text_colour);
  painter->setFont(name_font);
  const QFontMetrics name_metrics(name_font);
  const int name_height = name_metrics.height();
  QFont caption_font = option.font;
  caption_font.setPointSizeF(option.font.pointSizeF() * 0.85);
  const QFontMetrics caption_metrics(caption_font);
  // Name and caption are centred as one block, so a row without a caption has its name in the
  // middle.
  const int block = caption.isEmpty() ? name_height : name_height + caption_metrics.height();
  const int top = row.center().y() - block / 2;
  // In a very narrow row the eye can lie left of the text's start; the width then stays at 0
  // instead of going negative.
  const int width = std::max(0, text_right - text_left);
  painter->drawText(QRect(text_left, top, width, name_height), Qt::AlignLeft | Qt::AlignVCenter,
                    name_metrics.elidedText(index.data(NameRole).toString(), Qt::ElideRight, width));
  if (!caption.isEmpty()) {
    painter->setFont(caption_font);
    painter->setPen(QColor(0x64, 0x74, 0x8B));
    painter->drawText(QRect(text_left, top + name_height, width, caption_metrics.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, caption_metrics.elidedText(caption, Qt::ElideRight, width));
  }

  // The toggles show their state: a shown, unlocked layer's are quiet until hovered.
  const bool hovered = (option.state & QStyle::State_MouseOver) != 0;
  const auto draw_toggle = [&](Toggle toggle, const QIcon& on_icon, bool emphasised) {
    const QRect box = toggle_rect(row, toggle);
    // Normal mode makes an icon stand out. A hidden or locked layer's toggle gets it at all times,
    // the others only while the row is hovered or marked.
    const QIcon::Mode mode = emphasised || hovered || marked ? QIcon::Normal : QIcon::Disabled;
    on_icon.paint(painter, box.adjusted(3, 3, -3, -3), Qt::AlignCenter, mode);
  };
  draw_toggle(Toggle::Visible, visible ? eye_ : eye_off_, !visible);
  draw_toggle(Toggle::Lock, locked ? lock_ : lock_open_, locked);
  painter->restore();
}

bool LayerRowDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) {
  // The press runs the toggle and is taken, so that it neither selects the row nor starts a
  // drag; a double-click on a toggle is two toggles, as two clicks are.
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint point = mouse->position().toPoint();
    for (const Toggle toggle : {Toggle::Visible, Toggle::Lock}) {
      // Other buttons, and presses outside both toggles, fall through to the base class and keep
      // their usual effect.
      if (mouse->button() == Qt::LeftButton && toggle_rect(option.rect, toggle).contains(point)) {
        // Reports the layer's id rather than its row, so the receiver does not depend on the
        // list's order.
        emit toggle_requested(index.data(LayerIdRole).toString(), toggle);
        return true;
      }
    }
  }
  return QStyledItemDelegate::editorEvent(event, model, option, index);
}

}  // namespace maquetra
