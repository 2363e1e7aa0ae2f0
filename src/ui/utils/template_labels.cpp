/*
 * Builds the short texts shown for a template, keeping the brand badge from appearing twice.
 */
#include "ui/utils/template_labels.h"

#include <QCoreApplication>

namespace maquetra {

QString chip_line(const QStringList& values, int limit) {
  QStringList chips;
  for (const QString& value : values) {
    // Counts kept chips, not values read: " a ", "", "b", "c" with limit 2 gives "[a] [b]".
    if (chips.size() >= limit) break;
    const QString trimmed = value.trimmed();
    if (!trimmed.isEmpty()) chips.append(QLatin1Char('[') + trimmed + QLatin1Char(']'));
  }
  return chips.join(QLatin1Char(' '));
}

QString title_with_brand_badge(const QString& title, const TemplateInfo& info) {
  return info.brand_friendly ? QCoreApplication::translate("TemplateLabels", "%1 [Brand Ready]").arg(title) : title;
}

QStringList quality_flags_below_title(const TemplateInfo& info) {
  QStringList flags = info.quality_flags;
  // Same condition as the title's badge, so one replaces the other.
  if (info.brand_friendly) flags.removeAll(QStringLiteral("Brand Ready"));
  return flags;
}

}  // namespace maquetra
