#pragma once

#include <QList>
#include <QPixmap>
#include <functional>

#include "services/dashboard_metrics.h"

class QBoxLayout;
class QHBoxLayout;
class QWidget;

namespace maquetra {

// The 160 × 30 sparkline picture of a card; empty (transparent) without points.
QPixmap sparkline_picture(const QList<int>& points);

// The home window's row of three dashboard cards followed by a stretch.
class DashboardCardsRow {
 public:
  // One callable per card action, in card order (campaign packs, publish history, templates).
  struct Actions {
    std::function<void()> open_campaign_packs;
    std::function<void()> open_publish_history;
    std::function<void()> browse_templates;
  };

  DashboardCardsRow(QBoxLayout& column, Actions actions);

  // Replaces the cards with these (old ones are deleted once control returns to the loop).
  void rebuild(const QList<DashboardCard>& cards);

  QWidget* row() const { return row_; }

 private:
  QWidget* build_card(const DashboardCard& card, const std::function<void()>& action);

  Actions actions_;
  QWidget* row_;
  QHBoxLayout* layout_;
};

}  // namespace maquetra
