#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <functional>

#include "services/dashboard_rankings.h"
#include "ui/widgets/tile_button.h"

class QBoxLayout;
class QLabel;
class QWidget;

namespace maquetra {

// What the tiles of the dashboard rows start when clicked.
struct RecommendationActions {
  std::function<void(const QString& template_id)> start_template;  // a branded start from the template
  std::function<void(const QString& campaign_id)> run_campaign;    // a campaign quick run
  std::function<void()> open_favorites;                            // the favourite templates browser
};

// A tile row filled from a ranked `DashboardRow`: one tile button per tile, each carrying
// `tile_object_name`; a click hands the tile to `click`.
class DashboardTileRow {
  Q_DECLARE_TR_FUNCTIONS(DashboardTileRow)

 public:
  using Click = std::function<void(const DashboardTile& tile)>;

  DashboardTileRow(QBoxLayout& column, QString tile_object_name, Click click);

  // The tiles, and the empty-state text while there are none.
  void rebuild(const DashboardRow& row);
  // The tiles, and the row's text as a note whether or not there are tiles.
  void rebuild_with_note(const DashboardRow& row);

  const TileRow& tiles() const { return row_; }

 private:
  QList<QWidget*> make_tiles(const DashboardRow& row) const;

  TileRow row_;
  QString tile_object_name_;
  Click click_;
};

// "Campaign Quick Runs": the heading, the campaign dashboard line and the campaign tiles.
class CampaignQuickRunsSection {
  Q_DECLARE_TR_FUNCTIONS(CampaignQuickRunsSection)

 public:
  CampaignQuickRunsSection(QBoxLayout& column, const RecommendationActions& actions);
  void rebuild(const DashboardInputs& inputs);

  QLabel* status_label() const { return status_; }
  const TileRow& tiles() const { return row_.tiles(); }

 private:
  QLabel* status_;
  DashboardTileRow row_;
};

// "Brand Ready Quick Picks": the first brand-ready templates of the library.
class BrandReadyQuickPicksSection {
  Q_DECLARE_TR_FUNCTIONS(BrandReadyQuickPicksSection)

 public:
  BrandReadyQuickPicksSection(QBoxLayout& column, const RecommendationActions& actions);
  void rebuild(const DashboardInputs& inputs);

  const TileRow& tiles() const { return row_.tiles(); }

 private:
  DashboardTileRow row_;
};

// "Favorite Templates": the browser button and one card per favourite still in the
// library, with its group and, when a fitting campaign uses it, "Run Campaign".
class FavoriteTemplatesSection {
  Q_DECLARE_TR_FUNCTIONS(FavoriteTemplatesSection)

 public:
  FavoriteTemplatesSection(QBoxLayout& column, const RecommendationActions& actions);
  void rebuild(const DashboardInputs& inputs);

  const TileRow& cards() const { return cards_; }

 private:
  QWidget* build_card(const FavoriteCard& card) const;

  RecommendationActions actions_;
  TileRow cards_;
};

// "Recommended By Use Case", "Objective Quick Picks", "Top Converters" and "Recommended
// Sections", one under the other; the recommendations are always rebuilt together.
class RecommendedTemplateSections {
  Q_DECLARE_TR_FUNCTIONS(RecommendedTemplateSections)

 public:
  RecommendedTemplateSections(QBoxLayout& column, const RecommendationActions& actions);
  void rebuild(const DashboardInputs& inputs);

  const TileRow& by_use_case() const { return by_use_case_.tiles(); }
  const TileRow& objective_quick_picks() const { return objective_picks_.tiles(); }
  const TileRow& top_converters() const { return top_converters_.tiles(); }
  const TileRow& recommended_sections() const { return sections_.tiles(); }

 private:
  DashboardTileRow by_use_case_;
  DashboardTileRow objective_picks_;
  DashboardTileRow top_converters_;
  DashboardTileRow sections_;
};

}  // namespace maquetra
