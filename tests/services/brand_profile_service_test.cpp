/*
 * Checks the stored brand profile and what is computed from it: defaults, style presets, readiness
 * score and summary, and colours taken from a logo. The service keeps the profile under one key of
 * a settings store, and its summaries read the stored profile, so the tests save before they ask.
 * Palette extraction goes through a replaceable function; the tests use the built-in one on
 * pictures they draw, an empty one and a fake.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "services/brand_profile_service.h"
#include "test_support.h"

namespace maquetra {
namespace {

// The member order matters: the store needs the folder and the service needs the store. Members
// are built in this order and destroyed in reverse, so the folder outlives both.
struct Fixture {
  test::TempDir dir;
  SettingsStore store{dir.file("settings.json")};
  BrandProfileService service{store};

  // Writes past the service, so a test can store values that saving a profile would correct or
  // could not express. It replaces the whole settings content.
  void store_profile(const char* json) { store.save(Json{{"brand_profile", Json::parse(json)}}); }
};

BrandProfile complete_profile() {
  // The values are set by position: name, tagline, logo, type, three colours, style. Swapping two
  // of them would still compile, since all are text.
  return {"Forge Athletics", "Train hard", "/logo.png", "fitness",
          "#0F172A",         "#F97316",    "#FFF7ED",   "bold_editorial"};
}

TEST(BrandProfileService, EmptySettingsGiveTheDefaultProfile) {
  Fixture f;
  EXPECT_EQ(f.service.load_profile(), BrandProfile{});
  EXPECT_EQ(f.service.summary_text(), "Brand setup: not configured | Style: Clean Promotional");
  // A profile with nothing filled in still scores 25, and the one strength listed below is its
  // default colours.
  EXPECT_EQ(f.service.completeness_score(), 25);
  const BrandReadiness readiness = f.service.readiness_summary();
  EXPECT_EQ(readiness.score, 25);
  EXPECT_EQ(readiness.headline, "Brand setup is still incomplete for a confident branded-content workflow.");
  EXPECT_EQ(readiness.blockers,
            QStringList{"Add a business name so templates can replace brand placeholders."});
  EXPECT_EQ(readiness.warnings, (QStringList{"Add a logo to replace logo placeholders automatically.",
                                             "Add a tagline for templates that use brand support copy."}));
  EXPECT_EQ(readiness.strengths, QStringList{"Brand colors are ready for Apply Brand."});
}

TEST(BrandProfileService, UnknownStylePresetResolvesToCleanPromotional) {
  Fixture f;
  // Neither the unknown style nor the unknown key "extra" makes loading fail.
  f.store_profile(R"({"business_name": "Cafe", "style_preset_id": "neon", "extra": 1})");
  EXPECT_EQ(f.service.load_profile().style_preset_id, "clean_promotional");
  EXPECT_EQ(f.service.get_style_preset("").name, "Clean Promotional");
  EXPECT_EQ(f.service.get_style_preset("warm_lifestyle").aspect_ratio, "16:9");

  BrandProfile profile = f.service.load_profile();
  profile.style_preset_id = "neon";
  // Saving corrects the style as well, both in the returned profile and in the store.
  EXPECT_EQ(f.service.save_profile(profile).style_preset_id, "clean_promotional");
  EXPECT_EQ(f.store.load()["brand_profile"]["style_preset_id"], "clean_promotional");
}

TEST(BrandProfileService, SaveKeepsOtherKeysAndWritesEveryField) {
  Fixture f;
  // The key "custom" is unknown to the service. It survives because saving changes just the
  // brand_profile entry of the existing settings.
  f.store.save(Json{{"custom", 1}, {"brand_profile", Json::object()}});
  f.service.save_profile(complete_profile());
  const Json settings = f.store.load();
  EXPECT_EQ(settings["custom"], 1);
  EXPECT_EQ(
      settings["brand_profile"],
      Json::parse(R"({"business_name": "Forge Athletics", "tagline": "Train hard", "logo_path": "/logo.png",
                            "business_type": "fitness", "primary_color": "#0F172A", "secondary_color": "#F97316",
                            "accent_color": "#FFF7ED", "style_preset_id": "bold_editorial"})"));
  EXPECT_EQ(f.service.load_profile(), complete_profile());
}

TEST(BrandProfileService, InvalidStoredProfileFailsNamingTheField) {
  Fixture f;
  f.store_profile(R"({"primary_color": 5})");
  // The message is checked too, which EXPECT_THROW does not offer; the failure line catches the
  // case where nothing is thrown.
  try {
    f.service.load_profile();
    ADD_FAILURE() << "no error";
  } catch (const ValidationError& error) {
    EXPECT_EQ(error.message(), "brand_profile.primary_color: must be text");
  }
  // Here the whole profile has the wrong type. summary_text loads the profile itself, so it passes
  // the same error on.
  f.store.save(Json{{"brand_profile", "text"}});
  EXPECT_THROW(f.service.summary_text(), ValidationError);
}

TEST(BrandProfileService, BusinessTypeDefaults) {
  Fixture f;
  BrandProfile profile = complete_profile();
  profile.tagline = "   ";
  // "bakery" is no known type and becomes "general". The blank tagline counts as empty and is
  // filled; the accent and style of the earlier profile are replaced.
  f.service.apply_business_type_defaults(profile, "bakery");
  EXPECT_EQ(profile.business_type, "general");
  EXPECT_EQ(profile.tagline, "Clear, versatile branded content");
  EXPECT_EQ(BrandColors({profile.primary_color, profile.secondary_color, profile.accent_color}),
            BrandColors({"#0F172A", "#F97316", "#F8FAFC"}));
  EXPECT_EQ(profile.style_preset_id, "clean_promotional");

  // A tagline with content is kept, while colours and style follow the new type.
  profile.tagline = "Our own line";
  BrandProfile& same = f.service.apply_business_type_defaults(profile, "beauty_salon");
  // The profile is changed in place and returned by reference, not as a copy.
  EXPECT_EQ(&same, &profile);
  EXPECT_EQ(profile.tagline, "Our own line");
  EXPECT_EQ(profile.primary_color, "#881337");
  EXPECT_EQ(profile.style_preset_id, "warm_lifestyle");
  EXPECT_EQ(f.service.list_business_types().size(), 9);
  EXPECT_EQ(f.service.list_business_types()[8],
            (QPair<QString, QString>{"professional_services", "Professional Services"}));
  EXPECT_EQ(f.service.sample_brand_profiles()[2].business_name, "Velvet Glow Studio");
}

TEST(BrandProfileService, SummaryAndReadinessOfAConfiguredBrand) {
  Fixture f;
  BrandProfile profile = complete_profile();
  // A blank tagline counts as missing, so the summary shows the default one of the business type.
  // The unknown type is shown as General Business.
  profile.tagline = " ";
  profile.business_type = "unknown";
  f.service.save_profile(profile);
  EXPECT_EQ(
      f.service.summary_text(),
      "Brand: Forge Athletics | Type: General Business | Style: Bold Editorial | Focus: Clear, versatile "
      "branded content");
  EXPECT_EQ(f.service.completeness_score(), 85);
  EXPECT_EQ(f.service.readiness_summary().headline, "Brand setup looks strong for branded template work.");

  profile.logo_path = "";
  profile.tagline = "Train hard ";
  f.service.save_profile(profile);
  EXPECT_EQ(f.service.summary_text(),
            "Brand: Forge Athletics | Type: General Business | Style: Bold Editorial | Focus: Train hard");
  const BrandReadiness readiness = f.service.readiness_summary();
  // A missing logo costs five points more than a missing tagline: 80 here against 85 above. The
  // headline changes between these two scores.
  EXPECT_EQ(readiness.score, 80);
  EXPECT_EQ(readiness.headline, "Brand setup is usable, but a few missing details may reduce polish.");
  EXPECT_TRUE(readiness.blockers.isEmpty());
  EXPECT_EQ(readiness.warnings, QStringList{"Add a logo to replace logo placeholders automatically."});
  EXPECT_EQ(readiness.strengths.size(), 3);
}

TEST(BrandProfileService, PreviewRolePaletteDerivesFromTheThreeColours) {
  Fixture f;
  // The arguments are primary, secondary and accent; they come back as headline, cta and
  // background because these three need no shading.
  const ColorRoles roles = f.service.preview_role_palette("#123456", "#2563EB", "#EFF6FF");
  EXPECT_EQ(roles.background, "#EFF6FF");
  EXPECT_EQ(roles.cta, "#2563EB");
  EXPECT_EQ(roles.headline, "#123456");
}

// A picture with colour areas in the given proportions (of 100 columns) on a transparent
// background row, saved as PNG.
QString write_bands(const QString& path, const std::vector<std::pair<QColor, int>>& bands,
                    QSize size = {100, 40}) {
  // The format needs an alpha channel, or the strip left unpainted could not be transparent.
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  int x = 0;
  for (const auto& [color, columns] : bands) {
    const int width = columns * size.width() / 100;
    // The lowest quarter stays clear: at a height of 40, rows 0 to 29 are painted and 10 remain.
    painter.fillRect(x, 0, width, size.height() - size.height() / 4, color);
    x += width;
  }
  painter.end();
  image.save(path);
  return path;
}

TEST(BrandProfileService, ExtractsTheMostDominantLogoColoursFirst) {
  Fixture f;
  EXPECT_TRUE(f.service.palette_extractor_available());
  // Three colours covering 20%, 50% and 30%; the transparent strip is no colour at all.
  const QString logo = write_bands(
      f.dir.file("logo.png"), {{QColor("#2563EB"), 20}, {QColor("#DC2626"), 50}, {QColor("#FACC15"), 30}});
  // The bands run blue, red, yellow from left to right, so the result red, yellow, blue can come
  // just from their areas of 50, 30 and 20 percent.
  EXPECT_EQ(f.service.extract_palette_from_logo(logo), (BrandColors{"#DC2626", "#FACC15", "#2563EB"}));

  // A large picture is reduced first and gives the same kind of answer. The near-equal
  // shades of teal are one colour: apart, the second shade would outrank the black.
  const QString large = write_bands(
      f.dir.file("large.png"),
      {{QColor("#0F766E"), 50}, {QColor("#0F786F"), 12}, {QColor("#F8FAFC"), 30}, {QColor("#111111"), 8}},
      {1000, 500});
  const BrandColors colors = f.service.extract_palette_from_logo(large);
  const QColor primary = QColor::fromString(colors.primary);
  // The merged colour may lie between the two teal shades. Their green values 0x76 and 0x78 are 2
  // apart, hence the tolerance.
  EXPECT_NEAR(primary.red(), 0x0F, 2);
  EXPECT_NEAR(primary.green(), 0x76, 2);
  EXPECT_NEAR(primary.blue(), 0x6E, 2);
  EXPECT_EQ(colors.secondary, "#F8FAFC");
  EXPECT_EQ(colors.accent, "#111111");
}

TEST(BrandProfileService, MissingPaletteColoursTakeTheDefaults) {
  Fixture f;
  const QString single = write_bands(f.dir.file("single.png"), {{QColor("#881337"), 100}});
  // The one colour found becomes the primary; the secondary and accent places are filled from the
  // defaults.
  EXPECT_EQ(f.service.extract_palette_from_logo(single), (BrandColors{"#881337", "#F97316", "#F8FAFC"}));
  QImage clear(8, 8, QImage::Format_ARGB32);
  // A fully transparent picture has no colours, which gives all three defaults and not an error.
  clear.fill(Qt::transparent);
  clear.save(f.dir.file("clear.png"));
  EXPECT_EQ(f.service.extract_palette_from_logo(f.dir.file("clear.png")),
            (BrandColors{"#0F172A", "#F97316", "#F8FAFC"}));
}

TEST(BrandProfileService, ExtractsFromAnSvgLogo) {
  Fixture f;
  test::write_all(f.dir.file("logo.svg"),
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
                     <rect width="30" height="20" fill="#E11D48"/><rect x="30" width="10" height="20" fill="#FFFFFF"/>
                     </svg>)");
  const BrandColors colors = f.service.extract_palette_from_logo(f.dir.file("logo.svg"));
  // Red covers 30 of 40 columns and white 10. White is a colour like the others here, unlike
  // transparent areas.
  EXPECT_EQ(colors.primary, "#E11D48");
  EXPECT_EQ(colors.secondary, "#FFFFFF");
}

TEST(BrandProfileService, ExtractionFailures) {
  Fixture f;
  try {
    f.service.extract_palette_from_logo("~/no-such-logo-here.png");
    ADD_FAILURE() << "no error";
  } catch (const FileNotFoundError& error) {
    // The message holds the path with "~" already replaced by the home folder.
    EXPECT_EQ(error.message(), QDir::homePath() + "/no-such-logo-here.png");
  }
  test::write_all(f.dir.file("fake.png"), "not a picture");
  EXPECT_THROW(f.service.extract_palette_from_logo(f.dir.file("fake.png")), PaletteExtractionError);

  // An empty function stands for a build without extraction. The file used below exists, so the
  // error must come from the absent extractor.
  const BrandProfileService without(f.store, PaletteExtractor());
  EXPECT_FALSE(without.palette_extractor_available());
  try {
    without.extract_palette_from_logo(f.dir.file("fake.png"));
    ADD_FAILURE() << "no error";
  } catch (const PaletteExtractionError& error) {
    EXPECT_TRUE(error.message().contains("not installed")) << error.message().toStdString();
  }
}

TEST(BrandProfileService, EntriesWithoutAColourAreSkipped) {
  Fixture f;
  const BrandProfileService service(f.store, [](const QString&, int count, bool downscale) {
    // The service asks for three colours, one for each brand colour, and for a reduced picture.
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(downscale);
    // Invalid entries are dropped and later ones move up: (10, 20, 30) becomes the primary
    // #0A141E, white the secondary, and the accent takes its default.
    return QList<QColor>{QColor(), QColor(10, 20, 30), QColor(), QColor(255, 255, 255)};
  });
  // The fake extractor ignores the path, so the content need not be a picture.
  test::write_all(f.dir.file("logo.png"), "x");
  EXPECT_EQ(service.extract_palette_from_logo(f.dir.file("logo.png")),
            (BrandColors{"#0A141E", "#FFFFFF", "#F8FAFC"}));
}

}  // namespace
}  // namespace maquetra
