#pragma once

// What the tests of the home window's ranked rows share: listing records and the texts of
// a row's tiles.

#include <QStringList>

#include "services/dashboard_rankings.h"

namespace maquetra::test {

inline TemplateInfo make_template(const QString& id, const QString& name) {
  TemplateInfo info;
  info.template_id = id;
  info.name = name;
  info.folder = "/t/" + id;
  return info;
}

// One field of every tile, in row order.
inline QStringList tile_field(const DashboardRow& row, QString DashboardTile::*field) {
  QStringList out;
  for (const DashboardTile& tile : row.tiles) out << tile.*field;
  return out;
}
inline QStringList labels(const DashboardRow& row) { return tile_field(row, &DashboardTile::label); }

}  // namespace maquetra::test
