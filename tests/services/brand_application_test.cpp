#include <gtest/gtest.h>

#include <QImage>

#include "document/rich_text.h"
#include "layer_fixtures.h"
#include "services/brand_application.h"
#include "test_support.h"

namespace maquetra {
namespace {

using test::layer_of;

// The roles of the default kit: background #F8FAFC, surface #121B32, cta #F97316 (orange),
// headline #0F172A, body #10192E.
ColorRoles default_roles() { return brand_roles_for(BrandProfile{}, BrandRoleService()); }

// A sampler that sees nothing behind any text: the role rules alone.
std::vector<TextBackdrop> nothing_behind(const PageModel&) { return {}; }

LayerModel named_shape(const QString& name, const QString& fill) {
  ShapeObjectModel shape;
  shape.fill = fill;
  LayerModel layer = layer_of(name, shape, 0, 0, 100, 100);
  // Ids take part in the role lookup, so they are made from a hash. "l-", digits and "-obj"
  // contain no role word, which leaves the name to decide.
  layer.id = "l-" + QString::number(qHash(name));
  layer.base().id = layer.id + "-obj";
  return layer;
}

LayerModel named_text(const QString& name, const QString& content) {
  LayerModel layer = test::text(name, content);
  layer.id = "l-" + QString::number(qHash(name));
  layer.base().id = layer.id + "-obj";
  return layer;
}

TEST(BrandApplication, IdentifierJoinsNamesAndIdsInLowerCase) {
  LayerModel layer = test::box("L-1", 0, 0, 10, 10);
  layer.name = "Price Tag";
  layer.base().name = "CTA Button";
  // The order is layer name, layer id, object name, object id. A role word in any of the four can
  // therefore decide the role.
  EXPECT_EQ(layer_identifier_text(layer), "price tag l-1 cta button l-1-obj");
  // "bg" is enough as a part of the text; the whole identifier need not match.
  EXPECT_TRUE(identifier_matches("hero-bg", {"background", "bg"}));
  EXPECT_FALSE(identifier_matches("hero", {"background", "bg"}));
}

TEST(BrandApplication, ApplyBrandGivesEachLayerItsRole) {
  const ColorRoles roles = default_roles();
  PageModel page;
  page.canvas.background.value = "#000000";
  struct Case {
    LayerModel layer;
    QString expected;
  };
  LayerModel by_object_name = named_shape("Shape 7", "#333333");
  by_object_name.base().name = "cta-button";
  const std::vector<Case> cases = {
      {named_shape("Hero BG", "#123456"), roles.background},
      {named_shape("Price tag", "#FFFFFF"), roles.cta},
      {named_shape("Footer strip", "#FFFFFF"), roles.surface},
      {named_shape("Shape 1", "#CCCCCC"), roles.background},  // light grey, lightness 0.8
      {named_shape("Shape 2", "#333333"), roles.surface},     // dark and unnamed
      {by_object_name, roles.cta},
      // "footer" is an action-text token and wins over "title"; white on orange reads at
      // 2.8:1 only, so action text takes the headline colour.
      {named_text("Footer note title", "Open daily"), roles.headline},
      {named_text("Headline", "Big Sale"), roles.headline},
      {named_text("Body copy", "Details"), roles.body},
      {named_text("Text 4", "Plain"), roles.body},  // plain text on a light background
  };
  for (const Case& c : cases) page.layers.push_back(c.layer);
  ImageObjectModel picture;
  picture.asset_id = "a.png";
  page.layers.push_back(layer_of("Hero BG photo", picture, 0, 0, 10, 10));
  const LayerModel picture_before = page.layers.back();

  apply_brand_to_page(page, roles, nothing_behind);

  EXPECT_EQ(page.canvas.background.value, roles.background);
  for (size_t i = 0; i < cases.size(); ++i) {
    const LayerModel& layer = page.layers[i];
    const QString got = layer.as<ShapeObjectModel>() ? layer.as<ShapeObjectModel>()->fill
                                                     : layer.as<TextObjectModel>()->color;
    EXPECT_EQ(got, cases[i].expected) << layer.name.toStdString();
  }
  EXPECT_EQ(page.layers.back(), picture_before) << "pictures are left alone";
}

TEST(BrandApplication, TextColoursStayReadableOnTheirRoles) {
  struct Case {
    QString background, cta;
    QString plain, action;
  };
  ColorRoles roles = default_roles();
  const std::vector<Case> cases = {
      {"#0F172A", "#DC2626", "#FFFFFF", "#FFFFFF"},    // dark roles: white reads well
      {"#F8FAFC", "#F97316", roles.body, roles.headline},  // white on orange is 2.8:1
      {"#F8FAFC", "#FDE68A", roles.body, roles.headline},  // light cta: dark text
      // Lightness 0.47 counts as dark, yet white reads at 1.9:1 on this yellow.
      {"#EAB308", "#EAB308", roles.body, roles.headline},
  };
  for (const Case& c : cases) {
    roles.background = c.background;
    roles.cta = c.cta;
    const BrandTextColors colors = brand_text_colors(roles);
    EXPECT_EQ(colors.plain, c.plain) << c.background.toStdString();
    EXPECT_EQ(colors.action, c.action) << c.cta.toStdString();
  }
}

// The headline's role colour sits on a dark photo after the rebrand: it takes the nearest
// role colour that reads there (the orange of the call to action is nearer to its navy than
// the near-white background is); the body text over the plain page keeps its role colour.
TEST(BrandApplication, TextThatDoesNotReadOverItsBackdropTakesAReadableRoleColour) {
  const ColorRoles roles = default_roles();
  PageModel page;
  page.layers = {named_text("Headline", "Big Sale"), named_text("Body copy", "Details")};
  const QString headline_id = page.layers[0].id;
  const QString body_id = page.layers[1].id;
  std::vector<QString> sampled;
  const BackdropSampler sampler = [&](const PageModel& sampled_page) {
    // The roles are in place when the page is sampled.
    sampled.push_back(sampled_page.layers[0].as<TextObjectModel>()->color);
    return std::vector<TextBackdrop>{{headline_id, Backdrop({qRgb(0x1E, 0x29, 0x3B), qRgb(0x0B, 0x11, 0x20)})},
                                     {body_id, Backdrop({qRgb(0xF8, 0xFA, 0xFC)})}};
  };

  apply_brand_to_page(page, roles, sampler);

  EXPECT_EQ(sampled, std::vector<QString>{roles.headline});
  EXPECT_EQ(page.layers[0].as<TextObjectModel>()->color, roles.cta);
  EXPECT_EQ(page.layers[1].as<TextObjectModel>()->color, roles.body);
}

TEST(BrandApplication, RunsNearlyInvisibleOnTheNewBackgroundLoseTheirColour) {
  TextObjectModel text;
  text.text = "Hot Deal Today";
  text.runs = {test::run("Hot "), test::run("Deal "), test::run("Today")};
  text.runs[0].color = "#FFFFFF";  // white, made for the former dark page
  text.runs[1].color = "#8B0000";  // dark red: lightness 0.27, far from the new background
  PageModel page;
  page.layers.push_back(layer_of("Headline", text, 0, 0, 10, 10));
  ColorRoles roles = default_roles();
  roles.background = "#FAFAFA";  // lightness 0.98

  apply_brand_to_page(page, roles, nothing_behind);

  const auto& runs = page.layers[0].as<TextObjectModel>()->runs;
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_FALSE(runs[0].color.has_value());
  EXPECT_EQ(runs[1].color, QString("#8B0000"));
  EXPECT_FALSE(runs[2].color.has_value());
  EXPECT_EQ(runs[2].text, "Today");
}

TEST(BrandApplication, InvalidBrandColoursFallBackToTheDefaults) {
  // Valid colours come back as upper-case #RRGGBB, whether given as hex or as a name. The second
  // argument is the fallback for text that is no colour.
  EXPECT_EQ(normalize_brand_color("#0f766e", kDefaultPrimaryColor), "#0F766E");
  EXPECT_EQ(normalize_brand_color("navy", kDefaultPrimaryColor), "#000080");
  BrandProfile broken;
  broken.primary_color = "not a colour";
  broken.secondary_color = "";
  // Two digits are not a hex form that QColor accepts, so this fails like the plain words and the
  // empty text above.
  broken.accent_color = "#12";
  EXPECT_EQ(brand_roles_for(broken, BrandRoleService()), default_roles());
}

TEST(BrandApplication, AssetsFillTheBrandPlaceholders) {
  BrandProfile profile;
  profile.business_name = "Harbor Realty Group";
  profile.tagline = "Listing-ready visuals";
  PageModel page;
  LayerModel brand_name = named_text("Brand Name", "Your Business Name");
  auto* brand_text = brand_name.as<TextObjectModel>();
  brand_text->runs = {test::run("Your Business ", true), test::run("Name")};
  page.layers.push_back(brand_name);
  page.layers.push_back(named_text("Business name footer", "Name"));
  page.layers.push_back(named_text("Brand Tagline", "Your tagline"));
  page.layers.push_back(named_text("Headline", "Spring Sale"));
  ImageObjectModel logo;
  logo.asset_id = "brand_logo_placeholder.png";
  page.layers.push_back(layer_of("Brand Logo", logo, 0, 0, 10, 10));

  using Kind = BrandFill::Kind;
  const std::vector<BrandFill> fills = apply_brand_assets_to_page(page, profile, QString("new-logo.png"));
  EXPECT_EQ(fills, (std::vector<BrandFill>{{Kind::BusinessName, "Brand Name"},
                                           {Kind::BusinessName, "Business name footer"},
                                           {Kind::Tagline, "Brand Tagline"},
                                           {Kind::Logo, "Brand Logo"}}));
  EXPECT_EQ(brand_fills_text(fills, true),
            "Filled 4 placeholder(s) from your Brand Profile:\n- the business name in 'Brand Name'\n"
            "- the business name in 'Business name footer'\n- the tagline in 'Brand Tagline'\n"
            "- the logo in 'Brand Logo'\n\nThe logo already in this project was used again.");
  const TextObjectModel& shown = *page.layers[0].as<TextObjectModel>();
  EXPECT_EQ(shown.text, "Harbor Realty Group");
  EXPECT_TRUE(shown.runs.empty()) << "the business name shows in the object's own style";
  EXPECT_FALSE(shown.bold);
  EXPECT_EQ(page.layers[1].as<TextObjectModel>()->text, "Harbor Realty Group");
  EXPECT_EQ(page.layers[2].as<TextObjectModel>()->text, "Listing-ready visuals");
  EXPECT_EQ(page.layers[3].as<TextObjectModel>()->text, "Spring Sale");
  EXPECT_EQ(page.layers[4].as<ImageObjectModel>()->asset_id, QString("new-logo.png"));

  // Without a logo or a business name only the tagline is filled.
  PageModel again;
  again.layers = {named_text("Brand Name", "Your Business Name"), named_text("Tagline", "x"),
                  layer_of("Brand Logo", logo, 0, 0, 10, 10)};
  BrandProfile tagline_only;
  tagline_only.tagline = "Fresh daily";
  EXPECT_EQ(apply_brand_assets_to_page(again, tagline_only, std::nullopt),
            (std::vector<BrandFill>{{Kind::Tagline, "Tagline"}}));
  EXPECT_EQ(brand_fills_text({{Kind::Tagline, "Tagline"}}, false),
            "Filled 1 placeholder(s) from your Brand Profile:\n- the tagline in 'Tagline'");
  EXPECT_EQ(brand_fills_text({}, false), "No matching brand name, tagline, or logo placeholder layers were found.");
  EXPECT_TRUE(brand_fills_text({}, false, true).startsWith("Your Brand Profile has no business name, tagline or logo"));
  EXPECT_EQ(again.layers[0].as<TextObjectModel>()->text, "Your Business Name");
  EXPECT_EQ(again.layers[2].as<ImageObjectModel>()->asset_id, QString("brand_logo_placeholder.png"));
}

// No logo set or none there: nothing, silently. Something there that is no picture: a
// warning naming it instead of a path.
TEST(BrandApplication, OnlyAPictureCountsAsTheLogo) {
  test::TempDir dir;
  const QString logo = dir.file("logo.png");
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(logo));
  test::write_all(dir.file("fake.png"), "png");
  struct Case {
    QString logo_path;
    QString path;
    QString warning;
  };
  const QList<Case> cases = {
      {"", "", ""},
      {dir.file("missing.png"), "", ""},
      {dir.path(), "", "The brand logo " + dir.path() + " was skipped: it is not a regular file."},
      {dir.file("fake.png"), "",
       "The brand logo " + dir.file("fake.png") + " was skipped: it is not a PNG, JPEG, WebP or SVG picture."},
      {logo, logo, ""},
  };
  for (const Case& c : cases) {
    BrandProfile profile;
    profile.logo_path = c.logo_path;
    const BrandLogo found = brand_logo(profile);
    EXPECT_EQ(found.path, c.path) << c.logo_path.toStdString();
    EXPECT_EQ(found.warning, c.warning) << c.logo_path.toStdString();
  }
}

}  // namespace
}  // namespace maquetra
