#pragma once

#include <QString>
#include <QStringList>

#include "services/dashboard_metrics.h"  // conversion_percent, shared with the dashboard
#include "services/template_filters.h"  // performance_badges
#include "services/template_service.h"

// Short texts that describe a template in lists and tiles.
namespace maquetra {

// The values trimmed, empty ones dropped, the first `limit` of them, each written as
// "[value]", joined by single spaces.
QString chip_line(const QStringList& values, int limit);

// The title of a template's tile or list entry: `title`, then " [Brand Ready]" for a
// brand-friendly template.
QString title_with_brand_badge(const QString& title, const TemplateInfo& info);
// The quality flags shown below that title: the title already carries the "Brand Ready"
// badge, so the flag of that name is left out there.
QStringList quality_flags_below_title(const TemplateInfo& info);

}  // namespace maquetra
