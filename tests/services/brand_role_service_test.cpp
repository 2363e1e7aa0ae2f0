/*
 * Checks how seven colour roles are derived from the three brand colours. Accent, secondary and
 * primary lead to background, cta and headline, and each is shaded when its lightness is on the
 * wrong side of a threshold. Surface and body are shaded from the primary and the headline, and
 * the text roles are chosen for contrast. The static helpers are tested directly because the
 * derivation rests on them.
 */
#include <gtest/gtest.h>

#include "services/brand_role_service.h"

namespace maquetra {
namespace {

TEST(BrandRoleService, DerivesRolesFromTheDefaultColours) {
  // The cta text is white because #F97316 has lightness (249 + 22) / 510 = 0.53, below the 0.62 at
  // which dark text takes over.
  const ColorRoles roles = BrandRoleService().derive_roles(BrandProfile{});
  // #0F172A has HSV value 42; lighter(118) scales it to 49.6 at the same hue and
  // saturation (#121B32), lighter(110) to 46.2 (#10192E).
  EXPECT_EQ(roles, (ColorRoles{"#F8FAFC", "#121B32", "#F97316", "#0F172A", "#10192E", "#FFFFFF", "#10192E"}));
  // The order of items() is checked as well as the names.
  QStringList names;
  for (const auto& [name, color] : roles.items()) names.append(name);
  EXPECT_EQ(names,
            (QStringList{"background", "surface", "cta", "headline", "body", "cta_text", "body_text"}));
}

TEST(BrandRoleService, EmptyColoursTakeTheDefaults) {
  BrandProfile profile;
  profile.primary_color = profile.secondary_color = profile.accent_color = "";
  EXPECT_EQ(BrandRoleService().derive_roles(profile), BrandRoleService().derive_roles(BrandProfile{}));
}

TEST(BrandRoleService, ShadesColoursOnTheOtherSideOfEachThreshold) {
  BrandProfile profile;
  profile.primary_color = "#F1F5F9";    // light: lightness 0.96
  profile.secondary_color = "#FDE68A";  // light: 0.77 > 0.72
  profile.accent_color = "#334155";     // dark: 0.27 < 0.75
  const ColorRoles roles = BrandRoleService().derive_roles(profile);
  EXPECT_EQ(roles.background, BrandRoleService::_shade("#334155", 0.35));
  EXPECT_EQ(roles.surface, BrandRoleService::_shade("#F1F5F9", -0.12));
  EXPECT_EQ(roles.cta, BrandRoleService::_shade("#FDE68A", -0.28));
  EXPECT_EQ(roles.headline, BrandRoleService::_shade("#F1F5F9", -0.35));
  // The body starts from the headline as already shaded, not from the primary colour, so the two
  // steps add up.
  EXPECT_EQ(roles.body, BrandRoleService::_shade(roles.headline, -0.18));
  // The headline is still light, at about 0.71, and the body is made darker. With the dark default
  // headline it is made lighter instead.
  EXPECT_GT(BrandRoleService::_lightness(roles.headline), 0.35);
}

TEST(BrandRoleService, UnchangedColoursKeepTheirExactText) {
  BrandProfile profile;
  profile.primary_color = "navy";
  profile.secondary_color = "#c00";
  profile.accent_color = "#fff";
  // These colours need no shading and are passed on as typed. _shade would rewrite them even for
  // an amount of zero, so they must not go through it.
  const ColorRoles roles = BrandRoleService().derive_roles(profile);
  EXPECT_EQ(roles.headline, "navy");
  EXPECT_EQ(roles.cta, "#c00");
  EXPECT_EQ(roles.background, "#fff");
}

TEST(BrandRoleService, ShadeUsesQtLighterAndDarker) {
  // An amount of 0.5 means lighter(150) and -0.5 means darker(150): 128 x 1.5 = 192 is C0 and 128
  // / 1.5 = 85 is 55 in hex. Text that is no colour gives black.
  const std::vector<std::tuple<QString, double, QString>> cases = {
      {"#808080", 0.5, "#C0C0C0"},   // value 128 x 1.5
      {"#808080", -0.5, "#555555"},  // value 128 / 1.5
      {"#808080", 0.0, "#808080"},  {"not a colour", 0.5, "#000000"}, {"#ff0000", -0.0, "#FF0000"},
  };
  for (const auto& [color, amount, expected] : cases) {
    EXPECT_EQ(BrandRoleService::_shade(color, amount), expected) << color.toStdString() << " " << amount;
  }
}

TEST(BrandRoleService, LightnessAndPreferredTextColour) {
  EXPECT_DOUBLE_EQ(BrandRoleService::_lightness("bogus"), 0.0);
  EXPECT_NEAR(BrandRoleService::_lightness("#F8FAFC"), 250.0 / 255.0, 1e-4);
  // Qt reads eight digits with alpha first, so this is half-transparent red. Its lightness is 0.5,
  // and alpha has no part in it.
  EXPECT_NEAR(BrandRoleService::_lightness("#80FF0000"), 0.5, 1e-2);
  const BrandRoleService roles;
  // Lightness 316/510 = 0.6196 is below the 0.62 threshold, 317/510 = 0.6216 above it.
  EXPECT_EQ(roles.preferred_text_color("#9E9E9E"), "#FFFFFF");
  EXPECT_EQ(roles.preferred_text_color("#9F9E9E"), "#0F172A");
  // The optional arguments are the light text first, then the dark one.
  EXPECT_EQ(roles.preferred_text_color("#9F9E9E", "#EEEEEE", "#111111"), "#111111");
  // An invalid colour has lightness 0 and so counts as dark, which gives the light text.
  EXPECT_EQ(roles.preferred_text_color("invalid", "#EEEEEE", "#111111"), "#EEEEEE");
}

}  // namespace
}  // namespace maquetra
