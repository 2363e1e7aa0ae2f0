/*
 * Turns the template library, the campaign list and the usage counters into tiles that are ready
 * to show. A ranked row filters its candidates, sorts them by a tuple key, cuts the result to
 * three or four and writes label and tooltip text through `template_tile`. Keys compare smaller
 * first, so counts are negated and wanted flags are inverted. Nothing is kept between calls: each
 * builder works from its arguments and returns its result by value, so the builders can run in any
 * order.
 */
#include "services/dashboard_rankings.h"

#include <QCoreApplication>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace maquetra {

namespace {

// Matched with `contains`, so a tag has to equal an entry exactly, case included: "food" counts,
// "Food" and "street food" don't.
const QStringList kNicheTags = {"real estate", "home services", "professional services", "food", "menu", "sale",
                                "event", "quote", "salon", "beauty", "launch", "retail", "fitness", "product",
                                "service", "ecommerce"};

// A template's two usage counts, read together. Sort keys use `rate()`, while the visible texts
// use `percent()`.
struct Counters {
  int starts = 0;
  int exports = 0;
  double rate() const { return conversion_rate(starts, exports); }
  int percent() const { return conversion_percent(starts, exports); }
};

Counters counters_of(const OnboardingProgress& progress, const QString& template_id) {
  return {template_starts(progress, template_id), template_exports(progress, template_id)};
}

// The specific use wins; the category stands in when a template names none.
QString use_case_of(const TemplateInfo& info) { return info.target_use.isEmpty() ? info.category : info.target_use; }

// `%n` is filled from the last argument, which also selects the plural form when a translation is
// loaded. Without one, 3 reads "Used 3 time(s)".
QString used_times(int starts) {
  return QCoreApplication::translate("DashboardRankings", "Used %n time(s)", nullptr, starts);
}

QString exported_times(int exports) {
  return QCoreApplication::translate("DashboardRankings", "Exported %n time(s)", nullptr, exports);
}

// Fills the tile in the member order of `DashboardTile`, so reordering that struct breaks this
// line. The two empty braces are `campaign_id` and `key`; callers that know a campaign set its id
// afterwards. A missing preview becomes an empty path.
DashboardTile template_tile(const TemplateInfo& info, QString label, QString tooltip) {
  return {std::move(label), std::move(tooltip), info.preview_path.value_or(QString()), info.template_id, {}, {}};
}

// The templates sorted by `key` (smaller first), keeping listing order on ties. Each key is
// worked out once per template, not once per comparison: keys read the counters and walk
// the trend history.
template <typename Key>
QList<TemplateInfo> ranked(const QList<TemplateInfo>& templates, Key key) {
  using Keyed = std::pair<decltype(key(templates.front())), qsizetype>;
  // Pairs each key with its template's index, so the sort moves small pairs rather than whole
  // templates. `front()` above sits inside `decltype` and is never run, which keeps an empty list
  // valid.
  std::vector<Keyed> keyed;
  keyed.reserve(templates.size());
  for (qsizetype i = 0; i < templates.size(); ++i) keyed.emplace_back(key(templates[i]), i);
  // Compares the keys alone. The index takes no part; it is the stable sort that keeps listing
  // order on ties.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.first < b.first; });
  QList<TemplateInfo> result;
  result.reserve(templates.size());
  for (const Keyed& entry : keyed) result.append(templates[entry.second]);
  return result;
}

}  // namespace

// Joins each campaign that fits the business type to its listed template, ranks the pairs and
// makes tiles from the first four.
DashboardRow campaign_quick_runs(const DashboardInputs& inputs) {
  const QString type = dashboard_business_type(inputs.brand);
  const QStringList preferred = preferred_objectives(type);
  // A campaign with its template; `info` is null when the library doesn't list that template, so
  // each use below checks it first.
  struct Ranked {
    CampaignDefinition campaign;
    const TemplateInfo* info;
  };
  QList<Ranked> order;
  for (const CampaignDefinition& campaign : filtered_campaigns(inputs.campaigns, type)) {
    order.append({campaign, find_listed_template(inputs.templates, campaign.template_id)});
  }
  // Compared from left to right, with false before true: campaigns with a listed template, then a
  // business fit on either the campaign or its template, then more matched objectives, then
  // brand-friendly templates, then the name. Two matches give -2 and sort ahead of one match at
  // -1. Later fields only decide when all earlier ones are equal.
  const auto key = [&](const Ranked& r) {
    const bool fit = r.campaign.business_types.contains(type) || (r.info && r.info->business_types.contains(type));
    return std::make_tuple(r.info == nullptr, !fit, r.info ? -objective_matches(*r.info, preferred) : 0,
                           !(r.info && r.info->brand_friendly), r.campaign.name.toLower());
  };
  std::stable_sort(order.begin(), order.end(), [&](const Ranked& a, const Ranked& b) { return key(a) < key(b); });

  DashboardRow row;
  row.empty_text = QCoreApplication::translate("DashboardRankings",
                                               "No campaign pack is tuned for this business type yet. Open "
                                               "Campaign Packs to tailor one for your launch flow.");
  // Campaigns without a template sort last, so they reach the first four only when fewer than four
  // others exist. Skipping them shortens the row but never costs a startable campaign its place.
  for (const Ranked& r : order.mid(0, 4)) {
    if (r.info == nullptr) continue;  // holds its place but has nothing to start from
    DashboardTile tile = template_tile(*r.info, r.campaign.name + "\n" + r.campaign.use_case,
                                       r.campaign.pack_sizes.join(", "));
    // `template_tile` leaves this empty; without it the tile would carry the template but not the
    // campaign.
    tile.campaign_id = r.campaign.campaign_id;
    row.tiles.append(tile);
  }
  return row;
}

