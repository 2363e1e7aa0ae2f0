/*
 * Narrows a template listing to the entries that fit one set of filter choices and ranks what is
 * left by usage. Each entry is first joined with its figures from the onboarding progress, then
 * tested against the choices, and the survivors are sorted. The same listing also supplies the
 * entries of the filter lists. Comparisons use the untranslated English keys; translation is for
 * display. The results point into the listing, so it must outlive them and stay unchanged
 * meanwhile.
 */
#include "services/template_filters.h"

#include <algorithm>
#include <tuple>

#include "config/catalogues.h"

namespace maquetra {

namespace {

// A key other than the three special ones is taken as a badge text, so one that is no badge of the
// template keeps nothing.
bool matches_performance(const TemplateUsage& usage, const QString& performance) {
  if (performance == QLatin1String(kAllPerformance)) return true;
  if (performance == QLatin1String(kFavorites)) return usage.favorite;
  if (performance == QLatin1String(kFavoritesBrandReady)) return usage.favorite && usage.info->brand_friendly;
  return usage.badges.contains(performance);
}

// `search` must arrive trimmed and in lower case, since only the template's side is lowered here.
// The fields are joined with spaces, so a phrase may span two of them: "sale food" finds the name
// "Summer Sale" in the category "Food".
bool matches_search(const TemplateInfo& info, const QString& search) {
  if (search.isEmpty()) return true;
  const QStringList parts = QStringList{info.name, info.category, info.description, info.target_use} + info.tags +
                            info.recommended_sizes + info.sections + info.trades;
  return parts.join(QLatin1Char(' ')).toLower().contains(search);
}

// The text search stands last, so its joined string is built only for templates that pass the
// other tests.
bool keeps(const TemplateUsage& usage, const TemplateFilters& filters, const QString& search) {
  const TemplateInfo& info = *usage.info;
  return (filters.category == QLatin1String(kAllCategories) || filters.category == info.category) &&
         (filters.section == QLatin1String(kAllSections) || info.sections.contains(filters.section)) &&
         (filters.business_type == QLatin1String(kAllBusinesses) ||
          info.business_types.contains(filters.business_type)) &&
         (filters.objective == QLatin1String(kAllObjectives) || info.objectives.contains(filters.objective)) &&
         (filters.group == QLatin1String(kAllGroups) || filters.group == usage.group) &&
         (filters.size == QLatin1String(kAllSizes) || info.recommended_sizes.contains(filters.size)) &&
         (filters.trade == QLatin1String(kAllTrades) || info.trades.contains(filters.trade)) &&
         (!filters.brand_ready || info.brand_friendly) && matches_performance(usage, filters.performance) &&
         matches_search(info, search);
}

void sort_usage(QList<TemplateUsage>& usages, const QString& sort) {
  const auto name = [](const TemplateUsage& usage) { return usage.info->name.toLower(); };
  std::stable_sort(usages.begin(), usages.end(), [&](const TemplateUsage& a, const TemplateUsage& b) {
    // Larger figures first: each pair is compared with its sides swapped.
    if (sort == QLatin1String(kBestConversion)) {
      // Only the figures are swapped; the names stay in place and so sort from A to Z. Equal rates
      // go to the larger export count: 4 of 4 comes before 2 of 2.
      return std::tuple(b.conversion(), b.exports, b.starts, name(a)) <
             std::tuple(a.conversion(), a.exports, a.starts, name(b));
    }
    // False sorts before true, so on equal figures the brand-friendly template comes first.
    const bool a_plain = !a.info->brand_friendly;
    const bool b_plain = !b.info->brand_friendly;
    if (sort == QLatin1String(kMostExported)) {
      return std::tuple(b.exports, b.starts, a_plain, name(a)) < std::tuple(a.exports, a.starts, b_plain, name(b));
    }
    // Any other key ends here, "Recommended" and "Most Started" among them.
    return std::tuple(b.starts, b.exports, a_plain, name(a)) < std::tuple(a.starts, a.exports, b_plain, name(b));
  });
}

}  // namespace

QString filter_choice_label(const QString& key) {
  return QCoreApplication::translate("TemplateFilters", key.toUtf8().constData());
}

QStringList performance_badges(int starts, int exports) {
  QStringList badges;
  if (starts >= 3) badges.append(QString::fromLatin1(kHot));
  // 2 of 2 earns only "Top Converter", 3 of 3 adds "Hot", and 3 of 4 (0.75) gives "Hot" and "High
  // Conversion".
  if (starts >= 2 && exports == starts) {
    badges.append(QString::fromLatin1(kTopConverter));
  } else if (starts >= 3 && static_cast<double>(exports) / starts >= 0.7) {
    badges.append(QString::fromLatin1(kHighConversion));
  }
  return badges;
}

TemplateUsage template_usage(const TemplateInfo& info, const OnboardingProgress& progress) {
  TemplateUsage usage;
  usage.info = &info;
  usage.starts = value_or(progress.template_usage, info.template_id, 0);
  usage.exports = value_or(progress.template_export_counts, info.template_id, 0);
  usage.favorite = progress.favorite_template_ids.contains(info.template_id);
  usage.note = value_or(progress.favorite_template_notes, info.template_id, QString());
  usage.group = value_or(progress.favorite_template_groups, info.template_id, QString());
  usage.badges = performance_badges(usage.starts, usage.exports);
  return usage;
}

QList<TemplateUsage> browse_templates(const QList<TemplateInfo>& templates, const OnboardingProgress& progress,
                                      const TemplateFilters& filters) {
  // Normalised once for the whole listing, in the form matches_search expects.
  const QString search = filters.search.trimmed().toLower();
  QList<TemplateUsage> kept;
  for (const TemplateInfo& info : templates) {
    TemplateUsage usage = template_usage(info, progress);
    if (keeps(usage, filters, search)) kept.append(usage);
  }
  sort_usage(kept, filters.sort);
  return kept;
}

QStringList sorted_distinct(QStringList values) {
  values.removeIf([](const QString& value) { return value.isEmpty(); });
  // Sorting must come before std::unique, which drops only neighbouring duplicates.
  std::sort(values.begin(), values.end(),
            [](const QString& left, const QString& right) { return left.toUcs4() < right.toUcs4(); });
  values.erase(std::unique(values.begin(), values.end()), values.end());
  return values;
}

QStringList listing_values(const QList<TemplateInfo>& templates, QString TemplateInfo::*field) {
  QStringList values;
  for (const TemplateInfo& info : templates) values.append(info.*field);
  return sorted_distinct(values);
}

QStringList listing_values(const QList<TemplateInfo>& templates, QStringList TemplateInfo::*field) {
  QStringList values;
  for (const TemplateInfo& info : templates) values += info.*field;
  return sorted_distinct(values);
}

QStringList listing_sizes(const QList<TemplateInfo>& templates) {
  QStringList offered = listing_values(templates, &TemplateInfo::recommended_sizes);
  QStringList sizes;
  for (const CanvasPreset& preset : BUSINESS_CANVAS_PRESETS) {
    // Known sizes move out of `offered` as they are found, so what remains is the unknown ones,
    // still sorted.
    if (offered.removeAll(preset.name) > 0) sizes.append(preset.name);
  }
  return sizes + offered;
}

}  // namespace maquetra
