#include "services/brand_palette.h"

#include <algorithm>
#include <optional>

#include "document/colors.h"
#include "document/colour_science.h"
#include "services/palette_extractor.h"
#include "services/text_contrast.h"

namespace maquetra {

namespace {

// Colours closer than this are the same colour.
constexpr double kSame = 0.02;
// Neutrals darker than this (OKLab lightness) can carry text; lighter than this, a page.
constexpr double kDarkNeutral = 0.5;
constexpr double kLightNeutral = 0.85;
// The saturated colours of the logo that are placed (the rest rank too low to matter).
constexpr qsizetype kPlaced = 3;
// A shade or tint ranks after every colour of the logo, and using the primary again as the
// secondary after that.
constexpr double kDerivedCost = kPlaced;
constexpr double kRepeatCost = 2 * kPlaced;

struct Candidate {
  QColor colour;
  double cost = 0;  // rank in the logo, plus what deriving it costs
};

// `colour` at OKLab lightness `L` with at most `chroma`, its hue kept.
QColor at(const QColor& colour, double L, double chroma) {
  const OkLab lab = to_oklab(colour);
  const double own = lab.chroma();
  const double keep = own > 0 ? std::min(own, chroma) / own : 0;
  return from_oklab({L, lab.a * keep, lab.b * keep});
}
QColor deep_shade(const QColor& colour) { return at(colour, 0.32, 0.10); }
// Light enough for a page, yet tinted enough to be no white (blues hold little chroma that
// light).
QColor pale_tint(const QColor& colour) { return at(colour, 0.9, 0.06); }

BrandColors colours_of(const QColor& primary, const QColor& secondary, const QColor& accent) {
  return {document_color_text(primary), document_color_text(secondary), document_color_text(accent)};
}

// How well a placement reads: the pair of roles that falls furthest short of its level, as a
// share of that level (1 or more: every pair reads).
double reading(const BrandColors& colours, const BrandRoleService& role_service) {
  BrandProfile profile;
  profile.primary_color = colours.primary;
  profile.secondary_color = colours.secondary;
  profile.accent_color = colours.accent;
  const RolePairContrast lowest = lowest_role_contrast(role_service.derive_roles(profile));
  return lowest.ratio / lowest.needed;
}

BrandColors greyscale_colours(const QList<QColor>& neutrals) {
  const auto lightness = [](const QColor& colour) { return to_oklab(colour).L; };
  std::optional<QColor> primary;
  std::optional<QColor> accent;
  for (const QColor& colour : neutrals) {
    if (lightness(colour) < kDarkNeutral && (!primary || lightness(colour) < lightness(*primary))) primary = colour;
    if (lightness(colour) > kLightNeutral && (!accent || lightness(colour) > lightness(*accent))) accent = colour;
  }
  std::optional<QColor> secondary;
  for (const QColor& colour : neutrals) {
    if (colour != primary && colour != accent) {
      secondary = colour;
      break;
    }
  }
  return colours_of(primary.value_or(QColor::fromString(kDefaultPrimaryColor)),
                    secondary.value_or(QColor::fromString(kDefaultSecondaryColor)),
                    accent.value_or(QColor::fromString(kDefaultAccentColor)));
}

}  // namespace

BrandColors brand_colours_from_logo(const QList<QColor>& ranked, const BrandRoleService& role_service) {
  QList<QColor> saturated;
  QList<QColor> neutrals;
  for (const QColor& colour : ranked) (is_neutral(colour) ? neutrals : saturated) << colour;
  if (saturated.isEmpty()) return greyscale_colours(neutrals);

  std::vector<Candidate> primaries, secondaries, accents;
  for (qsizetype i = 0; i < std::min(saturated.size(), kPlaced); ++i) {
    const QColor& colour = saturated[i];
    const double rank = static_cast<double>(i);
    primaries.push_back({colour, rank});
    primaries.push_back({deep_shade(colour), rank + kDerivedCost});
    secondaries.push_back({colour, rank});
    secondaries.push_back({deep_shade(colour), rank + kDerivedCost});
    accents.push_back({colour, rank});
    accents.push_back({pale_tint(colour), rank + kDerivedCost});
  }
  for (qsizetype i = 0; i < neutrals.size(); ++i) {
    if (to_oklab(neutrals[i]).L < kDarkNeutral) secondaries.push_back({neutrals[i], static_cast<double>(i)});
  }

  // Readable first, then the least cost (the primary weighing most), then the best reading.
  std::optional<BrandColors> best;
  std::tuple<bool, double, double> best_key;
  for (const Candidate& primary : primaries) {
    for (const Candidate& accent : accents) {
      if (oklab_distance(primary.colour, accent.colour) < kSame) continue;
      for (const Candidate& secondary : secondaries) {
        if (oklab_distance(secondary.colour, accent.colour) < kSame) continue;
        const bool repeats = oklab_distance(secondary.colour, primary.colour) < kSame;
        const double cost = primary.cost + 0.8 * (secondary.cost + (repeats ? kRepeatCost : 0)) + 0.6 * accent.cost;
        const BrandColors colours = colours_of(primary.colour, secondary.colour, accent.colour);
        const double reads = reading(colours, role_service);
        const std::tuple<bool, double, double> key{reads >= 1, -cost, reads};
        if (!best || key > best_key) {
          best = colours;
          best_key = key;
        }
      }
    }
  }
  return *best;
}

}  // namespace maquetra