// Does no ranking of its own: the caller's order is the row's order. The tooltip carries the use
// case.
DashboardRow brand_ready_quick_picks(const QList<TemplateInfo>& brand_ready) {
  DashboardRow row;
  row.empty_text = QCoreApplication::translate(
      "DashboardRankings", "Add or mark templates as Brand Ready to unlock one-click branded starts.");
  for (const TemplateInfo& info : brand_ready.mid(0, 4)) row.tiles.append(template_tile(info, info.name, use_case_of(info)));
  return row;
}

// Builds cards in the order the favourites are stored, with no ranking. Notes and groups are
// looked up by the trimmed id.
QList<FavoriteCard> favorite_template_cards(const DashboardInputs& inputs) {
  const OnboardingProgress& progress = inputs.progress;
  const QList<CampaignDefinition> campaigns =
      filtered_campaigns(inputs.campaigns, dashboard_business_type(inputs.brand));
  // Blank ids are dropped before the cut to four, so they use up no place, while an id without a
  // listed template does. With "", "a", "gone", "b", "c", "d" the cut keeps a, gone, b and c,
  // which gives three cards.
  QStringList favorites;
  for (const QString& id : progress.favorite_template_ids) {
    if (!id.trimmed().isEmpty()) favorites.append(id.trimmed());
  }
  QList<FavoriteCard> cards;
  for (const QString& id : favorites.mid(0, 4)) {
    const TemplateInfo* info = find_listed_template(inputs.templates, id);
    if (info == nullptr) continue;
    const QString note = value_or(progress.favorite_template_notes, id, QString());
    const QString group = value_or(progress.favorite_template_groups, id, QString());
    // Group and note lines are added only when they have text, so the tooltip has no empty entries
    // for them.
    QStringList tooltip = {use_case_of(*info)};
    if (!group.isEmpty()) tooltip << QCoreApplication::translate("DashboardRankings", "Group: %1").arg(group);
    if (!note.isEmpty()) tooltip << QCoreApplication::translate("DashboardRankings", "Note: %1").arg(note);
    // The label has room for the first 28 characters of the note, or "Favorite" without one; the
    // tooltip keeps the note in full.
    FavoriteCard card{
        template_tile(*info,
                      info->name + "\n" +
                          (note.isEmpty() ? QCoreApplication::translate("DashboardRankings", "Favorite")
                                          : note.left(28)),
                      tooltip.join("\n")),
        group.isEmpty() ? QString("Ungrouped") : group};
    // Searches only the campaigns filtered for the brand's business type and takes the first on
    // this template. Without a match `campaign_id` stays empty.
    const auto campaign = std::find_if(campaigns.begin(), campaigns.end(),
                                       [&](const CampaignDefinition& c) { return c.template_id == id; });
    if (campaign != campaigns.end()) card.tile.campaign_id = campaign->campaign_id;
    cards.append(card);
  }
  return cards;
}

