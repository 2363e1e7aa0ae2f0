/*
 * Makes the styled labels, buttons and heading rows that the start page's sections share, and
 * evens out the title height across a row of cards. The widgets come back without a parent, so the
 * caller has to add them to a layout or give them one.
 */
#include "ui/home/home_page_style.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/widgets/design_card.h"

namespace maquetra {

ChannelTint channel_tint(SizeChannel channel) {
  switch (channel) {
    case SizeChannel::Print:
      return {QColor(0xFE, 0xF3, 0xC7), QColor(0xB4, 0x53, 0x09)};
    case SizeChannel::Web:
      return {QColor(0xDB, 0xEA, 0xFE), QColor(0x1D, 0x4E, 0xD8)};
    case SizeChannel::Video:
      return {QColor(0xFF, 0xE4, 0xE6), QColor(0xBE, 0x12, 0x3C)};
    // Social leaves the switch for the return below it, which also gives a value outside the
    // enumerators a tint.
    case SizeChannel::Social:
      break;
  }
  return {QColor(0xCC, 0xFB, 0xF1), QColor(0x0F, 0x76, 0x6E)};
}

QLabel* make_page_heading(const QString& text) {
  auto* heading = new QLabel(text);
  heading->setObjectName(QStringLiteral("pageHeading"));
  heading->setStyleSheet(QStringLiteral("color: #0F172A; font-size: 20px; font-weight: 700;"));
  return heading;
}

// `group` must not have a layout yet, since a Qt widget takes only one. The returned column
// belongs to `group`, and the caller only adds to it.
QVBoxLayout* make_group_column(QWidget& group, const QString& heading, const QList<QWidget*>& controls) {
  auto* column = new QVBoxLayout(&group);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(kHeadingGap);
  auto* heading_row = new QHBoxLayout;
  heading_row->addWidget(make_page_heading(heading));
  heading_row->addStretch(1);
  for (QWidget* control : controls) heading_row->addWidget(control);
  column->addLayout(heading_row);
  return column;
}

QLabel* make_muted_label(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  label->setStyleSheet(QStringLiteral("color: #64748B; font-size: 12px;"));
  return label;
}

// `icon` is the bare name: "chevron-left" becomes ":/icons/chevron-left.svg".
QToolButton* make_page_arrow(const char* icon, const QString& tooltip) {
  auto* button = new QToolButton;
  button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon))));
  button->setToolTip(tooltip);
  button->setAutoRaise(true);
  return button;
}

void make_primary(QPushButton* button) {
  button->setStyleSheet(QStringLiteral(
      "QPushButton { background: #0F766E; color: #FFFFFF; border: 1px solid #0F766E; border-radius: 6px;"
      " padding: 6px 14px; font-weight: 600; }"
      "QPushButton:hover { background: #115E59; border-color: #115E59; }"
      "QPushButton:pressed { background: #134E4A; }"));
}

// Takes two passes, as the largest count is known only after every title is measured. Counts of 1,
// 2 and 5 give 5, which is cut to 3, and all three cards get 3 lines. An empty list changes
// nothing.
void fit_title_lines(const QList<DesignCard*>& cards) {
  int lines = 1;
  for (const DesignCard* card : cards) {
    lines = std::max(lines, design_card_title_lines(card->look().title, card->metrics(), card->font()));
  }
  lines = std::min(lines, kMaxTitleLines);
  for (DesignCard* card : cards) card->set_title_lines(lines);
}

}  // namespace maquetra
