/*
 * Assembles the foldable insights block: a zero-state line, a group of history figures, and below
 * them the ranked rows of templates and campaigns. The constructor only builds the frame and
 * passes the callbacks on to the parts; the figures and rows are filled from outside through the
 * accessors. show_history_state switches between the zero-state line and the figures.
 */
#include "ui/home/home_insights_section.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/widgets/collapsible_section.h"
#include "ui/widgets/tile_button.h"

namespace maquetra {

namespace {

const QString kFigureStyle = QStringLiteral("color: #475569; font-size: 12px;");

// The label starts out empty; its object name lets it be found in the widget tree.
QLabel* figure_label(QBoxLayout& column, const char* object_name) {
  QLabel* label = make_label(QString(), kFigureStyle);
  label->setObjectName(QString::fromLatin1(object_name));
  column.addWidget(label);
  return label;
}

}  // namespace

InsightsSection::InsightsSection(const DashboardCardsRow::Actions& card_actions,
                                 const RecommendationActions& tile_actions, QWidget* parent)
    : QWidget(parent),
      section_(new CollapsibleSection(tr("Insights"))),
      empty_(new QLabel(tr("Export a design to see what works"))),
      figures_(new QWidget) {
  setObjectName(QStringLiteral("insightsSection"));
  figures_->setObjectName(QStringLiteral("insightsFigures"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(section_);
  section_->header()->setStyleSheet(QStringLiteral(
      "QToolButton { color: #0F172A; font-size: 20px; font-weight: 700; background: transparent; border: none;"
      " padding: 4px 0px; text-align: left; }"
      "QToolButton:hover { color: #0F766E; }"));

  auto* body = new QVBoxLayout(section_->body());
  body->setContentsMargins(0, 8, 0, 0);
  empty_->setObjectName(QStringLiteral("insightsEmptyLabel"));
  empty_->setStyleSheet(QStringLiteral("color: #64748B; font-size: 13px;"));
  body->addWidget(empty_);

  // The three lines and the dashboard cards share one parent widget, so a single visibility call
  // covers them all.
  auto* figures = new QVBoxLayout(figures_);
  figures->setContentsMargins(0, 0, 0, 0);
  onboarding_status_ = figure_label(*figures, "onboardingStatusLabel");
  performance_summary_ = figure_label(*figures, "performanceSummaryLabel");
  niche_analytics_ = figure_label(*figures, "nicheAnalyticsLabel");
  cards_ = std::make_unique<DashboardCardsRow>(*figures, card_actions);
  body->addWidget(figures_);

  // These rows go into the body, not into the figures widget, so they are not hidden with it when
  // there is no history.
  campaign_runs_ = std::make_unique<CampaignQuickRunsSection>(*body, tile_actions);
  brand_ready_ = std::make_unique<BrandReadyQuickPicksSection>(*body, tile_actions);
  favorites_ = std::make_unique<FavoriteTemplatesSection>(*body, tile_actions);
  recommendations_ = std::make_unique<RecommendedTemplateSections>(*body, tile_actions);
}

// The section helpers are members and are destroyed first; the child widgets follow when the
// QWidget base is torn down.
InsightsSection::~InsightsSection() = default;

// Exactly one of the two is left visible. Until the first call neither has been hidden, so call
// this before the block is shown.
void InsightsSection::show_history_state(bool has_history) {
  empty_->setVisible(!has_history);
  figures_->setVisible(has_history);
}

}  // namespace maquetra