// Picks the candidates first, ranks them by fit and past use, then describes the best four with
// badges and usage figures.
DashboardRow recommended_by_use_case(const DashboardInputs& inputs) {
  const OnboardingProgress& progress = inputs.progress;
  const QString type = dashboard_business_type(inputs.brand);
  const QStringList preferred = preferred_objectives(type);
  QList<TemplateInfo> candidates;
  for (const TemplateInfo& info : inputs.templates) {
    const bool mapped = !info.business_types.isEmpty() || !info.objectives.isEmpty();
    const bool niche = std::any_of(info.tags.begin(), info.tags.end(),
                                   [](const QString& tag) { return kNicheTags.contains(tag); });
    // A template mapped to business types or objectives always qualifies. For the others the brand
    // score decides: below 80 they must be brand friendly, from 80 on they need a niche tag. An
    // unmapped, brand-friendly template without such a tag is therefore in at 79 and out at 80.
    if (mapped || (inputs.brand_score < 80 ? info.brand_friendly : niche)) candidates.append(info);
  }
  // Fit comes before popularity: business type, matched objectives and brand friendliness are
  // compared before momentum. Having a preview and having sections come next, and only then
  // conversion rate, starts and name. Moving a field changes which templates make the cut.
  const auto key = [&](const TemplateInfo& info) {
    const Counters c = counters_of(progress, info.template_id);
    return std::make_tuple(!info.business_types.contains(type), -objective_matches(info, preferred),
                           !info.brand_friendly, -momentum_score(progress, info.template_id),
                           !info.preview_path.has_value(), info.sections.isEmpty(), -c.rate(), -c.starts,
                           info.name.toLower());
  };
  DashboardRow row;
  row.empty_text = QCoreApplication::translate(
      "DashboardRankings",
      "Recommendations will appear once templates are available for your current brand setup.");
  for (const TemplateInfo& info :
       ranked(candidates, key).mid(0, 4)) {
    const Counters c = counters_of(progress, info.template_id);
    const bool fit = info.business_types.contains(type);
    QString label = info.name + "\n" + use_case_of(info);
    if (!info.sections.isEmpty()) label += "\nSections: " + info.sections.mid(0, 2).join(" | ");
    // Starts from at most two quality flags, puts the computed badges in front and shows the first
    // two of the result. With flags A and B on a fitting, brand-friendly template the list is
    // Business Fit, Brand Ready, A, B, so A and B drop out. Checking only the shortened list is
    // enough to avoid a repeat, since later flags are already gone.
    QStringList badges = info.quality_flags.mid(0, 2);
    if (info.brand_friendly && !badges.contains("Brand Ready")) badges.prepend("Brand Ready");
    if (fit && !badges.contains("Business Fit")) badges.prepend("Business Fit");
    if (!badges.isEmpty()) label += "\n" + badges.mid(0, 2).join(" · ");

    QStringList tooltip = {use_case_of(info)};
    // A template that was never started gets no usage lines, rather than a row of zeros.
    if (c.starts > 0) {
      tooltip << used_times(c.starts) << exported_times(c.exports)
              << QCoreApplication::translate("DashboardRankings", "Conversion %1%").arg(c.percent());
    }
    if (!info.sections.isEmpty())
      tooltip
          << QCoreApplication::translate("DashboardRankings", "Sections: %1").arg(info.sections.join(", "));
    if (!info.business_types.isEmpty())
      tooltip << QCoreApplication::translate("DashboardRankings", "Business fit: %1")
                     .arg(info.business_types.join(", "));
    if (!info.objectives.isEmpty())
      tooltip << QCoreApplication::translate("DashboardRankings", "Objectives: %1")
                     .arg(info.objectives.join(", "));
    row.tiles.append(template_tile(info, label, tooltip.join("\n")));
  }
  return row;
}

// Offers only templates that share at least one objective with those preferred for the business
// type. More matches rank higher, and conversion rate then name settle ties.
DashboardRow objective_quick_picks(const DashboardInputs& inputs) {
  const QStringList preferred = preferred_objectives(dashboard_business_type(inputs.brand));
  QList<TemplateInfo> matched;
  for (const TemplateInfo& info : inputs.templates) {
    // A template with no match is left out altogether, so this row can be shorter than four or
    // empty.
    if (objective_matches(info, preferred) > 0) matched.append(info);
  }
  const auto key = [&](const TemplateInfo& info) {
    return std::make_tuple(-objective_matches(info, preferred), -counters_of(inputs.progress, info.template_id).rate(),
                           info.name.toLower());
  };
  DashboardRow row;
  row.empty_text = QCoreApplication::translate(
      "DashboardRankings",
      "Objective-matched starters will appear here once templates map cleanly to your business goals.");
  for (const TemplateInfo& info :
       ranked(matched, key).mid(0, 4)) {
    const Counters c = counters_of(inputs.progress, info.template_id);
    // A rate of 0 has nothing to boast of, so the third label line says "New objective fit"
    // instead of "0% conversion".
    const QString conversion =
        c.rate() > 0 ? QCoreApplication::translate("DashboardRankings", "%1% conversion").arg(c.percent())
                     : QCoreApplication::translate("DashboardRankings", "New objective fit");
    row.tiles.append(
        template_tile(info, info.name + "\n" + info.objectives.mid(0, 2).join(", ") + "\n" + conversion,
                      QCoreApplication::translate("DashboardRankings", "Business fit: %1")
                              .arg(info.business_types.join(", ")) +
                          "\n" +
                          QCoreApplication::translate("DashboardRankings", "Objectives: %1")
                              .arg(info.objectives.join(", "))));
  }
  return row;
}

