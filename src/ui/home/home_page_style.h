#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include "services/design_sizes.h"

class QLabel;
class QPushButton;
class QVBoxLayout;
class QToolButton;
class QWidget;

// The start page's shared look: headings, spacing, the accent button and the rule that
// gives every card of a row the lines its longest title needs.
namespace maquetra {

class DesignCard;

inline constexpr int kHeadingGap = 10;    // between a heading and what it heads
inline constexpr int kSectionGap = 24;    // between the page's groups
inline constexpr int kPageMargin = 28;    // around the page
inline constexpr int kMaxTitleLines = 3;  // a longer name than this is cut at its third line

// Each channel's tint for drawing a size, so that social, print, web and video sizes read
// apart at a glance: a light fill and a darker line.
struct ChannelTint {
  QColor fill;
  QColor line;
};
ChannelTint channel_tint(SizeChannel channel);

// A heading of the page's groups ("Create a design", "Recent projects", ...).
QLabel* make_page_heading(const QString& text);
// The column of one of the page's groups, installed on `group`: the heading on the left,
// `controls` on the right of it, then what the caller adds.
QVBoxLayout* make_group_column(QWidget& group, const QString& heading, const QList<QWidget*>& controls = {});
// A short grey line under a heading or inside a card.
QLabel* make_muted_label(const QString& text);
// A paging arrow of a row of cards ("chevron-left" or "chevron-right").
QToolButton* make_page_arrow(const char* icon, const QString& tooltip);
// The one accent button of a place (the main command).
void make_primary(QPushButton* button);
// Gives every card the number of title lines the longest of them needs (at most
// kMaxTitleLines), so that a row of cards lines up and no name loses its end.
void fit_title_lines(const QList<DesignCard*>& cards);

}  // namespace maquetra
