#pragma once

#include <QList>
#include <QString>

#include "services/dashboard_metrics.h"

// The home window's ranked rows: which templates and campaigns it offers, in which order,
// with the texts of their tiles. Ties left after every stated key keep the library's
// listing order (campaigns: their stored order).
namespace maquetra {

// One tile of a ranked row.
struct DashboardTile {
  QString label;
  QString tooltip;
  QString preview_path;  // empty without a preview
  QString template_id;
  QString campaign_id;  // campaign tiles only
  QString key;          // what a tile that starts no template opens (a niche, a sample)
  QStringList colours;  // a brand kit's colours, shown by a tile without a preview
};

// A row's tiles and the text shown beside (or instead of) them.
struct DashboardRow {
  QList<DashboardTile> tiles;
  QString empty_text;
};

DashboardRow campaign_quick_runs(const DashboardInputs& inputs);
// The first 4 of `brand_ready` (the library's brand-ready templates, in their order).
DashboardRow brand_ready_quick_picks(const QList<TemplateInfo>& brand_ready);

// One favourite's card: its tile (whose `campaign_id` names the first fitting campaign on
// this template, for its "Run Campaign" button) and the group line.
struct FavoriteCard {
  DashboardTile tile;
  QString group_text;
};
// The first 4 favourite ids; one that left the library takes its place without a card.
QList<FavoriteCard> favorite_template_cards(const DashboardInputs& inputs);
inline constexpr const char* kFavoritesEmptyText =
    "Favorite templates from the browser to keep your best performers close at hand.";
DashboardRow recommended_by_use_case(const DashboardInputs& inputs);
DashboardRow objective_quick_picks(const DashboardInputs& inputs);
DashboardRow top_converters(const DashboardInputs& inputs);
// `empty_text` is the row's note: the section focus when it has tiles.
DashboardRow recommended_sections(const DashboardInputs& inputs);

}  // namespace maquetra
