#include "ui/home/home_dashboard_cards.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets/card_frame.h"
#include "ui/widgets/thumbnail.h"
#include "ui/widgets/tile_button.h"

namespace maquetra {

namespace {

const QColor kLineColor(QStringLiteral("#0F766E"));

// The card's "QFrame { … }" sheet reaches every label inside it (a label is a frame too);
// its texts and pictures sit on the card without a border or box of their own.
QString inside_card(const QString& style_sheet) {
  return style_sheet + QStringLiteral(" border: none; padding: 0px; background: transparent;");
}

}  // namespace

QPixmap sparkline_picture(const QList<int>& points) {
  QPixmap picture(kSparklineWidth, kSparklineHeight);
  picture.fill(Qt::transparent);
  if (points.isEmpty()) return picture;
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(QStringLiteral("#CBD5E1")), 1));
  painter.drawLine(0, 26, kSparklineWidth, 26);
  const QList<QPointF> positions = sparkline_positions(points);
  if (positions.size() == 1) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLineColor);
    painter.drawEllipse(positions.first(), 3.0, 3.0);
    return picture;
  }
  painter.setPen(QPen(kLineColor, 2));
  for (qsizetype k = 1; k < positions.size(); ++k) painter.drawLine(positions[k - 1], positions[k]);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kLineColor);
  for (const QPointF& position : positions) painter.drawEllipse(position, 2.0, 2.0);
  return picture;
}

DashboardCardsRow::DashboardCardsRow(QBoxLayout& column, Actions actions)
    : actions_(std::move(actions)), row_(new QWidget), layout_(new QHBoxLayout(row_)) {
  row_->setObjectName(QStringLiteral("dashboardCardsRow"));
  layout_->setContentsMargins(0, 8, 0, 8);
  layout_->setSpacing(12);
  layout_->addStretch(1);
  column.addWidget(row_);
}

void DashboardCardsRow::rebuild(const QList<DashboardCard>& cards) {
  while (layout_->count() > 0) {
    QLayoutItem* item = layout_->takeAt(0);
    if (QWidget* widget = item->widget()) {
      widget->hide();
      widget->deleteLater();  // a card's own button may be running this rebuild
    }
    delete item;
  }
  const std::function<void()> card_actions[] = {actions_.open_campaign_packs, actions_.open_publish_history,
                                                actions_.browse_templates};
  for (qsizetype i = 0; i < cards.size(); ++i) {
    layout_->addWidget(build_card(cards[i], i < 3 ? card_actions[i] : std::function<void()>()));
  }
  layout_->addStretch(1);
}

QWidget* DashboardCardsRow::build_card(const DashboardCard& card, const std::function<void()>& action) {
  auto* frame = new CardFrame(QStringLiteral(
      "QFrame { border: 1px solid #CBD5E1; border-radius: 10px; padding: 10px; background: #FFFFFF; }"));
  frame->setObjectName(card.object_name);
  // One width for the three cards, so that the row reads as a set whatever their texts.
  frame->setFixedWidth(250);
  QVBoxLayout* layout = frame->content();
  const auto named = [&](QWidget* widget, const char* suffix) {
    widget->setObjectName(card.object_name + QLatin1String(suffix));
    layout->addWidget(widget);
  };
  if (!card.preview_path.isEmpty() && QFileInfo::exists(card.preview_path)) {
    auto* preview = new QLabel;
    preview->setStyleSheet(inside_card(QString()));
    // From the thumbnail cache: a refresh does not decode a large export again.
    const QSize box(180, 100);
    preview->setPixmap(thumbnail_icon(card.preview_path, box).pixmap(box));
    named(preview, "Preview");
  }
  layout->addWidget(make_label(card.title, inside_card(QStringLiteral("font-size: 14px; font-weight: 700; color: #0F172A;"))));
  named(make_label(card.value, inside_card(QStringLiteral("font-size: 12px; color: #475569;"))), "Value");
  if (!card.sparkline.isEmpty()) {
    auto* sparkline = new QLabel;
    sparkline->setStyleSheet(inside_card(QString()));
    sparkline->setPixmap(sparkline_picture(card.sparkline));
    named(sparkline, "Sparkline");
  }
  if (!card.footer.isEmpty()) named(make_label(card.footer, inside_card(QStringLiteral("font-size: 11px; color: #0F766E;"))), "Footer");
  // Cards of one row share their height: the spare room goes above the buttons, which
  // then line up.
  layout->addStretch(1);
  auto* button = new QPushButton(card.action);
  if (action) QObject::connect(button, &QPushButton::clicked, button, action);
  named(button, "Action");
  return frame;
}

}  // namespace maquetra
