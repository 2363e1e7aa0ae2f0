/*
 * Checks which templates the browsing filters let through and in what order the sizes on offer are
 * listed. Small templates are built in memory, filtered by size, trade and search text, and
 * compared by their ids. The listing of sizes is tested separately from the filtering.
 */
#include "services/template_filters.h"

#include <gtest/gtest.h>

namespace maquetra {
namespace {

// The id doubles as the name, so a search can also match on it; the ids used below do not contain
// the searched word.
TemplateInfo info(const QString& id, const QStringList& sizes, const QStringList& trades) {
  TemplateInfo template_info;
  template_info.template_id = id;
  template_info.name = id;
  template_info.recommended_sizes = sizes;
  template_info.trades = trades;
  return template_info;
}

// Runs the filters with an empty onboarding progress and reduces the result to ids. Their order is
// kept, so the comparisons check order as well as membership.
QStringList kept(const QList<TemplateInfo>& templates, const TemplateFilters& filters) {
  QStringList ids;
  for (const TemplateUsage& usage : browse_templates(templates, OnboardingProgress{}, filters)) {
    ids << usage.info->template_id;
  }
  return ids;
}

TEST(TemplateFilters, SizeAndTradeChipsKeepTheTemplatesThatNameThem) {
  // "A4 Portrait" is shared by menu and post, "Salon" by card and post. Setting both must leave
  // only post, which shows that the filters narrow each other.
  const QList<TemplateInfo> templates{info("card", {"Business Card"}, {"Barber", "Salon"}),
                                      info("menu", {"Menu A4", "A4 Portrait"}, {"Cafe"}),
                                      info("post", {"Instagram Post", "A4 Portrait"}, {"Salon"})};
  struct Case {
    QString size;
    QString trade;
    QString search;
    QStringList expected;
  };
  // The search ignores case: "barber" finds the trade "Barber".
  const std::vector<Case> cases{
      {kAllSizes, kAllTrades, "", {"card", "menu", "post"}},
      {"A4 Portrait", kAllTrades, "", {"menu", "post"}},
      {kAllSizes, "Salon", "", {"card", "post"}},
      {"A4 Portrait", "Salon", "", {"post"}},
      {"Flyer", kAllTrades, "", {}},
      {kAllSizes, "Sal", "", {}},                   // a trade chip matches whole trades only
      {kAllSizes, kAllTrades, "barber", {"card"}},  // the search reads the trades
  };
  for (const Case& c : cases) {
    TemplateFilters filters;
    filters.size = c.size;
    filters.trade = c.trade;
    filters.search = c.search;
    EXPECT_EQ(kept(templates, filters), c.expected) << c.size.toStdString() << " / " << c.trade.toStdString();
  }
}

TEST(TemplateFilters, SizesFollowTheCanvasCatalogue) {
  // Five entries but four distinct names, as "Instagram Post" appears in both templates and is
  // listed once. "Menu A4" comes first here and must still end up behind "Business Card", so the
  // order cannot come from the templates.
  const QList<TemplateInfo> templates{info("a", {"Menu A4", "Instagram Post", "Odd Size"}, {}),
                                      info("b", {"Business Card", "Instagram Post"}, {})};
  const QStringList sizes = listing_sizes(templates);
  EXPECT_EQ(sizes.size(), 4);
  EXPECT_EQ(sizes.first(), "Instagram Post") << "the catalogue leads with the social sizes";
  EXPECT_EQ(sizes.last(), "Odd Size");
  EXPECT_LT(sizes.indexOf("Business Card"), sizes.indexOf("Menu A4")) << sizes.join(", ").toStdString();
}

}  // namespace
}  // namespace maquetra
