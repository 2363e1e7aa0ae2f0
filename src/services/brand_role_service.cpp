/*
 * Derives design colour roles from a kit's three brand colours by comparing HSL lightness with
 * fixed thresholds and shading colours that fall outside them. Text roles build on roles set
 * earlier, so the order in derive_roles matters.
 */
#include "services/brand_role_service.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace maquetra {

namespace {

QString or_default(const QString& color, const char* fallback) {
  return color.isEmpty() ? QString(fallback) : color;
}

}  // namespace

QList<QPair<QString, QString>> ColorRoles::items() const {
  return {{"background", background}, {"surface", surface}, {"cta", cta},
          {"headline", headline},     {"body", body},       {"cta_text", cta_text},
          {"body_text", body_text}};
}

QString BrandRoleService::preferred_text_color(const QString& background, const QString& light_color,
                                               const QString& dark_color) const {
  return _lightness(background) < 0.62 ? light_color : dark_color;
}

// With the default kit, the accent (lightness 0.98) stays as background, the dark primary (0.11)
// is lightened for the surface, and the secondary (0.53) stays as cta with white text.
ColorRoles BrandRoleService::derive_roles(const BrandProfile& profile) const {
  const QString primary = or_default(profile.primary_color, kDefaultPrimaryColor);
  const QString secondary = or_default(profile.secondary_color, kDefaultSecondaryColor);
  const QString accent = or_default(profile.accent_color, kDefaultAccentColor);
  ColorRoles roles;
  roles.background = _lightness(accent) >= 0.75 ? accent : _shade(accent, 0.35);
  roles.surface = _lightness(primary) < 0.35 ? _shade(primary, 0.18) : _shade(primary, -0.12);
  roles.cta = _lightness(secondary) <= 0.72 ? secondary : _shade(secondary, -0.28);
  roles.headline = _lightness(primary) <= 0.6 ? primary : _shade(primary, -0.35);
  // Needs the finished headline: a dark one is lightened slightly, a lighter one darkened.
  roles.body =
      _lightness(roles.headline) > 0.35 ? _shade(roles.headline, -0.18) : _shade(roles.headline, 0.1);
  roles.cta_text = preferred_text_color(roles.cta, "#FFFFFF", roles.headline);
  roles.body_text = preferred_text_color(roles.background, "#FFFFFF", roles.body);
  return roles;
}

double BrandRoleService::_lightness(const QString& color) {
  const QColor parsed = QColor::fromString(color);
  return parsed.isValid() ? parsed.lightnessF() : 0.0;
}

QString BrandRoleService::_shade(const QString& color, double amount) {
  QColor parsed = QColor::fromString(color);
  if (!parsed.isValid()) parsed = QColor(Qt::black);
  // Qt takes a percentage, so -0.28 becomes darker(128).
  const int factor = std::max(1, static_cast<int>(100 + std::fabs(amount) * 100));
  // Qt scales the HSV value, so black stays black however large the amount.
  const QColor shaded = amount >= 0 ? parsed.lighter(factor) : parsed.darker(factor);
  return shaded.name(QColor::HexRgb).toUpper();
}

}  // namespace maquetra
