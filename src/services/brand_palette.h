#pragma once

#include <QColor>
#include <QList>

#include "services/brand_profile_service.h"
#include "services/brand_role_service.h"

namespace maquetra {

// How many ranked colours Extract Colors asks the palette facility for: room to choose three
// that read together.
inline constexpr int kLogoColourCandidates = 6;

// The kit's three brand colours from a logo's colours, most dominant first:
// - With any saturated colour among them, primary and accent are saturated colours of the
//   logo, or a deep shade (primary) or a pale tint (accent) of one, never a white, grey or
//   black; the secondary may also be a dark neutral of the logo.
// - They are placed so that every text role reads on the role the templates put behind it
//   (role_pair_contrasts), the logo's own colours in their rank preferred over shades and
//   tints; when no placement reads, the one that comes closest.
// - A greyscale logo gives its darkest grey as primary, another grey as secondary and its
//   lightest as accent; what it cannot give takes the default ("#0F172A", "#F97316",
//   "#F8FAFC"), as with no colours at all.
BrandColors brand_colours_from_logo(const QList<QColor>& ranked, const BrandRoleService& role_service);

}  // namespace maquetra
