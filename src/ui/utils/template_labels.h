#pragma once

#include <QString>
#include <QStringList>

#include "services/dashboard_metrics.h"  // conversion_percent, shared with the dashboard

// Short texts that describe a template in lists and tiles.
namespace maquetra {

// The values trimmed, empty ones dropped, the first `limit` of them, each written as
// "[value]", joined by single spaces.
QString chip_line(const QStringList& values, int limit);

// "Hot" for 3 or more starts; "Top Converter" for 2 or more starts all exported, otherwise
// "High Conversion" for 3 or more starts of which at least 70 % were exported.
QStringList performance_badges(int starts, int exports);

}  // namespace maquetra
