#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>

#include "config/catalogues.h"
#include "services/brand_profile.h"
#include "services/template_service.h"
#include "storage/settings_records.h"

// The home window's dashboard figures: counters, conversion, momentum, the labels and the
// three dashboard cards, computed from the stored records on every call. Where a ranking
// leaves a tie open, the template library's listing order settles it, so two refreshes of
// the same data always show the same thing.
namespace maquetra {

class BrandProfileService;
class CampaignStateService;

inline constexpr const char* kBuildingSignal = "building signal";

// What every dashboard figure is computed from, read afresh by the caller.
struct DashboardInputs {
  OnboardingProgress progress;
  QList<CampaignDefinition> campaigns;  // stored order
  BrandProfile brand;
  int brand_score = 0;             // brand completeness, 0..100
  QList<TemplateInfo> templates;   // library listing order
  QStringList unreadable_templates;  // the templates the library leaves out, with why
};

// The listing record of an id; null when the id is not (or no longer) in the library.
const TemplateInfo* find_listed_template(const QList<TemplateInfo>& templates, const QString& template_id);

// Reads every input afresh from the stores. Throws what the stores throw.
DashboardInputs load_dashboard_inputs(const CampaignStateService& campaign_state, const BrandProfileService& brand,
                                      const TemplateService& templates);

// Counters of one template id (non-blank ids only; 0 when not counted).
int template_starts(const OnboardingProgress& progress, const QString& template_id);
int template_exports(const OnboardingProgress& progress, const QString& template_id);

// exports / starts, 0 without starts; the percentage is truncated to a whole number.
double conversion_rate(int starts, int exports);
int conversion_percent(int starts, int exports);

// The trend entries of one template (ids compared trimmed), in history order.
QList<TemplateTrendEntry> template_trend(const OnboardingProgress& progress, const QString& template_id);

// The brand's business type, "general" when empty.
QString dashboard_business_type(const BrandProfile& brand);

// Campaigns whose business types are empty or hold `business_type`, in stored order.
QList<CampaignDefinition> filtered_campaigns(const QList<CampaignDefinition>& campaigns, const QString& business_type);

// The id with the strictly highest start count (the first counted wins ties); empty
// without starts.
QString top_template_id(const OnboardingProgress& progress);
// Its listing record; none without starts or when the id left the library.
std::optional<TemplateInfo> top_template(const OnboardingProgress& progress, const QList<TemplateInfo>& templates);

int momentum_score(const OnboardingProgress& progress, const QString& template_id);

struct MomentumLeader {
  QString name = kBuildingSignal;
  int score = 0;
};
MomentumLeader momentum_leader(const OnboardingProgress& progress, const QList<TemplateInfo>& templates);

int repeat_winners(const OnboardingProgress& progress);
int portfolio_conversion_percent(const OnboardingProgress& progress);

// The preferred objectives of a business type ("general" row for unknown types), and how
// many of a template's objectives are among them.
QStringList preferred_objectives(const QString& business_type);
int objective_matches(const TemplateInfo& info, const QStringList& preferred);

// Whether anything was started, exported or cloned yet: without it the figures say nothing.
bool has_usage_history(const OnboardingProgress& progress);

// The labels above the dashboard.
QString brand_score_text(int score);
QString performance_summary_text(const DashboardInputs& inputs);
QString niche_analytics_text(const DashboardInputs& inputs);
QString campaign_dashboard_text(const DashboardInputs& inputs);
// What the template sections say about templates left out of the library; empty when
// none is.
QString unreadable_templates_text(const DashboardInputs& inputs);

// One dashboard card as the window lays it out.
struct DashboardCard {
  QString object_name;
  QString title;
  QString value;   // lines joined by "\n"
  QString action;  // the button text
  QString preview_path;  // empty when the card has no preview
  QString footer;
  QList<int> sparkline;  // empty when the card has no sparkline
};

// "Campaign Momentum", "Export Activity" and "Template Wins", in that order.
QList<DashboardCard> dashboard_cards(const DashboardInputs& inputs);

// The pieces of the "Template Wins" card, exposed for the cards built on them.
QString recent_conversion_text(const OnboardingProgress& progress, const std::optional<TemplateInfo>& top);
QString top_template_trend_word(const OnboardingProgress& progress, const std::optional<TemplateInfo>& top);
QList<int> top_template_sparkline(const OnboardingProgress& progress, const std::optional<TemplateInfo>& top);

// Where the sparkline's points sit in its 160 × 30 picture (baseline at y = 26).
inline constexpr int kSparklineWidth = 160;
inline constexpr int kSparklineHeight = 30;
QList<QPointF> sparkline_positions(const QList<int>& points);

}  // namespace maquetra
