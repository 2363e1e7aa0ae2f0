/*
 * Turns the stored usage counters, trend history, campaigns, brand profile and template library
 * into the dashboard's texts, scores and cards. load_dashboard_inputs takes one snapshot, and the
 * text and card functions then work on that alone, except that the export card checks on disk for
 * its preview picture. Starts, exports and percentages come from the per-template counters;
 * momentum, the trend word and the sparkline prefer the trend history and fall back to the
 * counters when it gives no answer. Counters may still hold ids that have left the library, so ids
 * are resolved against the listing before a name is shown. The functions keep no state between
 * calls beyond constant tables.
 */
#include "services/dashboard_metrics.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "services/brand_profile_service.h"
#include "services/campaign_state_service.h"

namespace maquetra {

namespace {

// Text made only of spaces counts as blank too, so such an id is treated like a missing one.
bool blank(const QString& text) { return text.trimmed().isEmpty(); }

// A blank id gives 0 even if the map holds an entry under it. The key is looked up as given,
// without trimming.
int counted(const OrderedMap<int>& map, const QString& template_id) {
  if (blank(template_id)) return 0;
  return value_or(map, template_id, 0);
}

// Leaves out blank ids, as counted does, so the totals match what the per-template counters
// report.
int sum_counts(const OrderedMap<int>& map) {
  int total = 0;
  for (const auto& [id, count] : map) {
    if (!blank(id)) total += count;
  }
  return total;
}

// A running best of name → (starts, exports): higher truncated percentage wins, equal
// percentage with more starts wins; the first named wins everything else.
struct ConversionBucket {
  QString name;
  int starts = 0;
  int exports = 0;
};

// Merges by exact name: "food" with 3 starts and 1 export, then "food" with 2 and 2, becomes one
// bucket of 5 and 3. A new name goes to the end, and that order matters because best_converting
// settles full ties in favour of the earlier bucket.
void add_to(QList<ConversionBucket>& buckets, const QString& name, int starts, int exports) {
  for (ConversionBucket& bucket : buckets) {
    if (bucket.name == name) {
      bucket.starts += starts;
      bucket.exports += exports;
      return;
    }
  }
  buckets.append({name, starts, exports});
}

// The placeholder bucket is returned unchanged when no bucket has starts; its 0 starts then make
// conversion_percent give 0 for the caller.
ConversionBucket best_converting(const QList<ConversionBucket>& buckets) {
  ConversionBucket best{kBuildingSignal, 0, 0};
  int best_percent = 0;
  for (const ConversionBucket& bucket : buckets) {
    if (bucket.starts <= 0) continue;
    const int percent = conversion_percent(bucket.starts, bucket.exports);
    // Of 3 starts with 2 exports and 6 starts with 4, both are 66 %, so the second wins on its
    // starts. A bucket with starts but no exports still replaces the placeholder, so a real name
    // can be shown at 0 %.
    if (best.starts == 0 || percent > best_percent || (percent == best_percent && bucket.starts > best.starts)) {
      best = bucket;
      best_percent = percent;
    }
  }
  return best;
}

// Builds the card's text as five lines: name, counters, trend word, timeline and sections. The
// counters line uses the stored totals, while the timeline uses the history, so the two need not
// add up to the same numbers.
QString top_template_card_value(const OnboardingProgress& progress, const std::optional<TemplateInfo>& top) {
  if (!top) {
    return QCoreApplication::translate("DashboardMetrics", "No top template yet\nStart a Brand Ready project to build trend history\nTrend: collecting data");
  }
  const QList<TemplateTrendEntry> trend = template_trend(progress, top->template_id);
  QStringList timeline;
  // Shows the last three entries, oldest first, as starts/exports: "1/0 -> 2/1 -> 4/2". The size
  // is signed, so with fewer than three entries the subtraction goes negative and max brings the
  // index back to 0.
  for (qsizetype i = std::max<qsizetype>(0, trend.size() - 3); i < trend.size(); ++i) {
    timeline << QString("%1/%2").arg(trend[i].starts).arg(trend[i].exports);
  }
  const QStringList sections = top->sections.mid(0, 3);
  return QStringList{top->name,
                     QCoreApplication::translate("DashboardMetrics", "%1 starts | %2 exports")
                         .arg(template_starts(progress, top->template_id))
                         .arg(template_exports(progress, top->template_id)),
                     QCoreApplication::translate("DashboardMetrics", "Trend: %1").arg(top_template_trend_word(progress, top)),
                     QCoreApplication::translate("DashboardMetrics", "Timeline: %1")
                         .arg(timeline.isEmpty() ? QCoreApplication::translate("DashboardMetrics", "No timeline yet") : timeline.join(" -> ")),
                     QCoreApplication::translate("DashboardMetrics", "Sections: %1")
                         .arg(sections.isEmpty() ? QCoreApplication::translate("DashboardMetrics", "No sections yet") : sections.join(" | "))}
      .join("\n");
}

// The momentum here is that of the most started template, which need not be the one
// momentum_leader picks.
QString top_template_card_footer(const OnboardingProgress& progress, const std::optional<TemplateInfo>& top) {
  if (!top) return QCoreApplication::translate("DashboardMetrics", "Top performer will appear after your first few starts.");
  return QCoreApplication::translate("DashboardMetrics", "Top template trend: %1 | momentum %2")
      .arg(recent_conversion_text(progress, top))
      .arg(momentum_score(progress, top->template_id));
}

// Takes the first output in stored order that has a picture suffix and still exists on disk, so a
// PDF or a file deleted since the export is passed over. The suffix is compared in lower case,
// which lets "JPG" match. An empty result leaves the card without a preview.
QString latest_picture_output(const OnboardingProgress& progress) {
  static const QStringList kPictureSuffixes = {"jpg", "png", "jpeg", "webp"};
  for (const QString& output : progress.last_export_outputs) {
    const QFileInfo file(output);
    if (kPictureSuffixes.contains(file.suffix().toLower()) && file.exists()) return output;
  }
  return {};
}

}  // namespace

// The pointer refers into the caller's list, so it holds only while that list lives and is not
// changed. Ids are compared exactly, and the first match wins.
const TemplateInfo* find_listed_template(const QList<TemplateInfo>& templates, const QString& template_id) {
  for (const TemplateInfo& info : templates) {
    if (info.template_id == template_id) return &info;
  }
  return nullptr;
}

DashboardInputs load_dashboard_inputs(const CampaignStateService& campaign_state, const BrandProfileService& brand,
                                      const TemplateService& templates) {
  // One read of the library supplies both the listed and the unreadable templates, so the two
  // lists belong together.
  TemplateLibrary library = templates.library();
  // The values follow the field order of DashboardInputs. The 0 only fills the place of
  // brand_score, which is computed from inputs.brand once that is loaded.
  DashboardInputs inputs{campaign_state.load_onboarding(), campaign_state.load_campaigns(), brand.load_profile(), 0,
                         std::move(library.templates), std::move(library.unreadable)};
  inputs.brand_score = BrandProfileService::completeness_score(inputs.brand);
  return inputs;
}

int template_starts(const OnboardingProgress& progress, const QString& template_id) {
  return counted(progress.template_usage, template_id);
}

// Exports are counted in a map of their own, so an id can have exports without having starts.
int template_exports(const OnboardingProgress& progress, const QString& template_id) {
  return counted(progress.template_export_counts, template_id);
}

// The cast keeps the division from being done in whole numbers: 1 export from 4 starts gives 0.25,
// not 0.
double conversion_rate(int starts, int exports) {
  return starts > 0 ? static_cast<double>(exports) / starts : 0.0;
}

int conversion_percent(int starts, int exports) {
  // Integer arithmetic keeps 2/3 at 66 rather than risking 66.999… rounding either way.
  return starts > 0 ? static_cast<int>((static_cast<long long>(exports) * 100) / starts) : 0;
}

// Returns copies with the id and name trimmed, and with the id standing in for a blank name; the
// stored history stays as it is. A blank id returns no entries, so entries stored under a blank id
// are never reported.
QList<TemplateTrendEntry> template_trend(const OnboardingProgress& progress, const QString& template_id) {
  QList<TemplateTrendEntry> entries;
  const QString id = template_id.trimmed();
  if (id.isEmpty()) return entries;
  for (const TemplateTrendEntry& entry : progress.template_trend_history) {
    if (entry.template_id.trimmed() != id) continue;
    TemplateTrendEntry kept = entry;
    kept.template_id = id;
    kept.template_name = blank(entry.template_name) ? id : entry.template_name.trimmed();
    entries.append(kept);
  }
  return entries;
}

QString dashboard_business_type(const BrandProfile& brand) {
  return brand.business_type.isEmpty() ? QString(kDefaultBusinessType) : brand.business_type;
}

// Types are compared exactly, case included, so "Food" does not match "food".
QList<CampaignDefinition> filtered_campaigns(const QList<CampaignDefinition>& campaigns, const QString& business_type) {
  QList<CampaignDefinition> kept;
  for (const CampaignDefinition& campaign : campaigns) {
    if (campaign.business_types.isEmpty() || campaign.business_types.contains(business_type)) kept.append(campaign);
  }
  return kept;
}

QString top_template_id(const OnboardingProgress& progress) {
  QString best;
  int best_count = 0;
  for (const auto& [id, count] : progress.template_usage) {
    if (blank(id)) continue;
    // The first non-blank id is taken whatever its count, even 0; a later one needs a strictly
    // higher count. With a = 2, b = 5 and c = 5 the result is b.
    if (best.isEmpty() || count > best_count) {
      best = id;
      best_count = count;
    }
  }
  return best;
}

// Returns a copy, so the result does not depend on the list staying alive. If the most started id
// is no longer listed, the result is empty; the runner-up does not take its place.
std::optional<TemplateInfo> top_template(const OnboardingProgress& progress, const QList<TemplateInfo>& templates) {
  const TemplateInfo* info = find_listed_template(templates, top_template_id(progress));
  return info != nullptr ? std::optional<TemplateInfo>(*info) : std::nullopt;
}

// Scores the last four trend entries with weights 1 to 4 from oldest to newest, an export counting
// twice a start. Entries of 2 starts and 1 export, then 3 starts and 0 exports, give 2 + 2 for the
// first and 2 * 3 for the second, 10 in all. Without a history the counters are used unweighted: 5
// starts and 2 exports give 9.
int momentum_score(const OnboardingProgress& progress, const QString& template_id) {
  const QList<TemplateTrendEntry> trend = template_trend(progress, template_id);
  if (trend.isEmpty()) return template_starts(progress, template_id) + 2 * template_exports(progress, template_id);
  const QList<TemplateTrendEntry> kept = trend.mid(std::max<qsizetype>(0, trend.size() - 4));
  int score = 0;
  for (qsizetype i = 0; i < kept.size(); ++i) {
    // Weights follow the position among the kept entries, so a lone entry weighs 1 and not 4.
    const int weight = static_cast<int>(i) + 1;
    score += weight * kept[i].starts + 2 * weight * kept[i].exports;
  }
  return score;
}

MomentumLeader momentum_leader(const OnboardingProgress& progress, const QList<TemplateInfo>& templates) {
  // Candidates in the library come first, in listing order, so equal scores settle the same
  // way on every refresh; ids that left the library follow in the order first met.
  QStringList candidates;
  // The same id can turn up in both counters and many times in the history; each is scored once,
  // and blank ids are dropped.
  const auto add_candidate = [&](const QString& id) {
    if (!blank(id) && !candidates.contains(id)) candidates.append(id);
  };
  QStringList counted_ids;
  for (const auto& entry : progress.template_usage) counted_ids.append(entry.first);
  for (const auto& entry : progress.template_export_counts) counted_ids.append(entry.first);
  // Trimmed because template_trend compares trimmed ids; an id stored with spaces around it would
  // otherwise miss its library entry below.
  for (const TemplateTrendEntry& entry : progress.template_trend_history) counted_ids.append(entry.template_id.trimmed());
  for (const TemplateInfo& info : templates) {
    if (counted_ids.contains(info.template_id)) add_candidate(info.template_id);
  }
  for (const QString& id : counted_ids) add_candidate(id);

  QString best_id;
  int best_score = 0;
  for (const QString& id : candidates) {
    const int score = momentum_score(progress, id);
    // Only a strictly higher score replaces the leader, so the earlier candidate keeps a tie, and
    // a candidate scoring 0 never leads.
    if (score > best_score) {
      best_id = id;
      best_score = score;
    }
  }
  // Ids that left the library compete as well. If one of them has the highest score, the default
  // "building signal" with score 0 is returned, not the best listed template.
  const TemplateInfo* leader = find_listed_template(templates, best_id);
  if (leader == nullptr) return {};
  return {leader->name, best_score};
}

// A winner needs at least 2 starts and 1 export. The library is not consulted, so templates that
// have left it still count.
int repeat_winners(const OnboardingProgress& progress) {
  int count = 0;
  for (const auto& [id, starts] : progress.template_usage) {
    if (!blank(id) && starts >= 2 && template_exports(progress, id) >= 1) ++count;
  }
  return count;
}

// Divides the sums and does not average the percentages: templates with 1 export from 1 start and
// 1 export from 9 starts give 2 of 10, so 20 %.
int portfolio_conversion_percent(const OnboardingProgress& progress) {
  return conversion_percent(sum_counts(progress.template_usage), sum_counts(progress.template_export_counts));
}

// The type must match a row exactly; an empty or unknown one gets the list returned at the end.
QStringList preferred_objectives(const QString& business_type) {
  static const QList<QPair<QString, QStringList>> kTable = {
      {"retail", {"sale promo", "product launch", "product highlight"}},
      {"food", {"menu special", "sale promo", "event promo"}},
      {"services", {"service offer", "trust builder", "event promo"}},
      {"events", {"event promo", "product launch", "sale promo"}},
      {"ecommerce", {"product launch", "product highlight", "sale promo"}},
      {"real_estate", {"event promo", "trust builder", "lead generation"}},
      {"fitness", {"service offer", "event promo", "lead generation"}},
      {"beauty_salon", {"service offer", "trust builder", "lead generation"}},
      {"home_services", {"lead generation", "service offer", "trust builder"}},
      {"professional_services", {"trust builder", "lead generation", "service offer"}},
      {"creator", {"product launch", "trust builder", "product highlight"}},
  };
  for (const auto& [type, objectives] : kTable) {
    if (type == business_type) return objectives;
  }
  return {"sale promo", "event promo", "product highlight"};
}

// For "food", a template with "sale promo", "menu special" and "trust builder" scores 2. The order
// of the preferred list has no effect, and an objective the template lists twice counts twice.
int objective_matches(const TemplateInfo& info, const QStringList& preferred) {
  return static_cast<int>(std::count_if(info.objectives.begin(), info.objectives.end(),
                                        [&](const QString& objective) { return preferred.contains(objective); }));
}

// An entry in either counter map is enough, even one whose count is 0.
bool has_usage_history(const OnboardingProgress& progress) {
  return !progress.template_usage.isEmpty() || !progress.template_export_counts.isEmpty() ||
         !progress.export_history.empty() || progress.campaign_clone_count > 0 || progress.guided_export_count > 0;
}

QString brand_score_text(int score) {
  return QCoreApplication::translate("DashboardMetrics", "Brand completeness: %1%").arg(score);
}

// The starts, exports and percentage belong to the most started id even when it has left the
// library; only its name is then replaced by "building signal".
QString performance_summary_text(const DashboardInputs& inputs) {
  const OnboardingProgress& progress = inputs.progress;
  const QString top_id = top_template_id(progress);
  const TemplateInfo* top = find_listed_template(inputs.templates, top_id);
  const int starts = template_starts(progress, top_id);
  const int exports = template_exports(progress, top_id);
  const MomentumLeader leader = momentum_leader(progress, inputs.templates);
  // Each arg call fills the lowest-numbered marker left, so the calls must stay in the order of
  // the numbers, the tenth filling %10.
  return QString(
             "Performance summary: top template %1 (%2 starts / %3 exports / %4% conversion) | momentum leader %5 (%6) "
             "| repeat winners %7 | portfolio conversion %8% | exports %9 | campaign variants %10")
      .arg(top != nullptr ? top->name : QString(kBuildingSignal))
      .arg(starts)
      .arg(exports)
      .arg(conversion_percent(starts, exports))
      .arg(leader.name)
      .arg(leader.score)
      .arg(repeat_winners(progress))
      .arg(portfolio_conversion_percent(progress))
      .arg(progress.guided_export_count)
      .arg(progress.campaign_clone_count);
}

// Ranks business types and campaign use cases by the conversion of the templates behind them. A
// template counts in full for each of its types: 4 starts and 1 export under "food" and "events"
// give both 25 %, so the buckets add up to more than the real totals. Likewise, campaigns sharing
// a template each bring in that template's counters.
QString niche_analytics_text(const DashboardInputs& inputs) {
  const OnboardingProgress& progress = inputs.progress;
  QList<ConversionBucket> niches;
  for (const auto& [id, starts] : progress.template_usage) {
    const TemplateInfo* info = blank(id) ? nullptr : find_listed_template(inputs.templates, id);
    // Without a listing record the business types are unknown, so blank and unlisted ids are left
    // out.
    if (info == nullptr) continue;
    // A template without business types is counted under the default type, so its usage is not
    // lost.
    const QStringList types = info->business_types.isEmpty() ? QStringList{kDefaultBusinessType} : info->business_types;
    for (const QString& type : types) add_to(niches, type, starts, template_exports(progress, id));
  }
  QList<ConversionBucket> use_cases;
  for (const CampaignDefinition& campaign : inputs.campaigns) {
    const int starts = template_starts(progress, campaign.template_id);
    if (starts > 0) add_to(use_cases, campaign.use_case, starts, template_exports(progress, campaign.template_id));
  }
  const ConversionBucket niche = best_converting(niches);
  const ConversionBucket use_case = best_converting(use_cases);
  return QCoreApplication::translate("DashboardMetrics", "Niche analytics: top niche %1 (%2% conversion) | top campaign type %3 (%4% conversion)")
      .arg(QString(niche.name).replace('_', ' '))
      .arg(conversion_percent(niche.starts, niche.exports))
      .arg(use_case.name)
      .arg(conversion_percent(use_case.starts, use_case.exports));
}

QString campaign_dashboard_text(const DashboardInputs& inputs) {
  const OnboardingProgress& progress = inputs.progress;
  const int packs = static_cast<int>(filtered_campaigns(inputs.campaigns, dashboard_business_type(inputs.brand)).size());
  // The count passed to translate fills %n and selects the plural form, while arg fills %1 and %2
  // afterwards. translate takes an int, hence the cast of the list size.
  return QCoreApplication::translate("DashboardMetrics", "Campaign dashboard: %n pack(s) | last campaign %1 | variants %2",
                                     nullptr, packs)
      .arg(progress.last_campaign_name.isEmpty() ? QCoreApplication::translate("DashboardMetrics", "not started yet")
                                                 : progress.last_campaign_name)
      .arg(progress.campaign_clone_count);
}

// Works from the counters, not the trend history: 4 starts and 3 exports read "75% for" and the
// template's name.
QString recent_conversion_text(const OnboardingProgress& progress, const std::optional<TemplateInfo>& top) {
  if (!top) return QCoreApplication::translate("DashboardMetrics", "No template data yet");
  const int starts = template_starts(progress, top->template_id);
  if (starts <= 0) return QCoreApplication::translate("DashboardMetrics", "No conversion data yet");
  // The name goes in last, so a percent sign followed by a digit inside it is not taken for a
  // marker.
  return QCoreApplication::translate("DashboardMetrics", "%1% for %2").arg(conversion_percent(starts, template_exports(progress, top->template_id))).arg(top->name);
}

// Compares the two newest trend entries first, exports before starts: 3/1 followed by 4/1 has
// equal exports but more starts, so it is "gaining traction". If neither figure rose, or fewer
// than two entries exist, the counters decide.
QString top_template_trend_word(const OnboardingProgress& progress, const std::optional<TemplateInfo>& top) {
  if (!top) return QCoreApplication::translate("DashboardMetrics", "collecting data");
  const QList<TemplateTrendEntry> trend = template_trend(progress, top->template_id);
  if (trend.size() >= 2) {
    const TemplateTrendEntry& newest = trend.last();
    const TemplateTrendEntry& previous = trend[trend.size() - 2];
    if (newest.exports > previous.exports) return QCoreApplication::translate("DashboardMetrics", "converting this round");
    if (newest.starts > previous.starts) return QCoreApplication::translate("DashboardMetrics", "gaining traction");
  }
  const int starts = template_starts(progress, top->template_id);
  const int exports = template_exports(progress, top->template_id);
  // The thresholds run from strongest to weakest, and the order matters: 5 starts with 1 export
  // miss this line and get "getting repeat use", while 2 starts would also satisfy the "first
  // wins" test further down.
  if (starts >= 3 && exports >= 2) return QCoreApplication::translate("DashboardMetrics", "up and converting");
  if (starts >= 2) return QCoreApplication::translate("DashboardMetrics", "getting repeat use");
  if (starts >= 1) return QCoreApplication::translate("DashboardMetrics", "first wins");
  return QCoreApplication::translate("DashboardMetrics", "warming up");
}

// Gives at least one point in every case: 0 without a top template, the start count without a
// history, else up to six values from oldest to newest. An export weighs twice a start, as in
// momentum_score, but age plays no part: 3 starts and 1 export give 5.
QList<int> top_template_sparkline(const OnboardingProgress& progress, const std::optional<TemplateInfo>& top) {
  if (!top) return {0};
  const QList<TemplateTrendEntry> trend = template_trend(progress, top->template_id);
  if (trend.isEmpty()) return {template_starts(progress, top->template_id)};
  QList<int> points;
  for (qsizetype i = std::max<qsizetype>(0, trend.size() - 6); i < trend.size(); ++i) {
    points.append(trend[i].starts + 2 * trend[i].exports);
  }
  return points;
}

// Looks up the top template once and passes it to all three cards, so they speak of the same one.
// The cards are filled by position, so the values must keep the field order of DashboardCard.
QList<DashboardCard> dashboard_cards(const DashboardInputs& inputs) {
  const OnboardingProgress& progress = inputs.progress;
  const std::optional<TemplateInfo> top = top_template(progress, inputs.templates);
  // Empty without a top template or when it has no preview path; the campaign and template cards
  // share this picture.
  const QString top_preview = top ? top->preview_path.value_or(QString()) : QString();
  const auto packs = filtered_campaigns(inputs.campaigns, dashboard_business_type(inputs.brand)).size();

  // The trend word turns to "growing" at 3 variants. The closing empty braces leave the card
  // without a sparkline.
  DashboardCard campaign{"campaignMetricCard",
                         QCoreApplication::translate("DashboardMetrics", "Campaign Momentum"),
                         QCoreApplication::translate("DashboardMetrics", "%n pack(s)\n%1 variants\nTrend: %2", nullptr,
                                                     int(packs))
                             .arg(progress.campaign_clone_count)
                             .arg(progress.campaign_clone_count >= 3
                                      ? QCoreApplication::translate("DashboardMetrics", "growing")
                                      : QCoreApplication::translate("DashboardMetrics", "starting")),
                         QCoreApplication::translate("DashboardMetrics", "Open Campaign Packs"),
                         top_preview,
                         QCoreApplication::translate("DashboardMetrics", "Top template: %1")
                             .arg(top ? top->name : QCoreApplication::translate("DashboardMetrics", "none yet")),
                         {}};
  // The output count covers the whole stored list, existing or not, while the preview needs a
  // picture still on disk; the card can thus report outputs and show no preview.
  DashboardCard exports{"exportMetricCard",
                        QCoreApplication::translate("DashboardMetrics", "Export Activity"),
                        QCoreApplication::translate("DashboardMetrics", "%1 guided exports\n%n latest output(s)\nTrend: %2",
                                                    nullptr, int(progress.last_export_outputs.size()))
                            .arg(progress.guided_export_count)
                            .arg(progress.guided_export_count >= 3
                                     ? QCoreApplication::translate("DashboardMetrics", "active")
                                     : QCoreApplication::translate("DashboardMetrics", "warming up")),
                        QCoreApplication::translate("DashboardMetrics", "Open Publish History"),
                        latest_picture_output(progress),
                        QCoreApplication::translate("DashboardMetrics", "Recent conversion: %1")
                            .arg(recent_conversion_text(progress, top)),
                        {}};
  DashboardCard wins{"templateTrendCard",
                     QCoreApplication::translate("DashboardMetrics", "Template Wins"),
                     top_template_card_value(progress, top),
                     QCoreApplication::translate("DashboardMetrics", "Browse Templates"),
                     top_preview,
                     top_template_card_footer(progress, top),
                     top_template_sparkline(progress, top)};
  return {campaign, exports, wins};
}

// Spreads the points evenly over x 4 to 156 and scales their values to y 24 for the lowest up to 6
// for the highest, as y grows downwards. The points 2, 5 and 8 land at (4, 24), (80, 15) and (156,
// 6).
QList<QPointF> sparkline_positions(const QList<int>& points) {
  if (points.isEmpty()) return {};
  // A single point is placed in the middle. It must not reach the loop, where last would be 0 and
  // the division for x would have no valid result.
  if (points.size() == 1) return {QPointF(80, 15)};
  const int max = std::max(*std::max_element(points.begin(), points.end()), 1);
  const int min = *std::min_element(points.begin(), points.end());
  // At least 1, so equal values do not divide by zero; they all come out at y 24 as a flat line.
  const double spread = std::max(max - min, 1);
  const double last = static_cast<double>(points.size() - 1);
  QList<QPointF> positions;
  for (qsizetype k = 0; k < points.size(); ++k) {
    // Fractions are cut off, not rounded: with four points the second lies at 50.67, which becomes
    // 50, plus the margin of 4 gives 54.
    const int x = static_cast<int>(std::trunc(k / last * 152)) + 4;
    const int y = 24 - static_cast<int>(std::trunc((points[k] - min) / spread * 18));
    positions.append(QPointF(x, y));
  }
  return positions;
}

// The number of templates fills %n and selects the plural form; the entries follow, one to a line.
QString unreadable_templates_text(const DashboardInputs& inputs) {
  if (inputs.unreadable_templates.isEmpty()) return QString();
  return QCoreApplication::translate("DashboardMetrics",
                                     "%n template(s) could not be read and are left out of the library:\n%1", nullptr,
                                     int(inputs.unreadable_templates.size()))
      .arg(inputs.unreadable_templates.join(QLatin1Char('\n')));
}

}  // namespace maquetra
