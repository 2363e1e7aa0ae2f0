#pragma once

#include <QWidget>
#include <memory>

#include "ui/home/home_dashboard_cards.h"
#include "ui/home/home_recommendation_sections.h"

class QLabel;

namespace maquetra {

class CollapsibleSection;

// "Insights", folded away until asked for: what the history says (the launch progress,
// performance summary and niche analytics lines and the three dashboard cards, or in
// their place a plain word while there is no history yet) and every ranked row of
// templates and campaigns.
class InsightsSection : public QWidget {
  Q_OBJECT

 public:
  InsightsSection(const DashboardCardsRow::Actions& card_actions, const RecommendationActions& tile_actions,
                  QWidget* parent = nullptr);
  ~InsightsSection() override;

  // Shows the figures, or the zero-state line while nothing was started or exported yet.
  void show_history_state(bool has_history);

  CollapsibleSection* section() const { return section_; }
  QLabel* empty_label() const { return empty_; }
  QLabel* onboarding_status() const { return onboarding_status_; }
  QLabel* performance_summary() const { return performance_summary_; }
  QLabel* niche_analytics() const { return niche_analytics_; }
  DashboardCardsRow& dashboard_cards() { return *cards_; }
  CampaignQuickRunsSection& campaign_quick_runs() const { return *campaign_runs_; }
  BrandReadyQuickPicksSection& brand_ready_quick_picks() const { return *brand_ready_; }
  FavoriteTemplatesSection& favorite_templates() const { return *favorites_; }
  RecommendedTemplateSections& recommendations() const { return *recommendations_; }

 private:
  CollapsibleSection* section_;
  QLabel* empty_;
  QWidget* figures_;
  QLabel* onboarding_status_;
  QLabel* performance_summary_;
  QLabel* niche_analytics_;
  std::unique_ptr<DashboardCardsRow> cards_;
  std::unique_ptr<CampaignQuickRunsSection> campaign_runs_;
  std::unique_ptr<BrandReadyQuickPicksSection> brand_ready_;
  std::unique_ptr<FavoriteTemplatesSection> favorites_;
  std::unique_ptr<RecommendedTemplateSections> recommendations_;
};

}  // namespace maquetra