// Ranks templates by how often a start led to an export, and shows three rather than four.
DashboardRow top_converters(const DashboardInputs& inputs) {
  QList<TemplateInfo> converting;
  for (const TemplateInfo& info : inputs.templates) {
    const Counters c = counters_of(inputs.progress, info.template_id);
    // Both counts must be at least 1, so each tile in this row rests on a real export.
    if (c.starts >= 1 && c.exports >= 1) converting.append(info);
  }
  // Volume settles equal rates: of two templates with the same rate, the one with 5 exports (-5)
  // comes before the one with 1 (-1).
  const auto key = [&](const TemplateInfo& info) {
    const Counters c = counters_of(inputs.progress, info.template_id);
    return std::make_tuple(-c.rate(), -c.exports, -c.starts, info.name.toLower());
  };
  DashboardRow row;
  row.empty_text = QCoreApplication::translate(
      "DashboardRankings", "Templates with strong start-to-export conversion will appear here.");
  for (const TemplateInfo& info :
       ranked(converting, key).mid(0, 3)) {
    const Counters c = counters_of(inputs.progress, info.template_id);
    QString label = QString("%1\n%2% conversion").arg(info.name).arg(c.percent());
    if (!info.sections.isEmpty()) label += "\n" + info.sections.mid(0, 2).join(" | ");
    row.tiles.append(template_tile(
        info, label,
        QCoreApplication::translate("DashboardRankings", "Starts %1\nExports %2\nConversion %3%")
            .arg(c.starts)
            .arg(c.exports)
            .arg(c.percent())));
  }
  return row;
}

// Chooses up to three sections to focus on, then finds the best template for each. The sections
// come from the top template if it has any, otherwise from the whole library.
DashboardRow recommended_sections(const DashboardInputs& inputs) {
  DashboardRow row;
  // An empty library gets its own text and returns here, before any ranking.
  if (inputs.templates.isEmpty()) {
    row.empty_text = QCoreApplication::translate(
        "DashboardRankings", "Section-aware recommendations will appear once templates are available.");
    return row;
  }
  const std::optional<TemplateInfo> top = top_template(inputs.progress, inputs.templates);
  QStringList preferred;
  if (top && !top->sections.isEmpty()) {
    preferred = top->sections;
  } else {
    QMap<QString, int> counts;
    for (const TemplateInfo& info : inputs.templates) {
      // The set makes a section count once per template, even if that template lists it twice, so
      // the number is how many templates use it.
      for (const QString& section : QSet<QString>(info.sections.begin(), info.sections.end())) ++counts[section];
    }
    preferred = counts.keys();
    // Most used first, then by name regardless of case: Hero 3, FAQ 3 and Menu 1 give FAQ, Hero,
    // Menu.
    std::stable_sort(preferred.begin(), preferred.end(), [&](const QString& a, const QString& b) {
      return std::make_tuple(-counts[a], a.toLower()) < std::make_tuple(-counts[b], b.toLower());
    });
  }

  const auto key = [&](const TemplateInfo& info) {
    const Counters c = counters_of(inputs.progress, info.template_id);
    return std::make_tuple(-c.exports, -c.starts, !info.brand_friendly, info.name.toLower());
  };
  // Template ids already shown. A template stands for one section at most, so a later section may
  // have to take its second best, or gets no tile if all its templates are taken.
  QStringList picked;
  for (const QString& section : preferred.mid(0, 3)) {
    const TemplateInfo* best = nullptr;
    for (const TemplateInfo& info : inputs.templates) {
      if (!info.sections.contains(section) || picked.contains(info.template_id)) continue;
      // The strict comparison keeps the earlier template when keys are equal, which preserves
      // listing order without a sort.
      if (best == nullptr || key(info) < key(*best)) best = &info;
    }
    if (best == nullptr) continue;
    picked.append(best->template_id);
    const Counters c = counters_of(inputs.progress, best->template_id);
    QStringList tooltip = {
        QCoreApplication::translate("DashboardRankings", "Section focus: %1").arg(section),
        QCoreApplication::translate("DashboardRankings", "Template: %1").arg(best->name),
        QCoreApplication::translate("DashboardRankings", "Sections: %1").arg(best->sections.join(", "))};
    if (c.starts > 0) tooltip << used_times(c.starts) << exported_times(c.exports);
    row.tiles.append(template_tile(*best, section + "\n" + best->name, tooltip.join("\n")));
  }
  // Chosen after the loop because it depends on the tiles. A tile can only come from an entry in
  // `preferred`, so `first()` is never called on an empty list.
  row.empty_text =
      row.tiles.isEmpty()
          ? QCoreApplication::translate("DashboardRankings",
                                        "Add sectioned templates to unlock section-based recommendations.")
          : QCoreApplication::translate("DashboardRankings",
                                        "Section focus is based on %1-heavy templates and recent starts.")
                .arg(preferred.first().toLower());
  return row;
}

}  // namespace maquetra
