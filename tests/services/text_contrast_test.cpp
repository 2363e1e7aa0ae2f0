#include <gtest/gtest.h>

#include "layer_fixtures.h"
#include "services/brand_application.h"
#include "services/text_contrast.h"
#include "test_support.h"

namespace maquetra {
namespace {

using test::layer_of;

QColor colour(const char* text) { return QColor::fromString(QLatin1String(text)); }

Backdrop uniform(const char* text) { return Backdrop({colour(text).rgb()}); }

LayerModel text_layer(const QString& name, const QString& color, int font_size = 12, bool bold = false) {
  TextObjectModel text;
  text.text = "Words";
  text.color = color;
  text.font_size = font_size;
  text.bold = bold;
  LayerModel layer = layer_of(name, text, 0, 0, 100, 40);
  layer.id = name + "-id";
  return layer;
}

TEST(TextContrast, ReadableColourPrefersTheNearestReadableBrandColour) {
  const QList<QColor> brand{colour("#0F172A"), colour("#F97316"), colour("#FFF7ED")};
  const Backdrop navy = uniform("#14213D");
  // Reads already: kept as it is.
  EXPECT_EQ(readable_text_colour(colour("#FFFFFF"), navy, 4.5, brand), colour("#FFFFFF"));
  // Dark grey on navy: the orange reads and is nearer to it than the cream is.
  EXPECT_EQ(readable_text_colour(colour("#5A5A5A"), navy, 4.5, brand), colour("#F97316"));
  // A lighter grey is nearer to the cream.
  EXPECT_EQ(readable_text_colour(colour("#5A5A5A"), navy, 7.0, brand), colour("#FFF7ED")) << "orange reads at 6:1 only";
  // Orange text reads at 3:1 on navy as large text; the orange of the brand is itself.
  EXPECT_EQ(readable_text_colour(colour("#F97316"), navy, 3.0, brand), colour("#F97316"));
  // Nothing of the brand reads on mid blue: the colour itself is lightened or darkened.
  const Backdrop blue = uniform("#3B82F6");
  const QColor shifted = readable_text_colour(colour("#2563EB"), blue, 4.5, {colour("#3B82F6")});
  EXPECT_GE(blue.worst_contrast(shifted), 4.5);
  // A translucent colour that no shade lets read is made opaque.
  const QColor faint(0xFF, 0xFF, 0xFF, 40);
  const QColor opaque = readable_text_colour(faint, uniform("#FFFFFF"), 4.5, {});
  EXPECT_EQ(opaque.alpha(), 255);
  EXPECT_GE(uniform("#FFFFFF").worst_contrast(opaque), 4.5);
}

TEST(TextContrast, KeepTextReadableMendsObjectAndRunColoursByTheirOwnLevel) {
  PageModel page;
  LayerModel headline = text_layer("Headline", "#BCBCBC", 40, true);  // large: 3:1 is enough
  auto* text = headline.as<TextObjectModel>();
  text->text = "Big sale today";
  text->runs = {test::run("Big "), test::run("sale "), test::run("today")};
  text->runs[1].color = "#FFE19A";    // invisible on the cream
  text->runs[2].font_size = 12;       // small, in the object colour: the object needs 4.5:1
  page.layers = {headline, text_layer("Readable", "#0F172A"), text_layer("No backdrop", "#FFE19A")};
  LayerModel hidden = text_layer("Hidden", "#FFE19A");
  hidden.visible = false;
  page.layers.push_back(hidden);
  const std::vector<TextBackdrop> backdrops{
      {"Headline-id", uniform("#FFE19A")}, {"Readable-id", uniform("#FFE19A")}, {"Hidden-id", uniform("#FFE19A")}};

  EXPECT_EQ(keep_text_readable(page, backdrops, {colour("#1F3A93")}), 2);

  const TextObjectModel& mended = *page.layers[0].as<TextObjectModel>();
  EXPECT_EQ(mended.color, QString("#1F3A93"));
  EXPECT_EQ(mended.runs[1].color, QString("#1F3A93"));
  EXPECT_EQ(page.layers[1].as<TextObjectModel>()->color, QString("#0F172A"));
  EXPECT_EQ(page.layers[2].as<TextObjectModel>()->color, QString("#FFE19A")) << "nothing seen behind it";
  EXPECT_EQ(page.layers[3].as<TextObjectModel>()->color, QString("#FFE19A")) << "not shown";
  EXPECT_TRUE(contrast_shortfalls(page, backdrops).empty());
}

// Translucent colours are judged over the backdrop they show on and keep their alpha when
// a translucent shade can read; a faint one that cannot becomes opaque.
TEST(TextContrast, TranslucentTextIsJudgedAsItShows) {
  PageModel page;
  page.layers = {text_layer("Strong", "#0F172AB3"), text_layer("Faint", "#FFFFFF40"), text_layer("Tinted", "#FFFFFFCC")};
  const std::vector<TextBackdrop> backdrops{
      {"Strong-id", uniform("#FFFFFF")}, {"Faint-id", uniform("#FFFFFF")}, {"Tinted-id", uniform("#94A3B8")}};
  EXPECT_EQ(keep_text_readable(page, backdrops, {colour("#1F3A93")}), 2);
  EXPECT_EQ(page.layers[0].as<TextObjectModel>()->color, QString("#0F172AB3")) << "70% navy reads on white";
  EXPECT_EQ(page.layers[1].as<TextObjectModel>()->color, QString("#1F3A93"));
  const QString tinted = page.layers[2].as<TextObjectModel>()->color;
  EXPECT_TRUE(tinted.endsWith("CC")) << tinted.toStdString();
  EXPECT_TRUE(contrast_shortfalls(page, backdrops).empty());
}

TEST(TextContrast, ShortfallsNameTheLayerItsRatioAndItsLevel) {
  PageModel page;
  page.layers = {text_layer("Headline", "#BCBCBC", 40, true), text_layer("Body", "#0F172A"),
                 text_layer("Price", "#FFFFFF")};
  page.layers[2].as<TextObjectModel>()->runs = {test::run("Wor"), test::run("ds")};
  page.layers[2].as<TextObjectModel>()->runs[1].color = "#1E293B";
  const std::vector<TextBackdrop> backdrops{
      {"Headline-id", uniform("#FFE19A")}, {"Body-id", uniform("#FFE19A")}, {"Price-id", uniform("#0F172A")}};

  const std::vector<ContrastShortfall> shortfalls = contrast_shortfalls(page, backdrops);
  ASSERT_EQ(shortfalls.size(), 2u);
  EXPECT_EQ(contrast_shortfall_text(shortfalls[0], 1), "'Headline' on page 1 reads at 1.4:1; needs 3:1");
  // The white object colour reads on the navy, its slate run does not.
  EXPECT_EQ(contrast_shortfall_text(shortfalls[1], 1), "'Price' on page 1 reads at 1.2:1; needs 4.5:1");

  const QStringList blockers = contrast_blockers(page, 3, [&](const PageModel&) { return backdrops; });
  EXPECT_EQ(blockers.size(), 2);
  EXPECT_TRUE(blockers[0].startsWith("'Headline' on page 3 reads at")) << blockers[0].toStdString();
}

TEST(TextContrast, RatiosReadCutToOneDecimal) {
  EXPECT_EQ(contrast_ratio_text(4.47), "4.4:1");
  EXPECT_EQ(contrast_ratio_text(4.5), "4.5:1");
  EXPECT_EQ(contrast_ratio_text(3.0), "3:1");
  EXPECT_EQ(contrast_ratio_text(2.999), "2.9:1");
  EXPECT_EQ(contrast_ratio_text(21.0), "21:1");
}

TEST(TextContrast, RolePairsShowWhereAKitFallsShort) {
  const BrandRoleService roles_of;
  const ColorRoles good = brand_roles_for(BrandProfile{}, roles_of);
  for (const RolePairContrast& pair : role_pair_contrasts(good)) {
    EXPECT_TRUE(pair.passes()) << pair.text_role.toStdString() << " on " << pair.ground_role.toStdString();
  }
  // The white a logo's background gave as primary: headline and body turn light grey on
  // cream, the body (#9F9F9F, needing 4.5:1) furthest short.
  BrandProfile white_primary;
  white_primary.primary_color = "#FEFEFE";
  white_primary.secondary_color = "#1F3A93";
  white_primary.accent_color = "#FFE19A";
  const RolePairContrast lowest = lowest_role_contrast(brand_roles_for(white_primary, roles_of));
  EXPECT_FALSE(lowest.passes());
  EXPECT_EQ(lowest.text_role, QString("Body"));
  EXPECT_EQ(lowest.text, QString("#9F9F9F"));
  EXPECT_EQ(lowest.ground, QString("#FFE19A"));
  EXPECT_NEAR(lowest.ratio, 2.08, 0.01);
}

}  // namespace
}  // namespace maquetra
