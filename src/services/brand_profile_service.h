#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "services/brand_profile.h"
#include "services/brand_role_service.h"
#include "services/palette_extractor.h"
#include "storage/settings_store.h"

namespace maquetra {

// How ready the brand kit is for branded template work.
struct BrandReadiness {
  int score = 0;
  QString headline;
  QStringList blockers;
  QStringList warnings;
  QStringList strengths;
};

// Three brand colours, "#RRGGBB".
struct BrandColors {
  QString primary;
  QString secondary;
  QString accent;
  bool operator==(const BrandColors&) const = default;
};

// The path with a leading "~" standing for the home folder.
QString expand_home(const QString& path);

// Loads, saves, scores and summarises the brand kit kept under `brand_profile` of the
// settings file. Reads the file afresh on every call.
class BrandProfileService {
 public:
  // `palette_extractor` is the palette-extraction facility; an empty one stands for a
  // build without it (logo colours then cannot be extracted).
  explicit BrandProfileService(const SettingsStore& settings_store,
                               PaletteExtractor palette_extractor = PaletteExtractor(logo_palette));
  // Refers to the shared stores it was built with; copying is refused so that no copy
  // can be left referring to the stores of another container.
  BrandProfileService(const BrandProfileService&) = delete;
  BrandProfileService& operator=(const BrandProfileService&) = delete;

  QList<StylePreset> list_style_presets() const;
  // The preset of that id; an empty or unknown id gives "clean_promotional".
  StylePreset get_style_preset(const QString& preset_id) const;
  bool palette_extractor_available() const;
  // (key, name) of every business type, in table order.
  QList<QPair<QString, QString>> list_business_types() const;
  QList<BrandProfile> sample_brand_profiles() const;
  // Sets the business type (a key outside the table becomes "general"), fills a blank
  // tagline from its preset and overwrites the three colours and the style preset with
  // the preset's. Returns the same profile.
  BrandProfile& apply_business_type_defaults(BrandProfile& profile, const QString& business_type) const;

  // The stored profile (defaults when absent) with its style preset resolved. Throws
  // ValidationError when the stored value is not a valid profile.
  BrandProfile load_profile() const;
  // Resolves the style preset, stores the profile (keeping every other key of the
  // settings file) and returns it.
  BrandProfile save_profile(BrandProfile profile) const;

  // The brand colours of a logo as (primary, secondary, accent): the facility's ranked
  // colours placed by brand_colours_from_logo, so that its background is never a brand
  // colour and the text roles read on the page role. Throws FileNotFoundError (text: the
  // path) for a missing file and PaletteExtractionError when the facility is missing or
  // cannot read the picture.
  BrandColors extract_palette_from_logo(const QString& logo_path) const;
  ColorRoles preview_role_palette(const QString& primary, const QString& secondary,
                                  const QString& accent) const;

  QString summary_text() const;
  int completeness_score() const;
  // The same for a profile already loaded.
  QString summary_text(const BrandProfile& profile) const;
  static int completeness_score(const BrandProfile& profile);
  BrandReadiness readiness_summary() const;

  const BrandRoleService& role_service() const { return role_service_; }

 private:
  const SettingsStore& settings_store_;
  PaletteExtractor palette_extractor_;
  BrandRoleService role_service_;
};

}  // namespace maquetra
