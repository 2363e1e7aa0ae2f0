#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include "services/template_service.h"
#include "storage/settings_records.h"

// Choosing templates from the library: the filters and sorts of the template browser and
// of the start page's template grid, with the usage figures and favourite details they
// read from the onboarding progress.
namespace maquetra {

// The first entry of each filter list: no restriction. These English texts are the keys the
// filters compare; lists show them through `filter_choice_label`.
inline constexpr const char* kAllCategories = QT_TRANSLATE_NOOP("TemplateFilters", "All");
inline constexpr const char* kAllSections = QT_TRANSLATE_NOOP("TemplateFilters", "All Sections");
inline constexpr const char* kAllBusinesses = QT_TRANSLATE_NOOP("TemplateFilters", "All Businesses");
inline constexpr const char* kAllObjectives = QT_TRANSLATE_NOOP("TemplateFilters", "All Objectives");
inline constexpr const char* kAllGroups = QT_TRANSLATE_NOOP("TemplateFilters", "All Groups");
inline constexpr const char* kAllSizes = QT_TRANSLATE_NOOP("TemplateFilters", "All Sizes");
inline constexpr const char* kAllTrades = QT_TRANSLATE_NOOP("TemplateFilters", "All Trades");
inline constexpr const char* kAllPerformance = QT_TRANSLATE_NOOP("TemplateFilters", "All Performance");
inline constexpr const char* kAllTemplates = QT_TRANSLATE_NOOP("TemplateFilters", "All Templates");
inline constexpr const char* kBrandReady = QT_TRANSLATE_NOOP("TemplateFilters", "Brand Ready");
inline constexpr const char* kFavorites = QT_TRANSLATE_NOOP("TemplateFilters", "Favorites");
inline constexpr const char* kFavoritesBrandReady = QT_TRANSLATE_NOOP("TemplateFilters", "Favorites + Brand Ready");
// The sorts; "Recommended" ranks like "Most Started".
inline constexpr const char* kRecommended = QT_TRANSLATE_NOOP("TemplateFilters", "Recommended");
inline constexpr const char* kMostStarted = QT_TRANSLATE_NOOP("TemplateFilters", "Most Started");
inline constexpr const char* kMostExported = QT_TRANSLATE_NOOP("TemplateFilters", "Most Exported");
inline constexpr const char* kBestConversion = QT_TRANSLATE_NOOP("TemplateFilters", "Best Conversion");

// The performance badges, which the browser's performance list also offers.
inline constexpr const char* kHot = QT_TRANSLATE_NOOP("TemplateFilters", "Hot");
inline constexpr const char* kTopConverter = QT_TRANSLATE_NOOP("TemplateFilters", "Top Converter");
inline constexpr const char* kHighConversion = QT_TRANSLATE_NOOP("TemplateFilters", "High Conversion");

// A filter list's entry of this key in the interface's language.
QString filter_choice_label(const QString& key);

// "Hot" for 3 or more starts; "Top Converter" for 2 or more starts all exported, otherwise
// "High Conversion" for 3 or more starts of which at least 70 % were exported.
QStringList performance_badges(int starts, int exports);

// A template with its usage figures and favourite details.
struct TemplateUsage {
  const TemplateInfo* info = nullptr;  // into the listing it was made from
  int starts = 0;
  int exports = 0;
  bool favorite = false;
  QString note;
  QString group;
  QStringList badges;

  double conversion() const { return starts > 0 ? static_cast<double>(exports) / starts : 0.0; }
};
TemplateUsage template_usage(const TemplateInfo& info, const OnboardingProgress& progress);

// The choices of a filter row at one moment; the defaults restrict nothing.
struct TemplateFilters {
  QString category = kAllCategories;
  QString section = kAllSections;
  QString business_type = kAllBusinesses;
  QString objective = kAllObjectives;
  bool brand_ready = false;
  QString group = kAllGroups;
  QString performance = kAllPerformance;
  QString size = kAllSizes;    // one of the recommended sizes
  QString trade = kAllTrades;  // one of the trades
  QString search;  // as typed; compared trimmed and in lower case
  QString sort = kRecommended;
};

// The templates the filters keep, sorted by the chosen sort (ties keep listing order).
// Search looks at the name, category, description, target use, tags, recommended sizes,
// sections and trades. The result points into `templates`.
QList<TemplateUsage> browse_templates(const QList<TemplateInfo>& templates, const OnboardingProgress& progress,
                                      const TemplateFilters& filters);

// The distinct non-empty values of one listing field, sorted (the entries of a filter list).
QStringList listing_values(const QList<TemplateInfo>& templates, QString TemplateInfo::*field);
QStringList listing_values(const QList<TemplateInfo>& templates, QStringList TemplateInfo::*field);
// The sizes the templates recommend, in the canvas catalogue's order (sizes it does not know
// last, sorted).
QStringList listing_sizes(const QList<TemplateInfo>& templates);
// The distinct non-empty values, sorted by code point.
QStringList sorted_distinct(QStringList values);

}  // namespace maquetra
