#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include "services/brand_profile.h"

namespace maquetra {

// The seven design colour roles derived from the three brand colours, each "#RRGGBB".
struct ColorRoles {
  QString background;
  QString surface;
  QString cta;
  QString headline;
  QString body;
  QString cta_text;
  QString body_text;

  // (role name, colour) in the fixed role order.
  QList<QPair<QString, QString>> items() const;
  bool operator==(const ColorRoles&) const = default;
};

// Colour arithmetic of the brand kit on Qt's colour model. Keeps no state.
class BrandRoleService {
 public:
  // `light_color` on backgrounds whose lightness is below 0.62, else `dark_color`.
  QString preferred_text_color(const QString& background, const QString& light_color = "#FFFFFF",
                               const QString& dark_color = kDefaultPrimaryColor) const;
  ColorRoles derive_roles(const BrandProfile& profile) const;

  // HSL lightness 0..1 of a colour text (#RGB, #RRGGBB, #AARRGGBB or an SVG name); 0 for
  // an invalid colour.
  static double _lightness(const QString& color);
  // Qt's lighter (amount >= 0) or darker (amount < 0) by the factor 100 + |amount| x 100,
  // as upper-case "#RRGGBB"; an invalid colour counts as black.
  static QString _shade(const QString& color, double amount);
};

}  // namespace maquetra
