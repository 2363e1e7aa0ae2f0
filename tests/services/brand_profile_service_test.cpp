/*
 * Runs a BrandProfileService against a settings file in a temporary directory. Some tests write
 * raw settings through the store and read them through the service, others save a profile and look
 * at what the store then holds, so both must work on the same settings. A second group draws logo
 * pictures, passes their paths to the service and judges the three returned colours by their
 * distance from the drawn ones and by the contrast of the roles derived from them. The last two
 * tests also swap the extractor, to reach the paths a real one would not show.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "document/colour_science.h"
#include "services/brand_palette.h"
#include "services/brand_profile_service.h"
#include "services/text_contrast.h"
#include "test_support.h"

namespace maquetra {
namespace {

// Member order matters: the store takes its path from dir and the service takes the store, so they
// must be built in this order and are destroyed in reverse. A new Fixture per test keeps saved
// settings from leaking between tests.
struct Fixture {
  test::TempDir dir;
  SettingsStore store{dir.file("settings.json")};
  BrandProfileService service{store};

  // Writes the JSON without going through save_profile, so a test can store values the service
  // itself would have corrected. It replaces the whole settings document, not just the profile.
  void store_profile(const char* json) { store.save(Json{{"brand_profile", Json::parse(json)}}); }
};

// Filled by position, so the order of the BrandProfile members counts: name, tagline, logo path,
// business type, three colours, style preset. Nothing creates the logo file; the tests that use
// this profile need the path as text.
BrandProfile complete_profile() {
  return {"Forge Athletics", "Train hard", "/logo.png", "fitness",
          "#0F172A",         "#F97316",    "#FFF7ED",   "bold_editorial"};
}

TEST(BrandProfileService, EmptySettingsGiveTheDefaultProfile) {
  Fixture f;
  EXPECT_EQ(f.service.load_profile(), BrandProfile{});
  EXPECT_EQ(f.service.summary_text(), "Brand setup: not configured | Style: Clean Promotional");
  // The default colours and style already earn points, so a brand nobody has set up scores 25
  // rather than 0.
  EXPECT_EQ(f.service.completeness_score(), 25);
  const BrandReadiness readiness = f.service.readiness_summary();
  EXPECT_EQ(readiness.score, 25);
  EXPECT_EQ(readiness.headline, "Brand setup is still incomplete for a confident branded-content workflow.");
  // A missing name is a blocker, while a missing logo or tagline is a mere warning.
  EXPECT_EQ(readiness.blockers,
            QStringList{"Add a business name so templates can replace brand placeholders."});
  EXPECT_EQ(readiness.warnings, (QStringList{"Add a logo to replace logo placeholders automatically.",
                                             "Add a tagline for templates that use brand support copy."}));
  // ASSERT stops the test here if the count is wrong, because the next lines index into the list.
  ASSERT_EQ(readiness.strengths.size(), 2);
  EXPECT_EQ(readiness.strengths[0], "Brand colors are ready for Apply Brand.");
  EXPECT_TRUE(readiness.strengths[1].startsWith("Lowest template contrast: ")) << readiness.strengths[1].toStdString();
}

TEST(BrandProfileService, UnknownStylePresetResolvesToCleanPromotional) {
  Fixture f;
  // The stored profile also carries a key the model does not know; loading must accept it, and
  // only the unknown preset id is replaced.
  f.store_profile(R"({"business_name": "Cafe", "style_preset_id": "neon", "extra": 1})");
  EXPECT_EQ(f.service.load_profile().style_preset_id, "clean_promotional");
  EXPECT_EQ(f.service.get_style_preset("").name, "Clean Promotional");
  EXPECT_EQ(f.service.get_style_preset("warm_lifestyle").aspect_ratio, "16:9");

  // The same fallback has to work on saving: both the returned profile and the stored JSON must
  // hold the corrected id, or the two would disagree until the next load.
  BrandProfile profile = f.service.load_profile();
  profile.style_preset_id = "neon";
  EXPECT_EQ(f.service.save_profile(profile).style_preset_id, "clean_promotional");
  EXPECT_EQ(f.store.load()["brand_profile"]["style_preset_id"], "clean_promotional");
}

TEST(BrandProfileService, SaveKeepsOtherKeysAndWritesEveryField) {
  Fixture f;
  // The stored profile starts as an empty object, so each field found afterwards must have come
  // from save_profile. The custom key shows that the save merges into the settings instead of
  // overwriting them.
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
  try {
    f.service.load_profile();
    // Reached only if nothing was thrown; without it a load that accepts the number would pass
    // unnoticed.
    ADD_FAILURE() << "no error";
  } catch (const ValidationError& error) {
    EXPECT_EQ(error.message(), "brand_profile.primary_color: must be text");
  }
  // Here the profile itself has the wrong shape. The summary must report that too, rather than
  // describe a default brand over a damaged setting.
  f.store.save(Json{{"brand_profile", "text"}});
  EXPECT_THROW(f.service.summary_text(), ValidationError);
}

TEST(BrandProfileService, BusinessTypeDefaults) {
  Fixture f;
  BrandProfile profile = complete_profile();
  profile.tagline = "   ";
  // An unknown type is stored as general. The blank tagline is filled in, and colours and style
  // are replaced although they were set: the accent goes from #FFF7ED to #F8FAFC, while the other
  // two happen to equal the defaults already.
  f.service.apply_business_type_defaults(profile, "bakery");
  EXPECT_EQ(profile.business_type, "general");
  EXPECT_EQ(profile.tagline, "Clear, versatile branded content");
  EXPECT_EQ(BrandColors({profile.primary_color, profile.secondary_color, profile.accent_color}),
            BrandColors({"#0F172A", "#F97316", "#F8FAFC"}));
  EXPECT_EQ(profile.style_preset_id, "clean_promotional");

  // A tagline with real text survives a change of type, unlike the colours and the preset. The
  // call edits the caller's object and returns a reference to it, which the address comparison
  // checks.
  profile.tagline = "Our own line";
  BrandProfile& same = f.service.apply_business_type_defaults(profile, "beauty_salon");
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
  // A tagline of spaces counts as missing, so the summary's focus comes from the business type,
  // and the unknown type is shown as General Business.
  profile.tagline = " ";
  profile.business_type = "unknown";
  f.service.save_profile(profile);
  EXPECT_EQ(
      f.service.summary_text(),
      "Brand: Forge Athletics | Type: General Business | Style: Bold Editorial | Focus: Clear, versatile "
      "branded content");
  // Without a tagline the score is 85, and further down, with a tagline but no logo, it is 80. The
  // better headline therefore starts somewhere above 80 and at 85 or below.
  EXPECT_EQ(f.service.completeness_score(), 85);
  EXPECT_EQ(f.service.readiness_summary().headline, "Brand setup looks strong for branded template work.");

  profile.logo_path = "";
  // The trailing space must not reach the summary, which shows the trimmed tagline.
  profile.tagline = "Train hard ";
  f.service.save_profile(profile);
  EXPECT_EQ(f.service.summary_text(),
            "Brand: Forge Athletics | Type: General Business | Style: Bold Editorial | Focus: Train hard");
  const BrandReadiness readiness = f.service.readiness_summary();
  EXPECT_EQ(readiness.score, 80);
  EXPECT_EQ(readiness.headline, "Brand setup is usable, but a few missing details may reduce polish.");
  EXPECT_TRUE(readiness.blockers.isEmpty());
  EXPECT_EQ(readiness.warnings, QStringList{"Add a logo to replace logo placeholders automatically."});
  EXPECT_EQ(readiness.strengths.size(), 4);

  // A kit whose primary is a logo's white background: complete, yet its text would not read.
  profile.logo_path = "/logo.png";
  // Contrast is judged apart from completeness: with name, logo and tagline present, this is the
  // one warning left. The colour it proposes, #1F3A93, is the kit's own secondary.
  profile.primary_color = "#FEFEFE";
  profile.secondary_color = "#1F3A93";
  profile.accent_color = "#FFE19A";
  f.service.save_profile(profile);
  EXPECT_EQ(f.service.readiness_summary().warnings,
            QStringList{"Lowest template contrast: Body on Background reads at 2:1; needs 4.5:1. Apply Brand adjusts "
                        "such text to #1F3A93."});
}

TEST(BrandProfileService, PreviewRolePaletteDerivesFromTheThreeColours) {
  Fixture f;
  // The colours are passed in, so a palette can be previewed without saving a profile. Accent
  // becomes the background, secondary the call to action and primary the headline.
  const ColorRoles roles = f.service.preview_role_palette("#123456", "#2563EB", "#EFF6FF");
  EXPECT_EQ(roles.background, "#EFF6FF");
  EXPECT_EQ(roles.cta, "#2563EB");
  EXPECT_EQ(roles.headline, "#123456");
}

// A picture with colour areas in the given proportions (of 100 columns) on a transparent
// background row, saved as PNG.
// A generated logo: marks of solid colour on a background (none: transparent), antialiased
// as a real logo is, written as PNG or, for `jpeg`, as a compressed JPEG.
struct LogoCase {
  const char* name;
  std::optional<QColor> background;
  // Painted in list order, in pixels of the 240 by 120 picture; a later mark would cover an
  // earlier one where they overlap.
  std::vector<std::pair<QColor, QRectF>> marks;
  std::vector<QColor> expected;  // logo colours the kit must hold (OKLab distance under 0.03)
  bool jpeg = false;
  bool plate_kept = false;  // the background is a coloured plate, offered as a brand colour
};

// The file name comes from the case name, so names must differ within one directory. A JPEG has no
// transparency, so a case with jpeg set needs a background.
QString write_logo(const test::TempDir& dir, const LogoCase& logo) {
  QImage image(240, 120, QImage::Format_ARGB32);
  image.fill(logo.background.value_or(Qt::transparent));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  for (const auto& [colour, rect] : logo.marks) {
    painter.setBrush(colour);
    painter.drawRoundedRect(rect, 9, 9);
  }
  // Painting has to be finished before the image is saved.
  painter.end();
  const QString path = dir.file(QString::fromLatin1(logo.name) + (logo.jpeg ? ".jpg" : ".png"));
  // With no format given, Qt picks it from the file suffix. Quality 70 brings in compression
  // noise; -1 means the default setting.
  image.save(path, nullptr, logo.jpeg ? 70 : -1);
  return path;
}

// Distance instead of equality, because antialiasing, compression and the kit's own adjustments
// may shift a colour slightly.
bool near(const QString& kit_colour, const QColor& colour, double distance = 0.03) {
  return oklab_distance(QColor::fromString(kit_colour), colour) < distance;
}

TEST(BrandProfileService, ExtractColorsLeavesTheBackgroundOutAndKeepsTextReadable) {
  Fixture f;
  EXPECT_TRUE(f.service.palette_extractor_available());
  const QColor white(Qt::white), navy("#1F3A93"), orange("#F97316"), red("#DC2626"), yellow("#FACC15"),
      blue("#2563EB"), teal("#0F766E"), coral("#FF6B57"), gold("#D4AF37"), ink("#1A1A1A"), rose("#E11D48");
  // The wordmark covers about 6000 of 28800 pixels and a mark about 2025, so the background takes
  // over 70 percent in these cases. Picking the most frequent colour would therefore return the
  // background.
  const QRectF wordmark(20, 70, 200, 30), mark(20, 15, 45, 45), second_mark(80, 15, 45, 45), third_mark(140, 15, 45, 45);
  const std::vector<LogoCase> cases = {
      {"one colour on white", white, {{navy, wordmark}, {navy, mark}}, {navy}},
      {"two colours on white", white, {{navy, wordmark}, {orange, mark}}, {navy, orange}},
      {"three colours on white", white, {{red, mark}, {yellow, second_mark}, {blue, third_mark}}, {red, yellow, blue}},
      {"two colours, transparent", std::nullopt, {{teal, wordmark}, {coral, mark}}, {teal, coral}},
      {"gold and white on a dark plate", QColor("#111318"), {{white, wordmark}, {gold, mark}}, {gold}},
      {"greyscale", white, {{ink, wordmark}, {ink, mark}}, {ink}},
      {"compressed, on near-white", QColor("#FEFEFE"), {{rose, wordmark}, {rose, mark}}, {rose}, true},
      {"white lettering on a blue plate", blue, {{white, wordmark}}, {blue}, false, true},
  };
  for (const LogoCase& logo : cases) {
    SCOPED_TRACE(logo.name);
    const BrandColors kit = f.service.extract_palette_from_logo(write_logo(f.dir, logo));
    const QStringList three{kit.primary, kit.secondary, kit.accent};
    for (const QColor& colour : logo.expected) {
      // The position in the kit is left open; a logo colour may turn up as primary, secondary or
      // accent.
      EXPECT_TRUE(std::any_of(three.begin(), three.end(), [&](const QString& c) { return near(c, colour, 0.04); }))
          << colour.name().toStdString() << " missing from " << three.join(' ').toStdString();
    }
    // False just for the greyscale case. Its default accent #F8FAFC lies so close to the white
    // background that the check below would reject it.
    const bool has_colour = std::any_of(logo.expected.begin(), logo.expected.end(),
                                        [](const QColor& colour) { return !is_neutral(colour); });
    // (A greyscale logo leaves positions to the defaults, which are no logo colour.)
    if (logo.background && !logo.plate_kept && has_colour) {
      for (const QString& colour : three) {
        EXPECT_FALSE(near(colour, *logo.background, 0.06)) << colour.toStdString() << " is the background";
      }
    }
    if (has_colour) {
      EXPECT_FALSE(is_neutral(QColor::fromString(kit.primary))) << "primary " << kit.primary.toStdString();
      EXPECT_FALSE(is_neutral(QColor::fromString(kit.accent))) << "accent " << kit.accent.toStdString();
    } else {
      EXPECT_TRUE(near(kit.primary, ink)) << kit.primary.toStdString();
      EXPECT_EQ(kit.secondary, "#F97316");
      EXPECT_EQ(kit.accent, "#F8FAFC");
    }
    // The kit is judged as it will be used: turned into roles, its weakest text pair must still
    // pass.
    const RolePairContrast lowest =
        lowest_role_contrast(f.service.preview_role_palette(kit.primary, kit.secondary, kit.accent));
    EXPECT_TRUE(lowest.passes()) << lowest.text_role.toStdString() << " on " << lowest.ground_role.toStdString()
                                 << " reads at " << lowest.ratio << " with " << three.join(' ').toStdString();
  }
}

TEST(BrandProfileService, AnEmptyLogoGivesTheDefaults) {
  Fixture f;
  // A valid picture without one visible pixel: no error is raised, and the default kit comes back.
  QImage clear(8, 8, QImage::Format_ARGB32);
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
  // A red plate with a white strip: the red is the brand colour (here the call to action,
  // under a deep red for text), the white no brand colour.
  const BrandColors colors = f.service.extract_palette_from_logo(f.dir.file("logo.svg"));
  // The red covers 30 of 40 columns and is expected exactly, since the secondary supplies the call
  // to action.
  EXPECT_EQ(colors.secondary, "#E11D48");
  EXPECT_NE(colors.accent, "#FFFFFF");
}

TEST(BrandProfileService, ExtractionFailures) {
  Fixture f;
  try {
    f.service.extract_palette_from_logo("~/no-such-logo-here.png");
    ADD_FAILURE() << "no error";
  } catch (const FileNotFoundError& error) {
    // The message holds the expanded home path, so the user sees which file was really looked for.
    EXPECT_EQ(error.message(), QDir::homePath() + "/no-such-logo-here.png");
  }
  test::write_all(f.dir.file("fake.png"), "not a picture");
  EXPECT_THROW(f.service.extract_palette_from_logo(f.dir.file("fake.png")), PaletteExtractionError);

  // An empty extractor stands for a missing one. The file exists but is no picture, which raises
  // the same error type, so the message has to tell the two causes apart.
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
    EXPECT_EQ(count, kLogoColourCandidates);
    EXPECT_TRUE(downscale);
    // The invalid entries sit before and between the real ones, so skipping must work at either
    // place. 10, 20, 30 is #0A141E; the secondary has no candidate left and takes the default.
    return QList<QColor>{QColor(), QColor(10, 20, 30), QColor(), QColor(255, 255, 255)};
  });
  test::write_all(f.dir.file("logo.png"), "x");
  // Greys only: the darkest is the primary, the white the accent.
  EXPECT_EQ(service.extract_palette_from_logo(f.dir.file("logo.png")),
            (BrandColors{"#0A141E", "#F97316", "#FFFFFF"}));
}

}  // namespace
}  // namespace maquetra
