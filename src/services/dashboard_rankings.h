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
};

// A row's tiles and the text shown beside (or instead of) them.
struct DashboardRow {
  QList<DashboardTile> tiles;
  QString empty_text;
};

DashboardRow campaign_quick_runs(const DashboardInputs& inputs);
DashboardRow recommended_by_use_case(const DashboardInputs& inputs);
DashboardRow objective_quick_picks(const DashboardInputs& inputs);
DashboardRow top_converters(const DashboardInputs& inputs);
// `empty_text` is the row's note: the section focus when it has tiles.
DashboardRow recommended_sections(const DashboardInputs& inputs);

}  // namespace maquetra
